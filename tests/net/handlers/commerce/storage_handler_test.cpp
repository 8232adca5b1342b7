// The storage answers (309): a storage opens and fills the window, a tab's
// stacks or the gold change, refusals become red status lines, and cut or
// short bodies change nothing and give the clicks back.
#include "../../../support/stage_handler_fixture.h"

#include "net/handlers/commerce/storage_handler.h"
#include "testserver/field_wire.h"
#include "ui/windows/commerce/ui_storage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pq::test {
namespace {

using testserver::Packet;
using testserver::wire_equip;
using testserver::wire_stack;
using Stacks = std::vector<UIStorage::StorageItem>;

// Named after the handler it tests; the test namespace keeps the two apart.
class StorageHandler : public StageHandlerTest {
protected:
    StorageHandler() {
        Inventory& inventory = player().get_inventory();
        for (InventoryType type : {InventoryType::EQUIP, InventoryType::USE, InventoryType::ETC})
            inventory.set_slotmax(type, 24);
    }
    // This runs after every test, including the one that never gets a window opened.
    ~StorageHandler() override { ui.state().remove(UIElement::STORAGE); }

    // The window a first storage opened, with a few stacks of every kind.
    UIStorage& opened() {
        // The starting point of most tests below: 48 slots, 5000 gold, one equip in tab 1, stacks
        // of 100 and 5 in tab 2, and 3 of an item in tab 4.
        EXPECT_EQ(dispatch(testserver::storage_opened(
                      1002002, 48, 5000,
                      {wire_equip(1302000), wire_stack(2000000, 100), wire_stack(2000001, 5), wire_stack(4000000, 3)})),
                  "");
        UIStorage* storage = UI::get().get_element<UIStorage>();
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // reference. The exception ends the test before a null window is used.
        if (storage == nullptr)
            throw std::runtime_error("no storage window");
        return *storage;
    }
};

TEST_F(StorageHandler, AStorageOpensWithEveryStackInItsTab) {
    // The expected tab equals the millions of the item id: 1302000 goes to tab 1, 4000000 to tab
    // 4. The ids 999999 and 6000000 would give 0 and 6, outside tabs 1 to 5, so they show up in no
    // tab, and the records after them must still be read correctly.
    EXPECT_EQ(dispatch(testserver::storage_opened(
                  1002002, 48, 5000,
                  {wire_stack(2000000, 100), wire_equip(1302000), wire_stack(999999, 1), wire_stack(6000000, 1),
                   wire_stack(4000000, 3), wire_equip(1002000)})),
              "");
    UIStorage* storage = UI::get().get_element<UIStorage>();
    ASSERT_NE(storage, nullptr);
    EXPECT_TRUE(storage->is_active());
    EXPECT_EQ(storage->npc_id(), 1002002);
    EXPECT_EQ(storage->slot_count(), 48);
    EXPECT_EQ(storage->gold(), 5000);
    // Within a tab the stacks keep the order they were sent in, although other kinds lie between
    // them. An equip counts as 1.
    EXPECT_EQ(storage->items_of(1), (Stacks{{1302000, 1}, {1002000, 1}}));
    EXPECT_EQ(storage->items_of(2), (Stacks{{2000000, 100}}));
    EXPECT_EQ(storage->items_of(3), Stacks{});
    EXPECT_EQ(storage->items_of(4), (Stacks{{4000000, 3}}));
    EXPECT_EQ(storage->items_of(5), Stacks{});
    // The equip tab shows first.
    EXPECT_EQ(storage->storage_icons().size(), 2u);
}

TEST_F(StorageHandler, ATabUpdateReplacesThatTabOnly) {
    UIStorage& storage = opened();
    storage.change_tab(2);
    // Mask 8 stands for tab 2. The new stacks replace 100 and 5 in the order sent, and tabs 1 and
    // 4 keep what opened() put there.
    EXPECT_EQ(dispatch(testserver::storage_tab(13, 50, 8, {wire_stack(2000001, 9), wire_stack(2000000, 40)})), "");
    EXPECT_EQ(storage.slot_count(), 50);
    EXPECT_EQ(storage.items_of(2), (Stacks{{2000001, 9}, {2000000, 40}}));
    EXPECT_EQ(storage.items_of(1), (Stacks{{1302000, 1}}));
    EXPECT_EQ(storage.items_of(4), (Stacks{{4000000, 3}}));
    EXPECT_EQ(storage.storage_icons().size(), 2u);

    // A mask outside the table: its records are read, only the slot count changes.
    EXPECT_EQ(dispatch(testserver::storage_tab(9, 52, 2, {wire_stack(4000000, 1)})), "");
    // Mask 2 gives tab 0, so the stack of 4000000 is dropped and tab 4 still holds 3.
    EXPECT_EQ(storage.slot_count(), 52);
    EXPECT_EQ(storage.items_of(2), (Stacks{{2000001, 9}, {2000000, 40}}));
    EXPECT_EQ(storage.items_of(4), (Stacks{{4000000, 3}}));
}

TEST_F(StorageHandler, SortedStacksAndGold) {
    UIStorage& storage = opened();
    // A sorted answer covers the tabs together: no equip is listed, so tab 1 ends up empty rather
    // than keeping its old one.
    EXPECT_EQ(dispatch(testserver::storage_sorted(49, {wire_stack(4000000, 3), wire_stack(2000000, 100)})), "");
    EXPECT_EQ(storage.slot_count(), 49);
    EXPECT_EQ(storage.items_of(1), Stacks{});
    EXPECT_EQ(storage.items_of(2), (Stacks{{2000000, 100}}));
    // The gold answer carries a slot count too, and both values are taken over.
    EXPECT_EQ(dispatch(testserver::storage_gold(51, 4500)), "");
    EXPECT_EQ(storage.slot_count(), 51);
    EXPECT_EQ(storage.gold(), 4500);
}

TEST_F(StorageHandler, RefusalsAreRedStatusLines) {
    const struct {
        int8_t mode;
        const char* text;
    } cases[] = {{10, "Your inventory is full."},
                 {11, "You do not have enough gold."},
                 {12, "You already have that one-of-a-kind item."},
                 {17, "Storage is full."}};
    for (const auto& c : cases) {
        fresh_messenger();
        EXPECT_EQ(dispatch(testserver::storage_refusal(c.mode)), "");
        // This is an ASSERT because the next line reads element 0, which must exist. The mode is
        // widened to int so that a failure prints a number and not a character.
        ASSERT_EQ(status_lines(), std::vector<std::string>{c.text}) << int{c.mode};
        EXPECT_EQ(messenger().get_status_infos()[0].text.get_color(), Text::RED);
    }
    // Other modes say nothing.
    fresh_messenger();
    for (int8_t mode : {14, 16, 18, 20, 21, 8, 23, -1})
        EXPECT_EQ(dispatch(testserver::storage_refusal(mode)), "") << int{mode};
    // The messenger was renewed once before the loop, so a line from any of these modes would
    // still be here.
    EXPECT_TRUE(status_lines().empty());
}

TEST_F(StorageHandler, ARefusalDropsPendingGiveBacks) {
    UIStorage& storage = opened();
    storage.change_tab(2);
    // Asks for 30 of the 100 in the first stack of the shown tab, which leaves one give-back
    // waiting for the server's answer. The refusal has to clear it, since the items did not move.
    storage.take_out_count(0, 30);
    ASSERT_EQ(storage.give_backs().size(), 1u);
    dispatch(testserver::storage_refusal(10));
    EXPECT_TRUE(storage.give_backs().empty());
}

TEST_F(StorageHandler, OpeningAgainTogglesAndRefills) {
    UIStorage& storage = opened();
    // Open: shown again with the new contents, the same window.
    EXPECT_EQ(dispatch(testserver::storage_opened(1002002, 24, 10, {wire_stack(2000001, 2)})), "");
    // Comparing addresses shows that the window was refilled and not rebuilt, so the reference
    // from opened() stays valid for the rest of the test.
    EXPECT_EQ(UI::get().get_element<UIStorage>(), &storage);
    EXPECT_TRUE(storage.is_active());
    EXPECT_EQ(storage.gold(), 10);
    EXPECT_EQ(storage.items_of(2), (Stacks{{2000001, 2}}));
    // A tab the new packet has no stacks for is emptied; the equip of the first opening must not
    // survive.
    EXPECT_EQ(storage.items_of(1), Stacks{});
    // Closed: shown again as well.
    storage.close();
    EXPECT_EQ(dispatch(testserver::storage_opened(1002002, 24, 20, {})), "");
    EXPECT_TRUE(storage.is_active());
    EXPECT_EQ(storage.gold(), 20);
}

TEST_F(StorageHandler, ShortBodiesEndSilentlyWithTheClicksBack) {
    UIStorage& storage = opened();
    // i8() hands back a reference to the temporary packet, so std::move lets the array take its
    // contents over instead of copying them.
    const Packet shorts[] = {
        std::move(Packet(309).i8(9).i8(1)),  std::move(Packet(309).i8(13)), std::move(Packet(309).i8(15).i8(1)),
        std::move(Packet(309).i8(19).i8(3)), std::move(Packet(309).i8(22).i8(1).i8(2).i8(3)), Packet(309),
    };
    const std::string before = snapshot();
    for (const Packet& packet : shorts) {
        // Clicks are turned off before each packet, so finding them on afterwards can be credited
        // to that packet alone.
        UI::get().disable();
        EXPECT_EQ(dispatch(packet), "");
        // The body includes the two opcode bytes. A mode byte makes it longer than 2 and the
        // clicks must come back; the bare 309 has size 2 and must leave them off.
        EXPECT_EQ(packet.body().size() > 2, UI::get().is_enabled()) << packet.body().size();
    }
    // The bare packet came last and left the clicks off, so they are turned on again before the
    // states are compared.
    UI::get().enable();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(storage.slot_count(), 48);
    EXPECT_EQ(storage.gold(), 5000);
}

TEST_F(StorageHandler, ACutRecordChangesNothingAndGivesTheClicksBack) {
    UIStorage& storage = opened();
    storage.change_tab(2);
    // The slot counts 60, 61 and 62, and the other npc id, differ from what opened() set, so a
    // packet applied in part would be noticed below.
    const Packet cut[] = {
        testserver::storage_tab(13, 60, 8, {wire_stack(2000001, 9), wire_stack(2000000, 40)}),
        testserver::storage_sorted(61, {wire_stack(4000000, 1), wire_equip(1302000)}),
        testserver::storage_opened(1002009, 62, 1, {wire_stack(2000000, 1), wire_equip(1002000)}),
    };
    for (const Packet& packet : cut) {
        UI::get().disable();
        // Cut inside the last record.
        EXPECT_NE(dispatch(packet, packet.body().size() - 2 - 12), "");
        EXPECT_TRUE(UI::get().is_enabled());
    }
    EXPECT_EQ(storage.slot_count(), 48);
    EXPECT_EQ(storage.npc_id(), 1002002);
    EXPECT_EQ(storage.items_of(2), (Stacks{{2000000, 100}, {2000001, 5}}));
    EXPECT_EQ(storage.items_of(1), (Stacks{{1302000, 1}}));
}

TEST_F(StorageHandler, WithoutTheWindowOnlyAnOpeningBuildsIt) {
    // Tab and gold answers without a window are no error: the result is empty, and no window is
    // built to hold them.
    EXPECT_EQ(dispatch(testserver::storage_tab(13, 60, 8, {wire_stack(2000001, 9)})), "");
    EXPECT_EQ(dispatch(testserver::storage_gold(51, 4500)), "");
    EXPECT_EQ(UI::get().get_element<UIStorage>(), nullptr);
}

TEST_F(StorageHandler, TheTabOfAMask) {
    // A valid mask has a single bit, and the tab is one less than the bit's position: 4 is bit 2
    // and gives tab 1, 64 is bit 6 and gives tab 5. Tab 0 means none, as for 2, for 0, for -1 and
    // for 12, which joins the bits of tabs 1 and 2.
    const struct {
        int16_t mask;
        uint8_t tab;
    } cases[] = {{4, 1}, {8, 2}, {16, 3}, {32, 4}, {64, 5}, {2, 0}, {12, 0}, {0, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(storage_tab_of_mask(c.mask), c.tab) << c.mask;
}

}  // namespace
}  // namespace pq::test
