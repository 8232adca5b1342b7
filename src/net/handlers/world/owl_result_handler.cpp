#include "net/handlers/world/owl_result_handler.h"

#include "ui/framework/ui.h"
#include "ui/windows/commerce/ui_owl.h"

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

std::vector<OwlShopRow> read_owl_results(PacketReader& reader) {
    const int32_t count = reader.read_int();
    std::vector<OwlShopRow> rows;
    // Nothing is reserved from the count: the rows grow only as far as the
    // packet actually holds them.
    for (int32_t i = 0; i < count; ++i) {
        OwlShopRow row;
        row.text1 = reader.read_string();
        row.visit_b = reader.read_int();
        row.text2 = reader.read_string();
        row.number1 = reader.read_int();
        row.number2 = reader.read_int();
        row.sort_value = reader.read_int();
        row.visit_a = reader.read_int();
        row.channel = reader.read_byte();
        rows.push_back(std::move(row));
    }
    return rows;
}

void OwlResultHandler::handle(PacketReader& reader) {
    const int8_t mode = reader.read_byte();
    if (mode == SEARCH_RESULTS) {
        reader.skip_int();
        const int32_t item_id = reader.read_int();
        // Without the window the rows are left unread.
        if (UIOwl* owl = UI::get().get_element<UIOwl>()) {
            owl->read_results(item_id, reader);
            // The answer comes to the front like every window the server
            // shows, over those opened since the search.
            owl->make_active();
            UI::get().get_state().bring_to_front(UIOwl::TYPE);
        }
    } else if (mode == ITEM_LIST) {
        const std::vector<int32_t> ids = read_owl_item_list(reader);
        if (UIOwl* owl = UI::get().get_element<UIOwl>())
            owl->set_server_items(ids);
    }
}

}  // namespace pq
