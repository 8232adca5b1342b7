// The zone packet's sub-ops that the skill zone manager reads itself, and the
// routing of the others. Each sub-op reads its whole body before it changes
// anything, so a cut body (which throws from the reader) changes nothing.
#include "gameplay/custom_skills/skill_zone_manager.h"

#include "character/other_char.h"
#include "character/player/player.h"
#include "character/player/skill_pool.h"
#include "data/cache/skill_data.h"
#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/custom_skills/support_zone_manager.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"

#include <algorithm>

namespace pq {
namespace {

// A hammer returns to its owner this long after its last landing unless a
// custom skill based on it names its own "bounceTime".
constexpr int32_t HAMMER_DEFAULT_BOUNCE_MS = 450;
// Ticks of a trap's toss, of its glide and of the snap a sprung trap leaves.
constexpr int32_t TRAP_TOSS_TICKS = 32;
constexpr int32_t TRAP_GLIDE_TICKS = 14;
constexpr int32_t TRAP_SNAP_TICKS = 70;

Point<int16_t> read_zone_point(PacketReader& reader) {
    const int16_t x = reader.read_short();
    const int16_t y = reader.read_short();
    return {x, y};
}

int32_t zone_skill_value(int32_t skill, const char* key) {
    return SkillData::get(skill).get_level_int(key, 1);
}

// Whether the archive describes the skill. Another character's charge,
// hammer or sweep with any other id shows nothing and builds no skill
// record: ids the server makes up would otherwise grow the record cache
// without bound.
bool is_known_zone_skill(int32_t skill) {
    return is_custom_skill(skill) && custom_skill_node(skill).exists();
}

// The "bounceTime" of the last pool row whose custom skill is based on the
// hammer skill, or the default.
int32_t hammer_bounce_ms(int32_t skill) {
    int32_t ms = HAMMER_DEFAULT_BOUNCE_MS;
    for (const SkillPoolEntry& row : get_skill_pool()) {
        if (!is_custom_skill(row.skill_id) || skill_quill_base(row.skill_id) != skill)
            continue;
        const int32_t own = zone_skill_value(row.skill_id, "bounceTime");
        if (own > 0)
            ms = own;
    }
    return ms;
}

}  // namespace

void SkillZoneManager::handle_zone_packet(PacketReader& reader) {
    const int8_t subop = reader.read_byte();
    switch (subop) {
    case 1:
        read_marks(reader);
        break;
    case 2:
        read_trap(reader);
        break;
    case 3:
        read_trap_sprung(reader);
        break;
    case 4:
        read_charge(reader);
        break;
    case 5:
        read_hammer(reader);
        break;
    case 6:
        AuraManager::get().handle_mob_status(reader);
        break;
    case 7:
        AuraManager::get().handle_aura(reader);
        break;
    case 16:
        read_trap_moved(reader);
        break;
    case 22:
        read_sweep(reader);
        break;
    case 30:
        read_push(reader);
        break;
    case 31:
        AuraManager::get().handle_crystal(reader);
        break;
    default:
        if ((subop >= 8 && subop <= 21) || subop == 29 || subop == 32)
            SkillObjectManager::get().handle_packet(subop, reader);
        else if (subop >= 23 && subop <= 28)
            SupportZoneManager::get().handle_packet(subop, reader);
        // Any other sub-op is not the server's: nothing more is read.
        break;
    }
}

void SkillZoneManager::read_marks(PacketReader& reader) {
    ZoneMark mark;
    mark.caster = reader.read_int();
    mark.party = reader.read_int();
    const int32_t skill = reader.read_int();
    mark.bonus = reader.read_short();
    mark.ticks = Combat::steps_of(reader.read_int());
    // Every id of each list is read, so the character list is read from its
    // own place even after an oversized monster list; the first ids of each
    // list are applied.
    std::array<std::vector<int32_t>, 2> lists;
    for (std::vector<int32_t>& ids : lists) {
        const int16_t count = reader.read_short();
        for (int32_t i = 0; i < count; ++i) {
            if (i < MAX_MARK_IDS)
                ids.push_back(reader.read_int());
            else
                reader.skip_int();
        }
    }
    if (skill > 0 && skill != mark_skill_) {
        mark_animation_ = Animation(custom_skill_node(skill)["mark"]);
        mark_skill_ = skill;
    }
    for (const int32_t id : lists[0])
        apply_mark(mob_marks_, id, mark);
    for (const int32_t id : lists[1])
        apply_mark(char_marks_, id, mark);
}

void SkillZoneManager::apply_mark(std::unordered_map<int32_t, ZoneMark>& marks, int32_t id, const ZoneMark& mark) {
    ZoneMark& running = marks[id];
    if (running.ticks <= 0 || running.bonus <= mark.bonus || running.caster == mark.caster)
        running = mark;
}

void SkillZoneManager::read_trap(PacketReader& reader) {
    ZoneTrap trap;
    trap.id = reader.read_int();
    trap.owner = reader.read_int();
    trap.skill = reader.read_int();
    trap.position = read_zone_point(reader);
    trap.origin = read_zone_point(reader);
    const int32_t duration = reader.read_int();
    trap.wheels = reader.read_byte() != 0;
    if (duration <= 0) {
        traps_.erase(trap.id);
        return;
    }
    trap.ticks = Combat::steps_of(duration);
    if (trap.origin != trap.position) {
        trap.toss_counter = TRAP_TOSS_TICKS;
        trap.toss_length = TRAP_TOSS_TICKS;
    }
    const NxNode node = custom_skill_node(trap.skill);
    trap.trap = Animation(node["trap"]);
    trap.toss = Animation(node["toss"]);
    trap.wheel = Animation(node["wheel"]);
    trap.glide_origin = trap.position;
    traps_[trap.id] = std::move(trap);
}

void SkillZoneManager::read_trap_sprung(PacketReader& reader) {
    const int32_t id = reader.read_int();
    reader.skip_byte();
    const auto found = traps_.find(id);
    if (found == traps_.end())
        return;
    const ZoneTrap& trap = found->second;
    snaps_.push_back(ZoneEffect{trap.position, TRAP_SNAP_TICKS, Animation(custom_skill_node(trap.skill)["snap"]), 1.0f});
    traps_.erase(found);
}

void SkillZoneManager::read_trap_moved(PacketReader& reader) {
    const int32_t id = reader.read_int();
    const Point<int16_t> destination = read_zone_point(reader);
    const int8_t moving = reader.read_byte();
    const bool facing = reader.read_byte() != 0;
    const auto found = traps_.find(id);
    if (found == traps_.end())
        return;
    ZoneTrap& trap = found->second;
    trap.wheels = true;
    // The glide starts where the trap is drawn now.
    Point<int16_t> now = trap.position;
    if (trap.glide_counter > 0 && trap.glide_length > 0) {
        const auto along = [&](int16_t from, int16_t to) {
            return static_cast<int16_t>(to + (from - to) * trap.glide_counter / trap.glide_length);
        };
        now = {along(trap.glide_origin.x(), trap.position.x()), along(trap.glide_origin.y(), trap.position.y())};
    }
    trap.glide_origin = now;
    trap.position = destination;
    const int32_t glide = destination != now ? TRAP_GLIDE_TICKS : 0;
    trap.glide_counter = glide;
    trap.glide_length = glide;
    trap.moving = moving;
    trap.mirrored = facing;
    trap.toss_counter = 0;
}

void SkillZoneManager::read_charge(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int32_t skill = reader.read_int();
    if (oid == Stage::get().get_player().get_oid() || !is_known_zone_skill(skill))
        return;
    charges_[oid] = ZoneCharge{oid, skill, 0, std::max(1, zone_skill_value(skill, "chargeMax") / 8)};
    if (OtherChar* other = Stage::get().get_chars().get_char(oid))
        other->attack_action(custom_skill_node(skill)["action"]["0"].get_string());
}

void SkillZoneManager::read_hammer(PacketReader& reader) {
    const int32_t owner = reader.read_int();
    const int32_t skill = reader.read_int();
    const int16_t charge = reader.read_short();
    const Point<int16_t> start = read_zone_point(reader);
    const Point<int16_t> target = read_zone_point(reader);
    const int16_t range = reader.read_short();
    const int16_t height = reader.read_short();
    const size_t count = std::min<size_t>(static_cast<uint8_t>(reader.read_byte()), ZoneHammer::MAX_BOUNCES);
    std::vector<HammerBounce> bounces;
    for (size_t i = 0; i < count; ++i) {
        const Point<int16_t> point = read_zone_point(reader);
        bounces.push_back(HammerBounce{point, reader.read_short()});
    }
    const float height_factor = static_cast<float>(std::max<int16_t>(50, height)) / 100.0f;

    if (owner == Stage::get().get_player().get_oid()) {
        // The server confirms the newest of the player's own throws.
        for (auto own = hammers_.rbegin(); own != hammers_.rend(); ++own) {
            if (own->owner != owner || own->confirmed)
                continue;
            own->confirmed = true;
            own->height_factor = height_factor;
            if (own->bounce_index == 0)
                own->bounces = std::move(bounces);
            break;
        }
        return;
    }
    if (!is_known_zone_skill(skill))
        return;
    charges_.erase(owner);
    swing(owner);
    // A negative charge time is no charge at all.
    const float scale =
        std::clamp(static_cast<float>(charge) / static_cast<float>(std::max(1, zone_skill_value(skill, "chargeMax"))),
                   0.0f, 1.0f);
    ZoneHammer& hammer = add_hammer(owner, skill, start, target, range, scale);
    hammer.height_factor = height_factor;
    hammer.bounces = std::move(bounces);
    hammer.bounce_interval = Combat::steps_of(hammer_bounce_ms(skill));
    hammer.confirmed = true;
}

void SkillZoneManager::read_sweep(PacketReader& reader) {
    const int32_t owner = reader.read_int();
    const int32_t skill = reader.read_int();
    reader.skip_short();
    const Point<int16_t> origin = read_zone_point(reader);
    const bool facing_left = reader.read_byte() != 0;
    const int16_t reach = reader.read_short();
    const int16_t out = reader.read_short();
    const int16_t across = reader.read_short();
    const int16_t back = reader.read_short();
    if (owner == Stage::get().get_player().get_oid() || !is_known_zone_skill(skill))
        return;
    charges_.erase(owner);
    swing(owner);
    add_sweep(owner, skill, origin, facing_left, reach, out, across, back);
}

void SkillZoneManager::read_push(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int8_t flags = reader.read_byte();
    const int16_t distance = reader.read_short();
    Stage::get().get_mobs().push_mob(oid, flags, distance);
}

}  // namespace pq
