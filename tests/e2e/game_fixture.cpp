/*
 * Runs the traffic between a test and its scripted server, and finds out what the client draws by
 * searching captures of its window. A test posts packets into an outbox; the loop built by serve,
 * run as a scenario step, sends them, offers what comes back to the field world and the prepared
 * answers, and then stores it for the test to poll. One mutex guards the queues that both threads
 * touch. The screen probes turn a capture into a count, a share or a best match, and the key
 * helpers repeat input until such a probe succeeds.
 */
#include "game_fixture.h"

#include "xdriver/held_key.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>
#include <thread>
#include <utility>

namespace pq::e2e {

using namespace std::chrono_literals;

namespace {

// The demo maps as the client shows them at 800 x 600: the floor line.
constexpr int FLOOR_TOP = 200;
// With FLOOR_TOP this makes ground_tile search from row 200 up to row 400.
constexpr int FLOOR_BAND = 200;

// Low byte first, and signed: the bytes FF FF give -1, so positions left of or above the origin
// survive. The caller must have checked that at + 1 lies inside the body.
int16_t le16(const Body& body, size_t at) {
    return static_cast<int16_t>(body[at] | body[at + 1] << 8);
}

}  // namespace

// Low byte first: a body starting 18 00 has opcode 24.
uint16_t opcode_of(const Body& body) {
    return body.size() < 2 ? 0xFFFF : static_cast<uint16_t>(body[0] | body[1] << 8);
}

// The size test comes before body[11] is read, and the fixed 26 bytes mean that a report of
// several fragments gives nothing instead of its first one.
std::optional<Move> parse_move(const Body& body) {
    // Opcode, 9 bytes, a count of 1, the command, x, y, last x, last y,
    // foothold, stance, duration.
    if (opcode_of(body) != 41 || body.size() != 26 || body[11] != 1)
        return std::nullopt;
    // The count sits at 2 + 9 = 11 and the command at 12, so x starts at 13 and y at 15. Last x,
    // last y and the foothold take 17 to 22, which puts the stance at 23.
    return Move{le16(body, 13), le16(body, 15), body[23]};
}

// Returns at once; the packet leaves on a later pass of serve's loop, so nothing goes out unless
// that step is running.
void LiveLine::post(testserver::Packet packet) {
    std::lock_guard lock(mutex_);
    outbox_.push_back(std::move(packet));
}

// Good for one reply, and tested only against bodies handled after this call, so it must be
// registered before the client sends the body in question. The match runs while serve holds the
// mutex: it must not call back into this line, which would lock the same mutex twice.
void LiveLine::answer(std::function<bool(const Body&)> match, testserver::Packet reply) {
    std::lock_guard lock(mutex_);
    answers_.emplace_back(std::move(match), std::move(reply));
}

// Hands out a copy, so the caller can go through it unlocked while the server's thread keeps
// adding.
std::vector<Body> LiveLine::received() {
    std::lock_guard lock(mutex_);
    return received_;
}

bool LiveLine::wait_for(const std::function<bool(const std::vector<Body>&)>& check,
                        std::chrono::milliseconds timeout) {
    // The check sees the whole history, not just what is new: a body that arrived before the call
    // satisfies it too.
    return eventually([&] { return check(received()); }, timeout);
}

bool LiveLine::wait_for_world(uint16_t opcode, std::chrono::milliseconds timeout, size_t count) {
    return eventually(
        [&] {
            std::lock_guard lock(mutex_);
            return static_cast<size_t>(std::count(world_sent_.begin(), world_sent_.end(), opcode)) >= count;
        },
        timeout);
}

testserver::Scenario::Call LiveLine::serve(Milestones& milestones, std::string until,
                                           testserver::FieldWorld* world) {
    // Called after a successful send, so wait_for_world counts packets that were sent, not ones
    // merely produced.
    const auto note_world_sent = [this](uint16_t opcode) {
        std::lock_guard lock(mutex_);
        world_sent_.push_back(opcode);
    };
    // The returned step keeps this line, the milestones and the world by address, so they must
    // outlive the server's run; the milestone's name is copied.
    return [this, &milestones, until, world, note_world_sent](testserver::Connection& connection) -> std::string {
        auto world_time = std::chrono::steady_clock::now();
        while (!milestones.has(until)) {
            if (world != nullptr) {
                const auto now = std::chrono::steady_clock::now();
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - world_time).count();
                // Moves on by the whole milliseconds handed to the world, not to now, so fractions
                // carry over: after 20.7 ms the world advances 20 and the 0.7 counts towards the
                // next pass.
                world_time += std::chrono::milliseconds(ms);
                for (const testserver::Packet& packet : world->advance(ms)) {
                    if (!connection.send(packet))
                        return "the client hung up before a monster came back";
                    note_world_sent(packet.opcode());
                }
            }
            std::deque<testserver::Packet> sending;
            {
                std::lock_guard lock(mutex_);
                // The lock covers just this swap, so the test can go on posting while the packets
                // are being sent. What it posts meanwhile goes out on the next pass, still in
                // order.
                sending.swap(outbox_);
            }
            for (const testserver::Packet& packet : sending)
                if (!connection.send(packet))
                    return "the client hung up before packet " + std::to_string(packet.opcode()) + " went out";
            // The short wait brings the loop back to the outbox, the world's clock and the
            // milestone even when the client is silent.
            if (std::optional<Body> body = connection.receive(20ms)) {
                if (world != nullptr) {
                    // The log's length before the world sees the body, so that the loop below
                    // notes just the lines this body added.
                    const size_t noted = world->log().size();
                    for (const testserver::Packet& packet : world->receive(*body)) {
                        if (!connection.send(packet))
                            return "the client hung up before the field world's answer";
                        note_world_sent(packet.opcode());
                    }
                    for (size_t i = noted; i < world->log().size(); ++i)
                        connection.note("field: " + world->log()[i]);
                }
                std::lock_guard lock(mutex_);
                // One body can set off several answers; those that match go out in the order they
                // were registered.
                for (auto it = answers_.begin(); it != answers_.end();) {
                    if (!it->first(*body)) {
                        ++it;
                        continue;
                    }
                    if (!connection.send(it->second))
                        return "the client hung up before the answer " + std::to_string(it->second.opcode());
                    it = answers_.erase(it);
                }
                // Stored last, after the replies are sent: once a test sees this body, the answers
                // to it are already out.
                received_.push_back(std::move(*body));
            } else if (connection.closed()) {
                // Hanging up ends the step just as the milestone does, whereas a receive error is
                // handed on as the step's result.
                return "";
            } else if (!connection.error().empty()) {
                return connection.error();
            }
        }
        return "";
    };
}

