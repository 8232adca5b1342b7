/*
 * Checks the path from a numbered key code to a GLFW key and on to what that key does. Keyboard
 * answers from several places: a mapping by GLFW key for play, a separate one for text entry, the
 * game key map by code, and the quick slots. An assign with a type byte writes the game key map
 * and, if the code has a key, the play mapping as well. The probe tests rerun this program as a
 * child to see what lookups print when the debug switch is set.
 */
#include "ui/widgets/key_codes.h"
#include "ui/widgets/key_debug.h"
#include "ui/widgets/keyboard.h"

#include "../../support/ui_widget_child_output.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <set>

namespace pq {
namespace {

// The three-argument assign takes the type as a raw byte, so the enum values are converted once
// here.
constexpr uint8_t ACTION = static_cast<uint8_t>(KeyType::ACTION);
constexpr uint8_t SKILL = static_cast<uint8_t>(KeyType::SKILL);

KeyMapping action(int32_t id) { return {KeyType::ACTION, id}; }

TEST(KeyCodesTest, CodesWithoutKeyAreExactlyTheListedOnes) {
    const std::set<int32_t> no_key = {0,  1,  14, 15, 28, 53, 54, 55, 58, 72, 74, 75,
                                      76, 77, 78, 80, 89, 90, 91, 92};
    std::set<int32_t> seen;
    for (int32_t code = 0; code < key_codes::COUNT; ++code) {
        int32_t key = key_codes::to_glfw(code);
        // Zero means that a code has no key. The comparison works in both directions: a listed
        // code that gains a key fails, and so does an unlisted code that loses its own.
        EXPECT_EQ(key == 0, no_key.count(code) == 1) << "code " << code;
        if (key != 0) {
            // insert reports false for a key that is already in the set. Two codes sharing a key
            // would overwrite each other's binding.
            EXPECT_TRUE(seen.insert(key).second) << "key " << key << " used twice, code " << code;
        }
    }
    EXPECT_EQ(key_codes::to_glfw(-1), 0);
    EXPECT_EQ(key_codes::to_glfw(108), 0);
}

TEST(KeyCodesTest, KeysOfSelectedCodes) {
    struct Case {
        int32_t code;
        int32_t key;
    };
    // The digit row starts with 0, not 1: code 2 is the 0 key, 3 is the 1 key and 11 is the 9 key,
    // so a digit's code is the digit plus 2. The keypad digits run from 93 for 0 to 102 for 9.
    const Case cases[] = {
        {2, GLFW_KEY_0},           {3, GLFW_KEY_1},          {11, GLFW_KEY_9},        {12, GLFW_KEY_MINUS},
        {13, GLFW_KEY_EQUAL},      {16, GLFW_KEY_Q},         {26, GLFW_KEY_LEFT_BRACKET},
        {29, GLFW_KEY_LEFT_CONTROL}, {41, GLFW_KEY_GRAVE_ACCENT}, {43, GLFW_KEY_BACKSLASH},
        {44, GLFW_KEY_Z},          {52, GLFW_KEY_PERIOD},    {56, GLFW_KEY_LEFT_ALT}, {57, GLFW_KEY_SPACE},
        {59, GLFW_KEY_F1},         {70, GLFW_KEY_F12},       {71, GLFW_KEY_HOME},     {73, GLFW_KEY_PAGE_UP},
        {79, GLFW_KEY_END},        {81, GLFW_KEY_PAGE_DOWN}, {82, GLFW_KEY_INSERT},   {83, GLFW_KEY_DELETE},
        {84, GLFW_KEY_ESCAPE},     {85, GLFW_KEY_RIGHT_CONTROL}, {86, GLFW_KEY_RIGHT_SHIFT},
        {87, GLFW_KEY_RIGHT_ALT},  {88, GLFW_KEY_SCROLL_LOCK}, {93, GLFW_KEY_KP_0},   {102, GLFW_KEY_KP_9},
        {103, GLFW_KEY_KP_DECIMAL}, {104, GLFW_KEY_KP_ADD}, {105, GLFW_KEY_KP_SUBTRACT},
        {106, GLFW_KEY_KP_MULTIPLY}, {107, GLFW_KEY_KP_DIVIDE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_codes::to_glfw(c.code), c.key) << "code " << c.code;
    }
}

TEST(KeyboardTest, FreshKeyboardHasFixedKeysAndDefaultBindings) {
    Keyboard kb;
    struct Case {
        int32_t key;
        KeyMapping expected;
    };
    const Case cases[] = {
        {GLFW_KEY_LEFT_CONTROL, action(KeyAction::ATTACK)}, {GLFW_KEY_RIGHT_CONTROL, action(KeyAction::ATTACK)},
        {GLFW_KEY_LEFT_ALT, action(KeyAction::JUMP)},       {GLFW_KEY_RIGHT_ALT, action(KeyAction::JUMP)},
        {GLFW_KEY_Z, action(KeyAction::PICKUP)},            {GLFW_KEY_KP_0, action(KeyAction::PICKUP)},
        {GLFW_KEY_X, {}},                                   {GLFW_KEY_LEFT, action(KeyAction::LEFT)},
        {GLFW_KEY_RIGHT, action(KeyAction::RIGHT)},         {GLFW_KEY_UP, action(KeyAction::UP)},
        {GLFW_KEY_DOWN, action(KeyAction::DOWN)},           {GLFW_KEY_ENTER, action(KeyAction::RETURN)},
        {GLFW_KEY_KP_ENTER, action(KeyAction::RETURN)},     {GLFW_KEY_TAB, action(KeyAction::TAB)},
        {GLFW_KEY_ESCAPE, {}},                              {GLFW_KEY_BACKSPACE, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kb.get_mapping(c.key), c.expected) << "key " << c.key;
    }
    auto game = kb.get_game_keys();
    EXPECT_EQ(game.size(), 5u);
    EXPECT_EQ(kb.get_game_mapping(29), action(KeyAction::ATTACK));
    EXPECT_EQ(kb.get_game_mapping(87), action(KeyAction::JUMP));
    // Right Control attacks in the table above, yet has no entry under its code 85: it only
    // follows Left Control, code 29.
    EXPECT_EQ(kb.get_game_mapping(85), KeyMapping{});
    // Quick slots hold key codes, not GLFW keys: 82 is Insert, 71 Home and 73 Page Up.
    Keyboard::QuickSlotKeys quick = {42, 82, 71, 73, 29, 83, 79, 81};
    EXPECT_EQ(kb.get_quickslot_keys(), quick);
}

TEST(KeyboardTest, ClearKeepsFixedKeysTextActionsAndQuickSlots) {
    Keyboard kb;
    // Values that differ from the defaults, so a clear that restored the default slots would be
    // noticed.
    Keyboard::QuickSlotKeys quick = {1, 2, 3, 4, 5, 6, 7, 8};
    kb.set_quickslot_keys(quick);
    kb.clear();
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_LEFT_CONTROL), KeyMapping{});
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_Z), KeyMapping{});
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_LEFT), action(KeyAction::LEFT));
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_DOWN), action(KeyAction::DOWN));
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_KP_ENTER), action(KeyAction::RETURN));
    EXPECT_EQ(kb.get_text_mapping(GLFW_KEY_BACKSPACE), action(KeyAction::BACK));
    EXPECT_TRUE(kb.get_game_keys().empty());
    EXPECT_EQ(kb.get_quickslot_keys(), quick);
}

