/*
 * Turns an item id into a drawn card in two stages. set_item compares the id and flask state with
 * the stored ones and, on a change, resets content_ and card_, fills content_ by kind of item and
 * then copies it into the card. draw only places and paints what set_item left behind, so it can
 * run every frame at little cost. Both builders read item_id_ and the flask fields, which set_item
 * therefore stores before it calls them.
 */
#include "ui/framework/item_tooltip.h"

#include "app/string_utils.h"
#include "character/stats/basic_stat.h"
#include "character/stats/equip_stat.h"
#include "data/cache/equip_data.h"
#include "data/cache/item_data.h"
#include "data/cache/weapon_data.h"
#include "features/flask/flask_state.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_element.h"

#include <algorithm>
#include <string>

namespace pq {

namespace {

std::string with_separators(int32_t value) {
    std::string digits = std::to_string(value);
    add_thousands_separators(digits);
    return digits;
}

int16_t defstat(const EquipData& equip, EquipStat stat) {
    return static_cast<int16_t>(equip.get_defstat(stat));
}

}  // namespace

// The four-digit groups are tried first because they are the finer ones: 2040012 / 10000 is 204,
// "Upgrade stone". An id such as 2010000 gives 201, matches none of them and falls through to
// 2010000 / 1000000 = 2, "Use item".
std::string ItemTooltip::item_kind_text(int32_t id) {
    switch (id / 10000) {
    case 200:
        return "Potion";
    case 204:
        return "Upgrade stone";
    case 206:
        return "Arrow";
    case 246:
        return "Reforge scroll";
    default:
        break;
    }
    switch (id / 1000000) {
    case 2:
        return "Use item";
    case 3:
        return "Set-up item";
    case 4:
        return "Material";
    default:
        return {};
    }
}

bool ItemTooltip::set_item(int32_t id) {
    // Anything that is not a flask keeps -1 and false, so for it the comparison below depends on
    // the id alone.
    int32_t amount = -1;
    bool auto_fill = false;
    if (id != 0 && is_flask(id)) {
        const bool is_mp = !is_hp_flask(id);
        amount = flask_amount(is_mp);
        auto_fill = flask_auto_fill_on(is_mp);
    }
    // A flask whose amount or auto fill changed while the pointer stayed on it fails this test and
    // is rebuilt.
    if (id == item_id_ && amount == flask_amount_ && auto_fill == auto_fill_)
        return false;

    item_id_ = id;
    flask_amount_ = amount;
    auto_fill_ = auto_fill;
    // Both are emptied before the id 0 exit, so id 0 leaves a blank card, and the builders, which
    // append to content_.rows, start from an empty list.
    card_.clear();
    content_ = Content{};
    if (id == 0)
        return false;

    const ItemData& item = ItemData::get(id);
    card_.set_icon(item.get_icon(false));
    card_.set_name(item.get_name());
    if (!item.get_desc().empty())
        card_.set_description(item.get_desc());

    // Equipment is recognised by its id range alone. Only what is neither equipment nor a flask
    // gets its subtitle from item_kind_text, where an empty result means no subtitle.
    if (id >= 1000000 && id <= 1999999)
        build_equip();
    else if (is_flask(id))
        build_flask();
    else
        content_.subtitle = item_kind_text(id);

    if (!content_.subtitle.empty())
        card_.set_subtitle(content_.subtitle, content_.subtitle_color);
    if (!content_.requirement.empty())
        card_.set_requirement(content_.requirement);
    for (const Row& row : content_.rows)
        card_.add_row(row.label, row.value, row.color);
    if (content_.flask)
        card_.set_flask(content_.flask_fraction, content_.flask_mp);
    // Runs after the last part was added, because place() and draw() go by the card's height.
    card_.update_height();
    return true;
}

void ItemTooltip::build_flask() {
    const bool is_mp = !is_hp_flask(item_id_);
    // At least 1, since the capacity is the divisor of the fill fraction below.
    const int32_t capacity = std::max(flask_capacity(), 1);
    const int32_t amount = std::max(flask_amount_, 0);

    content_.subtitle = is_mp ? "Refill flask (MP)" : "Refill flask (HP)";
    content_.rows.push_back({"Bank", with_separators(amount) + " / " + with_separators(capacity) + (is_mp ? " MP" : " HP"),
                             is_mp ? Text::LIGHT_BLUE : Text::WHITE});
    if (auto_fill_)
        content_.rows.push_back({"Auto fill", "On", Text::BRIGHT_GREEN});
    else
        content_.rows.push_back({"Auto fill", "Off (right-click)", Text::SILVER});
    content_.flask = true;
    // An amount of 250 with a capacity of 1000 gives 0.25; an amount above the capacity is held at
    // 1, while the Bank row still shows the real number.
    content_.flask_fraction = std::clamp(static_cast<float>(amount) / static_cast<float>(capacity), 0.0f, 1.0f);
    content_.flask_mp = is_mp;
}

void ItemTooltip::build_equip() {
    const EquipData& equip = EquipData::get(item_id_);
    content_.subtitle = equip_kind_text(item_id_, equip.get_type());

    const auto required = static_cast<int16_t>(equip.get_reqstat(BasicStat::LEVEL));
    // A player exactly at the required level meets it, so the line appears only below that level.
    if (required > UI::get().host().player_level())
        content_.requirement = "Requires level " + std::to_string(required);

    // A value of 0 adds no row, so the card lists only what the item changes. With "+" and "%"
    // around it, 5 becomes "+5%".
    const auto add = [this](const char* label, int32_t value, const std::string& before, const std::string& after) {
        if (value != 0)
            content_.rows.push_back({label, before + std::to_string(value) + after, Text::WHITE});
    };
    add("Weapon Attack", defstat(equip, EquipStat::ATTACK), "", "");
    add("Magic Attack", defstat(equip, EquipStat::MAGIC), "", "");
    if (equip.is_weapon()) {
        const std::string speed = attack_speed_text(WeaponData::get(item_id_).get_speed());
        if (!speed.empty())
            content_.rows.push_back({"Attack Speed", speed, Text::WHITE});
    }
    add("Weapon Def", defstat(equip, EquipStat::DEFENSE), "", "");
    add("Magic Def", defstat(equip, EquipStat::MAGIC_DEFENSE), "", "");
    // The ACCURACY and AVOID statistics are presented to the player as critical chance and
    // critical damage.
    add("Crit Chance", defstat(equip, EquipStat::ACCURACY), "+", "%");
    add("Crit Damage", defstat(equip, EquipStat::AVOID), "+", "%");
    add("Max HP", defstat(equip, EquipStat::MAXHP), "+", "");
    add("Max MP", defstat(equip, EquipStat::MAXMP), "+", "");
    // This bonus is separate from the weapon's own speed above, so a weapon can show two rows
    // labelled "Attack Speed".
    const int32_t steps = equip_bonus_value(item_id_, EquipBonusKind::SPEED_STEPS);
    add("Attack Speed", steps, "+", steps == 1 ? " step" : " steps");
    add("Move Speed", defstat(equip, EquipStat::SPEED), "+", "%");
    add("EXP", equip_bonus_value(item_id_, EquipBonusKind::EXP_PCT), "+", "%");
    add("Gold", equip_bonus_value(item_id_, EquipBonusKind::GOLD_PCT), "+", "%");
}

// Only the right and bottom edges are checked, with 24 pixels kept below the card. On a screen 600
// high, a card of height 200 wanted at y 500 would end at 724, so y moves up by 124 to 376.
Point<int16_t> ItemTooltip::place(Point<int16_t> position) const {
    const Point<int16_t> screen = ui_screen_size();
    int32_t x = position.x();
    int32_t y = position.y();
    const int32_t right = x + TooltipCard::WIDTH;
    if (right > screen.x())
        x -= right - screen.x();
    const int32_t bottom = y + card_.height() + 24;
    if (bottom > screen.y())
        y -= bottom - screen.y();
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

void ItemTooltip::draw(Point<int16_t> position) const {
    if (item_id_ == 0 || card_.height() == 0)
        return;
    card_.draw(place(position));
}

}  // namespace pq
