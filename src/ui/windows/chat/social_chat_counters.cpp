/*
 * Draws two fixed "0" counters at places derived from the origins of two background textures. The
 * constructor reads the art once, and draw only adds the stored offsets to the window position.
 */
#include "ui/windows/chat/social_chat_counters.h"

#include "render/draw_params.h"
#include "render/texture.h"

#include <algorithm>
#include <cstdlib>

namespace pq {

namespace {

// Widened before std::abs because 32768, the magnitude of -32768, does not fit in 16 bits; it is
// cut to 32767.
int16_t magnitude(int16_t value) { return static_cast<int16_t>(std::min<int32_t>(std::abs(int32_t{value}), INT16_MAX)); }

Point<int16_t> origin_magnitude(NxNode node) {
    const Point<int16_t> origin = Texture(node).get_origin();
    return {magnitude(origin.x()), magnitude(origin.y())};
}

}  // namespace

SocialChatCounters::SocialChatCounters(NxNode art, int16_t first_x_adjust)
    : first_(origin_magnitude(art["backgrnd4"])),
      second_(origin_magnitude(art["backgrnd5"])),
      digits_(art["number"], Charset::RIGHT) {
    first_ = {static_cast<int16_t>(std::max<int32_t>(first_.x() + first_x_adjust, INT16_MIN)), first_.y()};
}

void SocialChatCounters::draw(Point<int16_t> position) const {
    for (const Point<int16_t> offset : {first_, second_}) {
        // Summed in 32 bits and clamped before narrowing, so a far-off window cannot wrap round. A
        // window x of 100 and an offset of 10 give 100 + 86 + 10 = 196.
        const int32_t x = int32_t{position.x()} + DIGIT_X + offset.x();
        const int32_t y = int32_t{position.y()} + DIGIT_Y + offset.y();
        digits_.draw("0", DrawParams(Point<int16_t>(static_cast<int16_t>(std::clamp<int32_t>(x, INT16_MIN, INT16_MAX)),
                                                    static_cast<int16_t>(std::clamp<int32_t>(y, INT16_MIN, INT16_MAX)))));
    }
}

}  // namespace pq
