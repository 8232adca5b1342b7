/*
 * Turns a map's footholds and ladders into a graph: linked footholds that are not walls merge into
 * platforms, and probes of sample points then give each platform its edges. Within build the order
 * matters: platforms are numbered first, then the span indexes are filled, because every edge pass
 * calls y_at, which searches those indexes. A platform's number is its position in platforms_ and
 * in spans_, and -1 stands for no platform. The tree is kept by pointer and asked again at each
 * query. Smaller y is higher up.
 */
#include "gameplay/autoplay/platform_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numeric>

namespace pq {

namespace {

// Indexed by the EdgeKind value, so the order must follow the enum.
constexpr const char* EDGE_KIND_NAMES[] = {"walk off", "drop", "jump", "climb up", "climb down"};

// Probes add offsets to 16-bit coordinates in 32 bits and may pass the 16-bit range; y_at and
// platform_at refuse such values instead of letting them wrap.
bool fits16(int32_t v) { return v >= INT16_MIN && v <= INT16_MAX; }

// The floor's y at x, truncated toward zero and held in 16 bits.
int16_t floor_y(const Foothold& fh, int32_t x) {
    const double y = std::trunc(fh.ground_below(x));
    // Converting a double outside the 16-bit range is undefined, so the clamp must come before the
    // cast.
    return static_cast<int16_t>(std::clamp(y, double{INT16_MIN}, double{INT16_MAX}));
}

// Disjoint sets over positions in the tree's foothold list. The smaller root wins each join, so a
// set's root is its lowest position.
struct UnionFind {
    std::vector<int32_t> parent;
    explicit UnionFind(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int32_t find(int32_t a) {
        while (parent[a] != a) {
            // Path halving: each visited node is moved up to its grandparent, which shortens later
            // lookups without changing the root.
            parent[a] = parent[parent[a]];
            a = parent[a];
        }
        return a;
    }
    void join(int32_t a, int32_t b) {
        a = find(a);
        b = find(b);
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    }
};

}  // namespace

const char* edge_kind_name(EdgeKind kind) {
    const auto index = static_cast<size_t>(kind);
    return index < std::size(EDGE_KIND_NAMES) ? EDGE_KIND_NAMES[index] : "?";
}

std::string PlatformEdge::describe() const {
    return std::string(edge_kind_name(kind)) + " at x " + std::to_string(from_x) + " -> plat " + std::to_string(target) +
           " x " + std::to_string(to_x) + " cost " + std::to_string(cost);
}

void PlatformGraph::clear() {
    tree_ = nullptr;
    platforms_.clear();
    foothold_platforms_.clear();
    spans_.clear();
    walls_.clear();
}

void PlatformGraph::build(const FootholdTree& tree, const std::vector<Ladder>& ladders) {
    clear();
    tree_ = &tree;
    const std::span<const Foothold> all = tree.all();

    // Footholds joined by their links, whatever their shapes; walls split chains.
    std::vector<int32_t> index_of(size_t{1} << 16, -1);
    for (size_t i = 0; i < all.size(); ++i) {
        // Links are 16-bit ids, so the 65536 entries cover any link value.
        index_of[all[i].id()] = static_cast<int32_t>(i);
        if (all[i].is_wall())
            walls_.push_back({all[i].x1(), all[i].top(), all[i].bottom()});
    }
    std::sort(walls_.begin(), walls_.end(), [](const Wall& a, const Wall& b) { return a.x < b.x; });
    UnionFind sets(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].is_wall())
            continue;
        for (uint16_t link : {all[i].prev(), all[i].next()}) {
            // Link 0 means no neighbour, and an id the tree does not hold stays at -1. A link
            // present on one side only still joins the pair.
            const int32_t j = link != 0 ? index_of[link] : -1;
            if (j >= 0 && !all[static_cast<size_t>(j)].is_wall())
                sets.join(static_cast<int32_t>(i), j);
        }
    }

