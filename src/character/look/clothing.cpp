/*
 * Turns one equipment item's archive node into textures filed by stance, layer and frame, and
 * draws them. The constructor settles slot, handedness and the stand and walk stances, then load
 * walks stances, frames and parts, picks a layer for each bitmap and moves it from its own anchor
 * to the matching point of the base body. Items with an "aiShell" node may get one generated image
 * per frame instead, through take_shell. Both fill sprites_, which draw and contains only read.
 * The BodyDrawInfo is kept as a pointer and read again by draw, so it must outlive the object.
 */
#include "character/look/clothing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "character/look/skins/ai_skin.h"
#include "data/cache/equip_data.h"
#include "data/cache/item_data.h"
#include "data/cache/weapon_data.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

constexpr int MAX_FRAMES = 256;  // frame numbers are 8-bit
constexpr float PI = 3.1415927f;
constexpr float MAX_LEAN = 0.9f;  // radians a shell image is turned at most

bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool is_bitmap(const NxNode& node) {
    return node.data_type() == NxNode::BITMAP;
}

// The number of consecutive bitmap children "0", "1", "2"...
int32_t count_bitmap_frames(const NxNode& node) {
    int32_t count = 0;
    while (count < MAX_FRAMES && is_bitmap(node[count])) ++count;
    return count;
}

// The picture of a pose or behind node for stance frame f: the node itself
// when it is a bitmap, else its frame f modulo its frame count. Empty when it
// has none.
NxNode pose_picture(const NxNode& node, uint8_t frame, int32_t& pose_frame) {
    pose_frame = 0;
    if (is_bitmap(node)) return node;
    const int32_t count = count_bitmap_frames(node);
    if (count == 0) return NxNode();
    // A stance with more frames than the pose has pictures cycles through them: frame 5 with 3
    // pictures takes picture 2.
    pose_frame = frame % count;
    return node[pose_frame];
}

// The lean of the torso, neck against navel, in radians.
float lean(const BodyDrawInfo& info, Stance stance, uint8_t frame) {
    const Point<int16_t> neck = info.get_neck_position(stance, frame);
    const Point<int16_t> navel = info.get_body_position(stance, frame);
    // y grows downwards, so navel minus neck is the height; an upright torso gives 0 and a neck to
    // the right a positive angle. Neck (5, -30) over navel (0, 0) gives atan2(5, 30), about 0.17.
    return std::atan2(static_cast<float>(neck.x() - navel.x()), static_cast<float>(navel.y() - neck.y()));
}

bool is_cap_layer(ClothingLayer layer) {
    return layer == ClothingLayer::CAP || layer == ClothingLayer::CAP_BELOW_BODY ||
           layer == ClothingLayer::CAP_OVER_HAIR;
}

}  // namespace

ClothingLayer Clothing::default_layer(int32_t id) {
    static constexpr std::array<ClothingLayer, 15> by_category = {
        ClothingLayer::CAP,     ClothingLayer::FACE_ACC, ClothingLayer::EYE_ACC, ClothingLayer::EARRINGS,
        ClothingLayer::TOP,     ClothingLayer::OVERALL,  ClothingLayer::PANTS,   ClothingLayer::SHOES,
        ClothingLayer::GLOVE,   ClothingLayer::SHIELD,   ClothingLayer::CAPE,    ClothingLayer::RING,
        ClothingLayer::PENDANT, ClothingLayer::BELT,     ClothingLayer::MEDAL,
    };
    // 1002940 / 10000 is 100, a cap; 1302000 gives 130, a weapon. Categories outside both ranges
    // fall to the cape layer.
    const int32_t category = id / 10000;
    if (category >= 100 && category <= 114) return by_category[static_cast<std::size_t>(category - 100)];
    if (category >= 130 && category <= 149) return ClothingLayer::WEAPON;
    return ClothingLayer::CAPE;
}

