/*
 * Fills and draws the character stats window: a main panel with a detail panel that opens at its
 * right, or one list of custom rows while custom class mode is on. The constructor builds the
 * buttons and empty texts first, since the update methods write into them. Numbers from CharStats
 * are written by update_all_stats, while critical and attack speed figures are polled from the
 * host in update(). The polled values are compared with those last shown, so a text is rebuilt
 * only when its visible value changes. Drawing and tooltips share the same row positions, so
 * moving a row moves both.
 */
#include "ui/windows/character/ui_stats_info.h"

#include "character/inventory/inventory.h"
#include "character/player/skill_pool.h"
#include "character/quill_bounty_state.h"
#include "character/stats/char_stats.h"
#include "data/nx/nx_files.h"
#include "app/string_utils.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"
#include "render/draw_params.h"
#include "ui/framework/equip_tooltip.h"
#include "ui/framework/ui.h"
#include "ui/widgets/tooltip_card.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace pq {

namespace {

constexpr int16_t STATS_DETAIL_X = 213;       // rows 11 and up sit this far right
constexpr int16_t STATS_CUSTOM_ROW_X = 86;
// Extra width and height that the open detail panel adds to the area where the window takes the
// cursor.
constexpr Point<int16_t> STATS_DETAIL_REACH = {211, 25};

// Rows that no panel shows; their texts are left unbuilt.
constexpr bool stats_row_hidden(std::size_t row) {
    // Row 11 is not listed here, although the constructor gives it no formatted text either. A row
    // taken off this list also needs a writer, because update_all_stats sets none of the hidden
    // ones.
    return row == 2 || row == 3 || (row >= 7 && row <= 10) || row == 18 || (row >= 21 && row <= 23);
}

// Rows 13..27 end at their position, except the left-aligned row 21.
constexpr bool stats_row_right_aligned(std::size_t row) {
    return row >= 13 && row != 21;
}

// Positions are relative to the window for rows 0 to 10 and to the detail panel from row 11 on;
// draw() adds STATS_DETAIL_X to the latter. Rows 7 to 10 are hidden, but tooltip_text still reads
// their heights, so these entries must stay correct.
constexpr Point<int16_t> STATS_ROW_POSITIONS[UIStatsInfo::ROW_COUNT] = {
    {73, 26},  {74, 44},   {74, 63},   {74, 80},   {74, 63},   {74, 81},   {74, 99},
    {73, 201}, {73, 219},  {73, 237},  {73, 255},  {0, 0},     {73, 34},   {100, 70},
    {146, 52}, {196, 70},  {196, 88},  {100, 88},  {98, 142},  {94, 106},  {98, 160},
    {98, 124}, {100, 232}, {196, 232}, {98, 196},  {98, 178},  {98, 214},  {196, 106},
};

// All four edges count as inside. Neighbouring boxes can therefore share a line of pixels, and the
// one tested first by the caller wins it.
bool stats_box_holds(Point<int16_t> p, int left, int right, int top, int bottom) {
    return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
}

// Drops the fraction instead of rounding: 0.129 gives "12%", where stats_round_percent gives 13.
std::string stats_percent(float value) {
    return std::to_string(static_cast<int32_t>(value * 100.0f)) + "%";
}

std::string stats_pair(int32_t current, int32_t total) {
    return std::to_string(current) + " / " + std::to_string(total);
}

// Adding a half before the cast rounds values of zero and up to the nearest percent: 0.129 becomes
// 13.4 and then 13.
int32_t stats_round_percent(float value) {
    return static_cast<int32_t>(value * 100.0f + 0.5f);
}

// A step below 1 is looked up as step 1. Callers print the unchanged step next to the word, so the
// two can come from different numbers.
std::string stats_speed_word(int8_t step, bool upper) {
    // Steps of 4 and below count as fast.
    const std::string word = attack_speed_text(std::max<int>(step, 1));
    if (!upper)
        return word;
    std::string out = word;
    // The lambda takes an unsigned char because toupper is undefined for negative character
    // values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

}  // namespace

// Keeps a reference to the stats, so they must outlive the window.
UIStatsInfo::UIStatsInfo(const CharStats& stats) : UIDragElement<PosSTATS>({MAIN_WIDTH, 20}), stats_(stats) {
    const NxNode stat = nx_ui["UIWindow4.img"]["Stat"];
    const NxNode main = stat["main"];
    const NxNode detail = stat["detail"];

    for (const char* name : {"backgrnd", "backgrnd2", "backgrnd3"})
        sprites.emplace_back(main[name]);
    const char* detail_names[] = {"backgrnd", "backgrnd2", "backgrnd3", "backgrnd4"};
    // The loop runs to the size of detail_backgrounds_ but also indexes detail_names, so that
    // array may hold no more than four textures.
    for (std::size_t i = 0; i < detail_backgrounds_.size(); ++i)
        detail_backgrounds_[i] = Texture(detail[detail_names[i]]);

    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(190, 6));
    buttons[BT_HYPERSTAT_OPEN] = std::make_unique<PelkoButton>(main["BtHyperStatOpen"]);
    buttons[BT_HYPERSTAT_CLOSE] = std::make_unique<PelkoButton>(main["BtHyperStatClose"]);
    buttons[BT_DETAIL_OPEN] = std::make_unique<PelkoButton>(main["BtDetailOpen"]);
    buttons[BT_DETAIL_CLOSE] = std::make_unique<PelkoButton>(main["BtDetailClose"]);
    // Shifted by the main panel's width, because the detail panel's art is drawn from that offset.
    buttons[BT_ABILITY] = std::make_unique<PelkoButton>(detail["BtAbility"], Point<int16_t>(MAIN_WIDTH, 0));
    buttons[BT_HP_UP] = std::make_unique<PelkoButton>(detail["BtHpUp"], Point<int16_t>(MAIN_WIDTH, 0));
    // BT_DETAIL_OPEN is left active, as pressing it toggles the panel. Of the buttons hidden here,
    // set_detail later shows BT_HP_UP.
    for (uint16_t id : {BT_HYPERSTAT_OPEN, BT_HYPERSTAT_CLOSE, BT_DETAIL_CLOSE, BT_ABILITY, BT_HP_UP})
        buttons[id]->set_active(false);
    buttons[BT_ABILITY]->set_state(Button::DISABLED);

