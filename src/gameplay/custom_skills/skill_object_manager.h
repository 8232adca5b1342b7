#pragma once

#include "app/core/point.h"
#include "gameplay/combat/damage_number.h"
#include "gameplay/custom_skills/skill_anchor.h"
#include "gameplay/custom_skills/skill_door.h"
#include "gameplay/custom_skills/skill_object.h"
#include "gameplay/custom_skills/skill_projectiles.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pq {

class PacketReader;
class Player;

// The server-driven objects of the custom skills: placed sentries, dolls and
// twins, the arrows, lances, grenades and shards they fire, anchors with
// their bubbles, tethers, drag trails, one-shot effects and damage numbers.
// The zone packet creates and changes them; the skill zone manager steps,
// draws and clears them.
class SkillObjectManager {
public:
    // Zone packet sub-ops read here.
    enum SubOp : int8_t {
        PLACE_OBJECT = 8,
        ARROW = 9,
        TWIN_STRIKE = 10,
        OBJECT_HIT = 11,
        ANCHOR = 12,
        BUBBLE = 13,
        OBJECT_MOVE = 14,
        GRENADE = 15,
        SIPHON = 17,
        DOOR = 18,
        TELEPORT_FLASH = 19,
        TETHER = 20,
        ANCHOR_DRAG = 21,
        LANCE = 29,
        SHARDS = 32,
    };
    // Steps between two releases of the player's anchor.
    static constexpr int32_t RELEASE_COOLDOWN = 75;
    // Steps between two entries of a door.
    static constexpr int32_t DOOR_COOLDOWN = 112;
    // The most shard entries one burst reads.
    static constexpr int32_t MAX_SHARD_ENTRIES = 200;

    static SkillObjectManager& get();
    // Everything back to the start of the run (tests).
    static void reset();

    // A custom skill whose level-1 "anchorReach" is above 0; read once per
    // id and kept for the run.
    static bool is_anchor_skill(int32_t skill_id);
    // Forgets the cached answers (tests swap the archives between cases).
    static void reset_anchor_cache();

    // True unless the player is held by an anchor and the point lies beyond
    // its reach.
    bool inside_anchor(Point<int16_t> point) const;
    // Beyond the player's anchor by more than margin across, or at all
    // upright; false without an anchor.
    bool outside_anchor(Point<int16_t> point, int16_t margin) const;
    // x kept 12 px inside the player's anchor; unchanged without one.
    int16_t clamp_to_anchor(int16_t x) const;
    bool player_anchored() const;
    // The doll nearest across (the first met on a tie) whose lure reaches a
    // mob at that position, written to doll.
    bool puppet_lure(Point<int16_t> monster, Point<int16_t>& doll) const;
    // The up key: true when the player stands at an end of a linked door it
    // may enter, which asks the server to enter it unless an entry was just
    // asked; the portals are then not looked at.
    bool door_reach(const Player& player);
    // Called for an anchor skill before its use: true when the use is taken
    // here (a release is sent, or waits for the key to be let go first).
    bool try_release_anchor(int32_t skill_id);
    // The key of a move was released: an anchor skill arms the release.
    void on_move_released(int32_t skill_id);

    // The zone packet's skill-object sub-ops, the reader just past the
    // sub-op byte; other sub-ops are ignored.
    void handle_packet(int8_t sub_op, PacketReader& reader);
    // One 8-ms step, the drawing pass and the map's end.
    void update();
    void draw(double view_x, double view_y, float alpha) const;
    void clear();

    void add_effect(int32_t skill, std::string_view node, Point<int16_t> position, int32_t duration_ms, bool flipped,
                    int32_t delay_ms);
    void add_damage_number(Point<int16_t> position, int32_t amount, bool heal);
    // Where the player or another character of the map stands.
    static std::optional<Point<int16_t>> character_position(int32_t oid);
    bool has_object(int32_t owner, int32_t skill) const;
    // A character's chest or a monster's middle; the stored point, not
    // found, when neither is on the map.
    static TargetPoint resolve_target(bool target_is_char, int32_t target_id, Point<int16_t> stored);
    // A drag of an anchor from one point to another.
    void add_trail(int32_t key, int32_t skill, Point<int16_t> from, Point<int16_t> to, bool show);
    // One step of the tether's pull on the player.
    void pull_by_tether(Player& player, const SkillTether& tether);

