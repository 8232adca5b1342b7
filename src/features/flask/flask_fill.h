#pragma once

#include <cstdint>

namespace pq {

// Which potions fill which flask, and the two flask requests.

// What one potion restores of one kind: the "hp" (or "mp") of its Item.nx
// Consume spec, clamped to 0..INT32_MAX; 0 outside the potion ids
// 2000000..2009999 or without a spec.
int32_t potion_flat_restore(int32_t potion_id, bool is_mp);
// How much one potion adds to the flask: its flat amount of the flask's kind
// when it restores nothing else (neither the other kind nor a percentage);
// 0 when the flask is no flask or the potion is a flask or no potion.
int32_t flask_fill_amount(int32_t flask_id, int32_t potion_id);
bool can_fill_flask(int32_t flask_id, int32_t potion_id);

// Fills the flask (0 HP, 1 MP) from the potions in a use-tab slot: one
// potion (one = 1) or as many as fit (0). Nothing is sent for a slot of 0 or
// less or a negative one.
void send_flask_fill(uint8_t is_mp, int16_t slot, int16_t one);
// Asks for the flask's auto-fill on (1) or off (0).
void send_flask_auto_fill(uint8_t is_mp, uint8_t on);

}  // namespace pq
