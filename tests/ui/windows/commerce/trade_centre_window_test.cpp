// The trade centre window on the recording backend: its requests, tabs,
// rows, row buttons and prompts, pages, pickup box and keys.
#include "trade_centre_fixture.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"

#include <GLFW/glfw3.h>

#include <span>

namespace pq::test {
namespace {

namespace ts = testserver;
using MarketWindow = TradeCentreTest;
using UT = UITradeCenter;

// Row buttons are numbered in blocks of ROW_ACTIONS: the buttons of row 2 start at BT_ROW + 2 *
// ROW_ACTIONS, and the action is added to that. Rows count from 0 on the visible page.
uint16_t market_row_button(int16_t row, int16_t action) {
    return static_cast<uint16_t>(UT::BT_ROW + UT::ROW_ACTIONS * row + action);
}

bool market_row_button_active(const UT& window, int16_t row, int16_t action) {
    const Button* button = window.get_button(market_row_button(row, action));
    // A missing button counts as inactive, so a row without an entry gives false, where
    // click_button would throw.
    return button && button->is_active();
}

TEST_F(MarketWindow, OpeningSearchesEverythingAsksForOwnDataAndShowsTheBrowseHint) {
    UT& w = open();
    // Opening sends two requests in this order: mode 1 searches with an empty text, page 0 and
    // category 0, and mode 6 asks for the player's own trades.
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{market_request(1, {{0, 2}, {0, 2}, {0, 1}}),
                                                                  market_request(6)}));
    EXPECT_EQ(w.get_tab(), UT::BROWSE);
    EXPECT_EQ(w.get_message().get_text(), "Search by item name, or search with an empty box to see everything.");
    EXPECT_EQ(w.get_message().get_color(), Text::WHITE);

    // A category, then a typed search, go out with their codes and text.
    click_button(UT::BT_CATEGORY + 3);
    w.search_field().change_text("ab");
    click_button(UT::BT_SEARCH);
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{market_request(1, {{0, 2}, {0, 2}, {4, 1}}),
                                                                  market_request(1, {{2, 2}, {'a' | 'b' << 8, 2}, {0, 2}, {4, 1}})}));
}

TEST_F(MarketWindow, EightListingsShowSixRows) {
    UT& w = open();
    std::vector<ts::WireMarketListing> eight;
    for (int32_t id = 1; id <= 8; ++id)
        eight.push_back(market_listing(id, market_items::TONIC));
    // The arguments are page 0, 2 pages, 8 listings in total and the listings themselves. The
    // window draws six rows even when a page brings more, and the page line shows the page counted
    // from 1.
    feed(ts::market_page(0, 2, 8, eight));
    EXPECT_EQ(w.row_count(), 6);
    name(nx_ui["UIWindow2.img"]["QuillTrade"]["row"], "row");
    draw_names();
    EXPECT_EQ(drawn_named("row").size(), 6u);
    EXPECT_EQ(w.page_line(), "Page 1 / 2  -  8 for sale");
    EXPECT_TRUE(w.get_button(UT::BT_NEXT)->is_active());
    EXPECT_FALSE(w.get_button(UT::BT_PREV)->is_active());
}

TEST_F(MarketWindow, AnEmptyBrowseSaysWhetherTheSearchFoundNothing) {
    UT& w = open();
    feed(ts::market_page(0, 1, 0, {}));
    EXPECT_EQ(w.empty_text(), "Nothing is for sale yet.");
    // No new server answer is fed after this click, so the text depends on the current category
    // and search along with the empty list.
    click_button(UT::BT_CATEGORY + 1);
    EXPECT_EQ(w.empty_text(), "Nothing found here. Try another name or category.");
    // Going back to the first category removes that filter, so the typed search alone has to
    // produce the "Nothing found" text below.
    click_button(UT::BT_CATEGORY);
    w.search_field().change_text("sword");
    click_button(UT::BT_SEARCH);
    EXPECT_EQ(w.empty_text(), "Nothing found here. Try another name or category.");
}

