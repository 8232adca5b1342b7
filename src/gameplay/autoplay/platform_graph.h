#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/point.h"
#include "gameplay/map/map_info.h"
#include "gameplay/physics/foothold_tree.h"

namespace pq {

// The moves from one platform to another, by their names in texts.
enum class EdgeKind : uint8_t {
    WALK_OFF = 0,  // walk over a free end and fall onto the platform below
    DROP = 1,      // jump down through the floor
    JUMP = 2,      // jump onto a platform above or beside
    CLIMB_UP = 3,  // a ladder or rope up to the platform at its top
    CLIMB_DOWN = 4 // a ladder or rope down to the platform at its foot
};

const char* edge_kind_name(EdgeKind kind);

// One move that starts on the platform holding it.
struct PlatformEdge {
    int32_t target = 0;
    EdgeKind kind = EdgeKind::WALK_OFF;
    int16_t from_x = 0;
    // Where the move arrives (for ladders: x of the upper platform).
    int16_t to_x = 0;
    int16_t ladder_top = 0;
    int16_t ladder_bottom = 0;
    int32_t cost = 0;

    std::string describe() const;
};

// A chain of linked footholds a character can walk along.
struct Platform {
    std::vector<uint16_t> footholds;
    int16_t left = INT16_MAX;
    int16_t right = INT16_MIN;
    std::vector<PlatformEdge> edges;
};

// The map's platforms and the moves between them, built once per map for
// auto-play's routes. Edge pointers stay valid until the next build or clear.
class PlatformGraph {
public:
    // Replaces whatever the graph held; the tree must outlive the graph's use.
    void build(const FootholdTree& tree, const std::vector<Ladder>& ladders);
    void clear();
    bool is_built() const { return tree_ != nullptr; }

    // The floor y of the platform at x (truncated toward zero) from the first
    // of its footholds, in their order, whose span holds x; false in a gap
    // or beyond its ends.
    bool y_at(int32_t platform, int32_t x, int16_t& y) const;
    // The platform of the nearest floor at or below p in p's column; -1 when
    // not built, when nothing lies there, or on a wall. Points outside 16 bits
    // find nothing.
    int32_t platform_at(Point<int16_t> p) const { return platform_at(int32_t{p.x()}, int32_t{p.y()}); }
    int32_t platform_at(int32_t x, int32_t y) const;
    int32_t platform_of_foothold(uint16_t id) const;

    const std::vector<Platform>& platforms() const { return platforms_; }
    size_t size() const { return platforms_.size(); }

    // The identity of an edge in the blocked-edge and attempt maps.
    static uint64_t edge_key(int32_t from, const PlatformEdge& edge);

    // Every platform line followed by its edge lines.
    std::string describe() const;

    // Cheapest routes from the start platform and x to every platform,
    // leaving out the blocked edges: cost -1, entry x 0 and first edge null
    // for what cannot be reached. Costs are held below 2^31 - 1.
    void search(int32_t start, int16_t start_x, const std::vector<uint64_t>& blocked, std::vector<int32_t>& costs,
                std::vector<int16_t>& entry_xs, std::vector<const PlatformEdge*>& first_edges) const;

    // The cost a route can reach at most; sums past it are held there.
    static constexpr int64_t MAX_ROUTE_COST = 2147483646;
    // A route's cost so far, plus the walk to an edge and the edge, held.
    static int64_t add_route_cost(int64_t so_far, int64_t walk, int32_t edge_cost);

private:
    // Per platform, its footholds ordered by left end with the largest right
    // end so far, so y_at need not walk a long chain.
    struct SpanIndex {
        std::vector<uint32_t> by_left;  // positions in Platform::footholds
        std::vector<int16_t> max_right;
    };

    bool has_wall_at(int32_t x, int32_t y) const;
    void add_walk_offs(int32_t p);
    // ladders_by_x: the map's ladders sorted by x.
    void add_drops(int32_t p, const std::vector<const Ladder*>& ladders_by_x);
    // by_left: the platforms sorted by left end; widest: the widest span.
    void add_jumps(int32_t p, const std::vector<int32_t>& by_left, int32_t widest, const std::vector<int16_t>& tops,
                   const std::vector<int16_t>& bottoms);
    void add_ladder(const Ladder& ladder);

    // Scratch of the route search, kept so a search allocates nothing once
    // it has run on the map (the graph is used by the game thread only).
    using SearchEntry = std::pair<int64_t, int32_t>;
    mutable std::vector<bool> search_visited_;
    mutable std::vector<SearchEntry> search_heap_;

    const FootholdTree* tree_ = nullptr;
    std::vector<Platform> platforms_;
    std::unordered_map<uint16_t, int32_t> foothold_platforms_;
    std::vector<SpanIndex> spans_;
    // The walls' x and vertical spans, sorted by x.
    struct Wall {
        int16_t x;
        int16_t top;
        int16_t bottom;
    };
    std::vector<Wall> walls_;
};

}  // namespace pq
