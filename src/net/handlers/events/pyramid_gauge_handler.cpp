/*
 * Prints the int it reads as a chat notice on each packet; no earlier value is kept.
 */
#include "net/handlers/events/pyramid_gauge_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void PyramidGaugeHandler::handle(PacketReader& reader) {
    const int32_t gauge = reader.read_int();
    show_chat_line("[Pyramid] Gauge: " + std::to_string(gauge), ChatLineType::NOTICE);
}

}  // namespace pq