TEST_F(MarketWindow, TheBrowseRowsOfferOnlyWhatThePlayerMayDo) {
    UT& w = open();
    ts::WireMarketListing own = market_listing(1, market_items::TONIC);
    // Flag 1 marks the player's own listing, which offers neither buying nor bidding.
    own.flags = 1;
    // With no seconds left the auction is still listed, but it can't be bid on.
    ts::WireMarketListing ended = market_auction(2, market_items::PELT, 0);
    ts::WireMarketListing running = market_auction(3, market_items::PELT, 600);
    running.bid_count = 1;
    // Once there are bids, the row shows the top bid: 1,500 gold here, not the 3000 the helper put
    // in the price.
    running.top_bid = 1500;
    ts::WireMarketListing leading = market_auction(4, market_items::PELT, 600);
    // Flag 2 marks the player as the top bidder, and the status says so in place of the seller's
    // name.
    leading.flags = 2;
    feed(ts::market_page(0, 1, 5, {own, ended, running, leading, market_listing(5, market_items::TONIC)}));

    EXPECT_TRUE(w.row_texts(0).own_label);
    EXPECT_FALSE(market_row_button_active(w, 0, UT::BUY));
    EXPECT_FALSE(market_row_button_active(w, 0, UT::BID));
    EXPECT_EQ(w.row_texts(1).subline, "Ending now");
    EXPECT_FALSE(market_row_button_active(w, 1, UT::BID));
    EXPECT_TRUE(market_row_button_active(w, 2, UT::BID));
    EXPECT_EQ(w.row_texts(2).status, "Seller: Maren, 1 bid");
    EXPECT_EQ(w.row_texts(2).price, "1,500 gold");
    EXPECT_EQ(w.row_texts(2).subline, "Ends in 10m");
    EXPECT_EQ(w.row_texts(3).status, "You are the top bidder");
    EXPECT_TRUE(market_row_button_active(w, 4, UT::BUY));
    EXPECT_EQ(w.row_texts(4).status, "Seller: Maren");
    EXPECT_EQ(w.row_texts(4).price, "5,000 gold");
    EXPECT_EQ(w.row_texts(4).subline, "Price");
}

TEST_F(MarketWindow, AnEmptyMarketReadsPageOneOfOneWithBothPageButtonsInTheirDisabledLook) {
    UT& w = open();
    const NxNode art = nx_ui["UIWindow2.img"]["QuillTrade"];
    name(art["BtPrev"]["disabled"]["0"], "prev off");
    name(art["BtNext"]["disabled"]["0"], "next off");
    // Nothing has been fed yet, so this is the state before the first answer: an empty market
    // still counts as one page.
    EXPECT_EQ(w.page_line(), "Page 1 / 1  -  0 for sale");
    draw_names();
    // An inactive page button is not hidden: is_active is false, yet its disabled picture is drawn
    // once.
    EXPECT_EQ(drawn_named("prev off").size(), 1u);
    EXPECT_EQ(drawn_named("next off").size(), 1u);
    EXPECT_FALSE(w.get_button(UT::BT_PREV)->is_active());
    EXPECT_FALSE(w.get_button(UT::BT_NEXT)->is_active());
}

