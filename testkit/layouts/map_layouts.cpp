#include "layouts/map_layouts.h"

#include <algorithm>
#include <string>

namespace pq::layouts {

uint16_t MapLayout::chain(const std::vector<std::pair<int16_t, int16_t>>& points) {
    const auto first = static_cast<uint16_t>(footholds.size() + 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto id = static_cast<uint16_t>(first + i);
        const bool last = i + 2 == points.size();
        footholds.push_back({id, points[i].first, points[i].second, points[i + 1].first, points[i + 1].second,
                             static_cast<uint16_t>(i == 0 ? 0 : id - 1), static_cast<uint16_t>(last ? 0 : id + 1)});
    }
    return first;
}

uint16_t MapLayout::line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const auto id = static_cast<uint16_t>(footholds.size() + 1);
    footholds.push_back({id, x1, y1, x2, y2, 0, 0});
    return id;
}

void write_layout(NxWriter::Node& map, const MapLayout& layout) {
    NxWriter::Node& group = map["foothold"]["0"]["0"];
    for (const FootholdLine& fh : layout.footholds) {
        NxWriter::Node& node = group[std::to_string(fh.id)];
        node["x1"] = fh.x1;
        node["y1"] = fh.y1;
        node["x2"] = fh.x2;
        node["y2"] = fh.y2;
        node["prev"] = fh.prev;
        node["next"] = fh.next;
    }
    for (size_t i = 0; i < layout.ladders.size(); ++i) {
        const LadderLine& ladder = layout.ladders[i];
        NxWriter::Node& node = map["ladderRope"][std::to_string(i + 1)];
        node["x"] = ladder.x;
        node["y1"] = ladder.y1;
        node["y2"] = ladder.y2;
        node["l"] = ladder.ladder ? 1 : 0;
        node["uf"] = 1;
        node["page"] = 0;
    }
}

MapLayout autoplay_field() {
    MapLayout field;
    // The ground, in four pieces.
    field.chain({{0, 0}, {600, 0}, {1200, 0}, {1800, 0}, {2400, 0}});
    field.line(0, -600, 0, 0);  // the left wall
    // The ledge: 50 px up, only a jump reaches it.
    field.chain({{200, -50}, {360, -50}});
    // The upper floor, with a ladder at 900 and a rope at 1500. Ladders and
    // ropes reach down to the ground: the client looks for one 5 px above the
    // feet, so Up at the foot takes hold without a jump.
    field.chain({{800, -250}, {1200, -250}, {1600, -250}});
    field.ladders.push_back({900, -250, 0, true});
    field.ladders.push_back({1500, -245, 0, false});
    // The perch: 450 px up, walled at both ends; the ladder beside it only
    // climbs up, so a drop is the way down.
    field.chain({{1900, -450}, {2100, -450}});
    field.line(1900, -480, 1900, -440);
    field.line(2100, -480, 2100, -440);
    field.ladders.push_back({1870, -450, 0, true});
    // The dead end: below the ground's right end, walled on its right, too
    // low to jump back from.
    field.chain({{2410, 80}, {2650, 80}});
    field.line(2650, -200, 2650, 80);
    // The island, far off and high.
    field.chain({{3200, -1200}, {3400, -1200}});
    // The sloped chain: two linked pieces with a 100 px gap between them.
    const uint16_t slope = field.chain({{400, -120}, {600, -150}});
    field.chain({{700, -150}, {900, -120}});
    field.footholds[slope - 1].next = static_cast<uint16_t>(slope + 1);
    field.footholds[slope].prev = slope;
    return field;
}

MapLayout seeded_layout(uint32_t seed, int32_t platforms) {
    MapLayout layout;
    uint32_t state = seed * 2654435761u + 1;
    const auto next = [&state](uint32_t range) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int32_t>(state % range);
    };
    // About 20 platforms a row, rows 60 px apart, so jumps and drops meet.
    const int32_t rows = std::max(1, platforms / 20);
    const int32_t width = std::min(30000, 20 * 320);
    for (int32_t i = 0; i < platforms; ++i) {
        const int32_t row = next(static_cast<uint32_t>(rows));
        const auto y = static_cast<int16_t>(std::max(-30000, -row * 60 - next(20)));
        auto x = static_cast<int16_t>(next(static_cast<uint32_t>(width)) - width / 2);
        const int32_t pieces = 1 + next(3);
        std::vector<std::pair<int16_t, int16_t>> points{{x, y}};
        for (int32_t k = 0; k < pieces; ++k) {
            x = static_cast<int16_t>(std::min(32000, x + 60 + next(140)));
            points.emplace_back(x, static_cast<int16_t>(y - next(30) + 15));
        }
        if (layout.footholds.size() + points.size() >= 65535)
            break;
        layout.chain(points);
        if (i % 8 == 0)
            layout.ladders.push_back({static_cast<int16_t>(points[0].first + 20), static_cast<int16_t>(y - 120),
                                      static_cast<int16_t>(y - 10), i % 16 == 0});
    }
    return layout;
}

MapLayout hostile_layout() {
    MapLayout layout;
    layout.footholds.reserve(65535);
    for (int32_t i = 1; i <= 65535; ++i) {
        const auto x1 = static_cast<int16_t>(-32768 + i - 1);
        const auto y = static_cast<int16_t>(i % 2 == 0 ? 0 : 30);
        layout.footholds.push_back({static_cast<uint16_t>(i), x1, y, static_cast<int16_t>(x1 + 1),
                                    static_cast<int16_t>(30 - y), static_cast<uint16_t>(i - 1),
                                    static_cast<uint16_t>(i == 65535 ? 0 : i + 1)});
    }
    return layout;
}

}  // namespace pq::layouts
