/*
 * Turns a maker result into at most one status line. The reader in the anonymous namespace skips
 * one int, decodes the rest by its kind and returns a colour with the text, and the handler shows
 * that pair if it got one.
 */
#include "net/handlers/results/maker_result_handler.h"

#include "net/handlers/messaging/item_texts.h"
#include "ui/windows/hud/ui_status_messenger.h"

#include <optional>
#include <utility>
#include <vector>

namespace pq {

namespace {

// Values of the second int of the body, which decides the layout of the rest; other values yield
// no line.
enum Kind : int32_t { CREATED = 1, CREATED_AGAIN = 2, WITH_CATALYST = 3, TAKEN_APART = 4 };

// Skips n int32 pairs or values, read one by one, so a count larger than the
// body ends in the packet error and nothing is held for it.
void skip_ints(PacketReader& reader, int32_t n, int32_t per_entry) {
    for (int32_t i = 0; i < n; ++i)
        for (int32_t k = 0; k < per_entry; ++k)
            reader.skip_int();
}

// The status line of the result, read whole before it is shown.
std::optional<std::pair<Text::Color, std::string>> read_result(PacketReader& reader) {
    reader.skip_int();
    switch (reader.read_int()) {
        case CREATED:
        case CREATED_AGAIN: {
            // True means failure here, and the rest of the body is then left unread.
            if (reader.read_bool())
                return std::pair{Text::RED, std::string("Item creation failed.")};
            const int32_t item = reader.read_int();
            const int32_t count = reader.read_int();
            // The count is read as the argument, before skip_ints starts: a count of 3 with two
            // ints per entry skips 24 bytes, and a zero or negative count skips nothing.
            skip_ints(reader, reader.read_int(), 2);
            skip_ints(reader, reader.read_int(), 1);
            // One more int follows only when this byte is nonzero.
            if (reader.read_byte() != 0)
                reader.skip_int();
            reader.skip_int();
            return std::pair{Text::WHITE, "Created: " + item_name_or_id(item) + " x" + std::to_string(count)};
        }
        case WITH_CATALYST: {
            const int32_t item = reader.read_int();
            const int32_t used = reader.read_int();
            return std::pair{Text::WHITE,
                             "Created: " + item_name_or_id(item) + " (used " + item_name_or_id(used) + ")"};
        }
        case TAKEN_APART: {
            const int32_t item = reader.read_int();
            const int32_t n = reader.read_int();
            // Grows entry by entry instead of being sized from n, so a huge count reserves nothing
            // up front.
            std::vector<std::pair<int32_t, int32_t>> parts;
            for (int32_t i = 0; i < n; ++i) {
                // The id needs its own statement: as two arguments of one call, the reads could
                // run in either order and swap id and count.
                const int32_t id = reader.read_int();
                parts.emplace_back(id, reader.read_int());
            }
            reader.skip_int();
            std::string list;
            // Two parts are joined as "A x2, B x1".
            for (const auto& [id, count] : parts)
                list += (list.empty() ? "" : ", ") + item_name_or_id(id) + " x" + std::to_string(count);
            if (list.empty())
                list = "nothing";
            return std::pair{Text::WHITE, "Disassembled " + item_name_or_id(item) + ": " + list};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

void MakerResultHandler::handle(PacketReader& reader) {
    if (const auto result = read_result(reader))
        show_status_line(result->first, result->second);
}

}  // namespace pq
