// The guild window's emblem tab: the shown emblem and its texts, the
// picker's hit tests and picks, the save with its result and time-out.
#include "guild_city_fixture.h"

namespace pq::guild_city_test {
namespace {

// The helpers repeat the picker's layout in numbers of their own, so a layout change in the window
// has to be made here too.
class GuildEmblem : public GuildCityTest {
protected:
    // A point inside symbol cell i or colour swatch j, relative to the window.
    static Point<int16_t> cell(int16_t i) {
        // Eight cells to a row, 37 apart across and 39 down. Cell 9 is column 1 of row 1: 12 + 37
        // + 5 = 54 and 214 + 39 + 5 = 258.
        return {static_cast<int16_t>(12 + 37 * (i % 8) + 5), static_cast<int16_t>(214 + 39 * (i / 8) + 5)};
    }
    static Point<int16_t> swatch(int16_t j) { return {static_cast<int16_t>(12 + 37 * j + 5), 320}; }
    void click_at(Point<int16_t> relative) { click(relative.x(), relative.y()); }
    // Gold and the other fields keep the block's defaults. A price of 0 together with a set emblem
    // means that changes are closed.
    static AllianceBlock with_emblem(uint8_t symbol, uint8_t colour, int64_t price) {
        AllianceBlock block;
        block.symbol = symbol;
        block.colour = colour;
        block.emblem = true;
        block.emblem_price = price;
        return block;
    }
};

TEST_F(GuildEmblem, AGuildWithoutEmblemShowsTheFlagOnItsIdColour) {
    // Guild 13 gets colour 5, and guild 900 in a later test gets 4; both equal the id modulo 8.
    join_guild(0, true, 13);
    // Here the tab is open before the block arrives; other tests send it first, and either order
    // has to work.
    open_window(UIGuild::BT_TAB_EMBLEM);
    send_alliance({});
    const auto quads = frame();
    EXPECT_EQ(window->get_picked_colour(), 5);
    EXPECT_EQ(count(quads, "emSwatch/picked"), 1u);
    EXPECT_EQ(find(quads, "emSwatch/picked").left_top(), at(12 + 37 * 5, 312));
    EXPECT_EQ(count(quads, "emCell/picked"), 0u);
    EXPECT_EQ(count(quads, "disc96/5"), 1u);
    EXPECT_EQ(count(quads, "symbol96/0"), 1u);
    EXPECT_EQ(window->get_emblem_name().get_text(), "No emblem yet");
    EXPECT_EQ(window->get_emblem_status().get_text(), "Pick a symbol below.");
    EXPECT_EQ(window->get_emblem_gold().get_text(), "Alliance gold: 5,000");
    EXPECT_FALSE(enabled(UIGuild::BT_EMBLEM));

    // The master's first pick: not saved, free, and the button is ready.
    EXPECT_EQ(window->send_cursor(false, at(cell(0).x(), cell(0).y())), Cursor::CANCLICK);
    click_at(cell(0));
    const auto picked = frame();
    EXPECT_EQ(find(picked, "emCell/picked").left_top(), at(12, 214));
    // One disc for each of the sixteen cells, all in the picked colour. The flag, symbol 0, has no
    // cell, so cell i stands for symbol i + 1.
    EXPECT_EQ(count(picked, "disc32/5"), 16u);
    EXPECT_EQ(window->get_emblem_name().get_text(), "Wolf on Blue");
    EXPECT_EQ(window->get_emblem_status().get_text(), "Not saved yet");
    EXPECT_EQ(window->get_emblem_price().get_text(), "Free (first pick)");
    EXPECT_EQ(window->get_emblem_price().get_color(), Text::DARK_GREEN);
    EXPECT_TRUE(enabled(UIGuild::BT_EMBLEM));
}

TEST_F(GuildEmblem, TheCurrentEmblemOrClosedChangesDisableTheButton) {
    join_guild(0);
    send_alliance(with_emblem(1, 5, 2000));
    open_window(UIGuild::BT_TAB_EMBLEM);
    frame();
    EXPECT_EQ(window->get_emblem_status().get_text(), "Your emblem now");
    EXPECT_EQ(window->get_emblem_status().get_color(), Text::DARK_GREEN);
    EXPECT_EQ(window->get_emblem_price().get_text(), "2,000 from alliance gold");
    EXPECT_FALSE(enabled(UIGuild::BT_EMBLEM));
    // Calls the handler directly, past the disabled state, so the window has to refuse by itself
    // and say why.
    window->button_pressed(UIGuild::BT_EMBLEM);
    EXPECT_EQ(window->get_emblem_line(), "That is your emblem already.");
    EXPECT_TRUE(window->emblem_line_is_error());

    // A new pick also clears the error line of the press before it.
    click_at(cell(3));
    frame();
    EXPECT_TRUE(enabled(UIGuild::BT_EMBLEM));
    EXPECT_EQ(window->get_emblem_line(), "");
    window->button_pressed(UIGuild::BT_EMBLEM);
    EXPECT_EQ(asked(), "Change the emblem to Bear on Blue for 2,000 alliance gold?");
    answer(false);

    // The same price of 0 was free while the guild had no emblem; with one set it closes the
    // changes.
    send_alliance(with_emblem(1, 5, 0));
    frame();
    EXPECT_EQ(window->get_emblem_price().get_text(), "Emblem changes are closed");
    EXPECT_EQ(window->get_emblem_price().get_color(), Text::BROWN);
    EXPECT_FALSE(enabled(UIGuild::BT_EMBLEM));
    window->button_pressed(UIGuild::BT_EMBLEM);
    EXPECT_EQ(window->get_emblem_line(), "Emblem changes are closed right now.");
}

TEST_F(GuildEmblem, HitTestsMissTheGaps) {
    struct Case {
        int16_t x;
        int16_t y;
        int16_t cell;
        int16_t swatch;
    };
    // Cells are 36 by 36 in steps of 37 and 39. Cell 0 covers x 12 to 47 and y 214 to 249, so x 48
    // is a gap and the next row starts at 253. Swatches cover y 312 to 337. -1 means no hit.
    const Case cases[] = {
        {12, 214, 0, -1},       {47, 249, 0, -1},        {48, 220, -1, -1},  // column 36 of cell 0
        {20, 250, -1, -1},      {20, 251, -1, -1},       {20, 252, -1, -1},  // rows 36 to 38
        {20, 253, 8, -1},       {12 + 37 * 7 + 35, 214 + 39 + 35, 15, -1},
        {12 + 37 * 8, 220, -1, -1}, {11, 220, -1, -1},   {20, 214 + 78, -1, -1},
        {12, 312, -1, 0},       {12, 337, -1, 0},        {12, 311, -1, -1},
        {12, 338, -1, -1},      {48, 320, -1, -1},       {12 + 37 * 7, 320, -1, 7},
        {12 + 37 * 8, 320, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(emblem_symbol_cell_at({c.x, c.y}), c.cell) << c.x << "," << c.y;
        EXPECT_EQ(emblem_swatch_at({c.x, c.y}), c.swatch) << c.x << "," << c.y;
    }
    // The last index of each table, then one past it: symbol 17 falls back to "Flag" and colour 9
    // to "Red". Colour 8 has a name although the swatches end at 7.
    EXPECT_EQ(emblem_symbol_name(16), "Key");
    EXPECT_EQ(emblem_symbol_name(17), "Flag");
    EXPECT_EQ(emblem_colour_name(8), "Grey");
    EXPECT_EQ(emblem_colour_name(9), "Red");
}

TEST_F(GuildEmblem, MembersAndPendingSavesCannotPick) {
    // The player is an ordinary member here, and member 100 holds rank 1.
    join_guild(1, false, 13);
    send_alliance({});
    open_window(UIGuild::BT_TAB_EMBLEM);
    // The idle cursor shows that the cell does not offer itself, even before a click is tried.
    EXPECT_EQ(window->send_cursor(false, at(cell(2).x(), cell(2).y())), Cursor::IDLE);
    click_at(cell(2));
    click_at(swatch(1));
    EXPECT_EQ(window->get_picked_symbol(), 0);
    EXPECT_EQ(window->get_picked_colour(), 5);
    frame();
    EXPECT_EQ(window->get_emblem_status().get_text(), "The leader has not picked one.");
    EXPECT_EQ(window->get_bottom_line().get_text(), "Only the leader can change the emblem.");
    EXPECT_FALSE(enabled(UIGuild::BT_EMBLEM));

    // The ranks change while the window is open, so the right to pick must be read at the click,
    // not remembered from opening.
    guild_set_member_rank(CITY_OWN_ID, 1);
    guild_set_member_rank(100, 3);
    click_at(cell(0));
    window->button_pressed(UIGuild::BT_EMBLEM);
    answer(true);
    ASSERT_TRUE(window->get_alliance_request().pending);
    // The request already carries symbol 1 and colour 5, so the pick has to stay put until it is
    // settled.
    click_at(cell(5));
    click_at(swatch(2));
    EXPECT_EQ(window->get_picked_symbol(), 1);
    EXPECT_EQ(window->get_picked_colour(), 5);
}

TEST_F(GuildEmblem, AnUnsavedPickOutlivesANewEmblem) {
    join_guild(0);
    send_alliance({});
    open_window(UIGuild::BT_TAB_EMBLEM);
    // Cell 1 picks symbol 2, which now differs from the guild's emblem and counts as unsaved.
    click_at(cell(1));
    send_alliance(with_emblem(4, 2, 1000));
    frame();
    EXPECT_EQ(window->get_picked_symbol(), 2);
    EXPECT_EQ(window->get_picked_colour(), 4) << "guild 900's own colour";

    // Shown anew, the tab takes the alliance's emblem, then follows it.
    window->button_pressed(UIGuild::BT_TAB_BANK);
    // Leaving the tab gives up the unsaved symbol 2, so the return shows the alliance's symbol 4
    // and later packets are followed again.
    window->button_pressed(UIGuild::BT_TAB_EMBLEM);
    EXPECT_EQ(window->get_picked_symbol(), 4);
    send_alliance(with_emblem(6, 3, 1000));
    frame();
    EXPECT_EQ(window->get_picked_symbol(), 6);
    EXPECT_EQ(window->get_picked_colour(), 3);
}

TEST_F(GuildEmblem, ASaveIsConfirmedByTheNextEmblemOrDroppedAfterThreeSeconds) {
    join_guild(0, true, 13);
    send_alliance({});
    open_window(UIGuild::BT_TAB_EMBLEM);
    window->button_pressed(UIGuild::BT_EMBLEM);
    EXPECT_EQ(window->get_emblem_line(), "Pick a symbol first.");
    click_at(cell(0));
    EXPECT_EQ(window->get_emblem_line(), "");
    window->button_pressed(UIGuild::BT_EMBLEM);
    EXPECT_EQ(asked(), "Make Wolf on Blue your alliance emblem? The first pick is free.");
    // Drops whatever was sent before, so the comparison sees the save alone.
    sent().clear();
    answer(true);
    // The body is 4, then symbol 1 and colour 5.
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{city_request({4, 1, 5})});
    EXPECT_EQ(window->get_emblem_line(), "Saving the emblem...");
    // The button's state is worked out in update, not at the press.
    window->update();
    EXPECT_FALSE(enabled(UIGuild::BT_EMBLEM));

    // Unconfirmed: the line goes at 3000 ms, the pick stays.
    advance(2999);
    window->update();
    EXPECT_EQ(window->get_emblem_line(), "Saving the emblem...");
    advance(1);
    window->update();
    EXPECT_EQ(window->get_emblem_line(), "");
    EXPECT_EQ(window->get_picked_symbol(), 1);
    EXPECT_EQ(window->get_picked_colour(), 5);
    EXPECT_TRUE(enabled(UIGuild::BT_EMBLEM));

    window->button_pressed(UIGuild::BT_EMBLEM);
    answer(true);
    // The block carries the same symbol and colour as the request, which settles it without any
    // clock movement.
    send_alliance(with_emblem(1, 5, 1000));
    EXPECT_FALSE(window->get_alliance_request().pending);
    EXPECT_EQ(window->get_emblem_line(), "The alliance emblem is now Wolf on Blue.");
    frame();
    EXPECT_EQ(window->get_emblem_status().get_text(), "Your emblem now");
}

}  // namespace
}  // namespace pq::guild_city_test