// The box is clipped to the picture, so it may hang over an edge: left -5 with width 20 searches
// columns 0 to 14. With no hit the position stays (0, 0), so look at count before using it.
ColourSpot find_colour(const Picture& shot, uint32_t colour, int left, int top, int width, int height,
                       int tolerance) {
    ColourSpot spot;
    for (int y = std::max(0, top); y < std::min(shot.height, top + height); ++y) {
        for (int x = std::max(0, left); x < std::min(shot.width, left + width); ++x) {
            if (color_distance(colour, shot.at(x, y)) > tolerance)
                continue;
            ++spot.count;
            spot.x += x;
            spot.y += y;
        }
    }
    if (spot.count > 0) {
        spot.x /= static_cast<double>(spot.count);
        spot.y /= static_cast<double>(spot.count);
    }
    return spot;
}

void GameEndToEndFixture::SetUp() {
    LoginEndToEndFixture::SetUp();
    // The base set-up can skip the test; the map file is then left unopened.
    if (IsSkipped())
        return;
    map_nx.open((dir.path() / "Map.nx").string());
}

void GameEndToEndFixture::TearDown() {
    LoginEndToEndFixture::TearDown();
    if (server_started)
        server.wait(std::chrono::seconds(10));
}

// Tests add items or gold to this block before passing it to entering. Its id, 101, is the one
// their packets must use to mean the player.
testserver::WireCharBlock GameEndToEndFixture::character() {
    testserver::WireCharBlock block;
    block.id = 101;
    block.stats.name = "Rowan";
    block.stats.level = 10;
    block.stats.hp = block.stats.max_hp = 500;
    block.stats.mp = block.stats.max_mp = 200;
    block.stats.map_id = FIRST_MAP;
    block.stats.portal = 0;
    return block;
}

