#pragma once

#include "data/nx/nx_node.h"
#include "render/texture.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pq {

// One falling copy of the weather's picture, in screen pixels.
struct WeatherParticle {
    float x = 0.0f;
    float y = 0.0f;
    float fall_speed = 0.0f;
    float drift = 0.0f;
    float opacity = 0.0f;
    float scale = 0.0f;
};

// The weather the server blows over the map: a picture tiled over the screen
// and scrolling sideways, or up to 120 copies of it falling from the top.
class Weather {
public:
    enum Kind : int32_t { NONE, PARTICLES, IMAGE };

    static constexpr size_t MAX_PARTICLES = 120;

    Weather();

    // effect: the Map.nx node found at path. A missing node keeps the
    // running weather.
    void set(NxNode effect, const std::string& path, const std::string& message);
    // No weather; the picture and the message stay.
    void clear();
    // One fixed 8 ms step.
    void update();
    void draw(float alpha) const;

    Kind kind() const { return kind_; }
    bool is_active() const { return active_; }
    float scroll() const { return scroll_; }
    const std::string& message() const { return message_; }
    int16_t view_width() const { return view_width_; }
    int16_t view_height() const { return view_height_; }
    const std::vector<WeatherParticle>& particles() const { return particles_; }
    // Direct access for tests and benchmarks.
    std::vector<WeatherParticle>& particles() { return particles_; }

private:
    float uniform(float low, float high);
    void add_particle();

    Kind kind_ = NONE;
    bool active_ = false;
    Texture texture_;
    std::string message_;
    std::vector<WeatherParticle> particles_;
    std::mt19937 generator_;
    int16_t view_width_ = 0;
    int16_t view_height_ = 0;
    float scroll_ = 0.0f;
    float scroll_speed_ = 0.5f;
    float image_opacity_ = 0.5f;
};

}  // namespace pq