TEST_F(MarketWindow, MyTradesRowsAndTheirButtons) {
    UT& w = open();
    ts::WireMarketListing fixed = market_listing(1, market_items::TONIC);
    fixed.flags = 1;
    // 3700 seconds are 1 hour, 1 minute and 40 seconds; the row drops the seconds and reads "Ends
    // in 1h 1m".
    ts::WireMarketListing quiet = market_auction(2, market_items::PELT, 3700);
    ts::WireMarketListing bidden = market_auction(3, market_items::PELT, 3600);
    bidden.top_bid = 2000;
    bidden.bid_count = 3;
    ts::WireMarketListing top = market_auction(4, market_items::PELT, 100);
    // The player leads this auction, so My Bids shows the player's own bid of 1,800 and offers to
    // take it back but not to raise it.
    top.flags = 2;
    top.my_bid = 1800;
    ts::WireMarketListing outbid = market_auction(5, market_items::PELT, 100);
    // The top bid of 2500 is above the player's 2000 and flag 2 is not set, which makes this an
    // outbid row with a raise button.
    outbid.top_bid = 2500;
    outbid.my_bid = 2000;
    // The three lists are the player's listings, the player's bids and the pickup box, matching
    // the sub-tabs of My Trades.
    feed(ts::market_mine({fixed, quiet, bidden}, {top, outbid}, {}));
    click_button(tab_button(UT::MY_TRADES));
    EXPECT_EQ(take_packets().back(), market_request(6));

    EXPECT_EQ(w.row_texts(0).status, "Fixed price");
    EXPECT_EQ(w.row_texts(1).status, "Auction, no bids yet");
    EXPECT_EQ(w.row_texts(1).subline, "Ends in 1h 1m");
    EXPECT_EQ(w.row_texts(2).status, "Auction, 3 bids");
    EXPECT_EQ(w.row_texts(2).price, "2,000 gold");
    for (int16_t row = 0; row < 3; ++row)
        EXPECT_TRUE(market_row_button_active(w, row, UT::CANCEL)) << row;
    // Selling now needs a bid to sell to, so neither the fixed price row nor the auction without
    // bids offers it.
    EXPECT_FALSE(market_row_button_active(w, 0, UT::SELL_NOW));
    EXPECT_FALSE(market_row_button_active(w, 1, UT::SELL_NOW));
    EXPECT_TRUE(market_row_button_active(w, 2, UT::SELL_NOW));

    click_button(sub_tab_button(UT::MY_BIDS));
    w.update();
    EXPECT_EQ(w.row_texts(0).status, "You are the top bidder");
    EXPECT_EQ(w.row_texts(0).price, "1,800 gold");
    EXPECT_TRUE(market_row_button_active(w, 0, UT::CANCEL));
    EXPECT_FALSE(market_row_button_active(w, 0, UT::RAISE_BID));
    EXPECT_EQ(w.row_texts(1).status, "Outbid: top is 2,500");
    EXPECT_TRUE(market_row_button_active(w, 1, UT::RAISE_BID));
}

TEST_F(MarketWindow, ASubTabChangeResetsThePageAndAShorterMinePullsItBack) {
    UT& w = open();
    std::vector<ts::WireMarketListing> many;
    // Fourteen rows at six a page give pages of 6, 6 and 2, so two steps forward end on page index
    // 2 with two rows and no next page.
    for (int32_t id = 1; id <= 14; ++id)
        many.push_back(market_listing(id, market_items::TONIC));
    feed(ts::market_mine(many, many, {}));
    click_button(tab_button(UT::MY_TRADES));
    click_button(UT::BT_NEXT);
    w.update();
    click_button(UT::BT_NEXT);
    w.update();
    EXPECT_EQ(w.get_own_page(), 2);
    EXPECT_EQ(w.row_count(), 2);
    EXPECT_FALSE(w.get_button(UT::BT_NEXT)->is_active());

    // Eight listings leave page indexes 0 and 1, so the window moves back from 2 to 1 by itself.
    // The bids keep all fourteen, so index 1 would be valid there too, and the 0 below comes from
    // the sub-tab change.
    feed(ts::market_mine({many.begin(), many.begin() + 8}, many, {}));
    EXPECT_EQ(w.get_own_page(), 1);
    click_button(sub_tab_button(UT::MY_BIDS));
    EXPECT_EQ(w.get_own_page(), 0);
}

