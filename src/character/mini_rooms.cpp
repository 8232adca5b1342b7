/*
 * Keeps one room entry per owner and draws its balloon: the entry is looked up, the art loaded on
 * first need, the box placed and the shortened title written over it. Art and title text are
 * shared by all balloons, so the text is set before each title is drawn.
 */
#include "character/mini_rooms.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"

#include <algorithm>
#include <limits>
#include <string>

namespace pq {

namespace {

// A plain cast could wrap: -32878 would turn positive, while clamping keeps it at -32768.
int16_t clamp16(int32_t value) {
    return static_cast<int16_t>(
        std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

void MiniRooms::set(int32_t oid, uint8_t kind, int32_t room_id, const std::string& title, uint8_t style) {
    rooms_[oid] = {kind, room_id, title, style};
}

const MiniRoomEntry* MiniRooms::find(int32_t oid) const {
    const auto it = rooms_.find(oid);
    return it == rooms_.end() ? nullptr : &it->second;
}

std::string MiniRooms::shown_title(const std::string& title) {
    return utf8_cut(title, TITLE_LIMIT);
}

void MiniRooms::load_art() {
    if (art_loaded_) return;
    // Set before reading, so missing art is not looked up again on each draw.
    art_loaded_ = true;
    const NxNode skins = nx_ui["ChatBalloon.img"]["miniroom"]["PSSkin"];
    for (std::size_t i = 0; i < STYLE_COUNT; ++i) {
        art_[i] = Texture(skins[std::to_string(i)]);
    }
}

void MiniRooms::draw_balloon(int32_t oid, Point<int16_t> position) {
    const MiniRoomEntry* entry = find(oid);
    if (entry == nullptr) return;
    load_art();

    const std::size_t style = entry->style < STYLE_COUNT && art_[entry->style].is_valid() ? entry->style : 0;
    const Texture& balloon = art_[style];
    const int32_t x = position.x();
    const int32_t y = position.y();
    const int32_t width = balloon.width();
    const int32_t height = balloon.height();
    const Point<int16_t> origin = balloon.get_origin();
    // The box is centred above the character, its bottom 78 px above the feet.
    balloon.draw(DrawParams(Point<int16_t>(clamp16(x - width / 2 + origin.x()), clamp16(y - height - 78 + origin.y()))));

    title_.change_text(shown_title(entry->title));
    // The box's top is at y - height - 78, so the title sits 9 px below it in style 0 and 68 px
    // below it otherwise: y = 300 and height 60 give 171 or 230.
    const int32_t title_y = style == 0 ? y - height - 69 : y - height - 10;
    title_.draw(DrawParams(Point<int16_t>(clamp16(x), clamp16(title_y))));
}

}  // namespace pq
