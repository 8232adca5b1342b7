// The status bar's gauges, flashes, numbers, boss and energy bars, job
// backgrounds and its place in the game state's start list.
#include "status_bar_fixture.h"

#include "app/core/configuration.h"
#include "app/core/constants.h"
#include "app/core/settings.h"
#include "character/stats/basic_stat.h"
#include "character/stats/equip_stat.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace pq {
namespace {

// Tests the bar alone in the fixture's light state, calling its update and draw directly. The bar
// is made at the first call of bar, which lets a test set stats and settings before it exists.
class StatusBar : public test::HudTest {
protected:
    UIStatusBar& bar() {
        if (bar_ == nullptr)
            bar_ = ui->state().put<UIStatusBar>(stats);
        return *bar_;
    }
    void frame() {
        // Starts the draw log afresh, so counts after this call cover one frame.
        new_frame();
        bar().draw(1.0f);
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i)
            bar().update();
    }
    // The right end of the glyphs drawn in one row of the bar.
    int16_t row_right_end(int16_t top_of_row) const {
        // An empty row gives INT16_MIN, which cannot pass for a real right end.
        int16_t right = INT16_MIN;
        for (const test::DrawnQuad& glyph : number_glyphs())
            if (glyph.top == top_of_row)
                right = std::max(right, glyph.right);
        return right;
    }
    // The number glyphs drawn in one row of the bar.
    long glyphs_in_row(int16_t top_of_row) const {
        // number_glyphs returns a new vector at each call, so it is kept here: begin and end have
        // to come from the same one.
        const auto glyphs = number_glyphs();
        return std::count_if(glyphs.begin(), glyphs.end(),
                             [&](const test::DrawnQuad& q) { return q.top == top_of_row; });
    }
    Point<int16_t> origin() const { return {512, ui_screen_size().y()}; }

    // Separate from the HudTest member of the same name, which it hides. start_game_with_bar would
    // set that one, and bar would not see it.
    UIStatusBar* bar_ = nullptr;
};

struct WarningCase {
    // Out of a maximum of 200, so 39 is 19.5 percent.
    int32_t hp;
    const char* setting;
    bool flashes;
};

// The flash needs a share strictly below the setting: 39 of 200 is 19.5 percent, below 20, and 50
// is 25 percent, above it. "276" acts as 100: 199 of 200 flashes and 200 does not. Cut down to
// eight bits it would be 20, and 199 would not flash. "none" is accepted and acts as 0, so even no
// HP at all stays quiet.
TEST_F(StatusBar, TheHpFlashFollowsTheWarningSettingWhichSaturates) {
    const WarningCase cases[] = {
        {50, "20", false}, {39, "20", true}, {199, "276", true}, {200, "276", false}, {0, "none", false},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " at " + std::to_string(c.hp));
        ASSERT_TRUE(Configuration::get<HPWarning>().set_string(c.setting));
        set_stats(stats, c.hp, 200);
        // Each case needs a new bar. One that had seen the HP of the case before could take the
        // drop, such as 50 to 39, for a loss and flash for that reason.
        ui->state().remove(UIElement::STATUSBAR);
        // The removed bar must not be used again; clearing the pointer makes the next call of bar
        // build another.
        bar_ = nullptr;
        steps(3);
        EXPECT_EQ(bar().hp_flashing(), c.flashes);
        frame();
        EXPECT_EQ(count_named("hp flash"), c.flashes ? 1u : 0u);
    }
}

TEST_F(StatusBar, TheHpGaugeEasesTowardItsFraction) {
    set_stats(stats, 50, 200);
    // One step sets the target to 50 / 200 = 0.25 at once, while the shown value has just begun to
    // move.
    steps(1);
    EXPECT_FLOAT_EQ(bar().get_hp_gauge().get_target(), 0.25f);
    const float first = bar().get_hp_gauge().get_shown();
    EXPECT_GT(first, 0.0f);
    steps(200);
    EXPECT_GT(bar().get_hp_gauge().get_shown(), first);
    // The gauge eases, so the test allows a small rest instead of asking for the exact target.
    EXPECT_NEAR(bar().get_hp_gauge().get_shown(), 0.25f, 0.01f);
}

