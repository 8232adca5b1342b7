// The statistics window: its ordinary, detail and custom-class pages, the
// "+" buttons and the hover texts, over a player the recording host answers.
#include "character/inventory/inventory.h"
#include "character/player/buff_log.h"
#include "character/player/player.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/player/change_stats_handler.h"
#include "character/player/skill_pool.h"
#include "character/quill_bounty_state.h"
#include "character/stats/char_stats.h"
#include "data/cache/skill_class_table.h"
#include "data/nx/nx_files.h"
#include "ui/framework/equip_tooltip.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_stats_info.h"

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pq {
namespace {

// A critical buff skill only this file uses: the skill cache keeps its
// record for the rest of the run.
constexpr int32_t CRITICAL_SKILL = 9990195;

// Builds a small UI.nx in memory for each test and drives one statistics window over it. SetUp
// makes the pictures, and open_window then puts the window into the fixture's UI state, bound to
// the recording host's stats. A test changes the stats, the host's figures or the inventory, lets
// step run a UI update, and reads the rows, colours, buttons or sent packets back. The skill pool
// and the debt live outside the fixture, so they are reset on both sides of each test.
class StatsWindow : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        fx = std::make_unique<test::UIFixture>();
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        QuillBountyState::get().set_debt(0);

        // The picture sizes matter to later tests: the main panel is 212 x 318 and the detail
        // panel 211 x 343. The placement and range tests use these numbers directly, so a size
        // changed here must change there too.
        NxWriter ui;
        auto& stat = ui.root()["UIWindow4.img"]["Stat"];
        for (const char* name : {"backgrnd", "backgrnd2", "backgrnd3"})
            test::put_picture(stat["main"][name], 212, 318);
        for (const char* name : {"backgrnd", "backgrnd2", "backgrnd3", "backgrnd4"})
            test::put_picture(stat["detail"][name], 211, 343);
        for (const char* name : {"BtDetailOpen", "BtDetailClose"})
            test::put_button_states(stat["main"][name], 20, 12);
        test::put_button_states(stat["main"]["BtStatUp"], 12, 12);
        test::put_button_states(stat["detail"]["BtHpUp"], 20, 12);
        test::put_button_states(ui.root()["Basic.img"]["BtClose3"], 12, 12);
        nx_ui = open(ui, "UI.nx");
        // The labels let the drawing test pick each panel's background out of all the recorded
        // quads.
        name(nx_ui["UIWindow4.img"]["Stat"]["main"]["backgrnd"], "main");
        name(nx_ui["UIWindow4.img"]["Stat"]["detail"]["backgrnd"], "detail");
    }
    // Undoes SetUp in reverse: the UI fixture goes before the base class tears down. Without the
    // pool and debt resets, a test that ran custom_mode or set a debt would leave its state to the
    // next one.
    void TearDown() override {
        reset_buff_log();
        fx.reset();
        ASSERT_TRUE(replace_skill_pool(builtin_skill_pool()));
        QuillBountyState::get().set_debt(0);
        WidgetTest::TearDown();
    }

    // The cast is to a reference, so a host of another type throws std::bad_cast here instead of
    // giving a null that fails later.
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    CharStats& stats() { return host().stats; }
    // Callers run this before open_window, so the window is built with the replaced pool in place.
    // ASSERT_TRUE returns only from this helper: if the replacement fails, the failure is recorded
    // but the calling test goes on.
    static void custom_mode() { ASSERT_TRUE(replace_skill_pool({{10005, 0, 1, 0, 1}})); }
    UIStatsInfo& open_window() {
        window = fx->state().put<UIStatsInfo>(stats());
        return *window;
    }
    void step() { UI::get().update(); }
    // Takes a point relative to the window's top left corner and sends a press and then a release
    // at the same spot, which makes one full click wherever the window stands.
    void click(Point<int16_t> relative) {
        const Point<int16_t> at = window->get_position() + relative;
        window->send_cursor(true, at);
        window->send_cursor(false, at);
    }

    std::unique_ptr<test::UIFixture> fx;
    // Null until open_window or a direct put sets it. click and the tests dereference it
    // unchecked, so the window must be opened first.
    UIStatsInfo* window = nullptr;
};

