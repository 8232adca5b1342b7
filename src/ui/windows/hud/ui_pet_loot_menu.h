#pragma once

#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// The pop-up list of the levels from which the pets may pick up gear, as
// the server offers them. A click on a row asks the server for that level;
// the rows and the highlight follow the server's answer every step. It
// stays inside the screen.
class UIPetLootMenu : public UIElement {
public:
    static constexpr Type TYPE = PETLOOTMENU;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = false;

    static constexpr int16_t WIDTH = 200;
    static constexpr int16_t ROW_HEIGHT = 26;
    // The height without rows: the title above and the note below them.
    static constexpr int16_t FRAME_HEIGHT = 98;

    enum Buttons : uint16_t { BT_CLOSE = 0 };

    // Opened with its top-left corner at the anchor, pushed inside the screen.
    explicit UIPetLootMenu(Point<int16_t> anchor);

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t buttonid) override;
    void remove_cursor() override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Asks for the level of a row unless it is the current one.
    void choose(size_t row);

    // "Lv 30 and up", or "All gear" for 0 and below.
    static std::string row_label(int16_t level);

    const std::vector<int16_t>& get_levels() const { return levels_; }
    const std::vector<Text>& get_row_texts() const { return row_texts_; }
    int16_t get_current_level() const { return current_level_; }
    int16_t get_hovered_row() const { return hovered_row_; }

private:
    void rebuild_rows(const std::vector<int16_t>& levels);

    Texture top_;
    Texture mid_;
    Texture bottom_;
    Texture row_off_;
    Texture row_hover_;
    Texture row_on_;
    Text title_text_;
    Text info_text_;
    std::vector<int16_t> levels_;
    std::vector<Text> row_texts_;
    std::vector<Text> row_texts_selected_;
    int16_t current_level_ = -1;
    int16_t hovered_row_ = -1;
    Point<int16_t> anchor_;
};

}  // namespace pq
