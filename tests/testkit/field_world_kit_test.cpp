/*
 * Checks what the field adds around a fight: potions, a healing flask, random drains of HP and MP,
 * summons, a pet that picks up drops, and the figures drawn from a run. Cases on the fixture's
 * world send packets through receive and move its clock with advance, while the potion and drain
 * cases drive a FieldCharacter directly so they can choose the kit and the times. Answers are
 * mostly decoded with the client's own parsers, so both ends must agree on the layout. The last
 * case needs no field at all and reads a written log.
 */
#include "testserver/field_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "net/handlers/inventory/modify_inventory_handler.h"
#include "net/handlers/player/change_stats_handler.h"
#include "net/handlers/player/keymap_handler.h"
#include "net/packet_reader.h"
#include "testserver/field_figures.h"

namespace pq::testserver {
namespace {

// The field's first monster stands on the ground near x 760.
constexpr int32_t KIT_GROUND_MOB = 5000;
constexpr int32_t KIT_SWEEP = 1001005;
constexpr int32_t KIT_BATTLE_CRY = 1101006;
constexpr int32_t KIT_HAWK = 3111005;
constexpr int16_t KIT_TONIC_SLOT = 1;
constexpr int16_t KIT_FLASK_SLOT = 5;

// The fixture sends one such move on entering, to bring the player within reach of the ground
// monster.
std::vector<uint8_t> kit_move(int16_t x, int16_t y) {
    Packet packet(41);
    packet.zeros(9).i8(1).i8(0).i16(x).i16(y).i16(x).i16(y).i16(1).i8(4).i16(1);
    return packet.body();
}

// A use names both the slot and the item, so the field can refuse one whose slot holds something
// else.
std::vector<uint8_t> kit_use_item(int16_t slot, int32_t item) { return Packet(72).i32(99).i16(slot).i32(item).body(); }

std::vector<uint8_t> kit_skill_use(int32_t skill, int16_t x, int16_t y) {
    return Packet(91).i32(99).i32(skill).i16(10).point(x, y).i8(0).body();
}

std::vector<uint8_t> kit_pet_pickup(int32_t pet, int32_t drop) { return Packet(170).i32(pet).zeros(13).i32(drop).body(); }

std::vector<uint8_t> kit_kill(int32_t oid) {
    Packet packet(44);
    // The byte 0x11 means one target and one damage line. A million damage is far above the 10 HP
    // the fixture gives, so a single packet kills.
    packet.i8(0).i8(0x11).i32(KIT_SWEEP).zeros(8).i8(0).i8(0).i8(0).i8(0).i8(4).zeros(4);
    packet.i32(oid).zeros(14).i32(1000000).zeros(4);
    return packet.body();
}

std::vector<uint16_t> kit_opcodes(const std::vector<Packet>& packets) {
    std::vector<uint16_t> out;
    for (const Packet& packet : packets)
        out.push_back(packet.opcode());
    return out;
}

// A reader over a body past its opcode, as the client's handlers get it.
class BodyReader {
public:
    // Skips the two opcode bytes. The packet must hold at least those two, or the length would
    // wrap around to a huge number.
    explicit BodyReader(const Packet& packet) : body_(packet.body()), reader_(bytes() + 2, body_.size() - 2) {}
    PacketReader& operator*() { return reader_; }
    PacketReader* operator->() { return &reader_; }

private:
    const int8_t* bytes() const { return reinterpret_cast<const int8_t*>(body_.data()); }
    // Must stay declared before the reader: members are built in this order, and the reader's
    // constructor argument points into these bytes. Holding a copy also lets the packet go away
    // first.
    std::vector<uint8_t> body_;
    PacketReader reader_;
};

// Gives the first match, or null when there is none. The pointer leads into the given vector, so
// it must not outlive it or be kept while the vector changes.
const Packet* kit_find(const std::vector<Packet>& packets, uint16_t opcode) {
    const auto found = std::find_if(packets.begin(), packets.end(), [opcode](const Packet& p) { return p.opcode() == opcode; });
    return found == packets.end() ? nullptr : &*found;
}

// A stat the packet does not carry gives -1, which keeps it apart from a stat that has fallen to
// zero.
int64_t kit_stat(const Packet& packet, BasicStat stat) {
    BodyReader reader(packet);
    for (const StatChange& change : parse_stat_changes(*reader))
        if (change.stat == stat)
            return change.value;
    return -1;
}

class FieldWorldKit : public ::testing::Test {
protected:
    // HP and kit are set before start, whose packets are kept because one case examines what
    // entering sends. The second argument is the seed.
    FieldWorldKit() : world(*field_plan("autoplay"), 5, false) {
        world.fight(10);
        FieldKit kit = autoplay_kit();
        kit.drain_gap_min_ms = 0;  // drains only where a case asks for them
        world.equip(kit);
        entered = world.start(false);
        world.receive(kit_move(600, 0));
    }