// The expected shares fit total / 25 cut down to a whole number and held between 0 and 40: 999 /
// 25 = 39.96 shows 39%, 250 gives 10%, 1000 reaches 40% and gains the "max" suffix, 5000 stays
// there and -5 gives 0%. The colour depends on the sign of the buff alone: red above zero, blue
// below, and the label's grey at zero.
TEST_F(StatsWindow, DefenceTotalsShowTheirShareAndBuffColour) {
    struct Case {
        int32_t total;
        int32_t buff;
        const char* text;
        Text::Color color;
    };
    const Case cases[] = {
        {999, 0, "999 (39%)", Text::DIM_GREY},   {1000, 0, "1000 (40%) max", Text::DIM_GREY},
        {5000, 0, "5000 (40%) max", Text::DIM_GREY}, {-5, 0, "-5 (0%)", Text::DIM_GREY},
        {250, 3, "250 (10%)", Text::RED},        {250, -3, "250 (10%)", Text::BLUE},
    };
    for (const Case& c : cases) {
        Text text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
        UIStatsInfo::set_defence_text(text, c.total, c.buff);
        EXPECT_EQ(text.get_text(), c.text) << c.total;
        EXPECT_EQ(text.get_color(), c.color) << c.total << " " << c.buff;
    }

    // Both changes come before the window opens and no step follows, so the labels must already be
    // right once it is constructed.
    stats().set_total(EquipStat::DEFENSE, 999);
    stats().add_buff(EquipStat::MAGIC_DEFENSE, -10);
    open_window();
    EXPECT_EQ(window->get_weapon_defence().get_text(), "999 (39%)");
    EXPECT_EQ(window->get_magic_defence().get_color(), Text::BLUE);
}

TEST_F(StatsWindow, AttackSpeedAndTheCriticalRowsFollowThePlayerOnEachStep) {
    custom_mode();
    open_window();
    // Empty figures stand for a player with nothing to report, and both attack speed texts then
    // show a dash.
    host().figures = {};
    step();
    EXPECT_EQ(window->get_attack_speed().get_text(), "-");
    EXPECT_EQ(window->get_custom_row(4).get_text(), "-");

    // A critical buff raises the chance to 95% and the extra damage to
    // 100%: the window shows what the player's own figures make of it, the
    // chance capped at 90% and its excess added to the damage.
    NxWriter skill;
    // The skill sits under its id divided by 10000: 9990195 / 10000 = 999, hence 999.img. The data
    // has to be open before the player first uses the skill.
    auto& level = skill.root()["999.img"]["skill"][std::to_string(CRITICAL_SKILL)]["level"]["1"];
    level["x"] = 95;
    level["y"] = 150;
    nx_skill = open(skill, "Skill.nx");
    Player player;
    player.get_skills().set_skill(CRITICAL_SKILL, 1, 1, 0);
    player.give_buff(Buff{5, 1, CRITICAL_SKILL, 60000});
    PlayerCombatFigures figures{0.0f, 0.0f, 4, 0.10f, true};
    // get_critical writes the chance and the multiplier into the local figures, so they can be
    // handed to the host only after this call.
    player.get_critical(figures.crit_chance, figures.crit_multiplier);
    host().figures = figures;
    step();
    EXPECT_EQ(window->get_attack_speed().get_text(), "FAST (4) +10%");
    EXPECT_EQ(window->get_custom_row(4).get_text(), "Fast (4)");
    EXPECT_EQ(window->get_row(14).get_text(), "90%");
    // The chance of 95% is 5 points over the cap of 90%, and those 5 join the 100% extra damage to
    // make 105%.
    EXPECT_EQ(window->get_row(15).get_text(), "105%");

    // The multiplier counts the whole hit while the row shows only the extra: 1.5 becomes 50%, and
    // 0.0 would not go below 0%. With a speed bonus of zero the "+n%" suffix is dropped.
    host().figures = {0.0f, 1.5f, 6, 0.0f, true};
    step();
    EXPECT_EQ(window->get_attack_speed().get_text(), "NORMAL (6)");
    EXPECT_EQ(window->get_custom_row(4).get_text(), "Normal (6)");
    EXPECT_EQ(window->get_row(14).get_text(), "0%");
    EXPECT_EQ(window->get_row(15).get_text(), "50%");
}

