// The trade centre's selling form, shown on SELL and AUCTION: the player's
// listable bag items in a grid of 42 cells a page, the picked item, the
// amount, the price and the auction time, and the checks before a listing
// goes out.
#include "ui/windows/commerce/ui_trade_center.h"

#include "character/inventory/inventory.h"
#include "data/cache/item_data.h"
#include "app/string_utils.h"
#include "ui/framework/tooltip.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/commerce/trade_center_requests.h"

#include <algorithm>

namespace pq {

namespace {

// Type numbers are cast straight to InventoryType. An equip always counts as one piece, so this
// type skips the amount checks and is drawn with a fixed "1".
constexpr uint8_t LISTING_FORM_EQUIP_TYPE = 1;
// Equip, use, setup and etc: cash items are never listed.
constexpr uint8_t LISTING_FORM_LAST_TYPE = 4;
constexpr float LISTING_FORM_UNTRADABLE_OPACITY = 0.35f;
// In pixels: the picked item's name starts at x 296, so it ends by 486, inside the window's width
// of 500.
constexpr int16_t LISTING_FORM_PICK_TITLE_WIDTH = 190;

// Adds in 32 bits and clamps, so a window far off screen can't wrap to the opposite side: 32700 +
// 252 gives 32767, not a negative number.
Point<int16_t> listing_form_point(Point<int16_t> base, int32_t x, int32_t y) {
    return {static_cast<int16_t>(std::clamp<int32_t>(base.x() + x, INT16_MIN, INT16_MAX)),
            static_cast<int16_t>(std::clamp<int32_t>(base.y() + y, INT16_MIN, INT16_MAX))};
}

// Six columns and seven rows, 38 pixels apart, relative to the window. Cell 8 is column 2 of row
// 1, at (88, 122); the last cell, 41, is at (202, 312).
Point<int16_t> listing_form_cell(int16_t cell) {
    return {static_cast<int16_t>(12 + 38 * (cell % 6)), static_cast<int16_t>(84 + 38 * (cell / 6))};
}

// Refused items still get a cell in the grid, but they are drawn faded and pick_bag_item turns
// them down.
bool listing_form_refused(int32_t item_id) {
    const ItemData& data = ItemData::get(item_id);
    return data.is_untradable() || data.is_cashitem();
}

// The item id in a bag slot now; 0 without a player.
int32_t listing_form_item_at(uint8_t type, int16_t slot) {
    const Inventory* inventory = UI::get().host().player_inventory();
    return inventory ? inventory->get_item_id(static_cast<InventoryType>(type), slot) : 0;
}

// Equips answer 1 without a look at the bag, so this can't tell whether the slot is still filled;
// listing_form_item_at does that.
int16_t listing_form_count_at(uint8_t type, int16_t slot) {
    if (type == LISTING_FORM_EQUIP_TYPE)
        return 1;
    const Inventory* inventory = UI::get().host().player_inventory();
    return inventory ? inventory->get_item_count(static_cast<InventoryType>(type), slot) : int16_t{0};
}

}  // namespace

// Ten digits reach at most 9,999,999,999, which can't overflow 64 bits but is more than 32 bits
// hold, so callers check the range before they narrow the value. Leading zeros are accepted: "007"
// gives 7. On failure out keeps its old value.
bool parse_number(const std::string& text, int64_t& out) {
    if (text.empty() || text.size() > 10)
        return false;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

// Rounds up: 42 entries make one page, 43 make two. An empty bag still has one page, so page 0 is
// always valid and the page line reads "1 / 1".
int16_t UITradeCenter::bag_page_count() const {
    const size_t pages = (bag_.size() + CELLS - 1) / CELLS;
    return static_cast<int16_t>(std::clamp<size_t>(pages, 1, INT16_MAX));
}

// Cell 3 of page 1 is entry 1 * 42 + 3 = 45. The pointer leads into bag_ and is good only until
// the next rebuild_bag.
const BagEntry* UITradeCenter::cell_entry(int16_t cell) const {
    if (cell < 0 || cell >= CELLS)
        return nullptr;
    const size_t index = static_cast<size_t>(bag_page_) * CELLS + static_cast<size_t>(cell);
    return index < bag_.size() ? &bag_[index] : nullptr;
}

// Into the same vector every step: its storage stays.
void UITradeCenter::rebuild_bag() {
    bag_.clear();
    // Without a player the bag stays empty, and the check at the end drops the pick, because every
    // slot then reads as item 0.
    if (const Inventory* inventory = UI::get().host().player_inventory()) {
        for (uint8_t type = LISTING_FORM_EQUIP_TYPE; type <= LISTING_FORM_LAST_TYPE; ++type) {
            const auto tab = static_cast<InventoryType>(type);
            const int16_t last = inventory->get_slotmax(tab);
            for (const auto& [slot, entry] : inventory->get_tab(tab)) {
                // Stopping here, not skipping, counts on the tab giving its slots in ascending
                // order.
                if (slot > last)
                    break;
                if (slot < 1 || entry.item_id == 0)
                    continue;
                bag_.push_back({type, slot, entry.item_id, type == LISTING_FORM_EQUIP_TYPE ? int16_t{1} : entry.count});
            }
        }
    }
    // The bag may have shrunk below the shown page: when 43 entries become 42, page 1 falls back
    // to page 0.
    bag_page_ = std::clamp<int16_t>(bag_page_, 0, static_cast<int16_t>(bag_page_count() - 1));
    // The pick is tied to its slot, so an item moved to another slot counts as gone. A changed
    // stack size keeps the pick; confirm_listing checks the amount against the count at that time.
    if (picked_item_ != 0 && listing_form_item_at(picked_type_, picked_slot_) != picked_item_)
        reset_pick();
}

void UITradeCenter::pick_bag_item(int16_t cell) {
    const BagEntry* found = cell_entry(cell);
    if (found == nullptr)
        return;
    // Copied because found points into bag_, whose entries are replaced by every rebuild.
    const BagEntry entry = *found;
    // Checked before any picked field changes, so a refused click leaves the earlier pick in
    // place.
    if (listing_form_refused(entry.item_id)) {
        set_message(false, "This item can't be traded.");
        return;
    }
    picked_type_ = entry.type;
    picked_slot_ = entry.slot;
    picked_item_ = entry.item_id;
    if (entry.type == LISTING_FORM_EQUIP_TYPE) {
        // The text of an earlier stack may stay in the field; it does no harm, since neither the
        // drawing nor confirm_listing reads it for an equip.
        amount_field_.set_state(Textfield::DISABLED);
    } else {
        amount_field_.set_state(Textfield::NORMAL);
        // Starts with the whole stack, so the player can go straight on to the price, which takes
        // the focus below.
        amount_field_.change_text(std::to_string(entry.count));
    }
    price_field_.set_state(Textfield::FOCUSED);
    set_message(true, tab_ == AUCTION ? "Now type a starting price and pick the time." : "Now type your price.");
}

// Item id 0 is the mark for "nothing picked" that the other methods test. The price text is kept,
// and no message is set, so a caller that wants one sets it afterwards.
void UITradeCenter::reset_pick() {
    picked_type_ = 0;
    picked_slot_ = 0;
    picked_item_ = 0;
    amount_field_.change_text("");
    amount_field_.set_state(Textfield::DISABLED);
}

// Runs the checks in order: pick, slot, amount, price, number of listings. The first that fails
// sets its message and returns, so nothing is sent unless all pass.
void UITradeCenter::confirm_listing() {
    if (picked_item_ == 0) {
        set_message(false, "Pick an item from your bag first.");
        return;
    }
    // The bag can change between the click and this call, so the slot is read again now.
    if (listing_form_item_at(picked_type_, picked_slot_) != picked_item_) {
        reset_pick();
        set_message(false, "That item is not in your bag any more.");
        return;
    }
    int64_t amount = 1;
    if (picked_type_ != LISTING_FORM_EQUIP_TYPE) {
        const int16_t have = listing_form_count_at(picked_type_, picked_slot_);
        // The upper bound is an int16_t count, which is what makes the narrowing cast in the
        // packet lossless.
        if (!parse_number(amount_field_.get_text(), amount) || amount < 1 || amount > have) {
            set_message(false, "Amount: type a number from 1 to " + std::to_string(have) + ".");
            return;
        }
    }
    int64_t price = 0;
    // MAX_PRICE is below the int32_t maximum, so a price that passes fits the packet; 9999999999
    // parses but is refused here.
    if (!parse_number(price_field_.get_text(), price) || price < 1 || price > MAX_PRICE) {
        set_message(false, "Price: type a number from 1 to " + format_thousands(MAX_PRICE) + ".");
        return;
    }
    const TradeCenterMarket& market = TradeCenterMarket::get();
    // The limit applies only once the player's own listings have arrived; before that the size of
    // mine says nothing. The message spells out the 10, so it has to change together with
    // MAX_OWN_LISTINGS.
    if (market.have_mine && market.mine.size() >= MAX_OWN_LISTINGS) {
        set_message(false, "You already have 10 items for sale. Cancel one first.");
        return;
    }
    const bool auction = tab_ == AUCTION;
    // A fixed-price listing sends 0 hours; the chosen hour index matters only on AUCTION.
    send_trade_center_request(TradeCenterListPacket(auction, picked_type_, picked_slot_, picked_item_,
                                                    static_cast<int16_t>(amount), static_cast<int32_t>(price),
                                                    auction ? trade_center_auction_hours(hour_index_) : uint8_t{0}));
    // Takes the focus off the price. The pick stays until rebuild_bag finds that the slot no
    // longer holds the item.
    price_field_.set_state(Textfield::NORMAL);
    set_message(true, "Sending...");
}

// The Text members are shared by several lines of the form, so each text must be drawn before the
// same member is changed for the next line.
void UITradeCenter::draw_listing_form() const {
    const Point<int16_t> p = get_position();
    label_text_.change_text("Your bag: click an item");
    label_text_.draw(DrawParams(listing_form_point(p, 12, 64)));

    for (int16_t c = 0; c < CELLS; ++c) {
        const Point<int16_t> corner = listing_form_cell(c);
        cell_.draw(DrawParams(listing_form_point(p, corner.x(), corner.y())));
        const BagEntry* entry = cell_entry(c);
        if (entry == nullptr)
            continue;
        draw_item_icon(entry->item_id, entry->count, corner,
                       listing_form_refused(entry->item_id) ? LISTING_FORM_UNTRADABLE_OPACITY : 1.0f);
        // All three values must match, so a different item that lands in the picked slot isn't
        // marked. With no pick the type is 0, which no entry has.
        if (entry->type == picked_type_ && entry->slot == picked_slot_ && entry->item_id == picked_item_)
            cell_selected_.draw(DrawParams(listing_form_point(p, corner.x(), corner.y())));
    }
    centre_text_.change_text(std::to_string(int32_t{bag_page_} + 1) + " / " + std::to_string(bag_page_count()));
    centre_text_.draw(DrawParams(listing_form_point(p, 125, 359)));

    const bool equip = picked_type_ == LISTING_FORM_EQUIP_TYPE;
    if (picked_item_ != 0) {
        const int16_t have = listing_form_count_at(picked_type_, picked_slot_);
        cell_.draw(DrawParams(listing_form_point(p, 252, 84)));
        draw_item_icon(picked_item_, have, Point<int16_t>(252, 84), 1.0f);
        std::string title = ItemData::get(picked_item_).get_name();
        if (equip) {
            const Inventory* inventory = UI::get().host().player_inventory();
            // Only the Equip object knows the upgrade level; without one the plain name is shown.
            const Equip* piece = inventory ? inventory->get_equip(InventoryType::EQUIP, picked_slot_) : nullptr;
            if (piece && piece->get_level() > 0)
                title += " +" + std::to_string(piece->get_level());
        }
        set_text_ellipsized(title_text_, title, LISTING_FORM_PICK_TITLE_WIDTH);
        title_text_.draw(DrawParams(listing_form_point(p, 296, 86)));
        label_text_.change_text("You have " + std::to_string(have));
        label_text_.draw(DrawParams(listing_form_point(p, 296, 104)));
    } else {
        help_text_.change_text("Click an item in your bag to pick it.");
        help_text_.draw(DrawParams(listing_form_point(p, 252, 86)));
    }

    label_text_.change_text("Amount");
    label_text_.draw(DrawParams(listing_form_point(p, 252, 138)));
    field120_.draw(DrawParams(listing_form_point(p, 252, 154)));
    if (picked_item_ != 0 && equip) {
        title_text_.change_text("1");
        title_text_.draw(DrawParams(listing_form_point(p, 257, 157)));
    } else {
        amount_field_.draw(p);
    }

    label_text_.change_text(tab_ == AUCTION ? "Starting price (gold)" : "Price (gold)");
    label_text_.draw(DrawParams(listing_form_point(p, 252, 192)));
    field160_.draw(DrawParams(listing_form_point(p, 252, 208)));
    price_field_.draw(p);

    if (tab_ == AUCTION) {
        label_text_.change_text("Auction time");
        label_text_.draw(DrawParams(listing_form_point(p, 252, 244)));
        // The four times stand 58 pixels apart, at x 252, 310, 368 and 426.
        for (size_t i = 0; i < hour_on_.size(); ++i)
            (i == hour_index_ ? hour_on_[i] : hour_off_[i])
                .draw(DrawParams(listing_form_point(p, 252 + 58 * static_cast<int32_t>(i), 262)));
        help_text_.change_text(
            "Bids hold the bidder's gold. Each new bid must beat the top bid by 5%. The top bid wins when time is up.");
    } else {
        help_text_.change_text("No fee. The item leaves your bag until it sells or you cancel it in My Trades.");
    }
    help_text_.draw(DrawParams(listing_form_point(p, 252, 338)));

    const TradeCenterMarket& market = TradeCenterMarket::get();
    // Shown only once the listings are known, so an unanswered request doesn't look like "0 / 10".
    if (market.have_mine) {
        label_text_.change_text("For sale now: " + std::to_string(market.mine.size()) + " / " +
                                std::to_string(MAX_OWN_LISTINGS));
        label_text_.draw(DrawParams(listing_form_point(p, 252, 390)));
    }
}

void UITradeCenter::show_cell_tooltip(Point<int16_t> relative) {
    const int32_t dx = relative.x();
    const int32_t dy = relative.y();
    for (int16_t c = 0; c < CELLS; ++c) {
        const BagEntry* entry = cell_entry(c);
        // The bag fills its cells without gaps, so after the first empty cell no later one can
        // match.
        if (entry == nullptr)
            break;
        const Point<int16_t> corner = listing_form_cell(c);
        // Only the 36 by 36 pixels of a cell count: cell 0 covers x 12 to 47, cell 1 starts at 50,
        // and 48 and 49 hit nothing.
        if (dx < corner.x() || dx >= corner.x() + 36 || dy < corner.y() || dy >= corner.y() + 36)
            continue;
        if (entry->type == LISTING_FORM_EQUIP_TYPE)
            UI::get().show_equip(Tooltip::TRADECENTER, entry->slot);
        else
            UI::get().show_item(Tooltip::TRADECENTER, entry->item_id);
        return;
    }
    // Reached when the cursor is over no item, so the last tooltip doesn't linger.
    UI::get().clear_tooltip(Tooltip::TRADECENTER);
}

}  // namespace pq
