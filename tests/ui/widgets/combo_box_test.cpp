/*
 * Drives a drop-down box through drawing, opening, hovering and choosing, and checks the quads,
 * cursor looks and sounds that result. SetUp must fill nx_ui first, because make() passes only a
 * type and the box finds its pictures there. toggle_pressed() opens the list; after that
 * send_cursor() carries the whole interaction, and its effect depends on what earlier events did
 * to the rows. Most tests therefore send a fixed sequence of events to one box and look at the
 * drawing in between.
 */
#include "ui/widgets/combo_box.h"

#include "data/nx/nx_files.h"

#include "../../support/ui_widget_fixture.h"
#include "../../support/ui_widget_sounds.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using P = Point<int16_t>;
using Names = std::vector<std::string>;

// Box pieces 3 + centre 1 + 3 pixels wide, 18 high (normal); narrower when disabled.
class ComboBoxTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        NxWriter w;
        for (const char* node : {"ComboBox", "ComboBox7", "ComboBox0"}) {
            auto& box = w.root()["Basic.img"][node];
            for (const char* state : {"normal", "mouseOver", "pressed"}) {
                test::put_picture(box[state]["0"], 3, 18);
                test::put_picture(box[state]["1"], 1, 18);
                test::put_picture(box[state]["2"], 3, 18);
            }
            // One pixel narrower on each side than the other states, so that a change of state
            // shows in the width.
            test::put_picture(box["disabled"]["0"], 2, 18);
            test::put_picture(box["disabled"]["1"], 1, 18);
            test::put_picture(box["disabled"]["2"], 2, 18);
        }
        nx_ui = open(w, "UI.nx");
        // Only the normal state is named, as the drawing tests look at the box in that state.
        for (const char* node : {"ComboBox", "ComboBox7"}) {
            for (const char* part : {"0", "1", "2"}) {
                name(nx_ui["Basic.img"][node]["normal"][part], std::string(node) + "/" + part);
            }
        }
    }

    // Parent (100, 100), box at (10, 10): base (110, 110); centre 65 wide.
    PelkoComboBox make(uint8_t type = 1, uint16_t selected = 0) {
        return PelkoComboBox(type, {"Male", "Female"}, selected, {100, 100}, {10, 10}, 65);
    }

    // Picks out the plain filled rectangles, which belong to the open list: border, background and
    // row highlight. A closed box has none.
    std::vector<test::DrawnQuad> boxes() {
        std::vector<test::DrawnQuad> out;
        for (const auto& d : drawn()) {
            if (d.name == "box") {
                out.push_back(d);
            }
        }
        return out;
    }

    // take() returns the sounds recorded so far and empties the record, so each call covers only
    // the events since the last one.
    test::WidgetSoundRecorder sounds;
};

TEST_F(ComboBoxTest, ClosedBoxPiecesAndGeometry) {
    PelkoComboBox box = make();
    box.draw({0, 0});
    Names names = drawn_names();
    ASSERT_EQ(names.size(), 66u);  // left, 64 centre pieces, right
    EXPECT_EQ(names.front(), "ComboBox/0");
    EXPECT_EQ(names[1], "ComboBox/1");
    EXPECT_EQ(names.back(), "ComboBox/2");
    auto pictures = drawn_pictures();
    EXPECT_EQ(pictures.front().left_top(), P(110, 110));
    EXPECT_EQ(pictures[1].left_top(), P(113, 110));
    // A centre width of 65 paints 64 one-pixel pieces after the 3-pixel left piece, which puts the
    // right piece at 177.
    EXPECT_EQ(pictures.back().left_top(), P(113 + 64, 110));
    EXPECT_TRUE(boxes().empty());

    EXPECT_EQ(box.width(), 71);
    // The argument does not move the box: the base (110, 110) was fixed at construction. The right
    // edge is 110 + 3 + 65 + 3 = 181.
    EXPECT_EQ(box.bounds({500, 500}), (Rectangle<int16_t>(110, 181, 110, 128)));
    EXPECT_EQ(box.get_selected(), 0);
    EXPECT_EQ(box.get_selected_text(), "Male");

    // Bounds and width follow the current state's pieces.
    box.set_state(Button::DISABLED);
    // Now 2 + 65 + 2 = 69, and the right edge moves to 110 + 69 = 179.
    EXPECT_EQ(box.width(), 69);
    EXPECT_EQ(box.bounds({0, 0}).right(), 179);

    box.set_active(false);
    new_frame();
    box.draw({0, 0});
    EXPECT_TRUE(drawn().empty());
}

TEST_F(ComboBoxTest, SelectedTextStyleByType) {
    struct Case {
        uint8_t type;
        std::string node;
        float shade;  // glyph colour: 1 white, 0 black
        int16_t y;    // text offset y
    };
    // Type 1 uses black text raised by 3 pixels, type 7 white text lowered by 2 on its own set of
    // pictures.
    for (const Case& c : {Case{1, "ComboBox", 0.0f, -3}, Case{7, "ComboBox7", 1.0f, 2}}) {
        new_frame();
        make(c.type).draw({0, 0});
        EXPECT_EQ(drawn_names().front(), c.node + "/0") << int(c.type);
        bool glyphs = false;
        for (const auto& d : drawn()) {
            if (d.name == "glyph") {
                glyphs = true;
                EXPECT_FLOAT_EQ(d.color.r(), c.shade);
                // Only a lower bound, because the space above a letter inside its line depends on
                // the glyph.
                EXPECT_GE(d.top, 110 + c.y);
            }
        }
        EXPECT_TRUE(glyphs);
    }
}

