// The room protocol (314): shop rooms opened, filled and updated, refusals,
// which room a packet is meant for, and bodies cut short.
#include "../../../support/stage_handler_fixture.h"

#include "net/handlers/commerce/player_interaction_handler.h"
#include "testserver/room_wire.h"
#include "ui/windows/commerce/ui_hired_merchant.h"
#include "ui/windows/commerce/ui_personal_shop.h"
#include "ui/windows/commerce/ui_trade.h"
#include "ui/windows/notice/ui_alarm_invite.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace pq {
namespace {

namespace ts = testserver;
using ts::Packet;

// Builds one shop row. The bundles become the quantity the room shows, so interaction_row(7, 70)
// appears as 7 at a price of 70, and 0 bundles make the row sold out. The stack inside stays at 1,
// which keeps the two counts apart.
ts::WireRoomRow interaction_row(int16_t bundles, int32_t price, int32_t item = 2000000) {
    ts::WireRoomRow row;
    row.bundles = bundles;
    row.price = price;
    row.item = ts::wire_stack(item, 1);
    return row;
}

// Only the slot and the name are set; the visitor's other fields keep their defaults because the
// rooms are checked by name.
ts::WireRoomVisitor interaction_visitor(uint8_t slot, const std::string& name) {
    ts::WireRoomVisitor visitor;
    visitor.slot = slot;
    visitor.name = name;
    return visitor;
}

// Everything a room shows, as text, to compare before and after a packet.
std::string room_state(const UIShopRoom* room) {
    // A room that was not created reads as "none" and one that was closed as "hidden", so a
    // comparison also catches a window that a packet creates but does not show.
    if (room == nullptr)
        return "none";
    std::ostringstream out;
    out << (room->is_active() ? "shown" : "hidden") << " title " << room->get_title().get_text() << " owner "
        << room->is_owner() << " rows " << int{room->get_item_count()};
    // Rows with item id 0 are empty and skipped. A sold-out row still prints, with an exclamation
    // mark: 2000000x0@80!.
    for (const UIShopRoom::ItemRow& row : room->get_items())
        if (row.item_id != 0)
            out << ' ' << row.item_id << 'x' << row.quantity << '@' << row.price << (row.sold_out ? "!" : "");
    out << " slots";
    // Empty slots print as "-", so a visitor who lands in the wrong slot changes the text even if
    // the names are the same.
    for (uint8_t slot = 0; slot < UIShopRoom::SLOTS; ++slot)
        out << ' ' << (room->is_occupied(slot) ? room->get_name(slot) : "-");
    out << " chat";
    for (const Text& line : room->get_chat_lines())
        out << " [" << line.get_text() << ']';
    return out.str();
}

// Feeds server packets to the handler and looks at the windows they open. The tests rely on
// dispatch returning an empty string when the packet was read and an error text when it ran out of
// bytes; its optional second argument is the number of body bytes to keep.
class PlayerInteraction : public test::StageHandlerTest {
protected:
    // Looks the window up anew on each call, so the tests see the present one, or null if there is
    // none.
    UIHiredMerchant* merchant() { return UI::get().get_element<UIHiredMerchant>(); }
    UIPersonalShop* personal() { return UI::get().get_element<UIPersonalShop>(); }
    // Puts both shop rooms and the fixture's snapshot into one text, so a packet that must change
    // nothing can be checked with a single comparison.
    std::string rooms() { return room_state(merchant()) + "\n" + room_state(personal()) + "\n" + snapshot(); }