testserver::Scenario GameEndToEndFixture::entering(const testserver::WireCharBlock& block) {
    testserver::Scenario scenario = server.parse("accept within=120000\nexpect 35 end within=180000\n");
    scenario.send(testserver::set_field_enter(block));
    scenario.expect(testserver::Expect(207).end().within(60s));
    // Raised after the 207 has come in, so a test waiting for "entered" does not go on while the
    // login steps are still running.
    raise(scenario, "entered");
    return scenario;
}

// Blue must exceed red by more than 40: 0x80A0C0 counts (192 against 128), while greys and white,
// with equal channels, do not. An empty picture gives 0 instead of a division by zero.
double GameEndToEndFixture::sky_share(const Picture& shot) const {
    size_t blue = 0;
    size_t total = 0;
    for (int y = 0; y < std::min(shot.height, 80); ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const uint32_t p = shot.at(x, y);
            const int r = static_cast<int>(p >> 16 & 0xFF);
            const int b = static_cast<int>(p & 0xFF);
            ++total;
            if (b > r + 40)
                ++blue;
        }
    }
    return total == 0 ? 0.0 : static_cast<double>(blue) / static_cast<double>(total);
}

ArtSpot GameEndToEndFixture::ground_tile(const Picture& shot, int left, int width, double wanted,
                                         int tolerance) const {
    return find_art(shot, map_nx.root().resolve("Tile/demoGround.img/bsc/0"), left, FLOOR_TOP, width, FLOOR_BAND,
                    wanted, 7, tolerance);
}

bool GameEndToEndFixture::scene_settled(std::chrono::milliseconds timeout) {
    // The ground's brightest channel lies between 0x5C and 0x7A: one fade
    // step (2.5 %) short of full strength it is off by 3 at most, two steps
    // short by more than 4. Only places where the whole tile lies inside the
    // window count: at the right edge a few of its columns can match by
    // chance.
    constexpr int CLOSE = 4;
    constexpr double WANTED = 0.95;
    const int tile_width = map_nx.root().resolve("Tile/demoGround.img/bsc/0").get_bitmap().width();
    std::optional<std::pair<int, int>> last;
    return eventually(
        [&] {
            const Picture shot = window.capture();
            const ArtSpot ground = ground_tile(shot, 0, shot.width - tile_width, WANTED, CLOSE);
            if (ground.match.ratio() < WANTED) {
                // A miss between two matches breaks the pair, so the next match starts over.
                last.reset();
                return false;
            }
            const std::pair<int, int> place(ground.x, ground.y);
            // An empty last equals no place, so a first match never counts as resting. Matches at
            // (40, 310), (38, 310) and (38, 310) give false, false, true.
            const bool resting = last == place;
            last = place;
            return resting;
        },
        timeout);
}

size_t GameEndToEndFixture::portal_light(const Picture& shot, int left, int top, int width, int height) const {
    // The portal's rings are a light sky blue; neither the sky's gradient
    // nor the hills, ground and bushes come near it.
    size_t count = 0;
    for (int y = std::max(0, top); y < std::min(shot.height, top + height); ++y) {
        for (int x = std::max(0, left); x < std::min(shot.width, left + width); ++x) {
            const uint32_t p = shot.at(x, y);
            const int r = static_cast<int>(p >> 16 & 0xFF);
            const int g = static_cast<int>(p >> 8 & 0xFF);
            const int b = static_cast<int>(p & 0xFF);
            // Blue and green set a floor and red a ceiling: 0x90C0F0 counts, but white fails on
            // its red of 0xFF.
            if (b >= 0xE8 && g >= 0xA8 && r <= 0xB0)
                ++count;
        }
    }
    return count;
}

