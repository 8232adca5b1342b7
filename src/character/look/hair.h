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

// The sprites of one hair id (style and colour) for every stance and frame,
// rebased so that each part's "brow" lands on the base body's hair position,
// and the hair's display name. Immutable once built.
class Hair {
public:
    // Reads Character.nx "Hair/000<id>.img" and the name from String.nx
    // "Eqp.img/Eqp/Hair/<id>/name". A missing hair draws nothing.
    Hair(int32_t id, const BodyDrawInfo& drawinfo);

    // Draws the sprite of that stance, layer and frame; nothing when absent.
    void draw(Stance stance, HairLayer layer, uint8_t frame, const DrawParams& args) const;

    const std::string& get_name() const { return name_; }

private:
    std::array<std::array<std::unordered_map<uint8_t, Texture>, HAIR_LAYER_COUNT>, STANCE_COUNT> textures_;
    std::string name_;
};

}  // namespace pq
