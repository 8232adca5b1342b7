#pragma once

// The field character as the test server keeps it: what it is given when it
// enters the field (its skills on keys and a macro, its HP and MP, potions,
// the HP flask, a pet and the pets' looting grant), its HP and MP drained on
// a seeded schedule, and its potions and flask answered when it drinks
// (72: the new HP or MP, the stack one fewer, the flask's new amount).
// Everything goes out as packets, so the same works in process and over a
// connection.

#include "testserver/field_figures.h"
#include "testserver/field_wire.h"
#include "testserver/packet.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace pq::testserver {

// What a potion restores: flat amounts and percents of the maximum.
struct FieldPotion {
    int32_t hp = 0;
    int32_t mp = 0;
    int32_t hp_percent = 0;
    int32_t mp_percent = 0;
};

struct FieldKit {
    int32_t character_id = 101;
    // Skills learned (36), keys (335) and macros (124).
    std::vector<std::pair<int32_t, int32_t>> skill_levels;
    std::vector<WireKeyBinding> keys;
    std::vector<WireMacro> macros;
    // Skill uses the world answers: buffs (32, then 33 after their
    // seconds) and summons (175, then 176 after their seconds).
    std::map<int32_t, int32_t> buff_seconds;
    std::map<int32_t, int32_t> summon_seconds;
    // HP and MP, set on entering (31).
    int32_t max_hp = 300;
    int32_t max_mp = 200;
    // Stacks of the USE tab added on entering (29), by slot; what each
    // potion restores; what the HP flask 2009000 holds (423).
    std::vector<std::pair<int16_t, WireItem>> use_items;
    std::map<int32_t, FieldPotion> potions;
    int32_t hp_flask = 0;
    // The pet that comes out (168, slot 0) and the looting grant (422);
    // no pet when its item id is 0.
    WireSpawnPet pet;
    int32_t loot_seconds = 0;
    // Drains: every gap (chosen by the seed between the two) HP, MP or both
    // fall to these percents of the maximum, below the client's thresholds.
    int16_t hp_threshold = 50;
    int16_t mp_threshold = 30;
    int32_t drain_hp_percent = 35;
    int32_t drain_mp_percent = 20;
    int64_t drain_gap_min_ms = 0;  // 0: no drains
    int64_t drain_gap_max_ms = 0;
};

// The demo character's kit for auto-play: the Twin Sweep, Battle Cry, Blade
// Haste, Novice Recall and Ember Hawk learned and on keys beside the demo's
// action keys, a macro of the Battle Cry and the sweep, the tonics and the
// demo's other potions, the HP flask holding 450, the fox "Fennec" looting
// for an hour, and a drain every 8 to 14 s.
FieldKit autoplay_kit();

class FieldCharacter {
public:
    static constexpr int32_t HP_FLASK = 2009000;
    static constexpr int32_t FLASK_CAPACITY = 500000;

    FieldCharacter(FieldKit kit, uint32_t seed);

    // What the character is given on entering; the drains start now.
    std::vector<Packet> enter(int64_t now_ms);
    // A use of an item (72 body): the answers, or nothing when the slot
    // does not hold that item (logged).
    std::vector<Packet> use_item(const std::vector<uint8_t>& body, int64_t now_ms);
    // Drains due by now.
    std::vector<Packet> advance(int64_t now_ms);

    const FieldKit& kit() const { return kit_; }
    int32_t hp() const { return hp_; }
    int32_t mp() const { return mp_; }
    int32_t flask() const { return flask_; }
    // The count of the stack at a USE slot (0: empty).
    int16_t count_at(int16_t slot) const;
    // Refusals, in order ("refused 72 ...").
    const std::vector<std::string>& log() const { return log_; }
    // Drains, potions and the time spent below the thresholds, up to now.
    void add_figures(FieldFigures& figures, int64_t now_ms) const;

private:
    struct Stack {
        int32_t item = 0;
        int16_t count = 0;
    };
    struct Below {
        bool below = false;
        int64_t since = 0;
        int64_t total = 0;
    };

    int32_t next_random(int32_t range);
    void schedule_drain(int64_t from_ms);
    // Sets HP and MP, keeping the below-threshold clocks.
    void set_vitals(int32_t hp, int32_t mp, int64_t now_ms);
    void track(Below& below, bool now_below, int64_t now_ms);
    void record_potion(int32_t item, bool hp, int64_t now_ms);

    FieldKit kit_;
    uint32_t random_;
    int32_t hp_ = 0;
    int32_t mp_ = 0;
    int32_t flask_ = 0;
    std::map<int16_t, Stack> stacks_;
    int64_t next_drain_ = -1;
    Below below_hp_;
    Below below_mp_;
    std::vector<FieldFigures::Drain> drains_;
    std::vector<FieldFigures::Potion> potions_;
    std::vector<std::string> log_;
};

}  // namespace pq::testserver
