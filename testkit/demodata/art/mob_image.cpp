/*
 * Writes monster frames into archive nodes; put_mob_attack uses put_mob_frames twice, for the
 * attack's own frames and for the ball animation nested inside its "info".
 */
#include "demodata/art/mob_image.h"

#include <string>

namespace pq::demo {

// Points are relative to the origin, so the box reaches left and up into negative values. The
// right edge is w - w / 2 so that odd widths lose no pixel: w = 25 gives lt.x = -12 and rb.x = 13.
MobFrame standing_frame(NxBitmapRef picture, int delay) {
    const int w = picture.width;
    const int h = picture.height;
    MobFrame frame;
    frame.picture = picture;
    frame.origin = {w / 2, h};
    frame.lt = {-w / 2, -h};
    frame.rb = {w - w / 2, 0};
    frame.head = {0, -h};
    frame.delay = delay;
    return frame;
}

void put_mob_frames(NxWriter::Node& node, const std::vector<MobFrame>& frames) {
    for (size_t i = 0; i < frames.size(); ++i) {
        const MobFrame& frame = frames[i];
        NxWriter::Node& out = node[std::to_string(i)];
        out = frame.picture;
        out["origin"] = frame.origin;
        out["lt"] = frame.lt;
        out["rb"] = frame.rb;
        out["head"] = frame.head;
        if (frame.delay != 0)
            out["delay"] = frame.delay;
    }
}

void put_mob_attack(NxWriter::Node& attack, const std::vector<MobFrame>& frames, const MobAttackInfo& info) {
    put_mob_frames(attack, frames);
    NxWriter::Node& out = attack["info"];
    out["range"]["lt"] = info.lt;
    out["range"]["rb"] = info.rb;
    if (info.attack_after)
        out["attackAfter"] = *info.attack_after;
    if (info.cooldown)
        out["cooldown"] = *info.cooldown;
    if (info.magic)
        out["magic"] = 1;
    if (info.ground)
        out["ground"] = 1;
    // The key follows the magic flag: 50 with magic set is stored as "MADamage", and "PADamage" is
    // not written.
    if (info.damage != 0)
        out[info.magic ? "MADamage" : "PADamage"] = info.damage;
    if (!info.ball.empty())
        put_mob_frames(out["ball"], info.ball);
}

}  // namespace pq::demo
