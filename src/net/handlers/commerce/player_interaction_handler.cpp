/*
 * Reads the packets of the shared rooms (player trades, personal shops and hired merchants) and
 * passes their contents to the matching window. The first byte picks the mode, and an opening
 * packet has a second byte for the kind of room. Nothing is kept here between packets: the windows
 * hold the state, and for joins, chat, departures and item lists the window that is present or
 * showing also decides who gets the data or how the bytes are read. Fields must be read or skipped
 * exactly in wire order, since one missed field shifts everything after it. The shop openings read
 * their whole packet before they replace a window.
 */
#include "net/handlers/commerce/player_interaction_handler.h"

#include "net/handlers/inventory/item_record.h"
#include "net/handlers/login/look_entry.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/commerce/ui_hired_merchant.h"
#include "ui/windows/commerce/trade_requests.h"
#include "ui/windows/commerce/ui_personal_shop.h"
#include "ui/windows/commerce/ui_trade.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_alarm_invite.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pq {

namespace {

// The first byte of the packet. Modes not listed here are ignored by the handler.
enum RoomMode : int8_t {
    ROOM_INVITATION = 2,
    ROOM_VISITOR_JOINED = 4,
    ROOM_OPENED = 5,
    ROOM_CHAT = 6,
    ROOM_LEFT = 10,
    ROOM_TRADE_ITEM = 15,
    ROOM_TRADE_GOLD = 16,
    ROOM_TRADE_CONFIRMED = 17,
    ROOM_SHOP_ITEMS = 25,
    ROOM_ITEM_SOLD = 26,
};

// The byte after ROOM_OPENED. An invitation carries the same kind byte, and only ROOM_TRADE is
// acted on there.
enum RoomKind : int8_t {
    ROOM_REFUSAL = 0,
    ROOM_TRADE = 3,
    ROOM_PERSONAL_SHOP = 4,
    ROOM_HIRED_MERCHANT = 5,
};

// A visitor list ends at this slot byte (the personal shop's also at 127).
constexpr uint8_t ROOM_LIST_END = 0xFF;
// Used as a mask, so that one test catches both end marks: 0xFF & 0x7F and 0x7F & 0x7F both give
// 0x7F, while a real slot such as 3 stays 3.
constexpr uint8_t ROOM_LIST_END_LOW_BITS = 0x7F;

// Holds a visitor while the rest of an opening packet is read, because the shop window is created
// only after the last field.
struct RoomVisitor {
    uint8_t slot = 0;
    LookEntry look;
    std::string name;
};

// One item row of a shop, in the order the packet lists them; its index in the vector becomes the
// row number in the window. A row with no bundles left counts as sold out.
struct RoomRow {
    int16_t bundles = 0;
    int32_t price = 0;
    int32_t item_id = 0;
};

struct RoomChatLine {
    std::string text;
    uint8_t kind = 0;
};

// Null both when the window does not exist and when it exists but is hidden, so callers need a
// single check.
UIPersonalShop* shown_personal_shop() {
    UIPersonalShop* shop = UI::get().get_element<UIPersonalShop>();
    return shop && shop->is_active() ? shop : nullptr;
}

UIHiredMerchant* shown_hired_merchant() {
    UIHiredMerchant* shop = UI::get().get_element<UIHiredMerchant>();
    return shop && shop->is_active() ? shop : nullptr;
}

// The shop room the shop modes act on: the personal shop wins when both show.
UIShopRoom* open_shop_room() {
    if (UIPersonalShop* personal = shown_personal_shop())
        return personal;
    return shown_hired_merchant();
}

// A zero or negative count gives an empty list. The clamp matters for reserve: -1 cast straight to
// size_t would be a huge size and reserve would throw.
std::vector<RoomRow> read_room_rows(PacketReader& reader, int8_t count) {
    std::vector<RoomRow> rows;
    rows.reserve(static_cast<size_t>(std::max<int8_t>(count, 0)));
    for (int32_t i = 0; i < count; ++i) {
        RoomRow row;
        row.bundles = reader.read_short();
        reader.skip_short();
        row.price = reader.read_int();
        row.item_id = read_item_id(reader);
        rows.push_back(row);
    }
    return rows;
}

// The rows of the packet replace the room's; rows beyond the room's 16 are
// dropped by the room.
void fill_room_rows(UIShopRoom& room, const std::vector<RoomRow>& rows) {
    // Cleared first, because a new list may be shorter than the old one and would otherwise leave
    // stale rows at the end.
    room.clear_items();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto row = static_cast<uint8_t>(i);
        // A sold-out row is still placed before it is marked, so the rows after it keep their
        // numbers. The row numbers fit in a byte because the packet's count is a signed byte, at
        // most 127.
        room.set_item(row, rows[i].item_id, rows[i].bundles, rows[i].price);
        if (rows[i].bundles <= 0)
            room.mark_sold_out(row);
    }
}

