#pragma once

#include "app/core/point.h"
#include "gameplay/custom_skills/support_zone_records.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pq {

class PacketReader;
class Party;
class Player;

// The support effects of the server's custom skills (war cries, lures,
// chains, pillars): rings around a caster, marks that lure monsters toward a
// character with the waves sent out when a mark begins, links between two
// characters and pillars. The zone packet creates them; the skill zone
// manager steps, draws and clears them. The mark art survives a clear.
class SupportZoneManager {
public:
    // Zone packet sub-ops read here.
    enum SubOp : int8_t {
        FIXED_RING = 23,
        MARK = 24,
        FOLLOWING_RING = 25,
        OUTGOING_LINK = 26,
        RETURNING_LINK = 27,
        PILLAR = 28,
    };
    static constexpr int32_t FIXED_RING_MS = 900;
    static constexpr int32_t RING_GROWTH_TICKS = 37;
    static constexpr int32_t WAVE_TICKS = 90;
    static constexpr int32_t LINK_HOLD = 32;
    static constexpr int32_t RETURN_TICKS = 37;
    static constexpr int32_t PILLAR_TICKS = 112;
    // Auto-play renews an aura of its own once fewer ticks than this are left.
    static constexpr int32_t AURA_RENEW_TICKS = 375;

    static SupportZoneManager& get();
    // Everything back to the start of the run, the mark art included (tests).
    static void reset();

    // The zone packet's support sub-ops, the reader just past the sub-op
    // byte; every field is read before anything changes. Other sub-ops are
    // ignored.
    void handle_packet(int8_t sub_op, PacketReader& reader);
    // One 8-ms step, the drawing pass and the map's end.
    void update();
    void draw(double view_x, double view_y, float alpha) const;
    void clear();

    // A following ring first replaces the caster's following ring of that
    // skill, even when the caster has left; nothing is added for a caster
    // off the map or a duration of 0 or less.
    void add_ring(int32_t caster, int32_t skill, int16_t radius_x, int16_t radius_y, int32_t milliseconds,
                  bool follows);

    // The marked character a monster at that position walks toward, written
    // to target: the nearest living one on the map (the first met on a tie);
    // false for a boss or when none qualifies.
    bool lure_target(Point<int16_t> monster, bool boss, Point<int16_t>& target) const;
    // Whether auto-play should cast the support skill of that kind now.
    bool aid_reach(const Player& player, int32_t skill_id, const std::string& kind) const;

    // The ellipse around the player that a support skill reaches.
    struct AidArea {
        const Party* party = nullptr;  // null outside a party
        int32_t player = 0;
        Point<int16_t> centre;
        int32_t range = 0;
        int32_t height = 0;
    };
    // Party members other than the player, among the map's characters, in
    // the area, dead or alive as asked.
    static int32_t count_party_in_reach(const AidArea& area, bool dead);

    const std::vector<SupportRing>& get_rings() const { return rings_; }
    const std::unordered_map<int32_t, SupportMark>& get_marks() const { return marks_; }
    const std::vector<SupportWave>& get_waves() const { return waves_; }
    const std::vector<SupportLink>& get_links() const { return links_; }
    const std::vector<SupportPillar>& get_pillars() const { return pillars_; }
    int32_t get_mark_skill() const { return mark_skill_; }

private:
    void set_mark(int32_t oid, int32_t skill, int32_t milliseconds);
    void add_pillar(int32_t oid, int32_t skill);

    void draw_rings(Point<int16_t> view, float alpha) const;
    void draw_waves(Point<int16_t> view, float alpha) const;
    void draw_marks(Point<int16_t> view, float alpha) const;
    void draw_links(Point<int16_t> view) const;

    std::vector<SupportRing> rings_;
    std::unordered_map<int32_t, SupportMark> marks_;
    Animation mark_art_;
    int32_t mark_skill_ = 0;
    std::vector<SupportWave> waves_;
    std::vector<SupportLink> links_;
    std::vector<SupportPillar> pillars_;
};

// The integer of that key in the skill's level node, the level raised to
// at least 1.
int32_t skill_level_value(int32_t skill_id, int32_t level, const std::string& key);

}  // namespace pq
