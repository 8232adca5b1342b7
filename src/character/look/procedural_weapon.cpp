/*
 * Builds the stance frames of a weapon that has a single upright image. The constructor collects
 * the image's pixels, its grip and the extent of its opaque part; placement then decides layer,
 * anchor, angle, length and grip for a stance frame, and draw passes that result to get_frame,
 * which rotates the pixels once and keeps the texture. Resting poses are measured from another
 * weapon of the same type that does have hand-drawn frames, and those measurements sit in one
 * table shared by all records. Angles are radians clockwise from straight up, except in the
 * default table, which is in degrees.
 */
#include "character/look/procedural_weapon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "character/look/skins/ai_skin.h"
#include "data/cache/weapon_data.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

constexpr float DEGREE = 0.017453292f;
// Fainter pixels, such as soft edges, are left out of the measurements. The reference sprite and
// the weapon's own image use the same threshold, so their extents can be compared.
constexpr uint8_t OPAQUE_ALPHA = 64;
constexpr int16_t POLEARM_GRIP_RAISE = 20;

// Packs the four values into separate bit ranges: frame in bits 0 to 7, stance in 8 to 15, type
// from 16 and fallback at bit 32. Type 130, stance value 5, frame 2 without fallback gives 130 *
// 65536 + 5 * 256 + 2 = 8520962. Keys stay unique as long as the type is below 65536.
uint64_t pose_key(bool fallback, int32_t weapon_type, Stance stance, uint8_t frame) {
    const uint64_t type = static_cast<uint32_t>(weapon_type);
    return (((static_cast<uint64_t>(fallback ? 1 : 0) * 65536 + type) * 256 + static_cast<uint8_t>(stance)) * 256) +
           frame;
}

// The range test depends on the order of the Stance enum: a value inserted between STABO1 and
// STABTF counts as a stab. PRONESTAB is tested on its own.
bool is_stab(Stance stance) {
    const auto s = static_cast<uint8_t>(stance);
    return stance == Stance::PRONESTAB || (s >= static_cast<uint8_t>(Stance::STABO1) &&
                                           s <= static_cast<uint8_t>(Stance::STABTF));
}

// The stances in which the weapon follows the arm (shot, a resting bow
// stance, is not one of them).
bool is_attack(Stance stance) {
    const auto s = static_cast<uint8_t>(stance);
    const auto in = [s](Stance first, Stance last) {
        return s >= static_cast<uint8_t>(first) && s <= static_cast<uint8_t>(last);
    };
    return is_stab(stance) || in(Stance::SHOOT1, Stance::SHOOTF) || in(Stance::SWINGO1, Stance::SWINGTF) ||
           in(Stance::MAGIC1, Stance::MAGIC3);
}

// The grip of a reference sprite in its own pixels: its origin plus the
// "hand" point, else the last vector of its map.
Point<int16_t> reference_grip(const NxNode& image) {
    // Without any vector in the map, hand stays (0, 0) and the grip is the origin itself.
    const NxNode map = image["map"];
    Point<int16_t> hand;
    if (const NxNode named = map["hand"]; named.data_type() == NxNode::VECTOR) {
        hand = anchor_vector(named);
    } else {
        for (const NxNode child : map) {
            if (child.data_type() == NxNode::VECTOR) {
                hand = anchor_vector(child);
            }
        }
    }
    return anchor_vector(image["origin"]) + hand;
}