    FieldWorld world;
    std::vector<Packet> entered;
};

TEST_F(FieldWorldKit, EnteringGivesSkillsKeysMacroVitalsPotionsFlaskAndPet) {
    // The order is part of the check. It also makes the lookups below find something, as kit_find
    // would otherwise give null.
    EXPECT_EQ(kit_opcodes(entered), (std::vector<uint16_t>{236, 236, 36, 335, 124, 31, 29, 423, 168, 422}));

    // The client's own readers read what the world wrote.
    BodyReader keys(*kit_find(entered, 335));
    const KeymapBody keymap = read_keymap(*keys);
    // Nothing may be left over: a field too many on the writing side would pass the value checks
    // but fail here.
    EXPECT_FALSE(keys->available());
    EXPECT_EQ(keymap.keys[30].type, 1);
    EXPECT_EQ(keymap.keys[30].action, KIT_SWEEP);
    EXPECT_EQ(keymap.keys[50].type, 8);
    EXPECT_EQ(keymap.keys[50].action, 1);
    EXPECT_EQ(keymap.keys[29].action, 52);
    EXPECT_EQ(keymap.keys[0].type, 0);
    ASSERT_EQ(keymap.extras.size(), 1u);
    EXPECT_EQ(keymap.extras[0].code, 93);

    BodyReader macro(*kit_find(entered, 124));
    EXPECT_EQ(macro->read_byte(), 1);
    EXPECT_EQ(macro->read_string(), "Rally");
    macro->skip_byte();
    // The macro runs the buff first and the attack second.
    EXPECT_EQ(macro->read_int(), KIT_BATTLE_CRY);
    EXPECT_EQ(macro->read_int(), KIT_SWEEP);
    macro->skip(16);
    EXPECT_FALSE(macro->available());

    const Packet& vitals = *kit_find(entered, 31);
    EXPECT_EQ(kit_stat(vitals, BasicStat::HP), 300);
    EXPECT_EQ(kit_stat(vitals, BasicStat::MAXHP), 300);
    EXPECT_EQ(kit_stat(vitals, BasicStat::MP), 200);
    EXPECT_EQ(kit_stat(vitals, BasicStat::MAXMP), 200);

    BodyReader items(*kit_find(entered, 29));
    const InventoryChanges changes = parse_modify_inventory(*items);
    EXPECT_FALSE(items->available());
    std::vector<std::pair<int16_t, int32_t>> stacks;
    for (const InventoryOperation& op : changes.operations) {
        // Has to stop the case here, since the next lines read the item through the optional.
        ASSERT_TRUE(op.item.has_value());
        EXPECT_EQ(op.type, InventoryType::USE);
        stacks.emplace_back(op.slot, op.item->item_id);
    }
    EXPECT_EQ(stacks, (std::vector<std::pair<int16_t, int32_t>>{
                          {1, 2000000}, {2, 2000001}, {5, 2009000}, {7, 2000002}, {8, 2000003}, {9, 2000004}}));

    BodyReader flask(*kit_find(entered, 423));
    // The flask holds 450 HP to give, the amount the item cases below draw from.
    EXPECT_EQ(flask->read_int(), 450);
    EXPECT_EQ(flask->read_int(), 0);

    BodyReader pet(*kit_find(entered, 168));
    EXPECT_EQ(pet->read_int(), 101);
    EXPECT_EQ(pet->read_byte(), 0);
    EXPECT_EQ(pet->read_byte(), 1);
    pet->skip_byte();
    // After the item number and name comes the pet's own id, 2, which pick-up requests must name.
    EXPECT_EQ(pet->read_int(), 5000000);
    EXPECT_EQ(pet->read_string(), "Fennec");
    EXPECT_EQ(pet->read_int(), 2);
    pet->skip(4);
    pet->skip_point();
    pet->skip_byte();
    pet->skip_int();
    EXPECT_FALSE(pet->available());

    BodyReader loot(*kit_find(entered, 422));
    EXPECT_EQ(loot->read_int(), 3600);
    EXPECT_TRUE(loot->read_bool());
}

TEST_F(FieldWorldKit, ItemUsesAreAnsweredByWhatTheyRestoreAndTheStackOneFewer) {
    // Down to 100 of 300 HP and 40 of 200 MP first.
    FieldKit kit = autoplay_kit();
    // A gap of 1 ms makes a drain due at every step. Drains set a share of the maximum: 33 % of
    // 300 is 99 HP and 20 % of 200 is 40 MP.
    kit.drain_gap_min_ms = 1;
    kit.drain_gap_max_ms = 1;
    kit.drain_hp_percent = 33;
    kit.drain_mp_percent = 20;
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        std::vector<uint16_t> answers;
        int32_t hp;
        int32_t mp;
        int32_t flask;
        int16_t slot;
        int16_t count_after;
    };
    // Each case starts from 99 HP and 40 MP. A tonic adds 50, giving 149; 10 % of 300 adds 30,
    // giving 129. The flask fills the missing 201, leaving 450 - 201 = 249, and its own stack
    // stays at 1. Refused uses change nothing.
    const std::vector<Case> cases = {
        {"a tonic", kit_use_item(KIT_TONIC_SLOT, 2000000), {31, 29}, 149, 40, 450, KIT_TONIC_SLOT, 199},
        {"the MP tonic", kit_use_item(2, 2000001), {31, 29}, 99, 90, 450, 2, 199},
        {"10 % of the maximum", kit_use_item(7, 2000002), {31, 29}, 129, 40, 450, 7, 49},
        {"HP and MP at once", kit_use_item(8, 2000003), {31, 29}, 129, 70, 450, 8, 49},
        {"the flask, up to the maximum", kit_use_item(KIT_FLASK_SLOT, 2009000), {31, 423}, 300, 40, 249,
         KIT_FLASK_SLOT, 1},
        {"a slot that holds another item", kit_use_item(2, 2000000), {}, 99, 40, 450, 2, 200},
        {"an empty slot", kit_use_item(20, 2000000), {}, 99, 40, 450, 20, 0},
        {"cut short", std::vector<uint8_t>{72, 0, 1, 2}, {}, 99, 40, 450, 1, 200},
    };
    for (const Case& c : cases) {
        // A fresh character for each case keeps one potion from changing the start of the next.
        // The same seed gives the same drains.
        FieldCharacter character(kit, 3);
        character.enter(0);
        ASSERT_EQ(kit_opcodes(character.advance(1)), (std::vector<uint16_t>{31})) << c.what;
        // The seed picks HP, MP or both: make both low.
        for (int64_t now = 2; character.hp() > 99 || character.mp() > 40; ++now)
            character.advance(now);
        ASSERT_EQ(character.hp(), 99);
        const std::vector<Packet> answers = character.use_item(c.body, 10);
        EXPECT_EQ(kit_opcodes(answers), c.answers) << c.what;
        EXPECT_EQ(character.hp(), c.hp) << c.what;
        EXPECT_EQ(character.mp(), c.mp) << c.what;
        EXPECT_EQ(character.flask(), c.flask) << c.what;
        EXPECT_EQ(character.count_at(c.slot), c.count_after) << c.what;
        // A use that gets no answer leaves exactly one line in the log, and an answered one leaves
        // none.
        EXPECT_EQ(character.log().size(), c.answers.empty() ? 1u : 0u) << c.what;
        if (const Packet* stats = kit_find(answers, 31)) {
            EXPECT_EQ(kit_stat(*stats, BasicStat::HP), c.hp) << c.what;
        }
        if (const Packet* count = kit_find(answers, 29)) {
            BodyReader reader(*count);
            const InventoryChanges changes = parse_modify_inventory(*reader);
            ASSERT_EQ(changes.operations.size(), 1u);
            // Mode 1 changes the count of a stack in place and carries the new count, not the
            // difference.
            EXPECT_EQ(changes.operations[0].mode, 1);
            EXPECT_EQ(changes.operations[0].value, c.count_after) << c.what;
        }
    }
}

TEST_F(FieldWorldKit, TheLastOfAStackIsRemovedAndAnEmptyFlaskGivesNothing) {
    FieldKit kit = autoplay_kit();
    // One tonic shows the removal of a stack, and an empty flask shows that its item can still be
    // used.
    kit.use_items = {{3, wire_stack(2000000, 1)}, {5, wire_stack(2009000, 1)}};
    kit.hp_flask = 0;
    FieldCharacter character(kit, 1);
    character.enter(0);
    std::vector<Packet> answers = character.use_item(kit_use_item(3, 2000000), 0);
    ASSERT_EQ(kit_opcodes(answers), (std::vector<uint16_t>{31, 29}));
    BodyReader reader(answers[1]);
    // When the last one goes, mode 3 removes the slot's entry; a change to a count of zero is not
    // sent.
    EXPECT_EQ(parse_modify_inventory(*reader).operations.at(0).mode, 3);
    EXPECT_EQ(character.count_at(3), 0);
    EXPECT_FALSE(kit_opcodes(character.use_item(kit_use_item(3, 2000000), 0)).size() > 0);
    // The answer still comes, with HP already full and the flask still at zero. The flask's item
    // is not used up, so no 29 follows.
    answers = character.use_item(kit_use_item(5, 2009000), 0);
    EXPECT_EQ(kit_opcodes(answers), (std::vector<uint16_t>{31, 423}));
    EXPECT_EQ(character.hp(), 300);
    EXPECT_EQ(character.flask(), 0);
}

TEST_F(FieldWorldKit, DrainsFollowTheSeedAndFallBelowTheThresholds) {
    FieldKit kit = autoplay_kit();
    // Plays two minutes in steps of 8 ms and returns the times of the drains, so that runs with
    // equal and different seeds can be compared.
    const auto drain_times = [&kit](uint32_t seed) {
        FieldCharacter character(kit, seed);
        character.enter(0);
        std::vector<int64_t> times;
        for (int64_t now = 8; now <= 120000; now += 8) {
            for (const Packet& packet : character.advance(now)) {
                times.push_back(now);
                // Each drain leaves HP or MP below its threshold, never dead.
                const int64_t hp = kit_stat(packet, BasicStat::HP);
                const int64_t mp = kit_stat(packet, BasicStat::MP);
                // Both being -1 would mean a packet without HP or MP, which no drain should send.
                EXPECT_TRUE(hp >= 0 || mp >= 0);
                if (hp >= 0) {
                    // Cross multiplied to stay in whole numbers: below 50 % of 300 means at most
                    // 149 HP, and the line for MP below means at most 59 of 200.
                    EXPECT_TRUE(hp > 0 && hp * 100 < 50 * 300) << hp;
                }
                if (mp >= 0) {
                    EXPECT_TRUE(mp > 0 && mp * 100 < 30 * 200) << mp;
                }
            }
            // Drink at once, so that every drain lowers something.
            while (character.hp() < 300 && character.count_at(KIT_TONIC_SLOT) > 0)
                character.use_item(kit_use_item(KIT_TONIC_SLOT, 2000000), now);
            while (character.mp() < 200 && character.count_at(2) > 0)
                character.use_item(kit_use_item(2, 2000001), now);
        }
        return times;
    };
    const std::vector<int64_t> first = drain_times(4);
    // Gaps of 8 to 14 seconds allow between 120000 / 14000 = 8 and 120000 / 8000 = 15 drains.
    ASSERT_GE(first.size(), 120000u / 14000u);
    ASSERT_LE(first.size(), 120000u / 8000u);
    for (size_t i = 1; i < first.size(); ++i) {
        EXPECT_GE(first[i] - first[i - 1], 8000);
        // A drain due between two steps is noticed at the next one, which can add up to 8 ms.
        EXPECT_LE(first[i] - first[i - 1], 14008);
    }
    EXPECT_EQ(drain_times(4), first);
    EXPECT_NE(drain_times(5), first);
}

TEST_F(FieldWorldKit, FiguresTimeThePotionsAfterTheDrainsAndTheTimeBelow) {
    FieldKit kit = autoplay_kit();
    kit.drain_gap_min_ms = 1000;
    kit.drain_gap_max_ms = 1000;
    kit.drain_mp_percent = 100;  // only HP falls
    FieldCharacter character(kit, 2);
    character.enter(0);
    int64_t drained = 0;
    // A drain that picks MP alone leaves HP at 300, so the clock goes on, one gap at a time, until
    // HP falls. After that nothing advances the character, so no second drain can blur the times.
    for (int64_t now = 1000; character.hp() == 300; now += 1000) {
        character.advance(now);
        drained = now;
    }
    // The flask 400 ms after the drain, then a tonic (at full HP).
    character.use_item(kit_use_item(KIT_FLASK_SLOT, 2009000), drained + 400);
    character.use_item(kit_use_item(KIT_TONIC_SLOT, 2000000), drained + 500);
    FieldFigures figures;
    // The end of the run is passed in, so that time spent below the threshold could be counted up
    // to it.
    character.add_figures(figures, drained + 1000);
    ASSERT_EQ(figures.drains.size(), 1u);
    EXPECT_EQ(figures.drains[0].at_ms, drained);
    EXPECT_TRUE(figures.drains[0].hp);
    // The first potion after the drain settles this figure; the tonic at 500 ms does not replace
    // it.
    EXPECT_EQ(figures.drains[0].potion_after_ms, 400);
    ASSERT_EQ(figures.potions.size(), 2u);
    EXPECT_EQ(figures.potions[0].item, 2009000);
    EXPECT_EQ(figures.potions[0].after_drain_ms, 400);
    EXPECT_EQ(figures.potions[1].after_drain_ms, 500);
    // The flask filled HP at once, so the time below ends there and not at the tonic.
    EXPECT_EQ(figures.below_hp_ms, 400);
}

TEST_F(FieldWorldKit, ASummonsUseBringsItOutUntilItsTimeAndASecondReplacesIt) {
    std::vector<Packet> out = world.receive(kit_skill_use(KIT_HAWK, 620, -5));
    ASSERT_EQ(kit_opcodes(out), (std::vector<uint16_t>{175}));
    BodyReader summon(out[0]);
    EXPECT_EQ(summon->read_int(), 101);
    // The oid is remembered because the removal below must name this summon and not its successor.
    const int32_t first_oid = summon->read_int();
    EXPECT_EQ(summon->read_int(), KIT_HAWK);
    summon->skip_byte();
    EXPECT_EQ(summon->read_byte(), 10);
    const Point<int16_t> where = summon->read_point();
    EXPECT_EQ(where.x(), 620);
    EXPECT_EQ(where.y(), -5);
    summon->skip(4);
    EXPECT_TRUE(summon->read_bool());
    EXPECT_FALSE(summon->available());

    out = world.receive(kit_skill_use(KIT_HAWK, 640, 0));
    // The old summon goes before the new one comes, so the client never holds two of them.
    ASSERT_EQ(kit_opcodes(out), (std::vector<uint16_t>{176, 175}));
    BodyReader removed(out[0]);
    removed->skip_int();
    EXPECT_EQ(removed->read_int(), first_oid);
    // The buff of the kit is answered as before; a skill the kit names
    // nothing for, with nothing.
    EXPECT_EQ(kit_opcodes(world.receive(kit_skill_use(KIT_BATTLE_CRY, 0, 0))), (std::vector<uint16_t>{32}));
    EXPECT_TRUE(world.receive(kit_skill_use(KIT_SWEEP, 0, 0)).empty());

    EXPECT_TRUE(world.advance(59999).empty());
    // No time passed between the uses, so buff and summon both end at 60000 ms. There is one 176,
    // as the replaced summon has left already.
    EXPECT_EQ(kit_opcodes(world.advance(1)), (std::vector<uint16_t>{33, 176}));
}

TEST_F(FieldWorldKit, APetsRequestTakesALiveDropOnce) {
    const std::vector<Packet> kill = world.receive(kit_kill(KIT_GROUND_MOB));
    const Packet* drop = kit_find(kill, 268);
    ASSERT_NE(drop, nullptr);
    BodyReader reader(*drop);
    reader->skip_byte();
    // The oid follows the mode byte and is what the pet must name to take the drop.
    const int32_t oid = reader->read_int();
    EXPECT_EQ(world.drops_lying(), 1u);

    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        bool taken;
    };
    // The cases share one world and their order matters: the first three must leave the drop lying
    // for the fourth, and the fifth finds it gone.
    const std::vector<Case> cases = {
        {"another pet", kit_pet_pickup(3, oid), false},
        {"no such drop", kit_pet_pickup(2, oid + 1), false},
        {"cut short", std::vector<uint8_t>{170, 0, 2, 0, 0, 0}, false},
        {"the drop", kit_pet_pickup(2, oid), true},
        {"the drop again", kit_pet_pickup(2, oid), false},
    };
    for (const Case& c : cases) {
        const size_t logged = world.log().size();
        const std::vector<Packet> out = world.receive(c.body);
        ASSERT_EQ(out.size(), c.taken ? 1u : 0u) << c.what;
        // Each refusal adds one log line, and a pick-up adds none.
        EXPECT_EQ(world.log().size(), logged + (c.taken ? 0 : 1)) << c.what;
        if (!c.taken)
            continue;
        BodyReader looted(out[0]);
        // The answer names the drop and then the character, 101, whose pet took it.
        EXPECT_EQ(looted->read_byte(), 2);
        EXPECT_EQ(looted->read_int(), oid);
        EXPECT_EQ(looted->read_int(), 101);
        EXPECT_EQ(looted->read_byte(), 0);
        EXPECT_FALSE(looted->available());
    }
    const FieldFigures figures = world.figures();
    EXPECT_EQ(figures.drops, 1);
    EXPECT_EQ(figures.drops_looted, 1);
    EXPECT_EQ(figures.kills.at("ground"), 1);
    EXPECT_EQ(figures.hits, 1);
    // The clock was never advanced, so the monster died in the same millisecond it appeared.
    EXPECT_EQ(figures.spawn_to_kill_ms, std::vector<int64_t>{0});
}

