/*
 * Holds the mobs of a map and passes server messages, attacks and queries on to them by oid.
 * Spawns and kills are queued and take effect in the update, before the mobs are stepped; control,
 * moves, status and damage act at once on a mob that is present and are dropped otherwise. Queries
 * by box walk the container and skip or stop by their own rules. A lookup may give null at any
 * time, so callers keep oids and each method looks its mob up again.
 */
#include "gameplay/mapobjects/map_mobs.h"

#include "gameplay/combat/skill/move.h"
#include "gameplay/mapobjects/mobs_log.h"
#include "gameplay/physics/quill_log.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pq {
namespace {

std::string xy(int32_t x, int32_t y) {
    return std::to_string(x) + "," + std::to_string(y);
}

int16_t rounded(double v) {
    return round_to_int16(v);
}

}  // namespace

std::unique_ptr<Mob> MobSpawn::instantiate() const {
    return std::make_unique<Mob>(oid, id, mode, stance, foothold, new_spawn, team, position);
}

// The target is a single static record shared by all mobs, so one call here serves the whole map.
// The player's level sits in the same record but is set on its own.
void MapMobs::set_target(Point<int16_t> position, bool attackable) {
    MobTarget& target = Mob::target();
    target.position = position;
    target.attackable = attackable;
}

void MapMobs::set_player_level(int16_t level) {
    Mob::target().player_level = level;
}

Mob* MapMobs::get_mob(int32_t oid) const {
    // The container holds nothing but mobs.
    return static_cast<Mob*>(mobs_.get(oid));
}

void MapMobs::update(const Physics& physics) {
    // Spawns come before kills, so a mob that is spawned and then killed between two updates
    // exists when its kill is applied.
    spawns_.drain([&](const MobSpawn& record) { spawn(record); });
    for (const auto& [oid, animation] : pending_kills_) {
        if (Mob* mob = get_mob(oid))
            mob->kill(animation);
    }
    // Kills are dropped even when no mob had the oid; a kept one would strike a later mob that
    // reuses it.
    pending_kills_.clear();
    mobs_.update(physics);
}

void MapMobs::spawn(const MobSpawn& record) {
    Mob* mob = get_mob(record.oid);
    if (mob == nullptr) {
        write_mobs_log("spawn-new oid " + std::to_string(record.oid));
        mobs_.add(record.instantiate());
        return;
    }
    write_mobs_log("respawn-existing oid " + std::to_string(record.oid) + " mode " + std::to_string(record.mode));
    // A mob that we control, or whose push lock is on, keeps its local position over the one in
    // the record. Only other mobs are moved to the spawn point.
    if (mob->is_controlled() || mob->is_push_locked()) {
        if (mob->is_push_locked() && !mob->is_controlled()) {
            const Point<int16_t> at = mob->get_position();
            write_quill_log("quill place mob " + std::to_string(record.oid) + ": kept our pulled spot " +
                            xy(at.x(), at.y()) + " over the server's " +
                            xy(record.position.x(), record.position.y()) + " (control " +
                            std::to_string(record.mode) + ")");
        }
    } else {
        mob->move_to_spawn(record.position, static_cast<uint8_t>(record.stance));
    }
    // Comes after the placement, which is thus decided by the control held before this record. A
    // mode of 0 or below leaves the control as it was.
    if (record.mode > 0)
        mob->set_control(record.mode);
    mob->reset_for_respawn();
}

void MapMobs::clear() {
    mobs_.clear();
    spawns_.clear();
    pending_kills_.clear();
}

int32_t MapMobs::send_spawn(MobSpawn spawn) {
    const int32_t oid = spawn.oid;
    // A spawn cancels an earlier kill of the same oid, since the update applies all kills after
    // all spawns and would otherwise kill the mob just sent. A kill that arrives after the spawn
    // stays pending.
    pending_kills_.erase(oid);
    spawns_.push(std::move(spawn));
    return oid;
}

void MapMobs::kill(int32_t oid, uint8_t animation) {
    write_mobs_log("kill oid " + std::to_string(oid) + " animation " + std::to_string(animation));
    // One entry per oid: a second kill before the update only replaces the animation.
    pending_kills_[oid] = animation;
}

