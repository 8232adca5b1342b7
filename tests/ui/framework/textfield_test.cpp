/*
 * Tests the text field widget on top of its editor: focus, cursor answers, keys, clipboard
 * permission, caret blinking and drawing. Fields are placed at known screen positions, fed cursor,
 * key or character events, and then checked through their getters or through the quads queued for
 * the frame. Focus is shared state held by the UI, so an event on one field can change another.
 * Font widths are not fixed numbers here; expected positions are derived from the shown text's own
 * advance().
 */
#include "ui/framework/textfield.h"

#include "render/graphics_gl.h"
#include "ui/framework/ui.h"

#include "../../support/app_temp_dir.h"
#include "../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// A solid rectangle drawn this frame.
struct Box {
    int16_t left;
    int16_t top;
    int16_t width;
    int16_t height;
    float alpha;
};

std::vector<Box> flat_boxes() {
    // A quad whose four vertices all have texture coordinates (0, 0) counts as a solid rectangle,
    // which separates the caret and the selection from the glyphs. Results keep the drawing order.
    std::vector<Box> boxes;
    for (const Quad& q : GraphicsGL::get().quads()) {
        bool flat = true;
        for (const Quad::Vertex& v : q.vertices)
            flat = flat && v.u == 0 && v.v == 0;
        // Vertices 0 and 2 are opposite corners, so their difference gives width and height. The
        // opacity is read from vertex 0 alone.
        if (flat)
            boxes.push_back({q.vertices[0].x, q.vertices[0].y, static_cast<int16_t>(q.vertices[2].x - q.vertices[0].x),
                             static_cast<int16_t>(q.vertices[2].y - q.vertices[0].y), q.vertices[0].a});
    }
    return boxes;
}

class TextfieldTest : public ::testing::Test {
protected:
    // A field at (10, 5)..(210, 25) of a window at (100, 200).
    Textfield make(size_t limit = 0, Text::Alignment alignment = Text::LEFT) {
        // The rectangle takes left, right, top, bottom. update() then adds the parent's position,
        // giving screen bounds of 110 to 310 and 205 to 225; cursor events are compared with those
        // bounds, so it has to run before any of them.
        Textfield field(Text::REGULAR_12, alignment, Text::BLACK, Rectangle<int16_t>(10, 210, 5, 25), limit);
        field.update(PARENT);
        return field;
    }
    // The screen x of a byte index of the field's shown text.
    static int16_t x_of(const Textfield& field, size_t index) {
        // 100 for the window and 10 for the field, plus the advance. This holds for left-aligned
        // text, and the index is a byte offset.
        return static_cast<int16_t>(PARENT.x() + 10 + field.get_shown_text().advance(index));
    }
    // y 210 lies inside the field's 205 to 225, so tests choose just the x.
    static Point<int16_t> at(int16_t x) { return {x, 210}; }

    static constexpr Point<int16_t> PARENT{100, 200};

    // Members are built in this order and destroyed in reverse, so the temporary directory exists
    // before the UI fixture and outlives it.
    test::AppTempDir dir;
    test::UIFixture fx;
};

TEST_F(TextfieldTest, ClickFocusesAndTheNextClickedFieldTakesOver) {
    Textfield first = make();
    // Its screen rows are 240 to 260, clear of the first field's 205 to 225, so a click can hit
    // one field only.
    Textfield second(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(10, 210, 40, 60), 0);
    second.update(PARENT);

    EXPECT_EQ(first.send_cursor({150, 210}, true), Cursor::CLICKING);
    EXPECT_EQ(first.get_state(), Textfield::FOCUSED);
    EXPECT_EQ(fx.ui().get_focused_textfield(), &first);

    // The first field never sees this click; it falls back to NORMAL because the UI's focus passes
    // to the second.
    EXPECT_EQ(second.send_cursor({150, 250}, true), Cursor::CLICKING);
    EXPECT_EQ(second.get_state(), Textfield::FOCUSED);
    EXPECT_EQ(first.get_state(), Textfield::NORMAL);
    EXPECT_EQ(fx.ui().get_focused_textfield(), &second);
}

