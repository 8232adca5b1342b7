// Alt+Enter through the whole key road of the game: an Enter pressed while an
// Alt key is down toggles full screen and reaches nothing else, neither the
// chat bar nor its text field nor the player on the map.
#include "game_state_fixture.h"

#include "ui/widgets/key_mapping.h"
#include "ui/windows/chat/ui_chat_bar.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Named, not anonymous: the test files compile in batches.
namespace pq::alt_enter_tests {

// One key event as the program window sends it: a press (or its repeat,
// which arrives as a press) or a release.
struct KeyEvent {
    int32_t key;
    bool pressed;
};

constexpr KeyEvent down(int32_t key) {
    return {key, true};
}
constexpr KeyEvent up(int32_t key) {
    return {key, false};
}

const std::string ENTER_ON_THE_MAP = "5:" + std::to_string(KeyAction::RETURN);
const std::string LEFT_DOWN_ON_THE_MAP = "5:" + std::to_string(KeyAction::LEFT) + ":down";

// The game state with a real chat bar, keys sent as the window sends them.
class AltEnter : public ::testing::Test {
protected:
    AltEnter() : chat(fx.state().emplace<UIChatBar>(Point<int16_t>(512, 700))) {}

    // Each event, then an update step, as the main loop runs them.
    void send(const std::vector<KeyEvent>& events) {
        for (const KeyEvent& event : events) {
            fx.ui().send_key(event.key, event.pressed);
            fx.ui().update();
        }
    }
    // A letter typed as the window sends it: its key, then its character.
    void type(char letter) {
        const int32_t key = GLFW_KEY_A + (letter - 'a');
        fx.ui().send_key(key, true);
        fx.ui().send_char(static_cast<uint32_t>(letter));
        fx.ui().send_key(key, false);
    }
    int32_t toggles() const { return fx.host.fullscreen_toggles; }
    bool enter_reached_the_map() const {
        const std::vector<std::string>& keys = fx.host.stage_keys;
        return std::any_of(keys.begin(), keys.end(),
                           [](const std::string& key) { return key.rfind(ENTER_ON_THE_MAP, 0) == 0; });
    }
    // The arrows still move the player: Left goes to the map.
    bool left_moves_the_player() {
        fx.host.stage_keys.clear();
        send({down(GLFW_KEY_LEFT), up(GLFW_KEY_LEFT)});
        const std::vector<std::string>& keys = fx.host.stage_keys;
        return std::find(keys.begin(), keys.end(), LEFT_DOWN_ON_THE_MAP) != keys.end();
    }

