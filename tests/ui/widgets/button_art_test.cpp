/*
 * Draws buttons built from small generated picture trees and checks which picture appears, where
 * it lands and what hit box results. A test writes its tree through button_node, which labels the
 * frames by state and index, then sets a state and calls frame to draw once and read the labels
 * back. Positions come from drawn(), which holds the latest draw, so it has to be read before the
 * next call to frame. Animation moves on only through update, never through drawing.
 */
#include "ui/widgets/button.h"
#include "ui/widgets/button_protocol.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using P = Point<int16_t>;
using Names = std::vector<std::string>;

// Two frames named "<state>0" and "<state>1" under a state node.
void put_frames(NxWriter::Node& state, uint16_t w0, uint16_t h0, uint16_t w1, uint16_t h1, int32_t delay = 16) {
    // Both frames get the same delay, in milliseconds. With the default of 16, two updates of 8 ms
    // each bring up the second frame.
    test::put_picture(state["0"], w0, h0)["delay"] = delay;
    test::put_picture(state["1"], w1, h1)["delay"] = delay;
}

class ButtonArtTest : public test::WidgetTest {
protected:
    // The fill callback writes only the states a test needs. The file name takes its number from
    // files.size(), so it changes as more files are opened within one test. The naming loops also
    // visit states and frames that were left out, and they cover frames 0 and 1 only, so a third
    // frame would get no label here.
    NxNode button_node(const std::function<void(NxWriter::Node&)>& fill) {
        NxWriter w;
        fill(w.root()["bt"]);
        NxNode root = open(w, "Bt" + std::to_string(files.size()) + ".nx");
        for (const char* state : {"normal", "pressed", "mouseOver", "disabled", "keyFocused"}) {
            for (const char* frame : {"0", "1"}) {
                name(root["bt"][state][frame], std::string(state) + frame);
            }
        }
        return root["bt"];
    }

    // Starting a new frame first drops the earlier draws, so the result holds just what this one
    // call drew.
    Names frame(const Button& b, P parent = {100, 100}) {
        new_frame();
        b.draw(parent);
        return drawn_names();
    }
};

TEST_F(ButtonArtTest, StillPicturesPerState) {
    NxNode node = button_node([](NxWriter::Node& bt) {
        test::put_picture(bt["normal"]["0"], 30, 12, 5, 2);
        test::put_picture(bt["pressed"]["0"], 30, 12, 5, 2);
        test::put_picture(bt["mouseOver"]["0"], 40, 16, 5, 2);
        test::put_picture(bt["disabled"]["0"], 30, 12, 5, 2);
    });
    // The picture's origin is subtracted from parent plus position: 100 + 10 - 5 = 105 across and
    // 100 + 20 - 2 = 118 down. Adding the 30 by 12 size gives the box 105..135 by 118..130.
    PelkoButton b(node, 10, 20);
    EXPECT_EQ(frame(b), Names{"normal0"});
    EXPECT_EQ(drawn()[0].left_top(), P(105, 118));
    // The hit box stays that of the normal art while hovered.
    const Rectangle<int16_t> box(105, 135, 118, 130);
    EXPECT_EQ(b.bounds({100, 100}), box);
    b.set_state(Button::MOUSEOVER);
    EXPECT_EQ(frame(b), Names{"mouseOver0"});
    EXPECT_EQ(b.bounds({100, 100}), box);
    // Width follows the picture of the current state, 40 here, although the hit box keeps the
    // normal art's 30.
    EXPECT_EQ(b.width(), 40);
    EXPECT_EQ(b.origin(), P(5, 2));
    b.set_state(Button::DISABLED);
    EXPECT_EQ(frame(b), Names{"disabled0"});
    // No keyFocused child: nothing to draw in that state.
    b.set_state(Button::KEYFOCUSED);
    EXPECT_TRUE(frame(b).empty());
    b.set_state(Button::IDENTITY);
    EXPECT_EQ(b.get_state(), Button::KEYFOCUSED);
    // The pressed state has art, so the empty draw below can only come from the active flag.
    b.set_state(Button::PRESSED);
    b.set_active(false);
    EXPECT_TRUE(frame(b).empty());
}

TEST_F(ButtonArtTest, FramesOfAboutTheSameSizeAnimate) {
    struct Case {
        uint16_t second_width;
        bool animated;
    };
    // The first frame is 20 wide. Second widths of 16 and 24 still animate while 15 and 25 do not,
    // which pins the tolerance on both sides. A pair outside it stays on its first frame.
    for (const Case c : {Case{24, true}, Case{25, false}, Case{16, true}, Case{15, false}}) {
        NxNode node = button_node([&](NxWriter::Node& bt) {
            test::put_picture(bt["normal"]["0"], 20, 20);
            put_frames(bt["pressed"], 20, 20, c.second_width, 20);
        });
        PelkoButton b(node);
        b.set_state(Button::PRESSED);
        EXPECT_EQ(frame(b), Names{"pressed0"}) << c.second_width;
        b.update();
        b.update();  // 16 ms: the second frame is due
        EXPECT_EQ(frame(b), Names{c.animated ? "pressed1" : "pressed0"}) << c.second_width;
    }
}

