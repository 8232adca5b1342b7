// Questions the server asked during a session do not outlive it: leaving the
// game for the login screen drops them unanswered.
#include "game_state_fixture.h"

#include "ui/framework/notifications.h"
#include "ui/framework/ui_state_login.h"
#include "ui/windows/notice/ui_alarm_invite.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

class StaleNotifications : public ::testing::Test {
protected:
    // A callback that notes its answer under the name.
    std::function<void(bool)> recorder(const std::string& name) {
        return [this, name](bool accepted) { answers.push_back(name + (accepted ? ":yes" : ":no")); };
    }
    void tap(int32_t key) {
        fx.ui().send_key(key, true);
        fx.ui().send_key(key, false);
    }
    // Escape, then Enter on "Do you want to quit?", then the fade ends.
    void leave_the_game() {
        tap(GLFW_KEY_ESCAPE);
        tap(GLFW_KEY_ENTER);
        ASSERT_TRUE(fx.game.fade_callback);
        fx.game.fade_callback();
        ASSERT_NE(dynamic_cast<UIStateLogin*>(&fx.ui().get_state()), nullptr);
    }

    test::GameFixture fx;
    std::vector<std::string> answers;
};

TEST_F(StaleNotifications, LeavingTheGameDropsThemUnanswered) {
    Notifications::notify("Buddy Invite", "Ana wants to be your buddy.", recorder("buddy"));
    Notifications::notify("Family Summon", "Come to Ana.", recorder("summon"));
    // An invitation card nobody answered goes to the list when its time is up.
    fx.ui().emplace<UIAlarmInvite>("Join Ana's party?", recorder("party"), 0, "");
    for (int32_t ms = 0; ms < UIAlarmInvite::SHOWN_MS; ms += UIAlarmInvite::STEP_MS)
        fx.ui().update();
    ASSERT_EQ(Notifications::get().get_entries().size(), 3u);

    leave_the_game();
    EXPECT_TRUE(Notifications::get().empty());
    // Their lifetime runs out in the next session: nobody is answered.
    for (int32_t step = 0; step <= Notifications::lifetime_steps; ++step)
        Notifications::get().update();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(fx.game.packets.empty());
}

TEST_F(StaleNotifications, TheNextSessionsQuestionsAreKept) {
    Notifications::notify("Buddy Invite", "old", recorder("old"));
    leave_the_game();
    const int32_t fresh = Notifications::get().add("Buddy Invite", "new", recorder("new"));
    ASSERT_EQ(Notifications::get().get_entries().size(), 1u);
    Notifications::get().remove(fresh, true);
    EXPECT_EQ(answers, std::vector<std::string>{"new:yes"});
}

}  // namespace
}  // namespace pq
