/*
 * Steps and draws a ghost above a dead character's look. update() advances a fade timer in 8 ms
 * steps, placement() turns that timer into opacity and height, and draw() paints the look first
 * and the ghost over it once the timer has reached RISE_START. The body frames sit in one list
 * shared by all ghosts and filled on first use, while the timers belong to each ghost.
 */
#include "character/look/ghost_look.h"

#include "character/look/char_look.h"

#include <algorithm>
#include <cmath>

#include "character/look/body_draw_info.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

constexpr uint16_t STEP = 8;
// Counted in updates, not milliseconds: 450 steps of 8 ms make one bob last 3.6 seconds.
constexpr uint16_t BOB_PERIOD = 450;

// The flag is separate from the list because an empty list is also a finished load.
struct SharedFrames {
    bool loaded = false;
    std::vector<GhostLook::Frame> frames;
};

SharedFrames& shared_frames() {
    static SharedFrames shared;
    return shared;
}

}  // namespace

const std::vector<GhostLook::Frame>& GhostLook::load_frames() {
    SharedFrames& shared = shared_frames();
    if (shared.loaded) {
        return shared.frames;
    }
    // Marked first: a missing node stays an empty list without new lookups.
    shared.loaded = true;
    for (const NxNode child : nx_character["00002000.img"]["ghoststand"]["1"]) {
        const NxNode body = child["body"];
        // Children without a body picture are dropped, so a list index need not match the node's
        // number.
        if (!body.exists()) {
            continue;
        }
        Frame frame;
        frame.texture = Texture(body);
        frame.neck = anchor_vector(body["map"]["neck"]);
        const int64_t delay = child["delay"].get_integer(0);
        // Delays of 0 or less become 240, and 70000 is capped at 65535 instead of wrapping to
        // 4464.
        frame.delay = delay > 0 ? static_cast<uint16_t>(std::min<int64_t>(delay, 65535)) : DEFAULT_DELAY;
        shared.frames.push_back(std::move(frame));
    }
    return shared.frames;
}

// Destroys the frames held by the shared list, so no reference to one of them may be kept across
// this call.
void GhostLook::forget_frames() {
    shared_frames() = SharedFrames();
}

void GhostLook::reset() {
    fade_timer_ = 0;
    frame_index_ = 0;
    frame_timer_ = 0;
    bob_phase_ = 0;
}

void GhostLook::update() {
    const std::vector<Frame>& frames = load_frames();
    // The timer stops at 1504, the first multiple of 8 past FADE_END, so it can't wrap and replay
    // the rise.
    if (fade_timer_ < FADE_END) {
        fade_timer_ = static_cast<uint16_t>(fade_timer_ + STEP);
    }
    if (fade_timer_ < RISE_START || frames.empty()) {
        return;
    }
    frame_timer_ = static_cast<uint16_t>(frame_timer_ + STEP);
    bob_phase_ = static_cast<uint16_t>((bob_phase_ + 1) % BOB_PERIOD);
    // The modulo keeps the index in range when forget_frames() was followed by a shorter list.
    if (frame_timer_ >= frames[frame_index_ % frames.size()].delay) {
        frame_timer_ = 0;
        frame_index_ = static_cast<uint8_t>((frame_index_ + 1) % frames.size());
    }
}

// At fade time 1152, d is 352: rest is about 0.497, rise 0.753, dy rounds from -18.6 to -19 and
// opacity is 0.704. Bobbing waits for the full rise, after which dy swings between -27 and -21.
GhostLook::Placement GhostLook::placement(uint16_t fade_timer, uint16_t bob_phase) {
    Placement placement;
    if (fade_timer < RISE_START) {
        return placement;
    }
    const float d = static_cast<float>(fade_timer - RISE_START);
    const float rest = 1.0f - std::min(1.0f, d / 700.0f);
    const float rise = 1.0f - rest * rest;  // eases out over 700 ms
    const float bob =
        rise >= 1.0f ? 3.0f * std::sin(static_cast<float>(bob_phase) / static_cast<float>(BOB_PERIOD) * 6.2831855f)
                     : 0.0f;
    placement.shown = true;
    placement.opacity = std::min(1.0f, d / 500.0f);
    placement.dy = static_cast<int16_t>(std::lround(-2.0f - 22.0f * rise + bob));
    return placement;
}

void GhostLook::draw(Point<int16_t> position, bool flip, const LookDrawer& look, const Head& head,
                     float alpha) const {
    look(DrawParams(position), alpha);

    const std::vector<Frame>& frames = load_frames();
    const Placement place = placement(fade_timer_, bob_phase_);
    if (frames.empty() || !place.shown) {
        return;
    }
    const Frame& frame = frames[frame_index_ % frames.size()];
    const float xscale = flip ? -1.0f : 1.0f;
    const int16_t gy = static_cast<int16_t>(position.y() + place.dy);

    // The look's head sits on the ghost body's neck, mirrored with it.
    const BodyDrawInfo& info = body_draw_info();
    Point<int16_t> offset = frame.neck - info.get_neck_position(Stance::STAND1, 0);
    // Scaling by -1 mirrors the pictures, not the point they are placed at, so the offset's x is
    // negated here.
    if (flip) {
        offset = Point<int16_t>(static_cast<int16_t>(-offset.x()), offset.y());
    }
    const Point<int16_t> head_at(static_cast<int16_t>(position.x() + offset.x()),
                                 static_cast<int16_t>(gy + offset.y()));
    const DrawParams head_args(head_at, head_at, Point<int16_t>(), xscale, 1.0f,
                               Color(1.0f, 1.0f, 1.0f, place.opacity), 0.0f);
    const DrawParams face_args(head_at + info.get_face_position(Stance::STAND1, 0), head_at, Point<int16_t>(), xscale,
                               1.0f, Color(1.0f, 1.0f, 1.0f, place.opacity), 0.0f);
    const bool has_head = head.body != nullptr && head.hair != nullptr && head.face != nullptr;

    // Later calls paint over earlier ones: back hair goes behind the ghost body, the head and the
    // rest in front.
    if (has_head) {
        head.hair->draw(Stance::STAND1, HairLayer::HAIR_BELOW_BODY, 0, head_args);
        head.hair->draw(Stance::STAND1, HairLayer::BACK_HAIR_OVER_CAPE, 0, head_args);
    }
    const Point<int16_t> body_at(position.x(), gy);
    frame.texture.draw(DrawParams(body_at, body_at, Point<int16_t>(), xscale, 1.0f,
                                  Color(1.0f, 1.0f, 1.0f, 0.65f * place.opacity), 0.0f));
    if (has_head) {
        head.body->draw(Stance::STAND1, BodyLayer::HEAD, 0, head_args);
        head.hair->draw(Stance::STAND1, HairLayer::HAIR_SHADE, 0, head_args);
        head.hair->draw(Stance::STAND1, HairLayer::HAIR, 0, head_args);
        head.face->draw(Expression::DEFAULT, 0, face_args);
        head.hair->draw(Stance::STAND1, HairLayer::HAIR_OVER_HEAD, 0, head_args);
    }
}

void GhostLook::draw(Point<int16_t> position, bool flip, const CharLook& look, float alpha) const {
    const Head head{look.get_body(), look.get_hair(), look.get_face()};
    draw(position, flip, [&look](const DrawParams& args, float a) { look.draw(args, a); }, head, alpha);
}

}  // namespace pq
