#pragma once

#include <cstdint>

namespace pq {

// Why a skill could not be used, as one of the chat bar's fixed game
// messages. The cooldown is reported by combat itself.
class SkillRefusalMessage {
public:
    // reason: the player's can-use answer; weapon_type: the equipped weapon's
    // item id / 10000.
    SkillRefusalMessage(int32_t reason, int32_t weapon_type);

    // Shows the message as an error line of the chat bar, when there is a
    // message and a chat bar.
    void show() const;

    // The game message index; 0 for no message.
    int32_t get_index() const { return index_; }

private:
    int32_t index_ = 0;
};

}  // namespace pq
