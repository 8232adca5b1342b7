// The inventory change and the gather and sort results reach the item and
// equipment windows when they exist.
#include "../../../support/stage_handler_fixture.h"

#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "nxwrite/nx_writer.h"
#include "testserver/field_wire.h"
#include "ui/windows/commerce/ui_stone_upgrade.h"
#include "ui/windows/commerce/ui_storage.h"
#include "ui/windows/inventory/ui_equip_inventory.h"
#include "ui/windows/inventory/ui_item_inventory.h"
#include "ui/windows/quest/ui_quest_helper.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using testserver::inventory_op;
using testserver::Packet;

// Potions in use slot 3 (5 of them), a sword worn in slot 11, both windows open.
class InventoryWindowHandlers : public test::StageHandlerTest {
protected:
    // The items go straight into the inventory before the windows are made on it, so a difference
    // seen later comes from the packet a test dispatches.
    InventoryWindowHandlers() {
        Inventory& inventory = player().get_inventory();
        for (InventoryType type : {InventoryType::EQUIP, InventoryType::USE})
            inventory.set_slotmax(type, 24);
        inventory.add_item(InventoryType::USE, 3, 2000000, false, 0, 5, "", 0);
        inventory.add_equip(InventoryType::EQUIPPED, 11, 1302000, false, 0, 7, 0, EquipStats{}, "", 0, 0, 0, 0, 0);
        items = ui.state().put<UIItemInventory>(inventory);
        equips = ui.state().put<UIEquipInventory>(inventory);
    }

    // Plain pointers to windows placed in the UI state. A test that removes a window must not use
    // its pointer afterwards.
    UIItemInventory* items = nullptr;
    UIEquipInventory* equips = nullptr;
};

// An operation reads as kind, inventory, slot and value: (1, 2, 3, 7) sets the count in use slot 3
// to 7, and (2, 1, -11, 4) moves an equip from worn slot 11 to slot 4. A negative slot stands for
// a worn one.
TEST_F(InventoryWindowHandlers, AnInventoryChangeReachesBothWindows) {
    // get_icon takes a slot but no tab, so the tab to look at has to be shown first.
    items->change_tab(InventoryType::USE);
    ASSERT_EQ(items->get_icon(3)->get_count(), 5);
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(1, 2, 3, 7)})), "");
    EXPECT_EQ(items->get_icon(3)->get_count(), 7);
    EXPECT_EQ(items->get_new_slot(), 3);

    // The sword is taken off into equip slot 4.
    items->change_tab(InventoryType::EQUIP);
    // The state before the move is asserted, so the icon leaving one window and appearing in the
    // other can only come from the packet.
    ASSERT_NE(equips->get_icon(11), nullptr);
    ASSERT_EQ(items->get_icon(4), nullptr);
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(2, 1, -11, 4)}, 1)), "");
    EXPECT_EQ(equips->get_icon(11), nullptr);
    EXPECT_NE(items->get_icon(4), nullptr);

    // And put on again.
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(2, 1, 4, -11)}, 2)), "");
    EXPECT_NE(equips->get_icon(11), nullptr);
    EXPECT_EQ(items->get_icon(4), nullptr);
}

TEST_F(InventoryWindowHandlers, AnInventoryChangeReachesTheStorageShownOrHidden) {
    // The potions are the only use item the player has, which is why index 0 of the player's list
    // is that stack throughout.
    auto* storage = ui.state().put<UIStorage>(player().get_inventory());
    storage->reset(1002002, 24, 0);
    storage->set_items({2}, {{{2000000, 100}}});
    storage->change_tab(2);
    ASSERT_EQ(storage->player_items().size(), 1u);
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(1, 2, 3, 7)})), "");
    EXPECT_EQ(storage->player_items()[0].count, 7);

    // A partial take-out settles when its stack arrives.
    storage->take_out_count(0, 30);
    // Drops what was sent up to here, the take-out included, so that the count of one below covers
    // only the answer to the inventory change.
    ui.host.packets.clear();
    // 107 is the 7 potions held plus the whole stored stack of 100, although only 30 were asked
    // for. The surplus has to go back, hence the store packet.
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(1, 2, 3, 107)})), "");
    ASSERT_EQ(ui.host.packets.size(), 1u);
    // Index 2 is the first byte after the two-byte opcode.
    EXPECT_EQ(ui.host.packets[0][2], 5);  // a store
    EXPECT_TRUE(storage->give_backs().empty());

    // Closing hides the storage but leaves it in the UI state, so it must go on following the
    // inventory: the count becomes 9 while it is hidden.
    storage->close();
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(1, 2, 3, 9)})), "");
    EXPECT_EQ(storage->player_items()[0].count, 9);
    ui.state().remove(UIElement::STORAGE);
}

TEST_F(InventoryWindowHandlers, GatherAndSortResultsSwitchTheButtonAndClearTheMarks) {
    // Sets a mark on equip slot 2 to be cleared. The gather result must leave it alone, and only
    // the sort result that follows takes it away, so the order of the two packets matters.
    items->modify(InventoryType::EQUIP, 2, 0, 0);
    EXPECT_EQ(dispatch(Packet(52)), "");
    EXPECT_TRUE(items->is_gather_done());
    EXPECT_EQ(items->get_new_slot(), 2);
    EXPECT_EQ(dispatch(Packet(53)), "");
    EXPECT_FALSE(items->is_gather_done());
    EXPECT_EQ(items->get_new_slot(), 0);
    EXPECT_EQ(items->get_new_tab(), InventoryType::NONE);
}