TEST_F(TextfieldTest, CursorAnswers) {
    Textfield field = make();
    // Edges count: (110, 205) and (310, 225) are inside.
    EXPECT_EQ(field.send_cursor({110, 205}, false), Cursor::CANCLICK);
    EXPECT_EQ(field.send_cursor({310, 225}, false), Cursor::CANCLICK);
    EXPECT_EQ(field.send_cursor({311, 225}, false), Cursor::IDLE);
    EXPECT_EQ(field.send_cursor({50, 50}, true), Cursor::IDLE);
    EXPECT_EQ(field.get_state(), Textfield::NORMAL);

    // A press outside takes the focus away but still answers IDLE.
    field.set_state(Textfield::FOCUSED);
    EXPECT_EQ(field.send_cursor({50, 50}, true), Cursor::IDLE);
    EXPECT_EQ(field.get_state(), Textfield::NORMAL);

    field.set_state(Textfield::DISABLED);
    EXPECT_EQ(field.send_cursor({150, 210}, true), Cursor::IDLE);
    EXPECT_EQ(field.get_state(), Textfield::DISABLED);

    // A field without any area answers IDLE even for a press on its own corner, although edges
    // count as inside otherwise.
    Textfield empty(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(10, 10, 5, 5), 0);
    EXPECT_EQ(empty.send_cursor({10, 5}, true), Cursor::IDLE);
}

TEST_F(TextfieldTest, PressAndDragSelectByCharacter) {
    Textfield field = make();
    field.change_text("hello world");
    field.send_cursor(at(x_of(field, 2)), true);
    // Press and release at one spot place the caret and select nothing.
    field.send_cursor(at(x_of(field, 2)), false);
    EXPECT_FALSE(field.has_selection());
    EXPECT_EQ(field.get_caret(), 2u);

    field.send_cursor(at(x_of(field, 2)), true);
    // A second pressed event without a release in between is a drag: the anchor stays at 2 and the
    // moving end goes to 5.
    field.send_cursor(at(x_of(field, 5)), true);
    EXPECT_EQ(field.get_selected_text(), "llo");
    // The drag goes on outside the box, to the nearest character.
    field.send_cursor({800, 500}, true);
    EXPECT_EQ(field.get_selected_text(), "llo world");
    EXPECT_EQ(field.get_caret(), 11u);
    // The release ends the drag. Without it the next press would stretch the old selection instead
    // of starting a new one.
    field.send_cursor({800, 500}, false);
    // A new press inside starts a new selection.
    field.send_cursor(at(x_of(field, 6)), true);
    EXPECT_FALSE(field.has_selection());
}

TEST_F(TextfieldTest, SelectionBoundariesSkipTheMiddleOfCharacters) {
    Textfield field = make();
    const std::string text = "a\xC3\xA9\xE2\x82\xAC" "b";
    field.change_text(text);
    // Sweeps each pixel from 5 before the text to 5 after it. The characters start at bytes 0, 1,
    // 3 and 6 and the text ends at 7, so 2, 4 or 5 would be an index inside a character.
    for (int16_t x = x_of(field, 0) - 5; x <= x_of(field, text.size()) + 5; ++x) {
        const size_t i = field.index_at(x);
        EXPECT_TRUE(i == 0 || i == 1 || i == 3 || i == 6 || i == 7) << x << " -> " << i;
    }
}

// Any one of centring, a wrap width or a mask turns off selection by mouse. The press at x 112 is
// 2 pixels into the box and would put the caret near the start of a plain field; here it stays at
// 6, where change_text() left it.
TEST_F(TextfieldTest, CentredWrappedAndMaskedFieldsFocusWithoutMovingTheCaret) {
    Textfield centred = make(0, Text::CENTER);
    Textfield wrapped = make();
    wrapped.set_wrap_width(200);
    Textfield masked = make();
    masked.set_mask_char('*');
    for (Textfield* field : {&centred, &wrapped, &masked}) {
        field->change_text("abcdef");
        EXPECT_EQ(field->send_cursor({112, 210}, true), Cursor::CLICKING);
        EXPECT_EQ(field->get_state(), Textfield::FOCUSED);
        EXPECT_EQ(field->get_caret(), 6u);
        // In a plain field this second pressed event would be a drag and select text.
        field->send_cursor({150, 210}, true);
        EXPECT_FALSE(field->has_selection());
        EXPECT_FALSE(field->can_select());
    }
}

TEST_F(TextfieldTest, DisablingUnfocusesWhicheverFieldWasFocused) {
    Textfield focused = make();
    Textfield other = make();
    focused.set_state(Textfield::FOCUSED);
    // The disabled field does not hold the focus itself, yet the UI's focus is cleared and the
    // other field goes back to NORMAL.
    other.set_state(Textfield::DISABLED);
    EXPECT_EQ(focused.get_state(), Textfield::NORMAL);
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);

    focused.set_state(Textfield::FOCUSED);
    // Here the field being disabled is also the focused one. Losing the focus sets a field to
    // NORMAL, so DISABLED has to be what remains at the end.
    focused.set_state(Textfield::DISABLED);
    EXPECT_EQ(focused.get_state(), Textfield::DISABLED);
    EXPECT_EQ(fx.ui().get_focused_textfield(), nullptr);
}

