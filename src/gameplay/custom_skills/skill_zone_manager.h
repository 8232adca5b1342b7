#pragma once

#include "app/core/point.h"
#include "gameplay/custom_skills/skill_zone_records.h"
#include "render/animation.h"
#include "render/texture.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pq {

class PacketReader;
class Player;
class SpecialMove;
struct AttackResult;

// The hub of the custom skills' effects: it reads the zone packet, keeps the
// marks, traps, charges, hammers, sweeps and shock waves, and steps, draws
// and clears the other three custom-skill managers with its own records.
class SkillZoneManager {
public:
    // A charge of another character ends this many ticks after it is full
    // when no throw arrives.
    static constexpr int32_t CHARGE_GRACE = 187;
    // At most this many ids of each list of a mark packet are applied.
    static constexpr int32_t MAX_MARK_IDS = 300;

    static SkillZoneManager& get();

    // The body of opcode 416: one sub-op, read here or handed to the
    // manager that owns it.
    void handle_zone_packet(PacketReader& reader);

    // One step of the four custom-skill managers.
    void update();
    void draw(double view_x, double view_y, float alpha) const;
    // The map is left: every record of the four managers goes; the mark art stays.
    void clear();
    // Back to a fresh instance, art included (tests).
    void reset();

    // Throws. The callers set the height factor, the bounces, the interval
    // and the confirmation on the hammer returned.
    ZoneHammer& add_hammer(int32_t owner, int32_t skill, Point<int16_t> start, Point<int16_t> target, int16_t range,
                           float scale);
    void add_sweep(int32_t owner, int32_t skill, Point<int16_t> origin, bool facing_left, int16_t reach, int32_t out,
                   int32_t across, int32_t back);
    // A slam effect of size `size` and its two shock waves.
    void add_slam(int32_t skill, Point<int16_t> point, int16_t range, float scale, float size);
    // Where the hammer's head is drawn this frame.
    Point<int16_t> hammer_position(const ZoneHammer& hammer) const;
    // The sweep head's horizontal offset from its origin after ms milliseconds.
    static double sweep_offset(int64_t ms, const ZoneSweep& sweep);

    // The records, for the drawing of others and for tests.
    const std::unordered_map<int32_t, ZoneMark>& get_mob_marks() const { return mob_marks_; }
    const std::unordered_map<int32_t, ZoneMark>& get_char_marks() const { return char_marks_; }
    int32_t get_mark_skill() const { return mark_skill_; }
    const std::unordered_map<int32_t, ZoneTrap>& get_traps() const { return traps_; }
    const std::vector<ZoneEffect>& get_snaps() const { return snaps_; }
    const std::unordered_map<int32_t, ZoneCharge>& get_charges() const { return charges_; }
    const std::vector<ZoneHammer>& get_hammers() const { return hammers_; }
    const std::vector<ZoneWave>& get_waves() const { return waves_; }
    const std::vector<ZoneEffect>& get_effects() const { return effects_; }
    const std::vector<ZoneSweep>& get_sweeps() const { return sweeps_; }

    // The player's own use of custom skills (charging, throwing, twins recall).
    bool is_charging() const { return charging_; }
    // A charge begun for auto-play: auto-play stands still until it is thrown.
    bool is_auto_charging() const { return charging_ && auto_charge_; }
    int32_t get_charge_skill() const { return charge_skill_; }
    int32_t get_charge_level() const { return charge_level_; }
    int32_t get_autoplay_hold() const { return autoplay_hold_; }
    int32_t get_recall_gap() const { return recall_gap_; }
    // True when the skill use was handled here (its own packet sent).
    bool use_custom_skill(Player& player, SpecialMove& move, int32_t level);
    // Throws the charge: a sweep or a hammer, unless the player is dead or climbing.
    void release_charge(Player& player);
    // Releases the charge of that skill's key; nothing while not charging.
    void release_charge_of(int32_t skill);
    // Releases a charge begun for auto-play.
    void release_auto_charge();
    // True when a twins recall consumed the use.
    bool recall_gap(Player& player, int32_t skill);
    // Raises the damage lines of targets that carry the player's or the
    // party's mark; with no marks nothing changes.
    void apply_mark_bonus(const Player& player, AttackResult& result) const;

    // Whether auto-play should cast the skill now. Approving a charge skill
    // starts the hold in which a charge begins as an auto charge.
    bool custom_skill_reach(Player& player, int32_t skill);
    // Living monsters in the box around the player; with skip_own_marks a
    // monster with the player's own mark counts only when it nearly ran out.
    int32_t count_mobs_in_reach(int16_t half_width, int16_t half_height, bool skip_own_marks) const;

private:
    // The textures a charge and a chain draw, read once per skill.
    struct ThrowArt {
        std::array<Texture, 5> glow;
        Texture link;
    };

    // Sub-ops read here; each reads its whole body before it changes anything.
    void read_marks(PacketReader& reader);
    void read_trap(PacketReader& reader);
    void read_trap_sprung(PacketReader& reader);
    void read_trap_moved(PacketReader& reader);
    void read_charge(PacketReader& reader);
    void read_hammer(PacketReader& reader);
    void read_sweep(PacketReader& reader);
    void read_push(PacketReader& reader);
    static void apply_mark(std::unordered_map<int32_t, ZoneMark>& marks, int32_t id, const ZoneMark& mark);

    void update_marks();
    void update_traps();
    void update_charges();
    void check_own_charge();
    void throw_sweep(Player& player, float fraction, bool facing_left);
    void throw_hammer(Player& player, float fraction, bool facing_left);
    void update_hammers();
    void update_sweeps();
    void update_waves();
    void land_hammer(ZoneHammer& hammer);
    void start_bounce(ZoneHammer& hammer);

    void draw_traps(Point<int16_t> view, float alpha) const;
    void draw_charges(Point<int16_t> view) const;
    void draw_hammers(Point<int16_t> view, float alpha) const;
    void draw_sweeps(Point<int16_t> view, float alpha) const;
    void draw_waves(Point<int16_t> view, float alpha) const;
    void draw_marks(Point<int16_t> view, float alpha) const;
    void draw_chain(int32_t skill, Point<int16_t> hand, Point<int16_t> head, Point<int16_t> view) const;

    // Where the character of that oid stands (the player or another
    // character on the map); false when it is not on the map.
    static bool find_char(int32_t oid, Point<int16_t>& position);
    // The owner's hand: 40 px above the owner, or above the fallback point
    // when the owner is not on the map.
    static Point<int16_t> hand_of(int32_t owner, Point<int16_t> fallback);
    // The owner swings its weapon, when it is on the map.
    static void swing(int32_t owner);
    const ThrowArt& throw_art(int32_t skill) const;

    std::unordered_map<int32_t, ZoneMark> mob_marks_;
    std::unordered_map<int32_t, ZoneMark> char_marks_;
    Animation mark_animation_;
    int32_t mark_skill_ = 0;
    std::unordered_map<int32_t, ZoneTrap> traps_;
    std::vector<ZoneEffect> snaps_;
    std::unordered_map<int32_t, ZoneCharge> charges_;
    std::vector<ZoneHammer> hammers_;
    std::vector<ZoneWave> waves_;
    std::vector<ZoneEffect> effects_;
    std::vector<ZoneSweep> sweeps_;
    bool charging_ = false;
    int32_t charge_skill_ = 0;
    int32_t charge_level_ = 1;
    bool auto_charge_ = false;
    int32_t autoplay_hold_ = 0;
    int32_t recall_gap_ = 0;
    mutable std::unordered_map<int32_t, ThrowArt> throw_art_;
};

}  // namespace pq