TEST_F(StatusBar, ALossFlashesForTwentyStepsAGainDoesNot) {
    // With both warnings at 0 a low value cannot flash, and what is left is the flash of a loss.
    ASSERT_TRUE(Configuration::get<HPWarning>().set_string("0"));
    ASSERT_TRUE(Configuration::get<MPWarning>().set_string("0"));
    set_stats(stats, 200, 200, 100, 100);
    // Lets the bar take in the full values first, so that the drop below is measured against them.
    steps(2);
    EXPECT_FALSE(bar().hp_flashing());

    stats.set_stat(BasicStat::HP, 150);
    stats.set_stat(BasicStat::MP, 20);
    // The step that notices the loss counts as the first. The loop covers steps 1 to DROP_STEPS -
    // 1, and the single step after the frame is the one that ends the flash.
    for (int step = 1; step < UIStatusBar::DROP_STEPS; ++step) {
        steps(1);
        ASSERT_TRUE(bar().hp_flashing()) << step;
        ASSERT_TRUE(bar().mp_flashing()) << step;
    }
    frame();
    EXPECT_EQ(count_named("hp flash"), 1u);
    EXPECT_EQ(count_named("mp flash"), 1u);
    steps(1);
    EXPECT_FALSE(bar().hp_flashing());
    EXPECT_FALSE(bar().mp_flashing());

    // From 150 up to 190: still below the maximum, but a gain.
    stats.set_stat(BasicStat::HP, 190);
    steps(1);
    EXPECT_FALSE(bar().hp_flashing());
    // A change below the noise level is no loss.
    stats.set_stat(BasicStat::HP, 190);
    stats.set_total(EquipStat::MAXHP, 200);
    steps(1);
    EXPECT_FALSE(bar().hp_flashing());
}

TEST_F(StatusBar, TheExpNumberCarriesItsPercentageCutAfterTwoDecimals) {
    std::string text;
    // 1234 / 6789 is 18.176 percent. Rounding would give 18.18; cutting gives 18.17.
    UIStatusBar::format_exp(1234, 1234.0f / 6789.0f, text);
    EXPECT_EQ(text, "1234[18.17%]");
    UIStatusBar::format_exp(0, 0.0f, text);
    EXPECT_EQ(text, "0[0.00%]");
    // Neither value is clamped: the minus sign stays, and a fraction of 2.5 reads as 250 percent.
    UIStatusBar::format_exp(-5, 2.5f, text);
    EXPECT_EQ(text, "-5[250.00%]");
}

TEST_F(StatusBar, TheNumbersEndAtTheirPlaces) {
    stats.set_exp(1234);
    steps(1);
    frame();
    const Point<int16_t> p = origin();
    // The glyphs have no origin: a glyph's top is the row's y.
    EXPECT_EQ(row_right_end(static_cast<int16_t>(p.y() - 13)), p.x() + 47);
    // Both rows end at the same x, because the numbers are set from their right end whatever their
    // length.
    EXPECT_EQ(row_right_end(static_cast<int16_t>(p.y() - 29)), p.x() + 47);
    std::string exp_text;
    // The expected text comes from the bar's own formatter, and each character is one glyph, so
    // its length is the number of glyphs in the EXP row.
    UIStatusBar::format_exp(1234, UIStatusBar::fractions_of(stats).exp, exp_text);
    EXPECT_EQ(glyphs_in_row(static_cast<int16_t>(p.y() - 13)), static_cast<long>(exp_text.size()));
    const auto levels = drawn_named("level");
    ASSERT_EQ(levels.size(), 2u);  // "10"
    // The level is placed by its left end, unlike the gauge numbers.
    EXPECT_EQ(levels.front().left, p.x() - 480);
}

