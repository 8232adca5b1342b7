#pragma once

#include <cstdint>
#include <string>

#include "app/core/rectangle.h"
#include "render/animation.h"
#include "render/draw_params.h"

namespace pq {

// The swoosh a weapon leaves in the air during an attack: played once over
// the character from a given frame of the attack stance on, together with
// the box the attack reaches. A skill's own afterimage takes precedence over
// the weapon's set.
class Afterimage {
public:
    // The empty afterimage: one empty frame, already displayed.
    Afterimage();
    // Skill.nx "<skill / 10000>.img/skill/<skill>/afterimage/<name>/<stance>"
    // for a skill id of 1 or more when that node exists, else Character.nx
    // "Afterimage/<name>.img/<level / 10>/<stance>". The last numerically
    // named child gives the frames and the first stance frame; "lt" and "rb"
    // the range. Missing nodes give an empty afterimage that still plays once.
    Afterimage(int32_t skill_id, const std::string& name, const std::string& stance_name, int16_t level);

    // Steps the animation once the stance has reached the first frame, until
    // it has played to its end.
    void update(uint8_t stance_frame, uint16_t timestep);
    void draw(uint8_t stance_frame, const DrawParams& args, float alpha) const;

    uint8_t get_first_frame() const { return first_frame_; }
    Rectangle<int16_t> get_range() const { return range_; }
    bool is_displayed() const { return displayed_; }

private:
    Animation animation_;
    Rectangle<int16_t> range_;
    uint8_t first_frame_ = 0;
    bool displayed_ = true;
};

}  // namespace pq
