#pragma once

#include <cstdint>

namespace pq {

// How much EXP each level needs. The server's balance node Etc.nx
// QuillBalance.img may define the curve with four keys; without them the
// built-in table applies, extended past level 200 by 1 % per level.
class ExpTable {
public:
    // The process-wide table, read from the archive on the first call.
    static const ExpTable& get();
    // Forgets the table so the next get() reads the archive again (tests).
    static void reset();

    bool loaded = false;
    int64_t kills_base = 0;
    int64_t kills_per_level = 0;
    int64_t mob_exp_base = 0;
    int64_t mob_exp_per_level = 0;

private:
    ExpTable();
};

// The EXP needed at level; never below 1, because the EXP bar divides by it.
int64_t exp_to_next_level(uint16_t level);

}  // namespace pq
