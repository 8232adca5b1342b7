#include "net/handlers/quill/quill_clock_handler.h"

#include "gameplay/map/day_cycle.h"
#include "net/packet_reader.h"

namespace pq {

void QuillClockHandler::handle(PacketReader& reader) {
    const int64_t day_time = reader.read_long();
    // The speed is optional: a packet of the time alone runs at speed 1.
    const int32_t speed = reader.available() ? reader.read_int() : 1;
    // The day cycle turns speeds of 0 or less into 1 and keeps its local
    // test clock over the server's.
    DayCycle::set_server_clock(day_time, speed);
}

}  // namespace pq