// The expected sums are EXP 12 + 7 = 19 and gold 3 + 2 = 5. The first piece packs both into one
// number, EXP in the low 9 bits and gold shifted up by 9: 12 + 3 x 512 = 1548. The ring carries 0
// there and takes its 7 and 2 from its data node. If the unworn piece were counted, EXP would come
// to 69.
TEST_F(StatsWindow, ExpAndGoldBonusesComeFromTheWornPieces) {
    NxWriter character;
    auto& info = character.root()["Ring"]["01112777.img"]["info"];
    info["quillExpPct"] = 7;
    info["quillGoldPct"] = 2;
    nx_character = open(character, "Character.nx");
    Inventory inventory;
    // Its own 9-bit parts: EXP 12, gold 3; the ring reads its data.
    inventory.add_equip(InventoryType::EQUIPPED, 1, 1002777, false, 0, 7, 0, {}, "", 0, 0, 0, 12 | (3 << 9), 0);
    inventory.add_equip(InventoryType::EQUIPPED, 12, 1112777, false, 0, 7, 0, {}, "", 0, 0, 0, 0, 0);
    // Outside the worn slots.
    inventory.add_equip(InventoryType::EQUIP, 1, 1002777, false, 0, 7, 0, {}, "", 0, 0, 0, 50, 0);
    host().inventory = &inventory;
    EXPECT_EQ(equipped_bonus_percent(inventory, EquipBonusKind::EXP_PCT), 19);

    custom_mode();
    open_window();
    step();
    EXPECT_EQ(window->get_custom_row(6).get_text(), "+19% / +5%");
    // The host holds a plain pointer to a local inventory, while the window lives on until
    // TearDown. Clearing it here keeps the host from pointing at a destroyed object.
    host().inventory = nullptr;
}

TEST_F(StatsWindow, DebtIsGroupedAndMarkedWhileOwed) {
    custom_mode();
    open_window();
    step();
    EXPECT_EQ(window->get_custom_row(16).get_text(), "0");
    EXPECT_EQ(window->get_custom_row(16).get_color(), Text::DIM_GREY);
    // The debt changes while the window is open and nothing tells the window, so the next step has
    // to pick it up.
    QuillBountyState::get().set_debt(1234567);
    step();
    EXPECT_EQ(window->get_custom_row(16).get_text(), "1,234,567");
    EXPECT_EQ(window->get_custom_row(16).get_font(), Text::BOLD_11);
    EXPECT_EQ(window->get_custom_row(16).get_color(), Text::BROWN);
}

