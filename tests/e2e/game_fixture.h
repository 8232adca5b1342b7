#pragma once

// What the end-to-end tests of the game share: a live line through which the
// test hands the scripted server packets to send while the client plays and
// reads what the client sent, the character the server lets in, and probes
// for the demo map as the client draws it at 800 x 600.

#include "art_probe.h"
#include "login_fixture.h"
#include "testserver/field_wire.h"
#include "testserver/field_world.h"
#include "testserver/test_server.h"
#include "xdriver/client_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pq::e2e {

using Body = std::vector<uint8_t>;

// The opcode of a received body (0xFFFF when it is too short to have one).
uint16_t opcode_of(const Body& body);

// One movement the client reported with opcode 41: its single fragment.
struct Move {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t stance = 0;
};
// The fragment of a 41 body; nothing when the body is not one.
std::optional<Move> parse_move(const Body& body);

// Between the test's thread and the server's: packets the test posts go out
// in order; every packet that comes in is kept for the test to read.
class LiveLine {
public:
    void post(testserver::Packet packet);
    // The reply goes out from the server's own thread as soon as the first
    // body that matches arrives: for answers the client needs within a few
    // frames, which a test polling the line could miss on a busy machine.
    void answer(std::function<bool(const Body&)> match, testserver::Packet reply);
    std::vector<Body> received();
    // Polls the received packets until the check holds or the time is up.
    bool wait_for(const std::function<bool(const std::vector<Body>&)>& check, std::chrono::milliseconds timeout);
    // Polls until the field world has sent this many packets with this
    // opcode.
    bool wait_for_world(uint16_t opcode, std::chrono::milliseconds timeout, size_t count = 1);
    // The server's step: sends what is posted and keeps what arrives until
    // the milestone is raised or the client hangs up. With a field world,
    // the world also sees every packet, answers it and runs on the steady
    // clock (read the world only after the server has ended).
    testserver::Scenario::Call serve(Milestones& milestones, std::string until,
                                     testserver::FieldWorld* world = nullptr);

private:
    std::mutex mutex_;
    std::deque<testserver::Packet> outbox_;
    std::vector<Body> received_;
    std::vector<uint16_t> world_sent_;
    std::vector<std::pair<std::function<bool(const Body&)>, testserver::Packet>> answers_;
};

// Counts pixels inside a box whose colour lies within tolerance of colour,
// and where they lie on average.
struct ColourSpot {
    size_t count = 0;
    double x = 0;
    double y = 0;
};
ColourSpot find_colour(const Picture& shot, uint32_t colour, int left, int top, int width, int height,
                       int tolerance = 10);

class GameEndToEndFixture : public LoginEndToEndFixture {
protected:
    // The demo map and its spawn point, where the first 125 puts the player.
    static constexpr int32_t FIRST_MAP = 100000000;
    static constexpr int32_t SECOND_MAP = 100000001;

    void SetUp() override;
    // The server's thread writes into the line until it ends: a test that
    // stopped half-way waits for it here, before the line goes away.
    void TearDown() override;

    // A level-10 character on the first demo map with full HP.
    static testserver::WireCharBlock character();
    // The first steps of every game scenario: the client's first packet
    // (the login screen's 35), then the map entry, answered by 207.
    testserver::Scenario entering(const testserver::WireCharBlock& block = character());

    // Probes of the drawn map, in window pixels.
    // The sky: most of the top band is blue.
    double sky_share(const Picture& shot) const;
    // The best match of the ground tile along the floor band (at least the
    // wanted sample ratio, within the tolerance, as find_art).
    ArtSpot ground_tile(const Picture& shot, int left, int width, double wanted = 0, int tolerance = 40) const;
    // Waits until the map shows at full strength with the camera at rest.
    // Every map entry fades the scene in over forty update steps, which a
    // client that runs behind the clock draws out over many frames, and the
    // camera eases onto the player as it lands: a reference picture taken
    // before then differs from every later frame all over. The ground tile
    // already matches loosely early in the fade; only a close match at the
    // same place in two captures in a row tells that both are over.
    bool scene_settled(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    // Lit portal pixels inside the box.
    size_t portal_light(const Picture& shot, int left, int top, int width, int height) const;
    // Skin-coloured pixels of the player inside the box.
    ColourSpot player_skin(const Picture& shot, int left, int top, int width, int height) const;

    // The question box of window slot 20 (death notice, quit prompt).
    ArtMatch notice(const Picture& shot) const;

    // Whether a window's title strip shows at (x, y) within the time.
    bool window_shows(int x, int y, std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // Presses the key until a window's title strip shows at (x, y): the key
    // map the test posts after entering can reach the client after the
    // first press on a busy machine. Each press is given long enough that a
    // second one, which would close the window again, only follows a press
    // that did nothing. False when it never shows.
    bool open_with_key(unsigned long keysym, int x, int y);
    // Presses the key until the check holds, each press given `each`: for
    // keys the server's key map binds, which can come after the first press.
    bool press_until(unsigned long keysym, const std::function<bool()>& done,
                     std::chrono::milliseconds each = std::chrono::seconds(10), int attempts = 3);
    // Holds the key down until the check holds or `each` is up, again and
    // again until the time is up; false when it never held. A press and its
    // release sent close together can reach a client that runs behind the
    // clock in one frame, and what the game reads from held keys (walking,
    // picking up, a door) then never sees the key down.
    bool hold_until(unsigned long keysym, const std::function<bool()>& done, std::chrono::milliseconds timeout,
                    std::chrono::milliseconds each = std::chrono::milliseconds(1500));
    // Sends a ping and waits for the client's answer. The client reads the
    // server's packets in order, so it has then handled every packet posted
    // before, and drawn the frame after whatever it did before the ping came.
    // Input the test sends can otherwise reach the client before a packet
    // posted earlier.
    bool handled_so_far(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Whether the status bar's menu entry (a node of StatusBar2.img/mainBar,
    // such as "Menu/BtItem") shows at full strength near the point: a menu's
    // entries take clicks only once its fade is over, which a client that
    // runs behind the clock draws out over many frames.
    bool menu_entry_ready(const std::string& entry, int x, int y);

    LiveLine line;
    NxFile map_nx;
};

}  // namespace pq::e2e
