/*
 * Checks when auto-play drinks, which item it picks and how soon it drinks again, with a small
 * Item.nx written for each case. Two waits hold a potion back: potion_cooldown, counted in steps,
 * and a gap in game time that runs on a fake clock. A case sees a drink in potion_cooldown, which
 * goes to 62, and sees the items in the packets the test server received, collected once at its
 * end. The last case reads the demo's own items instead and asks just what they restore.
 */
#include "gameplay/autoplay/auto_play.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../support/auto_play_fixture.h"
#include "app/game_clock.h"
#include "character/player/potion_gap.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "features/flask/flask_state.h"
#include "net/packet_writer.h"
#include "net/session.h"
#include "nxwrite/nx_writer.h"

namespace pq {
namespace {

// Kept at file level so that the clock source can read it without capturing anything. Time moves
// only when a case adds to it.
int64_t auto_potions_now_ms = 0;

// The test archive's consumables.
constexpr int32_t HP_TONIC = 2000000;      // "hp" 50
constexpr int32_t MP_TONIC = 2000001;      // "mp" 50 only
constexpr int32_t PERCENT_TONIC = 2000002; // "hpR" 10 only
constexpr int32_t NO_SPEC = 2000005;       // no "spec" at all
constexpr int32_t HOSTILE = 2000006;       // "hp" -5, "hpR" text, "mp" far beyond 32 bits
constexpr int32_t NOT_A_POTION = 2010000;  // "hp" 50, outside the potion ids

// Both item data and clock are replaced before the hero enters the map and put back in TearDown.
class AutoPlayPotions : public test::AutoPlayTest {
protected:
    void SetUp() override {
        AutoPlayTest::SetUp();
        // The clock starts at 0: the first potion must still start a gap.
        auto_potions_now_ms = 0;
        GameClock::set_source([] { return auto_potions_now_ms; });
        reset_potion_min_gap();
        flask_reset();

        NxWriter writer;
        // Items are filed under their id padded to eight digits, in the image named by the first
        // four of them.
        auto& image = writer.root()["Consume"]["0200.img"];
        image["02000000"]["spec"]["hp"] = 50;
        image["02000001"]["spec"]["mp"] = 50;
        image["02000002"]["spec"]["hpR"] = 10;
        // Gives the item an entry of its own without a "spec", which is a different case from an
        // id the archive does not have.
        image["02000005"]["info"]["slotMax"] = 100;
        auto& hostile = image["02000006"]["spec"];
        hostile["hp"] = -5;
        hostile["hpR"] = "plenty";
        // The low 32 bits of this value are all zero. Cut down to 32 bits it would read as 0 and
        // the item would no longer count as an MP potion, which a case below expects it to. The 1
        // has to be 64 bits wide before the shift.
        hostile["mp"] = int64_t{1} << 40;
        // The HP flask restores by its own data; the MP flask has none.
        image["02009000"]["spec"]["hp"] = 1;
        // The data is as good as the HP tonic's, so when this item is passed over the reason can
        // only be its id.
        writer.root()["Consume"]["0201.img"]["02010000"]["spec"]["hp"] = 50;
        const std::string path = (dir.path() / "Item.nx").string();
        writer.save(path);
        // Kept in a member because nx_item refers into this file for the whole case.
        item_file_ = std::make_unique<NxFile>(path);
        nx_item = item_file_->root();

        enter();
        player().get_inventory().set_slotmax(InventoryType::USE, 96);
        set_life(1000, 1000, 1000, 1000);
    }

    void TearDown() override {
        // Let go while item_file_ is still open; the file itself closes later, with the fixture.
        nx_item = NxNode();
        GameClock::set_source(nullptr);
        reset_potion_min_gap();
        flask_reset();
        AutoPlayTest::TearDown();
    }

    // The two checks make sure nothing adds to the maxima. With a total of 1100 in place of 1000,
    // a threshold of 50 would lie at 550 and the edge cases would test nothing.
    void set_life(int32_t hp, int32_t max_hp, int32_t mp, int32_t max_mp) {
        CharStats& stats = player().get_stats();
        stats.set_stat(BasicStat::HP, hp);
        stats.set_stat(BasicStat::MAXHP, max_hp);
        stats.set_stat(BasicStat::MP, mp);
        stats.set_stat(BasicStat::MAXMP, max_mp);
        player().recalc_stats(false);
        EXPECT_EQ(stats.get_total(EquipStat::MAXHP), max_hp);
        EXPECT_EQ(stats.get_total(EquipStat::MAXMP), max_mp);
    }

    void hold(int16_t slot, int32_t item) {
        player().get_inventory().add_item(InventoryType::USE, slot, item, false, 0, 50, "", 0);
    }

    // Goes past the limit of 96 slots, so that the item one case puts in slot 97 is cleared too.
    void empty_use_tab() {
        for (int16_t slot = 1; slot <= 100; ++slot)
            player().get_inventory().remove(InventoryType::USE, slot);
    }