TEST_F(StatsWindow, StatButtonsFollowThePointsAndSendOnePacketPerPress) {
    custom_mode();
    open_window();
    // Maps a button id to a point on its "+" button, relative to the window, with buttons 18
    // pixels apart: id 9 gives y = 9 x 18 + 57 = 219 and id 12 gives 273.
    const auto plus = [](uint16_t id) { return Point<int16_t>(190, static_cast<int16_t>(id * 18 + 57)); };
    step();
    for (uint16_t id = UIStatsInfo::BT_STAT_FIRST; id <= UIStatsInfo::BT_STAT_LAST; ++id)
        EXPECT_EQ(window->get_button(id)->get_state(), Button::DISABLED) << id;
    EXPECT_EQ(window->get_custom_row(7).get_font(), Text::REGULAR_11);

    // The first argument is the number of unspent points, the 3 that row 7 shows below. Buttons
    // and row change only at the following step.
    stats().set_custom_stats(3, {}, {1, 1, 2, 2, 1, 4}, {0, 0, 0, 0, 5, 150}, 90);
    step();
    for (uint16_t id = UIStatsInfo::BT_STAT_FIRST; id <= UIStatsInfo::BT_STAT_LAST; ++id)
        EXPECT_EQ(window->get_button(id)->get_state(), Button::NORMAL) << id;
    EXPECT_EQ(window->get_custom_row(7).get_text(), "3");
    EXPECT_EQ(window->get_custom_row(7).get_font(), Text::BOLD_11);
    EXPECT_EQ(window->get_custom_row(7).get_color(), Text::BROWN);

    click(plus(9));
    // ASSERT rather than EXPECT, because the next line indexes the first packet and must not run
    // on an empty list.
    ASSERT_EQ(fx->host.packets.size(), 1u);
    EXPECT_EQ(fx->host.packets[0], (std::vector<int8_t>{7, 1, 2}));

    // The server has spent the points; the window has not stepped since.
    stats().set_custom_stats(0, {}, {1, 1, 2, 2, 1, 4}, {0, 0, 0, 0, 5, 150}, 90);
    // The button still looks enabled from the last step, so the press itself has to check the
    // current points. It finds 0, sends nothing and disables the button at once; the packet count
    // stays at 1.
    click(plus(12));
    EXPECT_EQ(fx->host.packets.size(), 1u);
    EXPECT_EQ(window->get_button(12)->get_state(), Button::DISABLED);
}

TEST_F(StatsWindow, OrdinaryAndDetailTooltips) {
    open_window();
    struct Case {
        bool detail;
        Point<int16_t> cursor;
        const char* starts;
    };
    // The cursors sit on or near the edges of the hover areas: x = 8 and x = 204 still hit, x = 7
    // misses. The point (350, 50) appears twice, since it lies right of the 212 pixel main panel
    // and has a text only while the detail panel is open. In these strings "\\n" is a backslash
    // followed by an n, not a line break.
    const Case cases[] = {
        {false, {8, 79}, "#cHP\\nYour life."},
        {false, {204, 115}, "#cMP\\n"},
        {false, {100, 199}, "#cSTR - Strength"},
        {false, {100, 271}, "#cLUK - Luck"},
        {false, {7, 90}, ""},
        {false, {350, 50}, ""},
        {true, {350, 50}, "#cCritical Chance"},
        {true, {400, 70}, "#cCritical Damage"},
        {true, {300, 140}, "#cWeapon defense"},
        {true, {300, 142}, "#cMagic defense"},
        {true, {220, 270}, "#cAttack Speed\\nHow fast the weapon swings."},
        {true, {415, 260}, ""},
    };
    for (const Case& c : cases) {
        window->set_detail(c.detail);
        const std::string text = window->tooltip_text(c.cursor);
        // The empty case needs its own check: every string starts with an empty prefix, so the
        // prefix test below would pass on any text.
        if (c.starts[0] == '\0') {
            EXPECT_EQ(text, "") << c.cursor.x() << "," << c.cursor.y();
        } else {
            // rfind with position 0 can match only at the start, so a result of 0 means "starts
            // with"; otherwise it returns npos.
            EXPECT_EQ(text.rfind(c.starts, 0), 0u) << c.cursor.x() << "," << c.cursor.y() << ": " << text;
        }
    }
}

