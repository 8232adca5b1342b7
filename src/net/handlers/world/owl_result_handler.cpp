#include "net/handlers/world/owl_result_handler.h"

#include "ui/framework/ui.h"

namespace pq {

namespace {

constexpr int8_t SEARCH_RESULTS = 6;
constexpr int8_t ITEM_LIST = 7;

}  // namespace

std::vector<int32_t> read_owl_item_list(PacketReader& reader) {
    const int8_t count = reader.read_byte();
    std::vector<int32_t> ids;
    for (int8_t i = 0; i < count; ++i)
        ids.push_back(reader.read_int());
    return ids;
}

void OwlResultHandler::handle(PacketReader& reader) {
    const int8_t mode = reader.read_byte();
    if (mode == SEARCH_RESULTS) {
        reader.skip_int();
        [[maybe_unused]] const int32_t item_id = reader.read_int();
        // The owl window reads its result rows from here (read_results (item_id, reader)) once it exists;
        // without it nothing more is read.
    } else if (mode == ITEM_LIST) {
        // The owl window takes the list (set_item_list) once it exists.
        [[maybe_unused]] const std::vector<int32_t> ids = read_owl_item_list(reader);
    }
}

}  // namespace pq
