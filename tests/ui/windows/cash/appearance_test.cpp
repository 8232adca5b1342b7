// The appearance window: the choices it reads from Character.nx, where it
// starts from the player's own look, how its rows step and wrap, and what
// Save, Cancel and Escape do.
#include "ui/windows/cash/ui_appearance.h"

#include "character/look/char_look.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"

#include "../../../support/look_tables.h"
#include "../../../support/nx_temp_dir.h"
#include "../../../support/ui_frame_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

// Hair styles 30000 (all eight colours), 30010 (colour 0 only) and 30020
// (colours 0 and 3); faces 20000, 20005, 21000; skins 0, 1 and 3.
void write_character_archive(NxWriter& writer) {
    // The eight digits of a hair node hold the style and, as the last digit, the colour: 00030023
    // is colour 3 of style 30020.
    NxWriter::Node& hair = writer.root()["Hair"];
    // Gives the node a child, which is what makes it count as an image here. The nodes that are
    // indexed without put stay childless and must not be offered.
    const auto put = [](NxWriter::Node& node) { node["info"]["islot"] = "H1"; };
    for (int32_t colour = 0; colour < 8; ++colour)
        put(hair["0003000" + std::to_string(colour) + ".img"]);
    put(hair["00030010.img"]);
    put(hair["00030020.img"]);
    put(hair["00030023.img"]);
    // Beyond 32 bits, not a number, below 1, and without children: none is
    // a style.
    put(hair["99999999999.img"]);
    put(hair["Hat.img"]);
    put(hair["00000000.img"]);
    hair["00030040.img"];
    NxWriter::Node& face = writer.root()["Face"];
    // Written out of order on purpose; the window is expected to list the faces in ascending
    // order.
    for (const char* name : {"00021000.img", "00020005.img", "00020000.img"})
        put(face[name]);
    face["00020009.img"];
    // Skins lie at the root of the archive and are numbered from 2000, so 00002003 is skin 3.
    for (const char* name : {"00002000.img", "00002001.img", "00002003.img"})
        put(writer.root()[name]);
    // This childless node leaves a gap at skin 2, so a skin's index and its number differ: index 2
    // is skin 3.
    writer.root()["00002002.img"];
}

struct Look {
    int32_t hair;
    int32_t face;
    int32_t skin;
};

class Appearance : public ::testing::Test {
protected:
    Appearance() {
        test::reset_look_tables();
        NxWriter writer;
        write_character_archive(writer);
        // The archive must be saved before NxFile opens it, and nx_character must be set before a
        // window is built, since the window reads its choices from there.
        writer.save(dir.file("Character.nx"));
        file = std::make_unique<NxFile>(dir.file("Character.nx"));
        nx_character = file->root();
    }
    ~Appearance() override {
        // The window goes first, while the look and the archive it was built from still exist. The
        // global node is emptied at the end because the file behind it closes with the fixture.
        window.reset();
        look = CharLook();
        fx.ui().change_state(0);
        test::reset_look_tables();
        nx_character = NxNode();
    }

    // A window over a player with that look (none: no player).
    UIAppearance& open(std::optional<Look> own) {
        auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
        look = CharLook();
        if (own) {
            look.set_hair(own->hair);
            look.set_face(own->face);
            look.set_body(own->skin);
        }
        host.has_player = own.has_value();
        // The host keeps a pointer to this member, so later changes to look would reach the player
        // as well.
        host.look = &look;
        window = std::make_unique<UIAppearance>();
        return *window;
    }
    // The middle of a box in screen coordinates. The boxes are relative to the window, so its
    // position has to be added.
    Point<int16_t> at(const Rectangle<int16_t>& box) const {
        return window->get_position() + Point<int16_t>(static_cast<int16_t>((box.left() + box.right()) / 2),
                                                       static_cast<int16_t>((box.top() + box.bottom()) / 2));
    }
    Cursor::State click(const Rectangle<int16_t>& box) { return window->send_cursor(true, at(box)); }
    void left(uint8_t row) { click(UIAppearance::left_arrow(row)); }
    void right(uint8_t row) { click(UIAppearance::right_arrow(row)); }

    // Members are destroyed in reverse order, so the file is closed before the directory that
    // holds it goes away.
    test::NxTempDir dir;
    test::UIFixture fx;
    std::unique_ptr<NxFile> file;
    CharLook look;
    std::unique_ptr<UIAppearance> window;
};

TEST_F(Appearance, OffersEveryNumberedNodeOnce) {
    const UIAppearance& w = open(Look{30000, 20000, 0});
    // The eight colours of 30000 fold into one style, as do 30020 and 30023.
    EXPECT_EQ(w.get_hair_styles(), (std::vector<int32_t>{30000, 30010, 30020}));
    EXPECT_EQ(w.get_faces(), (std::vector<int32_t>{20000, 20005, 21000}));
    EXPECT_EQ(w.get_skins(), (std::vector<int32_t>{0, 1, 3}));
}

