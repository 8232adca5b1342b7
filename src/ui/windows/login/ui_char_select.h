#pragma once

#include "character/look/char_look.h"
#include "net/handlers/login/login_records.h"
#include "render/animation.h"
#include "render/sprite.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"
#include "ui/widgets/charset.h"
#include "ui/widgets/name_tag.h"
#include "ui/widgets/outlined_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The account's characters, three to a page on pedestals, with name plates,
// the page indicator, the chosen world's badge, the slot panel and the
// selected character's name and level. Select and delete start the
// secondary-password flows (ui_char_select_pic.cpp), which build every
// packet this window sends. Laid out on an 800 x 600 design scaled to the
// screen once, centred vertically only; worked with the mouse alone.
//
// Every index check runs on the list's own size: the server's count byte is
// kept for the slot panel only, so a count that disagrees with the entries
// (or wraps at 127) never indexes past them.
class UICharSelect : public UIElement {
public:
    static constexpr Type TYPE = CHARSELECT;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_SELECT = 0,
        BT_NEW = 1,
        BT_DELETE = 2,
        BT_PAGE_LEFT = 3,
        BT_PAGE_RIGHT = 4,
        BT_QUIT = 8,
        BT_PEDESTAL0 = 9,
    };

    // Secondary-password modes of the account.
    enum PicMode : int8_t { PIC_UNREGISTERED = 0, PIC_REQUIRED = 1, PIC_NONE = 2 };

    // Notices of the flows.
    static constexpr uint16_t NOTICE_DELETE_QUESTION = 13;
    static constexpr uint16_t NOTICE_PIC_MISMATCH = 41;
    static constexpr uint16_t NOTICE_DELETE_ADVANCED = 55;
    static constexpr uint16_t NOTICE_DELETE_NO_PIC = 94;
    static constexpr uint16_t NOTICE_REGISTER_PIC = 95;

    static constexpr int16_t PANEL_TIME = 7000;
    static constexpr int16_t PANEL_SLIDE = 23;

    UICharSelect(std::vector<CharEntry> characters, int8_t character_count, int32_t slot_count, int8_t pic_mode);
    ~UICharSelect() override = default;

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    void doubleclick(Point<int16_t> cursor) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    Type get_type() const override { return TYPE; }

    void add_character(CharEntry entry);
    void after_add_character();
    void remove_character(int32_t character_id);
    void refresh_slot_count();

    // The flows of the select and delete buttons.
    void start_select();
    void start_delete();
    void start_pic_registration();

    const std::vector<CharEntry>& get_characters() const { return characters; }
    int64_t get_selected() const { return selected; }
    int32_t get_page() const { return page; }
    int32_t get_page_count() const { return page_count; }
    int16_t get_panel_offset() const { return panel_offset; }
    std::string slot_count_text() const;
    const NameTag& get_name_tag(size_t index) const { return name_tags[index]; }
    const CharLook& get_look(size_t index) const { return looks[index]; }
    const OutlinedText& get_name_label() const { return name_label; }
    const OutlinedText& get_level_label() const { return level_label; }
    Point<int16_t> to_screen(int16_t x, int16_t y) const;
    // A design offset multiplied by the scale, each part cut toward zero.
    Point<int16_t> scaled(int16_t x, int16_t y) const;

private:
    // The number of characters as a signed count, for index comparisons.
    int32_t size() const { return static_cast<int32_t>(characters.size()); }
    // The character id of the selected entry; only when selected < size().
    int32_t selected_id() const { return characters[static_cast<size_t>(selected)].id; }
    void show_selected();
    void deselect(int64_t index);
    // The index of the page's first pedestal, wide enough for any slot count.
    int64_t first_on_page() const { return int64_t{3} * page; }
    void refresh_page_buttons();
    void select_last_on_page();
    void draw_drifting(const Texture& texture, Point<int16_t> base, float speed) const;
    static std::string two_digits(int64_t value);

    struct DriftLayer {
        Texture texture;
        Point<int16_t> base;
        float speed;
    };

    float fit_scale = 1.0f;
    Point<int16_t> offset;
    Point<int16_t> ui_size;
    Texture background;
    std::array<DriftLayer, 2> drift_layers;
    float drift = 0.0f;
    std::vector<CharEntry> characters;
    int32_t character_count = 0;
    int32_t slot_count = 0;
    int8_t pic_mode = 0;
    Text version;
    // Indices of pedestals, not only of characters: the last page of the
    // largest slot count reaches past the int32 range.
    int64_t selected = 0;
    int32_t page = 0;
    int32_t page_count = 0;
    std::vector<Sprite> badge;
    Point<int16_t> badge_position = {8, 90};
    Point<int16_t> badge_size;
    Texture slot_panel;
    OutlinedText slot_count_label;
    int16_t panel_timer = 0;
    int16_t panel_offset = 0;
    bool panel_autohide = true;
    Point<int16_t> page_position = {247, 462};
    Texture page_base;
    Charset page_digits;
    NxNode digit_places;
    NxNode name_tag_src;
    // One preview and one name plate per character, in the order of
    // characters.
    std::vector<CharLook> looks;
    std::vector<NameTag> name_tags;
    Animation empty_slot;
    std::array<Animation, 2> select_effects;
    Texture info_panel;
    OutlinedText name_label;
    OutlinedText level_label;
};

}  // namespace pq