    // The mode is tested once here, so a window built outside custom class mode has no "+"
    // buttons; update_custom_page looks them up with find() for that reason.
    if (is_custom_class_mode()) {
        for (uint16_t id = BT_STAT_FIRST; id <= BT_STAT_LAST; ++id) {
            // The id itself sets the height, 18 pixels per step to match the row pitch in
            // custom_row_top. Renumbering the button enum would move the buttons.
            buttons[id] = std::make_unique<PelkoButton>(main["BtStatUp"], Point<int16_t>(186, id * 18 + 53));
            // Disabled until update_custom_page has seen the number of unspent points.
            buttons[id]->set_state(Button::DISABLED);
        }
    }

    for (std::size_t row = 0; row < ROW_COUNT; ++row) {
        row_positions_[row] = STATS_ROW_POSITIONS[row];
        if (row == 11 || stats_row_hidden(row))
            continue;
        rows_[row] = Text(Text::REGULAR_11, stats_row_right_aligned(row) ? Text::RIGHT : Text::LEFT, Text::DIM_GREY,
                          "", 0, true);
    }

    attack_speed_label_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY, "ATT SPEED");
    attack_speed_value_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    weapon_defence_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);
    magic_defence_ = Text(Text::REGULAR_11, Text::LEFT, Text::DIM_GREY);

    update_all_stats();
    // Set separately because update_all_stats leaves the job name out; later changes come through
    // update_stat.
    rows_[1].change_text(stats_.get_job_name());

    const Point<int16_t> size = Texture(main["backgrnd"]).get_dimensions();
    // Without a usable background texture the window would have no area for the cursor, so a fixed
    // size stands in.
    dimension = size.x() < 1 ? Point<int16_t>(MAIN_WIDTH, 318) : size;
}