    std::vector<int32_t> platform_of_set(all.size(), -1);
    for (size_t i = 0; i < all.size(); ++i) {
        const Foothold& fh = all[i];
        if (fh.is_wall())
            continue;
        // A reference into the table: the number given to the first foothold of a set is stored
        // there and found by the rest, so platforms are numbered by their earliest foothold.
        int32_t& number = platform_of_set[static_cast<size_t>(sets.find(static_cast<int32_t>(i)))];
        if (number < 0) {
            number = static_cast<int32_t>(platforms_.size());
            platforms_.emplace_back();
        }
        Platform& platform = platforms_[static_cast<size_t>(number)];
        platform.footholds.push_back(fh.id());
        platform.left = std::min(platform.left, fh.left());
        platform.right = std::max(platform.right, fh.right());
        foothold_platforms_[fh.id()] = number;
    }

    // Both start inverted, so the first foothold of a platform replaces them.
    std::vector<int16_t> tops(platforms_.size(), INT16_MAX);
    std::vector<int16_t> bottoms(platforms_.size(), INT16_MIN);
    spans_.resize(platforms_.size());
    int32_t widest = 0;
    for (size_t p = 0; p < platforms_.size(); ++p) {
        const Platform& platform = platforms_[p];
        SpanIndex& span = spans_[p];
        span.by_left.resize(platform.footholds.size());
        // Holds positions rather than ids, because y_at compares positions to choose between
        // overlapping footholds.
        std::iota(span.by_left.begin(), span.by_left.end(), 0u);
        std::stable_sort(span.by_left.begin(), span.by_left.end(), [&](uint32_t a, uint32_t b) {
            return tree.get_fh(platform.footholds[a]).left() < tree.get_fh(platform.footholds[b]).left();
        });
        span.max_right.reserve(span.by_left.size());
        int16_t reach = INT16_MIN;
        for (uint32_t k : span.by_left) {
            const Foothold& fh = tree.get_fh(platform.footholds[k]);
            reach = std::max(reach, fh.right());
            span.max_right.push_back(reach);
            tops[p] = std::min(tops[p], fh.top());
            bottoms[p] = std::max(bottoms[p], fh.bottom());
        }
        // Subtracted in 32 bits, since a span from -32768 to 32767 is 65535 wide.
        widest = std::max(widest, int32_t{platform.right} - platform.left);
    }

    // Jump candidates come from the platforms near in x, found by left end.
    std::vector<int32_t> by_left(platforms_.size());
    std::iota(by_left.begin(), by_left.end(), 0);
    std::stable_sort(by_left.begin(), by_left.end(),
                     [&](int32_t a, int32_t b) { return platforms_[static_cast<size_t>(a)].left < platforms_[static_cast<size_t>(b)].left; });

    std::vector<const Ladder*> ladders_by_x;
    ladders_by_x.reserve(ladders.size());
    for (const Ladder& ladder : ladders)
        ladders_by_x.push_back(&ladder);
    std::stable_sort(ladders_by_x.begin(), ladders_by_x.end(),
                     [](const Ladder* a, const Ladder* b) { return a->get_x() < b->get_x(); });

    // The edge passes append to edges but never to platforms_, so the Platform references they
    // hold stay valid. Climb edges come last in each list.
    for (size_t p = 0; p < platforms_.size(); ++p) {
        add_walk_offs(static_cast<int32_t>(p));
        add_drops(static_cast<int32_t>(p), ladders_by_x);
        add_jumps(static_cast<int32_t>(p), by_left, widest, tops, bottoms);
    }
    for (const Ladder& ladder : ladders)
        add_ladder(ladder);
}

