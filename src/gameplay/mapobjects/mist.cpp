/*
 * Shows a skill's area by drawing one looping piece of the skill's art at several points inside
 * it. The constructor looks up the art and decides whether it can be shown at all; update then
 * advances that single animation, and draw places its copies from the two corners. Nothing here
 * moves the area.
 */
#include "gameplay/mapobjects/mist.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pq {

namespace {

// Copies by the area's width: four beyond 180 px, two beyond 80, else one.
constexpr int32_t FOUR_COPIES_ABOVE = 180;
constexpr int32_t TWO_COPIES_ABOVE = 80;

// Clamped before the cast, because converting a double outside the 16-bit range is undefined.
// Truncation goes toward zero: -10.7 becomes -10.
int16_t screen16(double v) { return static_cast<int16_t>(std::clamp(std::trunc(v), -32768.0, 32767.0)); }

}  // namespace

NxNode Mist::find_art(int32_t skill) {
    if (skill <= 0)
        return NxNode();
    // Skill 1003 is looked up as "0001003" in "000.img", and 2101003 under its own digits in
    // "210.img".
    const std::string text = skill >= 10000000 ? std::to_string(skill) : zero_pad(skill, 7);
    const std::string image = zero_pad(skill / 10000, 3) + ".img";
    const NxNode node = nx_skill[image]["skill"][text];
    if (node["tile"]["0"]["0"].data_type() == NxNode::BITMAP)
        return node["tile"]["0"];
    if (node["effect"]["0"].data_type() == NxNode::BITMAP)
        return node["effect"];
    return NxNode();
}

Mist::Mist(int32_t oid, int32_t owner, Point<int16_t> lt, Point<int16_t> rb, int32_t skill, int8_t level,
           int8_t kind)
    : MapObject(oid, lt), owner_(owner), lt_(lt), rb_(rb), skill_(skill), level_(level), kind_(kind) {
    if (const NxNode art = find_art(skill); art.exists()) {
        animation_ = Animation(art);
        const Point<int16_t> size = animation_.get_dimensions();
        // Art under two pixels in either direction is treated as nothing to show.
        visible_ = size.x() >= 2 && size.y() >= 2;
    }
}

int8_t Mist::update(const Physics&) {
    if (visible_)
        animation_.update();
    return get_layer();
}

Mist::Copies Mist::copy_points(Point<int16_t> lt, Point<int16_t> rb) {
    // In 32 bits: corners far apart must not wrap the width or the centre.
    const int32_t minx = std::min(lt.x(), rb.x());
    const int32_t maxx = std::max(lt.x(), rb.x());
    const int32_t miny = std::min(lt.y(), rb.y());
    const int32_t maxy = std::max(lt.y(), rb.y());
    const int32_t cx = (minx + maxx) / 2;
    const int32_t cy = (miny + maxy) / 2;
    auto point = [](int32_t x, int32_t y) { return Point<int16_t>(static_cast<int16_t>(x), static_cast<int16_t>(y)); };
    Copies copies;
    // The order matters, since draw takes the first count points. Corners (0,0) and (200,100) give
    // (100,50), (50,50), (150,50) and (100,25).
    copies.points = {point(cx, cy), point((minx + cx) / 2, cy), point((maxx + cx) / 2, cy),
                     point(cx, (miny + cy) / 2)};
    const int32_t width = maxx - minx;
    // The limits are exclusive: a width of 180 gives two copies and 80 gives one.
    copies.count = width > FOUR_COPIES_ABOVE ? 4 : width > TWO_COPIES_ABOVE ? 2 : 1;
    return copies;
}

void Mist::draw(double view_x, double view_y, float alpha) const {
    if (!active || !visible_)
        return;
    const Copies copies = copy_points(lt_, rb_);
    for (int32_t i = 0; i < copies.count; ++i) {
        const Point<int16_t> p = copies.points[static_cast<size_t>(i)];
        const Point<int16_t> at(screen16(p.x() + view_x), screen16(p.y() + view_y));
        animation_.draw(DrawParams(at), alpha);
    }
}

}  // namespace pq
