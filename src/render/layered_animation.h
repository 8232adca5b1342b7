#pragma once

#include "data/nx/nx_node.h"
#include "render/animation.h"
#include "render/draw_params.h"

namespace pq {

// One visual effect that may have a part behind its owner and a part in
// front of it, read from one archive node whose layout tells which case
// applies. Equipment and item effects use it.
//
// An owner that draws an image of its own between the parts calls
// draw_back, draws, then draw_front. An owner that draws a whole character
// between them calls draw_below before and draw_above after: a one-layer
// effect then lies behind the character, a two-layer effect around it.
class LayeredAnimation {
public:
    // Replaces the content by the effect of src; a missing or childless node
    // leaves it cleared.
    void load(NxNode src);
    void clear();
    // One fixed step of each part; both parts loop.
    void update();

    void draw_back(const DrawParams& params, float alpha) const;
    void draw_front(const DrawParams& params, float alpha) const;
    void draw_below(const DrawParams& params, float alpha) const;
    void draw_above(const DrawParams& params, float alpha) const;

    bool has_layers() const { return has_layers_; }
    bool has_back() const { return has_back_; }
    const Animation& back() const { return back_; }
    const Animation& front() const { return front_; }

private:
    Animation back_;
    Animation front_;
    bool has_layers_ = false;
    bool has_back_ = false;
};

}  // namespace pq
