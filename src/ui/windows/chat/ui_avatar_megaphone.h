#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace pq {

// The composer of an avatar megaphone: four lines that go out with the
// item's place and id. Sending, Cancel and Escape close it.
class UIAvatarMegaphone : public UIDragElement<PosAVATARMEGAPHONE> {
public:
    static constexpr Type TYPE = AVATARMEGAPHONE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr size_t LINE_COUNT = 4;
    static constexpr size_t LINE_LIMIT = 60;
    // The id range of avatar megaphone items.
    static constexpr int32_t FIRST_ITEM = 5390000;
    static constexpr int32_t LAST_ITEM = 5399999;

    UIAvatarMegaphone();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // The megaphone to use; the lines start empty with the first focused.
    void set_item(int16_t slot, int32_t item_id);
    void focus_line(size_t index);
    // Sends the lines (nothing when all are empty or no item is set) and
    // closes the window.
    void send_megaphone();

    Textfield& line_field(size_t index) { return line_fields_[index]; }
    size_t get_current_line() const { return current_line_; }

private:
    void close();

    std::array<Textfield, LINE_COUNT> line_fields_;
    Text title_;
    size_t current_line_ = 0;
    // Sent as the packet's last byte; always 0 from this window.
    uint8_t flag_ = 0;
    int16_t slot_ = 0;
    int32_t item_id_ = 0;
};

}  // namespace pq
