/*
 * Plays the server's side of one character: a change to HP, MP, the stacks or the flask is made
 * here first and then handed back as packets for the caller to send. Time is passed in and never
 * read from a clock, and the drains come from a seeded generator, so the same calls with the same
 * times give the same run. enter() has to come first, because it schedules the first drain. After
 * that advance() lowers HP and MP, use_item() raises them, and both leave records that
 * add_figures() copies out.
 */
#include "testserver/field_character.h"

#include <algorithm>
#include <string>

namespace pq::testserver {

namespace {

constexpr uint8_t USE_TAB = 2;
// The opcode, four bytes not read here, the slot at offset 6 and the item id at offset 8: 12 bytes
// in all. use_item() reads at these offsets.
constexpr size_t USE_ITEM_SIZE = 2 + 4 + 2 + 4;
// The demo's action and menu keys (a person can still play beside
// auto-play): Control attacks, both Alt keys jump, Z picks up, and the
// demo's window keys.
constexpr uint8_t SKILL_KEY = 1;
constexpr uint8_t MENU_KEY = 4;
constexpr uint8_t ACTION_KEY = 5;
constexpr uint8_t MACRO_KEY = 8;

// Multiplies in 64 bits so that a large maximum cannot overflow, then drops the fraction: 35
// percent of 300 is 105, 10 percent of 205 is 20.
int32_t percent_of(int32_t max, int32_t percent) {
    return static_cast<int32_t>(int64_t{max} * percent / 100);
}

// The client drinks when threshold * max / 100 > value.
bool is_below(int32_t value, int32_t max, int16_t threshold) {
    // Compares products instead of dividing, so nothing is lost to rounding. With a maximum of 300
    // and a threshold of 50, 149 is below and 150 is not.
    return int64_t{threshold} * max > int64_t{value} * 100;
}

}  // namespace

FieldKit autoplay_kit() {
    FieldKit kit;
    kit.character_id = 101;
    constexpr int32_t SWEEP = 1001005;
    constexpr int32_t BATTLE_CRY = 1101006;
    constexpr int32_t BLADE_HASTE = 1101004;
    constexpr int32_t RECALL = 1004;
    constexpr int32_t EMBER_HAWK = 3111005;
    kit.skill_levels = {{SWEEP, 3}, {BATTLE_CRY, 10}, {BLADE_HASTE, 10}, {RECALL, 1}, {EMBER_HAWK, 10}};
    kit.keys = {{2, 2, 2000000},          {7, MENU_KEY, 21},     {18, MENU_KEY, 0},      {22, MENU_KEY, 26},
                {23, MENU_KEY, 1},        {24, MENU_KEY, 25},    {25, MENU_KEY, 19},     {29, ACTION_KEY, 52},
                {31, MENU_KEY, 2},        {34, MENU_KEY, 17},    {37, MENU_KEY, 3},      {43, MENU_KEY, 9},
                {44, ACTION_KEY, 50},     {56, ACTION_KEY, 53},  {87, ACTION_KEY, 53},   {93, ACTION_KEY, 50},
                {30, SKILL_KEY, SWEEP},   {16, SKILL_KEY, BATTLE_CRY}, {19, SKILL_KEY, BLADE_HASTE},
                {20, SKILL_KEY, EMBER_HAWK}, {21, SKILL_KEY, RECALL},  {50, MACRO_KEY, 1}};
    WireMacro rally;
    rally.name = "Rally";
    rally.skills = {BATTLE_CRY, SWEEP, 0, 0, 0, 0};
    kit.macros = {rally};
    kit.buff_seconds = {{BATTLE_CRY, 60}, {BLADE_HASTE, 60}};
    kit.summon_seconds = {{EMBER_HAWK, 60}};
    kit.max_hp = 300;
    kit.max_mp = 200;
    // The flask sits in slot 5 as a stack of one that drinking does not use up; what it can still
    // give is hp_flask below.
    kit.use_items = {{1, wire_stack(2000000, 200)}, {2, wire_stack(2000001, 200)},
                     {5, wire_stack(FieldCharacter::HP_FLASK, 1)}, {7, wire_stack(2000002, 50)},
                     {8, wire_stack(2000003, 50)}, {9, wire_stack(2000004, 50)}};
    // Flat HP, flat MP, then percents of the two maximums: 2000002 gives 10 percent of 300, which
    // is 30 HP.
    kit.potions = {{2000000, {50, 0, 0, 0}},
                   {2000001, {0, 50, 0, 0}},
                   {2000002, {0, 0, 10, 0}},
                   {2000003, {30, 30, 0, 0}},
                   {2000004, {0, 100, 0, 0}}};
    kit.hp_flask = 450;
    kit.pet.item_id = 5000000;
    kit.pet.name = "Fennec";
    kit.pet.unique_id = 2;
    kit.loot_seconds = 3600;
    kit.drain_gap_min_ms = 8000;
    kit.drain_gap_max_ms = 14000;
    return kit;
}

// The 13 keeps seed 0 from giving a state of 0, which the shifts and xors of next_random() could
// never leave.
FieldCharacter::FieldCharacter(FieldKit kit, uint32_t seed)
    : kit_(std::move(kit)), random_(seed * 2246822519u + 13) {
    // Reads kit_, since the kit argument has been moved from by now.
    for (const auto& [slot, item] : kit_.use_items)
        stacks_[slot] = {item.item_id, item.count};
    hp_ = kit_.max_hp;
    mp_ = kit_.max_mp;
    flask_ = kit_.hp_flask;
}

// One xorshift step, then a remainder, giving 0 to range - 1; a range below 1 counts as 1 and
// gives 0. The state moves on at each call, so an extra draw anywhere changes the rest of a seed's
// schedule.
int32_t FieldCharacter::next_random(int32_t range) {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<int32_t>(random_ % static_cast<uint32_t>(std::max(range, 1)));
}

void FieldCharacter::schedule_drain(int64_t from_ms) {
    if (kit_.drain_gap_min_ms <= 0) {
        // advance() takes a negative time as no drain planned.
        next_drain_ = -1;
        return;
    }
    // Both ends of the gap can be drawn: 8000 and 14000 leave a spread of 6000, and
    // next_random(6001) gives 0 to 6000. A maximum under the minimum counts as no spread, and the
    // cap leaves room for the + 1 in 32 bits.
    const int64_t spread = std::max<int64_t>(kit_.drain_gap_max_ms - kit_.drain_gap_min_ms, 0);
    next_drain_ = from_ms + kit_.drain_gap_min_ms + next_random(static_cast<int32_t>(std::min<int64_t>(spread, INT32_MAX - 1) + 1));
}

int16_t FieldCharacter::count_at(int16_t slot) const {
    const auto found = stacks_.find(slot);
    return found == stacks_.end() ? 0 : found->second.count;
}

std::vector<Packet> FieldCharacter::enter(int64_t now_ms) {
    std::vector<Packet> out;
    if (!kit_.skill_levels.empty())
        out.push_back(skill_levels(kit_.skill_levels));
    if (!kit_.keys.empty())
        out.push_back(key_map(kit_.keys));
    if (!kit_.macros.empty())
        out.push_back(skill_macros(kit_.macros));
    WireVitals vitals;
    vitals.hp = hp_;
    vitals.max_hp = kit_.max_hp;
    vitals.mp = mp_;
    vitals.max_mp = kit_.max_mp;
    out.push_back(change_vitals(vitals));
    if (!kit_.use_items.empty()) {
        std::vector<WireInventoryOp> adds;
        for (const auto& [slot, item] : kit_.use_items)
            adds.push_back(inventory_add(USE_TAB, slot, item));
        out.push_back(modify_inventory(adds));
    }
    out.push_back(flask_amounts(flask_, 0, FLASK_CAPACITY));
    if (kit_.pet.item_id != 0)
        out.push_back(spawn_pet(kit_.character_id, 0, kit_.pet));
    if (kit_.loot_seconds > 0)
        out.push_back(pet_loot_time(kit_.loot_seconds, true));
    set_vitals(hp_, mp_, now_ms);
    schedule_drain(now_ms);
    return out;
}

// Only a change of side touches the clock, so repeated calls while below keep the first start.
// Below at 1000, still below at 1500 and back up at 3000 adds 2000.
void FieldCharacter::track(Below& below, bool now_below, int64_t now_ms) {
    if (now_below && !below.below) {
        below.since = now_ms;
    } else if (!now_below && below.below) {
        below.total += now_ms - below.since;
    }
    below.below = now_below;
}

void FieldCharacter::set_vitals(int32_t hp, int32_t mp, int64_t now_ms) {
    hp_ = std::clamp(hp, 0, kit_.max_hp);
    mp_ = std::clamp(mp, 0, kit_.max_mp);
    track(below_hp_, is_below(hp_, kit_.max_hp, kit_.hp_threshold), now_ms);
    track(below_mp_, is_below(mp_, kit_.max_mp, kit_.mp_threshold), now_ms);
}

// Looks from the newest drain back for one of the same stat. The drain keeps the gap to its first
// potion only, while each potion gets its own: a drain at 10000 and potions at 10400 and 11000
// give the drain 400 and the potions 400 and 1000.
void FieldCharacter::record_potion(int32_t item, bool hp, int64_t now_ms) {
    FieldFigures::Potion potion{now_ms, item, hp, -1};
    for (auto it = drains_.rbegin(); it != drains_.rend(); ++it) {
        if (it->hp != hp)
            continue;
        potion.after_drain_ms = now_ms - it->at_ms;
        if (it->potion_after_ms < 0)
            it->potion_after_ms = potion.after_drain_ms;
        break;
    }
    potions_.push_back(potion);
}

std::vector<Packet> FieldCharacter::use_item(const std::vector<uint8_t>& body, int64_t now_ms) {
    std::vector<Packet> out;
    if (body.size() < USE_ITEM_SIZE) {
        log_.push_back("refused 72: cut short (" + std::to_string(body.size()) + " bytes)");
        return out;
    }
    const int16_t slot = body_i16(body, 6);
    const int32_t item = body_i32(body, 8);
    const auto found = stacks_.find(slot);
    if (found == stacks_.end() || found->second.item != item || found->second.count <= 0) {
        log_.push_back("refused 72: slot " + std::to_string(slot) + " holds no " + std::to_string(item));
        return out;
    }
    WireVitals vitals;
    // With 105 of 300 HP and 450 in the flask, 195 is given and 255 stays. The inner max keeps
    // clamp's upper bound from falling under its lower one. An empty flask gives 0 but is still
    // recorded and answered.
    if (item == HP_FLASK) {
        // The flask stays; what it gives comes out of what it holds.
        const int32_t given = std::clamp(kit_.max_hp - hp_, 0, std::max(flask_, 0));
        flask_ -= given;
        record_potion(item, true, now_ms);
        set_vitals(hp_ + given, mp_, now_ms);
        vitals.hp = hp_;
        out.push_back(change_vitals(vitals));
        out.push_back(flask_amounts(flask_, 0, FLASK_CAPACITY));
        return out;
    }
    // An item without an entry in the kit restores nothing, yet one is still taken from the stack.
    FieldPotion potion;
    if (const auto known = kit_.potions.find(item); known != kit_.potions.end())
        potion = known->second;
    const int64_t hp_gain = int64_t{potion.hp} + percent_of(kit_.max_hp, potion.hp_percent);
    const int64_t mp_gain = int64_t{potion.mp} + percent_of(kit_.max_mp, potion.mp_percent);
    // A potion of both kinds, such as 2000003, leaves two records, so that it can answer an HP
    // drain and an MP drain.
    if (hp_gain > 0)
        record_potion(item, true, now_ms);
    if (mp_gain > 0)
        record_potion(item, false, now_ms);
    set_vitals(static_cast<int32_t>(std::min<int64_t>(hp_ + hp_gain, kit_.max_hp)),
               static_cast<int32_t>(std::min<int64_t>(mp_ + mp_gain, kit_.max_mp)), now_ms);
    vitals.hp = hp_;
    vitals.mp = mp_;
    out.push_back(change_vitals(vitals));
    --found->second.count;
    // Mode 1 carries the new count, mode 3 clears the slot and carries none. The erase ends the
    // life of found, so it has to come last.
    if (found->second.count > 0) {
        out.push_back(modify_inventory({inventory_op(1, USE_TAB, slot, found->second.count)}));
    } else {
        out.push_back(modify_inventory({inventory_op(3, USE_TAB, slot)}));
        stacks_.erase(found);
    }
    return out;
}

std::vector<Packet> FieldCharacter::advance(int64_t now_ms) {
    std::vector<Packet> out;
    // At most one drain happens per call, and the next gap runs from now_ms, not from the time
    // this one was due.
    if (next_drain_ < 0 || now_ms < next_drain_)
        return out;
    const int32_t kind = next_random(3);  // HP, MP or both
    const bool drain_hp = kind != 1;
    const bool drain_mp = kind != 0;
    const int32_t hp_floor = percent_of(kit_.max_hp, kit_.drain_hp_percent);
    const int32_t mp_floor = percent_of(kit_.max_mp, kit_.drain_mp_percent);
    WireVitals vitals;
    // A drain only ever lowers: HP already at or under the floor is left alone and no drain is
    // recorded, so none waits for a potion that was not called for.
    if (drain_hp && hp_ > hp_floor) {
        vitals.hp = hp_floor;
        drains_.push_back({now_ms, true, -1});
    }
    if (drain_mp && mp_ > mp_floor) {
        vitals.mp = mp_floor;
        drains_.push_back({now_ms, false, -1});
    }
    if (vitals.hp || vitals.mp) {
        set_vitals(vitals.hp.value_or(hp_), vitals.mp.value_or(mp_), now_ms);
        out.push_back(change_vitals(vitals));
    }
    schedule_drain(now_ms);
    return out;
}

void FieldCharacter::add_figures(FieldFigures& figures, int64_t now_ms) const {
    figures.drains = drains_;
    figures.potions = potions_;
    // A clock still running is counted up to now without being stopped, so the figures can be
    // taken in the middle of a run.
    figures.below_hp_ms = below_hp_.total + (below_hp_.below ? now_ms - below_hp_.since : 0);
    figures.below_mp_ms = below_mp_.total + (below_mp_.below ? now_ms - below_mp_.since : 0);
}

}  // namespace pq::testserver