void MapMobs::set_control(int32_t oid, int8_t mode) {
    if (Mob* mob = get_mob(oid))
        mob->set_control(mode);
}

void MapMobs::move_mob(int32_t oid, Point<int16_t> start, const std::vector<Movement>& moves, uint8_t action,
                       int16_t aim) {
    if (Mob* mob = get_mob(oid)) {
        // The path is applied before the action, so the action starts from the state the move
        // left.
        mob->apply_server_move(start, moves);
        mob->use_server_action(action, aim);
    }
}

void MapMobs::apply_server_move(int32_t oid, Point<int16_t> start, const std::vector<Movement>& moves) {
    if (Mob* mob = get_mob(oid))
        mob->apply_server_move(start, moves);
}

void MapMobs::apply_status(int32_t oid, int32_t mask_a, int32_t mask_b, const std::vector<MobStatusEntry>& entries) {
    if (Mob* mob = get_mob(oid))
        mob->apply_status(mask_a, mask_b, entries);
}

void MapMobs::cancel_status(int32_t oid, int32_t mask_a, int32_t mask_b) {
    if (Mob* mob = get_mob(oid))
        mob->cancel_status(mask_a, mask_b);
}

void MapMobs::show_hp(int32_t oid, int8_t percent, int16_t player_level) {
    Mob* mob = get_mob(oid);
    if (mob == nullptr)
        return;
    mob->show_hp(percent, player_level);
    // A boss other than the monument also fills the status bar's boss bar.
    if (mob->is_boss() && mob->get_id() != Mob::MONUMENT)
        if (auto* statusbar = UI::get().get_element<UIStatusBar>())
            statusbar->show_boss_hp(mob->get_name(), percent);
}

void MapMobs::send_attack(AttackResult& result, const Attack& attack, const std::vector<int32_t>& targets,
                          uint8_t mob_count) {
    for (const int32_t oid : targets) {
        Mob* mob = get_mob(oid);
        // Mobs already gone take no place in the count. Starting from an empty result with targets
        // 7, 8, 9 and mob_count 2, if 7 is gone, 8 becomes first_target and 9 last_target.
        if (mob == nullptr)
            continue;
        result.targets[oid] = mob->calculate_damage(attack);
        if (result.mob_count == 0)
            result.first_target = oid;
        ++result.mob_count;
        if (result.mob_count == mob_count)
            result.last_target = oid;
    }
}

void MapMobs::apply_damage(int32_t oid, int32_t damage, bool to_left, const AttackUser& user, SpecialMove& move) {
    if (Mob* mob = get_mob(oid)) {
        mob->apply_damage(damage, to_left);
        move.apply_hit_effects(user, *mob);
    }
}

void MapMobs::set_hit_stop(int32_t oid, int16_t steps) {
    if (Mob* mob = get_mob(oid); mob && mob->is_alive())
        mob->set_hit_stop(steps);
}

bool MapMobs::push_mob(int32_t oid, int8_t direction, int16_t distance) {
    Mob* mob = get_mob(oid);
    if (mob == nullptr || !mob->is_alive() || mob->is_boss())
        return false;
    mob->push(direction, distance);
    // Tells whether the mob is in fact being pushed after the call, not merely that the push was
    // asked for.
    return mob->is_pushing();
}