TEST_F(MarketWindow, PickupRowsShowItemsGoldAndTheCoin) {
    UT& w = open();
    // Covers the three kinds of entry: an item with gold, gold alone, and an item alone. The first
    // number is the entry's id, which the claim request sends, and the second is the gold.
    feed(ts::market_mine({}, {},
                         {{7, 1500, "Sold: Pelt", ts::WireMarketItem{4, ts::wire_stack(market_items::PELT, 3)}},
                          {8, 900, "Outbid on Pelt", {}},
                          {9, 0, "Won: Red Tonic", ts::WireMarketItem{2, ts::wire_stack(market_items::TONIC, 1)}}}));
    click_button(tab_button(UT::MY_TRADES));
    click_button(sub_tab_button(UT::PICKUP));
    w.update();

    EXPECT_EQ(w.row_texts(0).title, "Sold: Pelt");
    EXPECT_EQ(w.row_texts(0).status, "An item is waiting for you");
    EXPECT_EQ(w.row_texts(0).price, "+1,500 gold");
    EXPECT_EQ(w.row_texts(1).status, "Gold is waiting for you");
    // An entry without gold leaves the price empty instead of showing "+0 gold".
    EXPECT_EQ(w.row_texts(2).price, "");
    EXPECT_TRUE(market_row_button_active(w, 0, UT::CLAIM));

    name(nx_ui["UIWindow2.img"]["QuillTrade"]["coin"], "coin");
    name(nx_item["Etc"]["0400.img"]["04002000"]["info"]["icon"], "pelt");
    name(nx_item["Etc"]["0400.img"]["04002000"]["info"]["iconRaw"], "pelt");
    draw_names();
    // Two entries carry gold, but the coin is drawn once: it stands in for the picture in the row
    // that has no item.
    ASSERT_EQ(drawn_named("coin").size(), 1u);
    EXPECT_EQ(drawn_named("pelt").size(), 1u);

    // Drops the requests from opening and from the tab change, so the claims below stand alone.
    take_packets();
    click_button(market_row_button(1, UT::CLAIM));
    click_button(UT::BT_CLAIM_ALL);
    // Row 1 sends its entry id 8, not its row number. Id 0 in the same request claims everything.
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{market_request(10, {{8, 4}}),
                                                                  market_request(10, {{0, 4}})}));
    EXPECT_EQ(w.get_message().get_text(), "Picking up...");
    EXPECT_TRUE(w.is_message_ok());
}

TEST_F(MarketWindow, EquipTitlesShowTheirLevelAndStacksTheirCount) {
    UT& w = open();
    feed(ts::market_page(0, 1, 2, {market_equip(1, 3), market_listing(2, market_items::TONIC, 5)}));
    EXPECT_EQ(w.row_texts(0).title, "Short Sword +3");
    EXPECT_EQ(w.row_texts(1).title, "Red Tonic x5");

    const NxNode digits = nx_ui["Basic.img"]["ItemNo"];
    // The count over an icon is made of pictures from ItemNo, while title text is drawn as glyphs.
    // The "5" found below is therefore the stack's count and not the "x5" in the title.
    name(digits["5"], "5");
    name(digits["1"], "1");
    draw_names();
    EXPECT_EQ(drawn_named("5").size(), 1u);
    EXPECT_TRUE(drawn_named("1").empty()) << "an equip shows no count";
}