// Fills the pose from the sprite's shape. Each early return comes before the first write, so a
// sprite that can't be measured leaves the pose at NO_ANGLE, which callers test for.
void measure(const NxNode& image, WeaponPose& pose) {
    const NxBitmap bitmap = image.get_bitmap();
    if (bitmap.width() == 0 || bitmap.height() == 0) {
        return;
    }
    const uint8_t* pixels = bitmap.data();
    if (pixels == nullptr) {
        return;
    }
    const int32_t width = bitmap.width();
    const int32_t height = bitmap.height();
    const auto opaque = [&](int32_t x, int32_t y) {
        return pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3] >=
               OPAQUE_ALPHA;
    };

    int64_t n = 0;
    double sum_x = 0;
    double sum_y = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if (opaque(x, y)) {
                ++n;
                sum_x += x;
                sum_y += y;
            }
        }
    }
    if (n < 10) {
        return;
    }
    // The centre of mass and the second moments around it give the direction in which the opaque
    // pixels are spread the most, which for a long weapon is its shaft.
    const double mx = sum_x / static_cast<double>(n);
    const double my = sum_y / static_cast<double>(n);
    double sxx = 0;
    double syy = 0;
    double sxy = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if (opaque(x, y)) {
                sxx += (x - mx) * (x - mx);
                syy += (y - my) * (y - my);
                sxy += (x - mx) * (y - my);
            }
        }
    }
    // The principal axis of the opaque pixels.
    const float phi = 0.5f * std::atan2(static_cast<float>(2.0 * sxy), static_cast<float>(sxx - syy));
    // The axis has no sense of direction yet: phi and phi plus half a turn describe the same line.
    // The dot product below picks the end on which the mass lies as seen from the grip.
    float dx = std::cos(phi);
    float dy = std::sin(phi);

    const Point<int16_t> g = reference_grip(image);
    const double gx = g.x();
    const double gy = g.y();
    // Point from the grip toward the blade's mass.
    if ((my - gy) * dy + (mx - gx) * dx < 0) {
        dx = -dx;
        dy = -dy;
    }
    // Screen y grows downward, hence the minus sign: direction (0, -1) gives 0 and (1, 0) gives a
    // quarter turn clockwise.
    pose.angle = std::atan2(dx, -dy);

    // Projects each opaque pixel on the axis with the grip at t = 0. With tmin = -10 and tmax = 30
    // the grip lies at 10 / 40 = 0.25 of the length, counted from the end behind the hand. The
    // clamp covers a grip outside the opaque pixels.
    double tmin = 1e9;
    double tmax = -1e9;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if (opaque(x, y)) {
                const double t = (y - gy) * dy + (x - gx) * dx;
                tmin = std::min(tmin, t);
                tmax = std::max(tmax, t);
            }
        }
    }
    if (tmax - tmin > 1) {
        pose.fraction = std::clamp(static_cast<float>((0 - tmin) / (tmax - tmin)), 0.0f, 1.0f);
    }
    // Signed distance across the axis. For an upright weapon (dx 0, dy -1) it is mx - gx, so
    // placement can subtract it from the mean column to find the grip's column.
    pose.offset = static_cast<float>((my - gy) * dx - (mx - gx) * dy);
    if (const auto layer = clothing_layer_of(image["z"].get_string())) {
        pose.layer = static_cast<int32_t>(*layer);
    }
}

}  // namespace

std::unordered_map<uint64_t, WeaponPose>& weapon_pose_table() {
    static std::unordered_map<uint64_t, WeaponPose> table;
    return table;
}

// Type 130 reads "01302000.img". The result is stored even when nothing could be measured, so a
// missing reference is looked up once per key and not on each draw.
WeaponPose weapon_reference_pose(int32_t weapon_type, Stance stance, uint8_t frame, bool fallback) {
    auto& table = weapon_pose_table();
    const uint64_t key = pose_key(fallback, weapon_type, stance, frame);
    if (auto it = table.find(key); it != table.end()) {
        return it->second;
    }
    WeaponPose pose;
    const NxNode frames =
        nx_character["Weapon"]["0" + std::to_string(weapon_type * 10000 + 2000) + ".img"][stance_name(stance)];
    NxNode image = frames[std::to_string(frame)]["weapon"];
    if (fallback && image.data_type() != NxNode::BITMAP) {
        image = frames["0"]["weapon"];
    }
    if (image.data_type() == NxNode::BITMAP) {
        measure(image, pose);
    }
    table.emplace(key, pose);
    return pose;
}

// Degrees, unlike WeaponPose::angle; placement multiplies by DEGREE. Negative values lean to the
// left of upright.
float default_weapon_angle(int32_t weapon_type) {
    switch (weapon_type) {
        case 130:
        case 131:
        case 132: return 22.0f;
        case 133: return 45.0f;
        case 137:
        case 138: return 8.0f;
        case 140:
        case 141:
        case 142: return 15.0f;
        case 143:
        case 144: return 40.0f;
        case 145: return -3.0f;
        case 146: return 55.0f;
        case 147: return 50.0f;
        case 148: return 62.0f;
        case 149: return -82.0f;
        default: return 24.0f;
    }
}

