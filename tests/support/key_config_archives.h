#pragma once

// The archives of the key configuration and the quick-slot tests, written
// once per test program (the item and skill caches keep what they read for
// the rest of the process): the demo's key configuration art and quick-slot
// frame, the notices, the item count digits (with a "k"), a few items and
// two skills.

#include "data/nx/nx_node.h"

#include <cstdint>

namespace pq::test {

namespace key_items {
inline constexpr int32_t TONIC = 2000000;
inline constexpr int32_t TONIC_2 = 2000001;
inline constexpr int32_t TONIC_3 = 2000002;
inline constexpr int32_t ELIXIR = 2010000;  // no potion: not shown by default
inline constexpr int32_t HP_FLASK = 2009000;
inline constexpr int32_t STOOL = 3010000;
// A skill with a cooldown of 5 seconds at level 1 and 8 at level 2, and one
// without any.
inline constexpr int32_t COOLDOWN_SKILL = 1001004;
inline constexpr int32_t PLAIN_SKILL = 1001003;
}  // namespace key_items

struct KeyConfigArchives {
    NxNode ui;
    NxNode item;
    NxNode string;
    NxNode skill;
};

// Opens the archives (on the first call) and points nx_ui, nx_item,
// nx_string and nx_skill at them.
const KeyConfigArchives& use_key_config_archives();

}  // namespace pq::test
