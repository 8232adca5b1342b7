#pragma once

// What a run on the field world measured: the world's own records (kills,
// hits, potions, drains, drops) and, read from the client's autoplay.log,
// how much of the time auto-play stood idle and how often it failed a move
// or gave up a target. Written as one JSON object.

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace pq::testserver {

struct FieldFigures {
    // One drain of HP or MP below its threshold, and how long after it the
    // first potion of that kind came (-1: none came).
    struct Drain {
        int64_t at_ms = 0;
        bool hp = true;
        int64_t potion_after_ms = -1;
    };
    // One potion or flask drunk, and how long after the last unanswered
    // drain of its kind (-1: there was none).
    struct Potion {
        int64_t at_ms = 0;
        int32_t item = 0;
        bool hp = true;
        int64_t after_drain_ms = -1;
    };

    int64_t run_ms = 0;
    std::map<std::string, int32_t> kills;  // by platform
    std::vector<int64_t> spawn_to_kill_ms;
    int64_t hits = 0;            // targets struck by accepted attack lines
    int64_t rejected_hits = 0;   // target blocks refused (out of reach, cut)
    int64_t rejected_fragments = 0;
    std::vector<Drain> drains;
    std::vector<Potion> potions;
    int64_t below_hp_ms = 0;
    int64_t below_mp_ms = 0;
    int32_t drops = 0;
    int32_t drops_looted = 0;
};

// Read from autoplay.log: its state lines ("pos ..."), the share of them
// whose decision waits or hangs in the air, and its "blocked a move" and
// "give up target" lines.
struct AutoPlayLogFigures {
    int64_t state_lines = 0;
    int64_t idle_lines = 0;
    int64_t blocked_moves = 0;
    int64_t give_ups = 0;
};
AutoPlayLogFigures read_autoplay_log(std::istream& in);

// The figures as one JSON object; without a log its part is left out. The
// rates per hour are of the run's game time.
std::string figures_json(const FieldFigures& figures, const AutoPlayLogFigures* log);

}  // namespace pq::testserver
