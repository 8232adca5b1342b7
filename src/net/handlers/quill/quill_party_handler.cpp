#include "net/handlers/quill/quill_party_handler.h"

#include "ui/windows/party/party_rows.h"

namespace pq {

void QuillPartyHandler::handle(PacketReader& reader) {
    const int8_t limit = reader.read_byte();
    // The party window follows the limit on its next update.
    party_set_max_members(limit);
}

}  // namespace pq
