#pragma once

#include <cstdint>
#include <vector>

#include "data/nx/nx_node.h"

namespace pq {

class Char;
class Player;

// Places a skill's "tile" and "special" animations around the user on the
// Stage's map effect list: twelve random tiles from up to three variants, and
// up to sixteen specials started one interval apart.
void show_skill_map_effects(int32_t skill_id, const Char& user);

// Uploads every bitmap of the subtree to the texture atlas.
void preload_node_bitmaps(NxNode node);
// Keeps every bitmap of the subtree at its own size in the atlas.
void exclude_node_bitmaps_from_upscale(NxNode node);
// The two walks over tile/0..2, effect, effect0 and hit of a skill.
void preload_skill_art(int32_t skill_id);
void exclude_skill_art_from_upscale(int32_t skill_id);

// 2121007, 2221007 and 2321008, whose big tile art stays out of the upscale.
bool is_tile_skill(int32_t skill_id);
// The first time a tile skill is seen in the run, its art is kept from the
// upscale; anything else does nothing.
void mark_tile_skill_art(int32_t skill_id);
// Whether mark_tile_skill_art has handled that skill in this run.
bool is_tile_skill_marked(int32_t skill_id);
// Forgets every mark, as at the start of a run (for tests, which renew the
// renderer that holds the exclusions).
void reset_tile_skill_marks();
// After a map load: marks and preloads the art of each tile skill the player
// has, 2321008, 2121007, 2221007 in that order. Gives the ids handled.
std::vector<int32_t> preload_skill_tiles(const Player& player);

}  // namespace pq
