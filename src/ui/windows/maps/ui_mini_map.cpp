/*
 * Projects map positions onto a small picture and draws dots, outpost icons and an owner title
 * over it. update notices a new map or a new version of the town owners and refreshes the cached
 * art, projection and title; draw and send_cursor then work from that cache and from the live
 * positions of the host. Both place their dots through to_minimap, so a tooltip matches what is
 * seen. Without a canvas, drawing and tooltips are skipped. The key handler toggles the window and
 * stores the result in the configuration.
 */
#include "ui/windows/maps/ui_mini_map.h"

#include "app/core/configuration.h"
#include "app/map_names.h"
#include "app/string_utils.h"
#include "character/emblem_images.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pq {

namespace {

using P = Point<int16_t>;

// The tint of the title's separator.
const Color TITLE_SEPARATOR_COLOUR(196.0f / 255.0f, 206.0f / 255.0f, 236.0f / 255.0f, 1.0f);
constexpr const char* TITLE_SEPARATOR = "\xC2\xB7";  // a middle dot
// The owner's name needs at least this much room, else no title is shown.
constexpr int32_t MIN_OWNER_ROOM = 24;

// Hover reach around an NPC dot and an outpost marker, relative to the
// projected point.
constexpr int32_t NPC_REACH_X = 5;
// The reach goes mostly upwards from the projected point. For an NPC at (50, 50) it covers x 45 to
// 55 and y 40 to 51; for an outpost at (100, 80) it covers x 97 to 109 and y 65 to 81.
constexpr int32_t NPC_REACH_UP = 10;
constexpr int32_t NPC_REACH_DOWN = 1;
constexpr int32_t OUTPOST_REACH_LEFT = 3;
constexpr int32_t OUTPOST_REACH_RIGHT = 9;
constexpr int32_t OUTPOST_REACH_UP = 15;
constexpr int32_t OUTPOST_REACH_DOWN = 1;
// Steps of each phase of the blinking of an outpost being taken.
constexpr uint32_t OUTPOST_BLINK_STEPS = 30;
// The MiniMapType value of a hidden mini map; the window writes only it and 0.
constexpr int32_t HIDDEN_TYPE = 3;

int16_t clamp_to_int16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

P vector_point(NxNode node) {
    const auto [x, y] = node.get_vector();
    return {clamp_to_int16(x), clamp_to_int16(y)};
}

// One axis of the projection: archive scales may be huge or not a number,
// so the value is held in 16 bits (a NaN goes to the box's first corner)
// before the box holds it.
int16_t project_axis(int16_t value, float scale, float offset, int16_t low, int16_t high) {
    // Scales and offsets in double, then rounds to the nearest pixel. With scale 0.125, offset 20
    // and a box from 5 to 200, the value 1000 lands on 145, while 3000 gives 395 and is held at
    // 200.
    const double projected = std::round(static_cast<double>(value) * scale + offset);
    constexpr double LOWEST = INT16_MIN;
    constexpr double HIGHEST = INT16_MAX;
    // The NaN test must come before the clamp: std::clamp passes a NaN through, and converting
    // that to an integer is undefined.
    const int16_t pixel = std::isnan(projected) ? low : static_cast<int16_t>(std::clamp(projected, LOWEST, HIGHEST));
    // The upper bound first: a box with swapped corners pins every dot to its
    // first corner.
    return std::max(low, std::min(pixel, high));
}

int32_t parse_minimap_type() {
    int32_t type = 0;
    // A setting that cannot be parsed counts as 0, so the mini map is shown.
    if (!parse_leading_int(Configuration::get<MiniMapType>().get_string(), type))
        type = 0;
    return type;
}

bool near_npc(P rel, P dot) {
    return std::abs(rel.x() - dot.x()) <= NPC_REACH_X && rel.y() >= dot.y() - NPC_REACH_UP &&
           rel.y() <= dot.y() + NPC_REACH_DOWN;
}

bool near_outpost(P rel, P mark) {
    return rel.x() >= mark.x() - OUTPOST_REACH_LEFT && rel.x() <= mark.x() + OUTPOST_REACH_RIGHT &&
           rel.y() >= mark.y() - OUTPOST_REACH_UP && rel.y() <= mark.y() + OUTPOST_REACH_DOWN;
}

}  // namespace

int32_t town_of_map(int32_t map_id) {
    // Only the town itself and one further map count. The neighbouring maps that
    // builtin_world_region also assigns to a town, such as 100010000, give 0 here and so have no
    // title.
    switch (map_id) {
    case 100000000:
    case 100140000:
        return 100000000;
    case 100050000:
    case 100150000:
        return 100050000;
    case 100100000:
    case 100160000:
        return 100100000;
    default:
        return 0;
    }
}