TEST(KeyboardTest, HeldKeyAfterServerBindings) {
    // What the keymap handler does after login: clear, then the server's bindings.
    Keyboard kb;
    // Without the clear, default bindings that the server does not mention would stay active.
    // Afterwards a code that is not assigned, such as 3 for the 1 key, has no mapping.
    kb.clear();
    kb.assign(2, SKILL, 1001004);   // the 0 key
    kb.assign(11, SKILL, 2001002);  // the 9 key
    kb.assign(16, static_cast<uint8_t>(KeyType::MENU), 1);
    kb.assign(57, ACTION, KeyAction::JUMP);
    kb.assign(95, static_cast<uint8_t>(KeyType::ITEM), 2000000);
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_0), (KeyMapping{KeyType::SKILL, 1001004}));
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_9), (KeyMapping{KeyType::SKILL, 2001002}));
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_1), KeyMapping{});
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_Q), (KeyMapping{KeyType::MENU, 1}));
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_SPACE), action(KeyAction::JUMP));
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_KP_2), (KeyMapping{KeyType::ITEM, 2000000}));
    EXPECT_EQ(kb.get_game_mapping(2), (KeyMapping{KeyType::SKILL, 1001004}));
}

TEST(KeyboardTest, ModifierBindingCoversTheFreeTwinOnly) {
    Keyboard kb;
    kb.clear();
    // A modifier's binding is copied to the same key on the other side as long as that key has no
    // game key entry. Here 42 sets both Shifts to 7; once 86 has its own entry, either side can
    // change without the other.
    kb.assign(42, SKILL, 7);  // Left Shift; Right Shift has no binding of its own
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_LEFT_SHIFT), (KeyMapping{KeyType::SKILL, 7}));
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_RIGHT_SHIFT), (KeyMapping{KeyType::SKILL, 7}));

    kb.assign(86, SKILL, 8);  // Right Shift bound: Left Shift is taken, keeps 7
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_RIGHT_SHIFT), (KeyMapping{KeyType::SKILL, 8}));
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_LEFT_SHIFT), (KeyMapping{KeyType::SKILL, 7}));

    kb.assign(42, SKILL, 9);  // rebinding Left Shift no longer touches Right Shift
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_LEFT_SHIFT), (KeyMapping{KeyType::SKILL, 9}));
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_RIGHT_SHIFT), (KeyMapping{KeyType::SKILL, 8}));

    // The two-argument form writes no game key map entry.
    kb.assign(56, KeyMapping{KeyType::FACE, 100});
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_RIGHT_ALT), (KeyMapping{KeyType::FACE, 100}));
    EXPECT_EQ(kb.get_game_mapping(56), KeyMapping{});
}