Clothing::Clothing(int32_t id, const BodyDrawInfo& drawinfo) : drawinfo_(&drawinfo), id_(id) {
    const EquipData& equip = EquipData::get(id);
    slot_ = equip_slot_by_id(equip.get_eqslot());
    // Weapon records are asked only for weapons. This must precede the stand and walk switches
    // below, which fall back on it, and slot_ must be set before load, which anchors by it.
    two_handed_ = slot_ == EquipSlot::WEAPON && WeaponData::get(id).is_twohanded();

    const std::string& category = equip.get_itemdata().get_category();
    // An item without a category has no folder; an empty name finds nothing.
    const NxNode item = category.empty() ? NxNode() : nx_character[category]["0" + std::to_string(id) + ".img"];
    const NxNode info = item["info"];

    vslot_ = info["vslot"].get_string();
    switch (info["stand"].get_integer(0)) {
        case 1: stand_ = Stance::STAND1; break;
        case 2: stand_ = Stance::STAND2; break;
        default: stand_ = two_handed_ ? Stance::STAND2 : Stance::STAND1; break;
    }
    switch (info["walk"].get_integer(0)) {
        case 1: walk_ = Stance::WALK1; break;
        case 2: walk_ = Stance::WALK2; break;
        default: walk_ = two_handed_ ? Stance::WALK2 : Stance::WALK1; break;
    }
    load(item, info);
}

void Clothing::load(const NxNode& item, const NxNode& info) {
    if (!item.exists()) return;
    const bool material = AiSkin::has_material(id_, info);
    const NxNode shell = info["aiShell"];
    // Without a bitmap under "upright" the item loads as plain sprites, whatever other poses its
    // shell node holds.
    const bool shell_flag = is_bitmap(shell["upright"]);
    const ClothingLayer category_layer = default_layer(id_);
    const auto& z_table = clothing_layer_by_z();

    for (std::size_t s = 0; s < STANCE_COUNT; ++s) {
        const auto stance = static_cast<Stance>(s);
        const NxNode stance_node = item[stance_names[s]];
        if (!stance_node.exists()) continue;
        const std::string stance_text(stance_names[s]);

        for (int f = 0; f < MAX_FRAMES; ++f) {
            const NxNode frame_node = stance_node[static_cast<int32_t>(f)];
            // Frames must be numbered without gaps, since loading stops at the first missing one;
            // a missing stance above is merely passed over.
            if (!frame_node.exists()) break;
            const auto frame = static_cast<uint8_t>(f);
            bool shell_marked = false;

            for (const NxNode part : frame_node) {
                if (!is_bitmap(part)) continue;
                const std::string part_name = part.name();

                ClothingLayer layer = category_layer;
                // The part name wins over its z text; a z text that is missing or not in the table
                // leaves the category layer.
                if (part_name == "mailArm") {
                    layer = ClothingLayer::MAILARM;
                } else if (const auto it = z_table.find(part["z"].get_string()); it != z_table.end()) {
                    layer = it->second;
                }

                // The last vector of the part's map is its anchor.
                Point<int16_t> v;
                std::string v_name;
                for (const NxNode entry : part["map"]) {
                    if (entry.data_type() != NxNode::VECTOR) continue;
                    // Without a vector v stays zero and v_name empty, so the part is placed on the
                    // body point itself, or left unshifted where only -v applies.
                    v = anchor_vector(entry);
                    v_name = entry.name();
                }

                Point<int16_t> shift;
                // A shift is the body point minus the part's anchor, which makes the two coincide:
                // a navel at (0, -10) and an anchor at (2, 3) give (-2, -13).
                switch (slot_) {
                    case EquipSlot::CAP:
                    case EquipSlot::EYE_ACC:
                    case EquipSlot::EARRINGS: shift = drawinfo_->get_face_position(stance, frame) - v; break;
                    case EquipSlot::FACE_ACC: shift = -v; break;
                    case EquipSlot::TOP:
                    case EquipSlot::PANTS:
                    case EquipSlot::SHOES:
                    case EquipSlot::GLOVES:
                    case EquipSlot::CAPE:
                    case EquipSlot::PENDANT:
                    case EquipSlot::BELT: shift = drawinfo_->get_body_position(stance, frame) - v; break;
                    case EquipSlot::SHIELD:
                    case EquipSlot::WEAPON:
                        if (v_name == "handMove") {
                            shift = drawinfo_->get_hand_position(stance, frame) - v;
                        } else if (v_name == "hand") {
                            shift = drawinfo_->get_arm_position(stance, frame) - v;
                        } else if (v_name == "navel") {
                            shift = drawinfo_->get_body_position(stance, frame) - v;
                        } else {
                            shift = -v;
                        }
                        break;
                    default: break;  // rings, medals, mounts: drawn as stored
                }

                // take_shell is tested last because it stores textures; when it returns false the
                // part goes on as a plain sprite.
                if (shell_flag && (part_name == "mail" || slot_ == EquipSlot::CAPE) &&
                    take_shell(shell, info, stance, frame, layer, material, shell_marked)) {
                    continue;
                }

                Texture texture(part);
                if (material) {
                    Texture skinned = AiSkin::skin_sprite(id_, stance_text, f, part_name, part);
                    if (skinned.is_valid()) texture = std::move(skinned);
                }
                texture.shift_origin(shift);
                // A multimap keeps equal keys in insertion order, which is what makes draw follow
                // the archive's order within a frame.
                frames(stance, layer).emplace(frame, std::move(texture));
            }
        }
    }
}

