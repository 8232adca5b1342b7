// The gamepad turns a bound window action into the key the player bound to
// that window, not into a skill macro or an unbound key that shares its
// number, through the real game state.
#include "game_state_fixture.h"

#include "character/inventory/inventory.h"
#include "ui/framework/gamepad.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/inventory/ui_equip_inventory.h"
#include "ui/windows/inventory/ui_item_inventory.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// Game key codes of the keys bound here.
constexpr uint8_t KEY_1 = 3;
constexpr uint8_t KEY_Q = 16;
constexpr uint8_t KEY_E = 18;
constexpr uint8_t KEY_I = 23;

constexpr int32_t BUTTON_Y = 3;
constexpr int32_t BUTTON_8 = 8;  // unbound by default

constexpr uint8_t MENU_TYPE = static_cast<uint8_t>(KeyType::MENU);
constexpr uint8_t MACRO_TYPE = static_cast<uint8_t>(KeyType::MACRO);

// One mapped controller whose buttons the test holds.
class HeldButtons : public JoystickSource {
public:
    bool present(int32_t jid) override { return jid == 0; }
    const char* name(int32_t) override { return "Pad"; }
    bool is_gamepad(int32_t) override { return true; }
    bool gamepad_state(int32_t, GamepadState& out) override {
        out = state;
        return true;
    }
    const unsigned char* buttons(int32_t, int32_t& count) override {
        count = 0;
        return nullptr;
    }
    const float* axes(int32_t, int32_t& count) override {
        count = 0;
        return nullptr;
    }

    GamepadState state;
};

class GamepadKeys : public ::testing::Test {
protected:
    void SetUp() override {
        dynamic_cast<test::RecordingHost&>(UI::get().host()).inventory = &inventory;
        pad.set_source(&joystick);  // its keys go to UI::send_key, as in the game
    }

    // A press and a release of the button, one poll each.
    void tap(int32_t button) {
        joystick.state.buttons[static_cast<size_t>(button)] = 1;
        pad.update();
        joystick.state.buttons[static_cast<size_t>(button)] = 0;
        pad.update();
    }
    Keyboard& keyboard() { return UI::get().get_keyboard(); }
    bool shown(UIElement::Type type) {
        const UIElement* window = fx.state().get(type);
        return window != nullptr && window->is_active();
    }
    // The macro keys that reached the map ("8:action:down|up").
    std::vector<std::string> macro_keys() const {
        std::vector<std::string> out;
        for (const std::string& key : fx.host.stage_keys)
            if (key.rfind("8:", 0) == 0)
                out.push_back(key);
        return out;
    }

    test::GameFixture fx;
    Inventory inventory;
    HeldButtons joystick;
    Gamepad pad;
};

TEST_F(GamepadKeys, YOpensTheItemsAndNotTheMacroOnTheOneKey) {
    // Macro 1 sits on a lower game key than the items key.
    keyboard().assign(KEY_1, MACRO_TYPE, 1);
    keyboard().assign(KEY_I, MENU_TYPE, 1);
    EXPECT_EQ(pad.key_for_action(1), GLFW_KEY_I);

    tap(BUTTON_Y);
    EXPECT_TRUE(shown(UIElement::ITEMINVENTORY));
    EXPECT_NE(fx.ui().get_element<UIItemInventory>(), nullptr);
    EXPECT_EQ(macro_keys(), std::vector<std::string>{});

    // A second press closes the window again, as its key does.
    tap(BUTTON_Y);
    EXPECT_FALSE(shown(UIElement::ITEMINVENTORY));
}

TEST_F(GamepadKeys, AnActionOnNoKeyOfItsKindSendsNothing) {
    // Only the macro carries the number 1: the window action has no key.
    keyboard().assign(KEY_1, MACRO_TYPE, 1);
    EXPECT_EQ(pad.key_for_action(1), 0);
    tap(BUTTON_Y);
    EXPECT_FALSE(shown(UIElement::ITEMINVENTORY));
    EXPECT_EQ(macro_keys(), std::vector<std::string>{});
}

TEST_F(GamepadKeys, AnUnboundKeyIsNeverPickedForActionZero) {
    // The player unbound Q: its entry stays, as {NONE, 0}.
    keyboard().assign(KEY_Q, MENU_TYPE, 5);
    keyboard().remove(KEY_Q);
    ASSERT_EQ(keyboard().get_game_mapping(KEY_Q), KeyMapping());
    EXPECT_EQ(pad.key_for_action(KeyAction::MENU_FIRST), 0);

    // Bound on E, action 0 (the equipment) is sent there.
    keyboard().assign(KEY_E, MENU_TYPE, KeyAction::MENU_FIRST);
    EXPECT_EQ(pad.key_for_action(KeyAction::MENU_FIRST), GLFW_KEY_E);
    pad.set_binding(BUTTON_8, KeyAction::MENU_FIRST);
    tap(BUTTON_8);
    EXPECT_TRUE(shown(UIElement::EQUIPINVENTORY));
    EXPECT_NE(fx.ui().get_element<UIEquipInventory>(), nullptr);
}

TEST_F(GamepadKeys, ExpressionsAndGameActionsMatchTheirOwnKind) {
    struct Case {
        KeyType decoy_type;  // a key of another kind with the same number, bound first
        KeyType own_type;
        int32_t action;
    };
    const Case cases[] = {
        {KeyType::MENU, KeyType::FACE, 100},
        {KeyType::FACE, KeyType::ACTION, KeyAction::SIT},
        {KeyType::SKILL, KeyType::ACTION, KeyAction::NPC_CHAT},
        {KeyType::ITEM, KeyType::MENU, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        keyboard() = Keyboard();
        keyboard().assign(KEY_Q, static_cast<uint8_t>(c.decoy_type), c.action);
        EXPECT_EQ(pad.key_for_action(c.action), 0);
        keyboard().assign(KEY_E, static_cast<uint8_t>(c.own_type), c.action);
        EXPECT_EQ(pad.key_for_action(c.action), GLFW_KEY_E);
    }
}

}  // namespace
}  // namespace pq
