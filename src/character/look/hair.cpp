/*
 * Loads a hair id's pictures into a table indexed by stance, layer and frame, and draws single
 * entries from it. The constructor does all archive reading and shifting, so draw() is only a
 * bounds check and a lookup.
 */
#include "character/look/hair.h"

#include "data/nx/nx_files.h"

namespace pq {

namespace {

constexpr int MAX_FRAMES = 256;  // frame numbers are 8-bit

}  // namespace

Hair::Hair(int32_t id, const BodyDrawInfo& drawinfo) {
    const std::string id_text = std::to_string(id);
    // The prefix is fixed, so a five-digit id such as 30000 gives the eight-digit 00030000.img.
    const NxNode hair_node = nx_character["Hair"]["000" + id_text + ".img"];

    for (std::size_t s = 0; s < STANCE_COUNT; ++s) {
        const auto stance = static_cast<Stance>(s);
        const NxNode stance_node = hair_node[stance_names[s]];
        if (!stance_node.exists()) continue;

        for (int f = 0; f < MAX_FRAMES; ++f) {
            const NxNode frame_node = stance_node[static_cast<int32_t>(f)];
            if (!frame_node.exists()) break;
            const auto frame = static_cast<uint8_t>(f);

            // Hair parts are classified by their own name, not by a "z" text.
            for (const NxNode part : frame_node) {
                const std::optional<HairLayer> layer = hair_layer_of(part.name());
                if (!layer) continue;
                // Moves the part by the hair position minus its own brow: for (0, -30) and (-4,
                // -5) the shift is (4, -25).
                const Point<int16_t> shift =
                    drawinfo.get_hair_position(stance, frame) - anchor_vector(part["map"]["brow"]);
                Texture texture(part);
                texture.shift_origin(shift);
                textures_[s][static_cast<std::size_t>(*layer)].emplace(frame, std::move(texture));
            }
        }
    }

    name_ = nx_string["Eqp.img"]["Eqp"]["Hair"][id_text]["name"].get_string();
}

void Hair::draw(Stance stance, HairLayer layer, uint8_t frame, const DrawParams& args) const {
    const auto s = static_cast<std::size_t>(stance);
    const auto l = static_cast<std::size_t>(layer);
    // The casts accept any enum value, so the indexes are checked before they reach the arrays.
    if (s >= STANCE_COUNT || l >= HAIR_LAYER_COUNT) return;
    const auto& frames = textures_[s][l];
    const auto it = frames.find(frame);
    if (it != frames.end()) it->second.draw(args);
}

}  // namespace pq
