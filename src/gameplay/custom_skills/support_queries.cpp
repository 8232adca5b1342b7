// The questions other parts of the game ask about the support skills: which
// marked character a monster walks toward, and whether auto-play should cast
// a support skill now.

#include "gameplay/custom_skills/support_zone_manager.h"

#include "character/other_char.h"
#include "character/player/player.h"
#include "character/social/party.h"
#include "data/cache/skill_data.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/mapobjects/mob.h"
#include "gameplay/stage/stage.h"

#include <algorithm>
#include <cstdlib>

namespace pq {
namespace {

// Below this share of its maximum (in percent) a character needs mending.
constexpr int64_t MEND_BELOW_PERCENT = 60;
// Auto-play holds the roar back until this many living monsters other than bosses are found.
constexpr int32_t ROAR_MIN_MONSTERS = 3;

// The comparison is strict: 599 of 1000 needs mending, 600 does not. A maximum of zero or less
// counts as unknown and never asks for mending.
bool needs_mending(int64_t hp, int64_t max_hp) {
    // Wide: HP of tens of millions times 100 leaves 32 bits.
    return max_hp > 0 && hp * 100 < max_hp * MEND_BELOW_PERCENT;
}

bool in_aid_ellipse(const SupportZoneManager::AidArea& area, Point<int16_t> at) {
    if (area.range < 1 || area.height < 1)
        return false;
    const double nx = (static_cast<double>(at.x()) - area.centre.x()) / area.range;
    const double ny = (static_cast<double>(at.y()) - area.centre.y()) / area.height;
    return nx * nx + ny * ny <= 1.0;
}

// A party member other than the player, when it stands on the map.
const OtherChar* member_on_map(const SupportZoneManager::AidArea& area, const PartyMember& member) {
    // Skipping the player here means that no party count can be satisfied by the caster alone.
    if (member.id == area.player)
        return nullptr;
    return Stage::get().get_chars().get_char(member.id);
}

}  // namespace

// Levels below 1 are read as level 1, so a skill that is not learned still yields the values of
// its first level.
int32_t skill_level_value(int32_t skill_id, int32_t level, const std::string& key) {
    return SkillData::get(skill_id).get_level_int(key, std::max(1, level));
}

// Writes the position of the nearest marked living character into target. When it returns false,
// target is untouched, so the caller must check the result first. Bosses are never lured.
bool SupportZoneManager::lure_target(Point<int16_t> monster, bool boss, Point<int16_t>& target) const {
    if (boss || marks_.empty())
        return false;
    bool found = false;
    int32_t best = 0;
    for (const auto& [oid, mark] : marks_) {
        if (mark.ticks_left < 1)
            continue;
        // The player or another character of the map; one that lies dead
        // lures nobody.
        const Char* character = Stage::get().get_character(oid);
        if (character == nullptr || character->is_dead())
            continue;
        const Point<int16_t> position = character->get_position();
        // Horizontal and vertical distance are simply added, and the subtraction is done in 32
        // bits so that far apart 16-bit coordinates cannot wrap. An offset of (30, 40) counts as
        // 70.
        const int32_t distance =
            std::abs(int32_t{position.y()} - monster.y()) + std::abs(int32_t{position.x()} - monster.x());
        // Strictly nearer, so on a tie the mark visited first keeps the monster.
        if (!found || distance < best) {
            found = true;
            best = distance;
            target = position;
        }
    }
    return found;
}

// Decides by kind whether a cast would do something useful now. Rescue is always refused, and a
// kind not named here falls through to the last return, which treats it as a party aura.
bool SupportZoneManager::aid_reach(const Player& player, int32_t skill_id, const std::string& kind) const {
    if (kind == "rescue")
        return false;
    const int32_t level = std::max(1, player.get_skill_level(skill_id));
    AidArea area;
    // A null party stands for having none. The pointer refers to the player's own party object, so
    // the area must not outlive this call.
    area.party = player.get_party().has_party() ? &player.get_party() : nullptr;
    area.player = player.get_oid();
    area.centre = player.get_position();
    area.range = skill_level_value(skill_id, level, "aidRange");
    area.height = skill_level_value(skill_id, level, "aidHeight");

    if (kind == "roar") {
        int32_t count = 0;
        for (const auto& [oid, object] : Stage::get().get_mobs().get_mobs()) {
            const Mob& mob = static_cast<const Mob&>(*object);
            // The order matters: the count rises only for a living monster that is no boss, and
            // the loop stops at the third.
            if (mob.is_alive() && !mob.is_boss() && ++count >= ROAR_MIN_MONSTERS)
                return true;
        }
        return false;
    }
    if (kind == "revive")
        return count_party_in_reach(area, true) >= 1;
    if (kind == "mend") {
        // The player's own HP is tested first, so mending works without a party and without a
        // distance check.
        const CharStats& stats = player.get_stats();
        if (needs_mending(stats.get_stat(BasicStat::HP), stats.get_total(EquipStat::MAXHP)))
            return true;
        if (area.party == nullptr)
            return false;
        for (const PartyMember& member : area.party->get_members()) {
            // The HP comes from the party's record, so the cheap test runs before the character is
            // looked up on the map.
            if (!needs_mending(member.hp, member.max_hp))
                continue;
            const OtherChar* other = member_on_map(area, member);
            if (other != nullptr && !other->is_dead() && in_aid_ellipse(area, other->get_position()))
                return true;
        }
        return false;
    }
    // An aura needs a living member in reach and must be close to running out. Without the second
    // test auto-play would recast it while plenty of time is left.
    return area.party != nullptr && count_party_in_reach(area, false) >= 1 &&
           AuraManager::get().aura_ticks(area.player, skill_id) < AURA_RENEW_TICKS;
}

// Counts either the dead or the living members, as the flag asks. Members who are not on the map
// are left out, and without a party the count is 0.
int32_t SupportZoneManager::count_party_in_reach(const AidArea& area, bool dead) {
    if (area.party == nullptr)
        return 0;
    int32_t count = 0;
    for (const PartyMember& member : area.party->get_members()) {
        const OtherChar* other = member_on_map(area, member);
        if (other != nullptr && other->is_dead() == dead && in_aid_ellipse(area, other->get_position()))
            ++count;
    }
    return count;
}

}  // namespace pq
