// The shop packets: 305 fills and shows the shop window, 29 reloads its
// shown sell tab, 306 answers a buy or a sale.
#include "../../../support/stage_handler_fixture.h"

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "testserver/field_wire.h"
#include "ui/windows/commerce/ui_shop.h"

#include <gtest/gtest.h>

#include <memory>

namespace pq {
namespace {

using testserver::inventory_op;
using testserver::Packet;

// A shop row in the long form (with its display price) or the short one (k = 1).
Packet& shop_row(Packet& packet, int32_t item, int32_t price, int16_t display, int16_t limit, bool short_form = false) {
    // The values 11 and 12 are the same in every row and come back as alt_price and extra_value in
    // the first test. The i16 after the zeros selects the form: 1 goes straight on to the limit, 0
    // announces four more zero bytes and the display price. A short row therefore drops its
    // display argument.
    packet.i32(item).i32(price).i32(11).i32(12).zeros(2).i16(short_form ? 1 : 0);
    if (!short_form)
        packet.zeros(4).i16(display);
    return packet.i16(limit);
}

// Tonics in use slot 3; the shop window in its slot over the player, with
// the inventory window's tab art for its category areas.
class ShopHandlers : public test::StageHandlerTest {
protected:
    ShopHandlers() {
        NxWriter writer;
        for (const char* index : {"0", "1", "2", "3", "4"}) {
            auto& tab = writer.root()["UIWindow2.img"]["Item"]["Tab"]["disabled"][index];
            tab = NxPixels::solid(30, 19, 255, 255, 255);
        }
        const std::string path = (dir.path() / "UI.nx").string();
        writer.save(path);
        // The archive stays open in a member because nx_ui is a node of it for the whole test.
        // nx_ui is set before the window is built below, so the art is in place by then.
        file = std::make_unique<NxFile>(path);
        nx_ui = file->root();

        Inventory& inventory = player().get_inventory();
        for (InventoryType type : {InventoryType::EQUIP, InventoryType::USE, InventoryType::ETC})
            inventory.set_slotmax(type, 24);
        // Five tonics are the sole stock: sell tab 2 starts with one entry and sell tab 4 with
        // none, which the reload test counts on.
        inventory.add_item(InventoryType::USE, 3, 2000000, false, 0, 5, "", 0);
        shop = ui.state().put<UIShop>(player().get_look(), inventory);
    }
    // This body runs before the members are destroyed, so the window goes and nx_ui is emptied
    // while the archive is still open.
    ~ShopHandlers() override {
        ui.state().remove(UIElement::SHOP);
        nx_ui = NxNode();
    }

    std::unique_ptr<NxFile> file;
    UIShop* shop = nullptr;
};

TEST_F(ShopHandlers, AShopPacketResetsFillsAndShows) {
    shop->reset(1);
    // An etc good from an earlier shop goes in first. If the packet added to the list instead of
    // replacing it, the size would be 4 and an etc area would remain.
    shop->add_item(4000000, 1, 0, 0, 0, 0);
    Packet packet(305);
    packet.i32(9000000).i16(3);
    shop_row(packet, 2000000, 50, 0, 0);
    shop_row(packet, 1302000, 0, 5, 1);
    shop_row(packet, 2000001, 80, 0, 20, true);
    // The currency follows the last row, yet the first item is expected to be marked
    // special_currency.
    packet.i32(4310000);
    EXPECT_EQ(dispatch(packet), "");

    EXPECT_TRUE(shop->is_active());
    EXPECT_EQ(shop->currency(), 4310000);
    const auto& items = shop->buy_state().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].item_id, 2000000);
    EXPECT_EQ(items[0].price, 50);
    EXPECT_EQ(items[0].alt_price, 11);
    EXPECT_EQ(items[0].extra_value, 12);
    EXPECT_TRUE(items[0].special_currency);
    EXPECT_EQ(items[1].display_amount, 5);
    EXPECT_EQ(items[1].buy_max, 1);
    // The short row carries no display price, so the amount has to read as 0.
    EXPECT_EQ(items[2].display_amount, 0);
    EXPECT_EQ(items[2].buy_max, 20);
    EXPECT_EQ(shop->buy_state().count, 3);
    // Areas for equipment and use, none for the etc good of the old shop.
    EXPECT_NE(shop->get_button(UIShop::TAB_BUY_EQUIP), nullptr);
    EXPECT_NE(shop->get_button(UIShop::TAB_BUY_USE), nullptr);
    EXPECT_EQ(shop->get_button(UIShop::TAB_BUY_ETC), nullptr);
}

TEST_F(ShopHandlers, ACutShopPacketLeavesTheShopAsItWas) {
    Packet packet(305);
    packet.i32(9000000).i16(2);
    shop_row(packet, 2000000, 50, 0, 0);
    shop_row(packet, 2000001, 80, 0, 0);
    packet.i32(0);
    // The leading i32 and i16 plus one long row already exceed 30 bytes, so the body ends inside
    // the first row. The rows have to be read before the window is filled or shown.
    dispatch(packet, 30);
    EXPECT_FALSE(shop->is_active());
    EXPECT_TRUE(shop->buy_state().items.empty());
}

TEST_F(ShopHandlers, AnInventoryChangeReloadsOnlyTheShownSellTab) {
    shop->reset(1);
    shop->select_sell_tab(2);
    ASSERT_EQ(shop->sell_state().count, 1);
    // The operation names tab 2, slot 3 and the new count 7, so the shown entry goes from 5 to 7.
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(1, 2, 3, 7)})), "");
    ASSERT_EQ(shop->sell_state().count, 1);
    EXPECT_EQ(shop->sell_state().items[0].count, 7);

    shop->select_sell_tab(4);
    // The use stack changes while tab 4 is shown: the shown tab stays 4 and stays empty. Selecting
    // tab 2 again then reads the new count 9 from the inventory.
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(1, 2, 3, 9)})), "");
    EXPECT_EQ(shop->sell_state().tab, 4);
    EXPECT_EQ(shop->sell_state().count, 0);
    shop->select_sell_tab(2);
    EXPECT_EQ(shop->sell_state().items[0].count, 9);
}

TEST_F(ShopHandlers, TransactionAnswers) {
    struct Case {
        int8_t code;
        const char* line;  // empty: none
    };
    // Codes 0 and 8 stay silent, four codes have their own text, and 7 and -1 fall through to the
    // general line, which prints the code with its sign.
    const Case cases[] = {
        {0, ""},
        {8, ""},
        {2, "You don't have enough gold."},
        {3, "Your inventory is full."},
        {5, "You can't sell that item."},
        {9, "You don't have enough gold to recharge."},
        {7, "Transaction failed (code 7)."},
        {-1, "Transaction failed (code -1)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new messenger for each case keeps the previous case's line out of the comparison.
        fresh_messenger();
        EXPECT_EQ(dispatch(Packet(306).i8(c.code)), "");
        const std::vector<std::string> lines = status_lines();
        if (std::string(c.line).empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{c.line});
        }
    }
    fresh_messenger();
    // With no code byte in the body there is nothing to answer, so no line may appear, not even
    // the general one.
    dispatch(Packet(306), 0);
    EXPECT_TRUE(status_lines().empty());
}

}  // namespace
}  // namespace pq