    // A visitor's merchant room with Kim visiting and the tonic and a sold-out row.
    void open_merchant_room() {
        ts::WireMerchantRoom room;
        room.visitors = {interaction_visitor(1, "Kim")};
        room.rows = {interaction_row(5, 50), interaction_row(0, 80)};
        ASSERT_EQ(dispatch(ts::merchant_room(room)), "");
    }
    // Two rows in stock, at 300 and 40. The reader is the owner unless told otherwise, the reverse
    // of the merchant room above.
    void open_personal_room(bool owner = true) {
        ts::WirePersonalShop room;
        room.owner = owner;
        room.rows = {interaction_row(2, 300), interaction_row(1, 40)};
        ASSERT_EQ(dispatch(ts::personal_shop_room(room)), "");
    }
};

TEST_F(PlayerInteraction, AMerchantRoomOpensFilled) {
    ts::WireMerchantRoom room;
    room.owner = "Maren";
    room.title = "Tonics";
    room.gold = 700;
    room.visitors = {interaction_visitor(2, "Rowan")};
    room.chat = {{"Maren : welcome", 1}, {"Kim : hi", 0}};
    room.rows = {interaction_row(5, 50), interaction_row(0, 80, 4000000), interaction_row(1, 9)};
    EXPECT_EQ(dispatch(ts::merchant_room(room)), "");

    UIHiredMerchant* window = merchant();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->is_active());
    // The title joins the owner's name and the room's title and adds the shop ending.
    EXPECT_EQ(window->get_title().get_text(), "Maren : Tonics's Shop");
    EXPECT_EQ(window->get_gold_text().get_text(), "700 gold");
    EXPECT_FALSE(window->is_owner());
    EXPECT_TRUE(window->get_button(UIHiredMerchant::BT_BUY)->is_active());
    // Slot 0 is the owner's and is filled from the room's owner field; the visitor list held only
    // slot 2.
    EXPECT_EQ(window->get_name(0), "Maren");
    EXPECT_EQ(window->get_name(2), "Rowan");
    ASSERT_EQ(window->get_chat_lines().size(), 2u);
    EXPECT_EQ(window->get_chat_lines()[0].get_color(), Text::LIGHT_BLUE);
    ASSERT_EQ(window->get_item_count(), 3);
    EXPECT_FALSE(window->get_items()[0].sold_out);
    // A sold-out row keeps its place and its item id, so the rows after it keep their index.
    EXPECT_TRUE(window->get_items()[1].sold_out);
    EXPECT_EQ(window->get_items()[1].item_id, 4000000);
    EXPECT_EQ(window->get_items()[2].price, 9);
}

TEST_F(PlayerInteraction, TheOwnersMerchantRoomSetsUpUntilItRuns) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        ts::WireMerchantRoom room;
        // Position 0 makes the reader the owner. Whether the room is open then decides which of
        // the two buttons is active: start while it is being set up, close once it runs.
        room.position = 0;
        room.open = open;
        EXPECT_EQ(dispatch(ts::merchant_room(room)), "");
        ASSERT_NE(merchant(), nullptr);
        EXPECT_TRUE(merchant()->is_owner());
        EXPECT_EQ(merchant()->get_button(UIHiredMerchant::BT_START)->is_active(), !open);
        EXPECT_EQ(merchant()->get_button(UIHiredMerchant::BT_CLOSE)->is_active(), open);
    }
}

TEST_F(PlayerInteraction, OnlyATradeInvitationShowsACard) {
    const std::string before = rooms();
    // Kind 1 is no trade, so it is read without an error but shows no card and sends no answer.
    EXPECT_EQ(dispatch(ts::trade_invitation(1, "Ann")), "");
    EXPECT_EQ(rooms(), before);
    EXPECT_EQ(UI::get().get_element<UIAlarmInvite>(), nullptr);
    EXPECT_TRUE(ui.host.packets.empty());
    // Four bytes are the two of the opcode, the mode and the kind, so the packet ends just before
    // the name.
    EXPECT_NE(dispatch(ts::trade_invitation(3, "Ann"), 4), "") << "the name cut";
    EXPECT_EQ(UI::get().get_element<UIAlarmInvite>(), nullptr);

    for (const bool accept : {true, false}) {
        EXPECT_EQ(dispatch(ts::trade_invitation(3, "Ann")), "");
        UIAlarmInvite* card = UI::get().get_element<UIAlarmInvite>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->get_message(), "Trade request from Ann. Accept?");
        card->button_pressed(accept ? UIAlarmInvite::BT_YES : UIAlarmInvite::BT_NO);
        // Accepting sends mode 4 and a four-byte number, here 0; declining sends mode 3 with
        // nothing after it.
        const std::vector<int8_t> expected =
            accept ? std::vector<int8_t>{123, 0, 4, 0, 0, 0, 0} : std::vector<int8_t>{123, 0, 3};
        EXPECT_EQ(ui.host.packets, std::vector<std::vector<int8_t>>{expected});
        // Emptied so that the second round compares its own answer only.
        ui.host.packets.clear();
    }
}

