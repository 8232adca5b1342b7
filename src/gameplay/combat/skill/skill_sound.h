#pragma once

#include <string>

#include "app/core/point.h"
#include "audio/sound.h"

namespace pq {

// The sounds of a skill when it is used and when it hits.
class SkillSound {
public:
    virtual ~SkillSound() = default;
    virtual void play_use(Point<int16_t> position) const = 0;
    virtual void play_hit(Point<int16_t> position) const = 0;
};

// Sound.nx Skill.img/<name>/Use and Hit; a missing node plays nothing.
class SingleSkillSound : public SkillSound {
public:
    explicit SingleSkillSound(const std::string& name);
    void play_use(Point<int16_t> position) const override;
    void play_hit(Point<int16_t> position) const override;

    const Sound& use_sound() const { return use_; }
    const Sound& hit_sound() const { return hit_; }

private:
    Sound use_;
    Sound hit_;
};

}  // namespace pq
