// The trade centre's selling form: the bag grid and its pages, picking, the
// checks before a listing goes out and the listing request.
#include "trade_centre_fixture.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"

#include <GLFW/glfw3.h>

namespace pq::test {
namespace {

namespace ts = testserver;
using UTF = UITradeCenter;

// Adds the shortcuts for a test that starts on a form tab with an empty packet record.
class ListingForm : public TradeCentreTest {
protected:
    UTF& open_on(uint8_t tab) {
        UTF& w = open();
        click_button(tab_button(tab));
        // Throws away the requests sent by opening and by the tab change, so the next take_packets
        // shows just what the form sent.
        take_packets();
        return w;
    }
    // Types into the focused field through the UI, then Enter.
    void type_and_enter(const std::string& text) {
        // Characters go to whichever field has focus, so the price field must be focused first,
        // which picking an item does.
        for (const char c : text)
            UI::get().send_char(static_cast<uint32_t>(c));
        UI::get().send_key(GLFW_KEY_ENTER, true);
        UI::get().send_key(GLFW_KEY_ENTER, false);
    }
};

TEST_F(ListingForm, FortyThreeItemsMakeTwoBagPagesTheSecondWithOne) {
    // A page holds 42 cells, so 43 stacks fill the first page and leave one on the second. The
    // checks below look at the first two cells of that page.
    for (int16_t slot = 1; slot <= 43; ++slot)
        add_item(InventoryType::ETC, slot, market_items::PELT, 2);
    // This item sits in the cash tab and would make the count 44 if that tab were listed.
    add_item(InventoryType::CASH, 1, market_items::GIFT, 1);
    UTF& w = open();
    click_button(tab_button(UTF::SELL));
    w.update();
    EXPECT_EQ(w.get_bag().size(), 43u) << "the cash tab is never listed";
    EXPECT_EQ(w.bag_page_count(), 2);
    click_button(UTF::BT_NEXT);
    w.update();
    EXPECT_EQ(w.get_bag_page(), 1);
    EXPECT_TRUE(w.get_button(UTF::BT_CELL)->is_active());
    EXPECT_FALSE(w.get_button(UTF::BT_CELL + 1)->is_active());
    EXPECT_FALSE(w.get_button(UTF::BT_NEXT)->is_active());

    const NxNode art = nx_ui["UIWindow2.img"]["QuillTrade"];
    // Naming the picture lets drawn_named find it: the button is inactive on the last page, but
    // its disabled look must still be drawn.
    name(art["BtNext"]["disabled"]["0"], "next off");
    draw_names();
    EXPECT_EQ(drawn_named("next off").size(), 1u);
}

TEST_F(ListingForm, PickingAnEquipDisablesTheAmountAndListsOne) {
    add_equip(1, market_items::SWORD, 2);
    UTF& w = open_on(UTF::SELL);
    w.update();
    // Typed before the pick to show that it has no effect: an equip always goes out with an amount
    // of 1.
    w.amount_field().change_text("7");
    click_button(UTF::BT_CELL);
    EXPECT_EQ(w.get_picked_item(), market_items::SWORD);
    EXPECT_EQ(w.amount_field().get_state(), Textfield::DISABLED);
    EXPECT_EQ(w.price_field().get_state(), Textfield::FOCUSED);
    EXPECT_EQ(w.get_message().get_text(), "Now type your price.");

    w.update();
    draw_names();
    bool one_drawn = false;
    // The "1" in the amount's place is title text, drawn as glyphs at (257, 157).
    for (const DrawnQuad& quad : drawn())
        if (quad.name == "glyph" && quad.left >= w.get_position().x() + 255 && quad.left < w.get_position().x() + 270 &&
            quad.top >= w.get_position().y() + 150 && quad.top < w.get_position().y() + 175)
            one_drawn = true;
    EXPECT_TRUE(one_drawn);

    w.price_field().change_text("900");
    click_button(UTF::BT_LIST);
    // After the mode come inventory type 1, slot 1, the item id, amount 1, price 900 and hours 0.
    // The fixed price form uses mode 4.
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{
                                  market_request(4, {{1, 1}, {1, 2}, {market_items::SWORD, 4}, {1, 2}, {900, 4}, {0, 1}})}));
    EXPECT_EQ(w.get_message().get_text(), "Sending...");
}

