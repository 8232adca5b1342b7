/*
 * Keeps the shops of a map in an ordered map by key, each with its own employee animation and a
 * text line prepared at the spawn. Drawing turns a map position into a screen position by adding
 * the view, then puts down the employee, the balloon and the line, in that order. The balloon
 * textures are shared by all shops and loaded at the first draw that has a shop. Hit tests work in
 * map pixels, without the view.
 */
#include "gameplay/mapobjects/hired_merchants.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"

#include <algorithm>
#include <limits>

namespace pq {

namespace {

// Saturates instead of wrapping: 33000 becomes 32767, where a plain cast would give -32536 and put
// a far shop on the wrong side.
int16_t clamp16(int32_t value) {
    return static_cast<int16_t>(
        std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// The balloon's top edge sits this far above the height of its art over the feet.
constexpr int32_t BALLOON_RISE = 82;
constexpr int32_t BOX_HALF_WIDTH = 28;
constexpr int32_t BOX_HEIGHT = 85;

}  // namespace

void HiredMerchants::spawn(int32_t key, int32_t room_id, int32_t item_id, Point<int16_t> position,
                           const std::string& owner, const std::string& title, int8_t skin) {
    const NxNode art = nx_item["Cash"]["0503.img"]["0" + std::to_string(item_id)]["employee"]["say"];
    MerchantShop& shop = shops_[key];
    shop = MerchantShop{room_id, item_id, position, owner, title, skin, Animation(art)};
    // Must follow the assignment above, which replaces the whole shop, its line included.
    shop.line.change_text(shown_line(shop));
}

void HiredMerchants::update() {
    for (auto& [key, shop] : shops_)
        shop.employee.update();
}

std::string HiredMerchants::shown_line(const MerchantShop& shop) {
    return utf8_cut(shop.title.empty() ? shop.owner : shop.title, TITLE_LIMIT);
}

void HiredMerchants::load_art() {
    if (art_loaded_)
        return;
    // Set before the lookup, so the nodes are read once, even when art is absent.
    art_loaded_ = true;
    const NxNode skins = nx_ui["ChatBalloon.img"]["miniroom"]["PSSkin"];
    for (std::size_t i = 0; i < STYLE_COUNT; ++i)
        balloons_[i] = Texture(skins[std::to_string(i)]);
}

void HiredMerchants::draw(Point<int16_t> view, float alpha) {
    if (shops_.empty())
        return;
    load_art();
    for (const auto& [key, shop] : shops_) {
        const int32_t x = shop.position.x() + view.x();
        const int32_t y = shop.position.y() + view.y();
        const Point<int16_t> s(clamp16(x), clamp16(y));
        shop.employee.draw(DrawParams(s), alpha);

        // A skin outside 0..6, or one without a texture, falls back to style 0.
        const bool known = shop.skin >= 0 && static_cast<std::size_t>(shop.skin) < STYLE_COUNT &&
                           balloons_[static_cast<std::size_t>(shop.skin)].is_valid();
        const std::size_t style = known ? static_cast<std::size_t>(shop.skin) : 0;
        const Texture& balloon = balloons_[style];
        const Point<int16_t> origin = balloon.get_origin();
        const int32_t top = y - balloon.height() - BALLOON_RISE;
        balloon.draw(DrawParams(Point<int16_t>(clamp16(x - balloon.width() / 2 + origin.x()), clamp16(top + origin.y()))));

        // With y 300 and a balloon 60 high, top is 300 - 60 - 82 = 158, so the line sits at 167
        // for style 0 and at 226 for the others.
        shop.line.draw(DrawParams(Point<int16_t>(s.x(), clamp16(top + (style == 0 ? 9 : 68)))));
    }
}

const int32_t* HiredMerchants::find(Point<int16_t> point) const {
    for (const auto& [key, shop] : shops_) {
        const Point<int16_t> p = shop.position;
        if (point.x() >= p.x() - BOX_HALF_WIDTH && point.x() <= p.x() + BOX_HALF_WIDTH &&
            point.y() >= p.y() - BOX_HEIGHT && point.y() <= p.y())
            return &shop.room_id;
    }
    return nullptr;
}

}  // namespace pq
