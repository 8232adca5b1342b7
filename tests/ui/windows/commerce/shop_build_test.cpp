// The shop window as built and as a shop fills it: its lists, scrolling,
// price texts, currency, category areas and the NPC art.
#include "shop_window_fixture.h"

namespace pq::test {
namespace {

using ShopBuild = ShopTest;

// Nothing has been reset or opened here, so this is the state the constructor alone leaves. A
// selection of -1 means no row, since 0 is the first one, and currency 0 is the state in which
// prices are in gold.
TEST_F(ShopBuild, StartsHiddenEmptyAndSilent) {
    UIShop& window = make_shop();
    EXPECT_FALSE(window.is_active());
    EXPECT_TRUE(window.buy_state().items.empty());
    EXPECT_EQ(window.buy_state().selection, -1);
    EXPECT_TRUE(window.sell_state().items.empty());
    EXPECT_EQ(window.sell_state().selection, -1);
    EXPECT_EQ(window.currency(), 0);
    EXPECT_TRUE(take_packets().empty());
}

// Nine rows are visible, so the furthest offset is the number of goods less nine: 12 goods stop at
// 3, and 9 goods cannot move. With 4 goods that difference is -5, and the offset must stay at 0.
TEST_F(ShopBuild, TheBuyListScrollsOnlyWithinItsGoods) {
    struct Case {
        size_t goods;
        std::vector<int16_t> offsets_down;  // after each step down
    };
    const Case cases[] = {
        {12, {1, 2, 3, 3, 3}},
        {9, {0, 0}},
        {4, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods);
        open_with(std::vector<int32_t>(c.goods, shop_items::TONIC));
        // The cursor has to be over the buy list, because the wheel step itself does not say which
        // list it is for.
        move(buy_row(0));
        shop().send_scroll(1.0);  // up at the top: nothing
        EXPECT_EQ(shop().buy_state().offset, 0);
        for (int16_t expected : c.offsets_down) {
            shop().send_scroll(-1.0);
            EXPECT_EQ(shop().buy_state().offset, expected);
        }
    }
}

// Digits are grouped in threes, with the minus sign kept in front. All cases go into one shop, so
// row i belongs to case i.
TEST_F(ShopBuild, PriceTexts) {
    struct Case {
        int32_t price;
        int16_t display;
        const char* text;
    };
    const Case cases[] = {
        {0, 5, "5 gold"},
        {0, 0, "0 gold"},
        {1234567, 0, "1,234,567 gold"},
        {-1234, 0, "-1,234 gold"},
        {40, 5, "40 gold"},  // the display price stands in only for a price of 0
    };
    UIShop& window = make_shop();
    window.reset(shop_npcs::KEEPER);
    for (const Case& c : cases)
        window.add_item(shop_items::TONIC, c.price, 0, 0, c.display, 0);
    ASSERT_EQ(window.buy_state().items.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(window.buy_state().items[i].price_text.get_text(), cases[i].text);
}

// The price text is made when the good is added, with the currency set at that moment. The first
// good keeps its Token text after the currency changes, so set_currency has to come before
// add_item.
TEST_F(ShopBuild, ACurrencyShopPricesInItsItem) {
    UIShop& window = make_shop();
    window.reset(shop_npcs::KEEPER);
    window.set_currency(shop_items::TOKEN);
    window.add_item(shop_items::TONIC, 1500, 0, 0, 0, 0);
    window.set_currency(shop_items::UNKNOWN);
    window.add_item(shop_items::TONIC, 3, 0, 0, 0, 0);
    const auto& items = window.buy_state().items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].price_text.get_text(), "1,500 Token");
    EXPECT_TRUE(items[0].special_currency);
    EXPECT_EQ(items[1].price_text.get_text(), "3 Coin");

