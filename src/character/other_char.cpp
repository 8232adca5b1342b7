/*
 * Moves and animates a remote character from relayed data. send_movement only records a target and
 * a stance in last_move_, except that far or teleport moves also set the position at once; update
 * then closes part of the gap on each step. The attacking_ flag holds the relayed stance back
 * until the attack animation is over.
 */
#include "character/other_char.h"

#include <algorithm>
#include <optional>

#include "data/nx/nx_files.h"

namespace pq {

namespace {

std::optional<Animation>& teleport_slot() {
    static std::optional<Animation> slot;
    return slot;
}

}  // namespace

// The reference stays good until forget_teleport_effect destroys the animation.
const Animation& OtherChar::teleport_effect() {
    std::optional<Animation>& slot = teleport_slot();
    if (!slot) {
        slot.emplace(nx_effect["BasicEff.img"]["Teleport"]);
    }
    return *slot;
}

void OtherChar::forget_teleport_effect() { teleport_slot().reset(); }

OtherChar::OtherChar(int32_t oid, const CharLook& look, int16_t level, int16_t job, const std::string& name,
                     uint8_t stance, Point<int16_t> position)
    : Char(oid, look, name), level_(level), job_(job) {
    set_position(position);
    // The target starts at the spawn point, so the first updates have no distance to glide.
    last_move_.kind = Movement::ABSOLUTE;
    last_move_.x = position.x();
    last_move_.y = position.y();
    last_move_.stance = stance;
    set_name_tag_styled(job == 900 || job == 910);
    refresh_equip_effects();
}

int8_t OtherChar::update(const Physics& physics) {
    if (!attacking_) {
        apply_stance_byte(last_move_.stance);
    }

    phobj.last_x = phobj.x;
    phobj.last_y = phobj.y;
    // The step shrinks with the distance: 100 px away moves 18 px, then 82 px away moves 14.76 px.
    // The last position must be stored before this.
    phobj.hspeed = (last_move_.x - phobj.x) * GLIDE;
    phobj.vspeed = (last_move_.y - phobj.y) * GLIDE;
    phobj.x += phobj.hspeed;
    phobj.y += phobj.vspeed;

    // update_char has to stay on the left of the test, since it must run on idle steps too. When
    // it returns true during an attack, the next update shows the relayed stance again.
    if (update_char(physics, get_stance_speed()) && attacking_) {
        attacking_ = false;
    }
    return get_layer();
}

uint16_t OtherChar::get_level() const { return static_cast<uint16_t>(std::max<int16_t>(level_, 0)); }

void OtherChar::level_up() {
    if (level_ < INT16_MAX)
        ++level_;
}

int32_t OtherChar::get_skill_level(int32_t skill_id) const {
    const auto it = skill_levels_.find(skill_id);
    return it != skill_levels_.end() ? it->second : 0;
}

int8_t OtherChar::get_attack_speed() const { return static_cast<int8_t>(attack_speed_); }

void OtherChar::send_movement(const std::vector<Movement>& movements) {
    const MovementTarget target = movement_target(movements);
    // A list without coordinates leaves the old target in place and can still change the stance
    // below.
    if (target.position) {
        const Point<int16_t> to = *target.position;
        const double dx = to.x() - phobj.x;
        const double dy = to.y() - phobj.y;
        // The limit itself still glides: an offset of (120, 160) gives exactly 40000, while (121,
        // 160) jumps. Speeds are zeroed so that no glide speed is left over.
        if (target.teleport || dx * dx + dy * dy > JUMP_DISTANCE_SQUARED) {
            set_position(to);
            phobj.hspeed = 0.0;
            phobj.vspeed = 0.0;
        }
        if (target.teleport) {
            show_attack_effect(teleport_effect(), 0);
        }
        // Needed after a jump as well, or the next update would glide back to the old target.
        last_move_.x = to.x();
        last_move_.y = to.y();
        // The rest of the record (kind, foothold, duration) follows the
        // fragment that gave the position.
        const auto it = std::find_if(movements.rbegin(), movements.rend(),
                                     [](const Movement& m) { return m.has_position(); });
        last_move_.kind = it->kind;
        last_move_.command = it->command;
        last_move_.last_x = it->last_x;
        last_move_.last_y = it->last_y;
        last_move_.fh = it->fh;
        last_move_.duration = it->duration;
    }
    if (target.stance) {
        last_move_.stance = *target.stance;
    }
}

void OtherChar::update_look(const LookEntry& entry) {
    look_ = CharLook(entry);
    // The new look is built from the record alone, so the current stance has to be applied to it
    // again.
    apply_stance_byte(last_move_.stance);
    refresh_equip_effects();
}

void OtherChar::set_skill_level(int32_t skill_id, int32_t level) { skill_levels_[skill_id] = level; }

}  // namespace pq
