#pragma once

#include "render/solid_shapes.h"
#include "render/text.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_element.h"

#include <cstdint>
#include <string>

namespace pq {

// A buddy's nickname and memo, kept on this machine only: OK, or Enter in
// the memo, stores both in the local memo store; nothing goes to the server.
class UIBuddyNickname : public UIElement {
public:
    static constexpr Type TYPE = BUDDYNICKNAME;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t { BT_CLOSE = 0, BT_OK = 1 };

    UIBuddyNickname(int32_t buddy_id, std::string name);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Stores both fields and closes.
    void save();

    int32_t get_buddy_id() const { return buddy_id_; }
    Textfield& get_nickname_field() { return nickname_field_; }
    Textfield& get_memo_field() { return memo_field_; }

private:
    int32_t buddy_id_;
    std::string name_;
    Text name_hint_;
    Text memo_hint_;
    ColorBox memo_backdrop_;
    Textfield nickname_field_;
    Textfield memo_field_;
};

}  // namespace pq