bool PlatformGraph::y_at(int32_t platform, int32_t x, int16_t& y) const {
    if (tree_ == nullptr || platform < 0 || static_cast<size_t>(platform) >= platforms_.size() || !fits16(x))
        return false;
    const Platform& plat = platforms_[static_cast<size_t>(platform)];
    const SpanIndex& span = spans_[static_cast<size_t>(platform)];
    // Those with left <= x are a prefix; walking it back while some right end
    // still reaches x finds every foothold that spans x.
    const auto end = std::upper_bound(span.by_left.begin(), span.by_left.end(), x, [&](int32_t value, uint32_t k) {
        return value < tree_->get_fh(plat.footholds[k]).left();
    });
    // Keeps the lowest position found, so where footholds overlap the platform's own order
    // decides, not the left ends.
    uint32_t first = UINT32_MAX;
    // Example: spans 0..100, 10..30 and 40..60 give max_right 100, 100, 100. For x 80 the walk
    // passes the last two, which end too early, and finds the first. For x 120 it stops at once,
    // as 100 < 120.
    for (auto i = static_cast<size_t>(end - span.by_left.begin()); i > 0 && span.max_right[i - 1] >= x; --i) {
        const uint32_t k = span.by_left[i - 1];
        if (k < first && tree_->get_fh(plat.footholds[k]).right() >= x)
            first = k;
    }
    if (first == UINT32_MAX)
        return false;
    y = floor_y(tree_->get_fh(plat.footholds[first]), x);
    return true;
}

int32_t PlatformGraph::platform_at(int32_t x, int32_t y) const {
    if (tree_ == nullptr || !fits16(x) || !fits16(y))
        return -1;
    return platform_of_foothold(tree_->get_fhid_below(static_cast<double>(x), static_cast<double>(y)));
}

int32_t PlatformGraph::platform_of_foothold(uint16_t id) const {
    const auto it = foothold_platforms_.find(id);
    // Walls are never entered in this map, so a wall's id gives -1 like an unknown one.
    return it == foothold_platforms_.end() ? -1 : it->second;
}

// Packs kind and from_x into the low 20 bits, target from bit 20 and from starting at bit 40. Cost
// and to_x take no part.
uint64_t PlatformGraph::edge_key(int32_t from, const PlatformEdge& edge) {
    uint64_t key = static_cast<uint64_t>(static_cast<int64_t>(from));
    key = (key << 20) ^ static_cast<uint64_t>(static_cast<int64_t>(edge.target));
    key = (key << 4) ^ static_cast<uint64_t>(edge.kind);
    // The unsigned cast keeps a negative x from sign-extending over the fields above: -5 enters as
    // 65531.
    key = (key << 16) ^ static_cast<uint16_t>(edge.from_x);
    return key;
}

bool PlatformGraph::has_wall_at(int32_t x, int32_t y) const {
    // Walls within 2 px of x count if they cover the height 5 px above the floor. For y 100 that
    // is 95: a wall spanning 40..95 blocks, while one spanning 95..150 starts too low and does
    // not.
    const auto first = std::lower_bound(walls_.begin(), walls_.end(), x - 2, [](const Wall& w, int32_t v) { return w.x < v; });
    for (auto it = first; it != walls_.end() && it->x <= x + 2; ++it)
        if (it->top < y - 5 && it->bottom >= y - 5)
            return true;
    return false;
}

void PlatformGraph::add_walk_offs(int32_t p) {
    Platform& plat = platforms_[static_cast<size_t>(p)];
    for (const bool left_end : {true, false}) {
        const int32_t x = left_end ? plat.left : plat.right;
        int16_t y = 0;
        if (!y_at(p, x, y) || has_wall_at(x, y))
            continue;
        // Looks 20 px past the end at the end's own height, so what it finds is the floor a walker
        // would fall to.
        const int32_t landing = left_end ? x - 20 : x + 20;
        const int32_t t = platform_at(landing, y);
        int16_t landing_y = 0;
        if (t < 0 || t == p || !y_at(t, landing, landing_y))
            continue;
        // A base of 30 plus one per 4 px fallen: 200 px down costs 80.
        plat.edges.push_back({t, EdgeKind::WALK_OFF, static_cast<int16_t>(x), static_cast<int16_t>(landing), 0, 0,
                              (landing_y - y) / 4 + 30});
    }
}

