#pragma once

#include "render/animation.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"
#include "ui/widgets/charset.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/shadow_label.h"

#include <array>
#include <cstdint>
#include <span>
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

    // Height of the bar area above the bottom edge, in each skin.
    static constexpr int16_t HEIGHT = 84;
    static constexpr int16_t CLASSIC_HEIGHT = 71;
    // How far above the bar an open menu still takes the cursor.
    static constexpr int16_t MENU_MARGIN = 300;
    // Steps the boss bar stays after the last report (2 seconds).
    static constexpr int32_t BOSS_STEPS = 250;
    // Steps the flash of a gauge lasts after its value dropped.
    static constexpr int16_t DROP_STEPS = 20;
    static constexpr int32_t MAX_ENERGY = 10000;

    // Button ids: the row, the two menus' entries and the classic skin's
    // extra buttons.
    enum Buttons : uint16_t {
        BT_MTS = 2,
        BT_MENU = 3,
        BT_SYSTEM = 4,
        BT_STATS = 6,
        BT_QUEST = 7,
        BT_INVENTORY = 8,
        BT_EQUIPS = 9,
        BT_SKILLS = 10,
        BT_CHANNEL = 11,
        BT_KEYS = 12,
        BT_NOTICE = 13,
        BT_SLOTS_OPEN = 20,
        BT_SLOTS_CLOSE = 21,
        // 22 to 33: the main menu, top to bottom.
        MENU_STATS = 22,
        MENU_SKILLS = 23,
        MENU_QUESTS = 24,
        MENU_ITEMS = 25,
        MENU_EQUIPS = 26,
        MENU_COMMUNITY = 27,
        MENU_EVENT = 28,
        MENU_RANKING = 29,
        MENU_EPISODES = 30,
        MENU_MESSENGER = 31,
        MENU_MONSTER_BATTLE = 32,
        MENU_MONSTER_LIFE = 33,
        // 34 to 38: the settings menu.
        SYSTEM_CHANNEL = 34,
        SYSTEM_QUIT = 35,
        SYSTEM_JOYPAD = 36,
        SYSTEM_KEYS = 37,
        SYSTEM_OPTIONS = 38,
        BT_PARTY = 39,
        BT_GUILD = 40,
    };
    // Opacity gained or lost per step while a menu fades: eight steps.
    static constexpr float MENU_FADE_STEP = 0.125f;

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
    // The slots lie over the map: a double click on a slot over a monster
    // opens that monster's card, as on the map itself.
    void doubleclick(Point<int16_t> cursor) override;
    // The buttons and menu entries: the menus, the quick slots or a window.
    Button::State button_pressed(uint16_t id) override;
    // Escape closes both menus; the UI offers keys while one is open.
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }
    // The classic skin places its buttons for the new width.
    void update_screen(int16_t width, int16_t height) override;

    // The classic skin is in use: the archive has no main bar.
    bool is_classic() const { return classic_; }
    int16_t bar_height() const { return classic_ ? CLASSIC_HEIGHT : HEIGHT; }
    // The classic menus' top-left corners, relative to the bar's position.
    Point<int16_t> get_classic_menu_position() const { return menu_position_; }
    Point<int16_t> get_classic_system_position() const { return system_position_; }
    // The classic numbers' glyphs for a text: "%", "/", "[" and "]" become
    // "p", "s", "L" and "R".
    static void map_classic_glyphs(std::string& text);

    // Either pop-up menu, the main menu or the settings menu, is open.
    bool is_menu_open() const { return menu_open_ || system_open_; }
    // Opens or closes the main menu; opening it closes the settings menu.
    void toggle_menu();
    // Closes both pop-up menus.
    void close_menus() {
        menu_open_ = false;
        system_open_ = false;
    }
    // Opens or closes the settings menu; opening it closes the main menu.
    void toggle_system_menu();
    void toggle_quickslots();
    bool quickslots_shown() const { return quickslots_shown_; }
    bool is_main_menu_open() const { return menu_open_; }
    bool is_system_menu_open() const { return system_open_; }
    float get_menu_alpha() const { return menu_alpha_; }
    float get_system_alpha() const { return system_alpha_; }
    // A button of the bar; null when it has none of that id.
    const Button* get_button(uint16_t id) const;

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
    // The main skin's buttons and menu panels.
    void load_menus();
    // Moves the menus' opacity one step and lets only a fully open menu's
    // entries take clicks.
    void update_menus();
    // The buttons outside the menus.
    void draw_row_buttons() const;
    void draw_menus() const;
    void draw_menu(std::span<const uint16_t> entries, const std::array<Texture, 3>& panel, float alpha) const;
    // Buttons 20 and 21 follow whether the quick slots are shown.
    void update_quick_slot_buttons();

    // The classic skin, from StatusBar.img.
    void load_classic();
    void place_classic_buttons();
    void draw_classic(float alpha) const;
    void draw_classic_menu(std::span<const uint16_t> ids, std::span<const Text> labels, Point<int16_t> corner,
                           float opacity) const;
    void draw_crystals(Point<int16_t> gauge_origin) const;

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
    float menu_alpha_ = 0.0f;
    float system_alpha_ = 0.0f;
    // Top, middle and bottom of each menu's background.
    std::array<Texture, 3> menu_panel_;
    std::array<Texture, 3> system_panel_;
    bool classic_ = false;

    Texture classic_background_;
    Texture graduation_;
    Texture gauge_labels_;
    Texture memo_box_;
    Texture memo_icon_;
    Texture memo_alert_icon_;
    Animation hp_flash_;
    Animation mp_flash_;
    Animation skill_key_anim_;
    // The classic menus' row labels, laid out once so a frame builds no text.
    std::array<Text, 4> main_labels_;
    std::array<Text, 4> system_labels_;
    // The crystal counter in light blue below the maximum, white at it, and
    // the count last written into them.
    mutable Text crystals_cold_;
    mutable Text crystals_full_;
    mutable int32_t crystals_written_ = 0;
    int16_t placed_width_ = 0;
    Point<int16_t> skill_key_position_;
    Point<int16_t> memo_position_;
    Point<int16_t> menu_position_;
    Point<int16_t> system_position_;
    bool quickslots_shown_ = true;
    bool notice_mark_ = false;
};

}  // namespace pq