// Moves the reader past the sale records without keeping them, so that the fields behind them are
// read from the right place.
void skip_sold_records(PacketReader& reader) {
    const int8_t count = reader.read_byte();
    for (int32_t i = 0; i < count; ++i) {
        reader.skip_int();
        reader.skip_short();
        reader.skip_int();
        reader.skip_string();
    }
}

// The slot comes from the caller, who has to read that byte first to see whether it is a visitor
// or the end of the list.
RoomVisitor read_visitor(PacketReader& reader, uint8_t slot) {
    RoomVisitor visitor;
    visitor.slot = slot;
    visitor.look = parse_look(reader);
    visitor.name = reader.read_string();
    return visitor;
}

// Both branches read the same three fields: slot, look, name. Only the receiver differs, and a
// visible shop takes precedence over a trade.
void visitor_joined(PacketReader& reader) {
    UIShopRoom* room = open_shop_room();
    if (room == nullptr) {
        // A trade partner; the trade window takes it.
        const auto slot = static_cast<uint8_t>(reader.read_byte());
        const LookEntry look = parse_look(reader);
        const std::string name = reader.read_string();
        if (UITrade* trade = UI::get().get_element<UITrade>())
            trade->set_partner(slot, name, look);
        return;
    }
    const int8_t slot = reader.read_byte();
    const RoomVisitor visitor = read_visitor(reader, static_cast<uint8_t>(slot));
    if (room == shown_personal_shop())
        show_chat_line("[dbg] VISIT slot=" + std::to_string(slot) + " name=" + visitor.name, ChatLineType::NOTICE);
    room->set_visitor(visitor.slot, visitor.look, visitor.name);
    room->add_chat(visitor.name + " entered the shop.", 0);
}

// The position byte decides the layout: at position 1 the other player's look and name come before
// a second look and name, at any other position only one such pair follows.
void trade_opened(PacketReader& reader) {
    reader.skip_byte();
    const int8_t position = reader.read_byte();
    // Seat 1: the other player opened the room and sits in seat 0.
    std::optional<RoomVisitor> partner;
    if (position == 1) {
        reader.skip_byte();
        RoomVisitor other;
        other.look = parse_look(reader);
        other.name = reader.read_string();
        partner = std::move(other);
    }
    reader.skip_byte();
    // Called only to move the reader past the look; the result is not used.
    parse_look(reader);
    reader.skip_string();
    if (reader.available())
        reader.skip_byte();

    UITrade* trade = UI::get().emplace<UITrade>();
    if (trade != nullptr && partner)
        trade->set_partner(1, partner->name, partner->look);
}

// Asks the player about a trade invitation; an invitation to any other kind of room is dropped
// without a prompt.
void trade_invitation(PacketReader& reader) {
    const int8_t kind = reader.read_byte();
    const std::string inviter = reader.read_string();
    if (kind != ROOM_TRADE)
        return;
    // The callback captures nothing, so it does not depend on the reader or the inviter's name
    // still existing when the answer comes. Accepting and declining both send a packet.
    UI::get().emplace<UIAlarmInvite>(
        "Trade request from " + inviter + ". Accept?",
        [](bool accepted) { UI::get().host().send_packet(trade_invitation_answer_packet(accepted)); }, 0, "");
    if (auto* statusbar = UI::get().get_element<UIStatusBar>())
        statusbar->notify();
}