void PlatformGraph::add_drops(int32_t p, const std::vector<const Ladder*>& ladders_by_x) {
    Platform& plat = platforms_[static_cast<size_t>(p)];
    // Down held within 10 px of a ladder whose top lies under the feet takes
    // hold of the ladder, as the stage does: a drop there never falls, so no
    // drop starts there.
    const auto over_a_ladder = [&](int32_t x, int32_t y) {
        auto it = std::lower_bound(ladders_by_x.begin(), ladders_by_x.end(), x - 10,
                                   [](const Ladder* l, int32_t v) { return l->get_x() < v; });
        for (; it != ladders_by_x.end() && (*it)->get_x() <= x + 10; ++it)
            if (y + 5 >= (*it)->get_y1() && y + 5 <= (*it)->get_y2())
                return true;
        return false;
    };
    // The last drop toward each target from this platform.
    std::vector<std::pair<int32_t, int32_t>> last_drop;
    // Samples start and stop 5 px inside the ends, so a platform narrower than 10 px gets no
    // drops.
    for (int32_t x = plat.left + 5; x <= plat.right - 5; x += 20) {
        int16_t y = 0;
        if (!y_at(p, x, y) || over_a_ladder(x, y))
            continue;
        // Starting 2 px lower gets past the floor stood on, which a search from y would find
        // again. The result can still be p where its chain runs beneath itself.
        const int32_t t = platform_at(x, y + 2);
        int16_t landing_y = 0;
        if (t < 0 || t == p || !y_at(t, x, landing_y))
            continue;
        const int32_t fall = landing_y - y;
        if (fall > 590)
            continue;
        auto last = std::find_if(last_drop.begin(), last_drop.end(), [t](const auto& e) { return e.first == t; });
        // Thins out drops to the same target: above one wide floor, a platform from 0 to 400 gets
        // them at x 5, 125, 245 and 365. The distance is kept per target, so a different platform
        // below gets its own drop in between.
        if (last != last_drop.end() && x - last->second < 120)
            continue;
        plat.edges.push_back({t, EdgeKind::DROP, static_cast<int16_t>(x), static_cast<int16_t>(x), 0, 0, fall / 4 + 60});
        if (last == last_drop.end())
            last_drop.emplace_back(t, x);
        else
            last->second = x;
    }
}

void PlatformGraph::add_jumps(int32_t p, const std::vector<int32_t>& by_left, int32_t widest,
                              const std::vector<int16_t>& tops, const std::vector<int16_t>& bottoms) {
    const Platform& plat = platforms_[static_cast<size_t>(p)];
    const auto sorted_end = by_left.end();
    // Only platforms whose left end lies within reach can pass the x test.
    const int32_t low = int32_t{plat.left} - 60 - widest;
    const int32_t high = int32_t{plat.right} + 60;
    // Starting at low misses nothing: no platform is wider than widest, so one whose right end
    // comes within 60 px of this left end cannot begin before it. With left 500 and widest 300,
    // low is 140.
    auto it = std::lower_bound(by_left.begin(), sorted_end, low,
                               [&](int32_t q, int32_t v) { return platforms_[static_cast<size_t>(q)].left < v; });
    std::vector<int32_t> near;
    for (; it != sorted_end && platforms_[static_cast<size_t>(*it)].left <= high; ++it) {
        const int32_t q = *it;
        const Platform& other = platforms_[static_cast<size_t>(q)];
        // The margins of 60 up and 40 down match the rise limits tested below, and 60 sideways
        // covers the largest offset of 50. Raise those limits and these must grow too, or valid
        // targets are dropped here.
        if (q != p && other.right >= plat.left - 60 && bottoms[static_cast<size_t>(q)] >= tops[static_cast<size_t>(p)] - 60 &&
            tops[static_cast<size_t>(q)] <= bottoms[static_cast<size_t>(p)] + 40)
            near.push_back(q);
    }
    // The candidates were gathered by left end; sorting puts the jump edges in order of platform
    // number.
    std::sort(near.begin(), near.end());
    for (const int32_t q : near) {
        bool added = false;
        int32_t last_x = 0;
        for (int32_t x = plat.left; x <= plat.right; x += 20) {
            if (added && x - last_x < 60)
                continue;
            int16_t y = 0;
            if (!y_at(p, x, y))
                continue;
            // Cost grows with the offset (80, 105, 130), so trying the straight jump first and
            // stopping at the first fit keeps the cheapest landing for this take-off.
            for (const int32_t offset : {0, -25, 25, -50, 50}) {
                const int32_t to = x + offset;
                int16_t landing_y = 0;
                if (!y_at(q, to, landing_y))
                    continue;
                const int32_t rise = int32_t{y} - landing_y;
                // A straight jump must rise 15 to 60 px; a sideways one may also land up to 40 px
                // lower. The search from 1 px above the landing must find q itself, which rules
                // out spots where another platform's floor is found first.
                if (rise > 60 || rise < (offset == 0 ? 15 : -40) || platform_at(to, landing_y - 1) != q)
                    continue;
                platforms_[static_cast<size_t>(p)].edges.push_back(
                    {q, EdgeKind::JUMP, static_cast<int16_t>(x), static_cast<int16_t>(to), 0, 0, std::abs(offset) + 80});
                added = true;
                last_x = x;
                break;
            }
        }
    }
}