// The windows are optional for the handlers: the sword must still move from worn slot 11 to equip
// slot 4 when there is nothing to refresh.
TEST_F(InventoryWindowHandlers, WithoutTheWindowsTheChangeStillLands) {
    ui.state().remove(UIElement::ITEMINVENTORY);
    ui.state().remove(UIElement::EQUIPINVENTORY);
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(2, 1, -11, 4)}, 1)), "");
    EXPECT_EQ(dispatch(Packet(52)), "");
    EXPECT_EQ(player().get_inventory().get_item_id(InventoryType::EQUIP, 4), 1302000);
}

// The open-window packet's byte 0 toggles the equipment window like its key,
// once there is a player whose inventory it shows.
TEST_F(InventoryWindowHandlers, OpenWindowByteZeroOpensTheEquipmentWindow) {
    // The constructor's own equipment window has to go first, or the check for nullptr would find
    // it.
    ui.state().remove(UIElement::EQUIPINVENTORY);
    ui.state().update();
    EXPECT_EQ(dispatch(Packet(220).i8(0)), "");
    EXPECT_EQ(ui.state().get(UIElement::EQUIPINVENTORY), nullptr) << "no player yet";

    CharEntry entry;
    entry.id = 5;
    Stage::get().load_player(entry);
    // The host holds a plain pointer to the inventory, so it is set after the player has been
    // loaded. The same packet that did nothing before now opens the window.
    dynamic_cast<test::RecordingHost&>(UI::get().host()).inventory = &Stage::get().get_player().get_inventory();
    EXPECT_EQ(dispatch(Packet(220).i8(0)), "");
    UIElement* window = ui.state().get(UIElement::EQUIPINVENTORY);
    ASSERT_NE(dynamic_cast<UIEquipInventory*>(window), nullptr);
    EXPECT_TRUE(window->is_active());
}

TEST_F(InventoryWindowHandlers, AChangeWithoutRecordsEndsAStoneRun) {
    Inventory& inventory = player().get_inventory();
    inventory.add_item(InventoryType::USE, 5, 2040001, false, 0, 4, "", 0);
    static_cast<test::RecordingHost&>(UI::get().host()).inventory = &inventory;
    UIStoneUpgrade* upgrade = UI::get().emplace<UIStoneUpgrade>(2040001, 11);
    ASSERT_NE(upgrade, nullptr);
    upgrade->button_pressed(UIStoneUpgrade::BT_UNTIL_1);
    // Without this check the last expectations could pass on a run that had never begun.
    ASSERT_TRUE(upgrade->is_request_out());
    // The change with a record comes first because the empty one ends the run.
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(1, 2, 3, 6)})), "");
    EXPECT_TRUE(upgrade->is_running()) << "a change with a record is no answer";
    EXPECT_EQ(dispatch(testserver::modify_inventory({})), "");
    EXPECT_FALSE(upgrade->is_running());
    EXPECT_FALSE(upgrade->is_request_out());
    EXPECT_EQ(upgrade->get_status().get_text(), "The server stopped it.");
}

TEST_F(InventoryWindowHandlers, AnInventoryChangeRefreshesTheQuestHelpersItemLine) {
    // A quest that asks for seven of the potions in use slot 3.
    NxWriter quests;
    quests.root()["QuestInfo.img"]["2001"]["name"] = "Potion Run";
    auto& need = quests.root()["Check.img"]["2001"]["1"]["item"]["0"];
    need["id"] = 2000000;
    need["count"] = 7;
    quests.save("Quest.nx");
    nx_quest = nx_add_file("Quest.nx");
    // The guard resets the global archive node when the test is left, also when a failed ASSERT
    // returns early; otherwise later tests would see this quest.
    struct ArchiveReset {
        ~ArchiveReset() { nx_quest = NxNode(); }
    } reset;
    Inventory& inventory = player().get_inventory();
    static_cast<test::RecordingHost&>(UI::get().host()).inventory = &inventory;
    player().get_quests().add_started(2001, "");
    auto* helper = ui.state().put<UIQuestHelper>(player().get_quests());
    helper->track(2001);
    // Fetches the line anew and returns a copy, so no reference is held across the refresh that
    // the packet causes.
    const auto line = [helper] { return helper->get_tracked().at(0).lines.at(0); };
    ASSERT_EQ(helper->get_tracked().size(), 1u);
    // The space before the 5 is part of the match, so a count such as 15/7 would not pass.
    EXPECT_TRUE(line().get_text().ends_with(" 5/7")) << line().get_text();
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(1, 2, 3, 7)})), "");
    EXPECT_TRUE(line().get_text().ends_with(" 7/7")) << line().get_text();
    EXPECT_EQ(line().get_color(), Text::GREY);
}

}  // namespace
}  // namespace pq
