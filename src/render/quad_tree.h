#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace pq {

// A tree of values ordered by a four-way direction function, used to find a
// free rectangle at least as large as a request by walking one path of the
// tree instead of scanning a list. DirectionOf is a stateless callable that
// gives the direction of a from b:
// 0: a is narrower and shorter than b; 1: at least as wide and as tall;
// 2: narrower and at least as tall; 3: at least as wide and shorter. The nodes live in one table and a value's
// key is its slot there (from 1; key 0 means "no node"); the slot of an erased
// value is given to a later one, so the table grows only with the number of
// values held at once.
template <typename V, typename DirectionOf>
class QuadTree {
public:
    using Key = uint32_t;

    // The key the value is held under until it is erased.
    Key insert(V value) {
        Key key = 0;
        if (free_.empty()) {
            nodes_.emplace_back();
            key = static_cast<Key>(nodes_.size() - 1);
        } else {
            key = free_.back();
            free_.pop_back();
        }
        nodes_[key] = Node{std::move(value), 0, {}, true};
        ++size_;
        if (root_ == 0) {
            root_ = key;
        } else {
            attach(key, root_);
        }
        return key;
    }

    void erase(Key key) {
        if (!holds(key)) {
            return;
        }
        Node& node = nodes_[key];
        const Key parent = node.parent;
        Key children[4] = {};
        int child_count = 0;
        for (Key child : node.children) {
            if (child != 0) {
                children[child_count++] = child;
            }
        }
        if (key == root_) {
            root_ = 0;
        } else {
            for (Key& link : nodes_[parent].children) {
                if (link == key) {
                    link = 0;
                }
            }
        }
        node = Node{};
        free_.push_back(key);
        --size_;
        for (int i = 0; i < child_count; ++i) {
            const Key child = children[i];
            if (parent != 0) {
                attach(child, parent);
            } else if (root_ == 0) {
                root_ = child;
                nodes_[child].parent = 0;
            } else {
                attach(child, root_);
            }
        }
    }

    // The key of a value that the predicate accepts for the request, or 0.
    template <typename Predicate>
    Key find(const V& request, Predicate predicate) const {
        if (root_ == 0) {
            return 0;
        }
        const Key found = search(request, root_, predicate);
        return found != 0 && predicate(request, nodes_[found].value) ? found : 0;
    }

    void clear() {
        nodes_.resize(1);
        free_.clear();
        size_ = 0;
        root_ = 0;
    }

    const V* value(Key key) const { return holds(key) ? &nodes_[key].value : nullptr; }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(size_);
        for (const Node& node : nodes_) {
            if (node.used) {
                out.push_back(node.value);
            }
        }
        return out;
    }

private:
    struct Node {
        V value{};
        Key parent = 0;
        Key children[4] = {};
        bool used = false;
    };

    bool holds(Key key) const { return key != 0 && key < nodes_.size() && nodes_[key].used; }

    // Hangs the detached node key (with its subtree) below the first free
    // slot on its direction path from start.
    void attach(Key key, Key start) {
        Key at = start;
        for (;;) {
            Node& node = nodes_[at];
            const int d = DirectionOf{}(nodes_[key].value, node.value);
            if (node.children[d] == 0) {
                node.children[d] = key;
                nodes_[key].parent = at;
                return;
            }
            at = node.children[d];
        }
    }

    template <typename Predicate>
    Key search(const V& request, Key at, Predicate& predicate) const {
        if (at == 0) {
            return 0;
        }
        const Node& node = nodes_[at];
        const bool fits_here = predicate(request, node.value);
        const int d = DirectionOf{}(request, node.value);
        auto fits = [&](Key candidate) { return candidate != 0 && predicate(request, nodes_[candidate].value); };
        Key c = 0;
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

    // Slot 0 stands for "no node" and is never used.
    std::vector<Node> nodes_ = std::vector<Node>(1);
    std::vector<Key> free_;
    size_t size_ = 0;
    Key root_ = 0;
};

}  // namespace pq
