// Stat changes and buffs applied onto the Stage's Player through the dispatcher.
#include "../../../support/audio_archive.h"
#include "../../../support/audio_wav.h"
#include "../../../support/stage_handler_fixture.h"

#include "audio/audio_engine.h"
#include "audio/sound.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"

#include "ui/windows/character/ui_skill_book.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// The shift is done in 64 bits because the masks use bits such as 52, where shifting a plain int
// would be undefined.
uint64_t bit(int n) {
    return uint64_t{1} << n;
}

// An opcode 31 body: the ignored bool, the mask, then the values the caller adds.
Packet stat_change(uint32_t mask) {
    Packet packet(31);
    packet.boolean(true).i32(static_cast<int32_t>(mask));
    return packet;
}

// Tests start from a living player with 150 HP and a disabled interface. The HP tests measure
// gains and losses against that 150, and an enabled interface afterwards can only come from the
// handler.
class StatChangeTest : public test::StageHandlerTest {
protected:
    StatChangeTest() {
        player().get_stats().set_stat(BasicStat::HP, 150);
        player().set_state(Char::STAND);
        ui.ui().disable();
    }

    // The notice window that the death question would occupy.
    void open_notice() { ui.state().put<test::TypedWindow<UIElement::NOTICE>>(&ui.events); }
    bool notice_open() { return ui.state().get(UIElement::NOTICE) != nullptr; }
};