    // Past any potion gap.
    void wait_out_gap() { auto_potions_now_ms += 10000; }

    // The items the player asked the server to use, in order.
    std::vector<int32_t> finish_and_take_uses() {
        PacketWriter(999).dispatch();
        const testserver::Result result = server.pump([] { Session::get().read(); });
        EXPECT_TRUE(result.passed) << result.report();
        std::vector<int32_t> items;
        for (const auto& body : result.received) {
            // Opcode, the client's time, the slot, the item.
            if (body.size() != 12 || (body[0] | body[1] << 8) != 72)
                continue;
            // The item is the last four of the 12 bytes, low byte first: 80 84 1E 00 in hex is
            // 2000000. The top byte is widened to unsigned first, so that shifting it by 24 cannot
            // run into the sign bit.
            items.push_back(static_cast<int32_t>(body[8] | body[9] << 8 | body[10] << 16 |
                                                 static_cast<uint32_t>(body[11]) << 24));
        }
        return items;
    }

private:
    std::unique_ptr<NxFile> item_file_;
};

TEST_F(AutoPlayPotions, DrinksOnlyBelowTheThresholdOfAKnownMaximum) {
    // The rows come in pairs on either side of a limit. With a maximum of 0 there is no percentage
    // to take, and a plain comparison by products would drink at -5 of 0, since -500 < 0. A
    // threshold of 0 is raised to 10, which puts the limit at 100 of 1000.
    const struct {
        const char* name;
        int16_t threshold;
        int32_t hp, max_hp;
        bool drinks;
    } cases[] = {
        {"just below half", 50, 499, 1000, true},
        {"exactly half", 50, 500, 1000, false},
        {"no maximum yet", 50, 0, 0, false},
        {"no maximum and a negative value", 90, -5, 0, false},
        {"threshold 90", 90, 899, 1000, true},
        {"a threshold below 10 counts as 10", 0, 99, 1000, true},
        {"a threshold below 10 counts as 10, at it", 0, 100, 1000, false},
    };
    hold(1, HP_TONIC);
    std::vector<int32_t> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto_play_settings.hp_percent = c.threshold;
        set_life(c.hp, c.max_hp, 1000, 1000);
        // Both waits are cleared, or a drink in one row would hold back the next.
        wait_out_gap();
        autoplay().potion_cooldown = 0;
        autoplay().check_potions();
        EXPECT_EQ(autoplay().potion_cooldown, c.drinks ? 62 : 0);
        if (c.drinks)
            expected.push_back(HP_TONIC);
    }
    // The packets have to agree with the cooldowns: one use for each row that drinks and none for
    // the others.
    EXPECT_EQ(finish_and_take_uses(), expected);
}

// A carried flask with something in it comes first. Otherwise the first slot whose data restores
// the wanted kind wins, and an empty flask is judged like any other item.
TEST_F(AutoPlayPotions, ThePotionIsChosenByFlaskThenSlotOrderAndItsData) {
    const struct {
        const char* name;
        bool hp;
        int32_t hp_flask_fill, mp_flask_fill;
        std::vector<std::pair<int16_t, int32_t>> tab;
        int32_t used;  // 0: none found
    } cases[] = {
        {"a filled flask before an earlier potion", true, 100, 0, {{1, HP_TONIC}, {5, HP_FLASK_ID}}, HP_FLASK_ID},
        {"a filled MP flask", false, 0, 100, {{1, MP_TONIC}, {2, MP_FLASK_ID}}, MP_FLASK_ID},
        {"a filled flask not carried", true, 100, 0, {{3, HP_TONIC}}, HP_TONIC},
        {"the other flask's fill does not count", true, 0, 100, {{1, HP_FLASK_ID}, {2, MP_TONIC}}, HP_FLASK_ID},
        {"an empty flask first in slot order, by its data", true, 0, 0, {{1, HP_FLASK_ID}, {2, HP_TONIC}}, HP_FLASK_ID},
        {"an empty flask after a potion", true, 0, 0, {{1, HP_TONIC}, {2, HP_FLASK_ID}}, HP_TONIC},
        {"an empty flask without data", false, 0, 0, {{1, MP_FLASK_ID}, {2, MP_TONIC}}, MP_TONIC},
        {"only hpR restores HP", true, 0, 0, {{1, NO_SPEC}, {2, PERCENT_TONIC}}, PERCENT_TONIC},
        {"only mp is no HP potion", true, 0, 0, {{1, MP_TONIC}}, 0},
        {"hostile data restores no HP", true, 0, 0, {{1, HOSTILE}, {2, NOT_A_POTION}}, 0},
        {"hostile data restores MP", false, 0, 0, {{1, HOSTILE}, {2, MP_TONIC}}, HOSTILE},
        {"beyond the slot limit", true, 0, 0, {{97, HP_TONIC}}, 0},
        {"nothing carried", false, 0, 0, {}, 0},
    };
    // Asked again, the items keep their answer from the kept data.
    std::vector<int32_t> expected;
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (round == 0 ? "" : ", again"));
            empty_use_tab();
            for (const auto& [slot, item] : c.tab)
                hold(slot, item);
            // Both fills are set for each row, so an earlier row's flask cannot leak into this
            // one.
            flask_set_amounts(c.hp_flask_fill, c.mp_flask_fill);
            set_life(100, 1000, 100, 1000);
            wait_out_gap();
            autoplay().potion_cooldown = 0;
            // use_potion is called directly, past the threshold check, so that the choice of item
            // is tested alone. Finding nothing has to return false and leave the cooldown at 0.
            EXPECT_EQ(autoplay().use_potion(c.hp), c.used != 0);
            EXPECT_EQ(autoplay().potion_cooldown, c.used != 0 ? 62 : 0);
            if (c.used != 0)
                expected.push_back(c.used);
        }
    }
    // Nine of the rows find an item, so the two rounds make 18 uses in row order.
    EXPECT_EQ(finish_and_take_uses(), expected);
}

