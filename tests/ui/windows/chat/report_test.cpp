// The report window: its title, when Send may be used, choosing a reason,
// the details counter, the packet, its place and Escape.
#include "messaging_fixture.h"

#include "../../../support/ui_widget_sounds.h"

#include "app/core/configuration.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_report.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

// Drives the report window with clicks, typed characters and keys, then checks what it shows and
// which packets leave. A test opens a window with open_window, turns offsets inside it into screen
// points with at, and clicks there. Sent packets collect in a queue that the tests share with the
// setup, so a test empties it with take_packets before the action whose packets it reads through
// bodies_of.
class Report : public test::MessagingTest {
protected:
    // The old window is removed and the UI updated before the new one is built, so a test can call
    // this in a loop and start each pass with a fresh window.
    UIReport& open_window(const std::string& name) {
        UI::get().remove(UIElement::REPORT);
        UI::get().update();
        UIReport* window = UI::get().emplace<UIReport>(name);
        // A gtest ASSERT cannot be used here because it returns void, so a missing window ends the
        // test by exception instead of a null dereference.
        if (!window)
            throw std::runtime_error("no report window");
        return *window;
    }
    Point<int16_t> at(UIReport& window, int16_t x, int16_t y) {
        return window.get_position() + Point<int16_t>(x, y);
    }
    // The middle of reason row i.
    Point<int16_t> reason(UIReport& window, int i) {
        // Rows are 28 pixels apart from y 62: row 0 is at 62, row 2 at 118.
        return at(window, 150, static_cast<int16_t>(62 + 28 * i));
    }
    Point<int16_t> send_button(UIReport& window) { return at(window, 60, 280); }
};

TEST_F(Report, WithoutANameTheWindowCanNeverSend) {
    UIReport& window = open_window("");
    EXPECT_EQ(window.get_title().get_text(), "Report");
    take_packets();
    for (int i = 0; i < 4; ++i) {
        click_at(reason(window, i));
        EXPECT_EQ(window.get_selected_reason(), i);
        click_at(send_button(window));
        // Pressing the button directly goes past the mouse handling, so the refusal is seen in the
        // handler too.
        EXPECT_EQ(window.button_pressed(0), Button::DISABLED);
        EXPECT_TRUE(window.is_active());
    }
    EXPECT_TRUE(bodies_of(106).empty());
}

TEST_F(Report, ALongNameIsCutByWholeCharacters) {
    std::string name;
    for (int i = 0; i < 150; ++i)
        name += "\xC3\xA9";  // é, two bytes
    UIReport& window = open_window(name);
    const std::string& title = window.get_title().get_text();
    EXPECT_LE(window.get_title().width(), UIReport::TITLE_WIDTH);
    // "Report " is 7 bytes and the dots are 2, so more than 9 means part of the name is left. It
    // also keeps the subtractions below from wrapping.
    ASSERT_GT(title.size(), 9u);
    EXPECT_EQ(title.substr(title.size() - 2), "..");
    EXPECT_EQ(title.substr(0, 7), "Report ");
    // Only whole two-byte characters are left of the name.
    EXPECT_EQ((title.size() - 2 - 7) % 2, 0u);
    // A 29-byte title, for example, holds 20 bytes of the name, ten whole characters.
    EXPECT_EQ(title.substr(7, title.size() - 9), name.substr(0, title.size() - 9));
    // The name itself is sent whole.
    EXPECT_EQ(window.get_name(), name);
}

TEST_F(Report, ChoosingAReasonEnablesSendAndTheChosenOneStaysQuiet) {
    UIReport& window = open_window("Mia");
    // Created after the window opens, so that just the clicks are recorded.
    test::WidgetSoundRecorder sounds;
    click_at(reason(window, 2));
    EXPECT_EQ(sounds.take(), std::vector<WidgetSound>{WidgetSound::BT_MOUSE_CLICK});
    EXPECT_EQ(window.get_selected_reason(), 2);
    click_at(reason(window, 2));
    EXPECT_TRUE(sounds.take().empty());
    EXPECT_EQ(window.get_selected_reason(), 2);
    click_at(reason(window, 0));
    EXPECT_EQ(window.get_selected_reason(), 0);
    EXPECT_TRUE(window.is_active());
}

TEST_F(Report, TheCounterFollowsTheDetailsUpToTheLimit) {
    UIReport& window = open_window("Mia");
    EXPECT_EQ(window.get_counter().get_text(), "0/100");
    window.details_field().set_state(Textfield::FOCUSED);
    // One character over the limit: the last one must be dropped.
    type(std::string(101, 'a'));
    UI::get().update();
    EXPECT_EQ(window.details_field().get_text(), std::string(100, 'a'));
    EXPECT_EQ(window.get_counter().get_text(), "100/100");
}

TEST_F(Report, SendReportsTheNameReasonAndDetailsAndCloses) {
    UIReport& window = open_window("Mia");
    take_packets();
    click_at(reason(window, 2));
    // This point lies in the details field; the click focuses it, so the typing below lands there.
    click_at(at(window, 100, 200));
    EXPECT_EQ(window.details_field().get_state(), Textfield::FOCUSED);
    type("spam");
    click_at(send_button(window));
    test::Bytes expected;
    // The body is a byte 1, the name, the zero-based reason row, the details and an empty string.
    expected.i8(1).str("Mia").i8(2).str("spam").str("");
    EXPECT_EQ(bodies_of(106), (std::vector<std::vector<uint8_t>>{expected.data}));
    EXPECT_FALSE(window.is_active());
    EXPECT_NE(window.details_field().get_state(), Textfield::FOCUSED);
}

TEST_F(Report, EveryNewWindowOpensCentred) {
    // A stored place far from the centre, so a window that used it would fail below.
    Configuration::get<PosREPORT>().set_point({10, 10});
    UIReport& window = open_window("Mia");
    const Point<int16_t> screen = ui_screen_size();
    // On a 1024x768 screen this gives (362, 230).
    EXPECT_EQ(window.get_position(), Point<int16_t>(static_cast<int16_t>((screen.x() - 300) / 2),
                                                    static_cast<int16_t>((screen.y() - 308) / 2)));
    EXPECT_EQ(window.get_dimension(), Point<int16_t>(300, 308));
}

TEST_F(Report, EscapeClosesWithAndWithoutTheDetailsFocused) {
    for (const bool focused : {false, true}) {
        UIReport& window = open_window("Mia");
        if (focused)
            window.details_field().set_state(Textfield::FOCUSED);
        press_key(GLFW_KEY_ESCAPE);
        EXPECT_FALSE(window.is_active()) << focused;
        EXPECT_NE(window.details_field().get_state(), Textfield::FOCUSED) << focused;
    }
}

}  // namespace
}  // namespace pq
