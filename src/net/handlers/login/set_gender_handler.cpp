/*
 * Consumes the answer byte, if there is one, and changes nothing.
 */
#include "net/handlers/login/set_gender_handler.h"

namespace pq {

void SetGenderHandler::handle(PacketReader& reader) {
    if (reader.available())
        reader.read_byte();
}

}  // namespace pq
