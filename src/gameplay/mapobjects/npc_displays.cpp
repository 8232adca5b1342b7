/*
 * Draws the displays above two special NPCs, a board with two posters and a city banner, and turns
 * map ids into the town regions and names they need. The banner path reads its geometry once into
 * a shared record, maps the map id to a region, looks up that region's owner in the city state,
 * and rebuilds the cached label only when the region or the owner has changed. Positions are
 * summed in 32 bits and narrowed just before they are drawn.
 */
#include "gameplay/mapobjects/npc_displays.h"

#include "app/map_names.h"
#include "app/string_utils.h"
#include "character/emblem_images.h"
#include "character/look/char_look.h"
#include "character/quill_bounty_state.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "render/color.h"
#include "render/draw_params.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace pq {

namespace {

using P = Point<int16_t>;

int16_t clamp16(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX)); }

// Sums outside the int16_t range stick at its limit instead of wrapping to the other side of the
// screen: 40000 becomes 32767.
P at(int32_t x, int32_t y) { return P(clamp16(x), clamp16(y)); }

// The banner's owner: the city state's entry of kind 0 for the region.
struct CityOwner {
    bool owned = false;
    std::string name;
    // An unowned city is drawn with these defaults, since find_city_owner then returns {}.
    uint8_t colour = 8;
    uint8_t symbol = 0;
};

// Until the server's town-owner list names an owner the banner names the town.
CityOwner find_city_owner(int32_t region) {
    const TownOwner* town = QuillCityState::get().find_town(region);
    // An entry with owner_id 0 counts as unowned, just like a missing entry, and its name and
    // colours are not used.
    if (town == nullptr || town->owner_id == 0)
        return {};
    return {true, town->owner_name, town->colour, town->symbol};
}

int32_t info_region(int32_t map_id) {
    // The range is checked on the 64-bit value before the cast; 0 tells map_region to go on to its
    // table.
    const int64_t region = get_map_node(map_id)["info"]["region"].get_integer(0);
    return region > 0 && region <= INT32_MAX ? static_cast<int32_t>(region) : 0;
}

}  // namespace

CityBanner& city_banner() {
    static CityBanner banner;
    return banner;
}

void reset_city_banner() { city_banner() = CityBanner(); }

void load_city_banner_geometry() {
    CityBanner& banner = city_banner();
    if (banner.loaded)
        return;
    // Set before the data is checked, so a missing or rejected rectangle leaves the defaults
    // standing and is not read again on each draw.
    banner.loaded = true;
    banner.offset = CityBanner::DEFAULT_OFFSET;
    banner.width = CityBanner::DEFAULT_WIDTH;
    banner.height = CityBanner::DEFAULT_HEIGHT;
    const NxNode info = nx_npc[std::to_string(9010400) + ".img"]["info"];
    const NxNode lt = info["bannerLT"];
    const NxNode rb = info["bannerRB"];
    if (lt.data_type() != NxNode::VECTOR || rb.data_type() != NxNode::VECTOR)
        return;
    // The corners give the size: lt (-60, -320) and rb (60, -176) make 120 by 144, the same as the
    // defaults.
    const int64_t width = int64_t{rb.x()} - lt.x();
    const int64_t height = int64_t{rb.y()} - lt.y();
    // A banner too small for its emblem and label is a data fault.
    if (width < 40 || height < 60 || width > INT16_MAX || height > INT16_MAX)
        return;
    // Written only after both checks, so the geometry comes wholly from the data or wholly from
    // the defaults.
    banner.offset = at(lt.x(), lt.y());
    banner.width = static_cast<int16_t>(width);
    banner.height = static_cast<int16_t>(height);
}

void draw_bounty_board(QuillBountyState& state, P p) {
    state.load_art();
    const int32_t x = p.x();
    const int32_t y = p.y();
    for (size_t slot = 0; slot < 2; ++slot) {
        BountyPoster& poster = state.get_posters()[slot];
        if (!poster.shown)
            continue;
        // The contents are placed around x0 + 28, so the two posters' centres lie at x - 40 and x
        // + 40, symmetric about the feet.
        const int32_t x0 = slot == 0 ? x - 68 : x + 12;
        state.get_poster_paper().draw(DrawParams(at(x0, y - 240)));
        draw_head_portrait(poster.look.look, at(x0 + 28, y - 216), 0.68f, 1.0f);
        poster.name.draw(DrawParams(at(x0 + 28, y - 203)));
        // Centres coin and reward as one group, with 11 px for the coin. A reward 25 px wide gives
        // k = 28 - 36 / 2 = 10, so the coin goes to x0 + 10 and the text to x0 + 21.
        const auto k = static_cast<int16_t>(28 - (poster.reward.width() + 11) / 2);
        state.get_poster_coin().draw(DrawParams(at(x0 + k, y - 184)));
        poster.reward.draw(DrawParams(at(x0 + k + 11, y - 191)));
        if (!poster.open) {
            // Drawn after the portrait and the reward so that the cross lies over them, and the
            // stamp over the cross.
            state.get_poster_cross().draw(DrawParams(at(x0 + 7, y - 233)));
            const Texture& stamp = state.get_mark(poster.stamp, true);
            if (stamp.is_valid())
                stamp.draw(DrawParams(at(x0 + 28, y - 214)));
        }
    }
}

