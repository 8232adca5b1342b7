#pragma once

#include "app/core/point.h"
#include "gameplay/custom_skills/aura_records.h"
#include "gameplay/custom_skills/frame_strip.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pq {

class PacketReader;

// The server-driven effects of the custom skills that belong to one monster
// or character: status marks (chill, stun, freeze, lance and a snow burst),
// auras, circling crystals, and the player's recall window. The zone packet
// fills it, every step counts it down, and each character and monster draws
// its own share from its own draw.
class AuraManager {
public:
    static AuraManager& get();

    // The zone packet's status marks (sub-op 6), auras (7) and crystals (31),
    // the reader just past the sub-op byte. Each reads its whole body first,
    // so a cut body throws and changes nothing.
    void handle_mob_status(PacketReader& reader);
    void handle_aura(PacketReader& reader);
    void handle_crystal(PacketReader& reader);

    // One 8-millisecond step: every timer falls and spent records go.
    void update();
    // The map is left: every record goes and the recall window closes; the
    // art and the step counter stay.
    void clear();

    // Answers for the rest of the client.
    bool is_char_chilled(int32_t oid) const;
    bool is_mob_chilled(int32_t oid) const;
    int32_t aura_ticks(int32_t oid, int32_t skill_id) const;
    int32_t crystal_count(int32_t oid) const;
    int32_t crystal_threshold(int32_t oid) const;
    int32_t recall_ticks() const { return recall_ticks_; }
    // Closes the recall window once the player's "recall" use has gone out.
    void clear_recall() { recall_ticks_ = 0; }

    // The cached aura art of a skill, loaded on first request (also when it
    // is empty) and kept for the run.
    const AuraArt& aura_art(int32_t skill_id);

    // A character's share, at the point where its feet are drawn: behind the
    // body the far crystals and the aura's back art; in front of it the near
    // crystals, the aura's front art and the status marks. The interpolation
    // value is unused: nothing here moves between steps.
    void draw_behind(int32_t oid, Point<int16_t> position, float alpha);
    void draw_front(int32_t oid, Point<int16_t> position, float alpha);
    // A monster's status marks, after its body; scale is the monster's own.
    void draw_mob_status(int32_t oid, Point<int16_t> position, Point<int16_t> head, float scale, float alpha) const;
    void draw_crystals(int32_t oid, Point<int16_t> position, bool front);
    void draw_status_marks(const StatusMarks& marks, Point<int16_t> position, Point<int16_t> head,
                           float scale) const;

    // The records as they stand (null when there are none).
    const StatusMarks* mob_marks(int32_t oid) const;
    const StatusMarks* char_marks(int32_t oid) const;
    const std::vector<AuraEntry>* auras_of(int32_t oid) const;
    const CrystalSet* crystals_of(int32_t oid) const;
    uint32_t tick() const { return tick_; }

    // Forgets the records, every art cache and the step counter (tests swap
    // the archives between cases).
    void reset();

private:
    enum StatusStrip { CHILL_STRIP, SNOW_STRIP, STUN_STRIP, FREEZE_STRIP, LANCE_STRIP, STATUS_STRIPS };

    void load_status_art();
    // The crystal art of that skill, loaded on first request and kept for the
    // run: one strip per skill, so characters of different skills drawn in
    // turn do not reload it at every switch.
    const FrameStrip& crystal_art(int32_t skill_id);
    void draw_aura_strips(int32_t oid, Point<int16_t> position, bool front);
    void update_marks(std::unordered_map<int32_t, StatusMarks>& marks);

    std::unordered_map<int32_t, StatusMarks> mob_status_;
    std::unordered_map<int32_t, StatusMarks> char_status_;
    std::unordered_map<int32_t, std::vector<AuraEntry>> auras_;
    std::unordered_map<int32_t, CrystalSet> crystals_;
    int32_t recall_ticks_ = 0;

    std::unordered_map<int32_t, FrameStrip> crystal_art_;
    std::unordered_map<int32_t, AuraArt> aura_art_;
    bool status_art_loaded_ = false;
    FrameStrip status_art_[STATUS_STRIPS];
    uint32_t tick_ = 0;
};

}  // namespace pq