// What the trade window shows, as text; cells by their index from 0 (the
// wire counts them from 1).
std::string trade_state(const UITrade* trade) {
    if (trade == nullptr)
        return "none";
    std::ostringstream out;
    // The reader's own side comes first and the partner's second: "gold 0/700" is the partner's
    // 700, and "confirmed 01" means that only the partner has confirmed.
    out << (trade->is_active() ? "shown" : "hidden") << " partner " << trade->get_partner_name() << " gold "
        << trade->get_gold(false) << '/' << trade->get_gold(true) << " confirmed " << trade->is_confirmed(false)
        << trade->is_confirmed(true) << " cells";
    for (const bool partner : {false, true})
        for (size_t cell = 0; cell < UITrade::CELLS; ++cell)
            if (const TradeSlot& slot = trade->get_cell(partner, cell); slot.item_id != 0)
                out << ' ' << (partner ? 'p' : 'o') << cell << ':' << slot.item_id << 'x' << slot.count;
    out << " chat";
    for (const Text& line : trade->get_chat_lines())
        out << " [" << line.get_text() << ']';
    return out.str();
}

TEST_F(PlayerInteraction, ATradeRoomOpensWithThePartnerWhoOpenedIt) {
    ts::WireRoomVisitor own = interaction_visitor(0, "Rowan");
    ts::WireRoomVisitor partner = interaction_visitor(1, "Maren");
    // The one who opens a trade is in position 0 and has no partner yet, so the name is empty and
    // two spaces stand before "gold".
    EXPECT_EQ(dispatch(ts::trade_room(0, own, std::nullopt)), "");
    UITrade* trade = UI::get().get_element<UITrade>();
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade_state(trade), "shown partner  gold 0/0 confirmed 00 cells chat");
    EXPECT_EQ(dispatch(ts::trade_room(1, own, partner)), "");
    // Looked up again instead of keeping the old pointer, as the second room packet may have put a
    // new window in its place.
    trade = UI::get().get_element<UITrade>();
    EXPECT_EQ(trade_state(trade), "shown partner Maren gold 0/0 confirmed 00 cells chat");
    EXPECT_TRUE(trade->has_partner());
}

