#pragma once

#include "app/core/point.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/widgets/button.h"
#include "render/solid_shapes.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pq {

// A drop-down list: a box showing the selected option and, while open, the
// list of all options under it, from which the mouse picks one. It lives in
// its window's button map; the window opens and closes the list (through
// toggle_pressed) and sends the mouse to it while open and in_combobox.
class PelkoComboBox : public Button {
public:
    // type: the art, UI.nx Basic.img "ComboBox" (type 1) or "ComboBox<type>".
    // A default option beyond the list is taken as the last option.
    PelkoComboBox(uint8_t type, std::vector<std::string> options, uint16_t default_option,
                  Point<int16_t> parent_position, Point<int16_t> position, int16_t rwidth);

    // Drawing and hit tests use the parent position given at construction.
    void draw(Point<int16_t> ignored) const override;
    void update() override {}
    Rectangle<int16_t> bounds(Point<int16_t> ignored) const override;
    int16_t width() const override;
    Point<int16_t> origin() const override;
    // The mouse over the open list: the first event over a row lights it,
    // the next shows the highlight, a click on a lit row picks it.
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    // True over the open list's area.
    bool in_combobox(Point<int16_t> cursor) override;
    uint16_t get_selected() const override { return selected_; }

    // Picks an option and closes the list.
    void select(uint16_t index);

    // The text shown in the closed box.
    const std::string& get_selected_text() const { return selected_text_.get_text(); }

private:
    enum Part { LEFT = 0, CENTER = 1, RIGHT = 2 };

    const Texture& piece(Part part) const { return textures_[static_cast<size_t>(state_) * 3 + part]; }
    Point<int16_t> base() const { return parent_position_ + position_; }

    std::array<Texture, NUM_STATES * 3> textures_;
    std::vector<std::string> options_;
    std::vector<Text> option_texts_;
    Text selected_text_;
    ColorBox list_border_;
    ColorBox list_fill_;
    ColorBox row_highlight_;
    int16_t rwidth_ = 0;
    std::map<uint16_t, std::unique_ptr<Button>> rows_;
    int16_t highlight_y_ = 0;
    bool highlight_shown_ = false;
    uint16_t highlight_row_ = 0;
    uint16_t selected_ = 0;
    Point<int16_t> text_offset_;
    Point<int16_t> parent_position_;
};

}  // namespace pq
