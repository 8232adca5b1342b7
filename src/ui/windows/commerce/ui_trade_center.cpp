/*
 * Runs a market window with four tabs: browsing, selling at a fixed price, auctioning, and the
 * player's own listings, bids and pickup box. It keeps view state such as tab, pages and picked
 * item, while the lists live in the shared TradeCenterMarket, which this code only reads. Actions
 * leave as requests, several of them after a question; answers come back as a new market version
 * that update notices, or as a message through take_result. On each update refresh_buttons works
 * out from tab, page and rows which buttons can act, and button_pressed turns a button id back
 * into its tab, cell or row action.
 */
#include "ui/windows/commerce/ui_trade_center.h"

#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "app/string_utils.h"
#include "ui/framework/tooltip.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/commerce/trade_center_requests.h"
#include "ui/windows/notice/ui_enter_number.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <algorithm>
#include <memory>

namespace pq {

namespace {

// The item_type value of an equip. Such an entry is drawn without a count, gets the equip tooltip
// from its slot data, and leaves the amount field disabled when it is the picked item.
constexpr uint8_t TRADE_CENTER_EQUIP_TYPE = 1;
// Row 0 starts 94 below the window's top and each further row 48 lower, so row 2 starts at 94 + 48
// * 2 = 190. The row buttons and the tooltip test repeat these distances as plain numbers and must
// move with them.
constexpr int16_t TRADE_CENTER_ROW_TOP = 94;
constexpr int16_t TRADE_CENTER_ROW_PITCH = 48;
// Title and status both start at x 60, so these widths end them at 220 and 225, with room left for
// the price, which is right-aligned at 330. A message starts at x 20 and so ends by 480.
constexpr int16_t TRADE_CENTER_TITLE_WIDTH = 160;
constexpr int16_t TRADE_CENTER_STATUS_WIDTH = 165;
constexpr int16_t TRADE_CENTER_MESSAGE_WIDTH = 460;

// Indexed by the tab number in change_tab, so the order here has to follow the order of the tabs.
constexpr const char* TRADE_CENTER_HINTS[] = {
    "Search by item name, or search with an empty box to see everything.",
    "Pick an item and set a price. It leaves your bag while it is for sale. No fee.",
    "Pick an item, a starting price and a time. The top bid wins when time is up.",
    "Bought items, won items and gold wait in your Pickup box.",
};

// Indexed by the row action, so the order has to follow the action values. The bid art appears
// twice because a first bid and a raised bid are separate actions with the same look.
constexpr const char* TRADE_CENTER_ROW_ART[] = {"BtBuy", "BtBid", "BtCancel", "BtClaim", "BtSellNow", "BtBid"};

// A window-relative point, computed wide and kept inside 16 bits.
Point<int16_t> trade_center_point(Point<int16_t> base, int32_t x, int32_t y) {
    // The sum is made in 32 bits first. A base of 32000 plus 1000 gives 33000, which is held at
    // 32767; a plain cast would wrap it to -32536 and throw the art to the opposite side.
    return {static_cast<int16_t>(std::clamp<int32_t>(base.x() + x, INT16_MIN, INT16_MAX)),
            static_cast<int16_t>(std::clamp<int32_t>(base.y() + y, INT16_MIN, INT16_MAX))};
}

int16_t trade_center_row_top(int16_t row) {
    return static_cast<int16_t>(TRADE_CENTER_ROW_TOP + TRADE_CENTER_ROW_PITCH * row);
}

std::string trade_center_gold(int64_t amount) {
    return format_thousands(amount) + " gold";
}

std::string trade_center_bids(int16_t count) {
    return count == 1 ? std::string("1 bid") : std::to_string(count) + " bids";
}

// The gold column of an auction: its top bid once there is one.
std::string trade_center_auction_gold(const MarketListing& listing) {
    // With a price of 500 and no bid this gives "500 gold"; once the top bid is 650 it gives "650
    // gold".
    return trade_center_gold(listing.top_bid >= 1 ? listing.top_bid : listing.price);
}

// The two tabs that show the listing form and the bag cells. They have no rows, and their page
// buttons turn the bag's pages.
bool trade_center_is_form(uint8_t tab) {
    return tab == UITradeCenter::SELL || tab == UITradeCenter::AUCTION;
}

// The request is complete before the question opens and is held by value in the callback, so the
// answer depends neither on this window nor on a listing that may have changed meanwhile.
// Answering no sends nothing.
void send_trade_center_yes(std::string question, PacketWriter request) {
    UI::get().emplace<UIYesNo>(std::move(question), [request](bool yes) {
        if (yes)
            send_trade_center_request(request);
    });
}

}  // namespace

UITradeCenter::UITradeCenter()
    : UIDragElement<PosQUILLTRADE>(Point<int16_t>(WIDTH, 20)),
      search_field_(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, Rectangle<int16_t>(251, 402, 65, 84), 20),
      amount_field_(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, Rectangle<int16_t>(257, 368, 157, 176), 5),
      price_field_(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, Rectangle<int16_t>(257, 408, 211, 230), 10),
      message_text_(Text::REGULAR_11, Text::LEFT, Text::WHITE),
      title_text_(Text::BOLD_12, Text::LEFT, Text::CHARCOAL),
      status_text_(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY),
      price_text_(Text::BOLD_12, Text::RIGHT, Text::CHARCOAL),
      subline_text_(Text::REGULAR_11, Text::RIGHT, Text::DIM_GREY),
      label_text_(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY),
      centre_text_(Text::REGULAR_11, Text::CENTER, Text::DIM_GREY),
      help_text_(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "", 236) {
    const NxNode art = nx_ui["UIWindow2.img"]["QuillTrade"];
    background_ = Texture(art["backgrnd"]);
    row_ = Texture(art["row"]);
    cell_ = Texture(art["cell"]);
    cell_selected_ = Texture(art["cellSel"]);
    coin_ = Texture(art["coin"]);
    field160_ = Texture(art["field160"]);
    field120_ = Texture(art["field120"]);
    // The art nodes are named by number, and the same number is the tab, category or hour index.
    // Reordering one of those indexes would therefore pair it with the wrong picture.
    for (size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        tab_on_[i] = Texture(art["tab"]["on"][n]);
        tab_off_[i] = Texture(art["tab"]["off"][n]);
        category_on_[i] = Texture(art["cat"]["on"][n]);
        category_off_[i] = Texture(art["cat"]["off"][n]);
        hour_on_[i] = Texture(art["hour"]["on"][n]);
        hour_off_[i] = Texture(art["hour"]["off"][n]);
    }
    for (size_t i = 0; i < 3; ++i) {
        sub_on_[i] = Texture(art["sub"]["on"][std::to_string(i)]);
        sub_off_[i] = Texture(art["sub"]["off"][std::to_string(i)]);
    }
    count_digits_ = Charset(nx_ui["Basic.img"]["ItemNo"], Charset::LEFT);

    // These areas carry only a position and a size. The tab, sub-tab and category areas repeat the
    // coordinates at which draw paints their art, so both places must change together.
    const auto area = [this](uint16_t id, int32_t x, int32_t y, int16_t w, int16_t h) {
        buttons[id] = std::make_unique<AreaButton>(trade_center_point({}, x, y), Point<int16_t>(w, h));
    };
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(478, 6));
    for (int32_t i = 0; i < 4; ++i)
        area(static_cast<uint16_t>(BT_TAB + i), 12 + 118 * i, 28, 112, 24);
    for (int32_t i = 0; i < 3; ++i)
        area(static_cast<uint16_t>(BT_SUB_TAB + i), 12 + 114 * i, 62, 110, 24);
    for (int32_t i = 0; i < 4; ++i)
        area(static_cast<uint16_t>(BT_HOUR + i), 252 + 58 * i, 262, 54, 24);
    // Categories and sub-tabs share the strip at y 62. They never compete for a click because
    // refresh_buttons activates the categories only on the browse tab and the sub-tabs only on the
    // player's own tab.
    for (int32_t i = 0; i < 4; ++i)
        area(static_cast<uint16_t>(BT_CATEGORY + i), 12 + 58 * i, 62, 54, 24);
    buttons[BT_SEARCH] = std::make_unique<PelkoButton>(art["BtSearch"], Point<int16_t>(412, 62));
    buttons[BT_PREV] = std::make_unique<PelkoButton>(art["BtPrev"], Point<int16_t>(12, 386));
    buttons[BT_NEXT] = std::make_unique<PelkoButton>(art["BtNext"], Point<int16_t>(428, 386));
    buttons[BT_CLAIM_ALL] = std::make_unique<PelkoButton>(art["BtClaimAll"], Point<int16_t>(388, 62));
    // Both submit buttons sit at the same spot; the tab decides which of the two is active and
    // drawn.
    buttons[BT_LIST] = std::make_unique<PelkoButton>(art["BtList"], Point<int16_t>(252, 300));
    buttons[BT_AUCTION] = std::make_unique<PelkoButton>(art["BtAuction"], Point<int16_t>(252, 300));
    for (int32_t c = 0; c < CELLS; ++c)
        area(static_cast<uint16_t>(BT_CELL + c), 12 + 38 * (c % 6), 84 + 38 * (c / 6), 36, 36);
    for (int16_t r = 0; r < ROWS; ++r) {
        for (int16_t k = 0; k < ROW_ACTIONS; ++k) {
            // The first four actions share the right-hand place, since at most one of them is
            // active in a row. Selling now and raising a bid can stand beside the cancel button,
            // so they get a place of their own further left.
            const int16_t x = k < SELL_NOW ? int16_t{412} : int16_t{338};
            auto button = std::make_unique<PelkoButton>(art[TRADE_CENTER_ROW_ART[k]],
                                                        Point<int16_t>(x, static_cast<int16_t>(105 + 48 * r)));
            button->set_active(false);
            // Ids run row by row, ROW_ACTIONS to a row. button_pressed undoes this with a division
            // for the row and a remainder for the action, and refresh_buttons builds ids by the
            // same formula, so all three must agree.
            buttons[static_cast<uint16_t>(BT_ROW + ROW_ACTIONS * r + k)] = std::move(button);
        }
    }

