// What the shop does with the player's clicks, keys and prompts.
#include "shop_window_fixture.h"

#include "app/core/configuration.h"
#include "audio/sound.h"
#include "ui/windows/notice/ui_enter_number.h"

namespace pq::test {
namespace {

using ShopBehaviour = ShopTest;
using Packets = std::vector<std::vector<uint8_t>>;

// Each row opens a fresh shop whose one good has its own limit. A limit of -1 gives no prompt, 1 a
// yes or no question, and 0 and 2 a count prompt that takes up to 100 and up to 2.
TEST_F(ShopBehaviour, TheBuyLimitChoosesThePrompt) {
    struct Case {
        int16_t limit;
        const char* prompt;  // empty: none
        const char* accepted;
        const char* refused;
    };
    const Case cases[] = {
        {-1, "", "", ""},
        {0, "How many are you willing to buy?", "100", "101"},
        {2, "How many are you willing to buy?", "2", "3"},
        {1, "Are you sure you want to buy it?", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        open_with({shop_items::TONIC}, 10, c.limit);
        click_button(UIShop::BUY_ROW);
        click_button(UIShop::BT_BUY);
        EXPECT_EQ(notice_text(), c.prompt);
        // The strings are compared as std::string because == on two const char* would compare
        // addresses. Leaving here for rows without a count also keeps std::stoi below from
        // throwing on an empty text.
        if (std::string(c.refused).empty())
            continue;
        enter(c.refused);
        // A refused count sends nothing and the buy button has to be pressed again, while the row
        // stays chosen. This check would also catch a packet left over from the -1 row, which runs
        // first and takes none itself.
        EXPECT_TRUE(take_packets().empty());
        click_button(UIShop::BT_BUY);
        enter(c.accepted);
        EXPECT_EQ(take_packets(), Packets{shop_request(0, 0, shop_items::TONIC, static_cast<int16_t>(std::stoi(c.accepted)))});
    }
    // The limit 1 question is the last one opened and is never answered, so nothing may have been
    // sent for it.
    EXPECT_TRUE(take_packets().empty());
}

// The tonic has 0 for both prices and a display price of 5, so it is listed yet cannot be bought.
// The blue tonic has price 0 too, but its second price of 3 is enough to bring up the question.
TEST_F(ShopBehaviour, OnlyAPriceOrSecondPriceMakesAGoodBuyable) {
    UIShop& window = make_shop();
    window.reset(shop_npcs::KEEPER);
    window.add_item(shop_items::TONIC, 0, 0, 0, 5, 1);  // shown as 5 gold, not for sale
    window.add_item(shop_items::BLUE_TONIC, 0, 3, 0, 5, 1);
    click_button(UIShop::BUY_ROW);
    click_button(UIShop::BT_BUY);
    EXPECT_EQ(notice(), nullptr);
    ASSERT_FALSE(status_lines().empty());
    EXPECT_EQ(status_lines().front(), "This item requires a special currency that's not supported.");
    EXPECT_TRUE(take_packets().empty());

    click_button(UIShop::BUY_ROW + 1);
    click_button(UIShop::BT_BUY);
    answer(true);
    // The request carries the good's place in the shop, 1, and a count of 1.
    EXPECT_EQ(take_packets(), Packets{shop_request(0, 1, shop_items::BLUE_TONIC, 1)});
}

// The filter leaves the goods at places 1, 3 and 5 of the whole shop, shown as rows 0, 1 and 2.
// Choosing row 2 must therefore send place 5; sending the row number would buy the pelt at place
// 2.
TEST_F(ShopBehaviour, ABuyUnderACategorySendsThePlaceInTheWholeShop) {
    open_with({shop_items::PELT, shop_items::TONIC, shop_items::PELT, shop_items::TONIC, shop_items::PELT,
               shop_items::BLUE_TONIC},
              10, 1);
    click_button(UIShop::TAB_BUY_USE);
    ASSERT_EQ(shop().buy_state().count, 3);
    // A second click on the chosen row buys as the button does.
    click_button(UIShop::BUY_ROW + 2);
    click_button(UIShop::BUY_ROW + 2);
    answer(true);
    EXPECT_EQ(take_packets(), Packets{shop_request(0, 5, shop_items::BLUE_TONIC, 1)});
}

// A stack asks for a count, and the stack's size is the upper bound: of 20 tonics, 21 is refused
// and 3 is sent. The request names inventory slot 4, not row 0 where the stack is shown.
TEST_F(ShopBehaviour, SellingAStack) {
    add_item(InventoryType::USE, 4, shop_items::TONIC, 20);
    open_with({shop_items::PELT});
    click_button(UIShop::TAB_SELL_USE);
    click_button(UIShop::SELL_ROW);
    click_button(UIShop::BT_SELL);
    EXPECT_EQ(notice_text(), "How many are you willing to sell?");
    enter("21");  // more than the stack
    EXPECT_TRUE(take_packets().empty());
    click_button(UIShop::BT_SELL);
    // The pointer is taken while the prompt is open, so that its state can still be checked once
    // the count has closed it.
    auto* prompt = dynamic_cast<UIEnterNumber*>(notice());
    ASSERT_NE(prompt, nullptr);
    enter("3");
    EXPECT_EQ(take_packets(), Packets{shop_request(1, 4, shop_items::TONIC, 3)});
    // The closed prompt gives the keys back, so Escape reaches the shop again.
    EXPECT_FALSE(prompt->is_active());
    EXPECT_NE(prompt->get_field().get_state(), Textfield::FOCUSED);
}

// A stack of one gets a yes or no question in place of the count prompt, and yes sends a count of
// 1. After a no the row is still chosen, so the button alone asks again.
TEST_F(ShopBehaviour, ASingleItemAsksFirstAndNoSendsNothing) {
    add_item(InventoryType::ETC, 2, shop_items::PELT, 1);
    open_with({shop_items::TONIC});
    click_button(UIShop::TAB_SELL_ETC);
    click_button(UIShop::SELL_ROW);
    click_button(UIShop::SELL_ROW);  // a second click sells with confirmation
    EXPECT_EQ(notice_text(), "Are you sure you want to sell it?");
    answer(false);
    EXPECT_TRUE(take_packets().empty());
    click_button(UIShop::BT_SELL);
    answer(true);
    EXPECT_EQ(take_packets(), Packets{shop_request(1, 2, shop_items::PELT, 1)});

    // And the buy prompt's no.
    open_with({shop_items::TONIC}, 10, 1);
    click_button(UIShop::BUY_ROW);
    click_button(UIShop::BT_BUY);
    answer(false);
    EXPECT_TRUE(take_packets().empty());
}

// The ticked box makes a right click sell without a prompt. Twelve pelts in slots 1 to 12 make
// each row's slot easy to tell and give the list room to scroll. The test needs the box clear at
// the start, though Configuration keeps that setting beyond one shop.
TEST_F(ShopBehaviour, RightClickSellsAtOnceWhenTheBoxIsTicked) {
    for (int16_t slot = 1; slot <= 12; ++slot)
        add_item(InventoryType::ETC, slot, shop_items::PELT, 1);
    open_with({shop_items::TONIC});
    click_button(UIShop::TAB_SELL_ETC);

    shop().rightclick(shop().get_position() + sell_row(0));
    EXPECT_TRUE(take_packets().empty());  // box clear: nothing

    click_button(UIShop::CHECKBOX);
    EXPECT_TRUE(shop().sells_on_rightclick());
    // send_scroll takes a step but no position, so the cursor is first put over the sell list to
    // make that list the one that scrolls.
    move(sell_row(0));
    shop().send_scroll(-1.0);
    shop().send_scroll(-1.0);
    ASSERT_EQ(shop().sell_state().offset, 2);
    shop().rightclick(shop().get_position() + sell_row(1));
    EXPECT_EQ(notice(), nullptr);
    // With the list two rows down, visible row 1 is entry 3 counting from 0, which is the pelt in
    // slot 4.
    EXPECT_EQ(take_packets(), Packets{shop_request(1, 4, shop_items::PELT, 1)});
    // Outside the sell column: nothing.
    shop().rightclick(shop().get_position() + buy_row(1));
    EXPECT_TRUE(take_packets().empty());
}

// The tick is read back from the second shop and from Configuration, so it must be stored outside
// the state that a new shop replaces.
TEST_F(ShopBehaviour, TheBoxOutlivesAShop) {
    open_with({shop_items::TONIC});
    click_button(UIShop::CHECKBOX);
    open_with({shop_items::TONIC});
    EXPECT_TRUE(shop().sells_on_rightclick());
    EXPECT_TRUE(Configuration::get().get_shop_check());
}

// The selection is a row number, so it stays valid just as long as that row holds the same stack.
// The rows start as slots 1, 2 and 3, with row 1, the blue tonics of slot 2, chosen.
TEST_F(ShopBehaviour, ARefreshKeepsTheChoiceOnlyOnTheSameStack) {
    add_item(InventoryType::USE, 1, shop_items::TONIC, 1);
    add_item(InventoryType::USE, 2, shop_items::BLUE_TONIC, 5);
    add_item(InventoryType::USE, 3, shop_items::TONIC, 1);
    open_with({shop_items::PELT});
    click_button(UIShop::TAB_SELL_USE);
    click_button(UIShop::SELL_ROW + 1);
    ASSERT_EQ(shop().sell_state().selection, 1);

    // A count change leaves the row where it was.
    inventory.modify(InventoryType::USE, 2, 1, 4, InventoryMove::NONE);
    // Tab 2 is the use tab. The stack in slot 2 went from 5 to 4, but row 1 is still slot 2, so
    // the choice holds.
    shop().refresh_sell_tab(2);
    EXPECT_EQ(shop().sell_state().selection, 1);

    // The first stack sold: the rows move up and the chosen row now holds
    // the tonic of slot 3, which the next press must not sell.
    inventory.modify(InventoryType::USE, 1, 3, 0, InventoryMove::WITHIN_TAB);
    shop().refresh_sell_tab(2);
    ASSERT_EQ(shop().sell_state().count, 2);
    // Slot 2 has moved up to row 0 and slot 3 to row 1. The choice is dropped, neither kept on row
    // 1 nor moved along with the blue tonics.
    EXPECT_EQ(shop().sell_state().selection, -1);
    click_button(UIShop::BT_SELL);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_TRUE(take_packets().empty());

    // Another tab: the choice goes too.
    click_button(UIShop::SELL_ROW);
    click_button(UIShop::TAB_SELL_ETC);
    EXPECT_EQ(shop().sell_state().selection, -1);
}

// The 27 letters of the first name are shown whole. The second keeps 28 letters before its two
// dots, the third 27, where the cut steps back to a character boundary.
TEST_F(ShopBehaviour, LongSellNamesAreCutAtACharacterBoundary) {
    struct Case {
        int32_t item;
        const char* shown;
    };
    const Case cases[] = {
        {shop_items::LONG_NAME, "Abcdefghijklmnopqrstuvwxyza"},
        {shop_items::LONGER_NAME, "Abcdefghijklmnopqrstuvwxyzab.."},
        {shop_items::WIDE_NAME, "Abcdefghijklmnopqrstuvwxyza.."},
    };
    // Slots count from 1, and filling them in the order of the cases lets row i be checked against
    // case i.
    for (int16_t i = 0; i < static_cast<int16_t>(std::size(cases)); ++i)
        add_item(InventoryType::ETC, static_cast<int16_t>(i + 1), cases[i].item, 1);
    open_with({shop_items::TONIC});
    shop().select_sell_tab(4);
    // The count must hold before the loop, which would otherwise index past the end of the list.
    ASSERT_EQ(shop().sell_state().count, static_cast<int16_t>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shop().sell_state().items[i].name.get_text(), cases[i].shown);
}

// An equip is reported by its slot, 3, while other items and goods for sale are reported by item
// id. The sell side opens on the equip tab, so the cap is in row 0 without a tab click.
TEST_F(ShopBehaviour, TooltipsFollowTheRowUnderTheCursor) {
    add_equip(3, shop_items::CAP);
    add_item(InventoryType::USE, 6, shop_items::TONIC, 4);
    open_with({shop_items::PELT});
    move(sell_row(0));
    EXPECT_EQ(ui->state().tooltips, (std::vector<std::string>{"equip 3"}));
    click_button(UIShop::TAB_SELL_USE);
    // The host collects tooltips in order, so the earlier entries are cleared to leave those of
    // the two moves that follow.
    ui->state().tooltips.clear();
    move(sell_row(0));
    move(buy_row(0));
    EXPECT_EQ(ui->state().tooltips, (std::vector<std::string>{"item 2000000", "item 4000000"}));
}

// The two token stacks lie in slots 1 and 7 of one tab and are added up: 30 + 1200 = 1,230. With
// no currency set the line shows the gold. update() runs after each change and before the text is
// read.
TEST_F(ShopBehaviour, TheMoneyLineCountsTheCurrencyInItsOwnTab) {
    add_item(InventoryType::ETC, 1, shop_items::TOKEN, 30);
    add_item(InventoryType::ETC, 7, shop_items::TOKEN, 1200);
    inventory.set_gold(98765);
    UIShop& window = make_shop();
    window.reset(shop_npcs::KEEPER);
    window.update();
    EXPECT_EQ(window.money_text(), "98,765");
    window.set_currency(shop_items::TOKEN);
    window.update();
    EXPECT_EQ(window.money_text(), "1,230 Token");
}

// The two kinds of tab differ: a sell tab that is already shown still makes its sound but keeps
// the chosen row, while a buy category area makes no sound on the first click or the second.
TEST_F(ShopBehaviour, APressedTabSoundsAndChangesNothing) {
    add_item(InventoryType::EQUIP, 1, shop_items::CAP, 1);
    open_with({shop_items::TONIC, shop_items::PELT});
    click_button(UIShop::BUY_ROW + 1);
    click_button(UIShop::SELL_ROW);
    ui->host.sounds.clear();
    click_button(UIShop::TAB_SELL_EQUIP);
    EXPECT_EQ(ui->host.sounds, std::vector<Sound::Name>{Sound::Tab});
    EXPECT_EQ(shop().sell_state().selection, 0);

    ui->host.sounds.clear();
    click_button(UIShop::TAB_BUY_USE);
    EXPECT_EQ(ui->host.sounds, std::vector<Sound::Name>{});
    // The first click filters the two goods down to the tonic. The second must not turn the filter
    // off again, which would bring the count back to 2.
    EXPECT_EQ(shop().buy_state().count, 1);
    ui->host.sounds.clear();
    click_button(UIShop::TAB_BUY_USE);  // a pressed category area: nothing at all
    EXPECT_TRUE(ui->host.sounds.empty());
    EXPECT_EQ(shop().buy_state().count, 1);
}

// Escape and the exit button must both close the window and send exactly one leave packet. The
// third argument of send_key is what marks the key as Escape.
TEST_F(ShopBehaviour, EscapeLeaves) {
    open_with({shop_items::TONIC});
    shop().send_key(0, true, true);
    EXPECT_FALSE(shop().is_active());
    EXPECT_EQ(take_packets(), Packets{shop_leave()});

    open_with({shop_items::TONIC});
    click_button(UIShop::BT_EXIT);
    EXPECT_FALSE(shop().is_active());
    EXPECT_EQ(take_packets(), Packets{shop_leave()});
}

}  // namespace
}  // namespace pq::test
