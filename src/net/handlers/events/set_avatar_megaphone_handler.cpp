/*
 * Parses the whole body into a record, then removes the shown banner and fills a new one from that
 * record.
 */
#include "net/handlers/events/set_avatar_megaphone_handler.h"

#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_avatar_banner.h"

#include <vector>

namespace pq {

AvatarBannerRecord read_avatar_banner(PacketReader& reader) {
    AvatarBannerRecord record;
    record.item_id = reader.read_int();
    record.sender = reader.read_string();
    // The size of the array sets how many strings are read.
    for (std::string& line : record.lines)
        line = reader.read_string();
    // Five unused bytes stand before the look; parse_look would start too early without these
    // skips.
    reader.skip_int();
    reader.skip_byte();
    record.look = parse_look(reader);
    return record;
}

void SetAvatarMegaphoneHandler::handle(PacketReader& reader) {
    // Read whole first: a cut packet leaves the shown banner as it was.
    const AvatarBannerRecord record = read_avatar_banner(reader);
    UI::get().remove(UIElement::AVATARBANNER);
    if (auto* banner = UI::get().emplace<UIAvatarBanner>())
        banner->set_message(record.sender, std::vector<std::string>(record.lines.begin(), record.lines.end()),
                            record.item_id, AvatarBannerRecord::DISPLAY_MS, record.look);
}

}  // namespace pq
