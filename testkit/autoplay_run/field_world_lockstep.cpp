/*
 * Hands the server's end of the connection to the thread that runs the game, so that client and
 * world take turns there. The scenario callback passes the connection over and then blocks until
 * release(); take_connection() must succeed before send_all() or step() uses the pointer.
 */
#include "autoplay_run/field_world_lockstep.h"

#include "gameplay/stage/stage.h"
#include "net/session.h"
#include "testserver/test_server.h"

#include <chrono>
#include <optional>

namespace pq::fieldrun {

testserver::Scenario FieldWorldLockstep::scenario() {
    testserver::Scenario scenario;
    scenario.accept().call([this](testserver::Connection& connection) -> std::string {
        handed_over_.set_value(&connection);
        released_.get_future().wait();
        return "";
    });
    return scenario;
}

bool FieldWorldLockstep::take_connection() {
    auto ready = handed_over_.get_future();
    if (ready.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        return false;
    connection_ = ready.get();
    return true;
}

void FieldWorldLockstep::release() {
    // A promise may be set only once; a second set_value() would throw.
    if (released_once_)
        return;
    released_once_ = true;
    released_.set_value();
}

void FieldWorldLockstep::send_all(const std::vector<testserver::Packet>& packets) {
    for (const testserver::Packet& packet : packets)
        connection_->send(packet);
}

void FieldWorldLockstep::step(testserver::FieldWorld& world) {
    Stage::get().update();
    // The zero timeout takes what has already arrived without waiting. The world answers the
    // client's packets first, then advances 8 ms, and the client reads last.
    while (std::optional<std::vector<uint8_t>> body = connection_->receive(std::chrono::milliseconds(0)))
        send_all(world.receive(*body));
    send_all(world.advance(8));
    Session::get().read();
}

}  // namespace pq::fieldrun
