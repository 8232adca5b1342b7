#include "app/core/constants.h"

#include <algorithm>

namespace pq {

int16_t Constants::get_uiwidth() const {
    return static_cast<int16_t>(static_cast<float>(view_width_) / ui_scale_);
}

int16_t Constants::get_uiheight() const {
    return static_cast<int16_t>(static_cast<float>(view_height_) / ui_scale_);
}

bool Constants::set_uiscale(float scale) {
    if (!(scale >= 1.0f && scale <= 4.0f)) {
        return false;
    }
    ui_scale_ = scale;
    return true;
}

float Constants::scale_for_width(int32_t view_width) {
    return std::clamp(static_cast<float>(view_width) / 1280.0f, 1.0f, 4.0f);
}

}  // namespace pq