    // Escape in a focused field only takes the focus away. The callbacks here hold references to
    // the fields or to this window, so the window must stay at one address for as long as it
    // lives.
    const auto unfocus = [](Textfield& field) {
        field.set_key_callback(KeyAction::ESCAPE, [&field] { field.set_state(Textfield::NORMAL); });
    };
    // A new search starts at page 0, because the old page number may lie beyond the end of the new
    // result.
    search_field_.set_enter_callback([this](const std::string& text) {
        search_text_ = text;
        browse_page_ = 0;
        send_search();
    });
    // Enter in the price field does the same as the list and auction buttons.
    price_field_.set_enter_callback([this](const std::string&) { confirm_listing(); });
    for (Textfield* field : {&search_field_, &amount_field_, &price_field_})
        unfocus(*field);

    dimension = {WIDTH, HEIGHT};
    drag_area = {WIDTH, 20};
    // Must come after the fields and buttons exist, since it sets the state of both. Opening on
    // the browse tab already sends the first search, but that tab does not ask for the player's
    // own lists, hence the separate request after it.
    change_tab(BROWSE);
    request_own_data();
}

UITradeCenter::~UITradeCenter() = default;

const Button* UITradeCenter::get_button(uint16_t id) const {
    const auto it = buttons.find(id);
    return it != buttons.end() ? it->second.get() : nullptr;
}

