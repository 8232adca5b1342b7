#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace pq {

// Values due at a time in milliseconds on the queue's own clock, handed to
// one action when they fall due, earliest first. Values are moved, never
// copied, while the heap is rearranged. Entries with equal due times keep no
// order among themselves.
template <typename T>
class TimedQueue {
public:
    using Action = std::function<void(const T&)>;

    explicit TimedQueue(Action action) : action_(std::move(action)) {}

    // Due at clock + delay; a delay of 0 is due at once.
    void push(int64_t delay, T value) {
        entries_.push_back(TimedEntry{std::move(value), clock_ + delay});
        sift_up(entries_.size() - 1);
    }

    // Advances the clock, then runs every entry that is due. The action must
    // not push into this same queue.
    void step(int64_t elapsed) {
        clock_ += elapsed;
        while (!entries_.empty() && entries_.front().due <= clock_) {
            action_(entries_.front().value);
            pop();
        }
    }

    // Drops every entry unrun; the clock runs on.
    void clear() { entries_.clear(); }

    int64_t clock() const { return clock_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    struct TimedEntry {
        T value;
        int64_t due;
    };

    void sift_up(std::size_t index) {
        TimedEntry moving = std::move(entries_[index]);
        while (index > 0) {
            const std::size_t parent = (index - 1) / 2;
            if (!(moving.due < entries_[parent].due)) {
                break;
            }
            entries_[index] = std::move(entries_[parent]);
            index = parent;
        }
        entries_[index] = std::move(moving);
    }

    // The hole left at the root sinks to the bottom along the earlier child
    // (the right one on a tie); the last entry then fills it and rises.
    void pop() {
        const std::size_t last = entries_.size() - 1;
        std::size_t hole = 0;
        while (true) {
            const std::size_t left = 2 * hole + 1;
            if (left >= last) {
                break;
            }
            const std::size_t right = left + 1;
            const std::size_t child = (right < last && entries_[right].due <= entries_[left].due) ? right : left;
            entries_[hole] = std::move(entries_[child]);
            hole = child;
        }
        if (hole != last) {
            entries_[hole] = std::move(entries_[last]);
            entries_.pop_back();
            sift_up(hole);
        } else {
            entries_.pop_back();
        }
    }

    std::vector<TimedEntry> entries_;
    Action action_;
    int64_t clock_ = 0;
};

}  // namespace pq
