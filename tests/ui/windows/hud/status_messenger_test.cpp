// The status messenger: its six-line queue, the fading, where the lines sit
// and that it never takes the cursor.
#include "render/graphics_gl.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/hud/ui_status_messenger.h"

#include "../../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// One drawn quad, as its corners and its colour.
struct Drawn {
    int16_t left, top, right, bottom;
    // The alpha carries the line's opacity, so comparing quads also checks the fade.
    float r, g, b, a;
    // Compares the floats exactly. That works because the expected quads come out of the same
    // drawing code with the same opacity.
    bool operator==(const Drawn&) const = default;
};

// Copies the quads out, since the next begin_frame starts the list again and both sides of a
// comparison are drawn through the same GraphicsGL. Vertices 0 and 2 are opposite corners, and the
// colour of vertex 0 stands for the whole quad.
std::vector<Drawn> frame_quads() {
    std::vector<Drawn> out;
    for (const Quad& q : GraphicsGL::get().quads())
        out.push_back({q.vertices[0].x, q.vertices[0].y, q.vertices[2].x, q.vertices[2].y, q.vertices[0].r,
                       q.vertices[0].g, q.vertices[0].b, q.vertices[0].a});
    return out;
}

// Checks drawing by comparison: the messenger draws a frame, expected_lines draws the same text by
// hand, and the two lists of quads have to match. No test needs to know the size of a glyph.
class StatusMessenger : public ::testing::Test {
protected:
    // Made at first use. After the window is removed from the state messenger_ has to be cleared,
    // or this would return a dangling reference.
    UIStatusMessenger& messenger() {
        if (messenger_ == nullptr)
            messenger_ = fx.state().put<UIStatusMessenger>();
        return *messenger_;
    }

    // alpha is the place between two steps: 0 draws the opacity before the last step and 1 the
    // opacity after it.
    std::vector<Drawn> draw_messenger(float alpha = 0.0f) {
        GraphicsGL::get().begin_frame();
        messenger().draw(alpha);
        return frame_quads();
    }

    // The quads of lines drawn by hand: newest first from the anchor, each
    // with its black shadow one pixel right and down.
    static std::vector<Drawn> expected_lines(Point<int16_t> anchor,
                                             const std::vector<std::pair<Text::Color, std::string>>& lines,
                                             float opacity = 1.0f) {
        GraphicsGL::get().begin_frame();
        for (const auto& [color, text] : lines) {
            // The shadow goes first so that the text covers it. The order also counts in the
            // comparison, which goes quad by quad.
            Text(Text::REGULAR_12, Text::RIGHT, Text::BLACK, text).draw(DrawParams(anchor + Point<int16_t>(1, 1), opacity));
            Text(Text::REGULAR_12, Text::RIGHT, color, text).draw(DrawParams(anchor, opacity));
            // Lines stack upwards, so each older line sits one pitch higher.
            anchor.shift_y(-UIStatusMessenger::LINE_PITCH);
        }
        return frame_quads();
    }

    test::UIFixture fx;
    UIStatusMessenger* messenger_ = nullptr;
};

TEST_F(StatusMessenger, SevenMessagesKeepTheSixNewest) {
    // The newest message goes to the front, so "message 1" is the one that falls out at the back.
    for (int i = 1; i <= 7; ++i)
        messenger().show_status(Text::WHITE, "message " + std::to_string(i));
    const auto& infos = messenger().get_status_infos();
    ASSERT_EQ(infos.size(), 6u);
    EXPECT_EQ(infos.front().text.get_text(), "message 7");
    EXPECT_EQ(infos.back().text.get_text(), "message 2");
    EXPECT_EQ(infos.front().shadow.get_color(), Text::BLACK);
    EXPECT_EQ(infos.front().text.get_alignment(), Text::RIGHT);
    EXPECT_EQ(infos.front().text.get_font(), Text::REGULAR_12);
}