// An id without a button is ignored, so callers need not check first.
void UITradeCenter::set_button_active(uint16_t id, bool active) {
    if (const auto it = buttons.find(id); it != buttons.end())
        it->second->set_active(active);
}

// A disabled button also shows its disabled look; an enabled one leaves
// that look only when it had it.
void UITradeCenter::set_button_enabled(uint16_t id, bool enabled) {
    const auto it = buttons.find(id);
    if (it == buttons.end())
        return;
    Button& button = *it->second;
    button.set_active(enabled);
    // The look is put back only from DISABLED because refresh_buttons calls this on every update.
    // Setting NORMAL each time would wipe out a hovered or pressed look straight away.
    if (!enabled)
        button.set_state(Button::DISABLED);
    else if (button.get_state() == Button::DISABLED)
        button.set_state(Button::NORMAL);
}

// The browse list is asked for again only while it is on show; the player's own lists are asked
// for on every tab.
void UITradeCenter::refresh() {
    if (tab_ == BROWSE)
        send_search();
    request_own_data();
}

// Sends the last submitted text, not what stands in the field. Turning a page or choosing a
// category therefore repeats the submitted search even if the player has begun typing another.
void UITradeCenter::send_search() {
    send_trade_center_request(
        TradeCenterSearchPacket(search_text_, browse_page_, trade_center_category_code(category_index_)));
}

void UITradeCenter::set_message(bool ok, const std::string& text) {
    message_ok_ = ok;
    message_text_.change_color(ok ? Text::WHITE : Text::GOLD);
    set_text_ellipsized(message_text_, text, TRADE_CENTER_MESSAGE_WIDTH);
}

// tab_ is set first because refresh_buttons reads it at the end. The picked item, the price and
// the page numbers are left alone, so a pick made for a fixed price is still there on the auction
// tab.
void UITradeCenter::change_tab(uint8_t tab) {
    tab_ = tab;
    UI::get().clear_tooltip(Tooltip::TRADECENTER);
    const bool form = trade_center_is_form(tab);
    search_field_.set_state(tab == BROWSE ? Textfield::NORMAL : Textfield::DISABLED);
    price_field_.set_state(form ? Textfield::NORMAL : Textfield::DISABLED);
    // An equip has no amount to enter, so the field stays disabled while one is picked.
    amount_field_.set_state(form && picked_type_ != TRADE_CENTER_EQUIP_TYPE ? Textfield::NORMAL : Textfield::DISABLED);
    if (tab < std::size(TRADE_CENTER_HINTS))
        set_message(true, TRADE_CENTER_HINTS[tab]);
    if (tab == BROWSE)
        send_search();
    else if (tab == MY_TRADES)
        request_own_data();
    refresh_buttons();
}

size_t UITradeCenter::own_list_size() const {
    const TradeCenterMarket& market = TradeCenterMarket::get();
    switch (sub_tab_) {
    case MY_LISTINGS:
        return market.mine.size();
    case MY_BIDS:
        return market.bids.size();
    default:
        return market.pickup.size();
    }
}

int16_t UITradeCenter::own_page_count() const {
    // Rounds up: ROWS + 1 entries give 2 * ROWS / ROWS = 2 pages. An empty list gives 0, raised to
    // 1, so that the last page index is never negative and can serve as an upper bound for the
    // page clamps.
    const size_t pages = (own_list_size() + ROWS - 1) / ROWS;
    return static_cast<int16_t>(std::clamp<size_t>(pages, 1, INT16_MAX));
}