void draw_city_banner(P p, int32_t map_id, bool flip) {
    load_city_banner_geometry();
    CityBanner& banner = city_banner();

    // A map outside the town groups is a region of its own.
    int32_t region = map_region(map_id);
    if (region == 0)
        region = map_id;
    const CityOwner owner = find_city_owner(region);

    // Only what the label's text depends on is compared. Colour and symbol are taken from owner on
    // each draw, so a change of those needs no rebuild.
    if (!banner.label_built || region != banner.region || owner.owned != banner.owned || owner.name != banner.owner) {
        banner.label_built = true;
        banner.region = region;
        banner.owned = owner.owned;
        banner.owner = owner.name;
        const std::string text = owner.owned ? owner.name : map_name_or_town(region);
        // Keeps 10 px of the width free: a banner of 120 px leaves 110 for the label. The smaller
        // font is tried before the text is shortened.
        const int16_t fit = static_cast<int16_t>(banner.width - 10);
        banner.label = Text(Text::BOLD_15, Text::CENTER, Text::WHITE, text);
        if (banner.label.width() > fit)
            banner.label = Text(Text::BOLD_12, Text::CENTER, Text::WHITE, text);
        shorten_with_dots(banner.label, fit);
    }

    const int32_t width = banner.width;
    const int32_t height = banner.height;
    // The flipped left edge is the negated right edge. Offset -60 with width 120 stays at -60,
    // while offset -20 becomes -100.
    const P offset = flip ? at(-(banner.offset.x() + width), banner.offset.y()) : banner.offset;
    const int32_t tx = p.x() + offset.x();
    const int32_t ty = p.y() + offset.y();

    EmblemImages& emblems = EmblemImages::get();
    emblems.draw_cloth(at(tx, ty), banner.width, banner.height, owner.colour);

    // Fits a 96 px emblem into the banner less 44 px of height and 20 px of width. The default
    // size gives 100 / 96, capped at 1, so n is 96; a 40 by 60 banner gives 16 / 96, raised to
    // 0.3, so n is 28.
    const float scale = std::clamp(std::min((height - 44) / 96.0f, (width - 20) / 96.0f), 0.3f, 1.0f);
    const auto n = static_cast<int16_t>(std::trunc(scale * 96.0f));
    const int32_t cx = tx + width / 2;
    // The emblem's top edge is 8 px below the banner's. With n = 96 its centre is at ty + 56 and
    // the label goes to ty + 102.
    const int32_t ey = ty + 8 + n / 2;
    constexpr uint8_t SIZE_96 = 4;
    emblems.draw(at(cx, ey), owner.symbol, owner.colour, SIZE_96, scale, 1.0f);

    // A dark outline keeps the white label readable on any cloth.
    const int32_t label_y = ey + n / 2 - 2;
    constexpr std::array<std::pair<int8_t, int8_t>, 8> OUTLINE = {
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    for (const auto& [dx, dy] : OUTLINE)
        banner.label.draw(DrawParams(at(cx + dx, label_y + dy), Color(0.16f, 0.12f, 0.16f, 1.0f)));
    // The white copy comes last so that it covers the middle of the eight dark ones.
    banner.label.draw(DrawParams(at(cx, label_y), Color(1.0f, 1.0f, 1.0f, 1.0f)));
}

int32_t map_region(int32_t map_id) {
    // A region in the map's own data wins over the table below.
    if (const int32_t region = info_region(map_id); region > 0)
        return region;
    struct Group {
        int32_t region;
        int32_t first;
        int32_t last;
        int32_t extra;
    };
    constexpr std::array<Group, 4> GROUPS = {{{100000000, 100010000, 100040000, 100140000},
                                              {100050000, 100060000, 100090000, 100150000},
                                              {100100000, 100110000, 100130000, 100160000},
                                              {100170000, 100170000, 100190000, 100170000}}};
    // A map matches by the region id itself, the extra id or the inclusive range: 100020000 gives
    // 100000000, while 100045000 fits no row and gives 0.
    for (const Group& group : GROUPS)
        if (map_id == group.region || map_id == group.extra || (map_id >= group.first && map_id <= group.last))
            return group.region;
    return 0;
}

std::string map_name_or_town(int32_t map_id) {
    if (map_id <= 0)
        return "Unknown";
    std::string name = load_map_strings(map_id).name;
    return name.empty() ? "Town " + std::to_string(map_id) : name;
}

void draw_head_portrait(const CharLook& look, P position, float scale, float alpha) {
    const Body* body = look.get_body();
    const Hair* hair = look.get_hair();
    const Face* face = look.get_face();
    if (body == nullptr || hair == nullptr || face == nullptr)
        return;
    const BodyDrawInfo& info = CharLook::get_drawinfo();
    const P neck = info.get_neck_position(Stance::STAND1, 0);
    const P face_offset = info.get_face_position(Stance::STAND1, 0);
    const auto round = [](double v) { return static_cast<int32_t>(std::lround(v)); };
    // Subtracting the scaled neck offset puts the neck at a fixed point whatever the body's own
    // offsets are. At scale 0.68 that point is position + (-1, 13), from -0.68 and 12.58 rounded.
    const P base = at(position.x() + round(-scale) - round(neck.x() * scale),
                      position.y() + round(18.5 * scale) - round(neck.y() * scale));
    const DrawParams args(base, base, {}, scale, scale, Color(1.0f, 1.0f, 1.0f, alpha), 0.0f);
    body->draw(Stance::STAND1, BodyLayer::HEAD, 0, args);
    hair->draw(Stance::STAND1, HairLayer::HAIR_SHADE, 0, args);
    hair->draw(Stance::STAND1, HairLayer::HAIR, 0, args);
    // Only the face is shifted by face_offset. It comes before HAIR_OVER_HEAD so that this layer
    // can cover it.
    face->draw(Expression::DEFAULT, 0, args + face_offset);
    hair->draw(Stance::STAND1, HairLayer::HAIR_OVER_HEAD, 0, args);
}

}  // namespace pq
