/*
 * Lets auto-play run for minutes of game time against a simulated field world and then checks what
 * that world recorded. A case gets its world from make_world, which also makes that world the
 * game's clock and delivers its opening packets, then turns auto-play on and advances client and
 * world together through lockstep_. The clock reaches the world through a file-level pointer, so
 * the world has to live as long as the case steps. Verdicts come from the world's log, kills and
 * figures and from the files auto-play writes into dir.
 */
#include "auto_fight_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../../support/process_state.h"
#include "app/game_clock.h"
#include "autoplay_run/field_world_lockstep.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "features/flask/flask_state.h"
#include "gameplay/mapobjects/pet_loot.h"
#include "net/handlers/handler_registry.h"
#include "testserver/field_world.h"

namespace pq {
namespace {

// The world whose clock the game reads during a case.
const testserver::FieldWorld* field_clock_world = nullptr;
// Answers 0 while no world is set, because SetUp installs this source before a case has made its
// world.
int64_t field_world_now_ms() { return field_clock_world != nullptr ? field_clock_world->now_ms() : 0; }

// A file that cannot be opened gives an empty string, so the searches below fail with npos and
// need no check for the file first.
std::string field_file_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Auto-play on the auto-play field against the field world, in lockstep,
// the game clock the world's: fighting, drinking, the pet looting and, when
// nothing can be reached, the stuck report.
class AutoPlayField : public test::AutoFightTest {
protected:
    // 125 steps to the second make one step 8 ms of game time, so this is 37500 steps.
    static constexpr int FIELD_STEPS = 5 * 60 * 125;  // five game minutes
    static constexpr uint32_t FIELD_SEED = 11;
    static constexpr int32_t HP_FLASK = 2009000;

    testserver::Scenario server_scenario() override { return lockstep_.scenario(); }
    void SetUp() override {
        test::AutoFightTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // looked up here before going on.
        if (HasFatalFailure())
            return;
        // The flask and the pet's timer live outside the fixture. They are reset here and again in
        // TearDown so that no case inherits them from another.
        flask_reset();
        pet_loot_set_timer(0, false);
        GameClock::set_source(field_world_now_ms);
        mount_items();
        register_handlers(Session::get().dispatcher());
        ASSERT_TRUE(lockstep_.take_connection());
        enter_fighter(demo::AUTOPLAY_FIELD_MAP);
        // A sure hand: without accuracy nearly every blow misses.
        player().get_stats().set_stat(BasicStat::DEX, 200);
        // The raised DEX reaches the totals through this recalculation.
        player().recalc_stats(false);
        player().get_inventory().set_slotmax(InventoryType::USE, 24);
    }
    // The world was a local of the test body and is already destroyed here, so the clock source
    // that reads it is removed before the base takes the game down.
    void TearDown() override {
        lockstep_.release();
        GameClock::set_source(nullptr);
        field_clock_world = nullptr;
        flask_reset();
        pet_loot_set_timer(0, false);
        nx_item = NxNode();
        test::AutoFightTest::TearDown();
        test::renew<Session>();
    }

    // The tonics, the flask and the pet of the demo, in Item.nx.
    void mount_items() {
        demo::DemoArchiveSet set;
        demo::add_demo_items(set);
        demo::add_autoplay_potions(set);
        demo::add_flasks_pets(set);
        demo::add_character_mounts_pets(set);
        const std::filesystem::path path = dir.path() / "Item.nx";
        set.archive("Item.nx").save(path.string());
        nx_item = nx_add_file(path.string());
    }

    // The field kit with this fixture's moves: keys, a macro of the buff
    // and the sweep, the buff and the hawk answered; the potions, flask,
    // pet and drains of the demo's kit.
    testserver::FieldKit field_kit() {
        // Whatever is not replaced below stays as autoplay_kit gives it, which is how the potions,
        // the flask, the pet and the drains get in.
        testserver::FieldKit kit = testserver::autoplay_kit();
        kit.character_id = player().get_oid();
        kit.skill_levels.clear();
        kit.keys = {{2, 1, STRIKE}, {3, 1, SWEEP}, {4, 1, GUARD}, {5, 1, RECOVERY}, {6, 1, HAWK}, {7, 8, 1}};
        kit.macros = {{"Rally", false, {GUARD, SWEEP, 0, 0, 0, 0}}};
        kit.buff_seconds = {{GUARD, 30}};
        kit.summon_seconds = {{HAWK, 60}};
        return kit;
    }

