#pragma once

#include "net/packet_dispatcher.h"

namespace pq {

// Registers every incoming handler of the game with the dispatcher. Runs
// before the session connects.
void register_handlers(PacketDispatcher& dispatcher);

}  // namespace pq
