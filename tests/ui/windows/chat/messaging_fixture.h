#pragma once

// The chat bar's game state with the whisper, report and avatar megaphone
// art of the demo generator (UI.nx) and the banner's skins (Map.nx), and
// the mouse and keys as the program window hands them to the UI.

#include "chat_bar_fixture.h"

#include "app/core/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq::test {

class MessagingTest : public ChatBarTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    void click_at(Point<int16_t> at) { click(at); }
    void press_key(int32_t glfw_key) { key(glfw_key); }
    // The packets sent since the last call, each as its bytes after the opcode.
    std::vector<std::vector<uint8_t>> bodies_of(int16_t opcode);
};

}  // namespace pq::test