std::string outpost_tooltip(const OutpostRecord& outpost) {
    // The owner's id decides, not the name: id 0 reads "Free" even if a name is set. A free
    // outpost being taken by Ann reads "Outpost: Free (Ann taking it)".
    std::string text = "Outpost: " + (outpost.owner_id != 0 ? outpost.owner_name : std::string("Free"));
    // Only while taking: a paused or resetting capture is told by its box on
    // the stage.
    if (outpost.is_being_taken())
        text += " (" + outpost.capturer_name + " taking it)";
    return text;
}

Color emblem_text_colours(uint8_t colour) {
    return city_color(colour, 1.0f);
}

UIMiniMap::UIMiniMap() : UIDragElement<PosMINIMAP>(P(0, DRAG_HEIGHT)) {
    const NxNode dots = nx_ui["UIWindow2.img"]["QuillMiniMap"]["dot"];
    dot_me_ = Texture(dots["me"]);
    dot_player_ = Texture(dots["player"]);
    dot_npc_ = Texture(dots["npc"]);
    // A position of (0, 0) stands for a window that was never placed.
    if (position == P(0, 0))
        position = {DEFAULT_PLACE, DEFAULT_PLACE};
    // The window has no size until the first update sees the map; map_id_ starts at -1, so any
    // real id triggers the loading.
    dimension = {0, 0};
    if (parse_minimap_type() == HIDDEN_TYPE)
        deactivate();
}

void UIMiniMap::load_map() {
    const NxNode node = get_map_node(map_id_)["miniMap"];
    // The art counts as present only with both a canvas and a horizontal scale, since a picture
    // without its projection could not carry dots.
    has_canvas_ = node["canvas"].exists() && node["quillScaleX"].exists();
    if (!has_canvas_) {
        canvas_ = Texture();
        // Sizes of zero leave no area for the cursor, and dropping the old texture keeps the
        // previous map's picture from lingering.
        dimension = {0, 0};
        drag_area = {0, 0};
        return;
    }
    canvas_ = Texture(node["canvas"]);
    scale_x_ = static_cast<float>(node["quillScaleX"].get_real());
    scale_y_ = static_cast<float>(node["quillScaleY"].get_real());
    offset_x_ = static_cast<float>(node["quillX"].get_real());
    offset_y_ = static_cast<float>(node["quillY"].get_real());
    box_lt_ = vector_point(node["quillBoxLT"]);
    box_rb_ = vector_point(node["quillBoxRB"]);
    dimension = canvas_.get_dimensions();
    drag_area = {canvas_.width(), DRAG_HEIGHT};
}

void UIMiniMap::update_title() {
    // The map and version are recorded before any early return. Otherwise a map without a title
    // would be tried again, text measuring included, on every update.
    title_map_id_ = map_id_;
    title_city_version_ = QuillCityState::get().town_owners_version;
    // The title stays hidden unless every check below passes, so a half-built one is never drawn.
    show_title_ = false;

    const int32_t town = town_of_map(map_id_);
    if (!has_canvas_ || town == 0)
        return;
    const TownOwner* owner = QuillCityState::get().find_town(town);
    if (owner == nullptr || owner->owner_id == 0 || owner->owner_name.empty())
        return;

    // The map's name is not drawn here; the title leaves room for it.
    const int32_t name_width =
        Text(Text::BOLD_12, Text::LEFT, Text::WHITE, load_map_strings(map_id_).name).width();
    separator_text_ = Text(Text::BOLD_12, Text::LEFT, Text::WHITE, TITLE_SEPARATOR);
    const int32_t separator_width = separator_text_.width();
    // These places follow the width of the map's name. In a picture 300 wide, with a name of 90
    // and a separator of 4, the separator sits at 104, the emblem at 120 and the owner at 131. The
    // room is 300 - 120 - 20 = 160, so a name that fills it ends at 291, inside the picture.
    dot_x_ = clamp_to_int16(name_width + 14);
    emblem_x_ = clamp_to_int16(name_width + separator_width + 26);
    owner_x_ = clamp_to_int16(name_width + separator_width + 37);
    const int32_t room = dimension.x() - (name_width + separator_width + 26) - 20;
    if (room < MIN_OWNER_ROOM)
        return;

    owner_text_ = Text(Text::BOLD_12, Text::LEFT, Text::WHITE, owner->owner_name);
    // Whole characters go, so a multi-byte name is never split.
    shorten_with_dots(owner_text_, clamp_to_int16(room));
    title_symbol_ = owner->symbol;
    title_colour_ = owner->colour;
    show_title_ = true;
}