ProceduralWeapon::ProceduralWeapon(const NxNode& item, int32_t item_id, const BodyDrawInfo& info)
    : item_id_(item_id) {
    const NxNode weapon = item["default"]["weapon"];
    const NxNode item_info = item["info"];
    image_ = Texture(weapon);
    // This call also loads the material into the cache that skinned_shell reads. Without it
    // skinned_shell would find no material and return an empty texture.
    if (AiSkin::has_material(item_id, item_info)) {
        Texture skinned =
            AiSkin::skinned_shell(item_id, weapon, "aiweapon/" + std::to_string(item_id) + "/canonical", false);
        if (skinned.is_valid()) {
            image_ = skinned;
        }
    }

    std::vector<uint8_t> pixels;
    int16_t width = 0;
    int16_t height = 0;
    // Delivers skinned pixels, or the plain ones when the item has no material. The return value
    // can be ignored because a failure leaves pixels empty, which is what the code below tests.
    AiSkin::skin_weapon_pixels(item_id, item_info, weapon, false, pixels, width, height);

    grip_ = anchor_vector(weapon["map"]["grip"]);
    size_ = image_.get_dimensions();

    const int32_t w = size_.x();
    const int32_t h = size_.y();
    // The dimensions come from the texture and the pixels from a separate call, so the sizes must
    // agree before they are used for indexing.
    if (!pixels.empty() && w > 0 && h > 0 && pixels.size() == static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        int64_t count = 0;
        double columns = 0;
        int32_t first = h;
        int32_t last = -1;
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                if (pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] >=
                    OPAQUE_ALPHA) {
                    ++count;
                    columns += x;
                    first = std::min(first, y);
                    last = std::max(last, y);
                }
            }
        }
        // With no opaque pixel both rows stay 0, and the first_row_ < last_row_ test in placement
        // then falls back to the authored grip.
        if (count > 0) {
            mean_column_ = static_cast<float>(columns / static_cast<double>(count));
            first_row_ = static_cast<int16_t>(first);
            last_row_ = static_cast<int16_t>(last);
        }
    }
    // Must follow the scan above, since the vector is moved from here. The const buffer is shared
    // by copies of the record.
    if (!pixels.empty()) {
        pixels_ = std::make_shared<const std::vector<uint8_t>>(std::move(pixels));
    }

    // Only the address is kept, so the BodyDrawInfo has to outlive this record and its copies.
    info_ = &info;
    weapon_type_ = WeaponData::get(item_id).get_type();
    valid_ = image_.is_valid();
    effect_.load(weapon["effect"]);
}

// Chooses layer and resting angle by kind of stance first, then the anchor, and only then the
// attack angle, because that one is derived from the anchor.
std::optional<ProceduralWeapon::Placement> ProceduralWeapon::placement(Stance stance, uint8_t frame) const {
    if (!valid_ || info_ == nullptr) {
        return std::nullopt;
    }
    Placement p;
    float angle = 0.0f;  // radians
    bool climbing = false;
    bool attack = false;
    bool from_reference = false;
    WeaponPose reference;
    if (stance_is_climbing(stance)) {
        angle = 28.0f * DEGREE;
        p.layer = ClothingLayer::BACK_WEAPON;
        climbing = true;
    } else if (stance == Stance::PRONE) {
        angle = -88.0f * DEGREE;
        p.layer = ClothingLayer::WEAPON_OVER_HAND;
    } else if (is_attack(stance)) {
        p.layer = ClothingLayer::WEAPON_OVER_HAND;
        attack = true;
    } else {
        reference = weapon_reference_pose(weapon_type_, stance, frame, true);
        // Tells a measured angle from NO_ANGLE (-999); measured ones come from atan2 and lie
        // within plus or minus pi.
        if (reference.angle > -100.0f) {
            angle = reference.angle;
            p.layer = static_cast<ClothingLayer>(std::clamp<int32_t>(reference.layer, 0, CLOTHING_LAYER_COUNT - 1));
            from_reference = true;
        } else {
            angle = default_weapon_angle(weapon_type_) * DEGREE;
            p.layer = ClothingLayer::WEAPON_OVER_HAND;
        }
    }

    const Point<int16_t> navel = info_->get_body_position(stance, frame);
    bool made_up = false;
    if (climbing) {
        p.anchor = navel;
    } else {
        p.anchor = info_->get_arm_position(stance, frame);
        // An arm position equal to the navel is taken as no arm data. The hand position is tried
        // next, with (0, 0) meaning none, and finally a fixed point near the navel, which made_up
        // keeps from being used as an arm direction.
        if (p.anchor == navel) {
            const Point<int16_t> hand = info_->get_hand_position(stance, frame);
            if (hand != Point<int16_t>()) {
                p.anchor = hand;
            } else {
                p.anchor = navel + Point<int16_t>(6, -4);
                made_up = true;
            }
        }
    }

    if (attack) {
        if (!made_up && p.anchor != navel) {
            // Along the arm, from the navel to the hand.
            angle = std::atan2(static_cast<float>(p.anchor.x() - navel.x()),
                               -static_cast<float>(p.anchor.y() - navel.y()));
        } else if (const WeaponPose own = weapon_reference_pose(weapon_type_, stance, frame, false);
                   own.angle > -100.0f) {
            // Measured without fallback, so only this very frame of the reference weapon counts
            // and its frame 0 can't lend its angle to a later one.
            angle = own.angle;
        } else {
            float degrees = 0.0f;
            if (is_stab(stance)) {
                degrees = frame == 0 ? 75.0f : 95.0f;
            } else {
                degrees = frame == 0 ? -50.0f : frame == 1 ? 60.0f : 120.0f;
            }
            angle = degrees * DEGREE;
        }
    }
    p.angle = angle;
    // A 50 pixel weapon is drawn 45 long in the first stab frame and 39 in later ones.
    p.length = attack && is_stab(stance) ? (frame == 0 ? 0.9f : 0.78f) : 1.0f;

    // Transfers the reference grip to this image. With rows 10 to 90 and fraction 0.25 the grip
    // row is 90 - 80 * 0.25 = 70, counted from the bottom because fraction 0 is the end behind the
    // hand.
    if (from_reference && first_row_ < last_row_) {
        const float last = last_row_;
        p.grip = Point<int16_t>(
            static_cast<int16_t>(std::lroundf(mean_column_ - reference.offset)),
            static_cast<int16_t>(std::lroundf(last - (last - static_cast<float>(first_row_)) * reference.fraction)));
    } else if (attack || climbing || (weapon_type_ != 143 && weapon_type_ != 144)) {
        p.grip = grip_;
    } else {
        // Pole arms rest held higher up the shaft.
        p.grip = grip_ - Point<int16_t>(0, POLEARM_GRIP_RAISE);
    }
    return p;
}

