#pragma once

#include "app/core/singleton.h"

#include <cstdint>
#include <limits>
#include <map>
#include <unordered_set>

namespace pq {

// Paces talk requests to NPCs and remembers which NPC templates were asked
// and have not answered yet. Keyed by template id: every NPC of one template
// shares an entry. Lives for the whole run; a map change does not clear it.
class NpcResponseTracker : public Singleton<NpcResponseTracker> {
public:
    // Nanoseconds of a steady clock; tests give their own.
    using Clock = int64_t (*)();

    NpcResponseTracker();

    // True when no request was made yet or the last one is at least 600 ms old.
    bool can_talk() const;
    void mark_talk();
    // Ids of 0 or less are ignored.
    void mark_pending(int32_t npc_id);
    bool is_pending(int32_t npc_id) const;
    // True when the id was pending.
    bool clear_pending(int32_t npc_id);
    // Forgets ids asked 3 s ago or earlier; true when one left the pending
    // set. Those still pending become unresponsive.
    bool expire();
    // Grows whenever the pending set gains or loses an id.
    uint64_t get_revision() const { return revision_; }

    // The NPC left a talk request unanswered for 3 s; a new request to it or
    // its answer (clear_pending) takes it out again.
    bool is_unresponsive(int32_t npc_id) const { return unresponsive_.count(npc_id) != 0; }
    // Grows whenever the unresponsive set gains or loses an id.
    uint64_t get_unresponsive_revision() const { return unresponsive_revision_; }

    // Replaces the clock (null restores the steady clock) and forgets
    // everything, as at start-up.
    void reset(Clock clock = nullptr);

private:
    // The NPC is no longer counted as silent.
    void forgive(int32_t npc_id);

    static constexpr int64_t NEVER = std::numeric_limits<int64_t>::min();

    Clock clock_;
    std::map<int32_t, int64_t> requested_at_;
    std::unordered_set<int32_t> pending_;
    std::unordered_set<int32_t> unresponsive_;
    uint64_t revision_ = 0;
    uint64_t unresponsive_revision_ = 0;
    int64_t last_talk_ = NEVER;
};

}  // namespace pq
