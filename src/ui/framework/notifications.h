#pragma once

#include "app/core/singleton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pq {

// One pending question to the player (an invitation, a request, quest news).
struct Notification {
    int32_t id = 0;
    std::string title;
    std::string text;
    // Called exactly once: with the player's answer, or with false when the
    // entry is pushed out or expires.
    std::function<void(bool accepted)> callback;
    // Update steps since it was added.
    int32_t age = 0;
};

// The pending notifications, oldest first. An entry always leaves the list
// before its callback runs, so a callback may add or remove notifications.
class Notifications : public Singleton<Notifications> {
public:
    static constexpr size_t max_entries = 10;
    // 28.8 seconds of 8-millisecond steps.
    static constexpr int32_t lifetime_steps = 3600;

    using Singleton<Notifications>::get;

    // Adds an entry (pushing out the oldest ones first so at most ten are
    // pending afterwards) and returns its id.
    int32_t add(std::string title, std::string text, std::function<void(bool)> callback);
    // Answers and removes one entry; an unknown id does nothing.
    void remove(int32_t id, bool accepted);
    // One step of ageing; entries that reach their lifetime expire.
    void update();
    // Drops every entry unanswered, its callback never called: the session
    // that asked is over, and an answer would reach the next one.
    void clear() { entries_.clear(); }

    bool empty() const { return entries_.empty(); }
    const std::vector<Notification>& get_entries() const { return entries_; }

    // Adds an entry, shows it as a toast and raises the status bar's mark:
    // the entry point for packet handlers.
    static void notify(std::string title, std::string text, std::function<void(bool)> callback);

private:
    // Takes the entry at index out of the list, then answers it.
    void finish(size_t index, bool accepted);

    int32_t next_id_ = 0;
    std::vector<Notification> entries_;
};

}  // namespace pq
