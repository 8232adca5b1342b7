#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/point.h"
#include "character/look/stance.h"
#include "data/nx/nx_node.h"

namespace pq {

// An archive vector as an anchor: each 32-bit coordinate keeps its low 16
// bits; (0, 0) for a missing node.
inline Point<int16_t> anchor_vector(NxNode node) {
    return {static_cast<int16_t>(node.x()), static_cast<int16_t>(node.y())};
}

// One frame of a named body action: a frame of an ordinary stance, shown for
// its own time and with the whole look moved.
struct BodyAction {
    BodyAction() = default;
    // Reads one action frame: "action" (stance name), "frame", "delay", "move".
    explicit BodyAction(NxNode source);

    Stance stance = Stance::NONE;
    uint8_t frame = 0;
    // Milliseconds, never negative: the magnitude of "delay" (clamped to
    // 32767), 100 when "delay" is 0 or missing.
    int16_t delay = 100;
    Point<int16_t> move;
    // A negative "delay" marks a frame that is not an attack frame.
    bool attack_frame = true;
};

// The anchors of the base body (skin 0) for every stance and frame, the frame
// delays and the named body actions. Every sprite of every look is placed
// with these anchors. One process-wide instance (body_draw_info()), filled
// once at start-up and read-only afterwards.
class BodyDrawInfo {
public:
    using Anchors = std::array<std::unordered_map<uint8_t, Point<int16_t>>, STANCE_COUNT>;

    // Fills the tables from Character.nx ("00002000.img" and its head
    // "00012000.img"), replacing what an earlier call stored. Missing nodes
    // leave tables empty; nothing is reported.
    void init();
    void init(NxNode character);

    // The stored anchors; (0, 0) when the stance has no such frame.
    Point<int16_t> get_body_position(Stance stance, uint8_t frame) const;
    Point<int16_t> get_neck_position(Stance stance, uint8_t frame) const;
    Point<int16_t> get_arm_position(Stance stance, uint8_t frame) const;
    Point<int16_t> get_hand_position(Stance stance, uint8_t frame) const;
    Point<int16_t> get_head_position(Stance stance, uint8_t frame) const;
    Point<int16_t> get_hair_position(Stance stance, uint8_t frame) const;
    Point<int16_t> get_face_position(Stance stance, uint8_t frame) const;

    // The frame's delay in milliseconds; 100 when absent.
    uint16_t get_delay(Stance stance, uint8_t frame) const;
    // frame + 1 when the stance has that frame, else 0 (the stance restarts).
    uint8_t next_frame(Stance stance, uint8_t frame) const;

    // The action's frame, or null when the action or that frame is absent.
    const BodyAction* get_action(const std::string& action, uint8_t frame) const;
    // frame + 1 when the action has that frame, else 0.
    uint8_t next_action_frame(const std::string& action, uint8_t frame) const;
    // For the index-th attack frame of the action, the time from the action's
    // start (saturated at 65535); 0 when there is no such entry.
    uint16_t get_attack_delay(const std::string& action, std::size_t index) const;

private:
    void clear();
    void read_stance_frame(Stance stance, uint8_t frame, NxNode source, NxNode head_frame);

    Anchors body_positions_;
    Anchors neck_positions_;
    Anchors arm_positions_;
    Anchors hand_positions_;
    Anchors head_positions_;
    Anchors hair_positions_;
    Anchors face_positions_;
    std::array<std::unordered_map<uint8_t, uint16_t>, STANCE_COUNT> stance_delays_;
    std::unordered_map<std::string, std::unordered_map<uint8_t, BodyAction>> body_actions_;
    std::unordered_map<std::string, std::vector<uint16_t>> attack_delays_;
};

// The process-wide instance every look uses; empty until Char::init_effects
// fills it during start-up.
BodyDrawInfo& body_draw_info();

}  // namespace pq
