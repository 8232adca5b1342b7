#pragma once

#include "app/core/settings.h"
#include "character/stats/basic_stat.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq {

class CharStats;
struct PlayerCombatFigures;

// The character statistics window. The ordinary page shows name, job,
// damage, HP and MP, with an optional detail panel to the right (combat
// details, defences, attack speed); while the server's custom class is in
// force the main panel shows the custom class's rows instead, with six "+"
// buttons that spend stat points. The window keeps no statistics: it turns
// the player's CharStats into texts.
class UIStatsInfo : public UIDragElement<PosSTATS> {
public:
    static constexpr Type TYPE = STATSINFO;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t MAIN_WIDTH = 212;
    static constexpr std::size_t ROW_COUNT = 28;
    static constexpr std::size_t CUSTOM_ROW_COUNT = 17;

    enum Buttons : uint16_t {
        BT_CLOSE,
        BT_HYPERSTAT_OPEN,
        BT_HYPERSTAT_CLOSE,
        BT_DETAIL_OPEN,
        BT_DETAIL_CLOSE,
        BT_ABILITY,
        BT_HP_UP,
        BT_STAT_FIRST,  // the six "+" buttons, 7..12
        BT_STAT_LAST = BT_STAT_FIRST + 5,
    };

    explicit UIStatsInfo(const CharStats& stats);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    bool is_in_range(Point<int16_t> cursor) const override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Rewrites the ordinary rows and the defence values from the statistics;
    // the next step rewrites the critical rows.
    void update_all_stats();
    // A changed basic statistic: the job rewrites the job row; the others
    // wait for update_all_stats.
    void update_stat(BasicStat stat);
    void set_detail(bool open);
    bool is_detail_open() const { return detail_open_; }

    // The tooltip under a cursor relative to the window; empty for none.
    std::string tooltip_text(Point<int16_t> cursor) const;
    std::string custom_tooltip_text(Point<int16_t> cursor) const;

    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }
    const Text& get_row(std::size_t row) const { return rows_[row]; }
    const Text& get_custom_row(std::size_t row) const { return custom_rows_[row]; }
    const Text& get_attack_speed() const { return attack_speed_value_; }
    const Text& get_weapon_defence() const { return weapon_defence_; }
    const Text& get_magic_defence() const { return magic_defence_; }

    // "1000 (40%) max": the total, its share of 25 per percent (0..40) and
    // the cap mark; red while a buff raises it, blue while one lowers it.
    static void set_defence_text(Text& text, int32_t total, int32_t buff);

private:
    static int16_t custom_row_top(std::size_t row);
    void build_custom_strings(const PlayerCombatFigures& figures,
                              std::array<std::string, CUSTOM_ROW_COUNT>& out) const;
    void update_custom_page(const PlayerCombatFigures& figures);
    void update_combat_figures();

    const CharStats& stats_;
    bool detail_open_ = false;
    std::array<Texture, 4> detail_backgrounds_;
    std::array<Text, ROW_COUNT> rows_;
    std::array<Point<int16_t>, ROW_COUNT> row_positions_;
    std::array<Text, CUSTOM_ROW_COUNT> custom_rows_;
    std::array<std::string, CUSTOM_ROW_COUNT> custom_cache_;
    int32_t cached_points_ = -1;
    Text attack_speed_label_;
    Text attack_speed_value_;
    Text weapon_defence_;
    Text magic_defence_;
    int8_t last_speed_step_ = -128;
    int32_t last_speed_bonus_ = -1;
    int32_t last_crit_chance_ = -1;
    int32_t last_crit_damage_ = -1;
    // Kept between steps so that building the custom strings reuses them.
    std::array<std::string, CUSTOM_ROW_COUNT> custom_strings_;
};

}  // namespace pq
