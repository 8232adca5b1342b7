#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pq {

// A tree of values ordered by a four-way direction function, used to find a
// free rectangle at least as large as a request by walking one path of the
// tree instead of scanning a list. Key 0 means "no node".
template <typename K, typename V>
class QuadTree {
public:
    // 0: a is narrower and shorter than b; 1: at least as wide and as tall;
    // 2: narrower and at least as tall; 3: at least as wide and shorter.
    using Direction = int;
    using DirectionFn = std::function<Direction(const V&, const V&)>;

    QuadTree() = default;
    explicit QuadTree(DirectionFn direction) : direction_(std::move(direction)) {}

    void insert(K key, V value) {
        if (root_ == 0) {
            root_ = key;
            nodes_[key] = Node{std::move(value), 0, {}};
            return;
        }
        nodes_[key] = Node{std::move(value), 0, {}};
        attach(key, root_);
    }

    void erase(K key) {
        auto it = nodes_.find(key);
        if (it == nodes_.end()) {
            return;
        }
        const K parent = it->second.parent;
        K children[4] = {};
        int child_count = 0;
        for (K child : it->second.children) {
            if (child != 0) {
                children[child_count++] = child;
            }
        }
        if (key == root_) {
            root_ = 0;
        } else {
            for (K& link : nodes_.at(parent).children) {
                if (link == key) {
                    link = 0;
                }
            }
        }
        nodes_.erase(it);
        for (int i = 0; i < child_count; ++i) {
            const K child = children[i];
            if (parent != 0) {
                attach(child, parent);
            } else if (root_ == 0) {
                root_ = child;
                nodes_.at(child).parent = 0;
            } else {
                attach(child, root_);
            }
        }
    }

    // The key of a value that the predicate accepts for the request, or 0.
    template <typename Predicate>
    K find(const V& request, Predicate predicate) const {
        if (root_ == 0) {
            return 0;
        }
        const K found = search(request, root_, predicate);
        return found != 0 && predicate(request, nodes_.at(found).value) ? found : 0;
    }

    void clear() {
        nodes_.clear();
        root_ = 0;
    }

    const V* value(K key) const {
        auto it = nodes_.find(key);
        return it == nodes_.end() ? nullptr : &it->second.value;
    }

    size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }

    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(nodes_.size());
        for (const auto& [key, node] : nodes_) {
            out.push_back(node.value);
        }
        return out;
    }

private:
    struct Node {
        V value;
        K parent = 0;
        K children[4] = {};
    };

    // Hangs the detached node key (with its subtree) below the first free
    // slot on its direction path from start.
    void attach(K key, K start) {
        K at = start;
        for (;;) {
            Node& node = nodes_.at(at);
            const Direction d = direction_(nodes_.at(key).value, node.value);
            if (node.children[d] == 0) {
                node.children[d] = key;
                nodes_.at(key).parent = at;
                return;
            }
            at = node.children[d];
        }
    }

    template <typename Predicate>
    K search(const V& request, K at, Predicate& predicate) const {
        if (at == 0) {
            return 0;
        }
        const Node& node = nodes_.at(at);
        const bool fits_here = predicate(request, node.value);
        const Direction d = direction_(request, node.value);
        auto fits = [&](K candidate) {
            return candidate != 0 && predicate(request, nodes_.at(candidate).value);
        };
        K c = 0;
        switch (d) {
            case 1:
                c = search(request, node.children[1], predicate);
                return fits(c) ? c : at;
            case 2:
            case 3:
                c = search(request, node.children[d], predicate);
                if (fits(c)) {
                    return c;
                }
                if (fits_here) {
                    return at;
                }
                c = search(request, node.children[1], predicate);
                return fits(c) ? c : at;
            default:
                c = search(request, node.children[0], predicate);
                if (fits(c)) {
                    return c;
                }
                if (fits_here) {
                    return at;
                }
                for (int next : {3, 2}) {
                    c = search(request, node.children[next], predicate);
                    if (fits(c)) {
                        return c;
                    }
                }
                c = search(request, node.children[1], predicate);
                return fits(c) ? c : at;
        }
    }

    DirectionFn direction_;
    std::unordered_map<K, Node> nodes_;
    K root_ = 0;
};

}  // namespace pq
