/*
 * Places a skill's tile and special animations on the Stage's effect list, and prepares skill art
 * for the texture atlas. The preload and exclude functions share the same tree walks and differ
 * only in the renderer call made for each bitmap. A set of ids shared by the whole program
 * remembers which tile skills already had their art excluded from the upscale.
 */
#include "gameplay/combat/skill/skill_map_effects.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "character/char.h"
#include "character/player/player.h"
#include "character/stats/random_between.h"
#include "data/cache/skill_data.h"
#include "gameplay/combat/skill/skill.h"
#include "gameplay/stage/stage.h"
#include "render/graphics_gl.h"

namespace pq {

namespace {

constexpr std::array<int32_t, 3> TILE_SKILLS = {2321008, 2121007, 2221007};
constexpr int8_t EFFECT_Z = 7;
constexpr int32_t TILE_COUNT = 12;
constexpr int32_t MAX_SPECIALS = 16;

std::unordered_set<int32_t>& tile_skill_ids() {
    static std::unordered_set<int32_t> ids;
    return ids;
}

// Goes depth first and also descends into the children of a bitmap node, since a frame may hold
// further nodes.
template <typename Visit>
void walk_bitmaps(NxNode node, const Visit& visit) {
    if (node.data_type() == NxNode::BITMAP) {
        visit(node.get_bitmap());
    }
    for (const NxNode child : node) {
        walk_bitmaps(child, visit);
    }
}

// The names are listed once here so that preloading and exclusion cover the same bitmaps.
template <typename Visit>
void walk_skill_art(int32_t skill_id, const Visit& visit) {
    const NxNode skill = skill_node(skill_id);
    for (const char* name : {"0", "1", "2"}) {
        walk_bitmaps(skill["tile"][name], visit);
    }
    for (const char* name : {"effect", "effect0", "hit"}) {
        walk_bitmaps(skill[name], visit);
    }
}

int16_t clamp16(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, -32768, 32767)); }

}  // namespace

void preload_node_bitmaps(NxNode node) {
    walk_bitmaps(node, [](const NxBitmap& bitmap) { GraphicsGL::get().add_bitmap(bitmap); });
}

void exclude_node_bitmaps_from_upscale(NxNode node) {
    walk_bitmaps(node, [](const NxBitmap& bitmap) { GraphicsGL::get().exclude_from_upscale(bitmap); });
}

void preload_skill_art(int32_t skill_id) {
    walk_skill_art(skill_id, [](const NxBitmap& bitmap) { GraphicsGL::get().add_bitmap(bitmap); });
}

void exclude_skill_art_from_upscale(int32_t skill_id) {
    walk_skill_art(skill_id, [](const NxBitmap& bitmap) { GraphicsGL::get().exclude_from_upscale(bitmap); });
}

bool is_tile_skill(int32_t skill_id) {
    return std::find(TILE_SKILLS.begin(), TILE_SKILLS.end(), skill_id) != TILE_SKILLS.end();
}

void mark_tile_skill_art(int32_t skill_id) {
    // Other skills never enter the set, and insert reports true only for a new id, so the
    // exclusion walk runs once per id until the marks are reset.
    if (is_tile_skill(skill_id) && tile_skill_ids().insert(skill_id).second) {
        exclude_skill_art_from_upscale(skill_id);
    }
}

bool is_tile_skill_marked(int32_t skill_id) { return tile_skill_ids().contains(skill_id); }

void reset_tile_skill_marks() { tile_skill_ids().clear(); }

std::vector<int32_t> preload_skill_tiles(const Player& player) {
    std::vector<int32_t> handled;
    for (const int32_t id : TILE_SKILLS) {
        if (player.get_skill_level(id) > 0) {
            // Marking comes before the upload so that the renderer knows the exclusions when it
            // receives the bitmaps.
            mark_tile_skill_art(id);
            preload_skill_art(id);
            handled.push_back(id);
        }
    }
    return handled;
}

void show_skill_map_effects(int32_t skill_id, const Char& user) {
    mark_tile_skill_art(skill_id);
    const NxNode skill = skill_node(skill_id);
    const Point<int16_t> p = user.get_position();
    MapEffectList& effects = Stage::get().get_effect_list();

    const NxNode tiles = skill["tile"];
    int32_t variants = 0;
    // Only the number of usable tiles is kept, and it later stands for the names from 0 upward, so
    // the archive has to number them without a gap.
    for (const NxNode tile : tiles) {
        if (tile["0"].data_type() == NxNode::BITMAP) {
            ++variants;
        }
    }
    variants = std::min(variants, 3);
    if (variants >= 1) {
        for (int32_t i = 0; i < TILE_COUNT; ++i) {
            const int32_t variant = random_between(0, variants);
            // For a user at (1000, 500) the tiles spread over x 650 to 1350 and y 360 to 520,
            // mostly above the feet.
            const int32_t x = p.x() - 350 + random_between(0, 700);
            const int32_t y = p.y() - 140 + random_between(0, 160);
            effects.add(tiles[std::to_string(variant)], {clamp16(x), clamp16(y)}, EFFECT_Z, false, 0);
        }
    }

    const NxNode special = skill["special"];
    const int64_t count = special["count"].get_integer();
    // Without a bitmap in special/0/0 there is nothing more to show; tiles placed above stay.
    if (special["0"]["0"].data_type() != NxNode::BITMAP) {
        return;
    }
    // A lone special appears on the user at once and needs neither interval nor range.
    if (count <= 1) {
        effects.add(special["0"], p, EFFECT_Z, false, 0);
        return;
    }
    int64_t interval = special["interval"].get_integer();
    // Intervals under 40, zero included, are replaced by 90, which spreads sixteen specials over
    // 1350 ms.
    if (interval < 40) {
        interval = 90;
    }
    interval = std::min<int64_t>(interval, 32767);
    // A user without the skill still gets the range of level 1.
    const int32_t level = std::max(1, user.get_skill_level(skill_id));
    const Rectangle<int16_t> box = SkillData::get(skill_id).get_stats(level).range;
    int32_t left = std::min(box.left(), box.right());
    int32_t width = std::max(box.left(), box.right()) - left;
    // A box from -10 to 10 is only 20 wide, so the specials spread from 200 left to 200 right of
    // the user instead.
    if (width < 40) {
        left = -200;
        width = 400;
    }
    // Negative is up: a top of -120 is used as it is, while 0 or -20 gives the default height of
    // 140 above the user.
    const int32_t top = box.top() < -20 ? box.top() : -140;
    const int64_t shown = std::min<int64_t>(count, MAX_SPECIALS);
    for (int64_t i = 0; i < shown; ++i) {
        const int32_t x = p.x() + left + random_between(0, width);
        // An archive interval above 2184 ms would wrap a 16-bit start delay.
        const int64_t delay = std::min<int64_t>(i * interval, 32767);
        effects.add(special["0"], {clamp16(x), clamp16(p.y() + top)}, EFFECT_Z, false, static_cast<int16_t>(delay));
    }
}

}  // namespace pq
