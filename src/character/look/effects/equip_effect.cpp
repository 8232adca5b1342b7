#include "character/look/effects/equip_effect.h"

#include <cmath>
#include <limits>
#include <optional>

#include "character/look/skins/ai_skin.h"

namespace pq {

namespace {

// The archive's number as the float it is stored in, when that float is
// finite: a finite double such as 1e300 is no float, and a tiny one becomes 0,
// so the range checks run on the narrowed value.
std::optional<float> as_finite_float(double value) {
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace

void EquipEffect::configure(const NxNode& info, int32_t item_id) {
    pivot = info["effectPivot"].to_int16();
    blend = info["effectBlend"].to_int16();
    priority = info["effectPrio"].to_int16();
    show = info["effectShow"].to_int16();
    flip = info["effectFlip"].to_int32() != 0;

    const std::optional<float> wanted_scale = as_finite_float(info["effectScale"].to_double());
    scale = wanted_scale && *wanted_scale > 0.0f ? *wanted_scale : 1.0f;

    // Only a number counts; a text value is ignored. A value that is not
    // finite would make the offset meaningless, so it keeps the default too.
    const NxNode drag_node = info["effectDrag"];
    const uint16_t drag_type = drag_node.data_type();
    const std::optional<float> wanted_drag = as_finite_float(drag_node.to_double());
    drag = (drag_type == NxNode::INTEGER || drag_type == NxNode::REAL) && wanted_drag ? *wanted_drag : 1.0f;

    const std::optional<float> opacity = as_finite_float(info["effectOpacity"].to_double());
    const float alpha = opacity && *opacity > 0.0f && *opacity <= 1.0f ? *opacity : 1.0f;

    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    const NxNode tint_color = info["effectTintColor"];
    if (tint_color.data_type() == NxNode::INTEGER) {
        const int64_t rgb = tint_color.to_int64();
        red = static_cast<float>((rgb >> 16) & 0xFF) / 255.0f;
        green = static_cast<float>((rgb >> 8) & 0xFF) / 255.0f;
        blue = static_cast<float>(rgb & 0xFF) / 255.0f;
    } else if (info["effectTint"].to_int32() != 0) {
        if (!AiSkin::average_tint(item_id, info, red, green, blue)) {
            red = green = blue = 1.0f;
        }
    }
    tint = Color(red, green, blue, alpha);
}

}  // namespace pq
