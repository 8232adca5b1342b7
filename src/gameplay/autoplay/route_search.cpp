#include <algorithm>
#include <cstdlib>
#include <functional>
#include <queue>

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

    std::vector<bool> visited(count, false);
    using Entry = std::pair<int64_t, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
    costs[static_cast<size_t>(start)] = 0;
    entry_xs[static_cast<size_t>(start)] = start_x;
    heap.emplace(0, start);
    while (!heap.empty()) {
        const auto [cost, l] = heap.top();
        heap.pop();
        const auto here = static_cast<size_t>(l);
        if (visited[here])
            continue;
        visited[here] = true;
        for (const PlatformEdge& edge : platforms_[here].edges) {
            if (!blocked.empty() && std::find(blocked.begin(), blocked.end(), edge_key(l, edge)) != blocked.end())
                continue;
            const int64_t walk = std::abs(int64_t{entry_xs[here]} - edge.from_x);
            const int64_t next = add_route_cost(cost, walk, edge.cost);
            const auto target = static_cast<size_t>(edge.target);
            if (costs[target] < 0 || next < costs[target]) {
                costs[target] = static_cast<int32_t>(next);
                entry_xs[target] = edge.to_x;
                first_edges[target] = l == start ? &edge : first_edges[here];
                heap.emplace(next, edge.target);
            }
        }
    }
}

}  // namespace pq