void PlatformGraph::add_ladder(const Ladder& ladder) {
    const int32_t x = ladder.get_x();
    const int32_t top = ladder.get_y1();
    const int32_t bottom = ladder.get_y2();
    // Upside down it cannot be mounted, and its cost would be negative.
    if (top > bottom)
        return;
    // Searching from 2 px above the lower end still finds a floor that the ladder touches or
    // slightly passes.
    const int32_t foot = platform_at(x, bottom - 2);
    int16_t foot_y = 0;
    // The foot may hang up to 55 px above the floor: with bottom 400, a floor at 455 passes and
    // one at 456 does not. Without a foot platform the ladder gives no edges at all.
    if (foot < 0 || !y_at(foot, x, foot_y) || foot_y - bottom > 55)
        return;
    // One per px of ladder plus 60, the same both ways: 200 px costs 260.
    const int32_t cost = bottom - top + 60;
    const auto make = [&](int32_t target, EdgeKind kind, int32_t to_x) {
        return PlatformEdge{target, kind, static_cast<int16_t>(x), static_cast<int16_t>(to_x), static_cast<int16_t>(top),
                            static_cast<int16_t>(bottom), cost};
    };
    // Starts 20 px above the ladder's top to catch a floor that lies a little higher. When nothing
    // is up there the search can fall through to the foot platform, hence the test against foot.
    const int32_t up = platform_at(x, top - 20);
    int16_t up_y = 0;
    if (up >= 0 && up != foot && y_at(up, x, up_y) && std::abs(top - up_y) <= 30) {
        platforms_[static_cast<size_t>(foot)].edges.push_back(make(up, EdgeKind::CLIMB_UP, x));
        // The way down needs the ladder's top no more than 5 px below the upper floor, the same
        // reach over_a_ladder uses. With top 200, a floor at 195 gets both edges and one at 194
        // only the way up.
        if (up_y + 5 >= top)
            platforms_[static_cast<size_t>(up)].edges.push_back(make(foot, EdgeKind::CLIMB_DOWN, x));
        return;
    }
    // No floor fits straight above, so the nearest sides are tried first, left before right. The
    // first match gives a climb up only, with to_x set to the side where the climber has to get
    // off.
    for (const int32_t offset : {-30, 30, -60, 60}) {
        const int32_t side = x + offset;
        const int32_t w = platform_at(side, top - 20);
        int16_t w_y = 0;
        if (w >= 0 && w != foot && y_at(w, side, w_y) && std::abs(top - w_y) <= 30) {
            platforms_[static_cast<size_t>(foot)].edges.push_back(make(w, EdgeKind::CLIMB_UP, side));
            return;
        }
    }
}

std::string PlatformGraph::describe() const {
    std::string out;
    for (size_t p = 0; p < platforms_.size(); ++p) {
        const Platform& plat = platforms_[p];
        int16_t y = 0;
        // The height printed is that of the left end only; a sloped platform differs elsewhere.
        if (!y_at(static_cast<int32_t>(p), plat.left, y))
            y = 0;
        out += "plat " + std::to_string(p) + " x " + std::to_string(plat.left) + ".." + std::to_string(plat.right) +
               " y(l) " + std::to_string(y) + " fhs " + std::to_string(plat.footholds.size()) + "\n";
        for (const PlatformEdge& edge : plat.edges)
            out += "    " + edge.describe() + "\n";
    }
    return out;
}

}  // namespace pq