int16_t UITradeCenter::row_count() const {
    // The browse list holds just the page that was received, so its rows are counted from its
    // start. The player's own lists are held whole and cut into pages here.
    if (tab_ == BROWSE)
        return static_cast<int16_t>(std::min<size_t>(ROWS, TradeCenterMarket::get().browse.size()));
    if (tab_ != MY_TRADES)
        return 0;
    const size_t size = own_list_size();
    const size_t start = static_cast<size_t>(std::max<int16_t>(own_page_, 0)) * ROWS;
    // A list may shrink while a later page is open; that page then has no rows until update moves
    // own_page_ back. Testing this first also keeps size - start from wrapping below zero.
    return start >= size ? int16_t{0} : static_cast<int16_t>(std::min<size_t>(ROWS, size - start));
}

// Null for a row outside the current page and for the pickup box, whose rows come from row_pickup.
// The pointer leads into the market's own list, so use it at once or copy the listing before
// anything can change that list.
const MarketListing* UITradeCenter::row_listing(int16_t row) const {
    if (row < 0 || row >= row_count())
        return nullptr;
    const TradeCenterMarket& market = TradeCenterMarket::get();
    const size_t index = static_cast<size_t>(own_page_) * ROWS + static_cast<size_t>(row);
    // own_page_ plays no part on the browse tab, as that list is already a single page.
    if (tab_ == BROWSE)
        return &market.browse[static_cast<size_t>(row)];
    if (sub_tab_ == MY_LISTINGS)
        return &market.mine[index];
    if (sub_tab_ == MY_BIDS)
        return &market.bids[index];
    return nullptr;
}

const PickupEntry* UITradeCenter::row_pickup(int16_t row) const {
    if (tab_ != MY_TRADES || sub_tab_ != PICKUP || row < 0 || row >= row_count())
        return nullptr;
    return &TradeCenterMarket::get().pickup[static_cast<size_t>(own_page_) * ROWS + static_cast<size_t>(row)];
}

// The level is added only for an equip above level 0 and the count only from 2 up: "Sword" at
// level 3 becomes "Sword +3", and five of "Arrow" become "Arrow x5".
std::string UITradeCenter::row_title(const MarketListing& listing) const {
    std::string title = ItemData::get(listing.item_id).get_name();
    if (const Equip* equip = trade_center_find_equip(listing.slot); equip && equip->get_level() > 0)
        title += " +" + std::to_string(equip->get_level());
    if (listing.count > 1)
        title += " x" + std::to_string(listing.count);
    return title;
}

UITradeCenter::RowTexts UITradeCenter::row_texts(int16_t row) const {
    RowTexts texts;
    // An entry may hold both an item and gold. The status then names the item, and the gold still
    // shows in the price column with a plus sign.
    if (const PickupEntry* entry = row_pickup(row)) {
        texts.title = entry->text;
        texts.status = entry->has_item ? "An item is waiting for you" : "Gold is waiting for you";
        if (entry->gold >= 1)
            texts.price = "+" + trade_center_gold(entry->gold);
        return texts;
    }
    const MarketListing* listing = row_listing(row);
    // A row without an entry gives empty texts, so the caller can draw the result without a check
    // of its own.
    if (listing == nullptr)
        return texts;
    texts.title = row_title(*listing);
    const std::string time_left = format_time_left(seconds_left(*listing));
    if (tab_ == BROWSE) {
        if (listing->is_auction()) {
            texts.status = "Seller: " + listing->seller +
                           (listing->bid_count < 1 ? std::string(", no bids yet") : ", " + trade_center_bids(listing->bid_count));
            texts.price = trade_center_auction_gold(*listing);
            texts.subline = time_left;
        } else {
            texts.status = "Seller: " + listing->seller;
            texts.price = trade_center_gold(listing->price);
            texts.subline = "Price";
        }
        // Being the top bidder replaces the seller line. An own listing keeps that line and gets a
        // label instead, which draw_row puts where the buy or bid button would be.
        if (listing->is_own())
            texts.own_label = true;
        else if (listing->is_auction() && listing->is_top_bidder())
            texts.status = "You are the top bidder";
    } else if (sub_tab_ == MY_LISTINGS) {
        if (listing->is_auction()) {
            texts.status = listing->bid_count < 1 ? std::string("Auction, no bids yet")
                                                  : "Auction, " + trade_center_bids(listing->bid_count);
            texts.price = trade_center_auction_gold(*listing);
            texts.subline = time_left;
        } else {
            texts.status = "Fixed price";
            texts.price = trade_center_gold(listing->price);
            texts.subline = "Price";
        }
    } else {
        // On the bids list the price column shows the player's own bid; the top bid appears in the
        // status line only when someone else holds it.
        texts.status = listing->is_top_bidder() ? std::string("You are the top bidder")
                                                : "Outbid: top is " + format_thousands(listing->top_bid);
        texts.price = trade_center_gold(listing->my_bid);
        texts.subline = time_left;
    }
    return texts;
}

std::string UITradeCenter::empty_text() const {
    if (tab_ == BROWSE) {
        if (!TradeCenterMarket::get().browse.empty())
            return {};
        // Judged by the submitted search and the category. Index 0 with no text counts as
        // unfiltered, so only then does an empty list mean that nothing is for sale.
        return !search_text_.empty() || category_index_ != 0 ? "Nothing found here. Try another name or category."
                                                              : "Nothing is for sale yet.";
    }
    if (tab_ != MY_TRADES || row_count() > 0)
        return {};
    switch (sub_tab_) {
    case MY_LISTINGS:
        return "You are not selling anything.";
    case MY_BIDS:
        return "You have no bids.";
    default:
        return "Your Pickup box is empty.";
    }
}