    test::GameFixture fx;
    UIChatBar* chat;
};

TEST_F(AltEnter, TogglesOnceAndTheEnterReachesNothingElse) {
    struct Case {
        const char* name;
        std::vector<KeyEvent> events;
    };
    const Case cases[] = {
        {"left Alt, Enter up first",
         {down(GLFW_KEY_LEFT_ALT), down(GLFW_KEY_ENTER), up(GLFW_KEY_ENTER), up(GLFW_KEY_LEFT_ALT)}},
        {"right Alt, keypad Enter",
         {down(GLFW_KEY_RIGHT_ALT), down(GLFW_KEY_KP_ENTER), up(GLFW_KEY_KP_ENTER), up(GLFW_KEY_RIGHT_ALT)}},
        // The release of the toggling Enter is the toggle's even when Alt
        // went up before it.
        {"Alt up before Enter",
         {down(GLFW_KEY_LEFT_ALT), down(GLFW_KEY_ENTER), up(GLFW_KEY_LEFT_ALT), up(GLFW_KEY_ENTER)}},
        {"right Alt, Enter", {down(GLFW_KEY_RIGHT_ALT), down(GLFW_KEY_ENTER), up(GLFW_KEY_ENTER), up(GLFW_KEY_RIGHT_ALT)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx.host = test::HostLog{};
        send(c.events);
        EXPECT_EQ(toggles(), 1);
        EXPECT_FALSE(chat->is_input_active());
        EXPECT_FALSE(enter_reached_the_map());
        EXPECT_TRUE(left_moves_the_player());
    }
}

// Full screen re-creates the program window, which must not happen while
// the window still handles the key press: the update step after it toggles.
TEST_F(AltEnter, TheToggleWaitsForTheNextUpdateStep) {
    fx.ui().send_key(GLFW_KEY_LEFT_ALT, true);
    fx.ui().send_key(GLFW_KEY_ENTER, true);
    EXPECT_EQ(toggles(), 0);
    fx.ui().update();
    EXPECT_EQ(toggles(), 1);
    fx.ui().update();
    fx.ui().send_key(GLFW_KEY_ENTER, false);
    fx.ui().update();
    EXPECT_EQ(toggles(), 1);
}

TEST_F(AltEnter, APlainEnterStillOpensTheChat) {
    struct Case {
        const char* name;
        std::vector<KeyEvent> events;
    };
    const Case cases[] = {
        {"Enter alone", {down(GLFW_KEY_ENTER), up(GLFW_KEY_ENTER)}},
        {"keypad Enter alone", {down(GLFW_KEY_KP_ENTER), up(GLFW_KEY_KP_ENTER)}},
        {"Alt released before Enter",
         {down(GLFW_KEY_LEFT_ALT), up(GLFW_KEY_LEFT_ALT), down(GLFW_KEY_ENTER), up(GLFW_KEY_ENTER)}},
        // Enter went down first: it was the chat's before Alt came.
        {"Alt pressed while Enter is down",
         {down(GLFW_KEY_ENTER), down(GLFW_KEY_LEFT_ALT), up(GLFW_KEY_ENTER), up(GLFW_KEY_LEFT_ALT)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chat->set_input_active(false);
        fx.host = test::HostLog{};
        send(c.events);
        EXPECT_EQ(toggles(), 0);
        EXPECT_TRUE(chat->is_input_active());
    }
}

TEST_F(AltEnter, RepeatsWhileAltIsHeldBelongToTheToggle) {
    for (const int32_t enter : {GLFW_KEY_ENTER, GLFW_KEY_KP_ENTER}) {
        SCOPED_TRACE(enter);
        fx.host = test::HostLog{};
        // Repeats arrive as presses of the key already down.
        send({down(GLFW_KEY_LEFT_ALT), down(enter), down(enter), down(enter), down(enter), up(enter)});
        EXPECT_EQ(toggles(), 1);
        EXPECT_FALSE(chat->is_input_active());
        EXPECT_FALSE(enter_reached_the_map());

        // A fresh press with Alt still down toggles again.
        send({down(enter), up(enter), up(GLFW_KEY_LEFT_ALT)});
        EXPECT_EQ(toggles(), 2);
        EXPECT_FALSE(chat->is_input_active());

        // With Alt up the same key is a plain Enter again.
        send({down(enter), up(enter)});
        EXPECT_EQ(toggles(), 2);
        EXPECT_TRUE(chat->is_input_active());
        chat->set_input_active(false);
    }
}

TEST_F(AltEnter, WhileTypingTheFieldKeepsItsLine) {
    send({down(GLFW_KEY_ENTER), up(GLFW_KEY_ENTER)});
    ASSERT_TRUE(chat->is_input_active());
    type('h');
    type('i');
    fx.game.packets.clear();

    send({down(GLFW_KEY_LEFT_ALT), down(GLFW_KEY_ENTER), up(GLFW_KEY_ENTER), up(GLFW_KEY_LEFT_ALT)});
    EXPECT_EQ(toggles(), 1);
    // Nothing was said and the line is still being typed.
    EXPECT_TRUE(chat->is_input_active());
    EXPECT_EQ(chat->get_input().get_text(), "hi");
    EXPECT_TRUE(fx.game.packets.empty());
}

TEST_F(AltEnter, KeysHeldAroundTheToggleStillGoUpOnTheMap) {
    send({down(GLFW_KEY_Z), down(GLFW_KEY_LEFT_ALT), down(GLFW_KEY_ENTER)});
    ASSERT_EQ(toggles(), 1);
    fx.host.stage_keys.clear();
    send({up(GLFW_KEY_Z), up(GLFW_KEY_LEFT_ALT)});
    EXPECT_EQ(fx.host.stage_keys, (std::vector<std::string>{"5:" + std::to_string(KeyAction::PICKUP) + ":up",
                                                             "5:" + std::to_string(KeyAction::JUMP) + ":up"}));
    EXPECT_FALSE(fx.ui().is_action_key_down(KeyAction::PICKUP));
    EXPECT_FALSE(fx.ui().is_action_key_down(KeyAction::JUMP));
}

// Full screen re-creates the window, which gains the focus and never reports
// the keys held before going up: the next Enter is a plain one.
TEST_F(AltEnter, AWindowThatGainsTheFocusStartsWithNoKeyHeld) {
    send({down(GLFW_KEY_LEFT_ALT), down(GLFW_KEY_ENTER)});
    ASSERT_EQ(toggles(), 1);
    fx.host.stage_keys.clear();
    fx.ui().focus(true);
    // Alt's jump ended on the map.
    EXPECT_EQ(fx.host.stage_keys, std::vector<std::string>{"5:" + std::to_string(KeyAction::JUMP) + ":up"});
    EXPECT_FALSE(fx.ui().is_action_key_down(KeyAction::JUMP));

    send({down(GLFW_KEY_ENTER), up(GLFW_KEY_ENTER)});
    EXPECT_EQ(toggles(), 1);
    EXPECT_TRUE(chat->is_input_active());
}

}  // namespace pq::alt_enter_tests
