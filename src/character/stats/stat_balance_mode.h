#pragma once

#include <cstdint>

namespace pq {

// The server's balance mode, sent with the skill pool and kept for the rest
// of the run: 1 raises MaxHP, MaxMP and both defences by 2 % per ten levels,
// 2 raises the critical chance by 1 % per ten levels; other values do nothing.
inline uint8_t stat_balance_mode = 0;

}  // namespace pq