TEST_F(Appearance, StartsFromThePlayersLook) {
    struct Case {
        const char* name;
        std::optional<Look> own;
        size_t hair_index;
        int32_t colour;
        size_t face_index;
        size_t skin_index;
        std::vector<std::string> values;
    };
    // The shown values count from 1, so index 2 reads "3 / 3". The hair id is split into style and
    // last digit: 30023 is style 30020 with colour 3. A style, face or skin that isn't listed
    // starts at index 0, yet the colour digit is kept even when it is 8 or 9, which no list holds
    // and which reads "9 / 8" and "10 / 8".
    const Case cases[] = {
        {"all listed", Look{30023, 21000, 3}, 2, 3, 2, 2, {"3 / 3", "4 / 8", "3 / 3", "3 / 3"}},
        {"unlisted style keeps its colour", Look{31002, 20005, 1}, 0, 2, 1, 1, {"1 / 3", "3 / 8", "2 / 3", "2 / 3"}},
        {"unlisted face and skin", Look{30010, 29999, 2}, 1, 0, 0, 0, {"2 / 3", "1 / 8", "1 / 3", "1 / 3"}},
        {"colour digit 8", Look{30008, 20000, 0}, 0, 8, 0, 0, {"1 / 3", "9 / 8", "1 / 3", "1 / 3"}},
        {"colour digit 9", Look{30019, 20000, 0}, 1, 9, 0, 0, {"2 / 3", "10 / 8", "1 / 3", "1 / 3"}},
        {"no player", std::nullopt, 0, 0, 0, 0, {"1 / 3", "1 / 8", "1 / 3", "1 / 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UIAppearance& w = open(c.own);
        EXPECT_EQ(w.get_hair_index(), c.hair_index);
        EXPECT_EQ(w.get_hair_color(), c.colour);
        EXPECT_EQ(w.get_face_index(), c.face_index);
        EXPECT_EQ(w.get_skin_index(), c.skin_index);
        for (uint8_t row = 0; row < UIAppearance::ROWS; ++row)
            EXPECT_EQ(w.get_value_text(row), c.values[row]) << int{row};
    }
}

TEST_F(Appearance, ColourDigitAboveSevenReadsUntilTheColourRowSteps) {
    UIAppearance& w = open(Look{30008, 20000, 0});
    EXPECT_EQ(w.get_value_text(UIAppearance::HAIR_COLOR), "9 / 8");
    right(UIAppearance::HAIR_COLOR);
    // The step wraps at eight: 8 + 1 = 9 becomes 1. Style 30000 has that colour, so the search
    // ends there.
    EXPECT_EQ(w.get_hair_color(), 1);
    EXPECT_EQ(w.get_value_text(UIAppearance::HAIR_COLOR), "2 / 8");
    EXPECT_EQ(w.get_preview().get_hair_id(), 30001);
}

TEST_F(Appearance, ArrowsWrapAtBothEnds) {
    for (uint8_t row : {UIAppearance::HAIR, UIAppearance::FACE, UIAppearance::SKIN}) {
        SCOPED_TRACE(int{row});
        // A new window for each row, so each starts at index 0 and an earlier row's steps can't
        // carry over.
        UIAppearance& w = open(Look{30000, 20000, 0});
        const auto index = [&] {
            return row == UIAppearance::HAIR ? w.get_hair_index()
                   : row == UIAppearance::FACE ? w.get_face_index()
                                               : w.get_skin_index();
        };
        // Each list has three entries, so one step left from 0 must land on 2 and not run below
        // zero, which an unsigned index would turn into a huge number.
        left(row);
        EXPECT_EQ(index(), 2u);
        right(row);
        EXPECT_EQ(index(), 0u);
        right(row);
        right(row);
        EXPECT_EQ(index(), 2u);
        right(row);
        EXPECT_EQ(index(), 0u);
    }
    UIAppearance& w = open(Look{30000, 20000, 0});
    left(UIAppearance::FACE);
    left(UIAppearance::SKIN);
    EXPECT_EQ(w.get_preview().get_face_id(), 21000);
    EXPECT_EQ(w.get_preview().get_skin_id(), 3);
    EXPECT_EQ(w.get_value_text(UIAppearance::FACE), "3 / 3");
}

TEST_F(Appearance, AStyleWithoutTheColourFallsBackToColourZero) {
    UIAppearance& w = open(Look{30003, 20000, 0});
    // There is no 30013, so colour 3 can't go along to style 30010. Falling back to 0 keeps the
    // preview on an image that exists.
    right(UIAppearance::HAIR);
    EXPECT_EQ(w.get_hair_color(), 0);
    EXPECT_EQ(w.get_value_text(UIAppearance::HAIR_COLOR), "1 / 8");
    EXPECT_EQ(w.get_preview().get_hair_id(), 30010);

    // A style that has the colour keeps it.
    open(Look{30023, 20000, 0});
    // The step wraps from the last style to 30000, where 30003 exists. The checks go through
    // window because the second open destroyed the one w refers to.
    right(UIAppearance::HAIR);
    EXPECT_EQ(window->get_hair_color(), 3);
    EXPECT_EQ(window->get_preview().get_hair_id(), 30003);
}

TEST_F(Appearance, TheColourRowSkipsColoursWithoutAnImage) {
    UIAppearance& w = open(Look{30020, 20000, 0});
    // Colours 1 and 2 have no image and are passed over in one click. The next click passes 4 to 7
    // and wraps to 0, and a step left does the same backwards.
    right(UIAppearance::HAIR_COLOR);
    EXPECT_EQ(w.get_hair_color(), 3);
    right(UIAppearance::HAIR_COLOR);
    EXPECT_EQ(w.get_hair_color(), 0);
    left(UIAppearance::HAIR_COLOR);
    EXPECT_EQ(w.get_hair_color(), 3);
    EXPECT_EQ(w.get_preview().get_hair_id(), 30023);
    EXPECT_EQ(w.get_value_text(UIAppearance::HAIR_COLOR), "4 / 8");
}

TEST_F(Appearance, OnlyArrowsAndButtonsTakeTheCursor) {
    UIAppearance& w = open(Look{30000, 20000, 0});
    const Point<int16_t> p = w.get_position();
    // Title, preview, a row's middle, between the buttons.
    for (Point<int16_t> off : {Point<int16_t>(150, 10), Point<int16_t>(60, 150), Point<int16_t>(204, 54),
                               Point<int16_t>(150, 226)}) {
        SCOPED_TRACE(std::to_string(off.x()) + "," + std::to_string(off.y()));
        // Each spot is tried both as a hover and as a press, since a press on bare window must
        // neither change a row nor close the window.
        EXPECT_EQ(w.send_cursor(false, p + off), Cursor::IDLE);
        EXPECT_EQ(w.send_cursor(true, p + off), Cursor::IDLE);
        EXPECT_TRUE(w.is_active());
    }
    EXPECT_EQ(w.get_hair_index(), 0u);
    EXPECT_EQ(w.get_face_index(), 0u);
    EXPECT_TRUE(fx.host.packets.empty());

    EXPECT_EQ(w.send_cursor(false, at(UIAppearance::right_arrow(3))), Cursor::CANCLICK);
    EXPECT_EQ(w.send_cursor(false, at(UIAppearance::save_button())), Cursor::CANCLICK);
    EXPECT_EQ(w.get_hovered(), UIAppearance::ON_SAVE);
    EXPECT_EQ(w.send_cursor(false, at(UIAppearance::cancel_button())), Cursor::CANCLICK);
    EXPECT_EQ(w.get_hovered(), UIAppearance::ON_CANCEL);
    EXPECT_EQ(w.send_cursor(true, at(UIAppearance::left_arrow(0))), Cursor::CLICKING);
    // Moving from a button to an arrow has to clear the hovered button, or Cancel would stay lit.
    EXPECT_EQ(w.get_hovered(), UIAppearance::ON_NOTHING);
    // The corners of a box count.
    EXPECT_EQ(w.send_cursor(false, p + Point<int16_t>(240, 238)), Cursor::CANCLICK);
    EXPECT_EQ(w.send_cursor(false, p + Point<int16_t>(241, 238)), Cursor::IDLE);
}

TEST_F(Appearance, SaveSendsTheLookCommandAndCloses) {
    UIAppearance& w = open(Look{30020, 20005, 1});
    // The press that closes the window answers IDLE and not CLICKING, unlike the press on an
    // arrow.
    EXPECT_EQ(click(UIAppearance::save_button()), Cursor::IDLE);
    EXPECT_FALSE(w.is_active());
    const std::string text = "@look 30020 20005 1";
    // The packet starts with 49 and the text's length, each as two bytes with the low byte first.
    // The text here has 19 characters, so the high byte is 0. The text itself and one zero byte
    // follow.
    std::vector<int8_t> expected = {49, 0, static_cast<int8_t>(text.size()), 0};
    expected.insert(expected.end(), text.begin(), text.end());
    expected.push_back(0);
    EXPECT_EQ(fx.host.packets, std::vector<std::vector<int8_t>>{expected});
}

TEST_F(Appearance, CancelAndEscapeOnlyClose) {
    UIAppearance& w = open(Look{30020, 20005, 1});
    EXPECT_EQ(click(UIAppearance::cancel_button()), Cursor::IDLE);
    EXPECT_FALSE(w.is_active());
    // Cancel has closed the first window, so Escape needs a new one. The packet list is checked
    // once at the end and covers both ways out.
    UIAppearance& again = open(Look{30020, 20005, 1});
    // The second argument tells a press from a release: the release leaves the window open and the
    // press closes it. Acting on both would let the release of an earlier Escape close a window
    // that has just opened.
    again.send_key(KeyAction::ESCAPE, false, true);
    EXPECT_TRUE(again.is_active());
    again.send_key(KeyAction::ESCAPE, true, true);
    EXPECT_FALSE(again.is_active());
    EXPECT_TRUE(fx.host.packets.empty());
}

}  // namespace
}  // namespace pq
