/*
 * Shows a picture of the world with a spot for each map listed in the art, the territories of town
 * owners and a marker where the player is. The constructor reads the spots once and settles each
 * one's region; update follows the player's map and advances the angle that drives both the ring's
 * fading and the marker's bobbing. draw paints the background, territories, marker and then the
 * base element. Closing only deactivates the window.
 */
#include "ui/windows/maps/ui_world_map.h"

#include "app/map_names.h"
#include "app/string_utils.h"
#include "character/emblem_images.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace pq {

namespace {

constexpr uint16_t BT_CLOSE = 0;
constexpr int16_t CLOSE_RIGHT = 22;
constexpr int16_t CLOSE_TOP = 6;
constexpr int16_t DRAG_HEIGHT = 20;
// The territory emblem sits up and to the right of its spot.
constexpr int16_t EMBLEM_OFFSET = 19;
constexpr uint8_t EMBLEM_SIZE_20 = 1;
constexpr float TERRITORY_RING_ALPHA = 0.9f;
constexpr int16_t MARKER_LIFT = 30;

NxNode picture_node() { return nx_ui["UIWindow2.img"]["QuillWorldMap"]; }

int16_t clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

Point<int16_t> vector_of(NxNode node) {
    const auto [x, y] = node.get_vector();
    return {clamp16(x), clamp16(y)};
}

int32_t clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The picture's own region entry wins, even when it holds 0; then the map's
// own info; then the built-in table.
int32_t region_of(NxNode picture, const std::string& name, int32_t map_id) {
    if (const NxNode entry = picture["region"][name]; entry.exists())
        return clamp32(entry.get_integer(0));
    const int64_t info = get_map_node(map_id)["info"]["region"].get_integer(0);
    // A region of 0 or less in the map's info counts as unset and leads to the table, unlike a 0
    // in the picture's own entry, which is final.
    if (info > 0)
        return clamp32(info);
    return builtin_world_region(map_id);
}

Point<int16_t> offset(Point<int16_t> base, int32_t x, int32_t y) {
    // The sum is made in 64 bits and then held at the 16-bit limits, so 32000 + 1000 gives 32767
    // instead of wrapping to a negative place.
    return {clamp16(int64_t{base.x()} + x), clamp16(int64_t{base.y()} + y)};
}

}  // namespace

int32_t builtin_world_region(int32_t map_id) {
    struct Row {
        int32_t region;
        int32_t first;
        int32_t last;
        int32_t extra;
    };
    // Each town: itself, a run of neighbouring maps and one more map.
    static constexpr Row ROWS[] = {
        {100000000, 100010000, 100040000, 100140000},
        {100050000, 100060000, 100090000, 100150000},
        {100100000, 100110000, 100130000, 100160000},
        {100170000, 100170000, 100190000, 100170000},
    };
    // For example, 100070000 lies in the run of the second row and gives 100050000, and 100160000
    // is the extra map of 100100000. The last row has no separate extra map and repeats its town
    // there. Ids outside the table give 0, meaning no region.
    for (const Row& row : ROWS)
        if (map_id == row.region || map_id == row.extra || (map_id >= row.first && map_id <= row.last))
            return row.region;
    return 0;
}

UIWorldMap::UIWorldMap() : UIDragElement<PosMAP>(Point<int16_t>(0, DRAG_HEIGHT)) {
    const NxNode picture = picture_node();
    background_ = Texture(picture["backgrnd"]);
    here_marker_ = Texture(picture["here"]);
    here_ring_ = Texture(picture["ring"]);
    // The size must be known before the close button is made, since the button is placed from the
    // right edge.
    dimension = background_.get_dimensions();
    drag_area = {dimension.x(), DRAG_HEIGHT};

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(
        nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(static_cast<int16_t>(dimension.x() - CLOSE_RIGHT), CLOSE_TOP));

    if (position == UNPLACED) {
        const Point<int16_t> screen = ui_screen_size();
        const int32_t x = (int32_t{screen.x()} - dimension.x()) / 2;
        // On a screen lower than the picture the centred y would be negative; holding it at 0
        // keeps the drag strip and the close button within reach. The x may go negative.
        const int32_t y = std::clamp<int32_t>((int32_t{screen.y()} - dimension.y()) / 2, 0, MAX_CENTRED_Y);
        position = {clamp16(x), clamp16(y)};
    }

    build_spots();
    refresh_here();
}

