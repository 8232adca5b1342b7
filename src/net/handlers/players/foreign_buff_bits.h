#pragma once

#include "character/stats/stat_tables.h"

#include <cstddef>
#include <cstdint>

namespace pq {

// The four buffs that show on another character, by their mask bits: the
// mount in the first mask word, the rest in the second.
struct ForeignBuffBits {
    uint64_t mount = 0;
    uint64_t invisible = 0;
    uint64_t stun = 0;
    uint64_t orbs = 0;

    static ForeignBuffBits get() {
        return {first_word_mask(buff_stat(65)), second_word_mask(buff_stat(33)), second_word_mask(buff_stat(40)),
                second_word_mask(buff_stat(44))};
    }
};

// The oid and both mask words.
inline constexpr size_t FOREIGN_BUFF_MIN_LENGTH = 20;
// The stun-or-freeze value that names a freeze.
inline constexpr int16_t FOREIGN_FREEZE_VALUE = 7;

}  // namespace pq