    // The clock pointer is set before the opening packets go out, so that handling them already
    // reads this world's time. Returning the unique_ptr moves ownership but not the world, so the
    // pointer stays good for as long as the caller keeps the result.
    std::unique_ptr<testserver::FieldWorld> make_world(testserver::FieldPlan plan) {
        plan.mob_id = FIELD_MOB;
        auto world = std::make_unique<testserver::FieldWorld>(std::move(plan), FIELD_SEED, false);
        world->fight(nx_mob[zero_pad(FIELD_MOB, 7) + ".img"]["info"]["maxHP"].get_integer(0));
        world->equip(field_kit());
        field_clock_world = world.get();
        lockstep_.send_all(world->start(false));
        // Handles the opening packets now, so that keys, macros and items are in place before a
        // case turns auto-play on.
        Session::get().read();
        return world;
    }

    static std::string world_log(const testserver::FieldWorld& world) {
        std::string text;
        for (const std::string& line : world.log())
            text += line + "\n";
        return text;
    }

    fieldrun::FieldWorldLockstep lockstep_;
};

TEST_F(AutoPlayField, FiveMinutesHuntEveryReachablePlatformDrinkAndLetThePetLoot) {
    // The debug log is needed here: the line about the unreachable island is looked for in
    // autoplay.log at the end.
    test::ScopedEnv log_wanted("LARKSPIRE_AUTOPLAY_LOG", "1");
    std::unique_ptr<testserver::FieldWorld> world = make_world(*testserver::field_plan("autoplay"));
    // The field's first monsters: the ground's, then the island's.
    constexpr int32_t ISLAND_MOB = 5001;
    autoplay().toggle();
    int chased_island = 0;
    for (int i = 0; i < FIELD_STEPS; ++i) {
        lockstep_.step(*world);
        // Counts steps, not chases: a single step with the island's monster as target is enough to
        // fail the check below.
        chased_island += autoplay().target_oid == ISLAND_MOB ? 1 : 0;
    }
    // Written before the checks, since the failure text and the last check both read this file
    // back.
    ASSERT_TRUE(world->write_figures((dir.path() / "autoplay_figures.json").string()));
    const testserver::FieldFigures figures = world->figures();
    const std::string report = world_log(*world) + field_file_text(dir.path() / "autoplay_figures.json");

    EXPECT_EQ(world->rejected(), 0u) << report;
    EXPECT_EQ(world->rejected_hits(), 0u) << report;
    // The set folds repeated kills together, so a platform counts as 1 however many monsters fell
    // there.
    const std::set<std::string> platforms(world->killed().begin(), world->killed().end());
    for (const char* platform : {"ground", "ledge", "upper", "perch", "dead end", "slope"})
        EXPECT_EQ(platforms.count(platform), 1u) << platform << "\n" << report;
    EXPECT_EQ(platforms.count("island"), 0u);
    // The upper floor's monsters by the ladder's end and by the rope's.
    for (const int16_t spot : {850, 1560}) {
        // The platform check passes with kills at one end of the upper floor, so each end is
        // checked by itself. killed() and killed_x() run in parallel: the same index is the same
        // kill. The jitter is allowed for on both sides of the spot.
        bool killed = false;
        for (size_t k = 0; k < world->killed().size(); ++k)
            killed = killed || (world->killed()[k] == "upper" &&
                                std::abs(world->killed_x()[k] - spot) <= testserver::FieldWorld::SPOT_JITTER);
        EXPECT_TRUE(killed) << "upper " << spot << "\n" << report;
    }
    EXPECT_EQ(chased_island, 0);
    // The island's monster has to be named as unreachable while the hunt goes on elsewhere, and
    // that must not count as being stuck.
    EXPECT_NE(field_file_text(dir.path() / "autoplay.log").find("unreachable (e.g. 5001 at"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "autoplay_stuck.log"));

    // Every drain answered by a potion within 0.6 s; the flask while it held.
    ASSERT_FALSE(figures.drains.empty());
    // Both bounds are needed, as a negative time would pass the upper one. The limit leaves room
    // for the wait of 62 steps between potions: 62 * 8 ms is 496 ms.
    for (const testserver::FieldFigures::Drain& drain : figures.drains) {
        EXPECT_GE(drain.potion_after_ms, 0) << drain.at_ms << "\n" << report;
        EXPECT_LE(drain.potion_after_ms, 600) << drain.at_ms << "\n" << report;
    }
    std::vector<int32_t> hp_items;
    for (const testserver::FieldFigures::Potion& potion : figures.potions)
        if (potion.hp)
            hp_items.push_back(potion.item);
    ASSERT_FALSE(hp_items.empty());
    EXPECT_EQ(hp_items.front(), HP_FLASK);
    // The flask may appear only in an unbroken run at the front: flask, flask, tonic passes, while
    // flask, tonic, flask fails. If nothing but the flask was used, first_other is the end and the
    // search over an empty range passes.
    const auto first_other = std::find_if(hp_items.begin(), hp_items.end(), [](int32_t item) { return item != HP_FLASK; });
    EXPECT_TRUE(std::find(first_other, hp_items.end(), HP_FLASK) == hp_items.end()) << report;
    if (first_other != hp_items.end()) {
        EXPECT_EQ(world->character()->flask(), 0);
    }

    // Without this check a run with no drops would pass the next one, as 0 >= 0.
    EXPECT_GT(figures.drops, 0);
    // At least three quarters looted, without a division: 30 of 40 gives 120 >= 120 and passes, 29
    // gives 116 and fails.
    EXPECT_GE(figures.drops_looted * 4, figures.drops * 3) << report;
    EXPECT_NE(field_file_text(dir.path() / "autoplay_figures.json").find("\"kills\""), std::string::npos);
}

TEST_F(AutoPlayField, OnlyTheIslandLeftWaitsAndReportsBeingStuck) {
    testserver::FieldPlan plan = *testserver::field_plan("autoplay");
    // With the island's monster as the one spawn, no kill can restart the stuck test.
    plan.spawns = {{"island", 3300}};
    plan.kill_spots.clear();
    plan.traps.clear();
    std::unique_ptr<testserver::FieldWorld> world = make_world(plan);
    autoplay().toggle();
    const std::filesystem::path stuck = dir.path() / "autoplay_stuck.log";
    int steps = 0;
    bool waited = false;
    // The report is due after 10 seconds in one place, 1250 steps after the one that sets the
    // anchor. 1300 steps leave a small margin and keep the loop from running on if no report
    // comes.
    while (steps < 1300 && !std::filesystem::exists(stuck)) {
        lockstep_.step(*world);
        ++steps;
        waited = waited || autoplay().decision == "wait: no reachable monster (0 ignored)";
    }
    EXPECT_TRUE(waited) << autoplay().decision;
    ASSERT_TRUE(std::filesystem::exists(stuck)) << autoplay().decision;
    const std::string text = field_file_text(stuck);
    EXPECT_NE(text.find("decision: wait: no reachable monster (0 ignored)"), std::string::npos) << text;
    // The x is matched by its leading digits, as the monster was spawned around 3300, while the y
    // has to be -1200 in full.
    EXPECT_NE(text.find("mob 5000 at 33"), std::string::npos) << text;
    EXPECT_NE(text.find(",-1200 plat "), std::string::npos) << text;
    const std::vector<std::string> lines = chat_texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[AutoPlay] Looks stuck - saved a report to autoplay_stuck.log."),
              lines.end());
    // One report for the episode.
    for (int i = 0; i < 500; ++i)
        lockstep_.step(*world);
    // A report's heading brings its own '=' signs, so a second report would raise the count.
    const std::string again = field_file_text(stuck);
    EXPECT_EQ(std::count(again.begin(), again.end(), '='), std::count(text.begin(), text.end(), '='));
}

}  // namespace
}  // namespace pq
