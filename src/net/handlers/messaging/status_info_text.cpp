/*
 * Builds the wording of status lines from ids and amounts and displays nothing itself. Item lines
 * join the item's short name with its tab name, quest titles fall back to the id, and the
 * remaining texts only format a number.
 */
#include "net/handlers/messaging/status_info_text.h"

#include "character/inventory/inventory_type.h"
#include "data/cache/item_data.h"
#include "net/handlers/messaging/item_texts.h"
#include "net/handlers/quests/quest_names.h"

namespace pq {

std::string inventory_tab_name(int32_t item_id) {
    switch (get_inventory_type(item_id)) {
        case InventoryType::EQUIP:
            return "Eqp";
        case InventoryType::USE:
            return "Use";
        case InventoryType::SETUP:
            return "Setup";
        case InventoryType::ETC:
            return "Etc";
        case InventoryType::CASH:
            return "Cash";
        default:
            return "UNKNOWN";
    }
}

// The sign of count chooses between gained and lost, and its size between singular and plural. 1
// and -1 leave the number out, while 5 ends in "(name 5)" and -3 in "(name -3)". A count of 0
// falls through to the plural gain text.
std::string item_pickup_text(int32_t item_id, int32_t count) {
    const ItemData& item = ItemData::get(item_id);
    if (!item.is_valid())
        return "";
    const std::string tab = inventory_tab_name(item_id);
    const std::string name = short_item_name(item.get_name());
    if (count < -1)
        return "You have lost items in the " + tab + " tab (" + name + " " + std::to_string(count) + ")";
    if (count == -1)
        return "You have lost an item in the " + tab + " tab (" + name + ")";
    if (count == 1)
        return "You have gained an item in the " + tab + " tab (" + name + ")";
    return "You have gained items in the " + tab + " tab (" + name + " " + std::to_string(count) + ")";
}

std::string gold_gain_text(int64_t amount) {
    return "You have gained gold (" + signed_number(amount) + ")";
}

// The plus sign is a fixed part of this text, whereas gold_gain_text leaves the sign to
// signed_number.
std::string exp_gain_text(int64_t exp) {
    return "You have gained experience (+" + std::to_string(exp) + ")";
}

std::string bonus_exp_text(int32_t bonus) {
    return "+ Bonus EXP (+" + std::to_string(bonus) + ")";
}

// Zero counts as a gain and reads "(+0)". A loss gets no sign added, since to_string writes the
// minus itself: -2 gives "(-2)".
std::string fame_change_text(int32_t change) {
    if (change >= 0)
        return "You have gained fame. (+" + std::to_string(change) + ")";
    return "You have lost fame. (" + std::to_string(int64_t{change}) + ")";
}

std::string quest_title(int16_t quest_id) {
    std::string name = quest_name(quest_id);
    return name.empty() ? "Quest #" + std::to_string(quest_id) : name;
}

}  // namespace pq
