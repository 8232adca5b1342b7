/*
 * Turns one equipment piece into tooltip cards and draws them inside the UI area. set_equip()
 * finds the piece for a window and slot, and fill_card() first writes its texts into a Content and
 * then copies them to the card. The bonus helpers read packed fields of the piece's bonus word.
 * draw() only reads the filled cards, so set_equip() must run first; the remembered parent and
 * slot decide whether the cards are rebuilt.
 */
#include "ui/framework/equip_tooltip.h"

#include "character/inventory/inventory.h"
#include "character/stats/basic_stat.h"
#include "data/cache/equip_data.h"
#include "data/cache/item_data.h"
#include "data/cache/weapon_data.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_element.h"
#include "ui/windows/commerce/trade_center_market.h"

#include <algorithm>
#include <limits>

namespace pq {

namespace {

// Trade-centre slots from this value on are listing keys, not inventory slots.
constexpr int16_t TRADE_CENTER_KEY_START = 10000;

// a - b, kept within int32 (both come from outside).
int32_t difference(int32_t a, int32_t b) {
    // Subtracting in 64 bits avoids signed overflow before the clamp.
    const int64_t d = int64_t{a} - b;
    return static_cast<int32_t>(std::clamp<int64_t>(d, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t default_stat(const EquipData& data, EquipStat stat) {
    return static_cast<int16_t>(data.get_defstat(stat));
}

void add_text_row(EquipTooltip::Content& content, const char* label, std::string value) {
    content.rows.push_back({label, std::move(value), 0, 0});
}

// A row of the bonus block: "+" and the value with its reforge share.
void add_share_row(EquipTooltip::Content& content, const Equip& piece, const char* label, int32_t value,
                   int32_t upgrade, const std::string& suffix) {
    if (value != 0)
        add_text_row(content, label, "+" + format_stat_value(value, upgrade, kept_share(piece, upgrade), suffix));
}

}  // namespace

std::string format_stat_value(int32_t value, int32_t upgrade, int32_t kept, const std::string& suffix) {
    const std::string base = std::to_string(value) + suffix;
    // The inner max keeps the upper bound at or above 0, as std::clamp requires; a negative value
    // therefore shows no upgrade part.
    const int64_t u = std::clamp<int64_t>(upgrade, 0, std::max<int64_t>(value, 0));
    if (u == 0)
        return base;
    // With value 57 and upgrade 7, a kept part of 0 gives "57 (+7)", 3 gives "57 (+7, 3 kept)" and
    // 7 or more gives "57 (+7 kept)".
    const int64_t k = std::clamp<int64_t>(kept, 0, u);
    const std::string added = " (+" + std::to_string(u) + suffix;
    if (k == 0)
        return base + added + ")";
    if (k == u)
        return base + added + " kept)";
    return base + added + ", " + std::to_string(k) + suffix + " kept)";
}

int32_t kept_share(const Equip& piece, int32_t upgrade) {
    if (upgrade <= 0)
        return 0;
    const uint32_t word = piece.get_bonus_stats();
    const int64_t a = (word >> 18) & 0x3F;
    const int64_t b = (word >> 24) & 0x3F;
    // A zero in either field means nothing is kept, and leaving here also prevents a division by
    // zero below.
    if (a == 0 || b == 0)
        return 0;
    // Integer division rounds down and min() caps the share at the whole upgrade: an upgrade of 7
    // with a = 10 and b = 4 keeps 28 / 10 = 2.
    return static_cast<int32_t>(int64_t{upgrade} * std::min(a, b) / a);
}

int32_t equip_bonus_percent(const Equip& piece, EquipBonusKind kind) {
    // The low nine bits hold the EXP percent and the next nine the gold percent, so a word of 2572
    // (5 * 512 + 12) reads as 12 and 5. Zero means the piece has no value of its own, and other
    // kinds go straight to the item's data.
    const uint32_t word = piece.get_bonus_stats();
    uint32_t own = 0;
    if (kind == EquipBonusKind::EXP_PCT)
        own = word & 0x1FF;
    else if (kind == EquipBonusKind::GOLD_PCT)
        own = (word >> 9) & 0x1FF;
    return own != 0 ? static_cast<int32_t>(own) : equip_bonus_value(piece.get_item_id(), kind);
}

int32_t equipped_bonus_percent(const Inventory& inventory, EquipBonusKind kind) {
    // Summed in 64 bits, so 59 int32 values cannot overflow before the clamp.
    int64_t sum = 0;
    for (int16_t slot = 1; slot <= 59; ++slot) {
        if (const Equip* worn = inventory.get_equip(InventoryType::EQUIPPED, slot))
            sum += equip_bonus_percent(*worn, kind);
        else if (const int32_t id = inventory.get_item_id(InventoryType::EQUIPPED, slot); id != 0)
            sum += equip_bonus_value(id, kind);
    }
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void EquipTooltip::set_equip(Tooltip::Parent parent, int16_t slot) {
    if (parent == parent_ && slot == slot_)
        return;
    // The pair is stored before the lookups, so a slot without a piece leaves the cards empty
    // until another pair is set.
    parent_ = parent;
    slot_ = slot;
    main_card_.clear();
    compare_card_.clear();
    main_content_ = Content{};
    compare_content_ = Content{};
    if (slot == 0)
        return;

    InventoryType tab = InventoryType::NONE;
    switch (parent) {
    case Tooltip::EQUIPINVENTORY:
        tab = InventoryType::EQUIPPED;
        break;
    case Tooltip::ITEMINVENTORY:
    case Tooltip::SHOP:
        tab = InventoryType::EQUIP;
        break;
    case Tooltip::TRADECENTER:
        // Keys from 10000 on name the trade centre's market items.
        if (slot >= TRADE_CENTER_KEY_START) {
            if (const Equip* listed = trade_center_find_equip(slot))
                fill_card(main_card_, main_content_, *listed, false);
            return;
        }
        tab = InventoryType::EQUIP;
        break;
    default:
        return;
    }

    const Inventory* inventory = UI::get().host().player_inventory();
    if (!inventory)
        return;
    const Equip* piece = inventory->get_equip(tab, slot);
    if (!piece)
        return;
    fill_card(main_card_, main_content_, *piece, false);

    // Only a piece hovered in the item inventory is compared; a worn, shop or trade piece stands
    // alone.
    if (parent != Tooltip::ITEMINVENTORY)
        return;
    // The slot comes from the item's data, so the comparison is with whatever is worn where this
    // piece would go.
    const auto worn_slot = static_cast<int16_t>(EquipData::get(piece->get_item_id()).get_eqslot());
    if (!inventory->has_equipped(worn_slot))
        return;
    if (const Equip* worn = inventory->get_equip(InventoryType::EQUIPPED, worn_slot))
        fill_card(compare_card_, compare_content_, *worn, true);
}

void EquipTooltip::fill_card(TooltipCard& card, Content& content, const Equip& piece, bool equipped_now) {
    card.clear();
    content = Content{};

    const int32_t id = piece.get_item_id();
    const ItemData& item = ItemData::get(id);
    const EquipData& data = EquipData::get(id);

    card.set_icon(item.get_icon(false));
    content.name = item.get_name();
    if (piece.get_level() != 0)
        content.name += " +" + std::to_string(piece.get_level());

    if (equipped_now) {
        content.subtitle = "Equipped now";
        content.subtitle_color = Text::GOLD;
    } else {
        content.subtitle = equip_kind_text(id, data.get_type());
        content.subtitle_color = Text::LIGHT_BLUE;
    }

    // Only the level is compared; the other requirements are not shown.
    const int32_t required = data.get_reqstat(BasicStat::LEVEL);
    if (UI::get().host().player_level() < required)
        content.requirement = "Requires level " + std::to_string(required);
    content.description = item.get_desc();

    // The upgrade part is the difference from the item's default, and the kept part comes from the
    // piece's own bonus for that stat, not from kept_share(). A default of 50, a value of 57 and a
    // bonus of 3 give "57 (+7, 3 kept)"; a zero value gives no row.
    const auto stat_row = [&](const char* label, EquipStat stat, const char* plus, const std::string& suffix) {
        const int32_t value = piece.get_stat(stat);
        if (value == 0)
            return;
        const int32_t upgrade = difference(value, default_stat(data, stat));
        add_text_row(content, label, plus + format_stat_value(value, upgrade, piece.get_bonus(stat), suffix));
    };
    stat_row("Weapon Attack", EquipStat::ATTACK, "", "");
    stat_row("Magic Attack", EquipStat::MAGIC, "", "");
    if (data.is_weapon()) {
        std::string speed = attack_speed_text(WeaponData::get(id).get_speed());
        if (!speed.empty())
            add_text_row(content, "Attack Speed", std::move(speed));
    }
    stat_row("Weapon Def", EquipStat::DEFENSE, "", "");
    stat_row("Magic Def", EquipStat::MAGIC_DEFENSE, "", "");
    stat_row("Crit Chance", EquipStat::ACCURACY, "+", "%");
    stat_row("Crit Damage", EquipStat::AVOID, "+", "%");
    add_bonus_rows(content, piece, data);
    add_text_row(content, "Upgrades",
                 std::to_string(piece.get_level()) + " / " + std::to_string(UPGRADE_CAP));
    const int32_t reforges = piece.get_reforge_count();
    const int32_t reforge_max = piece.get_reforge_max();
    // The star row appears once a reforge was done or the level has reached the cap of 10, and
    // only for a piece whose maximum is above 0. Level 9 with no reforges shows none.
    if (reforge_max > 0 && (reforges > 0 || piece.get_level() >= UPGRADE_CAP))
        content.rows.push_back({"Reforged", "", static_cast<int16_t>(reforges), static_cast<int16_t>(reforge_max)});

    card.set_name(content.name);
    if (!content.subtitle.empty())
        card.set_subtitle(content.subtitle, content.subtitle_color);
    if (!content.requirement.empty())
        card.set_requirement(content.requirement);
    if (!content.description.empty())
        card.set_description(content.description);
    for (const Row& row : content.rows) {
        if (row.stars_total > 0)
            card.add_star_row(row.label, row.stars_filled, row.stars_total);
        else
            card.add_row(row.label, row.value, Text::WHITE);
    }
    // box_size() depends on the card's height, so this follows the last added row.
    card.update_height();
}

void EquipTooltip::add_bonus_rows(Content& content, const Equip& piece, const EquipData& data) {
    const int32_t item_id = piece.get_item_id();
    const int32_t max_hp = piece.get_stat(EquipStat::MAXHP);
    const int32_t max_mp = piece.get_stat(EquipStat::MAXMP);
    const int32_t speed = piece.get_stat(EquipStat::SPEED);
    const int32_t exp_percent = equip_bonus_percent(piece, EquipBonusKind::EXP_PCT);
    const int32_t gold_percent = equip_bonus_percent(piece, EquipBonusKind::GOLD_PCT);
    add_share_row(content, piece, "Max HP", max_hp, difference(max_hp, default_stat(data, EquipStat::MAXHP)), "");
    add_share_row(content, piece, "Max MP", max_mp, difference(max_mp, default_stat(data, EquipStat::MAXMP)), "");
    // Steps come from the item's data alone, so they carry no upgrade or kept part.
    const int32_t steps = equip_bonus_value(item_id, EquipBonusKind::SPEED_STEPS);
    if (steps != 0)
        add_text_row(content, "Attack Speed", "+" + std::to_string(steps) + (steps == 1 ? " step" : " steps"));
    add_share_row(content, piece, "Move Speed", speed, difference(speed, default_stat(data, EquipStat::SPEED)), "%");
    // A piece with 12 EXP against 10 in the item's data shows +2 as upgrade; when the percent
    // itself came from the data, the difference is 0 and only the base text remains.
    add_share_row(content, piece, "EXP", exp_percent,
                  difference(exp_percent, equip_bonus_value(item_id, EquipBonusKind::EXP_PCT)), "%");
    add_share_row(content, piece, "Gold", gold_percent,
                  difference(gold_percent, equip_bonus_value(item_id, EquipBonusKind::GOLD_PCT)), "%");
}

Point<int16_t> EquipTooltip::box_size() const {
    // The second card starts at 252 and 252 + 248 = 500, so the double width ends where a card of
    // single width would.
    if (compare_card_.empty())
        return {SINGLE_WIDTH, static_cast<int16_t>(main_card_.height() + 24)};
    const int16_t height = std::max(main_card_.height(), compare_card_.height());
    return {DOUBLE_WIDTH, static_cast<int16_t>(height + 24)};
}

Point<int16_t> EquipTooltip::place(Point<int16_t> position) const {
    const Point<int16_t> screen = ui_screen_size();
    const Point<int16_t> box = box_size();
    int32_t x = position.x();
    int32_t y = position.y();
    // Overflow is taken off the position: x = 700 with a 248-wide box on an 800-wide screen
    // becomes 552. A box larger than the screen ends up at a negative coordinate.
    if (x + box.x() > screen.x())
        x -= x + box.x() - screen.x();
    if (y + box.y() > screen.y())
        y -= y + box.y() - screen.y();
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

void EquipTooltip::draw(Point<int16_t> position) const {
    // A slot can be set while the main card is empty, when the lookup found no piece.
    if (slot_ == 0 || main_card_.empty())
        return;
    const Point<int16_t> at = place(position);
    main_card_.draw(at);
    if (!compare_card_.empty())
        compare_card_.draw({static_cast<int16_t>(at.x() + COMPARE_OFFSET), at.y()});
}

}  // namespace pq
