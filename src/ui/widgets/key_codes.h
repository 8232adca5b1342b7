#pragma once

#include <cstdint>

namespace pq {

// The game's own numbering of keyboard keys (0..107), in which the server
// stores bindings, and the physical keys they stand for.
namespace key_codes {

inline constexpr int32_t COUNT = 108;

// The GLFW key of a game key code; 0 for a code without a key (and for any
// code outside 0..107).
int32_t to_glfw(int32_t code);

// The other side of a Control, Shift or Alt code (29/85, 42/86, 56/87); -1
// for every other code.
int32_t modifier_twin(int32_t code);

}  // namespace key_codes

}  // namespace pq
