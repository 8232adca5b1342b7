// The combo counter at the top right stands clear of the panels that share
// that corner during the fights whose combos it counts: the open boss's
// fight panel or pill (under the outposts' bonus pill when that shows) and
// the quest tracker. Each is read back as drawn on the recording backend,
// at every screen size the client offers.
#include "app/core/constants.h"
#include "data/nx/nx_files.h"
#include "features/open_boss/boss_clock_display.h"
#include "features/outposts/outpost_display.h"
#include "gameplay/stage/stage.h"
#include "render/graphics_gl.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_combo_counter.h"
#include "ui/windows/quest/quest_tracker_data.h"
#include "ui/windows/quest/ui_quest_tracker.h"

#include "../../../support/process_state.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Named: the test programs compile in batches, where another file's
// helpers of the same names would clash with these.
namespace pq::combo_place {
namespace {

using test::DrawnQuad;
using test::VIEW_SIZES;
using test::ViewSize;

// What shares the top right corner.
struct Corner {
    const char* name;
    bool outpost_pill;
    enum Boss { NO_BOSS, BOSS_PILL, FIGHT_PANEL } boss;
    int tracker_rows;  // 0: no tracker rows, so the tracker draws nothing
};
constexpr Corner CORNERS[] = {
    {"nothing", false, Corner::NO_BOSS, 0},
    {"the boss's pill", false, Corner::BOSS_PILL, 0},
    {"the fight panel", false, Corner::FIGHT_PANEL, 0},
    {"the outposts' pill over the fight panel", true, Corner::FIGHT_PANEL, 0},
    {"a tracker of one row", false, Corner::NO_BOSS, 1},
    {"a tracker of three rows", false, Corner::NO_BOSS, 3},
    {"a tracker of eight rows", false, Corner::NO_BOSS, 8},
    {"the fight panel over a tracker", false, Corner::FIGHT_PANEL, 3},
    {"both pills over a tracker", true, Corner::BOSS_PILL, 2},
    {"everything", true, Corner::FIGHT_PANEL, 8},
};

// A rectangle around drawn quads; empty when nothing was drawn.
struct Outline {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty = true;

    void add(const DrawnQuad& d) {
        left = empty ? d.left : std::min<int>(left, d.left);
        top = empty ? d.top : std::min<int>(top, d.top);
        right = empty ? d.right : std::max<int>(right, d.right);
        bottom = empty ? d.bottom : std::max<int>(bottom, d.bottom);
        empty = false;
    }
    bool overlaps(const Outline& o) const {
        return !empty && !o.empty && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    std::string text() const {
        return empty ? "nothing" : std::to_string(left) + "," + std::to_string(top) + ".." + std::to_string(right) +
                                       "," + std::to_string(bottom);
    }
};

class ComboPlace : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ui = std::make_unique<test::UIFixture>();
        reset_shared();

        // Every piece its own size; the tracker's panel spans its width.
        NxWriter writer;
        auto& boss = writer.root()["UIWindow2.img"]["QuillOpenBoss"];
        test::put_picture(boss["board"]["top"], 232, 14);
        test::put_picture(boss["board"]["mid"], 232, 1);
        test::put_picture(boss["board"]["bottom"], 232, 12);
        test::put_picture(boss["icon"], 16, 17);
        test::put_picture(boss["bar"]["track"], 212, 8);
        test::put_picture(boss["bar"]["frame"], 213, 9);
        test::put_picture(boss["bar"]["fill"], 1, 6);
        test::put_picture(boss["rowlight"], 214, 15);
        test::put_picture(boss["line"], 210, 1);
        test::put_picture(boss["pill"]["left"], 26, 22);
        test::put_picture(boss["pill"]["mid"], 1, 23);
        test::put_picture(boss["pill"]["right"], 16, 24);
        auto& outpost_pill = writer.root()["UIWindow2.img"]["QuillOutpost"]["pill"];
        test::put_picture(outpost_pill["left"], 28, 22);
        test::put_picture(outpost_pill["mid"], 2, 22);
        test::put_picture(outpost_pill["right"], 10, 22);
        auto& tracker = writer.root()["UIWindow2.img"]["QuillQuestTrack"];
        test::put_picture(tracker["panel"]["top"], 220, 14);
        test::put_picture(tracker["panel"]["mid"], 220, 1);
        test::put_picture(tracker["panel"]["bottom"], 220, 10);
        test::put_picture(tracker["slot"], 34, 34);
        test::put_picture(tracker["bar"]["track"], 160, 6);
        nx_ui = open(writer, "UI.nx");
    }
    void TearDown() override {
        ui.reset();
        reset_shared();
        test::renew<Constants>();
        GraphicsGL::get().reinit();
        WidgetTest::TearDown();
    }

