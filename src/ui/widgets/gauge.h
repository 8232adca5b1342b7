#pragma once

#include "app/core/point.h"
#include "render/draw_params.h"
#include "render/text.h"
#include "render/texture.h"

#include <cstdint>
#include <string>

namespace pq {

// A horizontal bar (a stretched fill between two end pieces) whose shown
// length glides toward its target, with a small white highlight sweeping
// along the filled part: the status bar's EXP, HP and MP bars.
class Gauge {
public:
    // An empty placeholder, replaced by assignment before use.
    Gauge() = default;
    Gauge(uint8_t kind, Texture fill, Texture start, Texture end, int16_t maximum, float fraction);
    Gauge(uint8_t kind, Texture fill, Texture start, int16_t maximum, float fraction);
    Gauge(uint8_t kind, Texture fill, int16_t maximum, float fraction);

    // One update step toward the target fraction.
    void update(float target);
    // params give the left end of the bar, which never passes its maximum
    // length. Each draw that shows the bar moves the highlight on.
    void draw(const DrawParams& params) const;

    uint8_t get_kind() const { return kind_; }
    float get_shown() const { return shown_; }
    float get_target() const { return target_; }

    // The fraction after one easing step from shown toward target.
    static float ease(float shown, float target);

private:
    Texture fill_;
    Texture start_;
    Texture end_;
    int16_t maximum_ = 0;
    float shown_ = 0.0f;
    float target_ = 0.0f;
    uint8_t kind_ = 0;
    mutable int16_t sweep_ = 0;
};

// The HP bar of the monster the player fights, at the top of the screen:
// background, empty and full bar, frame, the monster's name and HP percent.
class MobGauge {
public:
    // Art from UI.nx MobGage.img; hidden.
    MobGauge();

    // Visible for this monster; the name is laid out again only when it changed.
    void show(int32_t mob_id, const std::string& name);
    void hide();
    bool is_visible() const { return visible_; }
    int32_t get_mob_id() const { return mob_id_; }
    // Width of the background.
    int16_t width() const { return background_.width(); }

    // fraction: the HP left, 0 to 1.
    void draw(Point<int16_t> position, float fraction) const;

    const std::string& get_name() const { return name_.get_text(); }
    // The percent shown by the last draw.
    const std::string& get_percent() const { return percent_.get_text(); }

private:
    Texture background_;
    Texture empty_bar_;
    Texture full_bar_;
    Texture frame_;
    Text name_;
    mutable Text percent_;
    int32_t mob_id_ = 0;
    bool visible_ = false;
};

}  // namespace pq
