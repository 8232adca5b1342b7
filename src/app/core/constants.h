#pragma once

#include "app/core/singleton.h"

#include <cstdint>

namespace pq {

// The view geometry the whole client shares: the size of the drawable view the
// game is laid out for and the factor between that view and the UI space.
// UI positions and the renderer's screen size are in UI space, which is the
// view divided by the scale (truncated) on each axis.
class Constants : public Singleton<Constants> {
public:
    Constants() = default;

    int16_t get_viewwidth() const { return view_width_; }
    int16_t get_viewheight() const { return view_height_; }
    float get_uiscale() const { return ui_scale_; }

    // Width and height of the UI space.
    int16_t get_uiwidth() const;
    int16_t get_uiheight() const;

    void set_viewwidth(int16_t width) { view_width_ = width; }
    void set_viewheight(int16_t height) { view_height_ = height; }

    // Stores the scale when it lies within [1, 4]; any other value (NaN
    // included) is refused and the old scale stays. Returns whether it was stored.
    bool set_uiscale(float scale);

    // The scale that belongs to a view width: clamp(width / 1280, 1, 4).
    static float scale_for_width(int32_t view_width);

private:
    int16_t view_width_ = 1920;
    int16_t view_height_ = 1080;
    float ui_scale_ = 1.5f;
};

}  // namespace pq
