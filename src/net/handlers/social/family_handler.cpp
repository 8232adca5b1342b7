#include "net/handlers/social/family_handler.h"

#include "net/handlers/social/family_records.h"

namespace pq {

void FamilyHandler::handle(PacketReader& reader) {
    if (reader.available())
        parse_family_info(reader);
}

}  // namespace pq
