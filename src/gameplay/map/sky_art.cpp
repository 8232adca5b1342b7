/*
 * Paints the sky bodies of one frame from the day cycle's minute: night fill first, then stars,
 * moon and sun, so later ones cover earlier ones. A body's minute becomes a fraction of its path,
 * and that fraction gives both its screen point and its fade at the ends. Nothing is drawn unless
 * the pictures, the sky settings and the day cycle are all available. The only state that changes
 * between frames is the star clock, which all SkyArt objects share.
 */
#include "gameplay/map/sky_art.h"

#include "app/core/constants.h"
#include "gameplay/map/day_cycle.h"
#include "gameplay/map/sky_body_settings.h"
#include "render/graphics_gl.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace pq {

namespace {

// Empty until the first star draw sets it, so the twinkle is timed from that moment and goes on
// unbroken when another SkyArt takes over.
std::optional<DayCycle::TimePoint>& star_clock() {
    static std::optional<DayCycle::TimePoint> start;
    return start;
}

// Unsigned arithmetic wraps modulo 2^32, which the generator relies on; a signed type would
// overflow.
uint32_t lcg(uint32_t s) {
    return s * 1664525u + 1013904223u;
}

void draw_at(const Texture& texture, SkyArt::ArcPoint p, float opacity) {
    const Point<int16_t> at(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
    texture.draw(DrawParams(at, at, Point<int16_t>(), 1.0f, 1.0f, opacity, 0.0f));
}

}  // namespace

SkyArt::SkyArt(NxNode sky)
    : sun_low_(sky["sun"]["low"]),
      sun_high_(sky["sun"]["high"]),
      sun_glow_(sky["sun"]["glow"]),
      moon_body_(sky["moon"]["body"]),
      moon_glow_(sky["moon"]["glow"]),
      star0_(sky["star"]["0"]),
      star1_(sky["star"]["1"]) {
    usable_ = sun_low_.is_valid() && moon_body_.is_valid();
}

// Each side of b is scaled to its own half, so b gives 0.5 even when it is off centre. With b = 40
// and c = 100, a = 30 gives 30 * 0.5 / 40 = 0.375 and a = 70 gives 30 * 0.5 / 60 + 0.5 = 0.75. A
// side without length gives 0.5 instead of dividing by zero.
double SkyArt::arc_fraction(double a, double b, double c) {
    if (a < b) {
        return b <= 0.0 ? 0.5 : a * 0.5 / b;
    }
    return c - b <= 0.0 ? 0.5 : (a - b) * 0.5 / (c - b) + 0.5;
}

// Fractions 0 and 1 lie on horizon_y, margin_x in from either edge; 0.5 is the middle of the view
// at arc_top_y, since screen y grows downwards.
SkyArt::ArcPoint SkyArt::arc_point(double t, int16_t view_width) {
    const SkyBodySettings& s = sky_body_settings();
    const double x = (view_width - 2.0 * s.margin_x) * t + s.margin_x;
    const double y = s.horizon_y - std::sin(std::numbers::pi * t) * (s.horizon_y - s.arc_top_y);
    return {static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))};
}

// Full opacity from 0.04 to 0.96; t = 0.02 gives 0.5, and 0 or 1 gives nothing.
double SkyArt::edge_fade(double t) {
    return std::clamp(std::min(t, 1.0 - t) / 0.04, 0.0, 1.0);
}

void SkyArt::reset_star_clock() {
    star_clock().reset();
}