// Rewrites the rows that depend on CharStats alone. The job name, row 15 and the attack speed are
// set elsewhere.
void UIStatsInfo::update_all_stats() {
    rows_[0].change_text(stats_.get_name());
    rows_[5].change_text(stats_pair(stats_.get_stat(BasicStat::HP), stats_.get_total(EquipStat::MAXHP)));
    rows_[6].change_text(stats_pair(stats_.get_stat(BasicStat::MP), stats_.get_total(EquipStat::MAXMP)));

    const std::string damage =
        std::to_string(stats_.get_min_damage()) + " ~ " + std::to_string(stats_.get_max_damage());
    rows_[4].change_text(damage);
    // A buff to either attack or magic turns the damage range red, whichever of the two the damage
    // depends on. Row 12 repeats the range without the colour.
    const bool raised = stats_.get_buff_value(EquipStat::ATTACK) > 0 || stats_.get_buff_value(EquipStat::MAGIC) > 0;
    rows_[4].change_color(raised ? Text::RED : Text::DIM_GREY);
    rows_[12].change_text(damage);
    rows_[13].change_text(stats_percent(stats_.get_crit_damage()));
    rows_[14].change_text(stats_percent(stats_.get_crit_chance()));
    // Makes the next update_combat_figures see a change and write the host's figures to rows 14
    // and 15. Otherwise row 14 would keep the CharStats value written just above for as long as
    // the host's figures stayed the same.
    last_crit_damage_ = -1;
    rows_[16].change_text(stats_percent(stats_.get_attack_modifier()));
    rows_[17].change_text(stats_percent(stats_.get_display_extra_1()));
    rows_[19].change_text(std::to_string(static_cast<int32_t>(stats_.get_display_extra_2())));
    rows_[20].change_text(std::to_string(stats_.get_total(EquipStat::ACCURACY)));
    set_defence_text(weapon_defence_, stats_.get_total(EquipStat::DEFENSE), stats_.get_buff_value(EquipStat::DEFENSE));
    set_defence_text(magic_defence_, stats_.get_total(EquipStat::MAGIC_DEFENSE),
                     stats_.get_buff_value(EquipStat::MAGIC_DEFENSE));
    rows_[24].change_text(std::to_string(stats_.get_total(EquipStat::AVOID)));
    rows_[25].change_text(std::to_string(stats_.get_total(EquipStat::ACCURACY)));
    rows_[26].change_text(std::to_string(stats_.get_total(EquipStat::AVOID)));
    rows_[27].change_text(stats_percent(stats_.get_stance_chance()));
}

void UIStatsInfo::update_stat(BasicStat stat) {
    if (stat == BasicStat::JOB)
        rows_[1].change_text(stats_.get_job_name());
}

// Each full 25 points of defence give one percent, held between 0 and 40. A total of 612 shows
// "612 (24%)", and 1000 or more shows 40% with "max" added. Red marks a buff that raises the
// value, blue one that lowers it.
void UIStatsInfo::set_defence_text(Text& text, int32_t total, int32_t buff) {
    const int32_t percent = std::clamp(total / 25, 0, 40);
    std::string value = std::to_string(total) + " (" + std::to_string(percent) + "%)";
    if (percent >= 40)
        value += " max";
    text.change_text(value);
    text.change_color(buff > 0 ? Text::RED : buff < 0 ? Text::BLUE : Text::DIM_GREY);
}

// BT_ABILITY stays hidden in both states. BT_HP_UP appears with the panel and closes it again when
// pressed. The flag also decides the cursor area, the rows drawn and the detail tooltips.
void UIStatsInfo::set_detail(bool open) {
    detail_open_ = open;
    buttons[BT_ABILITY]->set_active(false);
    buttons[BT_HP_UP]->set_active(open);
}

void UIStatsInfo::update() {
    UIElement::update();
    update_combat_figures();
}

void UIStatsInfo::update_combat_figures() {
    const PlayerCombatFigures figures = UI::get().host().player_combat_figures();
    const int32_t chance = stats_round_percent(figures.crit_chance);
    // Shows only the part above a normal hit: a multiplier of 1.5 gives 50%.
    const int32_t damage = stats_round_percent(figures.crit_multiplier - 1.0f);
    // Compares whole percents, so a change too small to alter the shown number does not rebuild
    // the text.
    if (chance != last_crit_chance_ || damage != last_crit_damage_) {
        last_crit_chance_ = chance;
        last_crit_damage_ = damage;
        rows_[14].change_text(std::to_string(chance) + "%");
        rows_[15].change_text(std::to_string(damage) + "%");
    }

    const int8_t step = figures.attack_speed;
    const int32_t bonus = stats_round_percent(figures.attack_bonus);

    if (is_custom_class_mode())
        update_custom_page(figures);

    if (step != last_speed_step_ || bonus != last_speed_bonus_) {
        last_speed_step_ = step;
        last_speed_bonus_ = bonus;
        std::string value = stats_speed_word(step, true) + " (" + std::to_string(step) + ")";
        // A bonus of 0.1 adds " +10%"; one that rounds to zero or less adds nothing.
        if (bonus > 0)
            value += " +" + std::to_string(bonus) + "%";
        attack_speed_value_.change_text(figures.has_weapon ? value : "-");
    }
}

