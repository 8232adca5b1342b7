/*
 * Shows a chat error for result 2 and stays silent for other values.
 */
#include "net/handlers/results/pelko_life_result_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

constexpr int32_t NAME_REFUSED = 2;

}  // namespace

void PelkoLifeResultHandler::handle(PacketReader& reader) {
    // Fewer than four bytes cannot hold the result, so nothing is shown.
    if (reader.remaining() < 4)
        return;
    if (reader.read_int() == NAME_REFUSED)
        show_chat_line("[Name] That name cannot be used.", ChatLineType::ERROR);
}

}  // namespace pq
