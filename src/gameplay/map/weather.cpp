/*
 * Runs the map's weather in one of two ways, chosen by set from the effect's path: a picture tiled
 * over the view and scrolled, or a fixed number of falling particles. update moves the scroll or
 * the particles, and draw only reads them. Both modes share one texture, and every set call starts
 * the scroll and the particles afresh.
 */
#include "gameplay/map/weather.h"

#include "app/core/constants.h"
#include "gameplay/map/tile_stretch.h"

#include <algorithm>
#include <cmath>

namespace pq {

Weather::Weather() : generator_(std::random_device{}()) {
    particles_.reserve(MAX_PARTICLES);
    const Constants& constants = Constants::get();
    view_width_ = constants.get_uiwidth();
    view_height_ = constants.get_uiheight();
}

float Weather::uniform(float low, float high) {
    // The shift leaves 24 random bits, which a float holds exactly; divided by 2^24 they give 0 up
    // to just below 1.
    const float r = static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
    return low + (high - low) * r;
}

void Weather::add_particle() {
    WeatherParticle p;
    p.x = uniform(0.0f, static_cast<float>(view_width_));
    // New particles start above the top edge, so they drift into view instead of popping up.
    p.y = -20.0f;
    p.fall_speed = uniform(0.3f, 1.0f);
    p.drift = uniform(-0.3f, 0.3f);
    p.opacity = uniform(0.4f, 0.9f);
    p.scale = uniform(0.3f, 0.6f);
    particles_.push_back(p);
}

void Weather::set(NxNode effect, const std::string& path, const std::string& message) {
    if (!effect.exists()) {
        return;
    }
    // The view size is taken now, not when the owner was built: the owner
    // is built before the window has set the real size.
    const Constants& constants = Constants::get();
    view_width_ = constants.get_uiwidth();
    view_height_ = constants.get_uiheight();

    const NxNode first = effect["0"];
    texture_ = Texture(first.exists() ? first : effect);
    message_ = message;
    active_ = true;
    scroll_ = 0.0f;
    // Emptied first, because the loop below adds a full MAX_PARTICLES without looking at the
    // current count.
    particles_.clear();
    if (path.find("ghost") != std::string::npos || path.find("fog") != std::string::npos ||
        path.find("mist") != std::string::npos) {
        kind_ = IMAGE;
        scroll_speed_ = 0.5f;
        image_opacity_ = 0.45f;
        return;
    }
    kind_ = PARTICLES;
    for (size_t i = 0; i < MAX_PARTICLES; ++i) {
        add_particle();
    }
    // The first snowfall already covers the screen.
    for (WeatherParticle& p : particles_) {
        // Only this first batch is spread over the height; replacements made in update enter from
        // the top.
        p.y = uniform(0.0f, static_cast<float>(view_height_));
    }
}

void Weather::clear() {
    kind_ = NONE;
    active_ = false;
    particles_.clear();
}

void Weather::update() {
    if (!active_) {
        return;
    }
    if (kind_ == IMAGE) {
        scroll_ += scroll_speed_;
        // This must be the same stretched width that draw steps by, or the picture would jump at
        // the wrap. A picture 10 pixels wide is stretched by 2, so the scroll wraps at 20.
        const auto width = static_cast<float>(texture_.width() * tile_stretch(texture_.width()));
        if (width >= 1.0f && scroll_ >= width) {
            scroll_ -= width;
        }
        return;
    }
    if (kind_ != PARTICLES) {
        return;
    }
    const float bottom = static_cast<float>(view_height_) + 20.0f;
    const float right = static_cast<float>(view_width_) + 20.0f;
    for (WeatherParticle& p : particles_) {
        p.y += p.fall_speed;
        p.x += p.drift;
    }
    // The margin of 20 pixels lets a particle leave the view before it is dropped. The loop below
    // then refills to MAX_PARTICLES, so the count is the same after every step.
    std::erase_if(particles_, [&](const WeatherParticle& p) { return p.y > bottom || p.x < -20.0f || p.x > right; });
    while (particles_.size() < MAX_PARTICLES) {
        add_particle();
    }
}

void Weather::draw(float) const {
    // The stored opacity alone: multiplying in the frame's interpolation
    // fraction would make the weather flicker with frame timing.
    if (!active_) {
        return;
    }
    if (kind_ == IMAGE) {
        // An empty picture would make w or h zero, and the loops below would never advance.
        if (texture_.width() <= 0 || texture_.height() <= 0) {
            return;
        }
        // A tiny picture is drawn stretched, so it costs no more copies than
        // a picture of MIN_TILE_STEP pixels would.
        const int16_t xstretch = tile_stretch(texture_.width());
        const int16_t ystretch = tile_stretch(texture_.height());
        const int32_t w = texture_.width() * xstretch;
        const int32_t h = texture_.height() * ystretch;
        // Starting left of the view by the scroll keeps the left edge covered: with a scroll of
        // 7.5 and w = 20, copies start at -7, 13, 33 and so on.
        for (int32_t x = -static_cast<int32_t>(scroll_); x < view_width_; x += w) {
            for (int32_t y = 0; y < view_height_; y += h) {
                const Point<int16_t> at(static_cast<int16_t>(x), static_cast<int16_t>(y));
                texture_.draw(DrawParams(at, at, Point<int16_t>(), static_cast<float>(xstretch),
                                         static_cast<float>(ystretch), image_opacity_, 0.0f));
            }
        }
        return;
    }
    if (kind_ == PARTICLES) {
        for (const WeatherParticle& p : particles_) {
            const Point<int16_t> at(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
            texture_.draw(DrawParams(at, at, Point<int16_t>(), p.scale, p.scale, p.opacity, 0.0f));
        }
    }
}

}  // namespace pq
