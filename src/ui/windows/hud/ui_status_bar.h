#pragma once

#include "render/animation.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"
#include "ui/widgets/charset.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/shadow_label.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

class CharStats;

// The strip along the bottom of the game screen: the player's HP, MP and EXP
// gauges with their numbers, level, name and job, the boss's HP bar, the
// energy bar, the notification mark, the two pop-up menus and the quick-slot
// panel. It reads the player's statistics on every step and every frame.
class UIStatusBar : public UIElement {
public:
    static constexpr Type TYPE = STATUSBAR;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    // Height of the bar area above the bottom edge.
    static constexpr int16_t HEIGHT = 84;
    // How far above the bar an open menu still takes the cursor.
    static constexpr int16_t MENU_MARGIN = 300;
    // Steps the boss bar stays after the last report (2 seconds).
    static constexpr int32_t BOSS_STEPS = 250;
    // Steps the flash of a gauge lasts after its value dropped.
    static constexpr int16_t DROP_STEPS = 20;
    static constexpr int32_t MAX_ENERGY = 10000;

    // Without a player: the bar shows its art but no gauges' numbers.
    UIStatusBar();
    explicit UIStatusBar(const CharStats& stats);

    void draw(float alpha) const override;
    // Also ages the notifications and clears the mark once none is pending,
    // and rebuilds the quick slots every ninth step.
    void update() override;
    // The bar area and the quick slots above it.
    bool is_in_range(Point<int16_t> cursor) const override;
    // Over a quick slot: its tooltip, and the map below still gets the cursor.
    Cursor::State send_cursor(bool pressed, Point<int16_t> cursor) override;
    // Over a quick slot: hides its key from the slots (QuickBar.txt).
    void rightclick(Point<int16_t> cursor) override;
    // An icon dropped on a quick slot counts as dropped on the map.
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    Type get_type() const override { return TYPE; }

    // Either pop-up menu, the main menu or the settings menu, is open.
    bool is_menu_open() const { return menu_open_ || system_open_; }
    // Opens or closes the main menu; opening it closes the settings menu.
    void toggle_menu();
    // Closes both pop-up menus.
    void close_menus() {
        menu_open_ = false;
        system_open_ = false;
    }
    void toggle_quickslots() { quickslots_shown_ = !quickslots_shown_; }
    bool quickslots_shown() const { return quickslots_shown_; }

    // One key bound to a skill or an item, shown above the bar.
    struct QuickSlot {
        uint8_t key = 0;
        int32_t type = 0;  // KeyType SKILL or ITEM
        int32_t action = 0;

        bool operator==(const QuickSlot&) const = default;
    };
    // Slots are 36 pixels square and 39 apart.
    static constexpr int16_t QUICK_SLOT_SIZE = 36;
    static constexpr int16_t QUICK_SLOT_PITCH = 39;
    // Steps between two rebuilds of the quick slots, the rebuild's own not
    // counted.
    static constexpr int16_t QUICK_SLOT_REFRESH_STEPS = 8;
    // The shown slots from the keyboard's bindings and QuickBar.txt, in key
    // order, at most two rows; unchanged slots keep their labels and
    // cooldown covers.
    void refresh_quick_slots();
    // The top-left corner of a slot.
    Point<int16_t> quick_slot_position(size_t index) const;
    // The first slot whose square holds the cursor; -1 when none does, the
    // slots are hidden or a menu is open.
    int32_t quick_slot_at(Point<int16_t> cursor) const;
    const std::vector<QuickSlot>& get_quick_slots() const { return quick_slots_; }
    const std::vector<ShadowLabel>& get_cooldown_labels() const { return cooldown_labels_; }
    int16_t get_slots_per_row() const { return slots_per_row_; }
    // The name a quick slot shows for a game key code; its number when the
    // key has no name.
    static std::string key_label(uint8_t code);
    // Raises the notification mark.
    void notify() { notice_mark_ = true; }
    void clear_notice() { notice_mark_ = false; }
    bool has_notice_mark() const { return notice_mark_; }
    // The y of the bar area's top edge.
    int16_t get_top() const;
    // Where the toast cards stand: the notification button's corner, or
    // near the bottom right corner while the bar has no such button.
    Point<int16_t> get_notice_anchor() const;

    // A boss's HP report; a percent below 1 hides the boss bar at once.
    void show_boss_hp(const std::string& name, int8_t percent);
    bool is_boss_shown() const { return boss_timer_ > 0 && boss_gauge_.is_visible(); }
    float get_boss_fraction() const { return boss_fraction_; }
    const MobGauge& get_boss_gauge() const { return boss_gauge_; }

    const Gauge& get_hp_gauge() const { return hp_gauge_; }
    const Gauge& get_mp_gauge() const { return mp_gauge_; }
    const Gauge& get_exp_gauge() const { return exp_gauge_; }
    // Whether the HP or MP flash plays in the next frame.
    bool hp_flashing() const;
    bool mp_flashing() const;

    // The HP, MP and EXP fractions of the statistics (all 0 without a player).
    struct Fractions {
        float hp = 0.0f;
        float mp = 0.0f;
        float exp = 0.0f;
    };
    static Fractions fractions_of(const CharStats& stats);
    // The EXP number: "1234[18.17%]", the percentage cut after two decimals.
    static void format_exp(int64_t exp, float fraction, std::string& out);
    // A warning setting as a fraction: its value saturated at 100 percent.
    static float warning_threshold(uint8_t setting);

private:
    Fractions current() const;
    void draw_energy(Point<int16_t> pos, float alpha) const;
    void draw_job_background(Point<int16_t> pos) const;
    void draw_numbers(Point<int16_t> pos) const;
    void draw_quick_slots() const;
    void draw_quick_slot(size_t index) const;

    const CharStats* stats_ = nullptr;

    MobGauge boss_gauge_;
    float boss_fraction_ = 0.0f;
    int32_t boss_timer_ = 0;

    Gauge exp_gauge_;
    Gauge hp_gauge_;
    Gauge mp_gauge_;
    Texture energy_track_;
    Texture energy_cap_;
    Texture energy_fill_;
    Animation energy_effect_;
    bool has_energy_effect_ = false;
    Charset number_font_;
    Charset level_font_;
    Text job_text_;
    Text name_text_;
    Texture background_;
    Texture gauge_cover_;
    Texture ab_background_;
    Texture ab_cover_;
    Texture demon_background_;
    Texture kanna_background_;
    Texture zero_background_;
    Texture zero_ready_;
    Texture sao_level_background_;
    Animation hp_warning_;
    Animation hp_warning_ab_;
    Animation mp_warning_;
    Animation sp_notify_;
    Texture return_icon_;
    Texture notice_texture_;

    float last_hp_ = 0.0f;
    float last_mp_ = 0.0f;
    float last_exp_ = 0.0f;
    int16_t hp_drop_ = 0;
    int16_t mp_drop_ = 0;
    int16_t exp_drop_ = 0;

    // Kept so that an unchanged frame builds no new strings.
    mutable std::string number_buffer_;

    std::vector<QuickSlot> quick_slots_;
    // The rebuild's working list, kept between rebuilds.
    std::vector<QuickSlot> found_slots_;
    std::vector<Text> key_labels_;
    // Drawing moves their remembered values on.
    mutable std::vector<ShadowLabel> cooldown_labels_;
    int16_t slots_per_row_ = 0;
    int16_t refresh_countdown_ = 0;
    Texture slot_frame_;
    Charset count_font_;

    bool menu_open_ = false;
    bool system_open_ = false;
    bool quickslots_shown_ = true;
    bool notice_mark_ = false;
};

}  // namespace pq
