// The doors, teleport flashes and siphon texts of the skill object manager,
// the player's entry into a door and the lure of dolls.

#include "gameplay/custom_skills/skill_object_manager.h"

#include "character/player/player.h"
#include "data/cache/skill_data.h"
#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_reader.h"
#include "net/packet_writer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace pq {
namespace {

constexpr int32_t DOOR_ENTER_MS = 350;
constexpr int32_t TELEPORT_ENTER_MS = 420;
constexpr int32_t SIPHON_EFFECT_MS = 420;
constexpr int32_t SIPHON_TEXT_RISE = 86;
// A door end is reached this far to each side at least, and from this far
// above to this far below the player's feet.
constexpr int32_t DOOR_MIN_REACH = 10;
constexpr int32_t DOOR_ABOVE = 70;
constexpr int32_t DOOR_BELOW = 30;
// A doll lures monsters up to this far above or below it.
constexpr int32_t DOLL_LURE_HEIGHT = 150;
constexpr int8_t DOOR_ENTRY_MODE = 3;

// Both limits are inclusive, and dy is the player's y minus the end's. For an end at y = 500 the
// player's y may lie from 430 to 530.
bool door_end_reached(Point<int16_t> end, Point<int16_t> player, int32_t reach) {
    const int32_t dy = int32_t{player.y()} - end.y();
    return std::abs(int32_t{end.x()} - player.x()) <= reach && dy >= -DOOR_ABOVE && dy <= DOOR_BELOW;
}

}  // namespace

// Keeps one door per owner. Kind 0 or a duration of zero or less closes it; anything else opens a
// door or replaces the owner's present one, flashing only at ends that are new in some way.
void SkillObjectManager::set_door(PacketReader& reader) {
    SkillDoor door;
    door.owner = reader.read_int();
    door.skill = reader.read_int();
    door.party = reader.read_int();
    door.kind = reader.read_byte();
    door.first_end = reader.read_point();
    door.second_end = reader.read_point();
    const int32_t duration = reader.read_int();

    const auto present = doors_.find(door.owner);
    if (door.kind == 0 || duration <= 0) {
        if (present == doors_.end())
            return;
        // The closing flash uses the stored door's skill and ends, not the packet's. old refers
        // into the map, so the erase has to come last.
        const SkillDoor& old = present->second;
        add_effect(old.skill, "enter", old.first_end, DOOR_ENTER_MS, false, 0);
        if (old.kind == SkillDoor::LINKED)
            add_effect(old.skill, "enter", old.second_end, DOOR_ENTER_MS, false, 0);
        doors_.erase(present);
        return;
    }
    const bool had_door = present != doors_.end();
    // A refresh of the same door at the same place does not flash again. had_door is tested first
    // because present may not be followed when nothing was found.
    if (!had_door || present->second.first_end != door.first_end)
        add_effect(door.skill, "enter", door.first_end, DOOR_ENTER_MS, false, 0);
    // The second end flashes when the door becomes linked, either new or after another kind such
    // as the waiting one.
    if (door.kind == SkillDoor::LINKED && (!had_door || present->second.kind != SkillDoor::LINKED))
        add_effect(door.skill, "enter", door.second_end, DOOR_ENTER_MS, false, 0);
    door.ticks_left = Combat::steps_of(duration);
    const NxNode node = custom_skill_node(door.skill);
    door.door_art = Animation(node["door"]);
    door.wait_art = Animation(node["wait"]);
    doors_.insert_or_assign(door.owner, std::move(door));
}

void SkillObjectManager::flash_teleport(PacketReader& reader) {
    reader.skip_int();
    const int32_t skill = reader.read_int();
    const Point<int16_t> from = reader.read_point();
    const Point<int16_t> to = reader.read_point();
    add_effect(skill, "enter", from, TELEPORT_ENTER_MS, false, 0);
    add_effect(skill, "enter", to, TELEPORT_ENTER_MS, false, 0);
}

// Shows the mana a character gained as a floating text, with an effect if a skill is given.
// Nothing appears for an amount below 1 or a character whose position is unknown.
void SkillObjectManager::show_siphon(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int32_t amount = reader.read_int();
    const int32_t skill = reader.read_int();
    const auto position = character_position(oid);
    if (!position || amount < 1)
        return;
    if (skill > 0)
        add_effect(skill, "siphon", *position, SIPHON_EFFECT_MS, false, 0);
    SiphonText siphon;
    siphon.text = Text(Text::BOLD_12, Text::CENTER, Text::PALE_SKY_BLUE, "+" + std::to_string(amount) + " MP");
    // The text starts 86 above the character and keeps that place even if the character moves on;
    // draw_siphon_texts subtracts the further rise.
    siphon.position = {position->x(), skill_clamp16(int64_t{position->y()} - SIPHON_TEXT_RISE)};
    siphon_texts_.push_back(std::move(siphon));
}

