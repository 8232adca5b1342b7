#pragma once

#include "app/core/point.h"
#include "render/text.h"
#include "render/texture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

class PacketReader;

// An owner change of a town (mode 2), as the handler announces it.
struct CityOwnerChange {
    int32_t town = 0;  // the town's map id
    std::string owner_name;
    std::string owner_tag;
    uint8_t symbol = 0;  // emblem of the new owner, 0..16
    uint8_t colour = 0;  // 0..7
};

// One entry of the server's town-owner list.
struct TownOwner {
    static constexpr uint8_t TOWN = 0;
    static constexpr uint8_t SINGLE_MAP = 1;

    uint8_t kind = TOWN;
    int32_t region_id = 0;  // a town id for kind 0, a map id for kind 1
    int32_t owner_id = 0;  // 0: nobody owns it
    std::string owner_name;
    uint8_t symbol = 0;  // emblem symbol 0..16
    uint8_t colour = 0;  // emblem colour 0..7
};

// Who put gold into the alliance bank, and how much.
struct AllianceDepositor {
    std::string name;
    int64_t gold = 0;
};

// The city feature's state as the rest of the client reads it: the
// alliance's bank, Siege and emblem, and which side owns each town, each with
// a counter that changes whenever its part does, so readers rebuild what
// they made from it. The server's city packet (428) fills them; until it
// arrives nobody owns anything and the counters stay 0.
class QuillCityState {
public:
    static QuillCityState& get();

    // Alliance block (mode 0).
    bool alliance_known = false;
    int64_t alliance_gold = 0;
    uint8_t siege_level = 0;
    int64_t next_level_price = 0;  // 0 or less at the highest level
    std::vector<AllianceDepositor> depositors;
    std::vector<int32_t> held_towns;
    uint8_t emblem_symbol = 0;  // 0..16
    uint8_t emblem_colour = 0;  // 0..7
    bool has_emblem = false;
    int64_t emblem_price = 0;
    int32_t alliance_version = 0;

    // Monument block (mode 1): the monument of the town the player is in.
    bool monument_shown = false;
    int32_t monument_town = 0;
    int32_t owner_id = 0;  // 0: nobody owns it, and both names are empty
    std::string owner_name;
    std::string owner_tag;
    int32_t monument_hp = 0;
    int32_t monument_max_hp = 1;  // at least 1
    int32_t shield_seconds = 0;  // when the block arrived; 0 or less: none
    bool hits_count = false;  // the player's hits damage the monument
    uint8_t owner_symbol = 0;  // 0..16
    uint8_t owner_colour = 0;  // 0..7
    int32_t steps_since_update = 0;
    int32_t shown_second = -1;  // -1: the monument texts need a rebuild
    // Set by the monument's draw in each frame it is drawn; the plate is
    // drawn from them.
    bool plate_pending = false;
    Point<int16_t> plate_anchor;
    int16_t plate_top = 0;
    Point<int16_t> crest_offset{0, -146};  // the owner's emblem on the monument
    int64_t last_hit_time = 0;  // GameClock ms of the last counted siege hit
    bool hit_counted = false;  // whether last_hit_time holds a hit yet

    // Owner-change announcement (mode 2); survives a map change.
    int32_t announce_time_left = 0;  // milliseconds; 0: hidden
    uint8_t announce_symbol = 0;
    uint8_t announce_colour = 0;
    Text announce_line;
    Text announce_notice;

    // Town-owner list (mode 3).
    std::vector<TownOwner> town_owners;
    int32_t town_owners_version = 0;

    // The monument plate's texts, rebuilt at each mode 1; while a shield
    // runs, the shield line also once a second.
    Text name_text;
    Text owner_text;
    Text hp_text;
    Text shield_text;
    Text hits_text;
    // The plate and banner art, read once.
    bool art_loaded = false;
    Texture plate_top_art;
    Texture plate_mid_art;
    Texture plate_bottom_art;
    Texture bar_track_art;
    Texture bar_frame_art;
    Texture bar_fill_art;
    Texture bar_shield_art;
    Texture announce_left_art;
    Texture announce_mid_art;
    Texture announce_right_art;

    // Reads the mode byte and, for the modes kept here (0 to 3), the whole
    // body before anything is stored, so a cut body leaves the state as it
    // was (the reader throws). A mode 2 fills `change` and starts its
    // announcement. Returns the mode; other modes read nothing more.
    int8_t read_packet(PacketReader& reader, CityOwnerChange& change);

    // The two lines of the owner-change panel, shown for 6 seconds.
    void announce_owner_change(const CityOwnerChange& change);
    // Forgets the monument (the player left the map); the announcement and
    // the alliance block stay.
    void clear_monument();
    // What one of the player's hits takes off the monument: 0 without a
    // monument whose hits count, without a Siege level, or within
    // "cityHitGapMs" of the last counted hit; else the hit is counted and
    // worth "citySiegeHit" of the level (Etc.nx QuillBalance.img).
    int32_t siege_hit_damage();

    // One 8 ms step: the monument's clock, a new shield second, and the
    // banner's countdown.
    void update();
    // The plate's texts, at each mode 1.
    void rebuild_monument_texts();
    // The shield line alone, once a second while a shield runs.
    void rebuild_shield_text();
    // The plate over the monument, in the world pass; only in a frame in
    // which the monument was drawn.
    void draw_monument_plate();
    // The owner-change banner at the top of the screen.
    void draw_announcement() const;
    // Reads the plate and banner art and the monument's crest offset once.
    void load_art();
    // Called by the monument's draw each frame with its screen position and
    // the top of its art: the plate's anchor, and the owner's emblem on the
    // monument.
    void mark_monument_drawn(Point<int16_t> position, int16_t sprite_top);

    // Replaces the whole list; the counter moves on.
    void set_town_owners(std::vector<TownOwner> owners);

    // The first town-region entry of that region; null when there is none.
    const TownOwner* find_town(int32_t region_id) const { return find(TownOwner::TOWN, region_id); }
    // The first entry of that kind for that region or map; null when none.
    const TownOwner* find(uint8_t kind, int32_t region_id) const;

    // Forgets the alliance block (the player left the guild or entered the
    // game); its counter moves on so readers notice.
    void clear_alliance();

    // Back to the start-up state (tests).
    void reset();

private:
    void read_alliance(PacketReader& reader);
    void read_monument(PacketReader& reader);
    void read_town_owners(PacketReader& reader);
};

}  // namespace pq
