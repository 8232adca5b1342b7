#include "messaging_fixture.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "demodata/art/canvas.h"

namespace pq::test {

namespace {

void reset_positions() {
    Configuration::get<PosWHISPER>().set_point({300, 200});
    Configuration::get<PosREPORT>().set_point({300, 200});
    Configuration::get<PosAVATARMEGAPHONE>().set_point({350, 180});
}

}  // namespace

void MessagingTest::SetUp() {
    ChatBarTest::SetUp();
    reset_positions();
    demo::DemoArchiveSet set;
    demo::add_chat_bar(set);
    demo::add_messaging_windows(set);
    // The separator under the whisper message, drawn elsewhere for the
    // ranking window.
    set.image("UI.nx", "UIWindow2.img/MemoInGame/Get/line", demo::Canvas(16, 1, demo::rgb(0xC9A66B)), {0, 0});
    nx_ui = open(set.archive("UI.nx"), "MessagingUI.nx");
    nx_map = open(set.archive("Map.nx"), "MessagingMap.nx");
    // A key pressed by an earlier test with no field focused makes the UI
    // drop the next typed character; with no field focused now, this one
    // character is dropped either way.
    UI::get().send_char('x');
}

void MessagingTest::TearDown() {
    reset_positions();
    nx_map = NxNode();
    ChatBarTest::TearDown();
}

std::vector<std::vector<uint8_t>> MessagingTest::bodies_of(int16_t opcode) {
    std::vector<std::vector<uint8_t>> out;
    for (std::vector<uint8_t>& packet : take_packets()) {
        if (packet.size() < 2 || static_cast<int16_t>(packet[0] | (packet[1] << 8)) != opcode)
            continue;
        out.emplace_back(packet.begin() + 2, packet.end());
    }
    return out;
}

}  // namespace pq::test