TEST_F(PlayerInteraction, EachTradeModeReachesTheOpenTradeACutOneChangesNothing) {
    struct Case {
        const char* name;
        Packet packet;
        std::string shown;
    };
    const std::string opened = "shown partner  gold 0/0 confirmed 00 cells chat";
    // Each case is checked against a newly opened trade. Cell 3 on the wire prints as o2 and the
    // partner's cell 9 as p8. The equipment is sent with a count of 7 but shows as x1, while the
    // stars keep their 300.
    const Case cases[] = {
        {"partner", ts::room_visitor(1, {}, "Maren"), "shown partner Maren gold 0/0 confirmed 00 cells chat"},
        {"chat", ts::room_chat(0, "Maren : hi"), "shown partner  gold 0/0 confirmed 00 cells chat [Maren : hi]"},
        {"own item", ts::trade_item(0, 3, 2000000, 5), "shown partner  gold 0/0 confirmed 00 cells o2:2000000x5 chat"},
        {"partner equip", ts::trade_item(1, 9, 1302000, 7, true),
         "shown partner  gold 0/0 confirmed 00 cells p8:1302000x1 chat"},
        {"stars", ts::trade_item(1, 1, 2070000, 300), "shown partner  gold 0/0 confirmed 00 cells p0:2070000x300 chat"},
        {"gold", ts::trade_gold(1, 700), "shown partner  gold 0/700 confirmed 00 cells chat"},
        {"confirmed", ts::trade_confirmed(), "shown partner  gold 0/0 confirmed 01 cells chat"},
        {"result", ts::trade_result(7), "hidden partner  gold 0/0 confirmed 00 cells chat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the room again wipes what the case before left behind, even a trade hidden by
        // its result, so the cases do not depend on one another.
        ASSERT_EQ(dispatch(ts::trade_room(0, interaction_visitor(0, "Rowan"), std::nullopt)), "");
        UITrade* trade = UI::get().get_element<UITrade>();
        ASSERT_EQ(trade_state(trade), opened);
        // A body of three bytes is just the opcode and the mode, with no field that could be cut.
        // Longer ones lose their last three bytes and must leave the trade as it was opened.
        if (c.packet.body().size() > 3) {
            EXPECT_NE(dispatch(c.packet, c.packet.body().size() - 3), "");
            EXPECT_EQ(trade_state(trade), opened) << "cut";
        }
        EXPECT_EQ(dispatch(c.packet), "");
        EXPECT_EQ(trade_state(trade), c.shown);
    }
    // The result is the last case of the table, so its message is the newest chat line here. A
    // case added after it that writes to the chat would break this check.
    EXPECT_EQ(chat_lines().back().text, "Trade completed successfully.");
}

TEST_F(PlayerInteraction, TradeModesWithoutATradeAreReadWhole) {
    const std::string before = rooms();
    // With no trade window the fields still have to be read without an error, and neither shop may
    // take a message that belongs to a trade.
    for (const Packet& packet : {ts::room_visitor(1, {}, "Maren"), ts::trade_item(0, 2, 2000000, 5),
                                 ts::trade_gold(1, 700), ts::trade_confirmed(), ts::trade_result(2)})
        EXPECT_EQ(dispatch(packet), "");
    EXPECT_EQ(rooms(), before);
}

TEST_F(PlayerInteraction, RefusalsShowAsRedStatusLines) {
    // Codes without a text of their own show their number. The code is a signed byte, so 200
    // becomes 200 - 256 = -56 and is printed that way.
    const std::pair<int8_t, const char*> cases[] = {
        {1, "That room is already closed."},
        {2, "The room is full."},
        {18, "The owner is doing store maintenance."},
        {22, "Incorrect password."},
        {7, "Unable to do that right now. (7)"},
        {static_cast<int8_t>(200), "Unable to do that right now. (-56)"},
    };
    for (const auto& [code, text] : cases) {
        // A new messenger for each code, so the status lines hold this refusal alone.
        fresh_messenger();
        EXPECT_EQ(dispatch(ts::room_refusal(code)), "");
        EXPECT_EQ(status_lines(), std::vector<std::string>{text});
        EXPECT_EQ(messenger().get_status_infos().front().text.get_color(), Text::RED);
    }
    EXPECT_EQ(merchant(), nullptr);
    EXPECT_EQ(personal(), nullptr);
}

TEST_F(PlayerInteraction, AnEmptyMerchantListCarriesOneMoreByte) {
    ts::WireMerchantRoom empty;
    const Packet packet = ts::merchant_room(empty);
    EXPECT_NE(dispatch(packet, packet.body().size() - 3), "") << "without the extra byte";
    // The failed packet must not leave a half-filled window behind; the room appears only once its
    // body has been read.
    EXPECT_EQ(merchant(), nullptr);
    EXPECT_EQ(dispatch(packet), "");
    ASSERT_NE(merchant(), nullptr);
    EXPECT_EQ(merchant()->get_item_count(), 0);

    // With rows, the list ends with the last row.
    ts::WireMerchantRoom one;
    one.rows = {interaction_row(3, 10)};
    // This arrives while the empty room is still open and replaces its contents: the count goes
    // from 0 to 1.
    EXPECT_EQ(dispatch(ts::merchant_room(one)), "");
    EXPECT_EQ(merchant()->get_item_count(), 1);
}

TEST_F(PlayerInteraction, VisitorListsEnd) {
    // The personal shop's list also ends at 127.
    for (const uint8_t end : {uint8_t{127}, uint8_t{255}}) {
        // The cast to int makes the trace print a number; a uint8_t would be printed as a
        // character.
        SCOPED_TRACE(int{end});
        ts::WirePersonalShop room;
        room.owner = false;
        room.owner_name = "Bo";
        room.visitors = {interaction_visitor(1, "Kim"), interaction_visitor(3, "Rowan")};
        room.list_end = end;
        // The row follows the visitor list, so reading it correctly also shows that the list ended
        // at the right byte.
        room.rows = {interaction_row(1, 5)};
        EXPECT_EQ(dispatch(ts::personal_shop_room(room)), "");
        ASSERT_NE(personal(), nullptr);
        EXPECT_EQ(personal()->get_name(0), "Bo");
        EXPECT_EQ(personal()->get_name(1), "Kim");
        EXPECT_EQ(personal()->get_name(3), "Rowan");
        EXPECT_EQ(personal()->get_item_count(), 1);
        EXPECT_FALSE(personal()->is_owner());
    }
    // The merchant's goes on past a visitor in slot 127 (which the room ignores).
    ts::WireMerchantRoom room;
    // The visitor in slot 127 comes before Kim on purpose. If 127 ended this list as it does in
    // the personal shop, Kim would be missing and the bytes after it would be misread.
    room.visitors = {interaction_visitor(127, "Far"), interaction_visitor(2, "Kim")};
    EXPECT_EQ(dispatch(ts::merchant_room(room)), "");
    ASSERT_NE(merchant(), nullptr);
    EXPECT_EQ(merchant()->get_name(2), "Kim");
}

TEST_F(PlayerInteraction, VisitorsComeAndGo) {
    open_merchant_room();
    EXPECT_EQ(dispatch(ts::room_visitor(2, {}, "Tobin")), "");
    EXPECT_EQ(merchant()->get_name(2), "Tobin");
    EXPECT_EQ(merchant()->get_chat_lines().back().get_text(), "Tobin entered the shop.");

    // A visitor's slot clears that slot only: Kim in slot 1 stays and the window remains shown.
    EXPECT_EQ(dispatch(ts::room_left(uint8_t{2})), "");
    EXPECT_FALSE(merchant()->is_occupied(2));
    EXPECT_TRUE(merchant()->is_active());
    EXPECT_TRUE(merchant()->is_occupied(1));

    EXPECT_EQ(dispatch(ts::room_left(uint8_t{0})), "");
    EXPECT_FALSE(merchant()->is_active()) << "slot 0: the reader left";
    // The room has to be opened again because the leave message for slot 0 has just hidden it.
    open_merchant_room();
    EXPECT_EQ(dispatch(ts::room_left(std::nullopt)), "");
    EXPECT_FALSE(merchant()->is_active()) << "no slot: the reader left";
}

TEST_F(PlayerInteraction, APersonalShopVisitorIsAnnouncedWithTheDebugLine) {
    open_personal_room();
    EXPECT_EQ(dispatch(ts::room_visitor(1, {}, "Kim")), "");
    EXPECT_EQ(personal()->get_name(1), "Kim");
    // The arrival is told in two places: in the shop's own chat, and as a notice line in the main
    // chat.
    EXPECT_EQ(personal()->get_chat_lines().back().get_text(), "Kim entered the shop.");
    EXPECT_EQ(chat_lines().back().text, "[dbg] VISIT slot=1 name=Kim");
    EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);
}

