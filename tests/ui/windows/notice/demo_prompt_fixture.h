#pragma once

// The prompts as the player meets them: the whole generated demo archive set
// opened as the game's archives, the real game UI state (no start windows)
// behind the UI singleton with a host that records the packets, the player's
// inventory with the demo's goods, and the mouse and the keyboard handed to
// the UI as the program window hands them over.

#include "../../../support/nx_temp_dir.h"
#include "../../../support/ui_frame_fixture.h"

#include "character/inventory/inventory.h"
#include "character/look/char_look.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/commerce/ui_shop.h"
#include "ui/windows/notice/ui_entry_notice.h"
#include "ui/windows/npc/ui_npc_talk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

namespace demo_prompt_ids {
inline constexpr int32_t GROCER = 1002001;    // Corbin, who sells the tonic
inline constexpr int32_t TONIC = 2000000;     // the meadow tonic, 50 gold
inline constexpr int32_t PET_NAME_TAG = 5170000;
inline constexpr int16_t TAG_SLOT = 4;        // its slot of the cash tab
inline constexpr int64_t GOLD = 12500;
}  // namespace demo_prompt_ids

class DemoPromptTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    UIStateGame& game() { return dynamic_cast<UIStateGame&>(UI::get().get_state()); }

    // Corbin's shop, opened by his shop packet through its handler, with the
    // tonic on its first row.
    UIShop& open_shop();
    // The tonic's row clicked twice: the buy prompt.
    void ask_to_buy(UIShop& shop);
    // Corbin's number step ("Pick 1 to 10" and the like) through the NPC
    // dialogue handler, its text shown whole.
    UINpcTalk& ask_npc_number(int32_t default_number, int32_t minimum, int32_t maximum);
    // A click on the middle of one of its buttons.
    void click_button(const UINpcTalk& talk, uint16_t id);
    // The item window, opened by its key, on the cash tab.
    UIElement& open_items_on_cash_tab();
    // The middle of a slot of the item window, on the screen.
    Point<int16_t> item_slot(int16_t slot);

    // The prompt shown; null when none is active.
    UIEntryNotice* prompt();

    void move(Point<int16_t> at) { UI::get().send_cursor(at); }
    void click(Point<int16_t> at) {
        move(at);
        UI::get().send_cursor(true);
        UI::get().send_cursor(false);
    }
    // Two clicks with the double-click that the second release makes.
    void double_click(Point<int16_t> at) {
        click(at);
        move(at);
        UI::get().send_cursor(true);
        UI::get().doubleclick();
        UI::get().send_cursor(false);
    }
    // A key pressed and released, with the character it types.
    void key(int32_t glfw_key, uint32_t typed = 0);
    // Digits and letters typed one key at a time.
    void type(const std::string& text);

    // Packets sent since the last call, opcode first.
    std::vector<std::vector<int8_t>> take_packets();

    std::unique_ptr<NxTempDir> dir;
    std::unique_ptr<UIFixture> ui;
    Inventory inventory;
    CharLook look;
};

}  // namespace pq::test
