// A quest's time limit (211 mode 6) counts down once a second of game steps,
// with or without a clock window, and the quest log shows what is left.
#include "../../../support/message_handler_fixture.h"

#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_clock.h"
#include "ui/windows/quest/ui_quest_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace pq {
namespace {

using testserver::Packet;

// Steps of 8 ms in one second of game time.
constexpr int STEPS_PER_SECOND = 125;

// The recording host, except that it answers the map's countdown as the game
// does, from the Stage: the figure the quest log draws in its corner and its
// details.
class StageCountdownHost : public test::RecordingHost {
public:
    using RecordingHost::RecordingHost;
    std::optional<int32_t> map_countdown() override { return UIHost::map_countdown(); }
};

class QuestCountdown : public test::MessageHandlerTest {
protected:
    QuestCountdown() {
        auto host = std::make_unique<StageCountdownHost>(ui.host);
        host->quest_source = &player().get_quests();
        UI::get().set_host(std::move(host));
        log = ui.state().put<UIQuestLog>(player().get_quests());
    }

    static Packet time_limit(int32_t milliseconds) {
        Packet p(211);
        p.i8(6).i16(1).i16(0).i32(milliseconds);
        return p;
    }
    // The server's clock packet with a countdown: it opens a clock window.
    static Packet clock_countdown(int32_t seconds) {
        Packet p(147);
        p.i8(2).i32(seconds);
        return p;
    }

    // Game steps as the main loop runs them: the map, then the windows.
    static void steps(int count) {
        for (int i = 0; i < count; ++i) {
            Stage::get().update();
            UI::get().update();
        }
    }
    static std::optional<int32_t> shown() { return UI::get().host().map_countdown(); }

    UIQuestLog* log = nullptr;
};

TEST_F(QuestCountdown, ATimeLimitGoesDownOnceASecondWithOrWithoutAClock) {
    for (const bool with_clock : {false, true}) {
        SCOPED_TRACE(with_clock ? "with a clock window" : "without a clock window");
        if (with_clock) {
            ASSERT_EQ(dispatch(clock_countdown(30)), "");
            ASSERT_NE(UI::get().get_element<UIClock>(), nullptr);
        } else {
            ASSERT_EQ(UI::get().get_element<UIClock>(), nullptr);
        }
        ASSERT_EQ(dispatch(time_limit(600000)), "");
        ASSERT_EQ(shown(), 600);
        for (int second = 1; second <= 5; ++second) {
            steps(STEPS_PER_SECOND - 1);
            EXPECT_EQ(shown(), 600 - (second - 1)) << "one step before second " << second;
            steps(1);
            EXPECT_EQ(shown(), 600 - second) << "after second " << second;
        }
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(ui.state().get(UIElement::QUESTLOG), log);
        // Done with this run: the next starts from a Stage without a countdown.
        Stage::get().clear_clock();
        ui.state().remove(UIElement::CLOCK);
    }
}

TEST_F(QuestCountdown, ANewLimitStartsAWholeSecondAndTheLastEndsOneSecondAfterZero) {
    ASSERT_EQ(dispatch(time_limit(2000)), "");
    steps(STEPS_PER_SECOND / 2);
    // A new limit half-way through a second gets a whole first second.
    ASSERT_EQ(dispatch(time_limit(2500)), "");
    steps(STEPS_PER_SECOND - 1);
    EXPECT_EQ(shown(), 2);
    steps(1);
    EXPECT_EQ(shown(), 1);
    steps(STEPS_PER_SECOND);
    EXPECT_EQ(shown(), 0);
    steps(STEPS_PER_SECOND - 1);
    EXPECT_EQ(shown(), 0);
    steps(1);
    EXPECT_EQ(shown(), std::nullopt) << "the quest log hides the figure";
    EXPECT_FALSE(Stage::get().is_timer_running());
}

}  // namespace
}  // namespace pq