    // A new shop is back to gold.
    window.reset(shop_npcs::KEEPER);
    // Reset has also emptied the list, so this good is entry 0 again.
    window.add_item(shop_items::TONIC, 3, 0, 0, 0, 0);
    EXPECT_EQ(window.buy_state().items[0].price_text.get_text(), "3 gold");
    EXPECT_FALSE(window.buy_state().items[0].special_currency);
}

// The areas stand 52 pixels apart from x 62, in tab order whatever the order of the goods. A
// missing kind leaves no gap: without setup goods, cash takes the fourth place at 218 instead of a
// fifth at 270.
TEST_F(ShopBuild, CategoryAreasOnlyForKindsPresentInTabOrder) {
    open_with({shop_items::PELT, shop_items::TICKET, shop_items::TONIC, shop_items::SWORD});
    struct Expected {
        uint16_t id;
        int16_t x;
    };
    // Equipment, use, etc, (no setup), cash.
    const Expected expected[] = {
        {UIShop::TAB_BUY_EQUIP, 62}, {UIShop::TAB_BUY_USE, 114}, {UIShop::TAB_BUY_ETC, 166}, {UIShop::TAB_BUY_CASH, 218}};
    for (const Expected& e : expected) {
        const Button* area = shop().get_button(e.id);
        ASSERT_NE(area, nullptr) << e.id;
        // An empty origin makes the bounds relative to the window.
        EXPECT_EQ(area->bounds({}).left(), e.x) << e.id;
        EXPECT_EQ(area->bounds({}).top(), 100) << e.id;
    }
    EXPECT_EQ(shop().get_button(UIShop::TAB_BUY_SETUP), nullptr);

    // The next shop's goods replace the areas.
    open_with({shop_items::STOOL});
    EXPECT_EQ(shop().get_button(UIShop::TAB_BUY_EQUIP), nullptr);
    ASSERT_NE(shop().get_button(UIShop::TAB_BUY_SETUP), nullptr);
    EXPECT_EQ(shop().get_button(UIShop::TAB_BUY_SETUP)->bounds({}).left(), 62);
}

// The window made with true has no art for the etc area, so the pelt gets none. Setup then moves
// up to the second place, 114, where 166 would show a gap left for etc.
TEST_F(ShopBuild, AKindWithoutTabArtIsSkipped) {
    make_shop(true);
    open_with({shop_items::TONIC, shop_items::PELT, shop_items::STOOL});
    EXPECT_EQ(shop().get_button(UIShop::TAB_BUY_ETC), nullptr);
    ASSERT_NE(shop().get_button(UIShop::TAB_BUY_USE), nullptr);
    ASSERT_NE(shop().get_button(UIShop::TAB_BUY_SETUP), nullptr);
    EXPECT_EQ(shop().get_button(UIShop::TAB_BUY_USE)->bounds({}).left(), 62);
    EXPECT_EQ(shop().get_button(UIShop::TAB_BUY_SETUP)->bounds({}).left(), 114);
}

// The order of the resets matters. The linked NPC comes after the tied one, so seeing the keeper's
// path again proves that the link was followed. The bare NPC comes last and must leave that path
// alone, yet still open the window.
TEST_F(ShopBuild, NpcArt) {
    UIShop& window = make_shop();
    window.reset(shop_npcs::KEEPER);
    EXPECT_EQ(window.npc_art(), "9000000.img/say");
    window.reset(shop_npcs::TIED);  // a later child needs strictly more frames
    EXPECT_EQ(window.npc_art(), "9000003.img/a");
    window.reset(shop_npcs::LINKED);
    EXPECT_EQ(window.npc_art(), "9000000.img/say");
    window.reset(shop_npcs::BARE);  // no art: the old animation stays
    EXPECT_EQ(window.npc_art(), "9000000.img/say");
    EXPECT_TRUE(window.is_active());
}

// The equip tab is shown first, and its rows carry no count. Rows follow the slots in rising order
// and keep the slot number, as the gaps at slots 1, 3 and 4 of the etc tab show.
TEST_F(ShopBuild, SellRowsFromTheShownTab) {
    add_equip(3, shop_items::CAP);
    add_item(InventoryType::ETC, 2, shop_items::PELT, 12);
    add_item(InventoryType::ETC, 5, shop_items::WIDE_NAME, 1);
    open_with({shop_items::TONIC});
    ASSERT_EQ(shop().sell_state().count, 1);
    EXPECT_EQ(shop().sell_state().items[0].slot, 3);
    EXPECT_FALSE(shop().sell_state().items[0].show_count);

    shop().select_sell_tab(4);
    ASSERT_EQ(shop().sell_state().count, 2);
    // This refers to an entry inside the list, so it is taken after the tab change that refills
    // the list.
    const UIShop::SellItem& pelt = shop().sell_state().items[0];
    EXPECT_EQ(pelt.slot, 2);
    EXPECT_EQ(pelt.count, 12);
    EXPECT_TRUE(pelt.show_count);
    EXPECT_EQ(pelt.price_text.get_text(), "7 gold");
    EXPECT_EQ(shop().sell_state().items[1].price_text.get_text(), "1,234,567 gold");
    // Rows past the list take no click.
    EXPECT_EQ(shop().get_button(UIShop::SELL_ROW + 1)->get_state(), Button::NORMAL);
    EXPECT_EQ(shop().get_button(UIShop::SELL_ROW + 2)->get_state(), Button::DISABLED);
}

}  // namespace
}  // namespace pq::test