TEST_F(StatusBar, EdgeValuesGiveZeroFractions) {
    stats.set_stat(BasicStat::LEVEL, 999);
    stats.set_exp(1234);
    // Sets the level back to 10 and EXP to 0, which is why both are set again below.
    set_stats(stats, 50, 0);
    stats.set_stat(BasicStat::LEVEL, 999);
    stats.set_exp(1234);
    // A maximum of 0 must not be divided by, and at level 999 the 1234 EXP count for no progress.
    // Both fractions come out as exactly 0.
    const UIStatusBar::Fractions f = UIStatusBar::fractions_of(stats);
    EXPECT_EQ(f.hp, 0.0f);
    EXPECT_EQ(f.exp, 0.0f);
    steps(1);
    frame();
    // The EXP number is still drawn: "1234[0.00%]".
    const int16_t row = static_cast<int16_t>(origin().y() - 13);
    // Four digits, the two brackets, "0.00" and the percent sign make 11 glyphs.
    EXPECT_EQ(glyphs_in_row(row), 11);
    stats.set_total(EquipStat::MAXHP, -5);
    EXPECT_EQ(UIStatusBar::fractions_of(stats).hp, 0.0f);
    // HP is still 50, so 50 of 10 would be 5; the fraction stops at 1.
    stats.set_total(EquipStat::MAXHP, 10);
    EXPECT_EQ(UIStatusBar::fractions_of(stats).hp, 1.0f);
}

TEST_F(StatusBar, TheBossBarHidesAfterItsTimeOrAtZero) {
    bar().show_boss_hp("Grim Toad", 40);
    EXPECT_TRUE(bar().is_boss_shown());
    EXPECT_FLOAT_EQ(bar().get_boss_fraction(), 0.4f);
    EXPECT_EQ(bar().get_boss_gauge().get_name(), "Grim Toad");
    // The bar is still there one step before its time is up, and the next step hides both it and
    // its gauge.
    steps(UIStatusBar::BOSS_STEPS - 1);
    EXPECT_TRUE(bar().is_boss_shown());
    steps(1);
    EXPECT_FALSE(bar().is_boss_shown());
    EXPECT_FALSE(bar().get_boss_gauge().is_visible());

    // A value above 100 percent fills the bar and goes no further.
    bar().show_boss_hp("Grim Toad", 127);
    EXPECT_FLOAT_EQ(bar().get_boss_fraction(), 1.0f);
    steps(100);
    // Zero hides the bar at once, with no step in between; a negative value is treated the same
    // way.
    bar().show_boss_hp("Grim Toad", 0);
    EXPECT_FALSE(bar().is_boss_shown());
    bar().show_boss_hp("Grim Toad", -3);
    EXPECT_FALSE(bar().is_boss_shown());
}

TEST_F(StatusBar, TheEnergyBarFillsByTheStagesEnergy) {
    // A full bar is 10000 energy over 100 px, so one pixel stands for 100. 9999 is cut to 99
    // pixels and shows no effect, 10000 fills the bar and brings the effect, and 250000 is held at
    // full.
    const struct {
        int32_t energy;
        size_t fill;
        size_t effect;
    } cases[] = {{0, 0, 0}, {5000, 50, 0}, {9999, 99, 0}, {10000, 100, 1}, {250000, 100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        Stage::get().set_energy(c.energy);
        frame();
        EXPECT_EQ(count_named("energy fill"), c.fill);
        EXPECT_EQ(count_named("energy effect"), c.effect);
        // The track spans all 100 px at any energy above zero, and nothing of the bar is drawn at
        // zero.
        EXPECT_EQ(count_named("energy track"), c.energy > 0 ? 100u : 0u);
        EXPECT_EQ(count_named("energy cap"), c.energy > 0 ? 2u : 0u);
    }
    Stage::get().set_energy(5000);
    frame();
    const auto fill = drawn_named("energy fill");
    // The 100 px bar is centred on the screen: at a width of 1024 it would start at 462.
    const int16_t left = static_cast<int16_t>((ui_screen_size().x() - 100) / 2);
    EXPECT_EQ(fill.front().left, left);
    EXPECT_EQ(fill.back().right, left + 50);
    EXPECT_EQ(fill.front().top, origin().y() - 60);
}

TEST_F(StatusBar, JobsChooseTheirBackgrounds) {
    const struct {
        uint16_t job;
        std::vector<std::string> shown;
    } cases[] = {
        {100, {}},
        {2100, {"ab background", "ab cover"}},
        {3001, {"demon background"}},
        {4200, {"kanna background"}},
        {10000, {"zero background", "zero ready", "sao background"}},
    };
    // The labels of all cases together, so each job is also checked for the backgrounds it must
    // not show.
    const std::vector<std::string> all = {"ab background",    "ab cover",        "demon background", "kanna background",
                                          "zero background", "zero ready",      "sao background"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        // The same bar serves all jobs and no step runs before the frame, so the background has to
        // be chosen from the stats at draw time.
        stats.change_job(c.job);
        frame();
        for (const std::string& label : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), label) != c.shown.end();
            EXPECT_EQ(count_named(label), expected ? 1u : 0u) << label;
        }
    }
}

