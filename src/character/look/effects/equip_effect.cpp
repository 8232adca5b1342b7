#include "character/look/effects/equip_effect.h"

#include <cmath>

#include "character/look/skins/ai_skin.h"

namespace pq {

void EquipEffect::configure(const NxNode& info, int32_t item_id) {
    pivot = info["effectPivot"].to_int16();
    blend = info["effectBlend"].to_int16();
    priority = info["effectPrio"].to_int16();
    show = info["effectShow"].to_int16();
    flip = info["effectFlip"].to_int32() != 0;

    const double wanted_scale = info["effectScale"].to_double();
    scale = wanted_scale > 0.0 && std::isfinite(wanted_scale) ? static_cast<float>(wanted_scale) : 1.0f;

    // Only a number counts; a text value is ignored. A value that is not
    // finite would make the offset meaningless, so it keeps the default too.
    const NxNode drag_node = info["effectDrag"];
    const uint16_t drag_type = drag_node.data_type();
    const double wanted_drag = drag_node.to_double();
    drag = (drag_type == NxNode::INTEGER || drag_type == NxNode::REAL) && std::isfinite(wanted_drag)
               ? static_cast<float>(wanted_drag)
               : 1.0f;

    const double opacity = info["effectOpacity"].to_double();
    const float alpha = opacity > 0.0 && opacity <= 1.0 ? static_cast<float>(opacity) : 1.0f;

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
