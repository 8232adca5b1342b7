/*
 * Loads an attack's swoosh from the archives and plays it once in step with the attack stance. The
 * constructor picks the node, then reads the range and the animation from it. Afterwards update
 * and draw share one gate: the stance must have reached the first frame and the animation must not
 * have ended. Nothing here resets displayed_ once it is set, so a replay needs a newly constructed
 * object.
 */
#include "character/look/afterimage.h"

#include "app/string_utils.h"
#include "data/nx/nx_files.h"

namespace pq {

namespace {

NxNode afterimage_node(int32_t skill_id, const std::string& name, const std::string& stance_name, int16_t level) {
    if (skill_id >= 1) {
        const NxNode own = nx_skill[zero_pad(skill_id / 10000, 3) + ".img"]["skill"][zero_pad(skill_id, 7)]
                                   ["afterimage"][name][stance_name];
        if (own.exists()) {
            return own;
        }
    }
    // The weapon sets go by tens of levels: level 35 reads child "3".
    return nx_character["Afterimage"][name + ".img"][std::to_string(level / 10)][stance_name];
}

}  // namespace

Afterimage::Afterimage() = default;

Afterimage::Afterimage(int32_t skill_id, const std::string& name, const std::string& stance_name, int16_t level)
    : displayed_(false) {
    const NxNode node = afterimage_node(skill_id, name, stance_name, level);
    const NxNode lt = node["lt"];
    const NxNode rb = node["rb"];
    range_ = Rectangle<int16_t>(static_cast<int16_t>(lt.x()), static_cast<int16_t>(rb.x()),
                                static_cast<int16_t>(lt.y()), static_cast<int16_t>(rb.y()));
    for (const NxNode child : node) {
        // 255 doubles as the mark for a name that is no number, so "lt" and "rb" drop out here.
        const uint8_t frame = string_to_int(child.name(), 255);
        if (frame != 255) {
            animation_ = Animation(child);
            first_frame_ = frame;
        }
    }
}

void Afterimage::update(uint8_t stance_frame, uint16_t timestep) {
    if (!displayed_ && stance_frame >= first_frame_) {
        displayed_ = animation_.update(timestep);
    }
}

void Afterimage::draw(uint8_t stance_frame, const DrawParams& args, float alpha) const {
    if (!displayed_ && stance_frame >= first_frame_) {
        animation_.draw(args, alpha);
    }
}

}  // namespace pq
