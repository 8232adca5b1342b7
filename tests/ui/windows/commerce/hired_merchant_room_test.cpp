// The hired merchant's room: its chat list, item rows and their scrolling,
// the owner's two prompts, the buttons of each mode and the requests they send.
#include "shop_room_fixture.h"

#include "ui/windows/commerce/ui_hired_merchant.h"

#include <gtest/gtest.h>

namespace pq::test {
namespace {

using HiredMerchantRoom = ShopRoomTest;
using RoomPackets = std::vector<std::vector<uint8_t>>;
using RoomBytes = std::vector<uint8_t>;

// Builds a room and puts it into its mode, which decides the buttons on offer and whether drops
// are accepted. Both true means an owner still setting up, and owner alone a shop already running.
// The reference points to the room that the UI state handed out, so callers don't delete it.
UIHiredMerchant& open_merchant(UIFixture& ui, bool owner, bool setup = false) {
    auto* room = ui.state().put<UIHiredMerchant>();
    room->set_mode(owner, setup);
    return *room;
}

// Expected bytes for putting an item up: 22, the type, then slot, a fixed 1 and quantity as 16
// bits each, and the price as 32 bits, low byte first. Type 2, slot 9, 40 pieces at 1200 gives 22,
// 2, 9 0, 1 0, 40 0, 176 4 0 0, twelve bytes before room_request wraps them.
RoomBytes room_put_request(uint8_t type, int16_t slot, int16_t quantity, int32_t price) {
    RoomBytes fields = {22, type};
    for (const RoomBytes& part : {le16(slot), le16(1), le16(quantity), le32(price)})
        fields.insert(fields.end(), part.begin(), part.end());
    return room_request(fields);
}

TEST_F(HiredMerchantRoom, TheChatKeepsSixtyLinesAndShowsTheNewest) {
    UIHiredMerchant& room = open_merchant(*ui, false);
    for (int i = 0; i < 60; ++i)
        room.add_chat("line " + std::to_string(i), 0);
    // Lines of one height: the view shows the same number of newest lines
    // after each one.
    const int16_t bottom = room.get_chat_offset();
    // Makes sure the chat is longer than its view; otherwise there would be nothing to scroll and
    // the wheel steps below would prove nothing.
    EXPECT_GT(bottom, 0);
    room.add_chat("line 60", 0);
    ASSERT_EQ(room.get_chat_lines().size(), 60u);
    EXPECT_EQ(room.get_chat_lines().front().get_text(), "line 1");
    EXPECT_EQ(room.get_chat_lines().back().get_text(), "line 60");
    EXPECT_EQ(room.get_chat_offset(), bottom);

    // Scrolled up by the wheel over the chat, a new line brings the newest back.
    wheel(room, {300, 300}, true);
    wheel(room, {300, 300}, true);
    // One wheel step moves the chat by one line, so two steps up give bottom - 2.
    EXPECT_EQ(room.get_chat_offset(), bottom - 2);
    // Added while scrolled up, so the offset must jump back to the bottom. The kind 2 also gives
    // this line its dark green.
    room.add_chat("line 61", 2);
    EXPECT_EQ(room.get_chat_offset(), bottom);
    EXPECT_EQ(room.get_chat_lines().back().get_color(), Text::DARK_GREEN);
}

TEST_F(HiredMerchantRoom, ChatLinesTakeTheColourOfTheirKind) {
    UIHiredMerchant& room = open_merchant(*ui, false);
    // Kinds 0 to 3 have their own entries, and 9 stands for a value outside them, which falls back
    // to black.
    const std::pair<uint8_t, Text::Color> cases[] = {
        {0, Text::BLACK}, {1, Text::LIGHT_BLUE}, {2, Text::DARK_GREEN}, {3, Text::ORANGE}, {9, Text::BLACK}};
    for (const auto& [kind, colour] : cases) {
        room.add_chat("x", kind);
        // The braces turn the kind into an int: a uint8_t would be printed as a character and make
        // the failure message unreadable.
        EXPECT_EQ(room.get_chat_lines().back().get_color(), colour) << int{kind};
    }
}

TEST_F(HiredMerchantRoom, ARowBeyondTheListCountsTheRowsBeforeIt) {
    UIHiredMerchant& room = open_merchant(*ui, false);
    // Setting row 7 of an empty list makes it eight rows long. The rows 0 to 6 before it exist but
    // have item id 0, which counts as blank.
    room.set_item(7, shop_room_items::TONIC, 3, 50);
    EXPECT_EQ(room.get_item_count(), 8);
    for (uint8_t row = 0; row < 7; ++row)
        EXPECT_EQ(room.get_items()[row].item_id, 0) << int{row};
    // The slider's range is the rows that don't fit: with eight rows and five in view it can move
    // by 3.
    EXPECT_EQ(room.get_item_slider().get_row_max(), 8 - UIShopRoom::ITEM_ROWS_SHOWN);
    // The five rows in view are blank: no text, no icon.
    new_frame();
    room.draw(1.0f);
    // The rectangle's arguments are left, right, top and bottom, so this looks at x 0 to 180 and y
    // 200 to 400.
    EXPECT_TRUE(glyphs_in(room, Rectangle<int16_t>(0, 200, 180, 400)).empty());

    // A row number of 16 is refused and leaves the list as it was, instead of growing it to 17
    // rows.
    room.set_item(16, shop_room_items::TONIC, 1, 1);
    EXPECT_EQ(room.get_item_count(), 8);
}

TEST_F(HiredMerchantRoom, SettingARowKeepsTheSelectionClearingDropsIt) {
    UIHiredMerchant& room = open_merchant(*ui, false);
    room.set_item(0, shop_room_items::TONIC, 3, 50);
    room.set_item(1, shop_room_items::TONIC, 4, 60);
    click(room, row_point(1));
    ASSERT_EQ(room.get_selected(), 1);
    // Replaces the item in the selected row with another one. The selection belongs to the row
    // number, not to the item, so it stays at 1; clearing the list sets it back to -1, which means
    // none.
    room.set_item(1, shop_room_items::SWORD, 1, 900);
    EXPECT_EQ(room.get_selected(), 1);
    room.clear_items();
    EXPECT_EQ(room.get_selected(), -1);
    EXPECT_EQ(room.get_item_count(), 0);
}

TEST_F(HiredMerchantRoom, BuyingTheSelectedRow) {
    UIHiredMerchant& room = open_merchant(*ui, false);
    room.set_item(0, shop_room_items::TONIC, 3, 50);
    room.set_item(1, shop_room_items::TONIC, 0, 60);
    // Marks the row on top of its count of 0, so that it stays in the list, can be clicked and is
    // still refused by the buy button.
    room.mark_sold_out(1);
    // A fresh room has no selection, so buying must stop before it reads any row.
    click_button(room, UIHiredMerchant::BT_BUY);
    EXPECT_TRUE(take_packets().empty()) << "nothing selected";

    // A sold-out row can be chosen, but not bought.
    click(room, row_point(1));
    EXPECT_EQ(room.get_selected(), 1);
    click_button(room, UIHiredMerchant::BT_BUY);
    EXPECT_TRUE(take_packets().empty());

    click(room, row_point(0));
    click_button(room, UIHiredMerchant::BT_BUY);
    // The request is 23, the row 0, then the row's count of 3 as 16 bits. It goes out on the click
    // itself, with no prompt for a quantity in between.
    RoomBytes fields = {23, 0};
    const RoomBytes quantity = le16(3);
    fields.insert(fields.end(), quantity.begin(), quantity.end());
    EXPECT_EQ(take_packets(), RoomPackets{room_request(fields)});
    // Buying leaves the room open, unlike the actions that leave it.
    EXPECT_TRUE(room.is_active());
}

TEST_F(HiredMerchantRoom, TheWheelScrollsSixRowsButNotFive) {
    UIHiredMerchant& room = open_merchant(*ui, false);
    for (uint8_t row = 0; row < 5; ++row)
        room.set_item(row, shop_room_items::TONIC, 1, 10);
    // Five rows fill the view exactly, so the wheel has nothing to move and the offset stays at 0.
    wheel(room, row_point(2), false);
    EXPECT_EQ(room.get_item_offset(), 0);
    new_frame();
    room.draw(1.0f);
    // Serves as the baseline for the scroll bar. Five rows of the same item are in view both now
    // and after the sixth is added, so extra pictures in the later frame come from the bar and not
    // from more items.
    const size_t without_bar = drawn_pictures().size();

    room.set_item(5, shop_room_items::TONIC, 1, 10);
    // Three steps for a range of one: with six rows and five in view the offset stops at 1. The
    // steps back up stop at 0 in the same way.
    for (int i = 0; i < 3; ++i)
        wheel(room, row_point(2), false);
    EXPECT_EQ(room.get_item_offset(), 1);
    new_frame();
    room.draw(1.0f);
    EXPECT_GT(drawn_pictures().size(), without_bar) << "the item bar shows over six rows";
    for (int i = 0; i < 3; ++i)
        wheel(room, row_point(2), true);
    EXPECT_EQ(room.get_item_offset(), 0);
    // Outside the list the wheel moves the chat, which has nothing to scroll.
    wheel(room, {300, 300}, false);
    EXPECT_EQ(room.get_item_offset(), 0);
}

TEST_F(HiredMerchantRoom, TheOwnersDropAsksThePriceAndPutsTheItemUp) {
    struct Case {
        const char* what;
        uint8_t type;
        int16_t count;
        bool asks_quantity;
    };
    // In each of these cases the price is asked straight away and the request carries a quantity
    // of 1, even for the count of 7 on an equipment piece and the -1 of an icon without a count.
    const Case cases[] = {
        {"an equipment piece", 1, 7, false},
        {"a single item", 2, 1, false},
        {"an icon without a count", 4, -1, false},
    };
    UIHiredMerchant& room = open_merchant(*ui, true, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drop(room, c.type, 4, c.count);
        EXPECT_EQ(prompt(), "Price per bundle?");
        enter("250");
        EXPECT_EQ(take_packets(), RoomPackets{room_put_request(c.type, 4, 1, 250)});
    }
}

TEST_F(HiredMerchantRoom, ALargeStackIsSoldInBundlesOfAtMost2000) {
    UIHiredMerchant& room = open_merchant(*ui, true, true);
    // A stack of more than one piece of type 2 leads to two prompts, first the bundle size and
    // then the price.
    drop(room, 2, 9, 5000);
    EXPECT_EQ(prompt(), "How many per bundle?");
    // Just over the limit. The refusal ends the whole exchange, so the item has to be dropped
    // again before another number can be entered.
    enter("2001");
    EXPECT_TRUE(take_packets().empty());
    EXPECT_EQ(prompt(), "") << "the refusal replaced the prompt";

    drop(room, 2, 9, 5000);
    // The limit itself is accepted and leads on to the price. There 0 is refused in its turn, and
    // again nothing is sent.
    enter("2000");
    EXPECT_EQ(prompt(), "Price per bundle?");
    enter("0");
    EXPECT_TRUE(take_packets().empty());

    drop(room, 2, 9, 5000);
    enter("40");
    enter("1200");
    // Carries the bundle size of 40 and the price of 1200. The stack's own size of 5000 isn't part
    // of the request.
    EXPECT_EQ(take_packets(), RoomPackets{room_put_request(2, 9, 40, 1200)});
}

TEST_F(HiredMerchantRoom, OnlyTheOwnerPutsItemsUp) {
    UIHiredMerchant& visitor = open_merchant(*ui, false);
    // The same drop would be taken from an owner, so it is the visitor's mode alone that stops it
    // here.
    drop(visitor, 2, 4, 5);
    EXPECT_EQ(prompt(), "");
    UIHiredMerchant& owner = open_merchant(*ui, true, true);
    // Even the owner's drops are checked: a type of 0 and a slot of 0 are both ignored, without a
    // prompt and without a request.
    drop(owner, 0, 4, 5);
    drop(owner, 2, 0, 5);
    EXPECT_EQ(prompt(), "");
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(HiredMerchantRoom, LeavingTheRoom) {
    struct Case {
        const char* what;
        bool owner;
        bool setup;
        bool by_escape;
        uint8_t action;
    };
    // The action byte depends on mode and route: 39 for the exit button of a running owner, 10 for
    // the visitor either way and for an owner who escapes while setting up. That owner isn't
    // offered the exit button, which is why the last case uses Escape.
    const Case cases[] = {
        {"a visitor's Escape", false, false, true, 10},
        {"a visitor's exit", false, false, false, 10},
        {"the owner's exit", true, false, false, 39},
        {"the owner's Escape", true, true, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new room for each case, since leaving makes the previous one inactive.
        UIHiredMerchant& room = open_merchant(*ui, c.owner, c.setup);
        if (c.by_escape)
            escape(room);
        else
            click_button(room, UIHiredMerchant::BT_EXIT);
        EXPECT_EQ(take_packets(), RoomPackets{room_request({c.action})});
        EXPECT_FALSE(room.is_active());
    }
}

TEST_F(HiredMerchantRoom, TheOwnersButtons) {
    UIHiredMerchant& setting_up = open_merchant(*ui, true, true);
    // Arranging sends 40 and keeps the room open.
    click_button(setting_up, UIHiredMerchant::BT_ARRANGE);
    EXPECT_EQ(take_packets(), RoomPackets{room_request({40})});
    EXPECT_TRUE(setting_up.is_active());
    // The coin button is on show but sends no request of its own in this mode.
    click_button(setting_up, UIHiredMerchant::BT_COIN);
    EXPECT_TRUE(take_packets().empty());
    // Starting sends 11 followed by 1 and closes the window. The running shop is therefore tested
    // on a second room below, where the close button sends 41.
    click_button(setting_up, UIHiredMerchant::BT_START);
    EXPECT_EQ(take_packets(), RoomPackets{room_request({11, 1})});
    EXPECT_FALSE(setting_up.is_active());

    UIHiredMerchant& running = open_merchant(*ui, true, false);
    click_button(running, UIHiredMerchant::BT_CLOSE);
    EXPECT_EQ(take_packets(), RoomPackets{room_request({41})});
    EXPECT_FALSE(running.is_active());
}

TEST_F(HiredMerchantRoom, TheOwnersChatShowsAtOnceAVisitorsWaitsForTheServer) {
    // The owner's line is put together locally and needs the player's name. The cast is unchecked
    // and relies on the fixture having installed a RecordingHost.
    static_cast<RecordingHost&>(UI::get().host()).own_name = "Maren";
    UIHiredMerchant& owner = open_merchant(*ui, true);
    owner.get_chat_field().change_text("hello");
    click_button(owner, UIHiredMerchant::BT_ENTER);
    // The byte 6, the length 5 as 16 bits with the low byte first, then the letters without a
    // closing zero.
    RoomBytes fields = {6, 5, 0, 'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(take_packets(), RoomPackets{room_request(fields)});
    ASSERT_EQ(owner.get_chat_lines().size(), 1u);
    EXPECT_EQ(owner.get_chat_lines().back().get_text(), "Maren : hello");
    EXPECT_EQ(owner.get_chat_lines().back().get_color(), Text::BLACK);
    EXPECT_TRUE(owner.get_chat_field().empty());

    // An empty field sends nothing.
    click_button(owner, UIHiredMerchant::BT_ENTER);
    EXPECT_TRUE(take_packets().empty());

    UIHiredMerchant& visitor = open_merchant(*ui, false);
    visitor.send_chat("hi");
    EXPECT_EQ(take_packets().size(), 1u);
    // A visitor's text is sent but not added to the chat here. Adding it at once would show it
    // twice if the server's copy arrives through add_chat as well.
    EXPECT_TRUE(visitor.get_chat_lines().empty());
}

TEST_F(HiredMerchantRoom, TitleAndGold) {
    UIHiredMerchant& room = open_merchant(*ui, false);
    room.set_owner_name("Ann");
    EXPECT_EQ(room.get_title().get_text(), "Ann's Shop");
    EXPECT_EQ(room.get_title().get_color(), Text::BLACK);
    room.set_gold(-5);
    // The amount is printed as it stands: a negative one keeps its sign, and a large one gets no
    // separators between its digits.
    EXPECT_EQ(room.get_gold_text().get_text(), "-5 gold");
    room.set_gold(12500);
    EXPECT_EQ(room.get_gold_text().get_text(), "12500 gold");
}

TEST_F(HiredMerchantRoom, TheOwnerTakesAnUnsoldRowBack) {
    UIHiredMerchant& owner = open_merchant(*ui, true);
    owner.set_item(0, shop_room_items::TONIC, 3, 50);
    owner.set_item(1, shop_room_items::TONIC, 0, 50);
    owner.mark_sold_out(1);
    double_click(owner, row_point(0));
    // The action 38 followed by two zero bytes, for the first row.
    RoomBytes fields = {38, 0, 0};
    EXPECT_EQ(take_packets(), RoomPackets{room_request(fields)});
    // These three double clicks share one check at the end, which works because none of them may
    // send anything.
    double_click(owner, row_point(1));
    double_click(owner, row_point(3));
    double_click(owner, {300, 200});
    EXPECT_TRUE(take_packets().empty()) << "sold out, below the rows, beside the list";

    UIHiredMerchant& visitor = open_merchant(*ui, false);
    visitor.set_item(0, shop_room_items::TONIC, 3, 50);
    // Double-clicking takes a row back for the owner alone. For a visitor it neither takes back
    // nor buys.
    double_click(visitor, row_point(0));
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(HiredMerchantRoom, EachModeShowsItsButtons) {
    using B = UIHiredMerchant;
    // The flag set tells whether set_mode is called at all. The "built" case leaves it out and so
    // checks the state a room has straight after it was made: not the owner, and of the five
    // buttons that vary just the exit.
    struct Case {
        const char* mode;
        bool set;
        bool owner;
        bool setup;
        bool buy, arrange, start, close, exit;
    };
    const Case cases[] = {
        {"built", false, false, false, false, false, false, false, true},
        {"visitor", true, false, false, true, false, false, false, true},
        {"owner setting up", true, true, true, false, true, true, false, false},
        {"owner running", true, true, false, false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto* room = ui->state().put<UIHiredMerchant>();
        if (c.set)
            room->set_mode(c.owner, c.setup);
        EXPECT_EQ(room->get_button(B::BT_BUY)->is_active(), c.buy);
        EXPECT_EQ(room->get_button(B::BT_ARRANGE)->is_active(), c.arrange);
        EXPECT_EQ(room->get_button(B::BT_START)->is_active(), c.start);
        EXPECT_EQ(room->get_button(B::BT_CLOSE)->is_active(), c.close);
        EXPECT_EQ(room->get_button(B::BT_EXIT)->is_active(), c.exit);
        // Enter and coin don't depend on the mode and are expected in all four cases.
        EXPECT_TRUE(room->get_button(B::BT_ENTER)->is_active());
        EXPECT_TRUE(room->get_button(B::BT_COIN)->is_active());
        EXPECT_EQ(room->is_owner(), c.owner);
    }
}

TEST_F(HiredMerchantRoom, RowsShowTheItemOrItsNumber) {
    UIHiredMerchant& room = open_merchant(*ui, false);
    room.set_item(0, shop_room_items::TONIC, 3, 50);
    // An id for which the row shows the number in place of an item name. The negative price makes
    // sure that this line is drawn as well.
    room.set_item(1, 4999999, 2, -7);
    new_frame();
    room.draw(1.0f);
    // Each row (the unknown item's too): the item line in black from y 185,
    // the price in blue from y 199.
    for (const int16_t top : {0, 42}) {
        const auto item_glyphs = glyphs_in(room, Rectangle<int16_t>(45, 200, 185 + top, 204 + top));
        const auto price_glyphs = glyphs_in(room, Rectangle<int16_t>(45, 200, 205 + top, 222 + top));
        // Has to stop the test when empty, since front() on an empty vector is undefined.
        ASSERT_FALSE(item_glyphs.empty());
        ASSERT_FALSE(price_glyphs.empty());
        // The blue channel alone tells the two colours apart: 0 in black and 1 in the blue of the
        // prices.
        EXPECT_FLOAT_EQ(item_glyphs.front().color.b(), 0.0f);
        EXPECT_FLOAT_EQ(price_glyphs.front().color.b(), 1.0f) << "prices are blue";
    }

}

}  // namespace
}  // namespace pq::test
