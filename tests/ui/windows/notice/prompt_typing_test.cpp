// What the player's keys make of a prompt's value: a count prompt (the
// shop's buy, the gold drop) and an NPC's number step keep their initial
// value for Enter or OK, the first typed digit replaces it whole, and
// Backspace or an arrow key edits it instead; a text prompt takes the keys
// from the moment it opens. All through the real windows, the UI's mouse and
// keyboard path and the requests the windows send.
#include "demo_prompt_fixture.h"

#include "ui/windows/commerce/shop_requests.h"
#include "ui/windows/inventory/cash_item_requests.h"
#include "ui/windows/inventory/inventory_requests.h"
#include "ui/windows/npc/npc_talk_requests.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::demo_prompt_ids::GOLD;
using test::demo_prompt_ids::PET_NAME_TAG;
using test::demo_prompt_ids::TAG_SLOT;
using test::demo_prompt_ids::TONIC;
using Packets = std::vector<std::vector<int8_t>>;

// What the player does in the field: digits are typed, "<" is Backspace,
// "L" and "R" the arrow keys.
struct Keys {
    const char* keys;
    int32_t sent;
};

class PromptTyping : public test::DemoPromptTest {
protected:
    void press_keys(const std::string& keys) {
        for (char c : keys) {
            if (c == '<')
                key(GLFW_KEY_BACKSPACE);
            else if (c == 'L')
                key(GLFW_KEY_LEFT);
            else if (c == 'R')
                key(GLFW_KEY_RIGHT);
            else
                type(std::string(1, c));
        }
    }
};

TEST_F(PromptTyping, TheFirstDigitReplacesTheBuyPromptsOne) {
    const Keys cases[] = {
        {"2", 2}, {"", 1}, {"25", 25}, {"<3", 3}, {"R3", 13}, {"L3", 31}, {"2<3", 3},
    };
    UIShop& shop = open_shop();
    for (const Keys& c : cases) {
        SCOPED_TRACE(c.keys);
        ask_to_buy(shop);
        ASSERT_NE(prompt(), nullptr);
        EXPECT_EQ(prompt()->get_field().get_text(), "1");
        take_packets();
        press_keys(c.keys);
        key(GLFW_KEY_ENTER);
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_EQ(take_packets(), Packets{shop_buy_packet(0, TONIC, static_cast<int16_t>(c.sent)).bytes()});
        UI::get().update();
    }
}

TEST_F(PromptTyping, TheGoldDropKeepsAllTheGoldUntilADigitIsTyped) {
    const Keys cases[] = {{"", static_cast<int32_t>(GOLD)}, {"50", 50}, {"<<3", 1253}, {"L<", 1250}};
    UIElement& items = open_items_on_cash_tab();
    for (const Keys& c : cases) {
        SCOPED_TRACE(c.keys);
        // A click on the gold figure asks how much to drop.
        click(items.get_position() + Point<int16_t>(50, 268));
        ASSERT_NE(prompt(), nullptr);
        EXPECT_EQ(prompt()->get_field().get_text(), std::to_string(GOLD));
        take_packets();
        press_keys(c.keys);
        key(GLFW_KEY_ENTER);
        EXPECT_EQ(take_packets(), Packets{drop_gold_packet(c.sent).bytes()});
        UI::get().update();
    }
}

TEST_F(PromptTyping, AnNpcsNumberStepKeepsItsDefaultUntilADigitIsTyped) {
    const Keys cases[] = {{"7", 7}, {"", 5}, {"<3", 3}, {"L1", 15}, {"R0", 50}};
    for (const Keys& c : cases) {
        SCOPED_TRACE(c.keys);
        UINpcTalk& talk = ask_npc_number(5, 1, 100);
        EXPECT_EQ(talk.answer_field().get_text(), "5");
        take_packets();
        press_keys(c.keys);
        click_button(talk, UINpcTalk::BT_OK);
        EXPECT_EQ(take_packets(), Packets{npc_talk_number_packet(3, c.sent).bytes()});
        UI::get().update();
    }
}

TEST_F(PromptTyping, ATextPromptTakesTheKeysFromTheMomentItOpens) {
    open_items_on_cash_tab();
    // The double-click on the name tag opens the prompt; a third click, as a
    // hasty player gives, lands beside its field.
    const Point<int16_t> tag = item_slot(TAG_SLOT);
    double_click(tag);
    for (int step = 0; step < 5; ++step)
        UI::get().update();
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->get_message(), "New pet name:");
    // In front of the item window, where the two overlap.
    const Point<int16_t> overlap = prompt()->get_position() + Point<int16_t>(250, 20);
    EXPECT_EQ(game().get_front(overlap), prompt());
    click(tag);
    type("Rex");
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->get_field().get_text(), "Rex");
    key(GLFW_KEY_ENTER);
    EXPECT_EQ(take_packets(), Packets{pet_name_packet(TAG_SLOT, PET_NAME_TAG, "Rex").bytes()});
}

}  // namespace
}  // namespace pq
