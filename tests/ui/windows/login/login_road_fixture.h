#pragma once

// The login windows after the login request: world select, character select,
// soft keyboard and the login handlers that open them, on the recording
// renderer with their art in generated archives (a 1280 x 720 UI screen).

#include "login_window_fixture.h"
#include "../../../support/look_tables.h"
#include "testserver/login_wire.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq::test {

// Look art for the previews, into a Character.nx root: for each skin a
// body of BODY_WIDTH x BODY_HEIGHT standing on its pivot (feet at the look's
// position, centred on it) in stand1 and walk1, and for each top a coat
// picture of TOP_WIDTH x TOP_HEIGHT on the same pivot. Every picture has its
// own colour.
inline constexpr uint16_t BODY_WIDTH = 20;
inline constexpr uint16_t BODY_HEIGHT = 40;
inline constexpr uint16_t TOP_WIDTH = 16;
inline constexpr uint16_t TOP_HEIGHT = 14;
void put_look_art(NxWriter::Node& character, const std::vector<int32_t>& skins, const std::vector<int32_t>& tops);
// Every body picture of a skin and every coat picture of a top in that art
// (each stance and frame), for naming them in the draw log.
std::vector<NxNode> look_bodies(int32_t skin);
std::vector<NxNode> look_tops(int32_t top);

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
    // Names pictures in the draw log, uploading them first (a picture is
    // known to the log once it has been drawn); the frame starts anew.
    void name_pictures(const std::vector<NxNode>& pictures, const std::string& label);
    // Presses a button of a window as a click on it.
    static void press_button(UIElement& window, uint16_t id);

    int completions = 0;
};

}  // namespace pq::test
