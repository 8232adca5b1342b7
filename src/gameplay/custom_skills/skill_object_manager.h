#pragma once

#include "app/core/point.h"

#include <cstdint>

namespace pq {

class PacketReader;

// The placed objects of the server's custom skills (dolls, anchors, doors,
// projectiles). It holds no objects yet: no doll lures a mob, the player is
// never anchored and no use is taken over.
class SkillObjectManager {
public:
    static SkillObjectManager& get();

    // A custom skill whose level-1 "anchorReach" is above 0; read once per
    // id and kept for the run.
    static bool is_anchor_skill(int32_t skill_id);
    // Forgets the cached answers (tests swap the archives between cases).
    static void reset_anchor_cache();

    // True unless the player is held by an anchor and the point lies beyond
    // its reach.
    bool inside_anchor(Point<int16_t>) const { return true; }
    // The nearest luring doll within reach of a mob at that position.
    bool puppet_lure(Point<int16_t>, Point<int16_t>&) const { return false; }
    // True when the use of an anchor skill released the anchor instead.
    bool try_release_anchor(int32_t) { return false; }
    // The key of a move was released.
    void on_move_released(int32_t) {}

    // The zone packet's skill-object sub-ops, the reader just past the sub-op
    // byte. Dropped unread until skill objects exist.
    void handle_packet(int8_t, PacketReader&) {}
    // One step, the drawing pass and the map's end.
    void update() {}
    void draw(double, double, float) const {}
    void clear() {}
};

}  // namespace pq