// Meant to be called for each layer in turn: the layer test makes the weapon appear in just one of
// them.
void ProceduralWeapon::draw(Stance stance, ClothingLayer layer, uint8_t frame, const DrawParams& args) {
    const std::optional<Placement> p = placement(stance, frame);
    if (!p || layer != p->layer) {
        return;
    }
    const Texture turned = get_frame(stance, frame, p->angle, p->length, p->grip);
    if (!turned.is_valid()) {
        return;
    }
    const float xscale = args.get_xscale();
    const float yscale = args.get_yscale();
    const bool flipped = xscale < 0.0f;
    // Mirrors the anchor by hand, with the sign from flipped and the size from the scale: anchor x
    // 12 at xscale -1 gives dx -12.
    const auto dx =
        static_cast<int16_t>(std::lroundf(static_cast<float>(flipped ? -p->anchor.x() : p->anchor.x()) * std::fabs(xscale)));
    const auto dy = static_cast<int16_t>(std::lroundf(std::fabs(yscale) * static_cast<float>(p->anchor.y())));
    const DrawParams at = args + Point<int16_t>(dx, dy);
    // The effect is turned by the renderer; the weapon's turn is in its pixels.
    const DrawParams turned_at(at.get_position(), at.get_center(), at.get_stretch(), xscale, yscale, at.get_color(),
                               (flipped ? -p->angle : p->angle) + args.get_angle());

    // Call order is paint order: back part, weapon, front part.
    effect_.draw_back(turned_at, 1.0f);
    turned.draw(at);
    effect_.draw_front(turned_at, 1.0f);
}

// Keyed by stance and frame only, so stance value 3, frame 2 is entry 770 whatever the other
// arguments are. Failures are stored as an empty texture and not tried again.
Texture ProceduralWeapon::get_frame(Stance stance, uint8_t frame, float angle, float length, Point<int16_t> grip) {
    const auto key = static_cast<uint16_t>(static_cast<uint8_t>(stance) * 256 + frame);
    if (auto it = frames_.find(key); it != frames_.end()) {
        return it->second;
    }
    Texture made;
    std::vector<uint8_t> out;
    int16_t width = 0;
    int16_t height = 0;
    Point<int16_t> origin;
    if (pixels_ && !pixels_->empty() &&
        AiSkin::rotate_image(*pixels_, size_.x(), size_.y(), grip, angle, length, out, width, height, origin)) {
        made = Texture("procwpn/" + std::to_string(item_id_) + "/" + std::to_string(key), width, height,
                       std::move(out), origin);
    }
    frames_.emplace(key, made);
    return made;
}

}  // namespace pq
