#include "net/handlers/events/clear_avatar_megaphone_handler.h"

namespace pq {

void ClearAvatarMegaphoneHandler::handle(PacketReader& reader) {
    reader.skip_byte();
    // The avatar banner (UIAvatarBanner) is removed here once it exists.
}

}  // namespace pq
