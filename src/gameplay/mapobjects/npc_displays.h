#pragma once

#include "app/core/point.h"
#include "render/text.h"

#include <cstdint>
#include <string>

namespace pq {

class CharLook;
class QuillBountyState;

// The banner over the city NPC: its geometry (Npc.nx 9010400.img/info
// bannerLT and bannerRB, read once) and the label last built.
struct CityBanner {
    static constexpr Point<int16_t> DEFAULT_OFFSET{-60, -320};
    static constexpr int16_t DEFAULT_WIDTH = 120;
    static constexpr int16_t DEFAULT_HEIGHT = 144;

    bool loaded = false;
    Point<int16_t> offset = DEFAULT_OFFSET;  // top-left corner from the NPC's feet
    int16_t width = DEFAULT_WIDTH;
    int16_t height = DEFAULT_HEIGHT;
    int32_t region = 0;
    bool owned = false;
    std::string owner;
    bool label_built = false;
    Text label;
};

// The process-wide banner record.
CityBanner& city_banner();
// Back to an unread geometry and no label (for tests that replace the archives).
void reset_city_banner();
void load_city_banner_geometry();

// The board of two wanted posters over the bounty NPC drawn at p (its feet
// on the screen).
void draw_bounty_board(QuillBountyState& state, Point<int16_t> p);
// The banner of the city of the map over the city NPC drawn at p: the owner's
// emblem and name, or the town's name while nobody owns the city.
void draw_city_banner(Point<int16_t> p, int32_t map_id, bool flip);

// The town region of a map: its info/region, else the town group it belongs
// to; 0 for a map outside every group.
int32_t map_region(int32_t map_id);
// "Unknown" for ids of 0 or less, the map's name, or "Town <id>" without one.
std::string map_name_or_town(int32_t map_id);

// The head (body head, hair and face of stand1 frame 0) of a look at scale
// s; nothing for a look without body, hair or face.
void draw_head_portrait(const CharLook& look, Point<int16_t> position, float scale, float alpha);

}  // namespace pq
