#pragma once

#include "data/nx/nx_node.h"
#include "gameplay/map/background.h"
#include "gameplay/map/sky_art.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pq {

// The background pictures of the current map, in a back list drawn behind
// everything (with the sky after its first entry) and a front list.
class MapBackgrounds {
public:
    MapBackgrounds() = default;
    // From the map's "back" node.
    explicit MapBackgrounds(NxNode back);

    // Black fill when the map has no picture, the back list and the sky.
    void draw_back(double view_x, double view_y, float alpha) const;
    // The entries flagged "front".
    void draw_front(double view_x, double view_y, float alpha) const;
    // One fixed 8 ms step of both lists.
    void update();

    const std::vector<Background>& back() const { return back_; }
    const std::vector<Background>& front() const { return front_; }
    bool is_black() const { return black_; }
    const SkyArt& sky() const { return sky_; }

    // Replaces the LARKSPIRE_GFXDEBUG switch of the probe lines (tests);
    // nullopt goes back to the environment.
    static void set_probe_override(std::optional<bool> on);

private:
    void write_probe(float alpha) const;

    std::vector<Background> back_;
    std::vector<Background> front_;
    bool black_ = false;
    SkyArt sky_;
    // Counts draws for the probe, which writes on every 60th.
    mutable uint64_t draw_count_ = 0;
};

}  // namespace pq
