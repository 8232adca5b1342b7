// The inventory change moves the counts the key configuration shows for
// bound items; the open-window packet's byte 10 opens the window.
#include "../../../support/key_config_archives.h"
#include "../../../support/stage_handler_fixture.h"

#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "testserver/field_wire.h"
#include "ui/windows/keys/quick_bar_layout.h"
#include "ui/windows/keys/ui_key_config.h"

#include <gtest/gtest.h>

namespace pq {
// Named, not anonymous: the test files compile in batches.
namespace key_config_handler_cases {

using namespace test::key_items;
using testserver::inventory_add;
using testserver::inventory_op;
using testserver::Packet;

// Five tonics in use slot 3, the tonic bound to the 0 key (code 2), an
// elixir in slot 6.
class KeyConfigHandlers : public test::StageHandlerTest {
protected:
    // The quick bar layout lives outside the fixture, so it is reset here and again in the
    // destructor; otherwise a layout left by one test would reach the next.
    KeyConfigHandlers() {
        test::use_key_config_archives();
        reset_quick_bar_layout();
        Inventory& inventory = player().get_inventory();
        inventory.set_slotmax(InventoryType::USE, 24);
        inventory.add_item(InventoryType::USE, 3, TONIC, false, 0, 5, "", 0);
        inventory.add_item(InventoryType::USE, 6, ELIXIR, false, 0, 4, "", 0);
        // The binding goes to the shared keyboard rather than to a window, so a key configuration
        // opened later picks it up: the last test finds it among the staged keys under code 2.
        UI::get().get_keyboard().assign(2, static_cast<uint8_t>(KeyType::ITEM), TONIC);
    }
    // The state change comes first, while the nx nodes are still loaded, and the four nodes are
    // emptied last so that no later test sees these archives.
    ~KeyConfigHandlers() override {
        UI::get().change_state(0);
        reset_quick_bar_layout();
        nx_ui = NxNode();
        nx_item = NxNode();
        nx_string = NxNode();
        nx_skill = NxNode();
    }

    // Puts the window straight into the UI state without a packet, bound to the same inventory and
    // skills the handler works on. The state holds the window; callers get only a reference.
    UIKeyConfig& build_window() {
        return *ui.state().put<UIKeyConfig>(player().get_inventory(), player().get_skills());
    }
};

TEST_F(KeyConfigHandlers, InventoryChangesMoveTheCountOfABoundItem) {
    const UIKeyConfig& window = build_window();
    // Taken once and read again after each packet, so the count has to change on this very icon
    // and not on a replacement.
    const Icon* tonic = window.get_item_icon(TONIC);
    ASSERT_NE(tonic, nullptr);
    ASSERT_EQ(tonic->get_count(), 5);

    struct Step {
        const char* what;
        Packet packet;
        int16_t count;
    };
    // The steps build on each other, so their order matters. Slot 3 goes from 5 to 7, a stack of
    // 10 in slot 4 makes 17, emptying slot 3 takes its 7 away and leaves 10, and the change to the
    // elixir in slot 6 leaves the tonic at 10.
    const Step steps[] = {
        {"a count change by new - old", testserver::modify_inventory({inventory_op(1, 2, 3, 7)}), 7},
        {"an added stack by its count", testserver::modify_inventory({inventory_add(2, 4, testserver::wire_stack(TONIC, 10))}), 17},
        {"an emptied slot by its count", testserver::modify_inventory({inventory_op(3, 2, 3)}), 10},
        {"another item", testserver::modify_inventory({inventory_op(1, 2, 6, 1)}), 10},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(dispatch(step.packet), "") << step.what;
        EXPECT_EQ(tonic->get_count(), step.count) << step.what;
    }
    // The icon is moved by differences, so its final count is compared with a fresh count over the
    // inventory: only the 10 in slot 4 remain.
    EXPECT_EQ(player().get_inventory().count_item(TONIC), 10);
}

TEST_F(KeyConfigHandlers, WithoutTheWindowTheChangeStillLands) {
    EXPECT_EQ(dispatch(testserver::modify_inventory({inventory_op(3, 2, 3)})), "");
    EXPECT_EQ(player().get_inventory().count_item(TONIC), 0);
    // The change must not bring up a window as a side effect either.
    EXPECT_EQ(ui.state().get(UIElement::KEYCONFIG), nullptr);
}

TEST_F(KeyConfigHandlers, OpenWindowByteTenOpensTheWindow) {
    EXPECT_EQ(dispatch(Packet(220).i8(10)), "");
    EXPECT_EQ(ui.state().get(UIElement::KEYCONFIG), nullptr) << "no player yet";

    CharEntry entry;
    entry.id = 5;
    // The host's pointers lead into the Stage's player, so they can only be taken once load_player
    // has made one.
    Stage::get().load_player(entry);
    auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
    host.inventory = &Stage::get().get_player().get_inventory();
    host.skills = &Stage::get().get_player().get_skills();
    EXPECT_EQ(dispatch(Packet(220).i8(10)), "");
    auto* window = dynamic_cast<UIKeyConfig*>(ui.state().get(UIElement::KEYCONFIG));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->is_active());
    EXPECT_EQ(window->get_staged_keys().at(2), KeyMapping(KeyType::ITEM, TONIC));
}

}  // namespace key_config_handler_cases
}  // namespace pq
