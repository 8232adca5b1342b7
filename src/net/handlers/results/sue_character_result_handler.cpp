/*
 * Passes the result byte on as an unsigned code, so -1 becomes 255; an empty packet shows nothing.
 */
#include "net/handlers/results/sue_character_result_handler.h"

#include "ui/windows/chat/report_result.h"

namespace pq {

void SueCharacterResultHandler::handle(PacketReader& reader) {
    if (reader.available())
        show_report_result(static_cast<uint8_t>(reader.read_byte()));
}

}  // namespace pq