// One generated image per frame stands for all the body-wear parts of the
// frame. True when the part is taken (made into the shell, or dropped because
// the frame has its shell already); false when it loads as a plain sprite.
bool Clothing::take_shell(const NxNode& shell, const NxNode& info, Stance stance, uint8_t frame,
                          ClothingLayer layer, bool material, bool& marked) {
    const std::string_view name = stance_names[static_cast<std::size_t>(stance)];
    const bool attack = starts_with(name, "swing") || starts_with(name, "stab") || starts_with(name, "shoot");

    std::string pose;
    NxNode pose_node;
    const auto pick = [&](const char* node_name, const char* pose_name) {
        pose_node = shell[node_name];
        pose = pose_name;
    };
    // The pose name can differ from the node used: pronerot and jumpsq both take the upright
    // picture but ask for a reshaped version, and as part of the key they keep those images apart
    // from the plain one.
    if (stance == Stance::PRONE || stance == Stance::PRONESTAB) {
        shell["prone"].exists() ? pick("prone", "prone") : pick("upright", "pronerot");
    } else if (stance_is_climbing(stance)) {
        shell["back"].exists() ? pick("back", "back") : pick("upright", "upright");
    } else if (stance == Stance::SIT && shell["sit"].exists()) {
        pick("sit", "sit");
    } else if (attack && shell["attack"].exists()) {
        pick("attack", "attack");
    } else if (stance == Stance::JUMP) {
        shell["jump"].exists() ? pick("jump", "jump") : pick("upright", "jumpsq");
    } else {
        pick("upright", "upright");
    }

    int32_t pose_frame = 0;
    const NxNode image = pose_picture(pose_node, frame, pose_frame);
    // Tested before marked, so that a pose without a picture hands every part back to load as a
    // plain sprite.
    if (!is_bitmap(image)) return false;
    if (marked) return true;  // the frame has its shell; further parts are dropped

    const Point<int16_t> neck = drawinfo_->get_neck_position(stance, frame);

    int32_t r = 0;
    if (attack) {
        const float angle =
            std::clamp(lean(*drawinfo_, stance, frame) - lean(*drawinfo_, Stance::STAND1, 0), -MAX_LEAN, MAX_LEAN);
        const float degrees = angle * 180.0f / PI;
        // Steps of 5 degrees keep the number of rotated images small, and turns below 10 are
        // dropped: 13 degrees gives 15, 7 gives 5 and then 0. The 0.9 radian limit is about 51.6
        // degrees, so r stays within -50 and 50.
        r = 5 * static_cast<int32_t>(std::lround(degrees / 5.0f));
        if (std::abs(r) < 10) r = 0;
    }

    const std::string id_text = std::to_string(id_);
    const std::string key = "aishell/" + id_text + "/" + pose + "/" + std::to_string(pose_frame);
    Texture texture;
    if (r != 0) {
        texture = AiSkin::rotated_shell(id_, info, image, key + "/r" + std::to_string(r),
                                        static_cast<float>(r) * PI / 180.0f);
    } else if (pose == "jumpsq") {
        texture = AiSkin::squashed_shell(id_, info, image, key, 0.82f);
    } else if (pose == "pronerot") {
        texture = AiSkin::prone_shell(id_, info, image, key);
    } else if (material) {
        texture = AiSkin::skinned_shell(id_, image, key, pose == "prone");
    }
    // Also reached when no branch made a texture, as for an upright pose without material; the
    // stored picture then serves as it is.
    if (!texture.is_valid()) texture = Texture(image);
    texture.shift_origin(neck);
    frames(stance, layer).emplace(frame, std::move(texture));

    int32_t behind_frame = 0;
    // The lookup uses the pose name, so a squashed jump asks for "jumpsqBehind", not
    // "uprightBehind". The behind node has its own frame count and wraps on its own.
    const NxNode behind = pose_picture(shell[pose + "Behind"], frame, behind_frame);
    if (is_bitmap(behind)) {
        Texture back;
        if (material) {
            back = AiSkin::skinned_shell(id_, behind, "aishell/" + id_text + "/" + pose + "Behind/" + behind.name(),
                                         pose == "prone");
        }
        if (!back.is_valid()) back = Texture(behind);
        back.shift_origin(neck);
        frames(stance, ClothingLayer::CAPE).emplace(frame, std::move(back));
    }
    // Set only once a shell is stored; the first part taken thus decides the shell's layer.
    marked = true;
    return true;
}

