#pragma once

#include <cstdint>

namespace pq {

class Player;
class SpecialMove;
struct AttackResult;

// The zones, marks, traps and charges of the server's custom skills. It
// holds no records yet: nothing is marked, nothing charges, no skill use is
// taken over, and every query answers as for an empty map.
class SkillZoneManager {
public:
    static SkillZoneManager& get();

    // One step of the four custom-skill managers.
    void update() {}
    void draw(double, double, float) const {}
    // The map is left.
    void clear() {}

    bool is_charging() const { return false; }
    // True when the skill use was handled here (its own packet sent).
    bool use_custom_skill(Player&, SpecialMove&, int32_t) { return false; }
    // Raises the lines of marked targets; with no marks nothing changes.
    void apply_mark_bonus(const Player&, AttackResult&) const {}
    // True when a twins recall consumed the use.
    bool recall_gap(Player&, int32_t) { return false; }
    // Releases the charge of that skill's key; nothing while not charging.
    void release_charge_of(int32_t) {}
};

}  // namespace pq