// Writes one string per custom row. The order must match the tooltip table in custom_tooltip_text
// and the row numbers 7 and 16 used in update_custom_page.
void UIStatsInfo::build_custom_strings(const PlayerCombatFigures& figures,
                                       std::array<std::string, CUSTOM_ROW_COUNT>& out) const {
    const Inventory* inventory = UI::get().host().player_inventory();
    const CharStats::CustomValues& custom = stats_.get_custom_value();

    out[0] = stats_.get_name();
    out[1] = std::to_string(stats_.get_stat(BasicStat::LEVEL));
    out[2] = stats_pair(stats_.get_stat(BasicStat::HP), stats_.get_total(EquipStat::MAXHP));
    out[3] = stats_pair(stats_.get_stat(BasicStat::MP), stats_.get_total(EquipStat::MAXMP));
    if (figures.has_weapon)
        out[4] = stats_speed_word(figures.attack_speed, false) + " (" + std::to_string(figures.attack_speed) + ")";
    else
        out[4] = "-";
    out[5] = std::to_string(stats_.get_total(EquipStat::SPEED)) + "%";
    // Without an inventory both bonuses count as zero and the row reads "+0% / +0%".
    const int32_t exp = inventory ? equipped_bonus_percent(*inventory, EquipBonusKind::EXP_PCT) : 0;
    const int32_t gold = inventory ? equipped_bonus_percent(*inventory, EquipBonusKind::GOLD_PCT) : 0;
    out[6] = "+" + std::to_string(exp) + "% / +" + std::to_string(gold) + "%";
    out[7] = std::to_string(stats_.get_stat_points());
    // The custom values start at row 8, and from the fifth on they are percentages. Six values
    // fill rows 8 to 13; more would run into the PvP rows below.
    for (std::size_t i = 0; i < custom.size(); ++i)
        out[8 + i] = std::to_string(custom[i]) + (i >= 4 ? "%" : "");
    out[14] = std::to_string(stats_.get_pvp_kills());
    out[15] = std::to_string(stats_.get_pvp_deaths());
    out[16] = format_thousands(QuillBountyState::get().get_debt());
}

// Formats the rows anew on each call, but builds a new Text only for strings that differ from the
// cache.
void UIStatsInfo::update_custom_page(const PlayerCombatFigures& figures) {
    build_custom_strings(figures, custom_strings_);

    const int32_t points = stats_.get_stat_points();
    // A negative cached count means no points have been seen yet. After that the buttons switch
    // only when the count crosses zero: going from 3 to 2 leaves them alone, from 1 to 0 disables
    // them.
    if (cached_points_ < 0 || (points > 0) != (cached_points_ > 0)) {
        for (uint16_t id = BT_STAT_FIRST; id <= BT_STAT_LAST; ++id)
            if (auto it = buttons.find(id); it != buttons.end())
                it->second->set_state(points < 1 ? Button::DISABLED : Button::NORMAL);
        // Forces row 7 to be rebuilt, because its font and colour depend on whether points are
        // left.
        custom_cache_[7].clear();
    }
    cached_points_ = points;

    const bool in_debt = QuillBountyState::get().get_debt() > 0;
    for (std::size_t row = 0; row < CUSTOM_ROW_COUNT; ++row) {
        if (custom_strings_[row] == custom_cache_[row])
            continue;
        custom_cache_[row] = custom_strings_[row];
        // Unspent points and an open debt stand out in bold brown. The debt row needs no forced
        // rebuild, as its own string changes when the debt starts or ends.
        const bool marked = (row == 7 && points > 0) || (row == 16 && in_debt);
        custom_rows_[row] = Text(marked ? Text::BOLD_11 : Text::REGULAR_11, Text::LEFT,
                                 marked ? Text::BROWN : Text::DIM_GREY, custom_strings_[row], 0, true);
    }
}

// Rows are 18 pixels apart, with 8 extra pixels before rows 7 and 14 to split the list into three
// groups. Row 6 starts at 132 and row 7 at 158 instead of 150.
int16_t UIStatsInfo::custom_row_top(std::size_t row) {
    const int32_t extra = row <= 6 ? 24 : row <= 13 ? 32 : 40;
    return static_cast<int16_t>(static_cast<int32_t>(row) * 18 + extra);
}

