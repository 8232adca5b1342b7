/*
 * Draws a cap from a single image, shifted so that its brow point meets the body's face point. The
 * constructor reads images, anchors and flags once; draw then picks front or back, works out the
 * shift in unscaled pixels, scales it and puts the effect's back and front parts around the image.
 * The BodyDrawInfo is kept by pointer, so it must outlive the cap.
 */
#include "character/look/static_cap.h"

#include <cmath>
#include <cstdlib>

namespace pq {

StaticCap::StaticCap(const NxNode& item, const BodyDrawInfo& info) {
    const NxNode front = item["default"]["cap"];
    cap_ = Texture(front);
    cap_brow_ = anchor_vector(front["map"]["brow"]);
    cap_top_ = anchor_vector(front["map"]["top"]);
    info_ = &info;
    valid_ = cap_.is_valid();
    replace_head_ = item["info"]["replaceHead"].get_integer() != 0;

    const NxNode back = item["default"]["capBack"];
    // Without a bitmap here back_valid_ stays false and climbing stances keep the front image.
    if (back.data_type() == NxNode::BITMAP) {
        back_ = Texture(back);
        back_brow_ = anchor_vector(back["map"]["brow"]);
        back_top_ = anchor_vector(back["map"]["top"]);
        back_valid_ = back_.is_valid();
    }
    effect_.load(front["effect"]);
}

void StaticCap::draw(Stance stance, ClothingLayer layer, uint8_t frame, const DrawParams& args) const {
    if (!valid_ || info_ == nullptr || layer != ClothingLayer::CAP) {
        return;
    }
    const bool back = back_valid_ && stance_is_climbing(stance);
    const Point<int16_t> brow = back ? back_brow_ : cap_brow_;
    const Point<int16_t> top = back ? back_top_ : cap_top_;
    const Point<int16_t> face = info_->get_face_position(stance, frame);

    float hx = brow.x();
    float hy = brow.y();
    float mx = face.x();
    float my = face.y();
    float k = 1.0f;
    // With brow (10, -4) and top (14, -20) the anchor becomes (12, -12); halving in float keeps
    // half pixels until the final rounding.
    if (replace_head_) {
        hx = static_cast<float>(brow.x() + top.x()) * 0.5f;
        hy = static_cast<float>(brow.y() + top.y()) * 0.5f;
        mx += 4.0f;
        my += 8.0f;
        k = 0.88f;
    }

    const float xscale = args.get_xscale();
    const float yscale = args.get_yscale();
    // The image is mirrored about the moved pivot, so facing right both the
    // body point and the image's anchor change sides.
    const float shift_x = xscale < 0.0f ? hx - mx : mx - hx;
    // The mirroring is already in shift_x, so only the size of the scale applies here.
    const auto dx = static_cast<int16_t>(std::lroundf(shift_x * std::fabs(xscale)));
    const auto dy = static_cast<int16_t>(std::lroundf((my - hy) * std::fabs(yscale)));

    DrawParams params = args + Point<int16_t>(dx, dy);
    // Shrinking pulls the anchor toward the pivot, so the pivot moves by the lost 12 %: hx = 50 at
    // xscale 1 gives 6 px, and the anchor lands where it would at full size.
    if (k != 1.0f) {
        const float shrink = 1.0f - k;
        const Point<int16_t> p =
            args.get_position() + Point<int16_t>(dx, dy) +
            Point<int16_t>(static_cast<int16_t>(std::lroundf(shrink * xscale * hx)),
                           static_cast<int16_t>(std::lroundf(shrink * yscale * hy)));
        params = DrawParams(p, p, Point<int16_t>(), xscale * k, yscale * k, Color(1.0f, 1.0f, 1.0f, 1.0f), 0.0f);
    }

    effect_.draw_back(params, 1.0f);
    (back ? back_ : cap_).draw(params);
    effect_.draw_front(params, 1.0f);
}

}  // namespace pq