    const std::unordered_map<int32_t, SkillObject>& get_objects() const { return objects_; }
    const std::vector<SkillProjectile>& get_projectiles() const { return projectiles_; }
    const std::vector<SkillShard>& get_shards() const { return shards_; }
    const std::vector<SkillGrenade>& get_grenades() const { return grenades_; }
    const std::vector<SkillEffect>& get_effects() const { return effects_; }
    const std::unordered_map<int32_t, SkillAnchor>& get_anchors() const { return anchors_; }
    const std::unordered_map<int32_t, SkillTether>& get_tethers() const { return tethers_; }
    const std::vector<DragTrail>& get_trails() const { return trails_; }
    const std::vector<DamageNumber>& get_damage_numbers() const { return damage_numbers_; }
    const std::unordered_map<int32_t, SkillDoor>& get_doors() const { return doors_; }
    const std::vector<SiphonText>& get_siphon_texts() const { return siphon_texts_; }
    int32_t get_door_cooldown() const { return door_cooldown_; }
    int32_t get_release_cooldown() const { return release_cooldown_; }
    bool is_release_armed() const { return release_armed_; }

private:
    void place_object(PacketReader& reader);
    void twin_strike(PacketReader& reader);
    void object_hit(PacketReader& reader);
    void move_object(PacketReader& reader);
    void fire_arrow(PacketReader& reader);
    void throw_lance(PacketReader& reader);
    void lob_grenade(PacketReader& reader);
    void burst_shards(PacketReader& reader);
    void set_anchor(PacketReader& reader);
    void change_bubble(PacketReader& reader);
    void drag_anchor(PacketReader& reader);
    void set_tether(PacketReader& reader);
    void set_door(PacketReader& reader);
    void flash_teleport(PacketReader& reader);
    void show_siphon(PacketReader& reader);

    SkillObject* find_object(int32_t id);
    // A projectile from the object toward the target; the object turns to it.
    SkillProjectile aim_from(SkillObject& object, bool target_is_char, int32_t target_id, int16_t travel_ms,
                             Point<int16_t> offset);

    void update_objects();
    void update_projectiles();
    void update_shards();
    void update_grenades();
    void update_effects();
    void update_anchors();
    void update_tethers();
    void update_trails();
    void update_leash();
    void update_doors();

    void draw_trails(Point<int16_t> view) const;
    void draw_tethers(Point<int16_t> view) const;
    void draw_anchors(Point<int16_t> view, float alpha) const;
    void draw_objects(Point<int16_t> view, float alpha) const;
    void draw_flights(Point<int16_t> view, float alpha) const;
    void draw_effects(Point<int16_t> view, float alpha) const;
    void draw_doors(Point<int16_t> view, float alpha) const;
    void draw_siphon_texts(Point<int16_t> view) const;

    std::unordered_map<int32_t, SkillObject> objects_;
    std::vector<SkillProjectile> projectiles_;
    std::vector<SkillShard> shards_;
    std::vector<SkillGrenade> grenades_;
    std::vector<SkillEffect> effects_;
    std::unordered_map<int32_t, SkillAnchor> anchors_;
    std::unordered_map<int32_t, SkillTether> tethers_;
    std::vector<DragTrail> trails_;
    int32_t trail_spark_cooldown_ = 0;
    std::vector<DamageNumber> damage_numbers_;
    int32_t release_cooldown_ = 0;
    bool release_armed_ = false;
    std::unordered_map<int32_t, SkillDoor> doors_;
    std::vector<SiphonText> siphon_texts_;
    int32_t door_cooldown_ = 0;
};

}  // namespace pq