void SkyArt::draw() const {
    if (!usable_) {
        return;
    }
    const SkyBodySettings& s = sky_body_settings();
    if (!s.loaded || !DayCycle::load()) {
        return;
    }
    const int16_t width = Constants::get().get_uiwidth();
    const double m = DayCycle::current_minute();
    const double n = DayCycle::night_factor(m);
    const double d = DayCycle::dawn();
    const double y = DayCycle::day();
    const double k = DayCycle::dusk();
    const double night = DayCycle::night();
    const double total = DayCycle::total();
    GraphicsGL& gl = GraphicsGL::get();

    if (n > 0.0 && s.night_sky > 0) {
        gl.draw_screen_fill(s.night_red, s.night_green, s.night_blue, static_cast<float>(s.night_sky * n / 100.0));
    }
    draw_stars(n, width);

    // The moon rises when dusk begins and sets when the next dawn ends.
    double r = m - (d + y);
    // A negative r belongs to a moon that rose before the clock wrapped. With d + y = 900 and
    // total = 1440, minute 60 gives -840, which becomes 600 minutes since moonrise.
    if (r < 0.0) {
        r += total;
    }
    if (r < k + night + d) {
        // The middle passed here is the middle of the night, so the moon peaks there even when
        // dusk and dawn differ in length.
        const double t = arc_fraction(r, k + night / 2.0, k + night + d);
        const ArcPoint p = arc_point(t, width);
        const double e = edge_fade(t);
        if (moon_glow_.is_valid() && s.moon_glow > 0 && n > 0.0) {
            // The additive mode is set on the shared graphics object, so it must be switched off
            // again before the body is drawn.
            gl.set_additive(true);
            draw_at(moon_glow_, p, static_cast<float>(e * n * s.moon_glow / 100.0));
            gl.set_additive(false);
        }
        // The body keeps 0.6 of its opacity when n is 0, so it is still visible in twilight; only
        // edge_fade takes it to nothing.
        draw_at(moon_body_, p, static_cast<float>((n * 0.4 + 0.6) * e));
    }

    if (m < d + y + k) {
        const double t = arc_fraction(m, d + y / 2.0, d + y + k);
        const double h = std::sin(std::numbers::pi * t);
        const ArcPoint p = arc_point(t, width);
        const double e = edge_fade(t);
        if (sun_glow_.is_valid() && s.sun_glow > 0) {
            gl.set_additive(true);
            draw_at(sun_glow_, p, static_cast<float>(s.sun_glow * e / 100.0));
            gl.set_additive(false);
        }
        draw_at(sun_low_, p, static_cast<float>(e));
        // The high picture is laid over the low one as the sun climbs: the argument is 0 at h =
        // 0.2 and 1 at h = 0.75.
        const double high = sky_smoothstep((h - 0.2) / 0.55);
        if (high > 0.0 && sun_high_.is_valid()) {
            draw_at(sun_high_, p, static_cast<float>(high * e));
        }
    }
}

void SkyArt::draw_stars(double n, int16_t width) const {
    const SkyBodySettings& s = sky_body_settings();
    // The limits on width and horizon_y keep columns and rows at 1 or more, which the modulo below
    // needs.
    if (n <= 0.0 || s.star_count <= 0 || !star0_.is_valid() || width <= 80 || s.horizon_y < 85) {
        return;
    }
    const DayCycle::TimePoint now = DayCycle::now();
    if (!star_clock()) {
        star_clock() = now;
    }
    const double elapsed =
        static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now - *star_clock()).count());
    const auto columns = static_cast<uint32_t>(width - 80);
    const auto rows = static_cast<uint32_t>(s.horizon_y - 84);
    // The same seed every frame keeps every star at its place on the screen.
    uint32_t state = 20261022u;
    for (int32_t i = 0; i < s.star_count; ++i) {
        const uint32_t s1 = lcg(state);
        const uint32_t s2 = lcg(s1);
        const uint32_t s3 = lcg(s2);
        // Stars stay 40 pixels clear of both sides and lie between y 24 and horizon_y - 61.
        const auto x = static_cast<int32_t>((s1 >> 8) % columns + 40);
        const auto y = static_cast<int32_t>((s2 >> 8) % rows + 24);
        // The period is 0.75 to 1.245 times star_twinkle, so neighbours drift out of step. The
        // settings hold star_twinkle at 200 or more, which keeps the division below away from
        // zero.
        const double period = (static_cast<double>((s3 >> 4) % 100) * 0.5 / 100.0 + 0.75) * s.star_twinkle;
        const double phase = static_cast<double>((s3 >> 8) % 1000) / 1000.0;
        const double w = std::sin((elapsed / period + phase) * 2.0 * std::numbers::pi);
        const double opacity = (w * 0.4 + 0.6) * s.star_brightness * n / 100.0;
        const Texture& texture = i % 3 == 0 ? star0_ : star1_.is_valid() ? star1_ : star0_;
        draw_at(texture, {x, y}, static_cast<float>(opacity));
        // Each star uses three numbers, and the next one carries on from the last of them.
        state = s3;
    }
}

}  // namespace pq
