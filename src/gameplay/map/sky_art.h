#pragma once

#include "data/nx/nx_node.h"
#include "render/texture.h"

#include <cstdint>

namespace pq {

// The sun, moon and star pictures of a map's sky, drawn along an arc over
// the screen as the day cycle's clock runs.
class SkyArt {
public:
    struct ArcPoint {
        int32_t x = 0;
        int32_t y = 0;
    };

    SkyArt() = default;
    explicit SkyArt(NxNode sky);

    // Night fill, stars, moon and sun for the current minute.
    void draw() const;

    // True when the sun's low picture and the moon's body are both there.
    bool is_usable() const { return usable_; }

    // The fraction of a time a along a span [0, c) whose middle is b.
    static double arc_fraction(double a, double b, double c);
    // The screen point of an arc fraction for a view width.
    static ArcPoint arc_point(double t, int16_t view_width);
    // Opacity factor that fades a body in and out over the ends of its path.
    static double edge_fade(double t);
    // The star clock starts again at the next star draw (tests).
    static void reset_star_clock();

private:
    void draw_stars(double night, int16_t view_width) const;

    Texture sun_low_;
    Texture sun_high_;
    Texture sun_glow_;
    Texture moon_body_;
    Texture moon_glow_;
    Texture star0_;
    Texture star1_;
    bool usable_ = false;
};

}  // namespace pq
