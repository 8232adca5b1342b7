#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/core/point.h"
#include "data/nx/nx_node.h"

namespace pq {

// A place on a map where a character can sit without a chair.
class Seat {
public:
    explicit Seat(Point<int16_t> position) : position_(position) {}

    Point<int16_t> get_pos() const { return position_; }

private:
    Point<int16_t> position_;
};

// A ladder or a rope: a vertical span at x from y1 (top) to y2 (bottom).
class Ladder {
public:
    Ladder(int16_t x, int16_t y1, int16_t y2, bool is_ladder) : x_(x), y1_(y1), y2_(y2), ladder_(is_ladder) {}

    int16_t get_x() const { return x_; }
    int16_t get_y1() const { return y1_; }
    int16_t get_y2() const { return y2_; }
    bool is_ladder() const { return ladder_; }

    // Whether a climber at y has left the span: 5 px past the bottom in the
    // climbing direction, or 5 px above the top.
    bool fell_off(int16_t y, bool downwards) const;

private:
    int16_t x_;
    int16_t y1_;
    int16_t y2_;
    bool ladder_;
};

// What the Stage keeps of a map's "info" node and its seat and ladder lists.
class MapInfo {
public:
    // Before the first map: everything 0 or empty.
    MapInfo() = default;
    // From the map node; walls and borders are the foothold tree's, the
    // camera range for maps that name none.
    MapInfo(NxNode map, std::pair<int16_t, int16_t> walls, std::pair<int16_t, int16_t> borders);

    const std::string& get_bgm() const { return bgm_; }
    std::pair<int16_t, int16_t> get_walls() const { return walls_; }
    std::pair<int16_t, int16_t> get_borders() const { return borders_; }
    bool is_underwater() const { return swim_; }

    // The first seat within 10 px of position on both axes, or null. The
    // pointer stays valid until the next map load.
    const Seat* find_seat(Point<int16_t> position) const;
    // The first ladder or rope within 10 px of position.x whose span holds
    // position.y - 5 going up or position.y + 5 going down, or null.
    const Ladder* find_ladder(Point<int16_t> position, bool upwards) const;
    const std::vector<Ladder>& get_ladders() const { return ladders_; }
    const std::vector<Seat>& get_seats() const { return seats_; }

private:
    std::pair<int16_t, int16_t> walls_{0, 0};
    std::pair<int16_t, int16_t> borders_{0, 0};
    std::string bgm_;
    bool swim_ = false;
    std::vector<Seat> seats_;
    std::vector<Ladder> ladders_;
};

}  // namespace pq
