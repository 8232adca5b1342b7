#include "app/string_utils.h"
#include "data/cache/item_data.h"
#include "ui/windows/commerce/ui_shop.h"

#include <utility>

namespace pq {

std::string UIShop::shorten_sell_name(const std::string& name) {
    if (name.size() <= SELL_NAME_LIMIT)
        return name;
    return utf8_cut(name, SELL_NAME_LIMIT + 1) + "..";
}

UIShop::BuyItem::BuyItem(Texture currency_icon_, bool special_currency_, const std::string& price_suffix,
                         int32_t item_id_, int32_t price_, int32_t alt_price_, int32_t extra_value_,
                         int16_t display_amount_, int16_t buy_max_)
    : currency_icon(std::move(currency_icon_)),
      special_currency(special_currency_),
      item_id(item_id_),
      price(price_),
      alt_price(alt_price_),
      extra_value(extra_value_),
      display_amount(display_amount_),
      buy_max(buy_max_),
      name(Text::REGULAR_11, Text::LEFT, Text::CHARCOAL),
      price_text(Text::REGULAR_11, Text::LEFT, Text::CHARCOAL) {
    const ItemData& data = ItemData::get(item_id);
    if (data.is_valid()) {
        icon = data.get_icon(false);
        name.change_text(data.get_name());
    }
    const int32_t shown = display_amount >= 1 && price == 0 ? int32_t{display_amount} : price;
    price_text.change_text(format_thousands(shown) + price_suffix);
}

UIShop::SellItem::SellItem(int32_t item_id_, int16_t count_, int16_t slot_, bool show_count_)
    : item_id(item_id_),
      slot(slot_),
      count(count_),
      show_count(show_count_),
      count_text(std::to_string(count_)),
      name(Text::REGULAR_11, Text::LEFT, Text::CHARCOAL),
      price_text(Text::REGULAR_11, Text::LEFT, Text::CHARCOAL) {
    const ItemData& data = ItemData::get(item_id);
    icon = data.get_icon(false);
    name.change_text(shorten_sell_name(data.get_name()));
    price_text.change_text(format_thousands(data.get_price()) + " gold");
}

}  // namespace pq
