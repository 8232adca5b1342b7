#include "net/handlers/events/set_avatar_megaphone_handler.h"

namespace pq {

AvatarBannerRecord read_avatar_banner(PacketReader& reader) {
    AvatarBannerRecord record;
    record.item_id = reader.read_int();
    record.sender = reader.read_string();
    for (std::string& line : record.lines)
        line = reader.read_string();
    reader.skip_int();
    reader.skip_byte();
    record.look = parse_look(reader);
    return record;
}

void SetAvatarMegaphoneHandler::handle(PacketReader& reader) {
    // The avatar banner (UIAvatarBanner) replaces the shown one and takes
    // the record here once it exists.
    read_avatar_banner(reader);
}

}  // namespace pq