TEST_F(StatusMessenger, LinesAreDrawnNewestLowestWithTheirShadows) {
    messenger().show_status(Text::WHITE, "older");
    messenger().show_status(Text::RED, "newer");
    const Point<int16_t> anchor = messenger().get_position();
    const auto drawn = draw_messenger();
    // Two empty lists would be equal as well, so this makes sure that something was drawn.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn, expected_lines(anchor, {{Text::RED, "newer"}, {Text::WHITE, "older"}}));
}

TEST_F(StatusMessenger, ALineFadesOutInAThousandStepsAndKeepsItsLine) {
    messenger().show_status(Text::WHITE, "faded");
    const Point<int16_t> anchor = messenger().get_position();
    EXPECT_EQ(draw_messenger(), expected_lines(anchor, {{Text::WHITE, "faded"}}, 1.0f));

    // A step takes 0.001 off the opacity, so 500 steps leave 0.5, with 0.501 before the last one.
    // The sum of many small floats is not exact, hence the tolerance.
    for (int step = 0; step < 500; ++step)
        messenger().update();
    const auto& half = messenger().get_status_infos().front();
    EXPECT_NEAR(half.opacity, 0.5f, 1e-4f);
    EXPECT_NEAR(half.opacity_before, 0.501f, 1e-4f);
    // Halfway through a step the drawn opacity lies between the two.
    EXPECT_EQ(draw_messenger(0.5f), expected_lines(anchor, {{Text::WHITE, "faded"}}, (0.5f + half.opacity_before) / 2));

    for (int step = 500; step < 1000; ++step)
        messenger().update();
    EXPECT_LE(messenger().get_status_infos().front().opacity, 0.0f);
    // With an alpha of 1 the opacity after the last step counts, and at zero or below the line
    // gives no quads.
    EXPECT_TRUE(draw_messenger(1.0f).empty());

    // 20 seconds later a new message takes the bottom line; the faded one
    // moved up, unseen.
    for (int step = 0; step < 1500; ++step)
        messenger().update();
    messenger().show_status(Text::YELLOW, "fresh");
    // A faded line is not removed from the queue; it still holds a place until newer messages push
    // it out.
    ASSERT_EQ(messenger().get_status_infos().size(), 2u);
    EXPECT_EQ(messenger().get_status_infos()[1].text.get_text(), "faded");
    EXPECT_EQ(draw_messenger(), expected_lines(anchor, {{Text::YELLOW, "fresh"}}));
}

TEST_F(StatusMessenger, TheNewestLineKeepsAboveAnActiveStatusBar) {
    // An inactive bar must count as no bar, so it gets cases of its own.
    enum class Bar { absent, inactive, active };
    // The anchor lies 108 px above the bottom: y is 692 on a height of 800 and 492 on 600. Just
    // the messenger is told of the height, so these cases move the anchor relative to the bar.
    const struct {
        const char* name;
        Bar bar;
        int16_t screen_height;
    } cases[] = {
        {"no bar, low anchor", Bar::absent, 800},
        {"inactive bar, low anchor", Bar::inactive, 800},
        {"active bar, low anchor", Bar::active, 800},
        {"active bar, high anchor", Bar::active, 600},
    };
    for (const auto& c : cases) {
        fx.state().remove(UIElement::STATUSBAR);
        fx.state().remove(UIElement::STATUSMESSENGER);
        // Both windows are made anew for each case, so no line and no bar is carried over.
        messenger_ = nullptr;
        messenger().update_screen(1280, c.screen_height);
        const Point<int16_t> anchor = messenger().get_position();
        ASSERT_EQ(anchor, Point<int16_t>(1274, static_cast<int16_t>(c.screen_height - 108))) << c.name;
        Point<int16_t> expected = anchor;
        if (c.bar != Bar::absent) {
            auto* bar = fx.state().put<UIStatusBar>();
            if (c.bar == Bar::inactive)
                bar->deactivate();
            else
                expected.set_y(std::min<int16_t>(anchor.y(), static_cast<int16_t>(bar->get_top() - 20)));
        }
        // The position is known before there is a line; the drawing below then shows that the line
        // really goes there.
        EXPECT_EQ(messenger().newest_line_position(), expected) << c.name;
        messenger().show_status(Text::WHITE, "line");
        EXPECT_EQ(draw_messenger(), expected_lines(expected, {{Text::WHITE, "line"}})) << c.name;
    }
}

