#pragma once

#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <array>
#include <cstdint>

namespace pq {

// Pours potions from one use-tab slot into the HP or MP flask, one or as
// many as fit, and switches the flask's auto-fill. It only asks the server;
// what it shows follows the flask state and the inventory every step. Moved
// by its title strip; the place is not saved.
class UIFlaskFill : public UIElement {
public:
    static constexpr Type TYPE = FLASKFILL;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t WIDTH = 300;
    static constexpr int16_t HEIGHT = 222;

    enum Buttons : uint16_t { BT_CLOSE = 0, BT_FILL_ONE = 1, BT_FILL_ALL = 2, BT_CANCEL = 3 };

    // A potion id and slot of 0 mean no potion chosen.
    UIFlaskFill(int32_t flask_id, int32_t potion_id, int32_t potion_slot);

    // What one potion restores of the kind ("hp", or "mp" when is_mp); 0
    // outside 2000000..2009999 and for missing or negative values.
    static int32_t potion_amount(int32_t potion_id, bool is_mp);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    bool send_icon(const Icon& icon, Point<int16_t> cursor) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Rebuilds the texts when the flask, the potion count or the auto-fill
    // changed, and enables or disables the fill buttons.
    void refresh();
    // Drops the auto-fill hint and hides the window.
    void close();

    int32_t get_flask_id() const { return flask_id_; }
    int32_t get_potion_id() const { return potion_id_; }
    int16_t get_potion_slot() const { return potion_slot_; }
    int32_t get_per_potion() const { return per_potion_; }
    float get_fill_fraction() const { return fill_fraction_; }
    const Text& get_title() const { return title_text_; }
    const Text& get_bank() const { return bank_text_; }
    const Text& get_potion_name() const { return potion_name_text_; }
    const Text& get_potion_line() const { return potion_text_; }
    const Text& get_status() const { return status_text_; }
    Button::State button_state(uint16_t id) const;
    // The bar fill's drawn width (0 draws none).
    int16_t bar_width() const;

private:
    bool is_mp() const;
    // The potions still in the chosen slot; 0 when it holds another item.
    int32_t potion_count() const;

    int32_t flask_id_;
    int32_t potion_id_;
    int16_t potion_slot_;
    int32_t per_potion_;
    int64_t change_key_ = -1;
    float fill_fraction_ = 0.0f;
    bool dragging_ = false;
    Point<int16_t> drag_offset_;
    bool tooltip_shown_ = false;
    bool auto_latch_ = false;

    Texture background_;
    Texture bar_fill_;
    Texture bar_frame_;
    // The auto box: off, on, off hovered, on hovered.
    std::array<Texture, 4> check_;
    Texture flask_icon_;
    Texture potion_icon_;

    Text auto_label_;
    Text title_text_;
    Text bank_text_;
    Text potion_name_text_;
    Text potion_text_;
    Text status_text_;
};

}  // namespace pq