TEST(FieldFiguresLog, StateLinesIdleDecisionsBlockedMovesAndGiveUps) {
    // Four state lines are mixed with a map line, a blocked move and two give-ups. The blocked
    // count of 1 in the last state line must not be added to the move's own line.
    std::istringstream log(
        "[map 100000002]\n"
        "pos 1,2 fh 3 plat 0 ground target 0 | attacks 0 last 0 hit 0 | plan nothing in reach | skills 1 attack "
        "0 support | animating 0 | wait: no reachable monster (0 ignored) | still 3 blocked 0 keys\n"
        "pos 1,2 fh 3 plat 0 air target 5 | attacks 0 last 0 hit 0 | plan nothing in reach | skills 1 attack 0 "
        "support | animating 0 | in the air, keys kept | still 0 blocked 0 keys J\n"
        "pos 1,2 fh 3 plat 0 ground target 5 | attacks 2 last 0 hit 1 | plan x | skills 1 attack 0 support | "
        "animating 1 | fight: regular attack | still 0 blocked 0 keys A\n"
        "pos 1,2 fh 3 plat 0 ground target 5 | attacks 2 last 0 hit 1 | plan x | skills 1 attack 0 support | "
        "animating 0 | route: walk right | still 0 blocked 1 keys R\n"
        "  blocked a move (route: jump)\n"
        "  give up target 5 (route: jump)\n"
        "  give up target 6 (route: walk)\n");
    const AutoPlayLogFigures figures = read_autoplay_log(log);
    EXPECT_EQ(figures.state_lines, 4);
    EXPECT_EQ(figures.idle_lines, 2);
    EXPECT_EQ(figures.blocked_moves, 1);
    EXPECT_EQ(figures.give_ups, 2);

    FieldFigures run;
    // Half an hour doubles the counts when they are given per hour: 1 blocked move becomes 2.000
    // and 2 give-ups become 4.000. Two idle lines of four make the share 0.500.
    run.run_ms = 1'800'000;  // half an hour
    run.kills = {{"ground", 3}, {"ledge", 1}};
    run.drains = {{1000, true, 250}};
    const std::string json = figures_json(run, &figures);
    for (const char* part : {"\"run_seconds\": 1800.000", "\"kills\": {\"ground\": 3, \"ledge\": 1}",
                             "{\"at_ms\": 1000, \"stat\": \"hp\", \"potion_after_ms\": 250}", "\"idle_share\": 0.500",
                             "\"blocked_moves_per_hour\": 2.000", "\"give_ups_per_hour\": 4.000"})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    // Without log figures the whole section is left out, not written with zeros.
    EXPECT_EQ(figures_json(run, nullptr).find("\"log\""), std::string::npos);
}

}  // namespace
}  // namespace pq::testserver