// The page from 0 and the page count for whatever the page buttons turn on this tab. Browsing uses
// the page last received, not browse_page_, which is the page last asked for and may be ahead of
// it.
std::pair<int16_t, int16_t> UITradeCenter::shown_page() const {
    const TradeCenterMarket& market = TradeCenterMarket::get();
    switch (tab_) {
    case BROWSE:
        return {market.page, market.page_count};
    case MY_TRADES:
        return {own_page_, own_page_count()};
    default:
        return {bag_page_, bag_page_count()};
    }
}

std::string UITradeCenter::page_line() const {
    const auto [page, count] = shown_page();
    // The page counts from 0 inside and from 1 on screen: page 0 of 3 reads "Page 1 / 3".
    std::string line = "Page " + std::to_string(int32_t{page} + 1) + " / " + std::to_string(count);
    if (tab_ == BROWSE)
        line += "  -  " + std::to_string(TradeCenterMarket::get().total) + " for sale";
    return line;
}

// Works everything out afresh from the current state, so it can be called at any time and as often
// as needed. Code that changes the tab, the pick or a page need not switch buttons itself.
void UITradeCenter::refresh_buttons() {
    const bool form = trade_center_is_form(tab_);
    set_button_active(BT_SEARCH, tab_ == BROWSE);
    for (uint16_t i = 0; i < 4; ++i) {
        set_button_active(static_cast<uint16_t>(BT_CATEGORY + i), tab_ == BROWSE);
        set_button_active(static_cast<uint16_t>(BT_HOUR + i), tab_ == AUCTION);
    }
    for (uint16_t i = 0; i < 3; ++i)
        set_button_active(static_cast<uint16_t>(BT_SUB_TAB + i), tab_ == MY_TRADES);

    const auto [page, count] = shown_page();
    // One pair of page buttons serves both layouts: under the bag cells on the form tabs, and at
    // the lower corners of the row list elsewhere.
    if (auto it = buttons.find(BT_PREV); it != buttons.end())
        it->second->set_position(form ? Point<int16_t>(12, 356) : Point<int16_t>(12, 386));
    if (auto it = buttons.find(BT_NEXT); it != buttons.end())
        it->second->set_position(form ? Point<int16_t>(178, 356) : Point<int16_t>(428, 386));
    set_button_enabled(BT_PREV, page > 0);
    // With 3 pages, page 1 gives 2 < 3 and the button works; page 2 gives 3 < 3 and it is
    // disabled.
    set_button_enabled(BT_NEXT, int32_t{page} + 1 < count);

    if (tab_ == MY_TRADES && sub_tab_ == PICKUP)
        set_button_enabled(BT_CLAIM_ALL, !TradeCenterMarket::get().pickup.empty());
    else
        set_button_active(BT_CLAIM_ALL, false);
    if (tab_ == SELL)
        set_button_enabled(BT_LIST, picked_item_ != 0);
    else
        set_button_active(BT_LIST, false);
    if (tab_ == AUCTION)
        set_button_enabled(BT_AUCTION, picked_item_ != 0);
    else
        set_button_active(BT_AUCTION, false);

    for (int16_t c = 0; c < CELLS; ++c)
        set_button_active(static_cast<uint16_t>(BT_CELL + c), form && cell_entry(c) != nullptr);

    const int16_t rows = row_count();
    for (int16_t r = 0; r < ROWS; ++r) {
        const auto id = [r](int16_t action) { return static_cast<uint16_t>(BT_ROW + ROW_ACTIONS * r + action); };
        // All actions of the row go off first, including for rows past the end, so no button is
        // left over from the listing that stood here before.
        for (int16_t k = 0; k < ROW_ACTIONS; ++k)
            set_button_active(id(k), false);
        if (r >= rows)
            continue;
        if (row_pickup(r) != nullptr) {
            set_button_active(id(CLAIM), true);
            continue;
        }
        const MarketListing* listing = row_listing(r);
        if (listing == nullptr)
            continue;
        if (tab_ == BROWSE) {
            // An own listing can't be bought or bid on, and an ended one can still stand in the
            // list until newer data arrives.
            if (!listing->is_own() && !listing->has_ended())
                set_button_active(id(listing->is_auction() ? BID : BUY), true);
        } else if (sub_tab_ == MY_LISTINGS) {
            set_button_active(id(CANCEL), true);
            // Selling now hands the item to the top bidder, so there must be a bid.
            set_button_active(id(SELL_NOW), listing->is_auction() && listing->top_bid > 0);
        } else {
            // On the bids list this button takes the bid back, while on the listings it stops the
            // sale; row_action tells the two apart by the sub-tab.
            set_button_active(id(CANCEL), true);
            set_button_active(id(RAISE_BID), !listing->has_ended() && !listing->is_top_bidder());
        }
    }
}

