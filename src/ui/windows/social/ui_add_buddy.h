#pragma once

#include "app/core/rectangle.h"
#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The add-friend window: a character name, one of the buddy groups in use
// (chosen from a drop-down), and an optional nickname and memo. OK asks the
// server to add the buddy, or to move an existing buddy into the group, and
// keeps the nickname and memo on this machine when the name is already on
// the list.
class UIAddBuddy : public UIDragElement<PosADDBUDDY> {
public:
    static constexpr Type TYPE = ADDBUDDY;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = true;

    static constexpr int16_t WIDTH = 260;
    static constexpr int16_t HEIGHT = 247;
    static constexpr std::size_t MAX_GROUP_ROWS = 6;
    static constexpr std::size_t NAME_LIMIT = 13;
    static constexpr std::size_t NICKNAME_LIMIT = 13;
    static constexpr std::size_t MEMO_LIMIT = 80;

    enum Buttons : uint16_t { BT_OK = 0, BT_CANCEL = 1 };

    struct GroupRow {
        std::string name;
        Rectangle<int16_t> bounds;
    };

    UIAddBuddy(const std::string& name, const std::string& group, Point<int16_t> position);
    UIAddBuddy(const std::string& name, const std::string& group);
    explicit UIAddBuddy(Point<int16_t> position);
    UIAddBuddy();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // The OK action: sends the request and stores the nickname and memo.
    void submit();

    const std::string& get_group() const { return group_; }
    bool is_dropdown_open() const { return dropdown_open_; }
    const std::vector<GroupRow>& get_group_rows() const { return group_rows_; }
    Textfield& get_name_field() { return name_field_; }
    Textfield& get_nickname_field() { return nickname_field_; }
    Textfield& get_memo_field() { return memo_field_; }

private:
    // The groups offered, rebuilt from the buddy list at every draw.
    void build_group_rows() const;
    // Makes that field the focused one and the other two normal.
    void focus(Textfield& field);

    Texture box_texture_;
    Texture check_texture_;
    Text name_hint_;
    Text nickname_hint_;
    Text memo_hint_;
    mutable Text group_label_;
    mutable Text row_label_;
    Textfield name_field_;
    Textfield nickname_field_;
    Textfield memo_field_;
    std::string group_;
    bool dropdown_open_ = false;
    mutable Rectangle<int16_t> selector_area_;
    mutable std::vector<GroupRow> group_rows_;
    mutable std::vector<std::string> group_names_;
};

}  // namespace pq