P UIMiniMap::to_minimap(P map_position) const {
    return {project_axis(map_position.x(), scale_x_, offset_x_, box_lt_.x(), box_rb_.x()),
            project_axis(map_position.y(), scale_y_, offset_y_, box_lt_.y(), box_rb_.y())};
}

void UIMiniMap::update() {
    // load_map must run before update_title, which needs has_canvas_ and the new width. The title
    // is also rebuilt when only the owners' version changes, because a town can change hands while
    // the player stays on its map.
    if (const int32_t map = UI::get().host().map_id(); map != map_id_) {
        map_id_ = map;
        load_map();
    }
    if (map_id_ != title_map_id_ || QuillCityState::get().town_owners_version != title_city_version_)
        update_title();
    // Counts updates, not time; draw derives the blinking from it.
    ++step_count_;
    UIElement::update();
}

void UIMiniMap::draw(float) const {
    if (!has_canvas_)
        return;
    const P pos = position;
    canvas_.draw(DrawParams(pos));

    if (show_title_) {
        separator_text_.draw(DrawParams(pos + P(dot_x_, -1), TITLE_SEPARATOR_COLOUR));
        EmblemImages::get().draw(pos + P(emblem_x_, 12), title_symbol_, title_colour_, 0, 1.0f, 1.0f);
        owner_text_.draw(DrawParams(pos + P(owner_x_, -1), emblem_text_colours(title_colour_)));
    }

    UIHost& host = UI::get().host();
    // The drawing order decides what covers what: NPCs lie lowest, then outposts, then other
    // players, and the player's own dot comes last so that nothing hides it.
    for (const StageNpc& npc : host.npcs())
        if (npc.active)
            dot_npc_.draw(DrawParams(pos + to_minimap(npc.position)));

    OutpostDisplay& outposts = outpost_display();
    // Steps 0 to 29 show the icon, 30 to 59 hide it, and so on. An outpost that is not being taken
    // ignores this and stays visible.
    const bool blink_off = (step_count_ / OUTPOST_BLINK_STEPS) % 2 == 1;
    for (const OutpostRecord& outpost : outposts.get_outposts()) {
        if (outpost.is_being_taken() && blink_off)
            continue;
        outposts.icon_for(outpost).draw(DrawParams(pos + to_minimap(outpost.position)));
    }

    for (const P other : host.other_player_positions())
        dot_player_.draw(DrawParams(pos + to_minimap(other)));
    dot_me_.draw(DrawParams(pos + to_minimap(host.player_position())));
}

Cursor::State UIMiniMap::send_cursor(bool clicked, P cursor) {
    // The base class goes first because it updates dragged. During a drag the window moves with
    // the cursor, so no tooltip is looked up.
    const Cursor::State result = UIDragElementBase::send_cursor(clicked, cursor);
    if (dragged || !has_canvas_)
        return result;

    const P rel = cursor - position;
    // The first match wins: NPCs before outposts, and within each in list order, so overlapping
    // dots show a single tooltip.
    for (const StageNpc& npc : UI::get().host().npcs()) {
        if (!npc.active || !near_npc(rel, to_minimap(npc.position)))
            continue;
        UI::get().show_text(Tooltip::MINIMAP,
                            npc.function.empty() ? npc.name : npc.name + " (" + npc.function + ")");
        return Cursor::IDLE;
    }
    for (const OutpostRecord& outpost : outpost_display().get_outposts()) {
        if (!near_outpost(rel, to_minimap(outpost.position)))
            continue;
        UI::get().show_text(Tooltip::MINIMAP, outpost_tooltip(outpost));
        return Cursor::IDLE;
    }
    // Reached only when the cursor is on no dot, so a tooltip from an earlier position does not
    // stay behind.
    UI::get().clear_tooltip(Tooltip::MINIMAP);
    return result;
}

void UIMiniMap::remove_cursor() {
    UIDragElementBase::remove_cursor();
    UI::get().clear_tooltip(Tooltip::MINIMAP);
}

void UIMiniMap::send_key(int32_t, bool pressed, bool escape) {
    // Only the press acts; reacting to the release as well would toggle the window straight back.
    // Escape does not hide the mini map.
    if (!pressed || escape)
        return;
    toggle_active();
    // A window hidden under the cursor would leave its tooltip on the screen. Both this and the
    // stored value rely on active already holding the new state.
    if (!active)
        remove_cursor();
    (void)Configuration::get<MiniMapType>().set_string(active ? "0" : std::to_string(HIDDEN_TYPE));
}

}  // namespace pq
