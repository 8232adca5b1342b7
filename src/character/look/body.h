#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "character/look/body_draw_info.h"
#include "character/look/look_layers.h"
#include "character/look/stance.h"
#include "render/draw_params.h"
#include "render/texture.h"

namespace pq {

// The sprites of one skin (body, arms, hands and head for every stance and
// frame), rebased onto the base body's anchors so that all of them are drawn
// at the look's position, and the skin's display name. Immutable once built.
class Body {
public:
    // Reads "000020<skin>.img" and "000120<skin>.img" of Character.nx (the
    // skin id padded to two digits). A missing skin gives an empty body.
    Body(int32_t skin, const BodyDrawInfo& drawinfo);

    // Draws the sprite of that stance, layer and frame with the caller's
    // parameters (position, mirror, colour); nothing when there is none.
    void draw(Stance stance, BodyLayer layer, uint8_t frame, const DrawParams& args) const;

    const std::string& get_name() const { return name_; }

    // The display name of a skin id; empty outside the named skins.
    static std::string_view skin_name(int32_t skin);

private:
    std::array<std::array<std::unordered_map<uint8_t, Texture>, BODY_LAYER_COUNT>, STANCE_COUNT> textures_;
    std::string name_;
};

}  // namespace pq
