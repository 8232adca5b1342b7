#pragma once

#include "app/core/settings.h"
#include "features/monster_life/unit_card_cache.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>

namespace pq {

// The player's battle collection in pages of 30 slots, and the battle team.
// It only asks: the team is set by a request carrying the whole wanted team,
// and what it shows follows MonsterBattleState, which the server's answers
// rewrite.
class UIMonsterBattle : public UIDragElement<PosMONSTERBATTLE> {
public:
    static constexpr Type TYPE = MONSTERBATTLE;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t { BT_CLOSE = 0, BT_LEFT = 1, BT_RIGHT = 2, BT_SET_TEAM = 3 };

    static constexpr int16_t SLOTS_PER_PAGE = 30;
    static constexpr int16_t COLUMNS = 6;
    static constexpr size_t TEAM_LIMIT = 6;

    // The frame a slot shows.
    enum class SlotFrame { EMPTY, HIGHLIGHT, TEAM };

    // Sends the request for the collection.
    UIMonsterBattle();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Page count and the page and team texts, from the state.
    void refresh();
    // A unit's card art; empty when it has none.
    const Texture& get_card(int32_t unit_id);

    // The slot's origin relative to the window.
    static Point<int16_t> slot_origin(int16_t slot);
    SlotFrame frame_of(int16_t slot) const;

    int16_t get_page() const { return page_; }
    int16_t get_page_count() const { return page_count_; }
    int16_t get_hover_slot() const { return hover_slot_; }
    int16_t get_selected_slot() const { return selected_slot_; }
    const Text& get_page_text() const { return page_text_; }
    const Text& get_message_text() const { return message_text_; }
    const Text& get_team_text() const { return team_text_; }
    size_t cached_cards() const { return cards_.size(); }

private:
    // The collection index a slot of the current page shows (may be past the end).
    int64_t entry_of(int16_t slot) const;
    // The slot whose hit box holds a point relative to the window; -1 when none.
    static int16_t slot_at(Point<int16_t> rel);

    Texture new_slot_;
    Texture select_;
    Texture selected_slot_art_;
    Texture bamon_mark_;
    Texture bamon_name_;
    Texture tier_title_;
    mutable UnitCardCache cards_;

    Text page_text_;
    Text message_text_;
    Text team_text_;

    int16_t page_ = 0;
    int16_t page_count_ = 1;
    int16_t hover_slot_ = -1;
    int16_t selected_slot_ = -1;
    int64_t shown_count_ = 0;
    uint8_t shown_result_ = 0;
};

}  // namespace pq
