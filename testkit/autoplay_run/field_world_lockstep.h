#pragma once

// The field world played in lockstep with the client in this process. The
// test server's thread only hands its connection over and waits; after each
// game step the world reads what the client sent and answers, its clock
// moves on by the step's 8 ms, and only then does the client read the
// answers, so a seed repeats a run.

#include "testserver/field_world.h"
#include "testserver/scenario.h"

#include <future>
#include <vector>

namespace pq::fieldrun {

class FieldWorldLockstep {
public:
    // The server's scenario: accept, then hand the connection over and wait
    // until `release`.
    testserver::Scenario scenario();
    // Waits up to 10 s for the connection; false when it never came.
    bool take_connection();
    // Lets the server's thread end (also when the connection never came);
    // once is enough, more changes nothing.
    void release();

    void send_all(const std::vector<testserver::Packet>& packets);
    // One game step of the Stage and the world's answer to it.
    void step(testserver::FieldWorld& world);

    testserver::Connection* connection() const { return connection_; }

private:
    std::promise<testserver::Connection*> handed_over_;
    std::promise<void> released_;
    testserver::Connection* connection_ = nullptr;
    bool released_once_ = false;
};

}  // namespace pq::fieldrun
