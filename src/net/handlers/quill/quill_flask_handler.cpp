/*
 * Reads the amounts and two optional fields, which become 0 when absent, and sets the amounts
 * last.
 */
#include "net/handlers/quill/quill_flask_handler.h"

#include "features/flask/flask_state.h"

namespace pq {

void QuillFlaskHandler::handle(PacketReader& reader) {
    const int32_t hp = reader.read_int();
    const int32_t mp = reader.read_int();
    // With 1 to 3 bytes left the capacity is skipped and the first of them is read as the flags.
    const int32_t capacity = reader.remaining() >= 4 ? reader.read_int() : 0;
    const auto flags = reader.remaining() >= 1 ? static_cast<uint8_t>(reader.read_byte()) : uint8_t{0};
    flask_set_capacity(capacity);
    flask_set_auto_fill(flags);
    flask_set_amounts(hp, mp);
}

}  // namespace pq