void personal_shop_opened(PacketReader& reader) {
    reader.skip_byte();
    // Zero marks the player who owns the shop; every other value is a visitor.
    const bool owner = reader.read_byte() == 0;
    skip_sold_records(reader);
    const LookEntry owner_look = parse_look(reader);
    const std::string owner_name = reader.read_string();
    std::vector<RoomVisitor> visitors;
    // Ends at the end mark or when the packet runs out. The title follows the mark, so the mark
    // has to be consumed here.
    while (reader.available()) {
        const auto slot = static_cast<uint8_t>(reader.read_byte());
        if ((slot & ROOM_LIST_END_LOW_BITS) == ROOM_LIST_END_LOW_BITS)
            break;
        visitors.push_back(read_visitor(reader, slot));
    }
    const std::string title = reader.read_string();
    reader.skip_byte();
    const int8_t count = reader.read_byte();
    const std::vector<RoomRow> rows = read_room_rows(reader, count);

    // Must come before emplace: in the reverse order the removal would hit the new window.
    UI::get().remove(UIElement::PERSONALSHOP);
    UIPersonalShop* shop = UI::get().emplace<UIPersonalShop>();
    if (shop == nullptr)
        return;
    shop->set_owner_name(owner_name + " : " + title);
    shop->set_mode(owner);
    // The owner always takes slot 0; the visitors go to the slots the packet gave them.
    shop->set_visitor(0, owner_look, owner_name);
    for (const RoomVisitor& visitor : visitors)
        shop->set_visitor(visitor.slot, visitor.look, visitor.name);
    fill_room_rows(*shop, rows);
}

// Differs from the personal shop's packet: the owner flag is a short, an employee id and a chat
// log are included, the owner gets an extra block, and the shop's gold comes before the rows.
void hired_merchant_opened(PacketReader& reader) {
    reader.skip_byte();
    const bool owner = reader.read_short() == 0;
    const int32_t employee = reader.read_int();
    reader.skip_string();
    std::vector<RoomVisitor> visitors;
    while (reader.available()) {
        const auto slot = static_cast<uint8_t>(reader.read_byte());
        // Only 0xFF ends this list. Unlike in the personal shop's list, 127 would be read as a
        // visitor's slot.
        if (slot == ROOM_LIST_END)
            break;
        visitors.push_back(read_visitor(reader, slot));
    }
    std::vector<RoomChatLine> chat;
    const int16_t lines = reader.read_short();
    for (int32_t i = 0; i < lines; ++i) {
        RoomChatLine line;
        line.text = reader.read_string();
        line.kind = static_cast<uint8_t>(reader.read_byte());
        chat.push_back(std::move(line));
    }
    const std::string owner_name = reader.read_string();
    bool open = false;
    // This block is read for the owner only. A visitor goes straight from the owner's name to the
    // title, so reading it there would consume the title's bytes.
    if (owner) {
        reader.skip_short();
        reader.skip_short();
        open = reader.read_byte() != 0;
        skip_sold_records(reader);
        reader.skip_int();
    }
    const std::string title = reader.read_string();
    reader.skip_byte();
    const int32_t gold = reader.read_int();
    const int8_t count = reader.read_byte();
    // An empty list is followed by one extra byte, which is consumed here; read_room_rows then
    // returns no rows.
    if (count == 0)
        reader.skip_byte();
    const std::vector<RoomRow> rows = read_room_rows(reader, count);

    UI::get().remove(UIElement::HIREDMERCHANT);
    UIHiredMerchant* shop = UI::get().emplace<UIHiredMerchant>();
    if (shop == nullptr)
        return;
    shop->set_owner_name(owner_name + " : " + title);
    // The flag says the shop runs; an owner whose shop does not run yet sets it up.
    shop->set_mode(owner, owner && !open);
    shop->set_employee(employee);
    // The packet brings no look for the owner, so slot 0 gets an empty one with the name.
    shop->set_visitor(0, LookEntry{}, owner_name);
    shop->set_gold(gold);
    for (const RoomVisitor& visitor : visitors)
        shop->set_visitor(visitor.slot, visitor.look, visitor.name);
    // The room keeps the newest lines only: older ones are not laid out at all.
    const size_t first_kept = chat.size() > UIShopRoom::CHAT_LIMIT ? chat.size() - UIShopRoom::CHAT_LIMIT : 0;
    // The size is compared before the subtraction because size_t would wrap for a log shorter than
    // the limit; such a log starts at 0 and is added whole.
    for (size_t i = first_kept; i < chat.size(); ++i)
        shop->add_chat(chat[i].text, chat[i].kind);
    fill_room_rows(*shop, rows);
}