// Puts a living mob that is no boss on a foothold near the asked point. The search starts from the
// given body when there is one, else from the mob's own. False means that the mob was not moved;
// report adds log lines and sends the new position as a movement.
bool MapMobs::place_mob(const Physics& physics, int32_t oid, Point<int16_t> asked, bool report,
                        const PhysicsObject* from) {
    Mob* mob = get_mob(oid);
    if (mob == nullptr || !mob->is_alive() || mob->is_boss())
        return false;
    const PhysicsObject& start_object = from ? *from : mob->get_physics_object();
    const Point<int16_t> start(rounded(start_object.x), rounded(start_object.y));
    const FootholdPlace place = physics.get_fht().find_place(start_object.fhid, start, asked, false);
    // Foothold id 0 means that no floor was found; the mob is then left where it stands.
    if (place.fhid == 0) {
        if (report) {
            const Point<int16_t> at = mob->get_position();
            write_quill_log("quill place mob " + std::to_string(oid) + ": no floor under it, not moved (at " +
                            xy(at.x(), at.y()) + ")");
        }
        return false;
    }
    const int16_t x = rounded(place.x);
    const int16_t y = rounded(place.y);
    // Small corrections are not logged: asked for (100, 200), a place at (102, 199) passes
    // silently, while (103, 199) is written.
    if (report && (place.moved_to_edge || std::abs(x - asked.x()) > 2 || std::abs(y - asked.y()) > 2)) {
        write_quill_log("quill place mob " + std::to_string(oid) + ": asked " + xy(asked.x(), asked.y()) +
                        (place.moved_to_edge ? ", stopped at edge" : "") + ", moved to foothold " +
                        std::to_string(place.fhid) + " at " + xy(x, y));
    }
    mob->set_placement(place);
    // Sent after the placement, so the movement starts from the new spot.
    if (report)
        mob->send_movement(1, 0, 0);
    return true;
}

Point<int16_t> MapMobs::get_mob_head(int32_t oid) const {
    const Mob* mob = get_mob(oid);
    return mob ? mob->get_head() : Point<int16_t>();
}

Point<int16_t> MapMobs::get_mob_position(int32_t oid) const {
    const Mob* mob = get_mob(oid);
    return mob ? mob->get_position() : Point<int16_t>();
}

Point<int16_t> MapMobs::get_mob_hit_point(int32_t oid, int16_t y) const {
    const Mob* mob = get_mob(oid);
    if (mob == nullptr)
        return {};
    const Point<int16_t> position = mob->get_position();
    const int16_t head = mob->get_head().y();
    // The lower limit is 10 px above the feet, computed in 32 bits and held at INT16_MIN so that
    // it cannot wrap.
    const auto feet = static_cast<int16_t>(std::max<int32_t>(position.y() - 10, INT16_MIN));
    // std::clamp needs its low bound first, and the head may lie below that limit on a very flat
    // mob, hence min and max. With the feet at 200 and the head at 150, a y of 195 becomes 190.
    return Point<int16_t>(position.x(), std::clamp(y, std::min(head, feet), std::max(head, feet)));
}

int32_t MapMobs::find_colliding(double x, double last_x, double y, double last_y) const {
    // Covers the whole way since the last position, so a fast body cannot skip over a mob between
    // steps. Moving from x 100 to 110 at y 200 gives a box from 100 to 110 and from 150 to 200.
    const Rectangle<int16_t> box(rounded(std::min(x, last_x)), rounded(std::max(x, last_x)),
                                 rounded(std::min(y, last_y) - 50.0), rounded(std::max(y, last_y)));
    for (const auto& [oid, object] : mobs_) {
        const auto* mob = static_cast<const Mob*>(object.get());
        if (mob && mob->is_alive() && mob->is_in_range(box))
            return oid;
    }
    // 0 stands for no collision.
    return 0;
}

MobAttack MapMobs::get_touch_attack(int32_t oid) const {
    const Mob* mob = get_mob(oid);
    return mob ? mob->get_touch_attack() : MobAttack();
}

MobAttack MapMobs::find_attack_hit(const Rectangle<int16_t>& box) {
    for (const auto& [oid, object] : mobs_) {
        if (object == nullptr)
            continue;
        const MobAttack hit = static_cast<Mob*>(object.get())->check_shots(box);
        // The first valid hit ends the search, so the mobs after it are not asked to check their
        // shots in this call.
        if (hit.valid)
            return hit;
    }
    return MobAttack();
}

// Walks all mobs without stopping, so among several living mobs in the box the last in container
// order wins, where find_colliding takes the first.
const Mob* MapMobs::find_last_in(const Rectangle<int16_t>& box) const {
    const Mob* found = nullptr;
    for (const auto& [oid, object] : mobs_) {
        const auto* mob = static_cast<const Mob*>(object.get());
        if (mob && mob->is_alive() && mob->is_in_range(box))
            found = mob;
    }
    return found;
}

}  // namespace pq
