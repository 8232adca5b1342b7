#pragma once

#include "stage_handler_fixture.h"

#include <cstdint>

namespace pq::test {

// The handler fixture with the item names and quest names the message
// handlers show, in generated Item, String and Quest archives.
class MessageHandlerTest : public StageHandlerTest {
protected:
    MessageHandlerTest();
    ~MessageHandlerTest() override;

    static constexpr int32_t POTION = 2000000;         // "Red Potion", Use
    static constexpr int32_t SHELL = 4000000;          // "Snail Shell", Etc
    static constexpr int32_t LONG_NAMED = 5010000;     // a Cash item with a 30-character name
    static constexpr int32_t WIDE_NAMED = 5010001;     // 30 two-byte characters
    static constexpr int32_t NO_DATA = 2000099;        // no data at all
    static constexpr int16_t NAMED_QUEST = 1000;       // "Slime Hunt": three kills of 100100
    static constexpr int16_t NAMELESS_QUEST = 1002;    // a node without a name
    static constexpr int16_t UNKNOWN_QUEST = 2000;     // no node
    static constexpr int32_t QUEST_NPC = 9000100;      // gives and takes back NAMED_QUEST

    // Every cut of the packet from `from` bytes of body up to one byte short
    // is refused with the packet error and leaves the player, the chat log,
    // the status lines and the notifications as they were.
    void expect_cuts_change_nothing(const testserver::Packet& packet, size_t from = 0);

    static const char* const LONG_NAME;
    static const char* const WIDE_NAME;
};

}  // namespace pq::test