TEST_F(ListingForm, TheAmountMustBeWithinTheStack) {
    // The stack is in slot 4 but appears in the first cell, since the grid lists filled slots one
    // after another. Picking it fills in the whole stack of 20, and 21 is the first amount
    // refused.
    add_item(InventoryType::USE, 4, market_items::TONIC, 20);
    UTF& w = open_on(UTF::SELL);
    w.update();
    click_button(UTF::BT_CELL);
    w.update();
    EXPECT_EQ(w.amount_field().get_text(), "20");
    w.amount_field().change_text("21");
    w.price_field().change_text("100");
    click_button(UTF::BT_LIST);
    EXPECT_EQ(w.get_message().get_text(), "Amount: type a number from 1 to 20.");
    EXPECT_FALSE(w.is_message_ok());
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(ListingForm, ThePriceMustBeOneToABillion) {
    add_item(InventoryType::USE, 1, market_items::TONIC, 5);
    UTF& w = open_on(UTF::SELL);
    w.update();
    click_button(UTF::BT_CELL);
    w.update();
    // 0 and 1000000001 lie just outside the range. The empty text, comma, minus sign and leading
    // space are not plain digits, and the last value is far too large for the four-byte price in
    // the request.
    for (const char* price : {"0", "1000000001", "", "1,000", "-5", " 12", "99999999999"}) {
        w.price_field().change_text(price);
        click_button(UTF::BT_LIST);
        EXPECT_EQ(w.get_message().get_text(), "Price: type a number from 1 to 1,000,000,000.") << price;
    }
    EXPECT_TRUE(take_packets().empty());
    // The upper bound itself is accepted, so exactly one packet goes out after all those refusals.
    w.price_field().change_text("1000000000");
    click_button(UTF::BT_LIST);
    EXPECT_EQ(take_packets().size(), 1u);

    int64_t value = 0;
    // parse_number does not apply the price limit: it returns ten-digit values whole in 64 bits,
    // and the form checks the range afterwards. A leading plus sign is refused.
    EXPECT_TRUE(parse_number("9999999999", value));
    EXPECT_EQ(value, 9999999999);
    EXPECT_FALSE(parse_number("+1", value));
}

TEST_F(ListingForm, TheListingLimitIsCheckedLastAndOnlyOnceOwnDataCame) {
    add_item(InventoryType::USE, 1, market_items::TONIC, 5);
    UTF& w = open_on(UTF::SELL);
    w.update();
    click_button(UTF::BT_CELL);
    w.price_field().change_text("50");
    std::vector<ts::WireMarketListing> ten;
    for (int32_t id = 1; id <= 10; ++id)
        ten.push_back(market_listing(id, market_items::PELT));

    // Ten listings in the browse page say nothing of the player's own.
    feed(ts::market_page(0, 1, 10, ten));
    click_button(UTF::BT_LIST);
    EXPECT_EQ(take_packets().size(), 1u) << "no limit before the first own-data update";

    // From here the player's own ten listings are known and the limit applies. The steps below
    // break the amount, then the price, then neither, which shows the order of the checks: each
    // earlier fault hides the limit message.
    feed(ts::market_mine(ten, {}, {}));
    w.amount_field().change_text("6");
    click_button(UTF::BT_LIST);
    EXPECT_EQ(w.get_message().get_text(), "Amount: type a number from 1 to 5.");
    w.amount_field().change_text("5");
    w.price_field().change_text("0");
    click_button(UTF::BT_LIST);
    EXPECT_EQ(w.get_message().get_text(), "Price: type a number from 1 to 1,000,000,000.");
    w.price_field().change_text("50");
    click_button(UTF::BT_LIST);
    EXPECT_EQ(w.get_message().get_text(), "You already have 10 items for sale. Cancel one first.");
    EXPECT_TRUE(take_packets().empty());
}

TEST_F(ListingForm, AnItemMovedAwayDropsThePickOnTheNextStep) {
    add_item(InventoryType::USE, 2, market_items::TONIC, 5);
    UTF& w = open_on(UTF::SELL);
    w.update();
    click_button(UTF::BT_CELL);
    ASSERT_EQ(w.get_picked_item(), market_items::TONIC);
    // The bag changes without telling the window; the update that follows compares the pick with
    // the bag and drops it, clearing the amount as well.
    bag.remove(InventoryType::USE, 2);
    w.update();
    EXPECT_EQ(w.get_picked_item(), 0);
    EXPECT_EQ(w.amount_field().get_text(), "");
    EXPECT_EQ(w.amount_field().get_state(), Textfield::DISABLED);
    EXPECT_FALSE(w.get_button(UTF::BT_LIST)->is_active());

    // Confirming with nothing picked says so.
    w.confirm_listing();
    EXPECT_EQ(w.get_message().get_text(), "Pick an item from your bag first.");
}

TEST_F(ListingForm, AnUntradableItemIsFadedUnpickableAndStillHasItsTooltip) {
    add_item(InventoryType::ETC, 1, market_items::CHARM, 1);
    add_item(InventoryType::ETC, 2, market_items::GIFT, 1);
    UTF& w = open_on(UTF::SELL);
    w.update();
    // The cell stays an active button even though its item can't be picked; that is how the click
    // can bring up the explanation.
    click_button(UTF::BT_CELL);
    EXPECT_EQ(w.get_picked_item(), 0);
    EXPECT_EQ(w.get_message().get_text(), "This item can't be traded.");
    // Refused for its cash flag, although it lies in the etc tab, so the check looks at the item
    // and not just at the tab.
    click_button(UTF::BT_CELL + 1);
    EXPECT_EQ(w.get_picked_item(), 0);

    // Both icon pictures get the same label, so the test holds whichever of them the window draws.
    name(nx_item["Etc"]["0400.img"]["04002001"]["info"]["icon"], "charm");
    name(nx_item["Etc"]["0400.img"]["04002001"]["info"]["iconRaw"], "charm");
    draw_names();
    const std::vector<DrawnQuad> charm = drawn_named("charm");
    ASSERT_EQ(charm.size(), 1u);
    EXPECT_FLOAT_EQ(charm[0].color.a(), 0.35f);

    // The first cell's middle, window-relative (30, 102).
    w.send_cursor(false, w.get_position() + Point<int16_t>(30, 102));
    EXPECT_EQ(ui->state().tooltips, (std::vector<std::string>{"item " + std::to_string(market_items::CHARM)}));
}

TEST_F(ListingForm, EnterInThePriceFieldListsAnAuctionWithItsHours) {
    add_item(InventoryType::USE, 3, market_items::TONIC, 9);
    UTF& w = open_on(UTF::AUCTION);
    w.update();
    click_button(UTF::BT_CELL);
    EXPECT_EQ(w.get_message().get_text(), "Now type a starting price and pick the time.");
    // The pick has already moved the focus to the price field, so the digits land there and Enter
    // submits the form.
    type_and_enter("1500");
    // An auction uses mode 5 and has the same fields as a fixed price listing. The 9 is the whole
    // stack, and the 12 is the preselected time, since the test picks none.
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{market_request(
                                  5, {{2, 1}, {3, 2}, {market_items::TONIC, 4}, {9, 2}, {1500, 4}, {12, 1}})}));
    EXPECT_EQ(w.get_message().get_text(), "Sending...");
    EXPECT_EQ(w.price_field().get_state(), Textfield::NORMAL);

    // The pick and the price survive the change to SELL, which lists with hours 0.
    click_button(tab_button(UTF::SELL));
    w.update();
    click_button(UTF::BT_LIST);
    EXPECT_EQ(take_packets(), (std::vector<std::vector<uint8_t>>{market_request(
                                  4, {{2, 1}, {3, 2}, {market_items::TONIC, 4}, {9, 2}, {1500, 4}, {0, 1}})}));
}

}  // namespace
}  // namespace pq::test