TEST_F(ButtonArtTest, MouseOverAnimationRestartsOnEntryAndHoldsItsLastFrame) {
    NxNode node = button_node([](NxWriter::Node& bt) {
        test::put_picture(bt["normal"]["0"], 20, 20);
        put_frames(bt["mouseOver"], 20, 20, 20, 20, 8);
    });
    ButtonMap buttons;
    buttons[1] = std::make_unique<PelkoButton>(node);
    Button& b = *buttons[1];
    // No click is sent, so the empty answer callback is never needed. The button covers 100..120
    // both ways: 105 and 106 are inside, 300 is outside.
    auto hover = [&](P cursor) { return send_cursor_to_buttons(buttons, {100, 100}, false, cursor, {}); };

    EXPECT_EQ(hover({105, 105}), Cursor::CANCLICK);
    EXPECT_EQ(frame(b), Names{"mouseOver0"});
    // Ten updates pass far more than both 8 ms delays. The even count matters: a two-frame loop
    // stepping once per update would be back at mouseOver0, so seeing mouseOver1 shows that the
    // last frame is held.
    for (int i = 0; i < 10; ++i) {
        b.update();
    }
    EXPECT_EQ(frame(b), Names{"mouseOver1"});
    // Hovering on does not restart it.
    hover({106, 105});
    EXPECT_EQ(frame(b), Names{"mouseOver1"});
    // Leaving and coming back does.
    hover({300, 300});
    EXPECT_EQ(frame(b), Names{"normal0"});
    hover({105, 105});
    EXPECT_EQ(frame(b), Names{"mouseOver0"});
}

TEST_F(ButtonArtTest, BoundsWithoutNormalArt) {
    NxNode node = button_node([](NxWriter::Node& bt) {
        test::put_picture(bt["pressed"]["0"], 10, 8);
        put_frames(bt["mouseOver"], 12, 6, 12, 6);
    });
    PelkoButton b(node);
    // Without normal art there is no fixed hit box, so the bounds follow the current state's own
    // picture and are empty while that state has none.
    EXPECT_TRUE(b.bounds({50, 50}).empty());
    b.set_state(Button::PRESSED);
    EXPECT_EQ(b.bounds({50, 50}), (Rectangle<int16_t>(50, 60, 50, 58)));
    b.set_state(Button::MOUSEOVER);
    EXPECT_EQ(b.bounds({50, 50}), (Rectangle<int16_t>(50, 62, 50, 56)));

    // The node exists but holds no state children, which must give a button that draws nothing and
    // has empty bounds.
    PelkoButton none(button_node([](NxWriter::Node& bt) { bt["other"] = 1; }));
    EXPECT_TRUE(none.bounds({50, 50}).empty());
    EXPECT_TRUE(frame(none).empty());
}

TEST_F(ButtonArtTest, FadedDrawIgnoresActiveFlag) {
    NxNode node = button_node([](NxWriter::Node& bt) { test::put_picture(bt["normal"]["0"], 20, 20); });
    PelkoButton b(node, {5, 5});
    b.set_active(false);
    // Zero opacity leaves no draw at all, rather than a fully transparent one.
    b.draw_faded({100, 100}, 0.0f);
    EXPECT_TRUE(drawn().empty());
    b.draw_faded({100, 100}, 0.5f);
    auto d = drawn();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].name, "normal0");
    EXPECT_EQ(d[0].left_top(), P(105, 105));
    EXPECT_FLOAT_EQ(d[0].color.a(), 0.5f);
}

TEST_F(ButtonArtTest, TwoSpriteButtonLitPictureAndPosition) {
    NxWriter w;
    test::put_picture(w.root()["n"], 10, 10, 2, 2);
    test::put_picture(w.root()["m"], 14, 12, 2, 2);
    NxNode root = open(w, "Two.nx");
    name(root["n"], "normal");
    name(root["m"], "lit");
    // Each picture has its own position. Normal lands at 100 + 10 - 2 = 108 and 100 + 0 - 2 = 98,
    // lit at 100 + 20 - 2 = 118 and 100 + 5 - 2 = 103, so here the hit box moves and grows with
    // the state.
    TwoSpriteButton b(root["n"], root["m"], {10, 0}, {20, 5});
    EXPECT_EQ(frame(b), Names{"normal"});
    EXPECT_EQ(drawn()[0].left_top(), P(108, 98));
    EXPECT_EQ(b.bounds({100, 100}), (Rectangle<int16_t>(108, 118, 98, 108)));
    EXPECT_EQ(b.width(), 10);
    for (Button::State lit : {Button::MOUSEOVER, Button::PRESSED}) {
        b.set_state(lit);
        EXPECT_EQ(frame(b), Names{"lit"});
        EXPECT_EQ(drawn()[0].left_top(), P(118, 103));
        EXPECT_EQ(b.bounds({100, 100}), (Rectangle<int16_t>(118, 132, 103, 115)));
        EXPECT_EQ(b.width(), 14);
    }
    // The base position plays no part.
    b.set_position({50, 50});
    EXPECT_EQ(b.bounds({100, 100}), (Rectangle<int16_t>(118, 132, 103, 115)));

    // A default-built button is empty but usable. Assignment brings over the state along with the
    // pictures, and b was left PRESSED by the loop, hence the lit picture.
    TwoSpriteButton placeholder;
    EXPECT_TRUE(placeholder.bounds({100, 100}).empty());
    EXPECT_TRUE(frame(placeholder).empty());
    placeholder = b;
    EXPECT_EQ(frame(placeholder), Names{"lit"});
}

}  // namespace
}  // namespace pq
