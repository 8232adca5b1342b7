#pragma once

#include "app/core/rectangle.h"
#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The party invite list: the player's online buddies and the other players
// on the map, in columns of name, job and level that the player orders by
// their headers, each row with its own invite button, and a field to invite
// a typed name. The list is rebuilt on every draw, so it follows buddies and
// characters coming and going without any event.
class UIPartyInvite : public UIDragElement<PosPARTYINVITE> {
public:
    static constexpr Type TYPE = PARTYINVITE;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t { BT_CLOSE, BT_INVITE_NAME, BT_NAME, BT_JOB, BT_LEVEL };
    enum SortKey : int32_t { DEFAULT, NAME, JOB, LEVEL };
    static constexpr int16_t SHOWN_ROWS = 10;

    struct Candidate {
        std::string name;
        std::string job_name;  // empty for a buddy
        int16_t level = 0;     // 0 for a buddy
        Rectangle<int16_t> invite_bounds;  // all 0 while not shown
    };

    UIPartyInvite();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Rebuilds, dedupes and orders the rows and places the shown rows'
    // invite buttons.
    void refresh_candidates() const;
    // Invites the named player; an empty name sends nothing.
    static void invite(const std::string& name);

    const std::vector<Candidate>& get_candidates() const { return candidates_; }
    int16_t get_first_row() const { return first_row_; }
    SortKey get_sort_key() const { return sort_key_; }
    bool is_ascending() const { return ascending_; }
    Textfield& get_name_field() { return name_field_; }

private:
    void sort_candidates() const;
    void clamp_first_row() const;

    Textfield name_field_;
    std::array<Texture, 5> backgrounds_;
    Texture row_invite_;
    Texture row_invite_hover_;
    mutable Text row_text_;
    // Rebuilt on every draw; the storage is kept from frame to frame.
    mutable std::vector<Candidate> candidates_;
    mutable std::vector<MapCharacterSummary> on_map_;
    // Row indices ordered by name, to find repeated names.
    mutable std::vector<uint32_t> by_name_;
    mutable std::vector<uint8_t> dropped_;
    mutable int16_t first_row_ = 0;
    int16_t hovered_row_ = -1;
    SortKey sort_key_ = DEFAULT;
    bool ascending_ = true;
};

}  // namespace pq