TEST_F(StatusBar, GeometryAndTheMenuMargin) {
    const Point<int16_t> screen = ui_screen_size();
    // 84 is the height of the background picture in the fixture's archive.
    EXPECT_EQ(bar().get_top(), screen.y() - 84);
    EXPECT_EQ(bar().get_notice_anchor(), Point<int16_t>(static_cast<int16_t>(screen.x() - 8),
                                                       static_cast<int16_t>(screen.y() - 36)));
    EXPECT_TRUE(bar().quickslots_shown());
    // The edges belong to the range: a point 84 px above the bottom is inside and one at 85 is
    // not, and the same goes for the right edge and the pixel past it.
    EXPECT_TRUE(bar().is_in_range({0, static_cast<int16_t>(screen.y() - 84)}));
    EXPECT_TRUE(bar().is_in_range(screen));
    EXPECT_FALSE(bar().is_in_range({0, static_cast<int16_t>(screen.y() - 85)}));
    EXPECT_FALSE(bar().is_in_range({static_cast<int16_t>(screen.x() + 1), screen.y()}));
    bar().toggle_menu();
    // An open menu raises the upper limit by 300 px, from 84 to 384, without waiting for the fade.
    EXPECT_TRUE(bar().is_in_range({0, static_cast<int16_t>(screen.y() - 384)}));
    EXPECT_FALSE(bar().is_in_range({0, static_cast<int16_t>(screen.y() - 385)}));
}

TEST_F(StatusBar, TheNoticeMarkShowsUntilCleared) {
    frame();
    EXPECT_EQ(count_named("notice"), 0u);
    // The mark shows in the very next frame; no step is needed.
    bar().notify();
    frame();
    EXPECT_EQ(count_named("notice"), 1u);
    bar().clear_notice();
    EXPECT_FALSE(bar().has_notice_mark());
}

TEST_F(StatusBar, TheStartListOpensABarThatAResizeRebuilds) {
    host().game_state = [] { return std::make_unique<UIStateGame>(UIStateGame::start_windows()); };
    // Without a player the bar draws its art but no numbers.
    host().has_player = false;
    UI::get().change_state(1);
    auto* bare = UI::get().get_element<UIStatusBar>();
    ASSERT_NE(bare, nullptr);
    new_frame();
    bare->draw(1.0f);
    EXPECT_EQ(count_named("background"), 1u);
    EXPECT_TRUE(number_glyphs().empty());

    // This bar belongs to the real game state and gets its stats through the host, not from the
    // fixture's member.
    host().stats = stats;
    host().has_player = true;
    // Builds a new state, so the bar found before must no longer be used.
    UI::get().change_state(1);
    auto* first = UI::get().get_element<UIStatusBar>();
    ASSERT_NE(first, nullptr);
    new_frame();
    first->draw(1.0f);
    EXPECT_FALSE(number_glyphs().empty());
    // Both switches are moved away from their starting values, so finding the starting values
    // later shows that the bar was built anew.
    first->toggle_menu();
    first->toggle_quickslots();

    Constants& constants = Constants::get();
    const int16_t width = constants.get_viewwidth();
    constants.set_viewwidth(static_cast<int16_t>(width + 64));
    UI::get().update();
    UI::get().update();
    // Put back before the ASSERT below, which could end the test early and leave the changed width
    // to the tests after it.
    constants.set_viewwidth(width);
    auto* rebuilt = UI::get().get_element<UIStatusBar>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, first);
    EXPECT_FALSE(rebuilt->is_menu_open());
    EXPECT_TRUE(rebuilt->quickslots_shown());
    new_frame();
    rebuilt->draw(1.0f);
    EXPECT_FALSE(number_glyphs().empty());
    UI::get().change_state(0);
}

}  // namespace
}  // namespace pq
