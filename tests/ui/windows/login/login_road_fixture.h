#pragma once

// The login windows after the login request: world select, character select,
// soft keyboard and the login handlers that open them, on the recording
// renderer with their art in generated archives (a 1280 x 720 UI screen).

#include "login_window_fixture.h"
#include "testserver/login_wire.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq::test {

class LoginRoadTest : public LoginWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Hands a server packet to the session's dispatcher as if it had arrived.
    void deliver(const testserver::Packet& packet);
    // The login state with its login window and a waiting box whose action
    // counts its runs in completions.
    void wait_for_answer();
    // Characters named Char0, Char1... with ids 100, 101... and levels 10, 11...
    static std::vector<testserver::WireChar> characters(int count);
    // Presses a button of a window as a click on it.
    static void press_button(UIElement& window, uint16_t id);

    int completions = 0;
};

}  // namespace pq::test
