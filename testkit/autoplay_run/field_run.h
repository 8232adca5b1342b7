#pragma once

// One run of auto-play on the field in this process: the client's Stage and
// Session against the field world on loopback, in lockstep (see
// FieldWorldLockstep), with the game clock following the world's, so that a
// seed repeats a run. The demo character (job 100, the demo sword) enters
// the auto-play field, the world fights with the Mob.nx maxHP of its
// monsters and gives the auto-play kit, and auto-play is turned on.
//
// The demo archives must be mounted (nx_init_files in the working
// directory, where autoplay.log and autoplay_stuck.log go too).

#include "autoplay_run/field_world_lockstep.h"
#include "testserver/field_world.h"
#include "testserver/test_server.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pq::fieldrun {

class FieldRun {
public:
    explicit FieldRun(uint32_t seed);
    ~FieldRun();
    FieldRun(const FieldRun&) = delete;
    FieldRun& operator=(const FieldRun&) = delete;

    // Connects, enters the field and turns auto-play on; what failed, or "".
    std::string start();
    // Game steps of 8 ms.
    void play(int64_t steps);

    testserver::FieldWorld& world() { return *world_; }
    // The figures as JSON, with the autoplay.log of the working directory
    // when there is one.
    std::string figures() const;

private:
    uint32_t seed_;
    testserver::TestServer server_;
    FieldWorldLockstep lockstep_;
    std::unique_ptr<testserver::FieldWorld> world_;
};

}  // namespace pq::fieldrun
