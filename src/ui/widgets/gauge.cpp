/*
 * Draws horizontal bars whose filled length follows a fraction. Gauge keeps the shown fraction
 * apart from its target: update moves the shown one a step closer through ease, and draw turns it
 * into a pixel length. The glide's pace thus depends on updates, while the highlight's depends on
 * draws. MobGauge has no glide: it draws the fraction it is given, and only between show and hide.
 */
#include "ui/widgets/gauge.h"

#include "data/nx/nx_files.h"
#include "render/solid_shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pq {

// shown_ and target_ start equal, so a new bar appears at its value without gliding there.
Gauge::Gauge(uint8_t kind, Texture fill, Texture start, Texture end, int16_t maximum, float fraction)
    : fill_(std::move(fill)),
      start_(std::move(start)),
      end_(std::move(end)),
      maximum_(maximum),
      shown_(fraction),
      target_(fraction),
      kind_(kind) {}

Gauge::Gauge(uint8_t kind, Texture fill, Texture start, int16_t maximum, float fraction)
    : Gauge(kind, std::move(fill), std::move(start), Texture(), maximum, fraction) {}

Gauge::Gauge(uint8_t kind, Texture fill, int16_t maximum, float fraction)
    : Gauge(kind, std::move(fill), Texture(), Texture(), maximum, fraction) {}

float Gauge::ease(float shown, float target) {
    const float d = target - shown;
    if (std::fabs(d) < 0.0005f) {
        return target;
    }
    // A step is 12% of the gap, so the bar slows as it closes in: from 0.5 toward 1.0 the first
    // step gives 0.56. For gaps under 0.0125 the step is raised to 0.0015, or the end would crawl.
    float step = 0.12f * d;
    if (std::fabs(step) < 0.0015f) {
        step = d > 0.0f ? 0.0015f : -0.0015f;
    }
    // The raised step can exceed the gap: with 0.001 to go, 0.0015 is cut to 0.001 and the bar
    // lands on the target instead of swinging around it.
    if ((d > 0.0f && step > d) || (d < 0.0f && step < d)) {
        step = d;
    }
    return shown + step;
}

void Gauge::update(float target) {
    target_ = target;
    shown_ = ease(shown_, target);
}

void Gauge::draw(const DrawParams& params) const {
    // The fraction may pass 1 (more EXP than the level needs) or be huge;
    // the bar still ends at its frame.
    const double wide = std::min(static_cast<double>(maximum_) * static_cast<double>(shown_),
                                 static_cast<double>(maximum_));
    // Negated so that a NaN fraction, which fails the comparison, also draws nothing and never
    // reaches the integer cast.
    if (!(wide >= 1.0)) {
        return;
    }
    const auto length = static_cast<int16_t>(wide);
    fill_.draw(params + DrawParams(Point<int16_t>(), Point<int16_t>(length, 0)));
    start_.draw(params);
    end_.draw(params + Point<int16_t>(length, 0));

    // The highlight enters at the left, runs to the right end in 140 draws
    // and leaves.
    sweep_ = static_cast<int16_t>((sweep_ + 1) % 140);
    // The path starts 20 pixels before the bar and ends about 20 past it, which leaves a pause
    // between sweeps. At length 100, sweep_ 0 gives -20, 70 gives 50 and 139 gives 119.
    int32_t s = sweep_ * (length + 40) / 140 - 20;
    if (s > -6 && s < length) {
        s = std::max(s, 0);
        // Cut off at the right end: at length 100 and s 97 the box is 3 wide, not 6.
        const auto w = static_cast<int16_t>(std::min<int32_t>(6, length - s));
        const int16_t h = fill_.height() > 0 ? fill_.height() : 6;
        const Point<int16_t> at = params.get_position();
        ColorBox(w, h, Text::WHITE, 0.4f)
            .draw(DrawParams(Point<int16_t>(static_cast<int16_t>(at.x() + s), at.y())));
    }
}

MobGauge::MobGauge()
    : background_(nx_ui["MobGage.img"]["backgrnd"]),
      empty_bar_(nx_ui["MobGage.img"]["bar"]["0"]),
      full_bar_(nx_ui["MobGage.img"]["bar"]["1"]),
      frame_(nx_ui["MobGage.img"]["frame"]),
      name_(Text::BOLD_12, Text::LEFT, Text::WHITE),
      percent_(Text::BOLD_12, Text::RIGHT, Text::WHITE) {}

void MobGauge::show(int32_t mob_id, const std::string& name) {
    mob_id_ = mob_id;
    visible_ = true;
    if (name != name_.get_text()) {
        name_.change_text(name);
    }
}

// The name text is kept, so showing a monster of the same name again needs no new layout.
void MobGauge::hide() {
    visible_ = false;
    mob_id_ = 0;
}

void MobGauge::draw(Point<int16_t> position, float fraction) const {
    if (!visible_) {
        return;
    }
    background_.draw(DrawParams(position));
    empty_bar_.draw(DrawParams(position));
    if (fraction > 0.0f) {
        // At least one pixel, so a monster with a sliver of HP does not look empty.
        const auto w = std::max<int16_t>(static_cast<int16_t>(full_bar_.width() * fraction), 1);
        full_bar_.draw(DrawParams(position, Point<int16_t>(w, 0)));
    }
    frame_.draw(DrawParams(position));
    name_.draw(DrawParams(position + Point<int16_t>(62, 4)));
    // Rounds to the nearest percent: 0.126 gives 13.1, cut to 13.
    percent_.change_text(std::to_string(static_cast<int32_t>(fraction * 100.0f + 0.5f)) + "%");
    percent_.draw(DrawParams(position + Point<int16_t>(static_cast<int16_t>(background_.width() - 10), 4)));
}

}  // namespace pq