// Backgrounds go first, then texts, then buttons, so that the detail panel does not cover the
// buttons placed on it.
void UIStatsInfo::draw(float alpha) const {
    draw_sprites(alpha);
    const Point<int16_t> at = position;
    const auto offset = [at](int x, int y) {
        return Point<int16_t>(static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y));
    };

    if (detail_open_) {
        detail_backgrounds_[0].draw(DrawParams(offset(MAIN_WIDTH, -1)));
        for (std::size_t i = 1; i < detail_backgrounds_.size(); ++i)
            detail_backgrounds_[i].draw(DrawParams(offset(MAIN_WIDTH, 0)));
        weapon_defence_.draw(DrawParams(offset(286, 124)));
        magic_defence_.draw(DrawParams(offset(286, 142)));
        attack_speed_label_.draw(DrawParams(offset(220, 252)));
        attack_speed_value_.draw(DrawParams(offset(286, 252)));
    }

    if (is_custom_class_mode()) {
        // Drawn 2 pixels below the top of the row's hover box.
        for (std::size_t row = 0; row < CUSTOM_ROW_COUNT; ++row)
            custom_rows_[row].draw(DrawParams(offset(STATS_CUSTOM_ROW_X, custom_row_top(row) - 2)));
    } else {
        // With the detail panel closed, drawing stops before row 11, where its rows begin.
        const std::size_t last = detail_open_ ? ROW_COUNT : 11;
        for (std::size_t row = 0; row < last; ++row) {
            if (stats_row_hidden(row))
                continue;
            // Row 14 is stored at (146, 52) and drawn at (359, 52), which lies inside the critical
            // chance box in tooltip_text.
            const Point<int16_t> p = row_positions_[row];
            rows_[row].draw(DrawParams(offset(p.x() + (row >= 11 ? STATS_DETAIL_X : 0), p.y())));
        }
    }

    draw_buttons(alpha);
}

// Returns the state for the pressed button: NORMAL, except for a "+" pressed with no points left.
Button::State UIStatsInfo::button_pressed(uint16_t id) {
    switch (id) {
        case BT_CLOSE:
            deactivate();
            break;
        case BT_DETAIL_OPEN:
            set_detail(!detail_open_);
            break;
        case BT_DETAIL_CLOSE:
        case BT_HP_UP:
            set_detail(false);
            break;
        default:
            if (id >= BT_STAT_FIRST && id <= BT_STAT_LAST) {
                // The buttons follow the count only at the next update, so it is tested again
                // before a request goes out.
                if (stats_.get_stat_points() <= 0)
                    return Button::DISABLED;
                PacketWriter packet(STAT_UP);
                // Sends the stat as an index counted from BT_STAT_FIRST, so the order of the "+"
                // ids is part of the message format. The local points are not lowered here; the
                // display changes once stats_ does.
                packet.write_byte(static_cast<uint8_t>(id - BT_STAT_FIRST));
                UI::get().host().send_packet(std::move(packet));
            }
            break;
    }
    return Button::NORMAL;
}

// The open panel enlarges one single rectangle, both to the right and downwards, so the strip
// below the main panel then counts as inside too.
bool UIStatsInfo::is_in_range(Point<int16_t> cursor) const {
    const Point<int16_t> reach = detail_open_ ? dimension + STATS_DETAIL_REACH : dimension;
    const Rectangle<int16_t> bounds(position, position + reach);
    return !bounds.empty() && bounds.contains(cursor);
}

// Clears the tooltip as the cursor leaves, since send_cursor is what otherwise replaces or removes
// it.
void UIStatsInfo::remove_cursor() {
    UIDragElement<PosSTATS>::remove_cursor();
    UI::get().clear_tooltip(Tooltip::STATSINFO);
}

Cursor::State UIStatsInfo::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Cursor::State state = UIDragElement<PosSTATS>::send_cursor(clicked, cursor);
    // Tested after the base class has handled the cursor, so a drag that has just begun already
    // hides the tooltip.
    if (dragged) {
        UI::get().clear_tooltip(Tooltip::STATSINFO);
        return state;
    }
    // The tooltip boxes are measured from the window's corner, so they stay valid wherever it is
    // dragged.
    const Point<int16_t> relative = cursor - position;
    std::string text = is_custom_class_mode() ? custom_tooltip_text(relative) : tooltip_text(relative);
    if (text.empty())
        UI::get().clear_tooltip(Tooltip::STATSINFO);
    else
        UI::get().show_text(Tooltip::STATSINFO, std::move(text));
    return state;
}

void UIStatsInfo::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

