#pragma once

// Compares a window's text fields with the art drawn beneath them, in a real
// program window: for each field the walker types a sample into it, takes
// the box of the art around the typed text (a flood fill over the frame
// without the text), and checks that the text and the caret lie inside that
// box and that a click at each of its corners (2 pixels in) and in its middle
// focuses that very field through the UI, as the player's click would.
//
//     std::vector<FieldUnderTest> fields = {{"account", &login.get_account_field()}, ...};
//     const auto results = walk_field_art([] { return capture_ui_frame(); }, fields);
//     EXPECT_EQ(field_art_faults(results), "");
//
// Run it after an update step of the window (its fields learn where the
// window is from it) and, where a window places click areas in its draw,
// after a frame. The walker clicks and types through the UI singleton, so
// other windows and fields that are asked first take their clicks as they
// would in play. It leaves each field's text and focus as it found them
// (the clicks may leave the focus elsewhere). Coordinates are UI
// coordinates throughout, at any UI scale. DemoWindowTest
// (demo_window_fixture.h) gives a program window with the demo archives.

#include "app/core/point.h"
#include "app/core/rectangle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pq {
class Textfield;
}

namespace pq::test {

struct ScreenColour {
    int r = -1;
    int g = -1;
    int b = -1;

    bool valid() const { return r >= 0; }
};

// One frame of the program window read back, addressed in UI coordinates.
class UiShot {
public:
    UiShot() = default;
    // Framebuffer pixels as read back (rows bottom up, RGBA) and the UI scale.
    UiShot(std::vector<uint8_t> rgba, int width, int height, float scale);

    // The pixel under the middle of a UI pixel; invalid outside the frame.
    ScreenColour at(int x, int y) const;
    int ui_width() const;
    int ui_height() const;
    // Writes the frame as a PNG (for a person who looks into a failure).
    bool save_png(const std::string& path) const;

private:
    std::vector<uint8_t> rgba_;
    int width_ = 0;
    int height_ = 0;
    float scale_ = 1.0f;
};

// Draws the UI (every window of its state and the cursor) into the back
// buffer of the program window (Window::get()) and reads it back.
UiShot capture_ui_frame();

// A click of the left button at a UI point, and typed text, as the program
// window hands them to the UI.
void ui_click(Point<int16_t> at);
void ui_type(const std::string& text);

// The contrast of two colours as screen readers measure it: from 1 (the
// same) to 21 (black on white); text wants at least 4.5.
double contrast_ratio(ScreenColour a, ScreenColour b);

// How well text stands out in an area (a label, a link): the contrast of
// the colour most of the area shows (its background) with the commonest
// colour clearly unlike it (the letters' fill; blended edges and a shadow
// offset by a pixel cover fewer pixels). 1 when the area shows one colour.
double text_contrast(const UiShot& shot, Rectangle<int16_t> area);

// The pixels in which two frames differ by more than tolerance (summed over
// the channels) inside the area; nothing when none differ.
std::optional<Rectangle<int16_t>> changed_area(const UiShot& before, const UiShot& after,
                                               Rectangle<int16_t> area, int tolerance = 40);

// The region of similar colour around seed (each step to a neighbour changes
// no channel by more than step_tolerance, and no pixel is further than
// drift_tolerance in any channel from the seed), as the box that holds it:
// the art's box under a field. Nothing when the region reaches the limit or
// the seed lies outside the frame.
std::optional<Rectangle<int16_t>> flood_box(const UiShot& shot, Point<int16_t> seed, Rectangle<int16_t> limit,
                                            int step_tolerance = 12, int drift_tolerance = 72);

// A field of the window under test with a name for the messages and the
// text typed into it (descenders and a wide capital by default). Windows
// show their fields read-only; the walker types and focuses as the player
// does and puts the text and the focus back.
struct FieldUnderTest {
    std::string name;
    const Textfield* field = nullptr;
    std::string sample = "Wgjpqy";
};

// What the walker found at one field. Rectangles hold their edge pixels.
struct FieldArt {
    std::string name;
    Rectangle<int16_t> bounds;              // the field's own bounds on the screen
    std::optional<Rectangle<int16_t>> text;  // where the typed text and caret showed
    std::optional<Rectangle<int16_t>> box;   // the art's box around the text
    std::vector<std::string> faults;         // empty when the art fits the field
};

// Walks the fields in order; capture draws and reads back one frame.
std::vector<FieldArt> walk_field_art(const std::function<UiShot()>& capture,
                                     const std::vector<FieldUnderTest>& fields);

// Every fault of the walk, one per line, each named by its field; empty when
// there is none.
std::string field_art_faults(const std::vector<FieldArt>& results);

// "(left, top)-(right, bottom)" for messages.
std::string describe(const Rectangle<int16_t>& box);

// The walk of the fields on the frame the UI draws now, and its faults.
std::string ui_field_faults(const std::vector<FieldUnderTest>& fields);

// Whether a click at the point gives the field the keys (the focus is put
// back before and after).
bool click_focuses(Point<int16_t> at, const Textfield& field);

// The faults of a field lower than its font, whose caret or descenders hang
// below any box whose bottom corners still give a click to the field. Such a
// box must reach as low as those clicks allow (one row lower, they would
// miss) and hold the text on its other three sides; a field whose text fits
// is walked as any.
std::string short_field_faults(const FieldUnderTest& under);

}  // namespace pq::test
