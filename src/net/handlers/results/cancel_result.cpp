/*
 * Reads a success flag and, only after a refusal, an optional reason byte, then writes one chat
 * line tagged with the caller's feature name.
 */
#include "net/handlers/results/cancel_result.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void show_cancel_result(PacketReader& reader, const std::string& feature) {
    if (!reader.available())
        return;
    if (reader.read_bool()) {
        show_chat_line("[" + feature + "] Your request was cancelled.", ChatLineType::NOTICE);
        return;
    }
    // A missing or zero code adds no reason: code 3 ends the line with "failed (reason 3).", code
    // 0 with "failed."
    std::string reason;
    if (reader.available())
        if (const int8_t code = reader.read_byte(); code != 0)
            reason = " (reason " + std::to_string(code) + ")";
    show_chat_line("[" + feature + "] The cancellation failed" + reason + ".", ChatLineType::ERROR);
}

}  // namespace pq
