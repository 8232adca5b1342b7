#pragma once

#include <cstdint>

namespace pq {

// The two refillable flasks the server keeps for the player: how much HP or
// MP each holds, the capacity and the auto-fill flags. One record for the
// whole run, zero at start, changed only by the server's flask packet.

inline constexpr int32_t HP_FLASK_ID = 2009000;
inline constexpr int32_t MP_FLASK_ID = 2009001;

bool is_flask(int32_t item_id);
bool is_hp_flask(int32_t item_id);
int32_t flask_amount(bool is_mp);
// The server's capacity when it sent a positive one; else Etc.nx
// QuillBalance.img "flaskCap" (read once), 500000 when that is missing or not
// positive.
int32_t flask_capacity();
bool flask_auto_fill_on(bool is_mp);

// For the flask packet's handler. A capacity of 0 or less keeps the old one;
// only the two low flag bits are kept; negative amounts are stored as 0.
void flask_set_capacity(int32_t capacity);
void flask_set_auto_fill(uint8_t flags);
void flask_set_amounts(int32_t hp, int32_t mp);

// Back to the start-up state, the archive capacity forgotten (tests).
void flask_reset();

}  // namespace pq
