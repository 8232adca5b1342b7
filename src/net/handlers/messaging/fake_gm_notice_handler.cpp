/*
 * Shows the packet's string in a dialog whose callback does nothing.
 */
#include "net/handlers/messaging/fake_gm_notice_handler.h"

#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_ok.h"

namespace pq {

void FakeGMNoticeHandler::handle(PacketReader& reader) {
    UI::get().emplace<UIOk>(reader.read_string(), [](bool) {});
}

}  // namespace pq
