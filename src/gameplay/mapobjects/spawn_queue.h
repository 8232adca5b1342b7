#pragma once

#include "gameplay/mapobjects/map_objects.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

namespace pq {

// The records a container's handlers queued since its last update, oldest
// first. The container empties it at the start of its update, so an object
// announced by a packet is built in the following step.
template <typename Spawn>
class SpawnQueue {
public:
    void push(Spawn&& spawn) { records_.push_back(std::move(spawn)); }
    // Hands every record to take in arrival order; the queue is empty after.
    template <typename Take>
    void drain(Take&& take) {
        while (!records_.empty()) {
            Spawn spawn = std::move(records_.front());
            records_.pop_front();
            take(spawn);
        }
    }
    // A removal that arrives before the next update: the records queued so
    // far for that oid are dropped (a later record builds it again).
    void drop(int32_t oid) {
        std::erase_if(records_, [oid](const Spawn& spawn) { return spawn.oid == oid; });
    }
    void clear() { records_.clear(); }
    bool empty() const { return records_.empty(); }
    std::size_t size() const { return records_.size(); }

private:
    std::deque<Spawn> records_;
};

// The rule of the containers that only hide what the server removes: a
// record whose oid is held shows that object again and is otherwise ignored
// (the object keeps its position and state); a new oid is built by build
// (record) and added. A null build adds nothing.
template <typename Spawn, typename Build>
void spawn_or_show(SpawnQueue<Spawn>& queue, MapObjects& objects, Build&& build) {
    queue.drain([&](const Spawn& spawn) {
        if (MapObject* present = objects.get(spawn.oid)) {
            present->make_active();
            return;
        }
        objects.add(build(spawn));
    });
}

}  // namespace pq