TEST_F(PlayerInteraction, ASaleMarksTheRowAndIsToldEvenWithoutARoom) {
    // No room is open yet, so there is no row to mark, but the buyer is still named in the main
    // chat.
    EXPECT_EQ(dispatch(ts::room_item_sold(1, "Bo")), "");
    EXPECT_EQ(chat_lines().back().text, "[Shop] Bo bought an item!");

    open_personal_room();
    EXPECT_EQ(dispatch(ts::room_item_sold(1, "Kim")), "");
    // The row number in the packet counts from 0, so 1 marks the second row and leaves the first
    // in stock.
    EXPECT_TRUE(personal()->get_items()[1].sold_out);
    EXPECT_FALSE(personal()->get_items()[0].sold_out);
    EXPECT_EQ(chat_lines().back().text, "[Shop] Kim bought an item!");
}

TEST_F(PlayerInteraction, WithBothShopsShownThePersonalShopTakesAllButTheItemList) {
    open_merchant_room();
    open_personal_room();
    ASSERT_TRUE(merchant()->is_active());
    ASSERT_TRUE(personal()->is_active());
    // Taken after both rooms are shown, so the three packets below are the only thing that could
    // change the merchant's text.
    const std::string merchant_before = room_state(merchant());

    EXPECT_EQ(dispatch(ts::room_visitor(2, {}, "Tobin")), "");
    EXPECT_EQ(dispatch(ts::room_chat(1, "Tobin : hello")), "");
    EXPECT_EQ(dispatch(ts::room_left(uint8_t{2})), "");
    EXPECT_EQ(room_state(merchant()), merchant_before);
    // The chat line is still the newest one after Tobin has left, so leaving adds no line to the
    // shop's chat.
    EXPECT_EQ(personal()->get_chat_lines().back().get_text(), "Tobin : hello");
    EXPECT_FALSE(personal()->is_occupied(2));

    // The item list goes the other way: the merchant takes the gold and the new row, which
    // replaces its two old ones, while the personal shop keeps its two rows.
    EXPECT_EQ(dispatch(ts::room_items(900, {interaction_row(7, 70)})), "");
    EXPECT_EQ(merchant()->get_item_count(), 1);
    EXPECT_EQ(merchant()->get_items()[0].quantity, 7);
    EXPECT_EQ(merchant()->get_gold_text().get_text(), "900 gold");
    EXPECT_EQ(personal()->get_item_count(), 2);
}

