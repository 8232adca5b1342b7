#pragma once

#include <cstdint>
#include <string>

#include "data/nx/nx_node.h"
#include "render/texture.h"

namespace pq::AiSkin {

// The generated material of an equipment item, read from the "aiSkin" keys of
// its info node. Only whether the item has one is kept so far; re-skinning
// art with it is not built yet.
struct Material {
    uint8_t present = 0;  // 1 when "aiSkin" is a bitmap with both sides non-zero
    int32_t width = 0;
    int32_t height = 0;
};

// The item's material, read on the first call for the id and kept until exit
// (also when the item has none).
const Material& get_material(int32_t item_id, const NxNode& info);

// Whether the item has a usable material. Never fails.
bool has_material(int32_t item_id, const NxNode& info);

// A 32 x 32 icon of a bitmap node, the image shrunk to fit (never enlarged)
// and centred, registered as "aiskin/{id}/icon.{suffix}". Its origin is the
// info "icon" origin, or (0, 32) when the item has no icon. Empty when the
// node is not a bitmap or has a zero side.
Texture make_icon(int32_t item_id, const NxNode& info, const NxNode& image, const std::string& suffix);

// The icon of the item's upright shell image: info/aiShell/upright, or its
// frame "0" when that is not itself a bitmap.
Texture make_shell_icon(int32_t item_id, const NxNode& info);

// The item's own icon re-skinned with its material. Needs the material
// skinning step, which is not built yet: always empty for now, so callers
// keep the archive icon.
Texture skin_icon(int32_t item_id, const NxNode& icon, const std::string& suffix);

}  // namespace pq::AiSkin
