#pragma once

// The auto-play bar and the pet loot menu on the recording backend (a
// 1280 x 720 UI screen): a UI.nx written for the test with the pet panel's
// and the menu's pictures, each named in the draw log; the UI with a
// recording host and state; the auto-play preferences at their defaults;
// the interface sounds the windows play, recorded.

#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "ui/widgets/button_sound.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

class PetPanelsTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingHost& host() { return dynamic_cast<RecordingHost&>(UI::get().host()); }
    // The packets sent since the last call.
    std::vector<std::vector<int8_t>> take_packets();
    // The chat command packets since the last call, as their texts; a
    // packet that is no command with the byte 0 reads "?".
    std::vector<std::string> take_commands();
    // The number of pictures of that name drawn since the frame began.
    size_t count_named(const std::string& label) const;

    std::unique_ptr<UIFixture> ui;
    std::vector<WidgetSound> sounds;
};

// The bytes of a packet: the opcode, then the fields.
std::vector<int8_t> packet_bytes(int16_t opcode, const std::vector<int8_t>& fields);

}  // namespace pq::test
