#include "net/handlers/social/notify_job_change_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void NotifyJobChangeHandler::handle(PacketReader& reader) {
    const int8_t kind = reader.read_byte();
    reader.skip_int();
    const std::string name = reader.read_string();
    // Kind 0 is the union here, unlike the level-up notice.
    const char* prefix = kind == 0 ? "[Alliance] " : "[Family] ";
    show_chat_line(prefix + name + " has made a job advancement!", ChatLineType::NOTICE);
}

}  // namespace pq
