#include "net/handlers/quill/quill_bubble_handler.h"

#include "character/char.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"

#include <string>

namespace pq {

namespace {

// The balloon styles the client draws; any other style shows the plain one.
int8_t quill_balloon_style(int8_t raw) {
    const auto style = static_cast<uint8_t>(raw);
    return (style == 1 || style == 2 || style == 4) ? static_cast<int8_t>(style) : 0;
}

}  // namespace

void QuillBubbleHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int8_t style = reader.read_byte();
    const std::string text = reader.read_string();
    Char* speaker = Stage::get().get_character(oid);
    if (!speaker)
        return;
    speaker->speak_styled(speaker->get_name() + ": " + text, quill_balloon_style(style));
}

}  // namespace pq