TEST_F(TextfieldTest, CaretBlinksEvery264Milliseconds) {
    Textfield field = make();
    field.set_state(Textfield::FOCUSED);
    // One phase lasts 33 updates of 8 ms, 264 ms in all: the marker is still shown after 32 and
    // flips on the next. The update made in make() does not count, because the field had no focus
    // then.
    for (int step = 1; step <= 32; ++step)
        field.update(PARENT);
    EXPECT_TRUE(field.is_marker_visible());
    field.update(PARENT);
    EXPECT_FALSE(field.is_marker_visible());
    for (int step = 1; step <= 33; ++step)
        field.update(PARENT);
    EXPECT_TRUE(field.is_marker_visible());
    for (int step = 1; step <= 33; ++step)
        field.update(PARENT);
    // The marker has to be hidden here, or the check after the state change would prove nothing.
    ASSERT_FALSE(field.is_marker_visible());
    // Focusing again restarts the visible phase.
    field.set_state(Textfield::NORMAL);
    EXPECT_TRUE(field.is_marker_visible());

    // A disabled field neither blinks nor follows its owner.
    field.set_state(Textfield::DISABLED);
    // 40 updates are more than one phase, and the parent position differs from the earlier one, so
    // both a blink and a move would show up below.
    for (int step = 1; step <= 40; ++step)
        field.update({0, 0});
    EXPECT_TRUE(field.is_marker_visible());
    EXPECT_EQ(field.get_bounds(), Rectangle<int16_t>(110, 310, 205, 225));
}

