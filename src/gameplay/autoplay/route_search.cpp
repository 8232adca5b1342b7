#include <algorithm>
#include <cstdlib>
#include <functional>

#include "gameplay/autoplay/platform_graph.h"

namespace pq {

int64_t PlatformGraph::add_route_cost(int64_t so_far, int64_t walk, int32_t edge_cost) {
    return std::clamp<int64_t>(so_far + walk + edge_cost, 0, MAX_ROUTE_COST);
}

// Dijkstra from the start over every platform it reaches; no goal and no
// early stop, so one search serves every target. Sums are taken in 64 bits
// and held below 2^31 - 1, so a long hostile chain never wraps to -1.
void PlatformGraph::search(int32_t start, int16_t start_x, const std::vector<uint64_t>& blocked,
                           std::vector<int32_t>& costs, std::vector<int16_t>& entry_xs,
                           std::vector<const PlatformEdge*>& first_edges) const {
    const size_t count = platforms_.size();
    costs.assign(count, -1);
    entry_xs.assign(count, 0);
    first_edges.assign(count, nullptr);
    if (start < 0 || static_cast<size_t>(start) >= count)
        return;

    // Sorted once, so an edge costs a binary search rather than a scan, and
    // only the edges of platforms that some key starts from are looked up
    // (a key holds its from platform above bit 40).
    std::vector<uint64_t> blocked_sorted(blocked);
    std::sort(blocked_sorted.begin(), blocked_sorted.end());
    std::vector<bool> blocked_from(blocked.empty() ? 0 : count, false);
    for (const uint64_t key : blocked_sorted)
        if ((key >> 40) < count)
            blocked_from[static_cast<size_t>(key >> 40)] = true;
    // The visited marks and the heap keep their storage from search to
    // search: a steady auto-play step allocates nothing.
    std::vector<bool>& visited = search_visited_;
    visited.assign(count, false);
    std::vector<SearchEntry>& heap = search_heap_;
    heap.clear();
    const auto later = std::greater<SearchEntry>();
    costs[static_cast<size_t>(start)] = 0;
    entry_xs[static_cast<size_t>(start)] = start_x;
    heap.emplace_back(0, start);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        const auto [cost, l] = heap.back();
        heap.pop_back();
        const auto here = static_cast<size_t>(l);
        if (visited[here])
            continue;
        visited[here] = true;
        for (const PlatformEdge& edge : platforms_[here].edges) {
            if (!blocked_sorted.empty() && blocked_from[here] &&
                std::binary_search(blocked_sorted.begin(), blocked_sorted.end(), edge_key(l, edge)))
                continue;
            const int64_t walk = std::abs(int64_t{entry_xs[here]} - edge.from_x);
            const int64_t next = add_route_cost(cost, walk, edge.cost);
            const auto target = static_cast<size_t>(edge.target);
            if (costs[target] < 0 || next < costs[target]) {
                costs[target] = static_cast<int32_t>(next);
                entry_xs[target] = edge.to_x;
                first_edges[target] = l == start ? &edge : first_edges[here];
                heap.emplace_back(next, edge.target);
                std::push_heap(heap.begin(), heap.end(), later);
            }
        }
    }
}

}  // namespace pq
