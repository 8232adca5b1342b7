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
    // Forgets ids asked 3 s ago or earlier; true when one left the pending set.
    bool expire();
    // Grows whenever the pending set gains or loses an id.
    uint64_t get_revision() const { return revision_; }

    // Replaces the clock (null restores the steady clock) and forgets
    // everything, as at start-up.
    void reset(Clock clock = nullptr);

private:
    static constexpr int64_t NEVER = std::numeric_limits<int64_t>::min();

    Clock clock_;
    std::map<int32_t, int64_t> requested_at_;
    std::unordered_set<int32_t> pending_;
    uint64_t revision_ = 0;
    int64_t last_talk_ = NEVER;
};

}  // namespace pq
