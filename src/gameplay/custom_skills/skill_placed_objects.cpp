// The placed objects of the skill object manager: sentries, dolls and twins.

#include "gameplay/custom_skills/skill_object_manager.h"

#include "character/other_char.h"
#include "character/player/skill_pool.h"
#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"
#include "render/solid_shapes.h"

#include <algorithm>

namespace pq {
namespace {

// Counted in 8-ms steps: a new twin glides for 216 ms, a moved one for 112 ms, and the hurt look
// lasts 160 ms.
constexpr int32_t TWIN_PLACE_GLIDE = 27;
constexpr int32_t TWIN_MOVE_GLIDE = 14;
constexpr int32_t OBJECT_HURT_TICKS = 20;

// The look of the object's owner: the player's or another character's.
const CharLook* owner_look(int32_t owner, bool player_too) {
    // With player_too false the player's own look is not offered. The pointer leads to a look
    // owned by the character, so callers copy it; null means the owner is not on the map.
    Stage& stage = Stage::get();
    if (player_too && stage.is_player(owner))
        return &stage.get_player().get_look();
    if (const OtherChar* other = stage.get_chars().get_char(owner))
        return &other->get_look();
    return nullptr;
}

// The last blink skill of the pool, else the object's own skill.
int32_t blink_skill_of(int32_t own_skill) {
    int32_t skill = own_skill;
    // The loop runs on after a match, so a later blink row replaces an earlier one.
    for (const SkillPoolEntry& row : get_skill_pool())
        if (custom_skill_move_kind(row.skill_id) == "blink")
            skill = row.skill_id;
    return skill;
}

}  // namespace

void SkillObjectManager::place_object(PacketReader& reader) {
    SkillObject object;
    object.id = reader.read_int();
    object.owner = reader.read_int();
    object.skill = reader.read_int();
    object.kind = reader.read_byte();
    object.position = reader.read_point();
    object.previous_position = reader.read_point();
    object.hp = reader.read_int();
    // At least 1, so that a share of the full health never divides by zero.
    object.max_hp = std::max(1, reader.read_int());
    const int32_t duration = reader.read_int();
    const int8_t end_mode = reader.read_byte();

    // A duration of 0 or less removes the object. The ending effect takes its skill, kind and
    // position from the stored object, not from the packet, and an unknown id is ignored.
    if (duration <= 0) {
        const auto found = objects_.find(object.id);
        if (found == objects_.end())
            return;
        const SkillObject& old = found->second;
        if (old.is_doll())
            add_effect(old.skill, end_mode == 2 ? "boom" : "puff", old.position, end_mode == 2 ? 420 : 400, false, 0);
        else if (old.is_sentry())
            add_effect(old.skill, end_mode == 1 ? "break" : "appear", old.position, end_mode == 1 ? 480 : 350, false,
                       0);
        else
            add_effect(old.skill, "puff", old.position, 420, false, 0);
        // Erased last, because old refers into this entry and the effects above still read it.
        objects_.erase(found);
        return;
    }

    object.ticks_left = Combat::steps_of(duration);
    // The object faces the way it came: from x 100 to x 140 it looks right, while an equal x
    // leaves it looking left.
    object.facing_right = object.previous_position.x() < object.position.x();
    const NxNode node = custom_skill_node(object.skill);
    if (object.is_doll()) {
        object.body = Animation(node["doll"]);
        add_effect(object.skill, "appear", object.position, 350, false, 0);
    } else if (object.is_sentry()) {
        object.body = Animation(node["sentry"]);
        object.shot = Animation(node["shoot"]);
        add_effect(object.skill, "appear", object.position, 350, false, 0);
    } else {
        // The owner may not be on the map yet. look_ready then stays false and update_objects
        // tries again on each step.
        if (const CharLook* look = owner_look(object.owner, true)) {
            object.look = *look;
            object.look_ready = true;
            object.apply_pose();
        }
        // Equal points mean there is nothing to cross, so both glide counters stay 0.
        const bool glides = object.position != object.previous_position;
        object.glide_left = object.glide_total = glides ? TWIN_PLACE_GLIDE : 0;
        add_effect(object.skill, "puff", object.position, 420, false, 0);
    }
    // A repeated id replaces the whole record, so its time, health, glide and hurt counters start
    // afresh.
    objects_.insert_or_assign(object.id, std::move(object));
}

void SkillObjectManager::twin_strike(PacketReader& reader) {
    SkillObject* object = find_object(reader.read_int());
    if (object == nullptr)
        return;
    const NxNode node = custom_skill_node(object->skill);
    const int32_t impact = node["impactTime"].get_integer(0);
    const std::string pose = node["twinPose"].get_string();
    // The pose is held until 450 ms after the impact, and the frost waits for the impact itself.
    // With an impactTime of 300, the pose is given 750 ms and the frost starts after 37 steps. The
    // sum is made in 64 bits so that a huge impactTime cannot overflow.
    if (object->look_ready && !pose.empty()) {
        object->look.set_action(pose);
        object->pose_delay = Combat::steps_of(static_cast<int32_t>(std::min<int64_t>(int64_t{impact} + 450, INT32_MAX)));
    }
    add_effect(object->skill, "frost", object->position, 700, false, impact);
}

void SkillObjectManager::object_hit(PacketReader& reader) {
    const int32_t id = reader.read_int();
    const int32_t hp = reader.read_int();
    const int32_t amount = reader.read_int();
    const int8_t mode = reader.read_byte();
    SkillObject* object = find_object(id);
    if (object == nullptr)
        return;
    object->hp = hp;
    // Mode 2 is a heal: it shows a healing number and returns before the hurt tint is set. The
    // other modes count as damage, and mode 1 adds the share effect 45 px above the object's
    // position.
    if (mode == 2) {
        add_damage_number(object->position, amount, true);
        return;
    }
    object->hurt_ticks = OBJECT_HURT_TICKS;
    add_damage_number(object->position, amount, false);
    if (mode == 1)
        add_effect(object->skill, "share", {object->position.x(), skill_clamp16(int64_t{object->position.y()} - 45)},
                   300, false, 0);
}

void SkillObjectManager::move_object(PacketReader& reader) {
    const int32_t id = reader.read_int();
    const Point<int16_t> position = reader.read_point();
    const int8_t pose = reader.read_byte();
    const bool facing_right = reader.read_byte() != 0;
    SkillObject* object = find_object(id);
    if (object == nullptr)
        return;
    // Taken before the position changes, so that a move arriving in the middle of a glide carries
    // on from where the object is seen and does not jump.
    const Point<int16_t> drawn = object->drawn_position();
    // A blink has no glide: a puff marks each end, both stored points become the new one, and the
    // object is left standing. BLINK itself is not kept as the pose.
    if (pose == SkillObject::BLINK) {
        const int32_t blink = blink_skill_of(object->skill);
        add_effect(blink, "puff", drawn, 420, false, 0);
        add_effect(blink, "puff", position, 420, false, 0);
        object->position = object->previous_position = position;
        object->glide_left = object->glide_total = 0;
        object->pose = SkillObject::STAND;
        object->facing_right = facing_right;
        object->apply_pose();
        return;
    }
    object->previous_position = drawn;
    object->position = position;
    object->glide_left = object->glide_total = position != drawn ? TWIN_MOVE_GLIDE : 0;
    // An unchanged pose and facing are not applied again; the new position and glide above are
    // already in place.
    if (pose == object->pose && facing_right == object->facing_right)
        return;
    object->pose = pose;
    object->facing_right = facing_right;
    object->apply_pose();
}

void SkillObjectManager::update_objects() {
    for (auto it = objects_.begin(); it != objects_.end();) {
        SkillObject& object = it->second;
        // The last tick removes the object without an effect; the ending effects belong to the
        // removal packet in place_object. erase returns the next entry, which is why the loop
        // advances by hand.
        if (--object.ticks_left <= 0) {
            it = objects_.erase(it);
            continue;
        }
        if (object.glide_left > 0)
            --object.glide_left;
        if (object.hurt_ticks > 0)
            --object.hurt_ticks;
        if (!object.is_twin()) {
            object.body.update();
            // update() returning true ends the shot, and draw_objects goes back to the body.
            if (object.shot_playing && object.shot.update())
                object.shot_playing = false;
        } else if (object.look_ready) {
            object.look.update(8);
            // The first test keeps the counter from going below 0, so show_pose runs once, on the
            // step that reaches 0.
            if (object.pose_delay > 0 && --object.pose_delay == 0)
                object.show_pose();
        } else if (const CharLook* look = owner_look(object.owner, false)) {
            // Only other characters are asked here, since place_object has already copied the
            // player's look for the player's own twins.
            object.look = *look;
            object.look_ready = true;
            if (object.pose_delay <= 0)
                object.show_pose();
        }
        ++it;
    }
}

void SkillObjectManager::draw_objects(Point<int16_t> view, float alpha) const {
    const int32_t player = Stage::get().get_player().get_oid();
    for (const auto& [id, object] : objects_) {
        const Point<int16_t> drawn = object.drawn_position();
        const Point<int16_t> p(skill_clamp16(int64_t{drawn.x()} + view.x()),
                               skill_clamp16(int64_t{drawn.y()} + view.y()));
        const bool hurt = object.hurt_ticks >= 1;
        // Height of the health bar above the position: 92 px for a twin, 70 for a doll, 62 for the
        // rest. A twin whose look is not ready shows the bar alone.
        int16_t lift = 92;
        if (object.is_twin()) {
            if (object.look_ready) {
                const Color tint = hurt ? Color(1.0f, 0.7f, 0.75f, 0.6f) : Color(0.72f, 0.88f, 1.0f, 0.55f);
                object.look.draw(DrawParams(p, tint), alpha);
            }
        } else {
            const DrawParams params(p, object.facing_right, hurt ? 0.6f : 1.0f);
            if (object.is_sentry() && object.shot_playing)
                object.shot.draw(params, alpha);
            else
                object.body.draw(params, alpha);
            lift = object.is_doll() ? 70 : 62;
        }
        const int16_t x = p.x();
        const int16_t y = skill_clamp16(int64_t{p.y()} - lift);
        // The dark box starts 1 px left of and above the fill and is 2 px taller, which leaves a
        // frame around it. The bar is green for the player's own objects and red for others.
        ColorBox(42, 6, Text::BLACK, 0.6f).draw(DrawParams(skill_clamp16(int64_t{x} - 21), skill_clamp16(int64_t{y} - 1)));
        ColorBox(object.bar_fill(), 4, object.owner == player ? Text::GREEN : Text::RED, 0.95f)
            .draw(DrawParams(skill_clamp16(int64_t{x} - 20), y));
    }
}

}  // namespace pq
