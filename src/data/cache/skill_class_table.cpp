/*
 * Classifies skills by id from a replaceable pool of rows. The built-in pool is unfolded from
 * compact groups, and a map built from get_skill_pool() on first use answers find_skill_class.
 * replace_skill_pool swaps the pool and refills that same map. Pool and map must change together:
 * rows written straight into get_skill_pool() after the first lookup would not be seen by it.
 */
#include "data/cache/skill_class_table.h"

#include <algorithm>
#include <initializer_list>

#include "character/player/skill_pool.h"

namespace pq {

namespace {

// Type 130 is bit 0, so mask_of({145, 146}) sets bits 15 and 16 and gives 98304. Types must lie in
// 130 to 161, because the shift is not range-checked here.
constexpr uint32_t mask_of(std::initializer_list<int32_t> types) {
    uint32_t mask = 0;
    for (int32_t type : types) {
        mask |= uint32_t{1} << (type - 130);
    }
    return mask;
}

constexpr uint32_t kMelee = mask_of({130, 131, 132, 140, 141, 142, 143, 144});
// Covers the sixteen types listed, not every code: 134 to 136, 139 and anything above 149 are
// refused. A mask of 0 is the one that lets every weapon through.
constexpr uint32_t kAll =
    mask_of({130, 131, 132, 133, 137, 138, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149});

// Values shared by a run of skills, so that a row is written once for many ids. The field order
// differs from SkillPoolEntry, where the level comes last.
struct RowGroup {
    uint16_t level;
    uint8_t skill_class;
    uint32_t weapons;
    uint8_t ammo;
    std::initializer_list<int32_t> ids;
};

std::vector<SkillPoolEntry> build_builtin_rows() {
    const RowGroup groups[] = {
        {10, 4, 0, 0, {1000000, 1000001, 1000002, 2000000, 2000001, 3000000, 3000001, 3000002, 4000000,
                       4000001, 11000000, 15000000}},
        {10, 1, 0, 0, {1001003, 2001002, 2001003, 3001003, 4001002, 4001003}},
        {10, 0, kMelee, 0, {1001004, 1001005}},
        {10, 0, kAll, 0, {2001004, 2001005}},
        {10, 0, mask_of({145, 146}), 3, {3001004, 3001005}},
        {10, 0, mask_of({133}), 0, {4001334}},
        {10, 0, mask_of({147}), 4, {4001344}},
        {30, 4, 0, 0, {1100000, 1100001, 1100002, 1100003, 1200001, 1200003, 1300000, 1300001, 1300002,
                       1300003, 2100000, 3100000, 3100001, 3200000, 3200001, 4100000, 4100001, 4100002,
                       4200000}},
        {30, 3, 0, 0, {2101002, 11101005, 13101003}},
        {30, 1, 0, 0, {1101004, 1101005, 1101006, 1101007, 1201005, 1201006, 1301004, 1301005, 1301006,
                       1301007, 2101001, 2101003, 2301002, 2301003, 2301004, 3101002, 3201002, 4101003,
                       4101004, 4201002}},
        {30, 0, kAll, 0, {2101004, 2101005, 2201004, 2201005, 2301005}},
        {30, 0, mask_of({145}), 0, {3101003}},
        {30, 0, mask_of({145}), 1, {3101005}},
        {30, 0, mask_of({146}), 0, {3201003}},
        {30, 0, mask_of({146}), 2, {3201005}},
        {30, 0, mask_of({147}), 4, {4101005}},
        {30, 0, mask_of({133}), 0, {4201004, 4201005}},
        {70, 4, 0, 0, {1110000, 1110001, 1310000, 2110000, 2110001, 2210000, 2310000, 3110000, 3110001,
                       4110000, 4210000}},
        {70, 3, 0, 0, {4111006}},
        {70, 2, 0, 0, {2311006, 3111002, 3111005, 3211005}},
        {70, 1, 0, 0, {1111002, 1111007, 1211003, 1211004, 1211005, 1211006, 1211007, 1211008, 1211009,
                       1311007, 1311008, 2111004, 2111005, 2311001, 2311003, 2311005, 4111001, 4111002,
                       4111003, 4211001, 4211003, 4211005}},
        {70, 0, mask_of({130, 140}), 0, {1111003, 1111005}},
        {70, 0, mask_of({131, 141}), 0, {1111004, 1111006}},
        {70, 0, mask_of({130, 131, 140, 141}), 0, {1111008}},
        {70, 0, mask_of({130, 132, 140, 142}), 0, {1211002}},
        {70, 0, mask_of({143}), 0, {1311001, 1311003}},
        {70, 0, mask_of({144}), 0, {1311002, 1311004}},
        {70, 0, mask_of({143, 144}), 0, {1311005, 1311006}},
        {70, 0, kAll, 0, {2111002, 2111003, 2111006, 2211002, 2211003, 2211006, 2311004}},
        {70, 0, mask_of({145}), 1, {3111003, 3111004, 3111006}},
        {70, 0, mask_of({146}), 2, {3211003, 3211004, 3211006}},
        {70, 0, mask_of({147}), 4, {4111004, 4111005}},
        {70, 0, mask_of({133}), 0, {4211002, 4211004, 4211006}},
        {120, 4, 0, 0, {1120003, 1120004, 1120005, 1220010, 1320006, 1320008, 1320009, 3120005, 3220004,
                        4120002, 4120005, 4220002, 4220005}},
        {120, 2, 0, 0, {1321007, 2121005, 2221005, 2321003, 3121006, 3221005}},
        {120, 1, 0, 0, {1121000, 1121002, 1121010, 1121011, 1221003, 1221004, 2121000, 2121002, 2121004,
                        2121008, 2321005, 2321006, 3121000, 3121002, 3121007, 3121008, 3121009, 3221006,
                        4121000, 4121003, 4121009, 4221006}},
        {120, 0, mask_of({130, 131, 140, 141}), 0, {1121001, 1121006, 1121008}},
        {120, 0, mask_of({130, 132, 140, 142}), 0, {1221001, 1221007, 1221009, 1221011}},
        {120, 0, mask_of({143, 144}), 0, {1321001, 1321003}},
        {120, 0, kAll, 0, {2121001, 2121003, 2121006, 2121007, 2221001, 2221003, 2221006, 2221007, 2321001,
                           2321007, 2321008}},
        {120, 0, mask_of({145}), 1, {3121003, 3121004}},
        {120, 0, mask_of({146}), 2, {3221001, 3221003, 3221007}},
        {120, 0, mask_of({147}), 4, {4121004, 4121007, 4121008}},
        {120, 0, mask_of({133}), 0, {4221001, 4221004, 4221007}},
    };
    std::vector<SkillPoolEntry> rows;
    for (const RowGroup& group : groups) {
        for (int32_t id : group.ids) {
            // The fields are rearranged into SkillPoolEntry order. The group {10, 0, mask_of({145,
            // 146}), 3, ...} yields two rows, 3001004 and 3001005, each with class 0, mask 98304,
            // ammunition 3 and level 10.
            rows.push_back({id, group.skill_class, group.weapons, group.ammo, group.level});
        }
    }
    // The groups run by level and class, so the promised ascending id order has to be made here.
    // The sort is not stable: ids must be unique, or which duplicate comes first is left open.
    std::sort(rows.begin(), rows.end(),
              [](const SkillPoolEntry& a, const SkillPoolEntry& b) { return a.skill_id < b.skill_id; });
    return rows;
}

// Handed out as a mutable reference so that replace_skill_pool can refill it; other callers get it
// as const through skill_class_table.
std::unordered_map<int32_t, SkillPoolEntry>& class_lookup() {
    static std::unordered_map<int32_t, SkillPoolEntry> lookup = [] {
        std::unordered_map<int32_t, SkillPoolEntry> table;
        for (const SkillPoolEntry& row : get_skill_pool()) {
            table.emplace(row.skill_id, row);  // the first row of an id wins
        }
        return table;
    }();
    return lookup;
}

// Lets variants of a skill share one row. A pool row stored under 21110007 itself is never found
// through find_skill_class, and the row returned carries the id 21110002. The built-in pool has
// neither target, so these ids give null until a received pool brings them.
int32_t class_alias(int32_t skill_id) {
    switch (skill_id) {
        case 21110007:
        case 21110008:
            return 21110002;
        case 21120009:
        case 21120010:
            return 21120002;
        default:
            return skill_id;
    }
}

}  // namespace

const std::vector<SkillPoolEntry>& builtin_skill_pool() {
    static const std::vector<SkillPoolEntry> rows = build_builtin_rows();
    return rows;
}

// The range test keeps the shift within 0 to 31. The 0 given for other types matches no mask bit,
// so a non-zero mask refuses them.
uint32_t weapon_mask_bit(int32_t weapon_type) {
    if (weapon_type < 130 || weapon_type > 161) {
        return 0;
    }
    return uint32_t{1} << (weapon_type - 130);
}

bool SkillPoolEntry::allows_weapon(int32_t weapon_type) const {
    // Custom skills are held to their mask whatever their class; built-in ones only when they
    // attack. Before the :: the name means the namespace, although the member of the same name is
    // in scope. For example, 1001004 has the melee mask without bit 15, so type 145 is refused.
    if (skill_class != skill_class::ATTACK && !is_custom_skill_id(skill_id)) {
        return true;
    }
    // A row that names no weapon at all lets every weapon use the skill.
    return weapon_mask == 0 || (weapon_mask & weapon_mask_bit(weapon_type)) != 0;
}

const std::unordered_map<int32_t, SkillPoolEntry>& skill_class_table() { return class_lookup(); }

const SkillPoolEntry* find_skill_class(int32_t skill_id) {
    const auto& table = class_lookup();
    auto it = table.find(class_alias(skill_id));
    // The pointer leads into the map itself and dangles once replace_skill_pool clears it, so it
    // should not be kept across a pool change.
    return it == table.end() ? nullptr : &it->second;
}

bool replace_skill_pool(std::vector<SkillPoolEntry> rows) {
    if (rows.empty() || rows.size() > MAX_SKILL_POOL_ROWS) {
        return false;
    }
    auto& lookup = class_lookup();  // filled from the old pool first if never used
    get_skill_pool() = std::move(rows);
    // Refilling the same map keeps references obtained from skill_class_table() valid, though the
    // rows they led to are gone. emplace again keeps the first of two rows with one id.
    lookup.clear();
    for (const SkillPoolEntry& row : get_skill_pool()) {
        lookup.emplace(row.skill_id, row);
    }
    return true;
}

}  // namespace pq