// Returns true when the living player stands at an end of a linked door it may use, and asks the
// server for entry if the cooldown allows. The player is not moved here. The first fitting door in
// map order wins, even when several overlap.
bool SkillObjectManager::door_reach(const Player& player) {
    if (doors_.empty() || player.is_dead())
        return false;
    const int32_t me = player.get_oid();
    const int32_t party = player.get_party().get_id();
    const Point<int16_t> position = player.get_position();
    for (const auto& [owner, door] : doors_) {
        if (door.kind != SkillDoor::LINKED)
            continue;
        // The player's own door is open to it; another owner's door needs the same party. Both
        // party ids must be set, otherwise two characters without a party would match on 0.
        if (owner != me && !(door.party > 0 && party != 0 && party == door.party))
            continue;
        // The skill's own reach counts only when it is larger than 10: a value of 0 still gives
        // 10, and 25 gives 25.
        const int32_t reach = std::max(DOOR_MIN_REACH, SkillData::get(door.skill).get_level_int("doorReach", 1));
        if (!door_end_reached(door.first_end, position, reach) && !door_end_reached(door.second_end, position, reach))
            continue;
        // During the cooldown the answer is still true, so the caller learns that a door is there
        // though no second request is sent.
        if (door_cooldown_ >= 1)
            return true;
        PacketWriter packet(CUSTOM_SKILL_USE);
        packet.write_time();
        packet.write_int(door.skill);
        packet.write_short(0);
        packet.write_byte(DOOR_ENTRY_MODE);
        packet.write_byte(player.is_facing_right() ? 0 : 1);
        packet.write_int(owner);
        packet.dispatch();
        door_cooldown_ = DOOR_COOLDOWN;
        return true;
    }
    return false;
}

// Picks the doll nearest to the monster sideways among those in reach; height only decides whether
// a doll counts. On a tie the first one in map order stays. doll is written only when the result
// is true, so callers must check it.
bool SkillObjectManager::puppet_lure(Point<int16_t> monster, Point<int16_t>& doll) const {
    bool found = false;
    int32_t nearest = 0;
    for (const auto& [id, object] : objects_) {
        if (!object.is_doll())
            continue;
        // Each doll's reach comes from its own skill, so a distant doll with a long reach can lure
        // where a closer one with a short reach does not.
        const int32_t reach = SkillData::get(object.skill).get_level_int("puppetLure", 1);
        const int32_t dx = std::abs(int32_t{monster.x()} - object.position.x());
        if (dx > reach || std::abs(int32_t{object.position.y()} - monster.y()) > DOLL_LURE_HEIGHT)
            continue;
        if (!found || dx < nearest) {
            found = true;
            nearest = dx;
            doll = object.position;
        }
    }
    return found;
}

void SkillObjectManager::update_doors() {
    for (auto it = doors_.begin(); it != doors_.end();) {
        SkillDoor& door = it->second;
        door.door_art.update();
        door.wait_art.update();
        // erase already returns the following entry, so the iterator moves on exactly once in
        // either case. door must not be used after this line.
        it = --door.ticks_left <= 0 ? doors_.erase(it) : std::next(it);
    }
}

void SkillObjectManager::draw_doors(Point<int16_t> view, float alpha) const {
    const auto on_screen = [view](Point<int16_t> p) {
        return DrawParams(Point<int16_t>(skill_clamp16(int64_t{p.x()} + view.x()),
                                         skill_clamp16(int64_t{p.y()} + view.y())));
    };
    for (const auto& [owner, door] : doors_) {
        // A waiting door has a single end in play, so second_end is not drawn for it; the other
        // kinds show the same art at both ends.
        if (door.kind == SkillDoor::WAITING) {
            door.wait_art.draw(on_screen(door.first_end), alpha);
            continue;
        }
        door.door_art.draw(on_screen(door.first_end), alpha);
        door.door_art.draw(on_screen(door.second_end), alpha);
    }
}

void SkillObjectManager::draw_siphon_texts(Point<int16_t> view) const {
    for (const SiphonText& siphon : siphon_texts_) {
        siphon.text.draw(DrawParams(skill_clamp16(int64_t{siphon.position.x()} + view.x()),
                                    skill_clamp16(int64_t{siphon.position.y()} - siphon.rise() + view.y())));
    }
}

}  // namespace pq
