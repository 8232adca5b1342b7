#pragma once

#include "stage_handler_fixture.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace pq::test {

// The handler fixture for the packets that set the player's skills, keys
// and settings and the map's clock, weather and effects: it also resets the
// skill pool, the balance mode, the auto-play preferences and the potion
// settings, before and after.
class PlayerFieldHandlerTest : public StageHandlerTest {
protected:
    PlayerFieldHandlerTest();
    ~PlayerFieldHandlerTest() override;

    // Skills whose levels the state text lists.
    static constexpr int32_t SKILL_A = 1001004;
    static constexpr int32_t SKILL_B = 1000002;

    // snapshot() and the state these packets change: skill levels of the
    // two skills above, the game key map and the quick slots, the skill pool
    // and balance mode, the auto-play preferences and potions, the Player's
    // settings and motion, the Stage's clock, combo, energy, weather and
    // obstacles, the notice bar and whether the UI takes clicks.
    std::string state();

    // Every cut of the packet from `from` bytes of body up to one byte short
    // is refused with the packet error and changes nothing of state().
    void expect_cuts_change_nothing(const testserver::Packet& packet, size_t from = 0);
};

}  // namespace pq::test