Button::State UITradeCenter::button_pressed(uint16_t id) {
    if (id == BT_CLOSE) {
        search_field_.set_state(Textfield::NORMAL);
        price_field_.set_state(Textfield::NORMAL);
        deactivate();
    } else if (id >= BT_TAB && id < BT_SUB_TAB) {
        change_tab(static_cast<uint8_t>(id - BT_TAB));
    } else if (id >= BT_SUB_TAB && id < BT_HOUR) {
        // The page goes back to 0 because the three lists differ in length, and the tooltip is
        // cleared because it belongs to a row of the old list.
        sub_tab_ = static_cast<uint8_t>(id - BT_SUB_TAB);
        own_page_ = 0;
        UI::get().clear_tooltip(Tooltip::TRADECENTER);
        refresh_buttons();
    } else if (id >= BT_HOUR && id < BT_CATEGORY) {
        hour_index_ = static_cast<uint8_t>(id - BT_HOUR);
    } else if (id >= BT_CATEGORY && id < BT_SEARCH) {
        category_index_ = static_cast<uint8_t>(id - BT_CATEGORY);
        browse_page_ = 0;
        send_search();
    } else if (id == BT_SEARCH) {
        search_text_ = search_field_.get_text();
        browse_page_ = 0;
        send_search();
    } else if (id == BT_PREV || id == BT_NEXT) {
        const int32_t step = id == BT_PREV ? -1 : 1;
        if (tab_ == BROWSE) {
            // Only the request moves here. The rows and the page line stay as they are until the
            // answer arrives, and update then takes over the page number that came with it.
            browse_page_ = static_cast<int16_t>(std::clamp<int32_t>(browse_page_ + step, 0, INT16_MAX));
            send_search();
        } else if (tab_ == MY_TRADES) {
            // The lower bound keeps page 0 in place when stepping back, and the upper bound is the
            // last page as the list stands now.
            own_page_ = static_cast<int16_t>(std::clamp<int32_t>(own_page_ + step, 0, own_page_count() - 1));
        } else {
            bag_page_ = static_cast<int16_t>(std::clamp<int32_t>(bag_page_ + step, 0, bag_page_count() - 1));
        }
        UI::get().clear_tooltip(Tooltip::TRADECENTER);
    } else if (id == BT_CLAIM_ALL) {
        // Id 0 is sent in place of a single entry's id to ask for the whole box; the button of a
        // row sends that entry's own id.
        send_trade_center_request(TradeCenterClaimPacket(0));
        set_message(true, "Picking up...");
    } else if (id == BT_LIST || id == BT_AUCTION) {
        confirm_listing();
    } else if (id >= BT_CELL && id < BT_ROW) {
        pick_bag_item(static_cast<int16_t>(id - BT_CELL));
    } else if (id >= BT_ROW && id < NUM_BUTTONS) {
        row_action(static_cast<int16_t>((id - BT_ROW) / ROW_ACTIONS), static_cast<int16_t>((id - BT_ROW) % ROW_ACTIONS));
    }
    return Button::NORMAL;
}

void UITradeCenter::row_action(int16_t row, int16_t action) {
    // Handled before the listing lookup, because a pickup row has no listing and would be turned
    // away there.
    if (action == CLAIM) {
        if (const PickupEntry* entry = row_pickup(row))
            send_trade_center_request(TradeCenterClaimPacket(entry->id));
        return;
    }
    // The button knows only its row number, so the row is looked up again at the press. If the
    // list has since become shorter, nothing happens.
    const MarketListing* found = row_listing(row);
    if (found == nullptr)
        return;
    // The prompt keeps the listing as it is now.
    const MarketListing listing = *found;
    const std::string name = row_title(listing);
    switch (action) {
    case BUY:
        // The request carries the same price the question shows, even if the listing changes while
        // the question is open.
        send_trade_center_yes("Buy " + name + " for " + trade_center_gold(listing.price) + "?",
                              TradeCenterBuyPacket(listing.id, listing.price));
        break;
    case BID:
    case RAISE_BID: {
        std::string question = "Bid on " + name + ". At least " + trade_center_gold(listing.min_bid) + ".";
        if (listing.my_bid > 0)
            question += " You pay only the difference to your bid now.";
        // The callback keeps just the listing's id; the amount comes from the prompt, which is
        // given MAX_PRICE and the least bid accepted at this moment.
        UI::get().emplace<UIEnterNumber>(
            std::move(question),
            [id = listing.id](int32_t amount) { send_trade_center_request(TradeCenterBidPacket(id, amount)); },
            MAX_PRICE, listing.min_bid);
        break;
    }
    case CANCEL:
        // The same action means taking back a bid on the bids list and ending a sale everywhere
        // else, with a different question and request for each.
        if (tab_ == MY_TRADES && sub_tab_ == MY_BIDS) {
            send_trade_center_yes("Take back your bid of " + trade_center_gold(listing.my_bid) +
                                      "? The gold goes to your Pickup box.",
                                  TradeCenterTakeBackPacket(listing.id));
        } else {
            std::string question = "Stop selling " + name + "? It goes to your Pickup box.";
            if (listing.bid_count > 0)
                question += " All bidders get their gold back.";
            send_trade_center_yes(std::move(question), TradeCenterCancelPacket(listing.id));
        }
        break;
    case SELL_NOW:
        send_trade_center_yes("Sell " + name + " now for " + trade_center_gold(listing.top_bid) + "?",
                              TradeCenterSellNowPacket(listing.id, listing.top_bid));
        break;
    default:
        break;
    }
}