// The kind byte selects the reader for the rest of the packet. A refusal holds just a code and
// opens no window.
void room_opened(PacketReader& reader) {
    const int8_t kind = reader.read_byte();
    switch (kind) {
        case ROOM_REFUSAL:
            show_status_line(Text::RED, room_refusal_text(reader.read_byte()));
            break;
        case ROOM_TRADE:
            trade_opened(reader);
            break;
        case ROOM_PERSONAL_SHOP:
            personal_shop_opened(reader);
            break;
        case ROOM_HIRED_MERCHANT:
            hired_merchant_opened(reader);
            break;
        default:
            break;
    }
}

// A visible shop gets the line with its kind byte; otherwise it goes to the trade window, which
// takes the text alone. With neither, the line is dropped.
void room_chat(PacketReader& reader) {
    if (!reader.available())
        return;
    reader.skip_byte();
    const auto kind = static_cast<uint8_t>(reader.read_byte());
    const std::string text = reader.read_string();
    if (UIShopRoom* room = open_shop_room())
        room->add_chat(text, kind);
    else if (UITrade* trade = UI::get().get_element<UITrade>())
        trade->add_chat(text);
}

// With no shop showing, this is the end of a trade and the second byte is the result code. With a
// shop showing, the first byte tells who left.
void room_left(PacketReader& reader) {
    UIShopRoom* room = open_shop_room();
    if (room == nullptr) {
        // The trade ended; the trade window shows the result.
        reader.skip_byte();
        const auto code = static_cast<uint8_t>(reader.read_byte());
        if (UITrade* trade = UI::get().get_element<UITrade>()) {
            trade->show_result(code);
            trade->hide();
        }
        return;
    }
    if (reader.available()) {
        const auto slot = static_cast<uint8_t>(reader.read_byte());
        // Slots 1 to 3 are visitors, so slot 2 empties that place and the shop stays open. Slot 0,
        // a higher slot or a missing byte falls through and hides the whole room.
        if (slot >= 1 && slot <= 3) {
            room->remove_visitor(slot);
            return;
        }
    }
    room->hide();
}

// The packet does not say which shop it is for, and only the hired merchant's version starts with
// the gold. The visible window therefore decides the layout, and the merchant has to be checked
// before the first read.
void shop_items(PacketReader& reader) {
    if (UIHiredMerchant* merchant = shown_hired_merchant()) {
        const int32_t gold = reader.read_int();
        const int8_t count = reader.read_byte();
        const std::vector<RoomRow> rows = read_room_rows(reader, count);
        merchant->set_gold(gold);
        fill_room_rows(*merchant, rows);
        return;
    }
    const int8_t count = reader.read_byte();
    if (UIPersonalShop* personal = UI::get().get_element<UIPersonalShop>()) {
        const std::vector<RoomRow> rows = read_room_rows(reader, count);
        fill_room_rows(*personal, rows);
    }
}

// The row is marked in the personal shop if there is one; the chat notice appears either way.
void item_sold(PacketReader& reader) {
    const auto row = static_cast<uint8_t>(reader.read_byte());
    reader.skip_short();
    const std::string buyer = reader.read_string();
    if (UIPersonalShop* personal = UI::get().get_element<UIPersonalShop>())
        personal->mark_sold_out(row);
    show_chat_line("[Shop] " + buyer + " bought an item!", ChatLineType::NOTICE);
}

// Both ranges are inclusive and cover 10000 ids each: 2070000 and 2079999 match, 2080000 does not.
// A match means eight more bytes at the end of the item's record.
bool is_trade_item_with_tail(int32_t item_id) {
    return (item_id >= 2070000 && item_id <= 2079999) || (item_id >= 2330000 && item_id <= 2339999);
}

}  // namespace