TEST_F(StatChangeTest, EachStatLandsInItsModel) {
    // The values follow the mask in order of rising bits and without tags, so one read with the
    // wrong width would shift those after it. The rows share one player. The first relies on the
    // 150 HP of the constructor, and no later row changes the HP.
    const struct {
        const char* name;
        Packet packet;
        std::function<void(const Player&)> check;
    } cases[] = {
        {"nothing named", stat_change(0),
         [](const Player& p) { EXPECT_EQ(p.get_stats().get_stat(BasicStat::HP), 150); }},
        {"skin, face and hair", std::move(stat_change(0x7).i16(2).i32(20005).i32(30040)),
         [](const Player& p) {
             EXPECT_EQ(p.get_look().get_skin_id(), 2);
             EXPECT_EQ(p.get_look().get_face_id(), 20005);
             EXPECT_EQ(p.get_look().get_hair_id(), 30040);
         }},
        {"primary stats and points", std::move(stat_change(0x40 | 0x80 | 0x100 | 0x200 | 0x4000 | 0x8000)
                                                   .i16(12).i16(13).i16(14).i16(15).i16(3).i16(-4)),
         [](const Player& p) {
             const CharStats& s = p.get_stats();
             EXPECT_EQ(s.get_stat(BasicStat::STR), 12);
             EXPECT_EQ(s.get_stat(BasicStat::DEX), 13);
             EXPECT_EQ(s.get_stat(BasicStat::INT), 14);
             EXPECT_EQ(s.get_stat(BasicStat::LUK), 15);
             EXPECT_EQ(s.get_stat(BasicStat::ABILITY_POINTS), 3);
             EXPECT_EQ(s.get_stat(BasicStat::SKILL_POINTS), -4);
         }},
        {"maxima and MP", std::move(stat_change(0x800 | 0x1000 | 0x2000).i32(900).i32(40).i32(70000)),
         [](const Player& p) {
             EXPECT_EQ(p.get_stats().get_stat(BasicStat::MAXHP), 900);
             EXPECT_EQ(p.get_stats().get_stat(BasicStat::MP), 40);
             EXPECT_EQ(p.get_stats().get_stat(BasicStat::MAXMP), 70000);
         }},
        {"an int16 then an int64", std::move(stat_change(0x4000 | 0x10000).i16(7).i64(5000000000)),
         [](const Player& p) {
             // Experience is eight bytes wide: 5000000000 would not fit 32 bits. The two-byte
             // points in front of it show that the widths are kept apart.
             EXPECT_EQ(p.get_stats().get_stat(BasicStat::ABILITY_POINTS), 7);
             EXPECT_EQ(p.get_stats().get_exp(), 5000000000);
         }},
        {"level then job", std::move(stat_change(0x30).i16(10).i16(500)),
         [](const Player& p) {
             EXPECT_EQ(p.get_level(), 10);
             EXPECT_EQ(p.get_stats().get_job().get_id(), 500);
         }},
        {"a job past 32767 reads unsigned, as in the character data", std::move(stat_change(0x20).i16(-1)),
         [](const Player& p) {
             // The same two bytes that mean -1 elsewhere are read unsigned for a job, while skill
             // points and fame stay signed.
             EXPECT_EQ(p.get_stats().get_stat(BasicStat::JOB), 65535);
             EXPECT_EQ(p.get_stats().get_job().get_id(), 65535);
         }},
        {"bit 3 is stat 18", std::move(stat_change(0x8).i16(-2)),
         [](const Player& p) { EXPECT_EQ(p.get_stats().get_stat(BasicStat::EXTRA1), -2); }},
        {"fame, gold and stat 19", std::move(stat_change(0x20000 | 0x40000 | 0x200000).i16(-5).i32(2000000000).i16(9)),
         [](const Player& p) {
             EXPECT_EQ(p.get_stats().get_stat(BasicStat::FAME), -5);
             EXPECT_EQ(p.get_inventory().get_gold(), 2000000000);
             EXPECT_EQ(p.get_stats().get_stat(BasicStat::EXTRA2), 9);
         }},
        {"gold is signed", std::move(stat_change(0x40000).i32(-9)),
         [](const Player& p) { EXPECT_EQ(p.get_inventory().get_gold(), -9); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The packet of the row before has enabled the interface, so it is disabled again for each
        // row.
        ui.ui().disable();
        EXPECT_EQ(dispatch(c.packet), "");
        c.check(player());
        EXPECT_TRUE(ui.ui().is_enabled());
    }
}

TEST_F(StatChangeTest, JobAndSkillPointsReachAnOpenSkillBook) {
    player().get_stats().set_stat(BasicStat::LEVEL, 15);
    auto* book = ui.state().put<UISkillBook>(player().get_stats(), player().get_skills());
    EXPECT_EQ(dispatch(std::move(stat_change(0x20).i16(100))), "");
    // With job 100 the open book offers the three next paths and moves to tab 2 without being
    // reopened.
    EXPECT_EQ(book->get_job_paths(), (std::vector<uint16_t>{110, 120, 130}));
    EXPECT_EQ(book->get_tab(), 2);
    EXPECT_EQ(dispatch(std::move(stat_change(0x8000).i16(4))), "");
    EXPECT_EQ(book->get_sp_text().get_text(), "4");
}

TEST_F(StatChangeTest, HpShowsHealsKillsAndRevives) {
    // A heal number appears when the HP rises and the new value is above 0. So 50 heals a dead
    // player, who had 0, but is a loss for a living one with 150. Only a revival closes the
    // notice. A value of -1 is stored without counting as a death or a revival.
    const struct {
        const char* name;
        bool dead;
        bool notice_before;
        int32_t hp;
        size_t heals;
        uint8_t state;
        bool notice_after;
    } cases[] = {
        {"a gain shows a heal number", false, true, 180, 1, Char::STAND, true},
        {"a loss shows none", false, false, 100, 0, Char::STAND, false},
        {"0 kills and asks", false, false, 0, 0, Char::DIED, true},
        {"50 while dead revives and closes the notice", true, true, 50, 1, Char::STAND, false},
        {"50 while alive leaves another notice open", false, true, 50, 0, Char::STAND, true},
        {"a negative value only sets the stat", true, true, -1, 0, Char::DIED, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Damage numbers would add up over the rows, so each gets a new player. The HP and state
        // have to be set after this call, since it replaces the player they belong to.
        fresh_player();
        player().get_stats().set_stat(BasicStat::HP, c.dead ? 0 : 150);
        player().set_state(c.dead ? Char::DIED : Char::STAND);
        if (c.notice_before)
            open_notice();

        EXPECT_EQ(dispatch(std::move(stat_change(0x400).i32(c.hp))), "");
        EXPECT_EQ(player().get_stats().get_stat(BasicStat::HP), c.hp);
        EXPECT_EQ(player().get_damage_numbers().size(), c.heals);
        EXPECT_EQ(player().get_state(), c.state);
        EXPECT_EQ(notice_open(), c.notice_after);
        // The notice belongs to the UI and not to the player, so a fresh player would not take it
        // away.
        ui.state().remove(UIElement::NOTICE);
    }
}

// The death plays the Tombstone sound of a generated Sound.nx on the dummy device.
TEST_F(StatChangeTest, DeathPlaysTheTombstone) {
    Sound::reset();
    // The driver has to be chosen and nx_sound has to be filled before Sound::init, which loads
    // the clips.
    test::use_dummy_audio_driver();
    test::write_sound_archive("Sound.nx");
    // The nodes under nx_sound come from this file, so it has to stay open until they are let go
    // at the end of the test.
    auto file = std::make_unique<NxFile>("Sound.nx");
    nx_sound = file->root();
    ASSERT_EQ(Sound::init().code, 0);

    dispatch(std::move(stat_change(0x400).i32(0)));
    const Sound::Clip* tombstone = Sound::find_clip(Sound(Sound::Tombstone).id());
    ASSERT_NE(tombstone, nullptr);
    // The voice has to play the tombstone's own samples, so another sound at this moment would
    // fail.
    EXPECT_EQ(audio_engine().voice(0).clip, tombstone->samples);

    // The clips and the node are dropped while the file is still open. It closes when the test
    // returns.
    Sound::reset();
    nx_sound = NxNode();
}

TEST_F(StatChangeTest, CutBodyChangesNothingAndEnablesTheUi) {
    // With a notice already open, a cut packet that was taken for a revival would close it.
    open_notice();
    const Packet packets[] = {
        std::move(stat_change(0x7 | 0x40 | 0x400).i16(2).i32(20005).i32(30040).i16(12).i32(0)),
        std::move(stat_change(0x4000 | 0x10000 | 0x40000).i16(7).i64(5000000000).i32(100)),
    };
    for (const Packet& packet : packets) {
        const std::string before = snapshot();
        // The two opcode bytes count in body(), so the longest cut is one byte short. The first
        // body is 21 bytes: a cut at 17 holds all but the HP, and still no earlier value may have
        // been stored.
        for (size_t length = 0; length + 2 < packet.body().size(); ++length) {
            SCOPED_TRACE("cut at " + std::to_string(length));
            ui.ui().disable();
            EXPECT_NE(dispatch(packet, length).find("Opcode [31] Error:"), std::string::npos);
            EXPECT_EQ(snapshot(), before);
            EXPECT_TRUE(ui.ui().is_enabled());
        }
    }
}

// An opcode 32 body: the masks, then ten bytes per buff whose value is its
// position plus 1 and whose skill is 1000 plus the value, and extra bytes.
Packet apply_buffs(uint64_t first, uint64_t second, int buffs, size_t extra = 0) {
    // The number of buffs is free of the masks, so a test can send fewer or more than the masks
    // name.
    Packet packet(32);
    packet.i64(static_cast<int64_t>(first)).i64(static_cast<int64_t>(second));
    for (int i = 1; i <= buffs; ++i)
        packet.i16(static_cast<int16_t>(i)).i32(1000 + i).i32(60000);
    packet.zeros(extra);
    return packet;
}

// A cancel is the two masks alone, with no values after them.
Packet cancel_buffs(uint64_t first, uint64_t second) {
    Packet packet(33);
    packet.i64(static_cast<int64_t>(first)).i64(static_cast<int64_t>(second));
    return packet;
}

// The given slots as id:value pairs, in id order.
std::vector<std::pair<int32_t, int16_t>> given(const Player& player) {
    std::vector<std::pair<int32_t, int16_t>> out;
    // A value of 0 marks an empty slot.
    for (const Buff& buff : player.get_buffs().all())
        if (buff.value != 0)
            out.emplace_back(buff.stat, buff.value);
    return out;
}

using BuffTest = test::StageHandlerTest;

TEST_F(BuffTest, BodiesGoToTheSlotsInMaskOrder) {
    // Each expected pair tells which ten bytes a slot received, since the value is the position.
    // Bit 33 is id 57 in the first mask and id 23 in the second, and the first mask is read first.
    // Id 21 is meant when the second mask is exactly bits 6, 33 and 35. One bit more, and the same
    // bits name 6, 23 and 25. Reading does not follow the ids: 69 takes its value before 7.
    const struct {
        const char* name;
        Packet packet;
        std::vector<std::pair<int32_t, int16_t>> slots;
    } cases[] = {
        {"both masks 0", apply_buffs(0, 0, 0), {}},
        {"first mask before second", apply_buffs(bit(33), bit(33), 2), {{23, 2}, {57, 1}}},
        {"id 21's exact mask is 21 alone", apply_buffs(0, bit(6) | bit(33) | bit(35), 1), {{21, 1}}},
        {"its shared bit 6 is id 6", apply_buffs(0, bit(6), 1), {{6, 1}}},
        {"21's bits and one more", apply_buffs(0, bit(0) | bit(6) | bit(33) | bit(35), 4),
         {{6, 2}, {23, 3}, {25, 4}, {68, 1}}},
        {"69 before 7", apply_buffs(0, bit(7) | bit(8), 2), {{7, 2}, {69, 1}}},
        {"first word order", apply_buffs(bit(52) | bit(51) | bit(50) | bit(33), 0, 4),
         {{55, 4}, {56, 3}, {57, 1}, {64, 2}}},
        {"unused bits name no buff", apply_buffs(bit(0), bit(16) | bit(63), 1), {}},
        {"a last buff of nine bytes is dropped", [] {
             // Three buffs are named and two are whole. The third has nine of its ten bytes, so it
             // is dropped without an error and the others stay.
             Packet p = apply_buffs(0, bit(1) | bit(2) | bit(3), 2);
             return std::move(p.i16(3).i32(1003).zeros(3));
         }(),
         {{1, 1}, {2, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_player();
        EXPECT_EQ(dispatch(c.packet), "");
        EXPECT_EQ(given(player()), c.slots);
    }
    fresh_player();
    // The slot checks above look at values alone, so one buff is also checked for its skill and
    // duration.
    dispatch(apply_buffs(0, bit(1), 1));
    const Buff& buff = player().get_buffs().get(buff_stat(1));
    EXPECT_EQ(buff.stat, 1);
    EXPECT_EQ(buff.skill, 1001);
    EXPECT_EQ(buff.duration, 60000);
}

TEST_F(BuffTest, ASecondStunIsReadAndIgnored) {
    // The stun already running has value 7, so a second one that was stored would change it to 1.
    player().give_buff({40, 7, 2000, 9000});
    // Ids 40 and 41 are bits 49 and 50 of the second mask.
    dispatch(apply_buffs(0, bit(49) | bit(50), 2));
    EXPECT_EQ(player().get_buffs().get(buff_stat(40)).value, 7);
    EXPECT_EQ(player().get_buffs().get(buff_stat(40)).skill, 2000);
    // Id 41 has value 2 and not 1: the ignored stun's ten bytes were still consumed.
    EXPECT_EQ(player().get_buffs().get(buff_stat(41)).value, 2);
}

TEST_F(BuffTest, CancelEmptiesTheNamedSlots) {
    // In reading order id 57 gets 1, id 1 gets 2, id 2 gets 3 and id 23 gets 4. The cancel then
    // names 57 and 2.
    dispatch(apply_buffs(bit(33), bit(1) | bit(2) | bit(33), 4));
    dispatch(cancel_buffs(bit(33), bit(2)));
    EXPECT_EQ(given(player()), (std::vector<std::pair<int32_t, int16_t>>{{1, 2}, {23, 4}}));
    // Bit 33 alone would cancel 23, but together with 6 and 35 it means 21, so 23 has to stay.
    dispatch(cancel_buffs(0, bit(6) | bit(33) | bit(35)));
    // Only 21 was named, whose slot was empty.
    EXPECT_EQ(given(player()), (std::vector<std::pair<int32_t, int16_t>>{{1, 2}, {23, 4}}));
}

TEST_F(BuffTest, CancelNamesWhatTheSameMasksGave) {
    // Giving and cancelling have to turn masks into ids by the same rules, the one for id 21
    // included. Otherwise a buff could be given that the same masks would not end.
    const std::pair<uint64_t, uint64_t> masks[] = {
        {bit(33), bit(33)},
        {0, bit(6) | bit(33) | bit(35)},
        {0, bit(0) | bit(6) | bit(33) | bit(35)},
        {bit(52) | bit(51) | bit(50) | bit(33), bit(7) | bit(8)},
    };
    for (const auto& [first, second] : masks) {
        SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
        fresh_player();
        // The last pair names six buffs, the most of these, so six are sent each time and the
        // spare ones go unread.
        dispatch(apply_buffs(first, second, 6));
        // Without this, a give that stored nothing would let the cancel pass.
        EXPECT_FALSE(given(player()).empty());
        EXPECT_EQ(dispatch(cancel_buffs(first, second)), "");
        EXPECT_TRUE(given(player()).empty());
    }
}

TEST_F(BuffTest, MasksCutShortChangeNothing) {
    // A running buff for the cancel packet to remove, in case a cut one was applied after all.
    player().give_buff({3, 10, 3001, 5000});
    const std::string before = snapshot();
    const Packet packets[] = {apply_buffs(0, bit(1), 1), cancel_buffs(0, bit(3))};
    for (const Packet& packet : packets) {
        // The two masks take 16 bytes and are required whole. Cuts end there because a short list
        // of buffs after them is accepted.
        for (size_t length = 0; length < 16; ++length) {
            SCOPED_TRACE(std::to_string(packet.opcode()) + " cut at " + std::to_string(length));
            EXPECT_NE(dispatch(packet, length).find("Opcode [" + std::to_string(packet.opcode()) + "] Error:"),
                      std::string::npos);
            EXPECT_EQ(snapshot(), before);
        }
    }
}

}  // namespace
}  // namespace pq
