/*
 * Steps, draws and clears the things custom skills put on the map, and hands each skill-object
 * sub-op to the method that reads it. The handlers fill the containers of one shared manager,
 * update() ages the entries by a step, and draw() renders them without changing them. Entries
 * carry their own counters and drop out once these run down. The cache of anchor skills lives
 * outside the manager and survives clear().
 */
#include "gameplay/custom_skills/skill_object_manager.h"

#include "character/other_char.h"
#include "data/cache/skill_data.h"
#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_mobs.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"

#include <algorithm>
#include <cmath>

namespace pq {
namespace {

// Main thread only.
std::unordered_map<int32_t, bool>& anchor_skill_cache() {
    static std::unordered_map<int32_t, bool> cache;
    return cache;
}

}  // namespace

SkillObjectManager& SkillObjectManager::get() {
    static SkillObjectManager manager;
    return manager;
}

void SkillObjectManager::reset() {
    get() = SkillObjectManager();
    // The cache is a static outside the manager, so assigning a fresh manager does not empty it.
    reset_anchor_cache();
}

bool SkillObjectManager::is_anchor_skill(int32_t skill_id) {
    if (!is_custom_skill(skill_id))
        return false;
    auto& cache = anchor_skill_cache();
    if (const auto found = cache.find(skill_id); found != cache.end())
        return found->second;
    // A no is stored as well as a yes, so the skill data is read once per id either way.
    const bool anchor = SkillData::get(skill_id).get_level_int("anchorReach", 1) > 0;
    cache.emplace(skill_id, anchor);
    return anchor;
}

void SkillObjectManager::reset_anchor_cache() {
    anchor_skill_cache().clear();
}

void SkillObjectManager::handle_packet(int8_t sub_op, PacketReader& reader) {
    // A value without a case, such as 16, leaves the reader where it was.
    switch (sub_op) {
    case PLACE_OBJECT: place_object(reader); break;
    case ARROW: fire_arrow(reader); break;
    case TWIN_STRIKE: twin_strike(reader); break;
    case OBJECT_HIT: object_hit(reader); break;
    case ANCHOR: set_anchor(reader); break;
    case BUBBLE: change_bubble(reader); break;
    case OBJECT_MOVE: move_object(reader); break;
    case GRENADE: lob_grenade(reader); break;
    case SIPHON: show_siphon(reader); break;
    case DOOR: set_door(reader); break;
    case TELEPORT_FLASH: flash_teleport(reader); break;
    case TETHER: set_tether(reader); break;
    case ANCHOR_DRAG: drag_anchor(reader); break;
    case LANCE: throw_lance(reader); break;
    case SHARDS: burst_shards(reader); break;
    default: break;
    }
}

void SkillObjectManager::update() {
    if (release_cooldown_ > 0)
        --release_cooldown_;
    update_objects();
    update_projectiles();
    update_shards();
    update_grenades();
    update_effects();
    std::erase_if(damage_numbers_, [](DamageNumber& number) { return number.update(); });
    update_anchors();
    if (door_cooldown_ > 0)
        --door_cooldown_;
    if (trail_spark_cooldown_ > 0)
        --trail_spark_cooldown_;
    update_doors();
    update_tethers();
    update_trails();
    std::erase_if(siphon_texts_, [](SiphonText& text) { return --text.ticks_left <= 0; });
    update_leash();
}

void SkillObjectManager::draw(double view_x, double view_y, float alpha) const {
    // Converting a double beyond the range of int64_t is undefined, so the view is bounded to 1e9
    // either way before the cast and only then narrowed to 16 bits.
    const Point<int16_t> view(skill_clamp16(static_cast<int64_t>(std::clamp(view_x, -1e9, 1e9))),
                              skill_clamp16(static_cast<int64_t>(std::clamp(view_y, -1e9, 1e9))));
    draw_trails(view);
    draw_doors(view, alpha);
    draw_tethers(view);
    draw_anchors(view, alpha);
    draw_objects(view, alpha);
    draw_flights(view, alpha);
    draw_effects(view, alpha);
    for (const DamageNumber& number : damage_numbers_)
        number.draw(view_x, view_y, alpha);
    draw_siphon_texts(view);
}

void SkillObjectManager::clear() {
    objects_.clear();
    projectiles_.clear();
    shards_.clear();
    grenades_.clear();
    effects_.clear();
    anchors_.clear();
    damage_numbers_.clear();
    doors_.clear();
    door_cooldown_ = 0;
    siphon_texts_.clear();
    tethers_.clear();
    trails_.clear();
    trail_spark_cooldown_ = 0;
    release_cooldown_ = 0;
    release_armed_ = false;
    // The leash flag sits in the player's physics object, so emptying anchors_ alone would leave
    // it set.
    Stage::get().get_player().get_physics_object().leash_active = false;
}

void SkillObjectManager::add_effect(int32_t skill, std::string_view node, Point<int16_t> position,
                                    int32_t duration_ms, bool flipped, int32_t delay_ms) {
    // At 8 ms a step, 0 or less gives no delay, 1 to 15 ms gives one step, and 450 ms gives 56.
    const int32_t delay_ticks = delay_ms <= 0 ? 0 : delay_ms < 16 ? 1 : delay_ms / 8;
    SkillEffect effect;
    effect.position = position;
    // update_effects lowers both counters on the same step, so the delay is added to the life;
    // otherwise a late effect would lose that much of its time on screen.
    effect.ticks_left = delay_ticks + Combat::steps_of(duration_ms);
    effect.flipped = flipped;
    effect.animation = Animation(custom_skill_node(skill)[node]);
    effect.delay_ticks = delay_ticks;
    effect.name = node;
    effects_.push_back(std::move(effect));
}

void SkillObjectManager::add_damage_number(Point<int16_t> position, int32_t amount, bool heal) {
    if (amount <= 0)
        return;
    // The number starts 72 px above the position, clamped because a y near -32768 would not fit 16
    // bits after the subtraction.
    DamageNumber number(heal ? DamageNumber::HEAL : DamageNumber::TAKEN, amount,
                        skill_clamp16(int64_t{position.y()} - 72), position.x());
    number.set_x(position.x());
    damage_numbers_.push_back(std::move(number));
}

std::optional<Point<int16_t>> SkillObjectManager::character_position(int32_t oid) {
    Stage& stage = Stage::get();
    if (stage.is_player(oid))
        return stage.get_player().get_position();
    if (const OtherChar* other = stage.get_chars().get_char(oid))
        return other->get_position();
    return std::nullopt;
}

bool SkillObjectManager::has_object(int32_t owner, int32_t skill) const {
    return std::any_of(objects_.begin(), objects_.end(), [&](const auto& entry) {
        return entry.second.owner == owner && entry.second.skill == skill;
    });
}

TargetPoint SkillObjectManager::resolve_target(bool target_is_char, int32_t target_id, Point<int16_t> stored) {
    // An id is looked up on one side only: a character that is gone is not tried as a monster.
    // With a position at y 200, a character is aimed at y 165 and a monster at y 178.
    if (target_is_char) {
        if (const auto position = character_position(target_id))
            return {{position->x(), skill_clamp16(int64_t{position->y()} - 35)}, true};
        return {stored, false};
    }
    if (const MapObject* mob = Stage::get().get_mobs().get_mobs().find(target_id)) {
        const Point<int16_t> position = mob->get_position();
        return {{position.x(), skill_clamp16(int64_t{position.y()} - 22)}, true};
    }
    return {stored, false};
}

// Null for an unknown id. The pointer leads into objects_ and holds until that entry is erased,
// which update_objects may do on any step, so use it at once and do not keep it.
SkillObject* SkillObjectManager::find_object(int32_t id) {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : &found->second;
}

void SkillObjectManager::update_effects() {
    std::erase_if(effects_, [](SkillEffect& effect) {
        // The animation stands still while the delay runs, so it starts from its beginning when
        // the effect first shows.
        if (effect.delay_ticks > 0)
            --effect.delay_ticks;
        else
            effect.animation.update();
        return --effect.ticks_left <= 0;
    });
}

void SkillObjectManager::draw_effects(Point<int16_t> view, float alpha) const {
    for (const SkillEffect& effect : effects_) {
        if (effect.delay_ticks > 0)
            continue;
        const Point<int16_t> at(skill_clamp16(int64_t{effect.position.x()} + view.x()),
                                skill_clamp16(int64_t{effect.position.y()} + view.y()));
        effect.animation.draw(DrawParams(at, effect.flipped, 1.0f), alpha);
    }
}

}  // namespace pq
