/*
 * Reads the step, code and message, then hands them to the recovery form while it is active.
 * Without an active form only step 1 with code 0 still opens a dialog; every other answer is
 * dropped.
 */
#include "net/handlers/login/quill_recovery_result_handler.h"

#include "ui/framework/ui.h"
#include "ui/windows/login/ui_recovery.h"
#include "ui/windows/notice/ui_ok.h"

#include <cstdint>
#include <string>

namespace pq {

void QuillRecoveryResultHandler::handle(PacketReader& reader) {
    const auto step = static_cast<uint8_t>(reader.read_byte());
    const auto code = static_cast<uint8_t>(reader.read_byte());
    const std::string message = reader.read_string();

    UIRecovery* form = UI::get().get_element<UIRecovery>();
    if (form && form->is_active()) {
        show_recovery_result(*form, step, code, message);
    } else if (step == 1 && code == 0) {
        // The server's own message is preferred over the fixed text.
        UI::get().emplace<UIOk>(message.empty() ? "Password changed. You can log in now." : message, [](bool) {});
    }
}

}  // namespace pq