// Rows are 18 pixels high and include both edges, so neighbours share a line and the search from
// the top gives it to the upper one. The cases fit tops at row x 18 plus 24 for the first rows,
// plus 32 from row 7 and plus 40 for the last: row 2 spans 60 to 78, row 7 spans 158 to 176 and
// row 16 spans 328 to 346. At y = 60 the upper row 1 wins and has no text, so the result is empty
// and not the HP text.
TEST_F(StatsWindow, CustomTooltipsTheUpperRowWinsWhereTwoTouch) {
    custom_mode();
    open_window();
    struct Case {
        Point<int16_t> cursor;
        const char* starts;
    };
    const Case cases[] = {
        {{8, 24}, ""},                   // row 0
        {{8, 60}, ""},                   // row 1's bottom edge is row 2's top
        {{8, 61}, "#cHP\\nYour life. The same"},
        {{8, 78}, "#cHP\\n"},             // row 2's bottom edge is row 3's top
        {{100, 162}, "#cStat Points"},    // row 7: 7 x 18 + 32 = 158
        {{100, 176}, "#cStat Points"},    // the edge shared with row 8
        {{100, 177}, "#cWeapon Attack\\nPower of weapon skills (sword and bow).\\n+1 per point."},
        {{100, 270}, "#cCrit Damage"},
        {{100, 292}, "#cPvP Kills"},
        {{204, 346}, "#cDebt"},
        {{205, 300}, ""},
        {{100, 347}, ""},
    };
    for (const Case& c : cases) {
        const std::string text = window->custom_tooltip_text(c.cursor);
        if (c.starts[0] == '\0') {
            EXPECT_EQ(text, "") << c.cursor.x() << "," << c.cursor.y();
        } else {
            EXPECT_EQ(text.rfind(c.starts, 0), 0u) << c.cursor.x() << "," << c.cursor.y() << ": " << text;
        }
    }
}

TEST_F(StatsWindow, RowsChangeOnlyWithARebuildAndTheStepCatchesUpWhenShown) {
    stats().init_totals();
    stats().set_stat(BasicStat::HP, 40);
    stats().set_total(EquipStat::MAXHP, 100);
    open_window();
    EXPECT_EQ(window->get_row(5).get_text(), "40 / 100");
    EXPECT_EQ(window->get_row(13).get_text(), "50%");
    EXPECT_EQ(window->get_row(16).get_text(), "0%");

    // An HP change without a rebuild leaves the row.
    stats().set_stat(BasicStat::HP, 30);
    step();
    EXPECT_EQ(window->get_row(5).get_text(), "40 / 100");

    // While hidden, the two ways of updating differ. update_all_stats still rewrites the HP row
    // from the stats, but the critical and attack speed texts come from the host's figures, which
    // only a step on a shown window brings in.
    window->deactivate();
    host().figures = {0.25f, 1.75f, 5, 0.0f, true};
    window->update_all_stats();
    EXPECT_EQ(window->get_row(5).get_text(), "30 / 100");
    EXPECT_EQ(window->get_row(14).get_text(), "0%");
    step();
    EXPECT_EQ(window->get_row(14).get_text(), "0%");
    EXPECT_EQ(window->get_attack_speed().get_text(), "-");
    window->make_active();
    step();
    // After the window is shown again, one step is enough: a chance of 0.25 gives 25% and a
    // multiplier of 1.75 gives 75% extra.
    EXPECT_EQ(window->get_row(14).get_text(), "25%");
    EXPECT_EQ(window->get_row(15).get_text(), "75%");
    EXPECT_EQ(window->get_attack_speed().get_text(), "NORMAL (5)");
}

TEST_F(StatsWindow, TheDetailPanelIsDrawnBesideTheMainPanel) {
    open_window();
    const Point<int16_t> at = window->get_position();
    // Starts a new frame before drawing, so the result holds only the quads of this one draw and
    // an earlier call cannot leak into it.
    const auto pictures_named = [this](const std::string& label) {
        new_frame();
        window->draw(1.0f);
        std::vector<test::DrawnQuad> out;
        for (const test::DrawnQuad& q : drawn_pictures())
            if (q.name == label)
                out.push_back(q);
        return out;
    };
    ASSERT_FALSE(pictures_named("main").empty());
    EXPECT_EQ(pictures_named("main")[0].left_top(), at);
    EXPECT_TRUE(pictures_named("detail").empty());
    window->set_detail(true);
    const auto detail = pictures_named("detail");
    ASSERT_FALSE(detail.empty());
    // The detail panel starts where the 212 pixel main panel ends and one pixel higher. The
    // window's reported size stays that of the main panel even with the detail open.
    EXPECT_EQ(detail[0].left_top(), at + Point<int16_t>(212, -1));
    EXPECT_EQ(window->get_dimension(), Point<int16_t>(212, 318));
}

