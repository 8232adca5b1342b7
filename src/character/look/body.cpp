/*
 * Builds all sprites of one skin up front and draws them by stance, layer and frame. The
 * constructor walks the frames of each stance in the body image, shifts the origin of each part by
 * the base body's anchors and adds the head of the same frame from the head image. After that,
 * draw is a plain table lookup. The BodyDrawInfo must be filled before a Body is built, because
 * the shifts are baked into the textures and its getters give (0, 0) for frames they do not know.
 */
#include "character/look/body.h"

#include <string_view>

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

constexpr int MAX_FRAMES = 256;  // frame numbers are 8-bit

}  // namespace

std::string_view Body::skin_name(int32_t skin) {
    // The position in the table is the skin id, so the order matters: 9 gives "Grey". The views
    // point at string literals and stay valid for the whole run.
    static constexpr std::array<std::string_view, 12> names = {
        "Light", "Tan", "Dark", "Pale", "Blue", "Green", "", "", "", "Grey", "Pink", "Red",
    };
    return skin >= 0 && skin < static_cast<int32_t>(names.size()) ? names[static_cast<std::size_t>(skin)]
                                                                  : std::string_view();
}

Body::Body(int32_t skin, const BodyDrawInfo& drawinfo) : name_(skin_name(skin)) {
    // Skin 3 becomes "03" and reads "00002003.img" and "00012003.img".
    const std::string padded = zero_pad(skin, 2);
    const NxNode body_node = nx_character["000020" + padded + ".img"];
    const NxNode head_node = nx_character["000120" + padded + ".img"];

    for (std::size_t s = 0; s < STANCE_COUNT; ++s) {
        const auto stance = static_cast<Stance>(s);
        const NxNode stance_node = body_node[stance_names[s]];
        // The body image decides which stances exist; a head without a body stance is not loaded.
        if (!stance_node.exists()) continue;
        const NxNode head_stance = head_node[stance_names[s]];
        auto& layers = textures_[s];

        for (int f = 0; f < MAX_FRAMES; ++f) {
            const NxNode frame_node = stance_node[static_cast<int32_t>(f)];
            // Frames must be numbered from 0 without gaps, as the first missing number ends the
            // stance.
            if (!frame_node.exists()) break;
            const auto frame = static_cast<uint8_t>(f);

            for (const NxNode part : frame_node) {
                const std::string part_name = part.name();
                if (part_name == "delay" || part_name == "face") continue;
                const std::string z = part["z"].get_string();
                const BodyLayer layer = body_layer_by_name(z);
                if (layer == BodyLayer::NONE) continue;
                auto& frames = layers[static_cast<std::size_t>(layer)];
                // Two parts of one frame on one layer: the first keeps its
                // place and its own shift; the later one is not drawn.
                if (frames.count(frame) != 0) continue;

                const NxNode map = part["map"];
                // The shift is the base body's anchor minus the part's own: a base navel of (4,
                // 20) and a part navel of (1, 3) give (3, 17). Hands below the weapon are matched
                // by "handMove" instead of the navel.
                const Point<int16_t> shift =
                    layer == BodyLayer::HAND_BELOW_WEAPON
                        ? drawinfo.get_hand_position(stance, frame) - anchor_vector(map["handMove"])
                        : drawinfo.get_body_position(stance, frame) - anchor_vector(map["navel"]);
                Texture texture(part);
                texture.shift_origin(shift);
                frames.emplace(frame, std::move(texture));
            }

            const NxNode head = head_stance[static_cast<int32_t>(f)]["head"];
            auto& heads = layers[static_cast<std::size_t>(BodyLayer::HEAD)];
            // A body part already filed on the head layer for this frame keeps its place. The
            // head's position already has the head's own neck vector taken off, so its map is not
            // read here.
            if (head.exists() && heads.count(frame) == 0) {
                Texture texture(head);
                texture.shift_origin(drawinfo.get_head_position(stance, frame));
                heads.emplace(frame, std::move(texture));
            }
        }
    }
}

void Body::draw(Stance stance, BodyLayer layer, uint8_t frame, const DrawParams& args) const {
    const auto s = static_cast<std::size_t>(stance);
    const auto l = static_cast<std::size_t>(layer);
    // A negative value would turn into a huge size_t, so the upper bounds alone reject it.
    if (s >= STANCE_COUNT || l >= BODY_LAYER_COUNT) return;
    const auto& frames = textures_[s][l];
    const auto it = frames.find(frame);
    if (it != frames.end()) it->second.draw(args);
}

}  // namespace pq
