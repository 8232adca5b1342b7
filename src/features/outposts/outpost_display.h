#pragma once

#include "app/core/point.h"
#include "features/outposts/stretched_bar_art.h"
#include "render/animation.h"
#include "render/text.h"
#include "render/texture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

class PacketReader;

// One outpost of the current map as the server last described it, with the
// texts its labels show.
struct OutpostRecord {
    static constexpr uint8_t NO_CAPTURE = 0;
    static constexpr uint8_t TAKING = 1;
    static constexpr uint8_t PAUSED = 2;     // an enemy is at the flag
    static constexpr uint8_t RESETTING = 3;  // nobody is at the flag

    int32_t id = 0;
    Point<int16_t> position;  // the flag, in map coordinates
    int16_t radius = 0;       // half the ground ring's width; drawn as at least 16
    int32_t owner_id = 0;     // holding alliance; 0 = free
    std::string owner_name;
    int32_t capturer_id = 0;  // alliance taking it; 0 = none
    std::string capturer_name;
    uint8_t held_seconds = 0;
    uint8_t needed_seconds = 1;  // never 0
    uint8_t capture_state = NO_CAPTURE;
    uint8_t reset_seconds = 0;  // until a resetting capture is dropped
    uint8_t exp_bonus = 0;      // percent
    uint8_t drop_bonus = 0;     // percent

    Animation flag;  // "held" art when owned, "free" art when free
    Text owner_text;
    Text bonus_text;
    Text progress_text;
    Text state_text;
    Text hud_text;                   // the screen pill's line
    bool bonus_applies = false;      // the player enjoys this outpost's bonus
    int32_t steps_since_update = 0;  // since the packet that described it
    int32_t pulse_steps = 0;         // the ring's pulse; kept across packets

    // A capture in any state: its box shows on the stage.
    bool is_contested() const { return capturer_id != 0 && capture_state != NO_CAPTURE; }
    // A capture going on now, not paused or resetting.
    bool is_being_taken() const { return capturer_id != 0 && capture_state == TAKING; }
};

// The outposts of the current map: their state from the server's outpost
// packet (424), their label texts, and their drawing on the stage (rings and
// flags in the world, labels and a capture box above each flag, and a pill
// on the screen with the bonus the player enjoys). The list is empty until
// a packet arrives and again after every map change.
class OutpostDisplay {
public:
    std::vector<OutpostRecord> outposts;
    int32_t last_guild_id = -1;   // the guild the texts were built for
    int64_t last_city_stamp = 0;  // the city data the texts were built for

    const std::vector<OutpostRecord>& get_outposts() const { return outposts; }

    // Reads every record of the packet before anything changes, so a cut
    // packet (the reader throws) keeps the outposts drawn. An outpost that
    // keeps its id and its owned or free state keeps its flag animation and
    // ring pulse.
    void read_packet(PacketReader& reader);
    // The owner, bonus and pill texts, and whether the bonus applies: in full
    // to a member of the owning alliance, halved to a citizen of its city
    // (in no guild) standing in one of its regions.
    void build_texts(OutpostRecord& outpost) const;
    // The capture box's two lines.
    static void build_capture_texts(OutpostRecord& outpost);
    // One 8 ms step: flags and counters move on, and the texts are rebuilt
    // when the player's guild or the city data changed.
    void update();
    // The player left the map; the art stays.
    void clear() { outposts.clear(); }

    // Reads the art once, from UI.nx UIWindow2.img/QuillOutpost.
    void load_art();
    // Ground rings and flags, in the world pass before the characters.
    void draw_rings(double camera_x, double camera_y, float alpha) const;
    // Label plates over each flag, capture boxes, then the bonus pill at the
    // top right of the screen.
    void draw_labels(double camera_x, double camera_y) const;
    // The capture box centred on x with its top at y.
    void draw_capture(const OutpostRecord& outpost, int16_t x, int16_t y) const;

    // The lowest y of the bonus pill, 0 while no outpost's bonus applies.
    int16_t panel_bottom() const;

    // The mini map's marker: the held one for an owned outpost, else the free
    // one.
    const Texture& icon_for(const OutpostRecord& outpost);

    // Back to the start-up state, the art forgotten (tests).
    void reset();

private:
    // The last outpost in list order whose bonus applies, or null.
    const OutpostRecord* pill_outpost() const;

    bool art_loaded_ = false;
    Animation free_flag_;
    Animation held_flag_;
    StretchedBarArt free_ring_;
    StretchedBarArt held_ring_;
    StretchedBarArt box_;
    StretchedBarArt pill_;
    Texture bar_track_;
    Texture bar_frame_;
    std::array<Texture, 3> bar_fills_;  // taking, paused, resetting
    Texture free_icon_;
    Texture held_icon_;
};

OutpostDisplay& outpost_display();

}  // namespace pq
