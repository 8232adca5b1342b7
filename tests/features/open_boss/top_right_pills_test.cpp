// The top right corner of the screen, shared by the outposts' bonus pill and
// the open boss's pill or fight panel: each stands clear of the other, and
// the quest tracker starts below whatever shows.
#include "boss_clock_fixture.h"

#include "app/core/configuration.h"
#include "character/social/quest_log.h"
#include "features/outposts/outpost_display.h"
#include "ui/framework/ui.h"
#include "ui/windows/quest/quest_tracker_data.h"
#include "ui/windows/quest/ui_quest_helper.h"
#include "ui/windows/quest/ui_quest_log.h"
#include "ui/windows/quest/ui_quest_tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pq::test {
namespace {

class TopRightPills : public BossClockFixture {
protected:
    TopRightPills() {
        outpost_display().reset();
        reset_quest_tracker_data();
    }
    ~TopRightPills() override {
        outpost_display().reset();
        reset_quest_tracker_data();
    }

    // An outpost whose bonus the player enjoys, far off the screen, so that
    // only its pill shows in the corner.
    static void show_outpost_pill() {
        OutpostDisplay& outposts = outpost_display();
        outposts.load_art();
        OutpostRecord record;
        record.id = 1;
        record.position = P(-5000, -5000);
        record.bonus_applies = true;
        record.hud_text = Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, "Outpost: +20% EXP");
        outposts.outposts.push_back(std::move(record));
    }

    // The outline (top and bottom) of the quads of the given sizes.
    struct Span {
        int top = 0;
        int bottom = 0;
        bool found = false;
    };
    static Span span_of(const std::vector<Quad>& quads, const std::vector<std::pair<int, int>>& sizes) {
        Span span;
        for (const Quad& q : quads) {
            const bool wanted = std::any_of(sizes.begin(), sizes.end(), [&](const std::pair<int, int>& s) {
                return width_of(q) == s.first && height_of(q) == s.second;
            });
            if (!wanted)
                continue;
            const int top = corner(q).y();
            const int bottom = top + height_of(q);
            span.top = span.found ? std::min(span.top, top) : top;
            span.bottom = span.found ? std::max(span.bottom, bottom) : bottom;
            span.found = true;
        }
        return span;
    }

    std::vector<Quad> corner_frame() {
        return drawn([] {
            outpost_display().draw_labels(0.0, 0.0);
            display().draw_panel();
        });
    }
    static int16_t tracker_top() {
        UIQuestTracker tracker;
        tracker.update();
        return tracker.get_position().y();
    }
};

TEST_F(TopRightPills, TheBossStandsBelowTheOutpostPillAndTheTrackerBelowBoth) {
    enum Boss { NONE, PILL, FIGHT };
    struct Case {
        const char* name;
        bool outpost;
        Boss boss;
    };
    const Case cases[] = {
        {"outpost alone", true, NONE},
        {"boss pill alone", false, PILL},
        {"fight panel alone", false, FIGHT},
        {"outpost and boss pill", true, PILL},
        {"outpost and fight panel", true, FIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outpost_display().reset();
        if (c.outpost)
            show_outpost_pill();
        display().take_state(c.boss == NONE ? BossClockState() : c.boss == PILL ? boss_clock(3, true) : boss_fight(2, 7));

        const std::vector<Quad> frame = corner_frame();
        const Span outpost = span_of(frame, {{28, OUTPOST_PILL_HEIGHT}, {10, OUTPOST_PILL_HEIGHT}});
        ASSERT_EQ(outpost.found, c.outpost);
        const int w = display().status_text.width();
        // The pill by its left end, which the art makes as tall as the pill.
        const Span boss = c.boss == PILL    ? span_of(frame, {{26, 22}})
                          : c.boss == FIGHT ? span_of(frame, {{232, 14}, {232, 12}})
                                            : Span{};
        ASSERT_EQ(boss.found, c.boss != NONE);

        if (c.outpost && c.boss != NONE) {
            EXPECT_GT(boss.top, outpost.bottom);
            // The pill's text stands clear of the outpost pill too.
            if (c.boss == PILL) {
                const int16_t right = screen_width();
                EXPECT_TRUE(shows_text(frame, display().status_text, P(right - w - 18, boss.top - 4)));
                EXPECT_GE(boss.top - 4, outpost.bottom);
            }
        } else if (c.boss != NONE) {
            // Alone the boss keeps its own place.
            EXPECT_EQ(boss.top, 62);
        }
        const int lowest = std::max(outpost.bottom, boss.bottom);
        EXPECT_GE(display().panel_bottom(), boss.bottom);
        EXPECT_GE(tracker_top(), lowest + 6);
    }
}

TEST_F(TopRightPills, TheBossMovesBackUpWhenTheOutpostPillGoes) {
    show_outpost_pill();
    display().take_state(boss_clock(1, true, 70));
    const int moved = span_of(corner_frame(), {{26, 22}}).top;
    outpost_display().clear();
    const Span alone = span_of(corner_frame(), {{26, 22}});
    EXPECT_GT(moved, alone.top);
    EXPECT_EQ(alone.top, 62);
    EXPECT_EQ(tracker_top(), 90);
}

// The quest helper that comes with the quest log opens at its default place
// in the same corner, its title-bar buttons at its top: below whatever the
// map's features show there, at y 90 when nothing shows.
class QuestHelperPlace : public TopRightPills {
protected:
    QuestHelperPlace() { Configuration::get<PosQUESTHELPER>().set_point({560, 100}); }
    ~QuestHelperPlace() override {
        UI::get().remove(UIElement::Type::QUESTHELPER);
        UI::get().remove(UIElement::Type::QUESTLOG);
        Configuration::get<PosQUESTHELPER>().set_point({560, 100});
    }
};

TEST_F(QuestHelperPlace, ItOpensBelowThePillsOfTheCorner) {
    enum Boss { NONE, PILL, FIGHT };
    struct Case {
        const char* name;
        bool outpost;
        Boss boss;
    };
    const Case cases[] = {
        {"nothing", false, NONE},         {"outpost alone", true, NONE},
        {"boss pill alone", false, PILL}, {"outpost and boss pill", true, PILL},
        {"outpost and fight panel", true, FIGHT},
    };
    const QuestLog quests;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outpost_display().reset();
        if (c.outpost)
            show_outpost_pill();
        display().take_state(c.boss == NONE ? BossClockState() : c.boss == PILL ? boss_clock(3, true) : boss_fight(2, 7));
        const std::vector<Quad> pills = corner_frame();
        int lowest = 0;
        for (const Quad& q : pills)
            lowest = std::max(lowest, corner(q).y() + height_of(q));

        UI::get().remove(UIElement::Type::QUESTHELPER);
        UI::get().remove(UIElement::Type::QUESTLOG);
        UI::get().emplace<UIQuestLog>(quests);
        const UIQuestHelper* helper = UI::get().get_element<UIQuestHelper>();
        ASSERT_NE(helper, nullptr);
        ASSERT_TRUE(helper->is_active());
        const std::vector<Quad> drawn_helper = drawn([&] { helper->draw(1.0f); });
        ASSERT_GE(sized(drawn_helper, 16, 14).size(), 3u) << "no title-bar buttons";
        int top = 1 << 30;
        for (const Quad& q : drawn_helper)
            top = std::min(top, static_cast<int>(corner(q).y()));
        EXPECT_GT(top, lowest) << "the helper covers the corner's pills";
        if (c.boss == NONE && !c.outpost) {
            EXPECT_EQ(helper->get_position().y(), 90);
        }
    }
}

}  // namespace
}  // namespace pq::test