TEST_F(ComboBoxTest, OpenListGeometry) {
    PelkoComboBox box = make();
    box.toggle_pressed();
    box.draw({0, 0});
    auto b = boxes();
    ASSERT_EQ(b.size(), 2u);
    // Border under the box: t = 110 + 18.
    EXPECT_EQ(b[0].left_top(), P(110, 130));
    EXPECT_EQ(b[0].width(), 71);
    EXPECT_EQ(b[0].height(), 32);
    EXPECT_EQ(b[1].left_top(), P(111, 131));
    EXPECT_EQ(b[1].width(), 69);
    EXPECT_EQ(b[1].height(), 30);

    // The list area: x 111..180, y 129..159, edges included.
    struct Case {
        P cursor;
        bool inside;
    };
    // Pairs of points on both sides of each edge. The hit area starts at t + 1 = 129, one pixel
    // above the drawn border at 130.
    const Case cases[] = {{{111, 129}, true}, {{180, 159}, true}, {{110, 140}, false}, {{181, 140}, false},
                          {{150, 128}, false}, {{150, 160}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(box.in_combobox(c.cursor), c.inside) << c.cursor.x() << "," << c.cursor.y();
    }
}

TEST_F(ComboBoxTest, OpenChooseClose) {
    PelkoComboBox box = make();
    box.toggle_pressed();
    const P second_row(150, 146);  // row 1: y 145..159

    // First event lights the row; no highlight yet.
    EXPECT_EQ(box.send_cursor(false, second_row), Cursor::CANCLICK);
    EXPECT_EQ(sounds.take(), std::vector<WidgetSound>{WidgetSound::BT_MOUSE_OVER});
    box.draw({0, 0});
    EXPECT_EQ(boxes().size(), 2u);

    // Second event shows the highlight box and the white text.
    EXPECT_EQ(box.send_cursor(false, second_row), Cursor::CANCLICK);
    EXPECT_TRUE(sounds.take().empty());
    new_frame();
    box.draw({0, 0});
    auto b = boxes();
    ASSERT_EQ(b.size(), 3u);
    // The highlight sits one 16-pixel row below the background's top at 131, and is 14 high.
    EXPECT_EQ(b[2].left_top(), P(111, 131 + 16));
    EXPECT_EQ(b[2].height(), 14);
    int white = 0;
    for (const auto& d : drawn()) {
        if (d.name == "glyph" && d.color.r() == 1.0f) {
            ++white;
        }
    }
    EXPECT_EQ(white, 6);  // "Female"

    // A click picks it and closes the list.
    EXPECT_EQ(box.send_cursor(true, second_row), Cursor::IDLE);
    EXPECT_EQ(sounds.take(), std::vector<WidgetSound>{WidgetSound::BT_MOUSE_CLICK});
    EXPECT_EQ(box.get_selected(), 1);
    EXPECT_EQ(box.get_selected_text(), "Female");
    EXPECT_FALSE(box.is_pressed());
    new_frame();
    box.draw({0, 0});
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ComboBoxTest, ClickOnAnUnlitRowPicksNothing) {
    PelkoComboBox box = make();
    box.toggle_pressed();
    // The first event on a row lights it even when it is a click, so nothing is chosen and the
    // list stays open.
    EXPECT_EQ(box.send_cursor(true, {150, 131}), Cursor::CANCLICK);
    EXPECT_EQ(box.get_selected(), 0);
    EXPECT_TRUE(box.is_pressed());
    // Off every row: CLICKING for a click, IDLE otherwise, and the lit row goes dark.
    EXPECT_EQ(box.send_cursor(true, {150, 300}), Cursor::CLICKING);
    EXPECT_EQ(box.send_cursor(false, {150, 131}), Cursor::CANCLICK);
    // Leaving the rows made row 0 dark, so coming back lights it and plays the sound again.
    EXPECT_EQ(sounds.take().size(), 2u);  // lit twice
}

TEST_F(ComboBoxTest, MovingBetweenRows) {
    PelkoComboBox box = make();
    box.toggle_pressed();
    box.send_cursor(false, {150, 131});
    box.send_cursor(false, {150, 131});  // row 0 highlighted, white
    box.send_cursor(false, {150, 146});  // row 1 lit; row 0 back to black, no highlight
    box.draw({0, 0});
    EXPECT_EQ(boxes().size(), 2u);
    for (const auto& d : drawn()) {
        if (d.name == "glyph") {
            EXPECT_EQ(d.color.r(), 0.0f);
        }
    }
    // Row 1 needs its own second event before the highlight follows, at 131 + 16 = 147.
    box.send_cursor(false, {150, 146});
    new_frame();
    box.draw({0, 0});
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[2].top, 147);
}

TEST_F(ComboBoxTest, StartingOptionIsClampedToTheList) {
    // Index 5 is past the two options and becomes the last one, 1. With no options the index is 0
    // and the text empty.
    PelkoComboBox box = make(1, 5);
    EXPECT_EQ(box.get_selected(), 1);
    EXPECT_EQ(box.get_selected_text(), "Female");
    PelkoComboBox none(1, {}, 3, {0, 0}, {0, 0}, 10);
    EXPECT_EQ(none.get_selected(), 0);
    EXPECT_EQ(none.get_selected_text(), "");
    none.toggle_pressed();
    none.draw({0, 0});
    // An open list without options has no row to hit, so a click below the box counts as a click
    // off the rows.
    EXPECT_EQ(none.send_cursor(true, {5, 20}), Cursor::CLICKING);
}

}  // namespace
}  // namespace pq
