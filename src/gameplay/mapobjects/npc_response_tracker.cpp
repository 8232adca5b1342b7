/*
 * Limits how often talk requests go out and follows each one until it is answered or times out.
 * mark_pending adds an id, clear_pending removes it, and expire, which has to be called regularly,
 * moves ids that waited 3 s to the unresponsive set. Callers can compare the two revision counters
 * to notice a change in either set.
 */
#include "gameplay/mapobjects/npc_response_tracker.h"

#include <chrono>

namespace pq {

namespace {

constexpr int64_t TALK_GAP_NS = 600000000;
constexpr int64_t PENDING_LIFETIME_NS = 3000000000;

int64_t steady_now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

NpcResponseTracker::NpcResponseTracker() : clock_(steady_now_ns) {}

bool NpcResponseTracker::can_talk() const {
    // NEVER is tested first because subtracting the smallest int64_t from a positive time would
    // overflow.
    return last_talk_ == NEVER || clock_() - last_talk_ >= TALK_GAP_NS;
}

void NpcResponseTracker::mark_talk() {
    last_talk_ = clock_();
}

void NpcResponseTracker::mark_pending(int32_t npc_id) {
    if (npc_id <= 0)
        return;
    forgive(npc_id);
    if (pending_.insert(npc_id).second)
        ++revision_;
    // Asking again restarts the 3 s wait, but revision_ stays as it is when the id was already
    // pending.
    requested_at_[npc_id] = clock_();
}

bool NpcResponseTracker::is_pending(int32_t npc_id) const {
    return pending_.count(npc_id) != 0;
}

bool NpcResponseTracker::clear_pending(int32_t npc_id) {
    requested_at_.erase(npc_id);
    forgive(npc_id);
    if (pending_.erase(npc_id) == 0)
        return false;
    ++revision_;
    return true;
}

bool NpcResponseTracker::expire() {
    const int64_t now = clock_();
    bool changed = false;
    bool silenced = false;
    for (auto it = requested_at_.begin(); it != requested_at_.end();) {
        if (now - it->second >= PENDING_LIFETIME_NS) {
            if (pending_.erase(it->first) != 0) {
                changed = true;
                // The insert stands left of the || so that it runs for each expired id, even after
                // silenced is true.
                silenced = unresponsive_.insert(it->first).second || silenced;
            }
            it = requested_at_.erase(it);
        } else {
            ++it;
        }
    }
    if (changed)
        ++revision_;
    if (silenced)
        ++unresponsive_revision_;
    return changed;
}

void NpcResponseTracker::forgive(int32_t npc_id) {
    if (unresponsive_.erase(npc_id) != 0)
        ++unresponsive_revision_;
}

void NpcResponseTracker::reset(Clock clock) {
    clock_ = clock ? clock : steady_now_ns;
    requested_at_.clear();
    pending_.clear();
    unresponsive_.clear();
    revision_ = 0;
    unresponsive_revision_ = 0;
    last_talk_ = NEVER;
}

}  // namespace pq
