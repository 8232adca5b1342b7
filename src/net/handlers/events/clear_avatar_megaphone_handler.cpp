/*
 * Reads past one byte, then removes the avatar banner whatever that byte holds.
 */
#include "net/handlers/events/clear_avatar_megaphone_handler.h"

#include "ui/framework/ui.h"

namespace pq {

void ClearAvatarMegaphoneHandler::handle(PacketReader& reader) {
    reader.skip_byte();
    UI::get().remove(UIElement::AVATARBANNER);
}

}  // namespace pq