void UITradeCenter::take_result(bool ok, const std::string& message) {
    set_message(ok, message);
    // Success empties the form for the next item. After a failure the pick and the price stay, so
    // the player can correct them and try again.
    if (ok && trade_center_is_form(tab_)) {
        reset_pick();
        price_field_.change_text("");
    }
    if (tab_ == BROWSE)
        send_search();
    request_own_data();
}

// The message is kept even while the window is hidden, but new lists are asked for only when it is
// open.
void UITradeCenter::take_notice(const std::string& message) {
    set_message(true, message);
    if (!is_active())
        return;
    if (tab_ == BROWSE)
        send_search();
    request_own_data();
}

void UITradeCenter::update() {
    UIElement::update();
    const TradeCenterMarket& market = TradeCenterMarket::get();
    // Compared for any difference, so work is done once per change of the market and not on every
    // update.
    if (market.version != seen_version_) {
        seen_version_ = market.version;
        browse_page_ = market.page;
        // If the open page was the third and only two remain, this moves to index 1. The page
        // count is at least 1, so the result can't fall below 0.
        own_page_ = std::min<int16_t>(own_page_, static_cast<int16_t>(own_page_count() - 1));
        UI::get().clear_tooltip(Tooltip::TRADECENTER);
    }
    // Comes before refresh_buttons, which reads the bag to decide which cells and page buttons can
    // act.
    rebuild_bag();
    refresh_buttons();
    const Point<int16_t> p = get_position();
    if (tab_ == BROWSE) {
        search_field_.update(p);
    } else if (trade_center_is_form(tab_)) {
        amount_field_.update(p);
        price_field_.update(p);
    }
}

void UITradeCenter::draw_item_icon(int32_t item_id, int16_t count, Point<int16_t> p, float opacity) const {
    const Point<int16_t> at = trade_center_point(get_position(), p.x(), p.y());
    ItemData::get(item_id).get_icon(false).draw(
        DrawParams(trade_center_point(at, 2, 34), opacity));
    // A count of 1 is not written. Callers pass 1 for an equip, so an equip never shows a number.
    if (count >= 2)
        count_digits_.draw_spaced(std::to_string(count), 1, DrawParams(trade_center_point(at, 2, 22)));
}

void UITradeCenter::draw_row(int16_t row) const {
    const Point<int16_t> p = get_position();
    const int16_t y = trade_center_row_top(row);
    row_.draw(DrawParams(trade_center_point(p, 12, y)));
    if (const MarketListing* listing = row_listing(row)) {
        // The title, status, price and label texts are shared by all rows, so each must be drawn
        // before the next row changes it.
        const int16_t count = listing->item_type == TRADE_CENTER_EQUIP_TYPE ? int16_t{1} : listing->count;
        draw_item_icon(listing->item_id, count, Point<int16_t>(16, static_cast<int16_t>(y + 4)), 1.0f);
    } else if (const PickupEntry* entry = row_pickup(row)) {
        if (entry->has_item) {
            const int16_t count = entry->item_type == TRADE_CENTER_EQUIP_TYPE ? int16_t{1} : entry->count;
            draw_item_icon(entry->item_id, count, Point<int16_t>(16, static_cast<int16_t>(y + 4)), 1.0f);
        } else {
            // An entry with gold alone has no item icon and shows the coin instead.
            coin_.draw(DrawParams(trade_center_point(p, 20, y + 36)));
        }
    }
    const RowTexts texts = row_texts(row);
    if (texts.own_label) {
        label_text_.change_text("Your item");
        label_text_.draw(DrawParams(trade_center_point(p, 420, y + 14)));
    }
    set_text_ellipsized(title_text_, texts.title, TRADE_CENTER_TITLE_WIDTH);
    title_text_.draw(DrawParams(trade_center_point(p, 60, y + 3)));
    set_text_ellipsized(status_text_, texts.status, TRADE_CENTER_STATUS_WIDTH);
    status_text_.draw(DrawParams(trade_center_point(p, 60, y + 22)));
    price_text_.change_text(texts.price);
    price_text_.draw(DrawParams(trade_center_point(p, 330, y + 3)));
    subline_text_.change_text(texts.subline);
    subline_text_.draw(DrawParams(trade_center_point(p, 330, y + 22)));
}