TEST(KeyboardTest, AssignRejectsBadTypesAndCodes) {
    Keyboard kb;
    // Code 45 is the X key, which has no default binding, so an empty mapping shows that nothing
    // was written. A bad type is turned away before the game key map is touched as well.
    for (uint8_t type : {uint8_t{0}, uint8_t{10}, uint8_t{255}}) {
        kb.assign(45, type, 5);
        EXPECT_EQ(kb.get_mapping(GLFW_KEY_X), KeyMapping{}) << int(type);
        EXPECT_EQ(kb.get_game_keys().count(45), 0u) << int(type);
    }
    // Types 3 and 7 are kept although nothing acts on them.
    kb.assign(45, 3, 5);
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_X), (KeyMapping{static_cast<KeyType>(3), 5}));

    // A code beyond the table lands only in the game key map.
    auto before = kb.get_game_keys().size();
    kb.assign(200, SKILL, 11);
    EXPECT_EQ(kb.get_game_mapping(200), (KeyMapping{KeyType::SKILL, 11}));
    EXPECT_EQ(kb.get_game_keys().size(), before + 1);
    // A code without a key (1) is recorded but binds nothing.
    kb.assign(1, SKILL, 12);
    EXPECT_EQ(kb.get_game_mapping(1), (KeyMapping{KeyType::SKILL, 12}));
}

TEST(KeyboardTest, RemoveOverwritesWithNone) {
    Keyboard kb;
    kb.remove(29);
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_LEFT_CONTROL), KeyMapping{});
    // Right Control has no game key entry of its own, so it is unbound too.
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_RIGHT_CONTROL), KeyMapping{});
    auto game = kb.get_game_keys();
    // Removing keeps the entry and sets it to none. A lookup by code gives the same empty mapping
    // for a missing entry, so the count is what tells the two apart. It also has to come first,
    // because game[29] would create the entry.
    ASSERT_EQ(game.count(29), 1u);
    EXPECT_EQ(game[29], KeyMapping{});
    EXPECT_EQ(kb.get_mapping(GLFW_KEY_Z), action(KeyAction::PICKUP));
}

