// Incoming whispers reach the whisper window, shown or hidden, only while
// whispers are allowed; none is built for them.
#include "../../../support/stage_handler_fixture.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_whisper.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

using testserver::Packet;

// A whisper goes to the chat bar and, if one already exists, to the whisper window. The tests
// compare the two destinations.
class WhisperWindowHandler : public test::StageHandlerTest {
protected:
    // Restoring the setting here instead of at the end of a test covers a test that stops early at
    // a failed ASSERT.
    ~WhisperWindowHandler() override { Configuration::get<AllowWhisper>().set_bool(true); }

    static Packet whisper(const std::string& sender, bool staff, const std::string& text) {
        Packet p(135);
        p.i8(18).str(sender).i8(1).boolean(staff).str(text);
        return p;
    }
};

TEST_F(WhisperWindowHandler, AHiddenWindowTakesTheWhisperWithItsFlag) {
    // Built without a target, so "Ann" as target further down must come from the whisper itself.
    UIWhisper* window = UI::get().emplace<UIWhisper>("");
    ASSERT_NE(window, nullptr);
    window->deactivate();
    EXPECT_EQ(dispatch(whisper("Ann", true, "psst")), "");
    ASSERT_EQ(window->get_conversation().size(), 1u);
    EXPECT_EQ(window->get_conversation()[0].text.get_text(), "Ann: psst");
    // The staff flag reaches the window as the orange colour.
    EXPECT_EQ(window->get_conversation()[0].color, Text::ORANGE);
    EXPECT_EQ(window->get_target(), "Ann");
    // Taking the whisper must not bring the hidden window back up.
    EXPECT_FALSE(window->is_active());
}

TEST_F(WhisperWindowHandler, NoWindowIsBuiltForAWhisper) {
    EXPECT_EQ(dispatch(whisper("Ann", false, "psst")), "");
    // With no window open none may be created, but the chat bar still gets its line.
    EXPECT_EQ(UI::get().get_element<UIWhisper>(), nullptr);
    EXPECT_EQ(chat_lines().back().text, "Ann <Whisper>: psst");
}

TEST_F(WhisperWindowHandler, RefusedWhispersReachNothing) {
    UIWhisper* window = UI::get().emplace<UIWhisper>("Mia");
    ASSERT_NE(window, nullptr);
    Configuration::get<AllowWhisper>().set_bool(false);
    // Counted before the packet, since the bar already has lines and a refused whisper must add
    // none.
    const size_t lines = chat_lines().size();
    dispatch(whisper("Ann", false, "psst"));
    EXPECT_TRUE(window->get_conversation().empty());
    EXPECT_EQ(chat_lines().size(), lines);
}

}  // namespace
}  // namespace pq
