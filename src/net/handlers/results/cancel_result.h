#pragma once

#include "net/packet_reader.h"

#include <string>

namespace pq {

// The shared body of the answers to cancelling an account service: nothing
// for an empty packet, else the cancelled line or the failure line with its
// reason, in the chat log.
void show_cancel_result(PacketReader& reader, const std::string& feature);

}  // namespace pq