TEST(KeyboardTest, TextMappings) {
    Keyboard kb;
    struct Case {
        int32_t key;
        KeyType type;
        int32_t action;  // checked for everything but TEXT
    };
    // Space is an action here and not text, and Escape and Backspace have actions although the
    // play mapping leaves them empty. Keypad digits give nothing, unlike the digit row.
    const Case cases[] = {
        {GLFW_KEY_1, KeyType::TEXT, 0},
        {GLFW_KEY_A, KeyType::TEXT, 0},
        {GLFW_KEY_GRAVE_ACCENT, KeyType::TEXT, 0},
        {GLFW_KEY_SPACE, KeyType::ACTION, KeyAction::SPACE},
        {GLFW_KEY_BACKSPACE, KeyType::ACTION, KeyAction::BACK},
        {GLFW_KEY_ENTER, KeyType::ACTION, KeyAction::RETURN},
        {GLFW_KEY_KP_ENTER, KeyType::ACTION, KeyAction::RETURN},
        {GLFW_KEY_TAB, KeyType::ACTION, KeyAction::TAB},
        {GLFW_KEY_ESCAPE, KeyType::ACTION, KeyAction::ESCAPE},
        {GLFW_KEY_HOME, KeyType::ACTION, KeyAction::HOME},
        {GLFW_KEY_END, KeyType::ACTION, KeyAction::END},
        {GLFW_KEY_DELETE, KeyType::ACTION, KeyAction::DELETE},
        {GLFW_KEY_LEFT, KeyType::ACTION, KeyAction::LEFT},
        {GLFW_KEY_UP, KeyType::ACTION, KeyAction::UP},
        {GLFW_KEY_F1, KeyType::NONE, 0},
        {GLFW_KEY_LEFT_CONTROL, KeyType::NONE, 0},
        {GLFW_KEY_KP_1, KeyType::NONE, 0},
    };
    for (const Case& c : cases) {
        KeyMapping m = kb.get_text_mapping(c.key);
        EXPECT_EQ(m.type, c.type) << "key " << c.key;
        if (c.type != KeyType::TEXT) {
            EXPECT_EQ(m.action, c.action) << "key " << c.key;
        }
    }
}

TEST(KeyboardTest, ControlActions) {
    Keyboard kb;
    EXPECT_EQ(kb.get_ctrl_action(GLFW_KEY_C), KeyAction::COPY);
    EXPECT_EQ(kb.get_ctrl_action(GLFW_KEY_V), KeyAction::PASTE);
    // Only copy and paste are expected to be known; Ctrl+X gives the value for no action.
    EXPECT_EQ(kb.get_ctrl_action(GLFW_KEY_X), KeyAction::NO_CONTROL);
    EXPECT_EQ(Keyboard::LEFT_CONTROL, GLFW_KEY_LEFT_CONTROL);
    EXPECT_EQ(Keyboard::RIGHT_CONTROL, GLFW_KEY_RIGHT_CONTROL);
}

TEST(KeyDebugTest, SwitchValues) {
    EXPECT_FALSE(key_debug_switch(nullptr));
    EXPECT_FALSE(key_debug_switch(""));
    EXPECT_FALSE(key_debug_switch("0"));
    EXPECT_TRUE(key_debug_switch("1"));
    // Only a null pointer, an empty string and exactly "0" switch it off. "00" is a different
    // string, so it switches it on.
    EXPECT_TRUE(key_debug_switch("00"));
    EXPECT_TRUE(key_debug_switch("yes"));
}

// Run only as a child of the test below, with the switch set by the parent.
TEST(KeyDebugTest, DISABLED_ProbeChild) {
    // The DISABLED_ prefix keeps googletest from running this in an ordinary run. The lookups
    // cover an unbound key, an action printed with its name and one printed without, and their
    // order has to match the expected text below.
    Keyboard kb;
    kb.get_mapping(GLFW_KEY_X);
    kb.get_mapping(GLFW_KEY_LEFT_ALT);
    kb.get_mapping(GLFW_KEY_LEFT_CONTROL);
}

TEST(KeyDebugTest, ProbeLinesOnlyWhenSwitchedOn) {
    const std::string expected =
        "[KEYPROBE] glfw=88 -> NO MAPPING\n"
        "[KEYPROBE] glfw=342 -> type=5 action=53  (JUMP)\n"
        "[KEYPROBE] glfw=341 -> type=5 action=52\n";
    // The switch comes from the environment, so each value gets a child process of its own. The
    // last argument is the tag of the probe lines; the expected text has no room for what
    // googletest itself prints.
    auto run = [](const char* value) {
        return test::rerun_test_with_env("KeyDebugTest.DISABLED_ProbeChild", "LARKSPIRE_KEYDEBUG", value,
                                         "[KEYPROBE]");
    };
    EXPECT_EQ(run("1"), expected);
    EXPECT_EQ(run("00"), expected);
    EXPECT_EQ(run("0"), "");
    EXPECT_EQ(run(""), "");
    EXPECT_EQ(run(nullptr), "");
}

}  // namespace
}  // namespace pq