TEST_F(TextfieldTest, KeysActOnPressOnly) {
    Textfield field = make();
    std::vector<std::string> calls;
    field.change_text("abc");
    field.set_enter_callback([&](std::string text) { calls.push_back("enter " + text); });
    field.set_key_callback(KeyAction::UP, [&] { calls.push_back("up"); });
    // A second callback for the same key replaces the first, so just "up again" is recorded.
    field.set_key_callback(KeyAction::UP, [&] { calls.push_back("up again"); });
    // None of these three may act: two are releases, and the third is a press of type MENU instead
    // of ACTION. DOWN further below is a valid press but has no callback.
    field.send_key(KeyType::ACTION, KeyAction::RETURN, false);
    field.send_key(KeyType::ACTION, KeyAction::BACK, false);
    field.send_key(KeyType::MENU, KeyAction::BACK, true);
    field.send_key(KeyType::ACTION, KeyAction::RETURN, true);
    field.send_key(KeyType::ACTION, KeyAction::UP, true);
    field.send_key(KeyType::ACTION, KeyAction::DOWN, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter abc", "up again"}));
    EXPECT_EQ(field.get_text(), "abc");

    // Home and Delete turn "abc" into "bc"; End and Left put the caret between the two letters,
    // and Back removes the "b".
    field.send_key(KeyType::ACTION, KeyAction::HOME, true);
    field.send_key(KeyType::ACTION, KeyAction::DELETE, true);
    field.send_key(KeyType::ACTION, KeyAction::END, true);
    field.send_key(KeyType::ACTION, KeyAction::LEFT, true);
    field.send_key(KeyType::ACTION, KeyAction::BACK, true);
    EXPECT_EQ(field.get_text(), "c");
}

// An intercepted character calls the interceptor and is not inserted: "a", "Z" and "7" are taken,
// while "!", the space and the accented letter reach the text.
TEST_F(TextfieldTest, InterceptorTakesOnlyAsciiLettersAndDigits) {
    Textfield field = make(20);
    int intercepted = 0;
    field.set_char_interceptor([&] { ++intercepted; });
    for (uint32_t cp : {uint32_t{'a'}, uint32_t{'Z'}, uint32_t{'7'}, uint32_t{'!'}, uint32_t{' '}, uint32_t{0xE9}})
        field.send_char(cp);
    EXPECT_EQ(intercepted, 3);
    EXPECT_EQ(field.get_text(), "! \xC3\xA9");
    // Asking is not free of effects: with an interceptor set, the answer is false and the
    // interceptor runs once more, from 3 calls to 4.
    EXPECT_FALSE(field.clipboard_allowed());
    EXPECT_EQ(intercepted, 4);
}

TEST_F(TextfieldTest, MaskShowsOneCharacterPerByteWithinTheBox) {
    Textfield field = make();
    field.set_mask_char('*');
    field.change_text("abc");
    EXPECT_EQ(field.get_shown_text().get_text(), "***");
    field.change_text("\xC3\xA9\xC3\xA9");
    EXPECT_EQ(field.get_shown_text().get_text(), "****");

    Textfield narrow(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(0, 30, 0, 20), 0);
    narrow.set_mask_char('*');
    narrow.change_text(std::string(40, 'x'));
    const Text& shown = narrow.get_shown_text();
    EXPECT_LT(shown.length(), 40u);
    EXPECT_GT(shown.length(), 0u);
    // The mask may fill the box width less 4 pixels, here 30 - 4 = 26. The stored text keeps all
    // 40 characters.
    EXPECT_LE(shown.width(), 26);
}

// With no byte limit a character needs its start plus 50 to be below the box width. In a box of 50
// even the first one fails, since 0 + 50 is not below 50.
TEST_F(TextfieldTest, NarrowFieldWithoutLimitTakesNothing) {
    Textfield field(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(0, 50, 0, 20), 0);
    field.send_char('a');
    field.insert_text("abc");
    EXPECT_TRUE(field.empty());
    Textfield wide = make();
    for (int i = 0; i < 200; ++i)
        wide.send_char('m');
    // It stops once the end comes within 50 pixels of the box's width.
    EXPECT_GT(wide.get_text().size(), 0u);
    // The last character taken still met the condition at its start; the end of the text no longer
    // does.
    EXPECT_LT(wide.get_shown_text().advance(wide.get_text().size() - 1) + 50, 200);
    EXPECT_GE(wide.get_shown_text().advance(wide.get_text().size()) + 50, 200);
}

TEST_F(TextfieldTest, DrawingByState) {
    Textfield field = make();
    field.change_text("hello");
    // begin_frame() empties the list of quads, so each check sees one drawing of the field alone.
    GraphicsGL::get().begin_frame();
    field.draw(PARENT);
    const size_t text_quads = GraphicsGL::get().quads().size();
    EXPECT_GT(text_quads, 0u);
    // Without focus there is no caret, so glyph quads are all that is drawn.
    EXPECT_TRUE(flat_boxes().empty());

    // Focused: the caret at the caret's x - 1, 8 pixels down, 1 x 12.
    field.set_state(Textfield::FOCUSED);
    GraphicsGL::get().begin_frame();
    field.draw(PARENT);
    std::vector<Box> boxes = flat_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].left, x_of(field, 5) - 1);
    EXPECT_EQ(boxes[0].top, 205 + 8);
    EXPECT_EQ(boxes[0].width, 1);
    EXPECT_EQ(boxes[0].height, 12);

    // A selection adds a 14-pixel box at 0.55 opacity under the caret.
    field.send_cursor(at(x_of(field, 1)), true);
    field.send_cursor(at(x_of(field, 3)), true);
    GraphicsGL::get().begin_frame();
    // The offset moves the caret by (3, 4) but not the selection box, which stays 2 pixels below
    // the field's top at 205 + 2 = 207. The selection is drawn first, which makes it box 0.
    field.draw_with_offset(PARENT, {3, 4});
    boxes = flat_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].left, x_of(field, 1));
    EXPECT_EQ(boxes[0].top, 207);
    EXPECT_EQ(boxes[0].width, field.get_shown_text().advance(3) - field.get_shown_text().advance(1));
    EXPECT_EQ(boxes[0].height, 14);
    EXPECT_FLOAT_EQ(boxes[0].alpha, 0.55f);
    EXPECT_EQ(boxes[1].left, x_of(field, 3) - 1 + 3);
    EXPECT_EQ(boxes[1].top, 205 + 8 + 4);

    // A disabled field draws nothing at all, not even its text.
    field.set_state(Textfield::DISABLED);
    GraphicsGL::get().begin_frame();
    field.draw(PARENT);
    EXPECT_TRUE(GraphicsGL::get().quads().empty());
}

// The caret's byte index is 40, but the mask is cut to the box and shorter than that. The caret is
// drawn at the end of the mask instead of past the box.
TEST_F(TextfieldTest, MaskedCaretStaysWithinTheShownMask) {
    Textfield field(Text::REGULAR_12, Text::LEFT, Text::BLACK, Rectangle<int16_t>(0, 30, 0, 20), 0);
    field.set_mask_char('*');
    field.change_text(std::string(40, 'x'));
    field.set_state(Textfield::FOCUSED);
    GraphicsGL::get().begin_frame();
    field.draw({0, 0});
    const std::vector<Box> boxes = flat_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    const Text& shown = field.get_shown_text();
    // A masked caret is 1 pixel further right and 3 pixels higher than a plain one, so it starts 5
    // pixels below the field's top.
    EXPECT_EQ(boxes[0].left, shown.advance(shown.length()) - 1 + 1);
    EXPECT_EQ(boxes[0].top, 8 - 3);
}

}  // namespace
}  // namespace pq
