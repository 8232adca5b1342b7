/*
 * Keeps the macro table and one queue of skills: use() fills the queue from a macro and
 * take_next() drains it one skill per call. set() and use() leave the index check to get(), whose
 * null ends them early.
 */
#include "character/player/skill_macros.h"

#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"

#include <utility>

namespace pq {

namespace {

// The chat byte of a line the player says, as the chat bar sends it.
constexpr int8_t SAID_IN_CHAT = 1;

}  // namespace

void SkillMacros::set(int32_t index, std::string name, bool shout,
                      const std::array<int32_t, SkillMacro::CELLS>& skills) {
    SkillMacro* macro = get(index);
    if (!macro)
        return;
    macro->name = std::move(name);
    macro->shout = shout;
    macro->skills = skills;
}

SkillMacro* SkillMacros::get(int32_t index) {
    return index >= 0 && index < COUNT ? &macros_[static_cast<std::size_t>(index)] : nullptr;
}

const SkillMacro* SkillMacros::get(int32_t index) const {
    return index >= 0 && index < COUNT ? &macros_[static_cast<std::size_t>(index)] : nullptr;
}

void SkillMacros::use(int32_t index) {
    const SkillMacro* macro = get(index);
    if (!macro)
        return;
    // Skills left over from an earlier macro are dropped, so two macros do not mix.
    queue_.clear();
    // Cells 5, 0, 7, 0, 0, 0 queue 5 and 7. A queued 0 would look like the empty queue to callers
    // of take_next().
    for (int32_t skill : macro->skills)
        if (skill > 0)
            queue_.push_back(skill);
    if (macro->shout && !macro->name.empty()) {
        PacketWriter packet(GENERAL_CHAT);
        packet.write_string(macro->name);
        packet.write_byte(SAID_IN_CHAT);
        packet.dispatch();
    }
}

int32_t SkillMacros::take_next() {
    if (queue_.empty())
        return 0;
    const int32_t skill = queue_.front();
    queue_.pop_front();
    return skill;
}

void SkillMacros::clear() {
    macros_ = {};
    queue_.clear();
}

}  // namespace pq