ColourSpot GameEndToEndFixture::player_skin(const Picture& shot, int left, int top, int width, int height) const {
    // Skin 0, the character's, appears nowhere on the demo map.
    return find_colour(shot, 0xF2C9A0, left, top, width, height);
}

bool GameEndToEndFixture::window_shows(int x, int y, std::chrono::milliseconds timeout) {
    // The strip every game window draws along its top.
    constexpr uint32_t TITLE_STRIP = 0x2B3346;
    return eventually([&] { return find_colour(window.capture(), TITLE_STRIP, x, y, 170, 18, 12).count >= 200; },
                      timeout);
}

bool GameEndToEndFixture::open_with_key(unsigned long keysym, int x, int y) {
    // The probe gets 0 ms because the waiting between presses is left to retry_until.
    return retry_until([&] { window.press(keysym); }, [&] { return window_shows(x, y, 0ms); }, 10s);
}

bool GameEndToEndFixture::press_until(unsigned long keysym, const std::function<bool()>& done,
                                      std::chrono::milliseconds each, int attempts) {
    return retry_until([&] { window.press(keysym); }, done, each, attempts);
}

bool GameEndToEndFixture::hold_until(unsigned long keysym, const std::function<bool()>& done,
                                     std::chrono::milliseconds timeout, std::chrono::milliseconds each) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The time left is measured against a fixed deadline, so pressing and releasing count as well.
    // A timeout of 4 s with 1.5 s each gives rounds of about 1.5, 1.5 and 1 s; a timeout of 0
    // returns false without touching the key.
    for (auto left = timeout; left > 0ms;
         left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())) {
        // Lives for one round, so the key is let go before the next round presses it afresh.
        xdriver::HeldKey held(window, keysym);
        if (eventually(done, std::min(each, left)))
            return true;
    }
    return false;
}

bool GameEndToEndFixture::handled_so_far(std::chrono::milliseconds timeout) {
    const auto pongs = [](const std::vector<Body>& received) {
        return std::count_if(received.begin(), received.end(), [](const Body& body) { return opcode_of(body) == 24; });
    };
    // Earlier pongs stay in the received list, so the count is taken before the ping is posted and
    // must then grow: with two already there, the third is the answer.
    const auto before = pongs(line.received());
    line.post(testserver::Packet(17));
    return line.wait_for([&](const std::vector<Body>& received) { return pongs(received) > before; }, timeout);
}

bool GameEndToEndFixture::menu_entry_ready(const std::string& entry, int x, int y) {
    // A close match only holds at full strength: one fade step short of it
    // the entry still shows an eighth of what lies behind the menu.
    const NxNode art = ui.root().resolve("StatusBar2.img/mainBar/" + entry + "/normal/0");
    // The point is the middle of a 140 by 60 box. This looks at a single capture and does not
    // wait, so callers have to poll it.
    return find_art(window.capture(), art, x - 70, y - 30, 140, 60, 0.95, 7, 8).match.ratio() >= 0.95;
}

ArtMatch GameEndToEndFixture::notice(const Picture& shot) const {
    // The notices share their saved place, (266, 240) by default; the frame
    // is see-through, so the question's OK button tells that one shows. Its
    // row follows the message's height. A close match only: the button is
    // as green as the grass it may stand on.
    const NxNode ok = ui.root().resolve("Basic.img/BtOK4/normal/0");
    ArtMatch best;
    // Tries the button at column 422 on each row from 240 to 419 and keeps the best. The result
    // comes back however poor it is; the caller judges its ratio.
    for (int y = 240; y < 420; ++y) {
        const ArtMatch match = match_art(shot, ok, 266 + 156, y, true, 12);
        if (match.ratio() > best.ratio())
            best = match;
    }
    return best;
}

}  // namespace pq::e2e