    static void reset_shared() {
        test::renew<Stage>();
        boss_clock_display() = BossClockDisplay();
        outpost_display().reset();
        reset_quest_tracker_data();
    }

    // Sets the corner up as the game would: the features' displays, then
    // the tracker's and the counter's steps.
    static void show(const Corner& corner) {
        reset_shared();
        if (corner.outpost_pill) {
            OutpostDisplay& outposts = outpost_display();
            outposts.load_art();
            OutpostRecord record;
            record.id = 1;
            record.position = Point<int16_t>(-5000, -5000);
            record.bonus_applies = true;
            record.hud_text = Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, "Outpost: +20% EXP, +10% drops");
            outposts.outposts.push_back(std::move(record));
        }
        if (corner.boss != Corner::NO_BOSS) {
            BossClockState s;
            s.active = true;
            s.boss_name = "Grimmaw";
            s.channel = 3;
            s.on_channel = corner.boss == Corner::FIGHT_PANEL;
            s.phase = corner.boss == Corner::FIGHT_PANEL ? 3 : 1;
            s.phase_seconds = 20;
            s.has_fight = corner.boss == Corner::FIGHT_PANEL;
            s.hp_percent = 60;
            s.score_tenths = 300;
            s.rank = 9;
            s.fighters = 12;
            for (int i = 0; i < 5; ++i)
                s.top.push_back({"Fighter" + std::to_string(i + 1), 1000 - 100 * i});
            boss_clock_display().take_state(s);
        }
        std::vector<QuestTrackerEntry> entries;
        for (int i = 0; i < corner.tracker_rows; ++i)
            entries.push_back({i + 1, 4000100 + i, 10});
        store_quest_tracker_list(std::move(entries));
        Stage::get().set_combo(5);
    }

    template <typename Draw>
    Outline outline_of(Draw&& draw) {
        new_frame();
        draw();
        Outline out;
        const Point<int16_t> screen = ui_screen_size();
        // Only what shows on the screen (the outposts' labels stand at their
        // flag, far off it).
        for (const DrawnQuad& d : drawn())
            if (d.right > 0 && d.bottom > 0 && d.left < screen.x() && d.top < screen.y())
                out.add(d);
        return out;
    }

    std::unique_ptr<test::UIFixture> ui;
};

TEST_F(ComboPlace, TheCounterOverlapsNoPanelOfTheTopRight) {
    for (const ViewSize size : VIEW_SIZES) {
        use_view(size);
        const Point<int16_t> screen = ui_screen_size();
        for (const Corner& corner : CORNERS) {
            SCOPED_TRACE(std::string(corner.name) + " at " + std::to_string(screen.x()) + "x" +
                         std::to_string(screen.y()));
            show(corner);
            auto* tracker = ui->state().put<UIQuestTracker>();
            auto* combo = ui->state().put<UIComboCounter>();
            // Two steps in the game's order: the tracker lays itself out
            // under the panels, the counter follows.
            for (int step = 0; step < 2; ++step) {
                tracker->update();
                combo->update();
            }
            ASSERT_EQ(tracker->get_rows().size(), static_cast<size_t>(corner.tracker_rows));

            const Outline counter = outline_of([&] { combo->draw(1.0f); });
            const Outline panel = outline_of([] { boss_clock_display().draw_panel(); });
            const Outline pill = outline_of([] { outpost_display().draw_labels(0.0, 0.0); });
            const Outline tracked = outline_of([&] { tracker->draw(1.0f); });
            ASSERT_FALSE(counter.empty);
            EXPECT_EQ(panel.empty, corner.boss == Corner::NO_BOSS);
            EXPECT_EQ(tracked.empty, corner.tracker_rows == 0);

            EXPECT_FALSE(counter.overlaps(panel)) << counter.text() << " over the boss's " << panel.text();
            EXPECT_FALSE(counter.overlaps(pill)) << counter.text() << " over the outposts' " << pill.text();
            EXPECT_FALSE(counter.overlaps(tracked)) << counter.text() << " over the tracker " << tracked.text();
            // On the screen's right half, above the status bar's 84 pixels.
            EXPECT_GE(counter.left, screen.x() / 2);
            EXPECT_LE(counter.right, screen.x());
            EXPECT_LE(counter.bottom, screen.y() - 84);
            if (panel.empty && tracked.empty) {
                EXPECT_EQ(combo->get_position(), Point<int16_t>(static_cast<int16_t>(screen.x() - 160), 150));
            }

            ui->state().remove(UIElement::QUESTTRACKER);
            ui->state().remove(UIElement::COMBOCOUNTER);
        }
    }
}

}  // namespace
}  // namespace pq::combo_place