TEST_F(StatsWindow, DetailButtonsAndTheWidenedRange) {
    open_window();
    const Point<int16_t> at = window->get_position();
    // The last point of the widened range: 212 + 211 = 423 across, and 318 + 25 = 343 down, the
    // height of the detail picture. The edge itself counts as inside; one pixel further right does
    // not.
    const Point<int16_t> beyond = at + Point<int16_t>(212 + 211, 318 + 25);
    EXPECT_FALSE(window->is_in_range(beyond));
    window->button_pressed(UIStatsInfo::BT_DETAIL_OPEN);
    EXPECT_TRUE(window->is_detail_open());
    EXPECT_TRUE(window->get_button(UIStatsInfo::BT_HP_UP)->is_active());
    EXPECT_FALSE(window->get_button(UIStatsInfo::BT_ABILITY)->is_active());
    EXPECT_TRUE(window->is_in_range(beyond));
    EXPECT_FALSE(window->is_in_range(beyond + Point<int16_t>(1, 0)));
    // The open button is a toggle, so a second press closes the panel again.
    window->button_pressed(UIStatsInfo::BT_DETAIL_OPEN);
    EXPECT_FALSE(window->is_detail_open());
    // Both buttons close the panel and return NORMAL. set_detail reopens it on each pass, so the
    // second button is not tested on a panel that is already closed.
    for (uint16_t closer : {UIStatsInfo::BT_DETAIL_CLOSE, UIStatsInfo::BT_HP_UP}) {
        window->set_detail(true);
        EXPECT_EQ(window->button_pressed(closer), Button::NORMAL);
        EXPECT_FALSE(window->is_detail_open()) << closer;
        EXPECT_FALSE(window->get_button(UIStatsInfo::BT_HP_UP)->is_active());
    }
}

TEST_F(StatsWindow, AJobChangeRewritesTheJobRowAndEscapeCloses) {
    stats().change_job(100);
    open_window();
    const std::string before = window->get_row(1).get_text();
    stats().change_job(900);
    // Neither a full rebuild nor an update of another stat touches the job row; only update_stat
    // with JOB rewrites it.
    window->update_all_stats();
    EXPECT_EQ(window->get_row(1).get_text(), before);
    window->update_stat(BasicStat::HP);
    EXPECT_EQ(window->get_row(1).get_text(), before);
    window->update_stat(BasicStat::JOB);
    EXPECT_EQ(window->get_row(1).get_text(), stats().get_job_name());
    // Checks that the two jobs have different names; with equal names the comparisons above would
    // hold even if the row never changed.
    EXPECT_NE(before, stats().get_job_name());

    // Only the press of escape closes the window. The first call is a release, with false as its
    // second argument, and must leave it open.
    window->send_key(0, false, true);
    EXPECT_TRUE(window->is_active());
    window->send_key(0, true, true);
    EXPECT_FALSE(window->is_active());
}

TEST_F(StatsWindow, AJobChangeFromTheServerShowsTheNewJobName) {
    Player& player = Stage::get().get_player();
    // The stage's player outlives this test, so its job is saved here and put back at the end.
    const uint16_t job = static_cast<uint16_t>(player.get_stats().get_stat(BasicStat::JOB));
    player.get_stats().change_job(100);
    // Bound to the stage player's stats instead of the host's, which is why open_window is not
    // used: apply_stat_changes works on this player.
    window = fx->state().put<UIStatsInfo>(player.get_stats());
    EXPECT_EQ(window->get_row(1).get_text(), "Adventurer");
    apply_stat_changes(player, {{BasicStat::JOB, 900}});
    // No step and no update_stat call stands between the change and this check, so
    // apply_stat_changes itself must have reached the open window.
    EXPECT_EQ(window->get_row(1).get_text(), "GM");
    player.get_stats().change_job(job);
}

}  // namespace
}  // namespace pq