TEST_F(PlayerInteraction, TheItemListOfAPersonalShopReplacesItsRows) {
    open_personal_room();
    // A personal shop's list carries no gold, so that field is left out here. Were it sent or
    // expected, the rows would be read from the wrong byte.
    EXPECT_EQ(dispatch(ts::room_items(std::nullopt, {interaction_row(0, 10), interaction_row(4, 20)})), "");
    EXPECT_EQ(personal()->get_item_count(), 2);
    EXPECT_TRUE(personal()->get_items()[0].sold_out);
    EXPECT_EQ(personal()->get_items()[1].quantity, 4);
    // Without a personal shop only the count is read.
    ui.state().remove(UIElement::PERSONALSHOP);
    // The packet announces three rows but holds none, so it would fail if the rows were read
    // without a shop to take them.
    EXPECT_EQ(dispatch(std::move(Packet(314).i8(25).i8(3))), "");
}

TEST_F(PlayerInteraction, TwentyRowsAreReadAndSixteenKept) {
    ts::WireMerchantRoom room;
    for (int i = 0; i < 20; ++i)
        room.rows.push_back(interaction_row(1, 100 + i));
    EXPECT_EQ(dispatch(ts::merchant_room(room)), "");
    ASSERT_NE(merchant(), nullptr);
    EXPECT_EQ(merchant()->get_item_count(), 16);
    // The prices run from 100 to 119, so 115 in the last place shows that the first sixteen rows
    // were kept and the last four dropped.
    EXPECT_EQ(merchant()->get_items()[15].price, 115);
}

TEST_F(PlayerInteraction, AMerchantRoomKeepsTheNewestSixtyEarlierLines) {
    ts::WireMerchantRoom room;
    for (int i = 0; i < 70; ++i)
        room.chat.push_back({"line " + std::to_string(i), 0});
    EXPECT_EQ(dispatch(ts::merchant_room(room)), "");
    ASSERT_NE(merchant(), nullptr);
    ASSERT_EQ(merchant()->get_chat_lines().size(), 60u);
    EXPECT_EQ(merchant()->get_chat_lines().front().get_text(), "line 10");
    EXPECT_EQ(merchant()->get_chat_lines().back().get_text(), "line 69");
}

TEST_F(PlayerInteraction, RoomChatGoesToTheShownShop) {
    // Without a shown shop the line is read and dropped, with no error.
    EXPECT_EQ(dispatch(ts::room_chat(0, "nobody hears")), "");
    EXPECT_EQ(dispatch(std::move(Packet(314).i8(6))), "") << "an empty chat packet";
    open_merchant_room();
    EXPECT_EQ(dispatch(ts::room_chat(3, "Kim : deal")), "");
    EXPECT_EQ(merchant()->get_chat_lines().back().get_text(), "Kim : deal");
    // A line with the number 3 is orange, while the earlier line with a 1 in the opening test is
    // light blue.
    EXPECT_EQ(merchant()->get_chat_lines().back().get_color(), Text::ORANGE);
}