// Reads one item record. The kind comes first but is needed only after the shared part: id, an
// optional block of eight bytes behind a flag, and a long. Kind 1 then has its own layout; every
// other kind carries a count.
TradeItem read_trade_item(PacketReader& reader) {
    const int8_t kind = reader.read_byte();
    TradeItem item;
    item.item_id = reader.read_int();
    if (reader.read_bool())
        reader.skip(8);
    reader.skip_long();
    if (kind == 1) {
        for (int i = 0; i < 15; ++i)
            reader.skip_short();
        reader.skip_string();
        reader.skip_byte();
        // These 14 bytes are optional and recognised only by data being left over, so the item has
        // to be the last thing in its packet.
        if (reader.available()) {
            reader.skip_byte();
            reader.skip_byte();
            reader.skip_int();
            reader.skip_int();
            reader.skip_int();
        }
        // Kind 1 has no count field on the wire, so it is always a single item.
        item.count = 1;
        return item;
    }
    item.count = reader.read_short();
    reader.skip_string();
    reader.skip_short();
    if (is_trade_item_with_tail(item.item_id))
        reader.skip(8);
    return item;
}

// The text for a ROOM_REFUSAL code. A code without its own text is shown with its number, so 3
// ends in "(3)".
std::string room_refusal_text(int8_t code) {
    switch (code) {
        case 1:
            return "That room is already closed.";
        case 2:
            return "The room is full.";
        case 4:
            return "You can't do that while dead.";
        case 6:
            return "You need a store permit to do that.";
        case 10:
            return "You can't open a store this close to a portal.";
        case 13:
            return "You can't set up a store right here.";
        case 15:
            return "Stores can only be opened in the Free Market.";
        case 17:
            return "You may not enter this store.";
        case 18:
            return "The owner is doing store maintenance.";
        case 22:
            return "Incorrect password.";
        default:
            return "Unable to do that right now. (" + std::to_string(code) + ")";
    }
}

// An empty packet is ignored, since there is no mode byte to read. Windows are looked up afresh
// for each packet, as they may have gone since the last one.
void PlayerInteractionHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t mode = reader.read_byte();
    switch (mode) {
        case ROOM_INVITATION:
            trade_invitation(reader);
            break;
        case ROOM_VISITOR_JOINED:
            visitor_joined(reader);
            break;
        case ROOM_OPENED:
            room_opened(reader);
            break;
        case ROOM_CHAT:
            room_chat(reader);
            break;
        case ROOM_LEFT:
            room_left(reader);
            break;
        case ROOM_TRADE_ITEM: {
            // 1 means the partner's side of the trade; any other value is the player's own side.
            const bool partner = reader.read_byte() == 1;
            const auto cell = static_cast<uint8_t>(reader.read_byte());
            const TradeItem item = read_trade_item(reader);
            UITrade* trade = UI::get().get_element<UITrade>();
            if (trade == nullptr)
                break;
            // The wire counts the cells from 1, as the window sends them.
            if (cell < 1 || cell > UITrade::CELLS) {
                std::cout << "[Trade] The server's trade cell " << int{cell} << " is outside 1.." << UITrade::CELLS
                          << "; the offer is not shown." << std::endl;
                break;
            }
            // Cell 1 on the wire is index 0 in the window. The range check has to come first: a 0
            // would become 255 after the cast.
            trade->set_item(partner, static_cast<uint8_t>(cell - 1), item.item_id, item.count);
            break;
        }
        case ROOM_TRADE_GOLD: {
            const bool partner = reader.read_byte() == 1;
            const int32_t gold = reader.read_int();
            if (UITrade* trade = UI::get().get_element<UITrade>())
                trade->set_gold(partner, gold);
            break;
        }
        case ROOM_TRADE_CONFIRMED:
            if (UITrade* trade = UI::get().get_element<UITrade>())
                trade->set_partner_confirmed();
            break;
        case ROOM_SHOP_ITEMS:
            shop_items(reader);
            break;
        case ROOM_ITEM_SOLD:
            item_sold(reader);
            break;
        // An unknown mode is dropped with the rest of its packet unread.
        default:
            break;
    }
}

}  // namespace pq