TEST_F(AutoPlayPotions, HpFirstThenMpAtTheNextCheckEvenDuringAssist) {
    hold(1, HP_TONIC);
    hold(2, MP_TONIC);
    step(30);
    set_life(100, 1000, 100, 1000);
    AutoPlay& play = autoplay();
    play.toggle();
    // The person takes over: potions still come.
    press(KeyType::ACTION, KeyAction::LEFT);
    // Letting go of the key does not end the person's turn: the assist lasts on and is still there
    // after the next step.
    release(KeyType::ACTION, KeyAction::LEFT);
    step();
    ASSERT_TRUE(play.is_player_in_control());
    EXPECT_EQ(play.potion_cooldown, 62);
    // The server's answer: HP restored, MP still low.
    set_life(1000, 1000, 100, 1000);
    // The fake clock does not move with the steps, so without this the gap would refuse the MP
    // potion.
    wait_out_gap();
    // 61 steps take the cooldown from 62 to 1. The next one brings it to 0 and checks in the same
    // step, and as HP is full by then the MP potion gets its turn.
    step(61);
    EXPECT_EQ(play.potion_cooldown, 1);
    step();
    EXPECT_EQ(play.potion_cooldown, 62);
    EXPECT_EQ(finish_and_take_uses(), (std::vector<int32_t>{HP_TONIC, MP_TONIC}));
}

TEST_F(AutoPlayPotions, ARefusedUseSetsNoCooldownAndRetriesUntilTheFakeClockAllowsIt) {
    hold(1, HP_TONIC);
    hold(2, MP_TONIC);
    step(30);
    set_life(100, 1000, 100, 1000);
    AutoPlay& play = autoplay();
    play.toggle();
    step();
    ASSERT_EQ(play.potion_cooldown, 62);
    // 62 steps later the check runs, but no game time has passed: the gap
    // refuses the potion, and the refused HP attempt leaves MP alone.
    step(62);
    EXPECT_EQ(play.potion_cooldown, 0);
    // At 499 ms the gap still refuses, and the cooldown stays at 0, so the check is repeated on
    // each step. One more millisecond makes 500 and the next step drinks.
    auto_potions_now_ms += 499;
    step(5);
    EXPECT_EQ(play.potion_cooldown, 0);
    auto_potions_now_ms += 1;
    step();
    EXPECT_EQ(play.potion_cooldown, 62);
    // MP was low all along, yet no MP potion was sent: a refused HP potion does not hand its turn
    // on.
    EXPECT_EQ(finish_and_take_uses(), (std::vector<int32_t>{HP_TONIC, HP_TONIC}));
}

TEST_F(AutoPlayPotions, TheDemoPotionsRestoreWhatTheyAreFor) {
    demo::DemoArchiveSet set;
    demo::add_demo_items(set);
    demo::add_autoplay_potions(set);
    set.save(dir.path() / "demo");
    const NxFile demo_items((dir.path() / "demo" / "Item.nx").string());
    nx_item = demo_items.root();
    // Answers are kept by item id, and this archive uses ids that SetUp's archive has too, so any
    // kept answers have to be forgotten first.
    reset_consume_restores();
    const struct {
        int32_t id;
        bool hp, mp;
    } cases[] = {
        {2000000, true, false}, {2000001, false, true}, {2000002, true, false},
        {2000003, true, true},  {2000004, false, true}, {2060000, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(consume_restores(c.id, true), c.hp) << c.id;
        EXPECT_EQ(consume_restores(c.id, false), c.mp) << c.id;
    }
    // demo_items is a local and closes at the end of this body, before TearDown runs, so nx_item
    // has to let go of it here.
    nx_item = NxNode();
}

}  // namespace
}  // namespace pq
