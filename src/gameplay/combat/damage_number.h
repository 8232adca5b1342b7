#pragma once

namespace pq {

// A number that rises over a character or mob that was hit.
class DamageNumber {
public:
    // One-time load of the damage-number character sets at start-up.
    static void init();
};

}  // namespace pq
