/*
 * Builds short pieces of text from item ids, names and numbers.
 */
#include "net/handlers/messaging/item_texts.h"

#include "app/string_utils.h"
#include "data/cache/item_data.h"

namespace pq {

namespace {

constexpr std::size_t SHORT_NAME_CHARS = 21;

}  // namespace

std::string item_name_or_id(int32_t item_id) {
    const ItemData& data = ItemData::get(item_id);
    return data.is_valid() ? data.get_name() : "Item " + std::to_string(item_id);
}

std::string short_item_name(const std::string& name) {
    // A name of 21 characters stays whole; one of 22 becomes 21 plus "..".
    if (utf8_length(name) <= SHORT_NAME_CHARS)
        return name;
    return utf8_head(name, SHORT_NAME_CHARS) + "..";
}

std::string signed_number(int64_t value) {
    // std::to_string writes the minus itself: 5 gives "+5", 0 gives "+0" and -5 gives "-5".
    return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

}  // namespace pq