void Clothing::draw(Stance stance, ClothingLayer layer, uint8_t frame, const DrawParams& args) const {
    const auto s = static_cast<std::size_t>(stance);
    const auto l = static_cast<std::size_t>(layer);
    if (s >= STANCE_COUNT || l >= CLOTHING_LAYER_COUNT) return;

    auto range = frames(stance, layer).equal_range(frame);
    DrawParams params = args;
    if (stance_is_climbing(stance)) {
        // Sprites of 1 pixel in either direction count as no picture; one larger sprite is enough
        // to keep the whole range.
        const bool drawable = std::any_of(range.first, range.second, [](const auto& entry) {
            const Texture& t = entry.second;
            return t.is_valid() && t.width() > 1 && t.height() > 1;
        });
        if (!drawable) {
            // No back view of its own: the item shows its stand1 sprites.
            const Frames& standing = frames(Stance::STAND1, layer);
            range = standing.equal_range(frame);
            if (range.first == range.second) range = standing.equal_range(0);
            if (is_cap_layer(layer)) {
                // Stand1 sprites were anchored to the standing head at load, so a cap needs the
                // difference added. A climbing head at (2, -34) against (-1, -30) gives (3, -4),
                // and (-3, -4) when mirrored.
                Point<int16_t> shift =
                    drawinfo_->get_face_position(stance, frame) - drawinfo_->get_face_position(Stance::STAND1, 0);
                if (params.get_xscale() < 0.0f) shift = Point<int16_t>(static_cast<int16_t>(-shift.x()), shift.y());
                params = params + shift;
            }
        }
    }
    for (auto it = range.first; it != range.second; ++it) it->second.draw(params);
}

// Counts only the item's own sprites: a climbing stance that draw fills from stand1 can still give
// false, while a 1x1 placeholder gives true.
bool Clothing::contains(Stance stance, ClothingLayer layer) const {
    const auto s = static_cast<std::size_t>(stance);
    const auto l = static_cast<std::size_t>(layer);
    if (s >= STANCE_COUNT || l >= CLOTHING_LAYER_COUNT) return false;
    return !frames(stance, layer).empty();
}

}  // namespace pq