TEST_F(StatusMessenger, SmallScreensLiftTheAnchor) {
    // Widths up to 800 lift the anchor by 145 px and wider ones by 108. On a height of 600, a
    // width of 800 gives (794, 455) and 801 gives (795, 492).
    const struct {
        int16_t width;
        int16_t rise;
    } cases[] = {{640, 145}, {800, 145}, {801, 108}, {1920, 108}};
    for (const auto& c : cases) {
        messenger().update_screen(c.width, 600);
        EXPECT_EQ(messenger().get_position(), Point<int16_t>(static_cast<int16_t>(c.width - 6),
                                                              static_cast<int16_t>(600 - c.rise)))
            << c.width;
        // The static function has to agree with what update_screen has set.
        EXPECT_EQ(UIStatusMessenger::anchor_for(c.width, 600), messenger().get_position());
    }
}

// The empty message gives no visible text but is the newest line, so "first" still moves up by one
// pitch.
TEST_F(StatusMessenger, AnEmptyTextTakesALine) {
    messenger().show_status(Text::WHITE, "first");
    messenger().show_status(Text::WHITE, "");
    ASSERT_EQ(messenger().get_status_infos().size(), 2u);
    const Point<int16_t> anchor = messenger().get_position();
    EXPECT_EQ(draw_messenger(), expected_lines(anchor, {{Text::WHITE, ""}, {Text::WHITE, "first"}}));
}

// The real game state with the messenger first and a window lying under its lines.
TEST_F(StatusMessenger, AClickOnALineReachesWhatLiesUnderIt) {
    // Static, so that the lambdas in the table can use it without a capture. It is set again on
    // each run, because the event log belongs to the fixture of that run.
    static test::EventLog* log = nullptr;
    log = &fx.events;
    using Under = test::TypedWindow<UIElement::MINIMAP, true>;
    // The window below spans 1280 by 720 from the corner, so it lies under the messenger's lines.
    static const UIStateGame::StartWindow start[] = {
        {UIElement::STATUSMESSENGER, "UIStatusMessenger", [](UIStateGame& s) { s.emplace<UIStatusMessenger>(); }},
        {UIElement::MINIMAP, "UIMiniMap",
         [](UIStateGame& s) { s.emplace<Under>(log, Point<int16_t>(0, 0), Point<int16_t>(1280, 720)); }},
    };
    // Supplies a game state with the table above as its start list; the rest of the recording host
    // stays as it is.
    class Host : public test::RecordingHost {
    public:
        using RecordingHost::RecordingHost;
        std::unique_ptr<UIState> make_game_state() override { return std::make_unique<UIStateGame>(start); }
    };
    UI::get().set_host(std::make_unique<Host>(fx.host));
    UI::get().change_state(1);
    auto* messenger = UI::get().get_element<UIStatusMessenger>();
    ASSERT_NE(messenger, nullptr);
    messenger->show_status(Text::WHITE, "You can't get anymore items.");
    // The text is right-aligned and runs left from the anchor, so the point is taken 20 px to the
    // left of it.
    const Point<int16_t> on_line = messenger->get_position() - Point<int16_t>(20, 5);
    EXPECT_FALSE(messenger->is_in_range(on_line));
    EXPECT_EQ(messenger->get_dimension(), Point<int16_t>(0, 0));
    // Forgets what was logged while the state was set up, so a press found below comes from this
    // click.
    fx.events.clear();
    UI::get().send_cursor(on_line);
    UI::get().send_cursor(true);
    // The log writes a press as "w", the window's type, "press" and the position. Finding it under
    // MINIMAP shows that the click went past the messenger.
    const std::string press = "w" + std::to_string(UIElement::MINIMAP) + " press " + std::to_string(on_line.x()) +
                              "," + std::to_string(on_line.y());
    EXPECT_NE(std::find(fx.events.begin(), fx.events.end(), press), fx.events.end());
    UI::get().send_cursor(false);
    UI::get().change_state(0);
}

}  // namespace
}  // namespace pq