// Tests the main panel's rows first and the detail boxes only while that panel is open. An empty
// result means no tooltip.
std::string UIStatsInfo::tooltip_text(Point<int16_t> cursor) const {
    static const char* const ROW_TIPS[] = {
        "#cHP\\nYour life.",
        "#cMP\\nPays for skills.",
        "#cSTR - Strength\\nNot used in Brackenholme.",
        "#cDEX - Dexterity\\nNot used in Brackenholme.",
        "#cINT - Intelligence\\nNot used in Brackenholme.",
        "#cLUK - Luck\\nNot used in Brackenholme.",
    };
    for (std::size_t row = 5; row <= 10; ++row) {
        const int y = row_positions_[row].y();
        // Each box runs from 2 pixels above the row to 16 below. Row 5 at height 81 covers 79 to
        // 97 and row 6 starts at 97, so that shared line belongs to row 5.
        if (stats_box_holds(cursor, 8, 204, y - 2, y + 16))
            return ROW_TIPS[row - 5];
    }
    if (!detail_open_)
        return "";

    struct DetailTip {
        int left, right, top, bottom;
        const char* text;
    };
    // Boxes are relative to the window, not to the detail panel, and must be moved by hand when
    // the matching row or text moves. The first two overlap at height 62, where critical chance
    // wins by its place in the table.
    static const DetailTip DETAIL_TIPS[] = {
        {332, 412, 40, 62, "#cCritical Chance\\nHow often a hit is critical. Only some skills give it."},
        {372, 442, 62, 84, "#cCritical Damage\\nHow much harder a critical hit is. Some skills set it."},
        {220, 414, 118, 140,
         "#cWeapon defense\\nCuts weapon hits from other hunters. 1% per 25 defense, so 1,000 is 40%. It does not "
         "cut mage spells or monster hits."},
        {220, 414, 142, 160,
         "#cMagic defense\\nCuts mage spells from other hunters. 1% per 25 defense, so 1,000 is 40%. It does not "
         "cut weapon hits or monster hits."},
        {220, 414, 252, 270,
         "#cAttack Speed\\nHow fast the weapon swings. FAST, NORMAL, or SLOW, then the speed step. The weapon and "
         "speed skills set it."},
    };
    for (const DetailTip& tip : DETAIL_TIPS)
        if (stats_box_holds(cursor, tip.left, tip.right, tip.top, tip.bottom))
            return tip.text;
    return "";
}

// The name and level rows have empty entries, so hovering over them shows nothing. The same holds
// for the gaps between the groups, such as heights 151 to 157 between rows 6 and 7.
std::string UIStatsInfo::custom_tooltip_text(Point<int16_t> cursor) const {
    static const char* const CUSTOM_TIPS[CUSTOM_ROW_COUNT] = {
        "",
        "",
        "#cHP\\nYour life. The same for everyone at the same level.",
        "#cMP\\nPays for skills.",
        "#cAttack Speed\\nHow fast your weapon swings. Lower step = faster. An amulet and Swift Wind make it "
        "faster.",
        "#cMove Speed\\nHow fast you walk and climb. 100% = normal. A belt and Swift Wind add to it.",
        "#cEXP / Gold\\nExtra EXP and gold from monsters. A ring gives them.",
        "#cStat Points\\nYou get 1 point each level. Click + next to a stat to add one point. The Guide resets "
        "them for free.",
        "#cWeapon Attack\\nPower of weapon skills (sword and bow).\\n+1 per point.",
        "#cMagic Attack\\nPower of magic skills (staff).\\n+1 per point.",
        "#cWeapon Defense\\nYou take less damage from weapon hits.\\n+2 per point.",
        "#cMagic Defense\\nYou take less damage from magic hits.\\n+2 per point.",
        "#cCrit Chance\\nHow often a hit is a critical hit. Starts at 5%.\\n+1% per point, max 90%.",
        "#cCrit Damage\\nHow hard a critical hit is. 150% = one and a half times a normal hit. Starts at "
        "150%.\\n+4% per point.",
        "#cPvP Kills\\nHeroes you have beaten.",
        "#cPvP Deaths\\nTimes other heroes have beaten you.",
        "#cDebt\\nWhen a hunter collects the bounty on you, your account owes that gold. Half of all gold you earn "
        "pays it, or pay it at a Wanted Board. Every hero on your account pays.",
    };
    for (std::size_t row = 0; row < CUSTOM_ROW_COUNT; ++row) {
        const int top = custom_row_top(row);
        if (stats_box_holds(cursor, 8, 204, top, top + 18))
            return CUSTOM_TIPS[row];
    }
    return "";
}

}  // namespace pq
