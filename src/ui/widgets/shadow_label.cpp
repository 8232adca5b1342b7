/*
 * Paints one cooldown per call from state kept between calls: the longest time seen, the skill it
 * belongs to and the number last turned into text. The drawing call itself updates that state, so
 * a finished cooldown has to be passed in with remaining at 0 before the same skill starts a
 * shorter one, or the old maximum stays in use.
 */
#include "ui/widgets/shadow_label.h"

#include "render/draw_params.h"
#include "render/solid_shapes.h"

#include <algorithm>
#include <string>

namespace pq {

namespace {
namespace shadow_label_parts {

constexpr float COVER_OPACITY = 0.55f;
constexpr float RUNNING_OPACITY = 0.35f;
// How far above its centre the text's top sits.
constexpr int16_t TEXT_RAISE = 9;

constexpr Point<int16_t> OUTLINE[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

}  // namespace shadow_label_parts
}  // namespace

ShadowLabel::ShadowLabel()
    : front_(Text::BOLD_13, Text::CENTER, Text::WHITE), shadow_(Text::BOLD_13, Text::CENTER, Text::BLACK) {}

void ShadowLabel::draw_cooldown(Point<int16_t> position, int16_t width, int16_t height, int32_t skill_id,
                                int32_t remaining, int32_t full, int16_t lift) {
    using namespace shadow_label_parts;
    if (remaining <= 0) {
        maximum_ = 0;
        return;
    }
    if (skill_id != skill_id_) {
        skill_id_ = skill_id;
        maximum_ = 0;
    }
    maximum_ = std::max(maximum_, std::max(remaining, full));

    ColorBox(width, height, Text::BLACK, COVER_OPACITY).draw(DrawParams(position));
    const int64_t divisor = maximum_ >= 2 ? maximum_ : 1;
    // Widened to 64 bits so the product cannot overflow. With 3 of 10 seconds left and a height of
    // 32 this gives 9 pixels, measured from the top of the box.
    const auto running = static_cast<int16_t>(std::clamp<int64_t>(int64_t{remaining} * height / divisor, 0, height));
    if (running > 0)
        ColorBox(width, running, Text::BLACK, RUNNING_OPACITY).draw(DrawParams(position));

    // value_ starts at -1, which no positive remaining equals, so the first number drawn fills
    // both texts; after that they change only when the number does.
    if (remaining != value_) {
        value_ = remaining;
        const std::string text = std::to_string(remaining);
        front_.change_text(text);
        shadow_.change_text(text);
    }
    const Point<int16_t> middle(static_cast<int16_t>(position.x() + width / 2),
                                static_cast<int16_t>(position.y() + height / 2 - lift - TEXT_RAISE));
    for (Point<int16_t> offset : OUTLINE)
        shadow_.draw(DrawParams(middle + offset));
    front_.draw(DrawParams(middle));
}

}  // namespace pq
