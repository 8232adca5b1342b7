#pragma once

// The battle, farm, card and rock-paper-scissors windows on the recording
// renderer, with a recording UI host and their art in generated archives.

#include "../support/ui_frame_fixture.h"
#include "../support/ui_widget_fixture.h"

#include "features/monster_life/monster_battle_state.h"
#include "net/packet_dispatcher.h"
#include "testserver/packet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

using MonsterBytes = std::vector<int8_t>;

// A request as the host records it: the opcode, then the fields.
MonsterBytes monster_wire(const testserver::Packet& packet);

class MonsterWindowTest : public WidgetTest {
protected:
    // Art sizes of the generated windows.
    static constexpr uint16_t BATTLE_WIDTH = 600;
    static constexpr uint16_t BATTLE_HEIGHT = 400;
    static constexpr uint16_t FARM_WIDTH = 440;
    static constexpr uint16_t FARM_HEIGHT = 540;
    static constexpr uint16_t RPS_WIDTH = 360;
    static constexpr uint16_t RPS_HEIGHT = 300;
    static constexpr uint16_t CARD_ART_WIDTH = 20;
    static constexpr uint16_t CARD_ART_HEIGHT = 30;
    // Units 1000.. have card art; others have none.
    static constexpr int32_t FIRST_CARD_UNIT = 1000;
    static constexpr int32_t CARD_UNITS = 4;

    void SetUp() override;
    void TearDown() override;

    // Writes the Mob.nx records before the UI archive is opened.
    virtual void write_mobs(NxWriter&) {}

    HostLog& host() { return ui->host; }
    RecordingHost& recording_host() { return static_cast<RecordingHost&>(UI::get().host()); }
    std::vector<MonsterBytes> sent() const { return ui->host.packets; }
    void forget_sent() { ui->host.packets.clear(); }

    // count units with ids first, first + 1, ...
    static std::vector<BattleUnit> units(int32_t count, int32_t first = 1);
    // A packet of the server, through a dispatcher that holds every handler.
    void dispatch(const testserver::Packet& packet);

    std::unique_ptr<UIFixture> ui;
    PacketDispatcher dispatcher;
};

}  // namespace pq::test
