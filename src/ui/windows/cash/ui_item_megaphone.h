#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>

namespace pq {

// Composes the message of an item megaphone, which may show an item of the
// player's inventory: the player drops one of the item window's icons on
// the dialog, and a click on the item box takes it off again.
class UIItemMegaphone : public UIDragElement<PosITEMMEGAPHONE> {
public:
    static constexpr Type TYPE = ITEMMEGAPHONE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CANCEL = 0, BT_OK = 1 };

    static constexpr size_t LINE_LIMIT = 60;

    UIItemMegaphone();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    // Attaches an item of the inventory; other icons are ignored. The drop
    // is always taken.
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // The megaphone item of the cash tab; clears the text, the tick and the
    // attached item.
    void set_item(int16_t slot, int32_t item_id);
    // Sends the message (nothing when there is none) and closes.
    void send();

    bool get_whisper() const { return whisper_; }
    int16_t get_item_slot() const { return item_slot_; }
    int32_t get_item_id() const { return item_id_; }
    int8_t get_attached_type() const { return attached_type_; }
    int16_t get_attached_slot() const { return attached_slot_; }
    Textfield& get_line() { return line_; }

private:
    void close();
    void detach();

    Textfield line_;
    Texture check_;
    Text title_;
    bool whisper_ = false;
    int16_t item_slot_ = 0;
    int32_t item_id_ = 0;
    int8_t attached_type_ = 0;
    int16_t attached_slot_ = 0;
    Texture attached_icon_;
};

}  // namespace pq
