#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

namespace pq {

// One named list of up to six skills; 0 marks an empty cell.
struct SkillMacro {
    static constexpr std::size_t CELLS = 6;

    std::string name;
    bool shout = false;
    std::array<int32_t, CELLS> skills{};
};

// The player's five skill macros and the skills a used macro still has to
// fire. They belong to the game, not to the skill book window: the server's
// macros and the macro keys work before the book was ever opened.
class SkillMacros {
public:
    static constexpr int32_t COUNT = 5;

    // Stores a macro; an index outside 0..4 changes nothing.
    void set(int32_t index, std::string name, bool shout, const std::array<int32_t, SkillMacro::CELLS>& skills);
    // The macro of that index; null outside 0..4.
    SkillMacro* get(int32_t index);
    const SkillMacro* get(int32_t index) const;

    // Replaces the queue with the macro's filled cells in cell order and,
    // when it shouts and has a name, says the name in chat. An index outside
    // 0..4 does nothing.
    void use(int32_t index);
    // The next queued skill, taken out of the queue; 0 when it is empty.
    int32_t take_next();
    bool has_queued() const { return !queue_.empty(); }
    const std::deque<int32_t>& get_queue() const { return queue_; }

    // Empty macros and queue, as a character starts.
    void clear();

private:
    std::array<SkillMacro, COUNT> macros_{};
    std::deque<int32_t> queue_;
};

}  // namespace pq
