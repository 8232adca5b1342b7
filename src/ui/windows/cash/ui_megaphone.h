#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstdint>

namespace pq {

// The kind of a megaphone item: the thousands digit of its id.
int32_t megaphone_kind(int32_t item_id);

// Composes the message of a plain, super or three-line megaphone and sends
// it; the super and three-line ones carry the whisper tick. The item window
// builds it anew for every use and hands it the item with set_item.
class UIMegaphone : public UIDragElement<PosMEGAPHONE> {
public:
    static constexpr Type TYPE = MEGAPHONE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CANCEL = 0, BT_OK = 1 };

    static constexpr int32_t SUPER_KIND = 2;
    static constexpr int32_t THREE_LINE_KIND = 7;
    static constexpr size_t LINE_LIMIT = 60;

    UIMegaphone();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // The megaphone item of the cash tab; clears the text and the tick.
    void set_item(int16_t slot, int32_t item_id);
    // Sends the message (nothing when there is none) and closes.
    void send();
    // Focuses line n of the used lines (n beyond them: the first).
    void focus_line(int32_t n);

    bool get_whisper() const { return whisper_; }
    int16_t get_item_slot() const { return item_slot_; }
    int32_t get_item_id() const { return item_id_; }
    Textfield& get_line(size_t n) { return lines_[n]; }
    // One line, or three for the three-line megaphone.
    size_t used_lines() const;
    bool shows_super_background() const { return super_background_; }

private:
    void close();

    std::array<Textfield, 3> lines_;
    Text title_;
    bool whisper_ = false;
    int16_t item_slot_ = 0;
    int32_t item_id_ = 0;
    bool super_background_ = false;
};

}  // namespace pq
