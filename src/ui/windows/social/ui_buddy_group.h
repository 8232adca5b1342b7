#pragma once

#include "app/core/rectangle.h"
#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace pq {

// The group window: every buddy with her group. The player ticks buddies,
// then types a group name and presses OK, or double-clicks a listed group
// and confirms; each ticked buddy is then asked into that group, one
// request each.
class UIBuddyGroup : public UIDragElement<PosBUDDYGROUP> {
public:
    static constexpr Type TYPE = BUDDYGROUP;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = true;

    static constexpr int16_t WIDTH = 264;
    static constexpr int16_t HEIGHT = 382;
    static constexpr int16_t FIRST_ROW = 124;
    static constexpr int16_t ROW_PITCH = 21;
    static constexpr int16_t ROW_HEIGHT = 18;
    static constexpr int16_t BAND_TOP = 107;
    static constexpr int16_t BAND_BOTTOM = 270;
    static constexpr int32_t UNSCROLLED_ROWS = 7;

    enum Buttons : uint16_t { BT_OK = 0, BT_CANCEL = 1 };
    enum Popup : uint8_t { NONE = 0, NEED_NAME = 1 };

    struct BuddyRow {
        int32_t id = 0;
        std::string name;
        std::string group;
        Rectangle<int16_t> name_cell;
        Rectangle<int16_t> group_cell;
    };

    explicit UIBuddyGroup(Point<int16_t> position);
    UIBuddyGroup();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    void doubleclick(Point<int16_t> cursor) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double amount) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Asks every ticked buddy still on the list into the group, in id
    // order, and clears the ticks.
    void move_selected(const std::string& group);

    const std::vector<BuddyRow>& get_rows() const { return rows_; }
    const std::set<int32_t>& get_selected() const { return selected_; }
    int16_t get_scroll() const { return scroll_; }
    Popup get_popup() const { return popup_; }
    const std::string& get_hovered_group() const { return hovered_group_; }
    Textfield& get_group_field() { return group_field_; }

private:
    // Rebuilds the rows from the buddy list and clamps the scroll.
    void build_rows() const;
    // Whether the row's top lies in the visible band.
    bool is_visible(const BuddyRow& row) const;

    Popup popup_ = NONE;
    Texture need_name_texture_;
    Texture box_texture_;
    Texture check_texture_;
    // One name and one group text per visible place, so that an unchanged
    // row lays out nothing again.
    static constexpr std::size_t VISIBLE_PLACES = 8;
    mutable std::array<Text, VISIBLE_PLACES> name_texts_;
    mutable std::array<Text, VISIBLE_PLACES> group_texts_;
    Textfield group_field_;
    mutable std::vector<BuddyRow> rows_;
    std::set<int32_t> selected_;
    mutable int16_t scroll_ = 0;
    std::string hovered_group_;
};

}  // namespace pq
