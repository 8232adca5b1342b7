/*
 * Reads a map's camera range, music path, swim flag, seats and ladders once at construction, then
 * answers position queries from those lists. The searches return pointers into the lists, so they
 * live only as long as this MapInfo keeps its contents.
 */
#include "gameplay/map/map_info.h"

#include <cstdlib>

namespace pq {

// Positions are compared in 32 bits: y +- 5 near the 16-bit limits must not wrap.

bool Ladder::fell_off(int16_t y, bool downwards) const {
    // With a span of 100 to 200, a climber going down is off from y = 196 (201 > 200) and one
    // going up only from 206. The top test ignores direction: off at 94, still on at 95.
    const int32_t ahead = downwards ? int32_t{y} + 5 : int32_t{y} - 5;
    return ahead > y2_ || int32_t{y} + 5 < y1_;
}

MapInfo::MapInfo(NxNode map, std::pair<int16_t, int16_t> walls, std::pair<int16_t, int16_t> borders) {
    const NxNode info = map["info"];
    // VRLeft alone decides for all four limits; the passed walls and borders are never mixed with
    // the map's own.
    if (info["VRLeft"].data_type() == NxNode::INTEGER) {
        walls_ = {info["VRLeft"].to_int16(), info["VRRight"].to_int16()};
        borders_ = {info["VRTop"].to_int16(), info["VRBottom"].to_int16()};
    } else {
        walls_ = walls;
        borders_ = borders;
    }

    // "Folder/Track" names Sound.nx Folder.img/Track.
    const std::string bgm = info["bgm"].to_string();
    // Only the first slash splits: "A/B" becomes "A.img/B", and a bare "A" becomes "A.img/A".
    const size_t slash = bgm.find('/');
    if (slash == std::string::npos) {
        bgm_ = bgm + ".img/" + bgm;
    } else {
        bgm_ = bgm.substr(0, slash) + ".img/" + bgm.substr(slash + 1);
    }

    const NxNode swim = info["swim"];
    swim_ = swim.data_type() == NxNode::INTEGER && swim.get_bool();

    for (NxNode seat : map["seat"]) {
        // A seat node that is no vector still takes its place in the list, at (0, 0).
        const bool vector = seat.data_type() == NxNode::VECTOR;
        seats_.emplace_back(Point<int16_t>(static_cast<int16_t>(vector ? seat.x() : 0),
                                           static_cast<int16_t>(vector ? seat.y() : 0)));
    }
    for (NxNode ladder : map["ladderRope"]) {
        const NxNode l = ladder["l"];
        ladders_.emplace_back(ladder["x"].to_int16(), ladder["y1"].to_int16(), ladder["y2"].to_int16(),
                              l.data_type() == NxNode::INTEGER && l.get_bool());
    }
}

const Seat* MapInfo::find_seat(Point<int16_t> position) const {
    for (const Seat& seat : seats_) {
        const Point<int16_t> p = seat.get_pos();
        if (std::abs(int32_t{p.x()} - position.x()) <= 10 && std::abs(int32_t{p.y()} - position.y()) <= 10) {
            return &seat;
        }
    }
    return nullptr;
}

const Ladder* MapInfo::find_ladder(Point<int16_t> position, bool upwards) const {
    // For a span of 100 to 200, going up from 203 tests 198 and finds it, while going down from
    // 198 tests 203 and does not. The downward limit matches fell_off(), so a ladder just taken is
    // not left at once.
    const int32_t y = upwards ? int32_t{position.y()} - 5 : int32_t{position.y()} + 5;
    for (const Ladder& ladder : ladders_) {
        if (std::abs(int32_t{ladder.get_x()} - position.x()) <= 10 && y >= ladder.get_y1() && y <= ladder.get_y2()) {
            return &ladder;
        }
    }
    return nullptr;
}

}  // namespace pq