TEST_F(MarketWindow, EachPromptAsksItsQuestionAndSendsTheValuesItWasOpenedWith) {
    UT& w = open();
    ts::WireMarketListing auction = market_auction(3, market_items::PELT, 600);
    auction.bid_count = 2;
    auction.top_bid = 1500;
    // The player already has 1200 in this auction, which is why the prompt adds the sentence about
    // paying only the difference.
    auction.my_bid = 1200;
    // Replaces the helper's 1200; the prompt quotes this minimum from the listing.
    auction.min_bid = 1575;
    feed(ts::market_page(0, 1, 2, {market_listing(2, market_items::TONIC), auction}));
    take_packets();

    click_button(market_row_button(0, UT::BUY));
    EXPECT_EQ(notice_text(), "Buy Red Tonic for 2,000 gold?");
    // Declining sends nothing and leaves the row usable, so the same button can open the prompt
    // again.
    answer(false);
    EXPECT_TRUE(take_packets().empty());
    click_button(market_row_button(0, UT::BUY));
    answer(true);
    // The request carries the listing id and the price shown in the prompt.
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{market_request(2, {{2, 4}, {2000, 4}})}));

    click_button(market_row_button(1, UT::BID));
    EXPECT_EQ(notice_text(), "Bid on Pelt. At least 1,575 gold. You pay only the difference to your bid now.");
    enter("1600");
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{market_request(3, {{3, 4}, {1600, 4}})}));

    // The same auction appears as the player's listing and as the player's bid, so the cancel
    // button can be tried in both sub-tabs with the same id.
    feed(ts::market_mine({auction}, {auction}, {}));
    click_button(tab_button(UT::MY_TRADES));
    take_packets();
    click_button(market_row_button(0, UT::CANCEL));
    EXPECT_EQ(notice_text(), "Stop selling Pelt? It goes to your Pickup box. All bidders get their gold back.");
    answer(true);
    click_button(market_row_button(0, UT::SELL_NOW));
    // The offer is the current top bid, and the request below repeats that 1500 next to the id.
    EXPECT_EQ(notice_text(), "Sell Pelt now for 1,500 gold?");
    answer(true);
    click_button(sub_tab_button(UT::MY_BIDS));
    w.update();
    click_button(market_row_button(0, UT::CANCEL));
    EXPECT_EQ(notice_text(), "Take back your bid of 1,200 gold? The gold goes to your Pickup box.");
    answer(true);
    // CANCEL means different things by sub-tab: mode 7 withdraws the listing, while mode 9 takes
    // back the bid. The three requests are collected together, so their order is checked as well.
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{market_request(7, {{3, 4}}),
                                                                  market_request(8, {{3, 4}, {1500, 4}}),
                                                                  market_request(9, {{3, 4}})}));
}

TEST_F(MarketWindow, EscapeClosesTheWindowAndAFieldsEscapeOnlyUnfocusesIt) {
    UT& w = open();
    w.search_field().set_state(Textfield::FOCUSED);
    // Sent through the UI, the key reaches the focused field first, which uses it to give up its
    // focus; the window stays open.
    UI::get().send_key(GLFW_KEY_ESCAPE, true);
    UI::get().send_key(GLFW_KEY_ESCAPE, false);
    EXPECT_EQ(w.search_field().get_state(), Textfield::NORMAL);
    EXPECT_TRUE(w.is_active());

    // Handed straight to the window, past any field, with the escape argument set.
    w.send_key(0, true, true);
    EXPECT_FALSE(w.is_active());

    // The wheel does nothing.
    w.make_active();
    w.send_scroll(-1.0);
    EXPECT_EQ(w.get_browse_page(), 0);
}

}  // namespace
}  // namespace pq::test

namespace pq::test {
namespace {

// The status bar's trade button (launcher id 2) toggles the window; shown
// again it asks for a fresh search and the player's own data.
TEST_F(MarketWindow, TheTradeButtonTogglesTheWindowAndRefreshesItWhenShownAgain) {
    // The empty span means the game state opens no windows at the start, so the trade centre can
    // only come from the launcher entry.
    UIStateGame game{std::span<const UIStateGame::StartWindow>{}};
    const UIStateGame::LauncherEntry& entry = UIStateGame::launcher_entry(2);
    ASSERT_NE(entry.open, nullptr);
    EXPECT_EQ(entry.window, UIElement::TRADECENTER);

    entry.open(game);
    // This window lives in the game state and not in the fixture's, so the fixture's window_ stays
    // null and helpers that use it, such as click_button, can't be called here. The packets still
    // reach the fixture's host.
    auto* window = dynamic_cast<UITradeCenter*>(game.get(UIElement::TRADECENTER));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->is_active());
    EXPECT_EQ(take_packets().size(), 2u) << "the new window's search and own-data request";

    // The second press hides the window without sending anything.
    entry.open(game);
    EXPECT_FALSE(window->is_active());
    EXPECT_TRUE(take_packets().empty());

    entry.open(game);
    // The same pointer shows that hiding kept the window alive; it is shown again, not rebuilt,
    // and repeats the two requests of a first opening.
    EXPECT_EQ(game.get(UIElement::TRADECENTER), window);
    EXPECT_TRUE(window->is_active());
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{market_request(1, {{0, 2}, {0, 2}, {0, 1}}),
                                                                  market_request(6)}));
}

}  // namespace
}  // namespace pq::test
