#include "character/look/face.h"

#include <algorithm>

#include "character/look/body_draw_info.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

constexpr int MAX_FRAMES = 256;  // frame numbers are 8-bit
constexpr uint16_t ARCHIVE_DEFAULT_DELAY = 2500;
constexpr uint16_t MISSING_FRAME_DELAY = 100;

}  // namespace

Face::Frame::Frame(NxNode source) : texture_(source["face"]) {
    texture_.shift_origin(-anchor_vector(source["face"]["map"]["brow"]));
    // Read wide: a negative or oversized delay is no reason to wrap around.
    const int64_t delay = source["delay"].get_integer(0);
    delay_ = delay > 0 ? static_cast<uint16_t>(std::min<int64_t>(delay, 65535)) : ARCHIVE_DEFAULT_DELAY;
}

Face::Face(int32_t id) {
    const std::string id_text = std::to_string(id);
    const NxNode face_node = nx_character["Face"]["000" + id_text + ".img"];

    // A face that exists has exactly one default frame, even without a
    // "default" node (a frame that draws nothing): without it the resting
    // face would take the missing-frame delay and change every 100 ms.
    if (face_node.exists()) {
        expressions_[0].emplace(uint8_t{0}, Frame(face_node[face_expression_names[0]]));
    }
    for (std::size_t e = 1; e < EXPRESSION_COUNT; ++e) {
        const NxNode expression_node = face_node[face_expression_names[e]];
        for (int f = 0; f < MAX_FRAMES; ++f) {
            const NxNode frame_node = expression_node[static_cast<int32_t>(f)];
            if (!frame_node.exists()) break;
            expressions_[e].emplace(static_cast<uint8_t>(f), Frame(frame_node));
        }
    }

    name_ = nx_string["Eqp.img"]["Eqp"]["Face"][id_text]["name"].get_string();
}

const Face::Frame* Face::find(Expression expression, uint8_t frame) const {
    const auto e = static_cast<std::size_t>(expression);
    if (e >= EXPRESSION_COUNT) return nullptr;
    const auto it = expressions_[e].find(frame);
    return it == expressions_[e].end() ? nullptr : &it->second;
}

void Face::draw(Expression expression, uint8_t frame, const DrawParams& args) const {
    if (const Frame* found = find(expression, frame)) found->draw(args);
}

uint16_t Face::get_delay(Expression expression, uint8_t frame) const {
    const Frame* found = find(expression, frame);
    return found != nullptr ? found->get_delay() : MISSING_FRAME_DELAY;
}

uint8_t Face::next_frame(Expression expression, uint8_t frame) const {
    const auto next = static_cast<uint8_t>(frame + 1);
    return find(expression, next) != nullptr ? next : 0;
}

}  // namespace pq