TEST_F(PlayerInteraction, TheTradeItemReader) {
    // Kind 1: the trade's own equipment layout, one piece whatever it says.
    Packet equip(0);
    // The true flag is followed by eight more bytes, which the item with a false flag below does
    // not have.
    equip.i8(1).i32(1302000).boolean(true).zeros(8).i64(0);
    // The numbers run from 3 to 17, so a reader that took one of them for the count would not end
    // up with the expected 1.
    for (int i = 0; i < 15; ++i)
        equip.i16(static_cast<int16_t>(i + 3));
    equip.str("Bo").i8(0).i8(1).i8(2).i32(3).i32(4).i32(5);
    // Ordinary: the count, and the star's tail.
    Packet stars(0);
    // The last eight bytes belong to throwing stars only: the ordinary item 2000000 in the test of
    // cut packets ends without them.
    stars.i8(2).i32(2070000).boolean(false).i64(0).i16(700).str("").i16(0).zeros(8);
    struct Case {
        const char* what;
        const Packet* packet;
        int32_t item;
        int16_t count;
    };
    const Case cases[] = {{"equipment", &equip, 1302000, 1}, {"stars", &stars, 2070000, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t>& body = c.packet->body();
        // The reader starts after the two opcode bytes. It works on the packet's own bytes, so the
        // packet has to outlive it.
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data()) + 2, body.size() - 2);
        const TradeItem item = read_trade_item(reader);
        EXPECT_EQ(item.item_id, c.item);
        EXPECT_EQ(item.count, c.count);
        // Nothing may be left over. A layout that is too short would still give the right id and
        // count, but whatever follows the item in a packet would then be misread.
        EXPECT_FALSE(reader.available());
    }
}

TEST_F(PlayerInteraction, EveryModeCutShortChangesNothing) {
    ts::WireMerchantRoom merchant_room;
    merchant_room.visitors = {interaction_visitor(1, "Kim")};
    merchant_room.chat = {{"hi", 0}};
    merchant_room.rows = {interaction_row(2, 10), interaction_row(3, 20)};
    ts::WirePersonalShop personal_room;
    personal_room.rows = {interaction_row(2, 10), interaction_row(3, 20)};
    // Written field by field so that the visitor's name is the last thing in the body. Losing
    // three bytes then cuts "Rowan" after its first two letters.
    Packet trade_open(314);
    trade_open.i8(5).i8(3).i8(0).i8(1).i8(0);
    ts::put_look(trade_open, {});
    trade_open.str("Kim").i8(0);
    ts::put_look(trade_open, {});
    trade_open.str("Rowan");
    // An ordinary item without the stars' tail, so the cut falls in fields that each such item
    // must have.
    Packet trade_item(314);
    trade_item.i8(15).i8(0).i8(1).i8(2).i32(2000000).boolean(false).i64(0).i16(3).str("").i16(0);

    // Each packet with the setups it is cut in: 1 no room, 2 the merchant
    // shown, 4 the personal shop shown. (A shop's leave message has no
    // required field; the item list takes the gold only for a merchant.)
    const std::vector<std::pair<Packet, int>> packets = {
        {std::move(Packet(314).i8(2).i8(3).str("Ann")), 7},
        {ts::room_visitor(2, {}, "Tobin"), 7},
        {ts::merchant_room(merchant_room), 7},
        {ts::personal_shop_room(personal_room), 7},
        {trade_open, 7},
        {ts::room_refusal(2), 7},
        {ts::room_chat(1, "hello"), 7},
        {std::move(Packet(314).i8(10).i8(0).i8(3)), 1},
        {trade_item, 7},
        {std::move(Packet(314).i8(16).i8(1).i32(500)), 7},
        {ts::room_items(900, {interaction_row(7, 70)}), 2},
        {ts::room_items(std::nullopt, {interaction_row(7, 70)}), 4},
        {ts::room_item_sold(0, "Bo"), 7},
    };
    // The setups are the bits 1, 2 and 4, and the number beside each packet is a mask of them: 7
    // runs it in all three setups, 2 with the merchant only.
    for (int setup = 1; setup <= 4; setup *= 2) {
        if (setup == 2)
            open_merchant_room();
        if (setup == 4) {
            // The merchant is removed first, so that in this setup the personal shop is the only
            // room and gets the item list.
            ui.state().remove(UIElement::HIREDMERCHANT);
            open_personal_room();
        }
        for (size_t i = 0; i < packets.size(); ++i) {
            if ((packets[i].second & setup) == 0)
                continue;
            SCOPED_TRACE("setup " + std::to_string(setup) + " packet " + std::to_string(i));
            const Packet& packet = packets[i].first;
            // Taken anew for each packet, so a failure is blamed on the packet that caused it and
            // not on the ones after it.
            const std::string before = rooms();
            // Three bytes are enough to cut into a required field of each packet listed for this
            // setup, so reading must fail, and must do so before anything shown has changed.
            EXPECT_NE(dispatch(packet, packet.body().size() - 3), "");
            EXPECT_EQ(rooms(), before);
        }
    }
}

}  // namespace
}  // namespace pq

