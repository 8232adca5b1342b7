// The owl's search field under the player's mouse and keys, through the real
// game state and the UI's own path: a click in the focused field places the
// caret, and a later click beside the field takes the keys away instead of
// stretching a selection from that caret to there.
#include "owl_window_fixture.h"

#include "ui/framework/ui.h"
#include "ui/framework/ui_state_game.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cctype>
#include <span>
#include <string>

namespace pq::test {
namespace {

class OwlSearchCaret : public OwlTest {
protected:
    void SetUp() override {
        OwlTest::SetUp();
        auto& host = dynamic_cast<RecordingHost&>(UI::get().host());
        host.game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>{}); };
        UI::get().change_state(1);
        UI::get().enable();
    }

    // A click as the program window hands it over, with the update steps
    // that run between two clicks.
    static void click_at(Point<int16_t> at) {
        UI::get().send_cursor(at);
        UI::get().send_cursor(true);
        UI::get().update();
        UI::get().send_cursor(false);
        for (int step = 0; step < 5; ++step)
            UI::get().update();
    }
    static void type_keys(const std::string& letters) {
        for (char c : letters) {
            const int32_t key = GLFW_KEY_A + (std::tolower(static_cast<unsigned char>(c)) - 'a');
            UI::get().send_key(key, true);
            UI::get().send_char(static_cast<unsigned char>(c));
            UI::get().send_key(key, false);
        }
    }
};

TEST_F(OwlSearchCaret, AClickBesideTheFieldEndsItsTypingInsteadOfReplacingTheText) {
    UIOwl& window = open_owl();
    Textfield& field = window.get_field();
    UI::get().update();
    type_keys("Tonic");
    ASSERT_EQ(field.get_text(), "Tonic");

    // A click right after the "T" puts the caret there.
    const Rectangle<int16_t> box = field.get_bounds();
    const auto middle_y = static_cast<int16_t>((box.top() + box.bottom()) / 2);
    click_at({static_cast<int16_t>(box.left() + field.get_shown_text().advance(1)), middle_y});
    EXPECT_EQ(field.get_caret(), 1u);
    EXPECT_FALSE(field.has_selection());

    // A click below the field, on the window: the field gives the keys up
    // and the text stays whole.
    click_at(window.get_position() + Point<int16_t>(100, 130));
    EXPECT_FALSE(field.has_selection());
    EXPECT_EQ(field.get_state(), Textfield::NORMAL);
    type_keys("x");
    EXPECT_EQ(field.get_text(), "Tonic");

    // A click at its end takes them again, and typing goes on there.
    click_at({static_cast<int16_t>(box.left() + field.get_shown_text().advance(5) + 2), middle_y});
    type_keys("s");
    EXPECT_EQ(field.get_text(), "Tonics");
}

}  // namespace
}  // namespace pq::test
