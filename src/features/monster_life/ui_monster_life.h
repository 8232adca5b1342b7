#pragma once

#include "app/core/settings.h"
#include "features/monster_life/unit_card_cache.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>

namespace pq {

// The monster farm: a strip of the first battle units to place, and the
// field with the placed monsters, which the player places, carries to a new
// place and takes off. Every action is a request; what it shows follows
// MonsterLifeState, which the server's answers rewrite.
class UIMonsterLife : public UIDragElement<PosMONSTERLIFE> {
public:
    static constexpr Type TYPE = MONSTERLIFE;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CLOSE = 0, BT_REMOVE = 1 };

    static constexpr int16_t STRIP_CELLS = 13;
    // Where farm coordinates start in the window, the largest placed
    // position and the largest cursor offset that still counts as the field.
    static constexpr Point<int16_t> FIELD_ORIGIN{9, 186};
    static constexpr int16_t FIELD_MAX_X = 404;
    static constexpr int16_t FIELD_MAX_Y = 304;
    static constexpr int16_t FIELD_REACH_X = 427;
    static constexpr int16_t FIELD_REACH_Y = 335;

    // Sends the visit of the player's own farm.
    UIMonsterLife();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    void refresh_title();
    const Texture& get_card(int32_t unit_id);

    int32_t get_selected_unit() const { return selected_unit_; }
    int32_t get_selected_monster() const { return selected_monster_; }
    int32_t get_moving_monster() const { return moving_monster_; }
    const Text& get_title_text() const { return title_text_; }
    const Text& get_message_text() const { return message_text_; }

private:
    Texture cover_;
    Texture default_art_;
    mutable UnitCardCache cards_;

    Text title_text_;
    Text message_text_;

    int32_t selected_unit_ = 0;
    int32_t selected_monster_ = 0;
    int32_t moving_monster_ = 0;
    int64_t shown_count_ = 0;
    uint8_t shown_result_ = 0;
    bool shown_loaded_ = false;
};

}  // namespace pq
