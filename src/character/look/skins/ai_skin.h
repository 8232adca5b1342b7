#pragma once

// Generated material skins: equipment art re-coloured from a small tileable
// texture that the item's info node carries ("aiSkin" and its companion
// keys). Each visible pixel keeps its alpha and its brightness and takes its
// colour from the material, sampled in a pattern anchored to the body part or
// to the image; a decal and a trim colour may be laid over it. The icons and
// the turned, squashed and lying shell images are made on the same step.
//
// Pixels are 4 bytes each, blue, green, red, alpha, rows from the top, as the
// archive bitmaps decode. Generated pixels are registered as textures by name
// ("aiskin/<id>/..." or a name the caller passes), so each image is made once
// per run. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/texture.h"

namespace pq::AiSkin {

// The material of one equipment item; loaded in full on the first request for
// the item id and never changed afterwards.
struct Material {
    uint8_t present = 0;  // 1 when "aiSkin" is a bitmap with both sides non-zero
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;  // width x height x 4
    float scale = 24.0f;          // sprite pixels covered by one width of the material
    float shade_mid = 0.74f;      // luminance that shades by a factor of 1
    float shade_strength = 0.4f;
    float gloss = 1.0f;           // extra gain of highlights
    int32_t bands = 4;            // shading levels; 1 or less = continuous
    uint8_t trim_on = 0;
    uint8_t trim_red = 0;
    uint8_t trim_green = 0;
    uint8_t trim_blue = 0;
    int32_t decal_width = 0;  // 0 = no decal
    int32_t decal_height = 0;
    std::vector<uint8_t> decal_pixels;
    Point<int16_t> decal_position;  // the decal's centre in pattern coordinates
    std::shared_ptr<Material> arm;  // the variant for arm parts, when given

    // The material colour (0..255 per channel, not rounded) at a pattern point
    // in texels, averaged over up to 4 x 4 taps across the radius; the texture
    // repeats in both directions.
    void sample(float x, float y, float radius, float& red, float& green, float& blue) const;
    // The shading factor for a luminance of 0..1.
    float shade(float luminance) const;
    // The image skinned with this material at its own size. Centred: the
    // pattern is anchored at the image's centre, else at origin. Rotate turns
    // the pattern a quarter (a lying body); details adds the decal and the
    // trim. False when the node is not a bitmap or a side is 0.
    bool skin_pixels(const NxNode& image, bool centred, Point<int16_t> origin, bool rotate, bool details,
                     std::vector<uint8_t>& out, int16_t& width, int16_t& height) const;
};

// The material of an item, read from its info node on the first call for the
// id (also when the item has none, so its keys are read once).
const Material& get_material(int32_t item_id, const NxNode& info);
bool has_material(int32_t item_id, const NxNode& info);
// Prints the load-time warnings of an oversized or translucent material.
void warn_material(int32_t item_id, const Material& material);

// skin_pixels registered as a texture under name with the given origin; empty
// when the node is not a bitmap or a side is 0.
Texture skin_texture(const Material& material, const NxNode& image, const std::string& name, bool centred,
                     Point<int16_t> origin, bool rotate, bool details, Point<int16_t> texture_origin);

// Where a sprite part attaches, in its own pixel coordinates.
struct PartAnchor {
    bool is_arm = false;    // the part name contains "Arm"
    bool is_prone = false;  // the stance name begins with "prone"
    Point<int16_t> anchor;  // origin + the part's last "map" vector
    Point<int16_t> origin;  // the part's "origin"
};
PartAnchor part_anchor(const std::string& stance, const std::string& part, const NxNode& node);

// These three only look the item up: get_material (or has_material) must have
// run for it before; otherwise, or without a material, they return an empty
// texture and the caller keeps the archive image.
//
// One part of an equipment sprite, named "aiskin/<id>/<stance>.<frame>.<part>".
Texture skin_sprite(int32_t item_id, const std::string& stance, int32_t frame, const std::string& part,
                    const NxNode& node);
// A shell image skinned around its own origin (the pattern turned for prone).
Texture skinned_shell(int32_t item_id, const NxNode& image, const std::string& name, bool prone);
// The item's own icon re-skinned at its size, named "aiskin/<id>/icon.<suffix>".
Texture skin_icon(int32_t item_id, const NxNode& icon, const std::string& suffix);

// A weapon image's pixels, skinned when the item has a material, else a plain
// copy. False when the node is not a bitmap or a side is 0.
bool skin_weapon_pixels(int32_t item_id, const NxNode& info, const NxNode& image, bool rotate,
                        std::vector<uint8_t>& out, int16_t& width, int16_t& height);
// The dominant colour of the item's material, its strongest channel scaled to
// 1 (for tinting effects). False without a material.
bool average_tint(int32_t item_id, const NxNode& info, float& red, float& green, float& blue);

// A 32 x 32 icon of a bitmap node (skinned when the item has a material), the
// image shrunk to fit (never enlarged) and centred, registered as
// "aiskin/<id>/icon.<suffix>". Its origin is the info "icon" origin, or
// (0, 32) when the item has no icon. Empty when the node is not a bitmap or
// has a zero side.
Texture make_icon(int32_t item_id, const NxNode& info, const NxNode& image, const std::string& suffix);
// The icon of the item's upright shell image: info/aiShell/upright, or its
// frame "0" when that is not itself a bitmap.
Texture make_shell_icon(int32_t item_id, const NxNode& info);

// Shell images in a new shape, registered under name; empty when the image is
// not a bitmap, has a zero side, or the shape cannot be made.
Texture rotated_shell(int32_t item_id, const NxNode& info, const NxNode& image, const std::string& name, float angle);
// Rows kept at factor (0 < factor <= 1) of the height.
Texture squashed_shell(int32_t item_id, const NxNode& info, const NxNode& image, const std::string& name,
                       float factor);
// A quarter turn counter-clockwise: the image laid down.
Texture prone_shell(int32_t item_id, const NxNode& info, const NxNode& image, const std::string& name);

// Turns an image by angle (radians) about its origin after scaling its height
// by vertical_scale, with 3 x 3 sub-samples per pixel and a dark outline.
// False when the input does not match its size, the scale is not positive,
// or the result would exceed 256 pixels on a side.
bool rotate_image(const std::vector<uint8_t>& pixels, int16_t width, int16_t height, Point<int16_t> origin,
                  float angle, float vertical_scale, std::vector<uint8_t>& out, int16_t& out_width,
                  int16_t& out_height, Point<int16_t>& out_origin);

}  // namespace pq::AiSkin
