/*
 * Sorts a map's background entries into a list drawn by draw_back and one drawn by draw_front, and
 * steps both together. The first entry's picture set also decides whether the back starts from a
 * black fill or gets sky art. While the debug probe is on, draw_back also prints the state of its
 * blended or translucent layers.
 */
#include "gameplay/map/map_backgrounds.h"

#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace pq {

namespace {

std::optional<bool>& probe_override() {
    static std::optional<bool> value;
    return value;
}

bool probe_enabled() {
    // Without an override, the graphics debug flag decides.
    return probe_override().value_or(gfx_debug_enabled());
}

}  // namespace

void MapBackgrounds::set_probe_override(std::optional<bool> on) {
    probe_override() = on;
}

MapBackgrounds::MapBackgrounds(NxNode back) {
    for (int32_t i = 0;; ++i) {
        const NxNode entry = back[i];
        // The first index without children ends the list, so entries 0, 1 and 3 load just 0 and 1.
        if (entry.size() == 0) {
            break;
        }
        (entry["front"].get_bool() ? front_ : back_).emplace_back(entry);
    }
    // Entry 0 is asked even if it went to the front list.
    const std::string name = back["0"]["bS"].to_string();
    black_ = name.empty();
    if (!black_) {
        sky_ = SkyArt(nx_map["Back"][name + ".img"]["sky"]);
    }
}

void MapBackgrounds::draw_back(double view_x, double view_y, float alpha) const {
    if (black_) {
        GraphicsGL::get().draw_screen_fill(0.0f, 0.0f, 0.0f, 1.0f);
    }
    for (size_t i = 0; i < back_.size(); ++i) {
        back_[i].draw(view_x, view_y, alpha);
        // The sky goes right above the first back layer, so later layers cover it; with no back
        // layers it is not drawn.
        if (i == 0) {
            sky_.draw();
        }
    }
    if (probe_enabled()) {
        // Prints on the first probed draw and every 60th after it; the count advances only while
        // the probe is on.
        if (draw_count_ % 60 == 0) {
            // The anchors are written before wrapping: they show the raw scroll.
            std::ostringstream out;
            for (size_t i = 0; i < back_.size(); ++i) {
                const Background& b = back_[i];
                const float frame_opacity = b.animation().get_opacity(alpha);
                // Plain opaque layers are left out of the report.
                if (!b.is_additive() && b.opacity() == 255.0f && frame_opacity == 255.0f) {
                    continue;
                }
                const Background::Anchor at = b.anchor(view_x, view_y, alpha);
                const int32_t tiles = std::max<int32_t>(b.htile(), 1) * (b.vtile() < 2 ? 1 : b.vtile());
                out << "[GFXPROBE] back[" << i << "] blend=" << (b.is_additive() ? 1 : 0)
                    << " ani=" << (b.is_animated() ? 1 : 0) << " cx=" << b.cx() << " cy=" << b.cy()
                    << " tiles=" << tiles << " x=" << at.x << " y=" << at.y << " layer_a=" << b.opacity()
                    << " frame_a=" << frame_opacity << '\n';
            }
            std::cout << out.str() << std::flush;
        }
        ++draw_count_;
    }
}

void MapBackgrounds::draw_front(double view_x, double view_y, float alpha) const {
    for (const Background& background : front_) {
        background.draw(view_x, view_y, alpha);
    }
}

void MapBackgrounds::update() {
    // Drift and animation advance here, not in the draws, which merely interpolate by alpha.
    for (Background& background : back_) {
        background.update();
    }
    for (Background& background : front_) {
        background.update();
    }
}

}  // namespace pq
