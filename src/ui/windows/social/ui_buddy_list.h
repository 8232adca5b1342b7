#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_drag_element.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pq {

class BuddyList;

// The friends window: the player's buddies as one flat list, online buddies
// first and then by name, each row with its status icon, name and channel,
// under a title that counts the online buddies. The rows are rebuilt from
// the player's buddy list on every step while the window is shown.
class UIBuddyList : public UIDragElement<PosBUDDYLIST> {
public:
    static constexpr Type TYPE = BUDDYLIST;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    static constexpr std::size_t SHOWN_ROWS = 7;
    static constexpr int16_t ROW_TOP = 115;
    static constexpr int16_t ROW_PITCH = 24;

    enum Buttons : uint16_t { BT_CLOSE = 0, BT_ADD_FRIEND = 1, BT_REMOVE = 2 };

    struct BuddyRow {
        int32_t id = 0;
        std::string name;
        int32_t channel = -1;
        bool online = false;
    };

    UIBuddyList();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Reads the player's buddy list again and sorts the rows.
    void refresh();

    // Online before offline, then by name in unsigned byte order, a name
    // before any longer name it begins.
    static bool compare_rows(const BuddyRow& a, const BuddyRow& b);
    // "Ch.1" for channel 0, "Offline" for an offline row.
    static std::string channel_text(const BuddyRow& row);

    const std::vector<BuddyRow>& get_rows() const { return rows_; }
    const Text& get_title() const { return title_; }
    // The id of the chosen buddy; empty when none is chosen or she left.
    std::optional<int32_t> get_selected() const { return selected_; }

private:
    // The shown row that holds the buddy, or -1.
    int32_t shown_index_of(int32_t buddy_id) const;

    std::array<Texture, SHOWN_ROWS> row_backgrounds_;
    std::array<Texture, 2> status_icons_;
    Texture line_;
    Texture strip_;
    std::vector<BuddyRow> rows_;
    // One name and one channel text per shown row, so that an unchanged row
    // lays out nothing again.
    mutable std::array<Text, SHOWN_ROWS> names_;
    mutable std::array<Text, SHOWN_ROWS> channels_;
    Text title_;
    std::string title_source_;
    // Kept by buddy id so that a re-sort moves the highlight with the buddy.
    std::optional<int32_t> selected_;
};

}  // namespace pq
