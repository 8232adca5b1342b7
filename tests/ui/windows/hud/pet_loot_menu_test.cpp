// The pet loot menu: its rows from the server's levels, the "@petloot"
// request of a row, its place inside the screen, and its following the
// server's answers.
#include "pet_panels_fixture.h"

#include "ui/windows/hud/ui_pet_loot_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq::test {
namespace pet_loot_menu_cases {

// Opens the pet loot menu through the UI and checks it against a host whose loot levels and
// current level the cases set directly. The menu takes its rows from the host when it opens and
// again on update(); a click on a row only sends a request, and the highlight moves once the host
// reports the new level. Cases that change the host under an open menu must therefore call
// update() before they look. Heights follow from the rows: 98 pixels plus 26 for each.
class PetLootMenu : public PetPanelsTest {
protected:
    UIPetLootMenu& open_at(Point<int16_t> anchor) { return *UI::get().emplace<UIPetLootMenu>(anchor); }
    static std::vector<std::string> labels(const UIPetLootMenu& menu) {
        std::vector<std::string> out;
        for (const Text& text : menu.get_row_texts())
            out.push_back(text.get_text());
        return out;
    }
    // The middle of row i.
    static Point<int16_t> row(const UIPetLootMenu& menu, int i) {
        // Rows start 50 below the menu's top, so row 1 gives y 50 + 26 + 11 = 87, well clear of
        // the gaps between rows.
        return menu.get_position() + Point<int16_t>(100, static_cast<int16_t>(50 + 26 * i + 11));
    }
};

// With no levels from the host the menu still has one row, for level 0. It sends its request
// unless 0 is already the current level; a current level of -1 matches no row, so the click goes
// out.
TEST_F(PetLootMenu, WithoutLevelsItOffersAllGear) {
    const struct {
        int16_t current;
        std::vector<std::string> commands;
    } cases[] = {{30, {"@petloot 0"}}, {0, {}}, {-1, {"@petloot 0"}}};
    for (const auto& c : cases) {
        host().loot_level = c.current;
        UIPetLootMenu& menu = open_at({100, 100});
        EXPECT_EQ(labels(menu), std::vector<std::string>{"All gear"});
        EXPECT_EQ(menu.get_dimension(), Point<int16_t>(200, 124));
        // Cleared so that only this click is counted: the sound comes with a request, and a click
        // that sends nothing is silent.
        sounds.clear();
        EXPECT_EQ(menu.send_cursor(true, row(menu, 0)), Cursor::CLICKING);
        EXPECT_EQ(take_commands(), c.commands) << c.current;
        EXPECT_EQ(sounds.size(), c.commands.size()) << c.current;
    }
}

TEST_F(PetLootMenu, TheServersLevelsAreItsRowsAndTheCurrentOneSendsNothing) {
    host().loot_levels = {0, 30, 50, 70};
    host().loot_level = 30;
    UIPetLootMenu& menu = open_at({100, 100});
    EXPECT_EQ(labels(menu), (std::vector<std::string>{"All gear", "Lv 30 and up", "Lv 50 and up", "Lv 70 and up"}));
    EXPECT_EQ(menu.get_dimension(), Point<int16_t>(200, 202));
    EXPECT_EQ(menu.get_current_level(), 30);

    // Row 1 is level 30, the current one: the press still counts as a click for the cursor but
    // sends no packet and makes no sound.
    EXPECT_EQ(menu.send_cursor(true, row(menu, 1)), Cursor::CLICKING);
    EXPECT_TRUE(take_packets().empty());
    EXPECT_TRUE(sounds.empty());

    EXPECT_EQ(menu.send_cursor(true, row(menu, 3)), Cursor::CLICKING);
    EXPECT_EQ(take_commands(), std::vector<std::string>{"@petloot 70"});
    EXPECT_EQ(sounds, std::vector<WidgetSound>{WidgetSound::BT_MOUSE_CLICK});
    // The menu changes nothing itself: the highlight waits for the server.
    EXPECT_EQ(menu.get_current_level(), 30);
    host().loot_level = 70;
    menu.update();
    EXPECT_EQ(menu.get_current_level(), 70);

    // Rows are hit from x + 12 to x + 188 and over 22 of their 26 pixels.
    const Point<int16_t> p = menu.get_position();
    // Row 2 takes y 102 to 124 and x 12 to 188, with both ends included, so the two corners hit
    // it. One pixel further, at x 189 or y 125, nothing is hovered.
    EXPECT_EQ(menu.send_cursor(false, p + Point<int16_t>(12, 50 + 26 * 2)), Cursor::CANCLICK);
    EXPECT_EQ(menu.get_hovered_row(), 2);
    EXPECT_EQ(menu.send_cursor(false, p + Point<int16_t>(188, 72 + 26 * 2)), Cursor::CANCLICK);
    EXPECT_EQ(menu.get_hovered_row(), 2);
    EXPECT_EQ(menu.send_cursor(false, p + Point<int16_t>(189, 60)), Cursor::IDLE);
    EXPECT_EQ(menu.get_hovered_row(), -1);
    // Between two rows a press asks for nothing.
    menu.send_cursor(true, p + Point<int16_t>(100, 73 + 26 * 2));
    EXPECT_EQ(menu.get_hovered_row(), -1);
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(PetLootMenu, ItStaysInsideTheScreen) {
    host().loot_levels = {0, 30, 50, 70};
    // With four rows the menu is 200 by 202, so on this screen of 1280 by 720 its top left can be
    // at most 1080, 518. A place beyond that is pulled back, a negative one goes to 0, and one
    // exactly on the limit stays.
    const struct {
        Point<int16_t> anchor;
        Point<int16_t> position;
    } cases[] = {
        {{100, 100}, {100, 100}},
        {{1250, 700}, {1080, 518}},
        {{-30, -40}, {0, 0}},
        {{1080, 518}, {1080, 518}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(open_at(c.anchor).get_position(), c.position) << c.anchor.x() << "," << c.anchor.y();
}

TEST_F(PetLootMenu, ANewListRebuildsTheRowsAndAnEmptyOneKeepsThem) {
    host().loot_levels = {0, 30};
    UIPetLootMenu& menu = open_at({1250, 700});
    EXPECT_EQ(menu.get_position(), Point<int16_t>(1080, 720 - 150));

    // Each row is named from its level alone, so a list without 0 has no "All gear" row.
    host().loot_levels = {10, 20, 40};
    menu.update();
    EXPECT_EQ(labels(menu), (std::vector<std::string>{"Lv 10 and up", "Lv 20 and up", "Lv 40 and up"}));
    EXPECT_EQ(menu.get_dimension(), Point<int16_t>(200, 176));
    // Taller: pushed up again from the place asked for.
    EXPECT_EQ(menu.get_position(), Point<int16_t>(1080, 720 - 176));

    // An empty list does not count as an answer: the rows already shown stay, and the menu does
    // not fall back to the single row it opens with when it has no levels.
    host().loot_levels.clear();
    menu.update();
    EXPECT_EQ(menu.get_levels(), (std::vector<int16_t>{10, 20, 40}));
    EXPECT_EQ(labels(menu).size(), 3u);
}

TEST_F(PetLootMenu, TheCurrentRowIsHighlightedAndBold) {
    host().loot_levels = {0, 30, 50};
    host().loot_level = 50;
    UIPetLootMenu& menu = open_at({100, 100});
    // Hovers row 0 while row 2 is the current one, so the frame holds all three looks of a row at
    // once.
    menu.send_cursor(false, row(menu, 0));
    new_frame();
    menu.draw(1.0f);
    const std::vector<DrawnQuad> quads = drawn_pictures();
    std::vector<std::pair<std::string, int16_t>> rows;
    // Matches names that begin with "row", leaving out the frame's and the button's pictures. The
    // tops are taken relative to the menu, 26 apart.
    for (const DrawnQuad& quad : quads)
        if (quad.name.rfind("row", 0) == 0)
            rows.emplace_back(quad.name, static_cast<int16_t>(quad.top - menu.get_position().y()));
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, int16_t>>{{"row hover", 50}, {"row", 76}, {"row on", 102}}));
    EXPECT_EQ(count_named("top"), 1u);
    EXPECT_EQ(count_named("bottom"), 1u);
}

// Both ways out only hide the menu and send nothing. The second half opens it anew, since the
// first one is already inactive.
TEST_F(PetLootMenu, EscapeAndTheCloseButtonHideIt) {
    UIPetLootMenu& menu = open_at({100, 100});
    menu.send_key(0, true, true);
    EXPECT_FALSE(menu.is_active());
    UIPetLootMenu& again = open_at({100, 100});
    EXPECT_EQ(again.button_pressed(UIPetLootMenu::BT_CLOSE), Button::NORMAL);
    EXPECT_FALSE(again.is_active());
    EXPECT_TRUE(take_packets().empty());
}

}  // namespace pet_loot_menu_cases
}  // namespace pq::test