void UITradeCenter::draw(float alpha) const {
    const Point<int16_t> p = get_position();
    background_.draw(DrawParams(p));
    for (size_t i = 0; i < 4; ++i)
        (i == tab_ ? tab_on_[i] : tab_off_[i])
            .draw(DrawParams(trade_center_point(p, 12 + 118 * static_cast<int32_t>(i), 28)));

    if (tab_ == BROWSE) {
        for (size_t i = 0; i < 4; ++i)
            (i == category_index_ ? category_on_[i] : category_off_[i])
                .draw(DrawParams(trade_center_point(p, 12 + 58 * static_cast<int32_t>(i), 62)));
        field160_.draw(DrawParams(trade_center_point(p, 246, 62)));
        // The hint stands at the field's left edge and disappears on focus, so it never lies under
        // the caret.
        if (search_field_.empty() && search_field_.get_state() != Textfield::FOCUSED) {
            label_text_.change_text("Item name");
            label_text_.draw(DrawParams(trade_center_point(p, 251, 66)));
        }
        search_field_.draw(p);
    } else if (tab_ == MY_TRADES) {
        for (size_t i = 0; i < 3; ++i)
            (i == sub_tab_ ? sub_on_[i] : sub_off_[i])
                .draw(DrawParams(trade_center_point(p, 12 + 114 * static_cast<int32_t>(i), 62)));
    }

    if (trade_center_is_form(tab_)) {
        draw_listing_form();
    } else {
        const int16_t rows = row_count();
        for (int16_t r = 0; r < rows; ++r)
            draw_row(r);
        if (const std::string empty = empty_text(); !empty.empty()) {
            centre_text_.change_text(empty);
            centre_text_.draw(DrawParams(trade_center_point(p, 250, 200)));
        }
        centre_text_.change_text(page_line());
        centre_text_.draw(DrawParams(trade_center_point(p, 250, 389)));
    }

    message_text_.draw(DrawParams(trade_center_point(p, 20, 421)));

    // Buttons that cannot act still show, in their disabled look.
    const bool faded[] = {true, true, tab_ == SELL, tab_ == AUCTION, tab_ == MY_TRADES && sub_tab_ == PICKUP};
    // Runs parallel to the flags above, so both need the same order. The tab conditions matter
    // because the list and auction buttons share one place, and an inactive one would otherwise
    // show on tabs where it has no use.
    const uint16_t faded_ids[] = {BT_PREV, BT_NEXT, BT_LIST, BT_AUCTION, BT_CLAIM_ALL};
    for (size_t i = 0; i < std::size(faded_ids); ++i) {
        const auto* button = dynamic_cast<const PelkoButton*>(get_button(faded_ids[i]));
        // Active buttons are left to draw_buttons. A missing button, or one of another type, comes
        // out of the cast as null and is skipped.
        if (faded[i] && button && !button->is_active())
            button->draw_faded(p, 1.0f);
    }

    draw_buttons(alpha);
}

void UITradeCenter::show_row_tooltip(Point<int16_t> relative) {
    const int16_t rows = row_count();
    const int32_t dx = relative.x();
    const int32_t dy = relative.y();
    for (int16_t r = 0; r < rows; ++r) {
        // 98 is the row top of 94 plus the 4 by which draw_row lowers the icon. For row 1 the
        // tested area is y 146 to 181 and x 16 to 51, the 36 by 36 pixels of its icon.
        const int32_t top = 98 + TRADE_CENTER_ROW_PITCH * r;
        if (dx <= 15 || dx >= 52 || dy < top || dy >= top + 36)
            continue;
        if (const MarketListing* listing = row_listing(r)) {
            if (listing->item_type == TRADE_CENTER_EQUIP_TYPE)
                UI::get().show_equip(Tooltip::TRADECENTER, listing->slot);
            else
                UI::get().show_item(Tooltip::TRADECENTER, listing->item_id);
            return;
        }
        if (const PickupEntry* entry = row_pickup(r); entry && entry->has_item) {
            if (entry->item_type == TRADE_CENTER_EQUIP_TYPE)
                UI::get().show_equip(Tooltip::TRADECENTER, entry->slot);
            else
                UI::get().show_item(Tooltip::TRADECENTER, entry->item_id);
            return;
        }
        // The cursor is on this row's icon but there is no item to describe, as with gold alone.
        // No other row can match, so the search ends and the old tooltip is cleared.
        break;
    }
    UI::get().clear_tooltip(Tooltip::TRADECENTER);
}

Cursor::State UITradeCenter::send_cursor(bool clicked, Point<int16_t> cursor) {
    if (tab_ == BROWSE) {
        // The fields get the cursor first. When one of them answers with anything but IDLE, its
        // answer is returned and neither the tooltips nor the base class see this cursor event.
        if (const Cursor::State state = search_field_.send_cursor(cursor, clicked); state != Cursor::IDLE)
            return state;
    } else if (trade_center_is_form(tab_)) {
        for (Textfield* field : {&amount_field_, &price_field_})
            if (const Cursor::State state = field->send_cursor(cursor, clicked); state != Cursor::IDLE)
                return state;
    }

    // Both tooltip tests work in window coordinates, so they hold wherever the window has been
    // dragged.
    const Point<int16_t> relative = cursor - get_position();
    if (trade_center_is_form(tab_))
        show_cell_tooltip(relative);
    else
        show_row_tooltip(relative);

    return UIDragElementBase::send_cursor(clicked, cursor);
}

void UITradeCenter::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape) {
        search_field_.set_state(Textfield::NORMAL);
        price_field_.set_state(Textfield::NORMAL);
        deactivate();
    }
}

}  // namespace pq