void UIWorldMap::build_spots() {
    const NxNode picture = picture_node();
    for (NxNode child : picture["spot"]) {
        const std::string name = child.name();
        int32_t map_id = 0;
        // Children are named by map id. Names that do not parse, and ids of 0 or less, are
        // skipped.
        if (!parse_leading_int(name, map_id) || map_id <= 0)
            continue;
        spots_.push_back({map_id, region_of(picture, name, map_id), vector_of(child)});
    }
}

void UIWorldMap::refresh_here() {
    here_map_id_ = UI::get().host().map_id();
    const NxNode spot = picture_node()["spot"][std::to_string(here_map_id_)];
    // On a map without a spot the marker disappears. The old here_position_ is kept but not used
    // while has_here_ is false.
    has_here_ = spot.exists();
    if (has_here_)
        here_position_ = vector_of(spot);
}

void UIWorldMap::update() {
    if (UI::get().host().map_id() != here_map_id_)
        refresh_here();
    pulse_angle_ += PULSE_STEP;
    // Subtracting a turn, rather than setting 0, carries the remainder over, so the pulse has no
    // jump and the angle stays small.
    if (pulse_angle_ > FULL_TURN)
        pulse_angle_ -= FULL_TURN;
    UIElement::update();
}

// The sine runs from -1 to 1, so the alpha runs from 0.10 to 1.00 and the ring never vanishes
// completely.
float UIWorldMap::ring_alpha() const { return 0.55f + 0.45f * std::sin(pulse_angle_); }

void UIWorldMap::draw_territories() const {
    const QuillCityState& city = QuillCityState::get();
    if (city.town_owners.empty())
        return;
    EmblemImages& emblems = EmblemImages::get();
    // Rings take a full pass of their own before the emblems, so a neighbouring spot's ring cannot
    // cover an emblem. A spot gets the ring of the town that its region names, so the maps around
    // a town share its owner's colour.
    for (const WorldMapSpot& spot : spots_) {
        if (spot.region == 0)
            continue;
        const TownOwner* town = city.find(TownOwner::TOWN, spot.region);
        if (town != nullptr && town->owner_id != 0)
            emblems.draw_ring(offset(position, spot.position.x(), spot.position.y()), town->colour,
                              TERRITORY_RING_ALPHA);
    }
    for (const WorldMapSpot& spot : spots_) {
        // A town record with an owner wins; a missing or ownerless one falls back to the record of
        // the single map. Unlike the rings, this looks up the spot's own id, so a neighbouring map
        // shows no emblem just because its town is owned.
        const TownOwner* owned = city.find(TownOwner::TOWN, spot.map_id);
        if (owned == nullptr || owned->owner_id == 0)
            owned = city.find(TownOwner::SINGLE_MAP, spot.map_id);
        if (owned == nullptr || owned->owner_id == 0)
            continue;
        emblems.draw(offset(position, spot.position.x() + EMBLEM_OFFSET, spot.position.y() - EMBLEM_OFFSET),
                     owned->symbol, owned->colour, EMBLEM_SIZE_20, 1.0f, 1.0f);
    }
}

void UIWorldMap::draw(float alpha) const {
    background_.draw(DrawParams(position));
    draw_territories();
    if (has_here_) {
        // The same sine moves the marker by -2 to 2 pixels, so it floats 32 to 28 above the spot
        // and is lowest when the ring is brightest.
        const float s = std::sin(pulse_angle_);
        here_ring_.draw(DrawParams(offset(position, here_position_.x(), here_position_.y()),
                                   Color(1.0f, 1.0f, 1.0f, ring_alpha())));
        here_marker_.draw(DrawParams(
            offset(position, here_position_.x(), here_position_.y() - MARKER_LIFT + std::lround(2.0f * s))));
    }
    UIElement::draw(alpha);
}

Button::State UIWorldMap::button_pressed(uint16_t id) {
    if (id == BT_CLOSE)
        deactivate();
    return Button::NORMAL;
}

void UIWorldMap::send_key(int32_t, bool pressed, bool escape) {
    // Other keys, and the release of Escape, do nothing.
    if (escape && pressed)
        deactivate();
}

}  // namespace pq
