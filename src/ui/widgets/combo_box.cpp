#include "ui/widgets/combo_box.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/widgets/button_sound.h"

#include <utility>

namespace pq {

PelkoComboBox::PelkoComboBox(uint8_t type, std::vector<std::string> options, uint16_t default_option,
                             Point<int16_t> parent_position, Point<int16_t> position, int16_t rwidth)
    : Button(position), options_(std::move(options)), rwidth_(rwidth), parent_position_(parent_position) {
    const NxNode src = nx_ui["Basic.img"][type == 1 ? std::string("ComboBox") : "ComboBox" + std::to_string(type)];
    const std::pair<const char*, State> states[] = {
        {"pressed", PRESSED}, {"mouseOver", MOUSEOVER}, {"normal", NORMAL}, {"disabled", DISABLED}};
    for (const auto& [node, state] : states) {
        for (int part = 0; part < 3; ++part) {
            textures_[static_cast<size_t>(state) * 3 + part] = Texture(src[node][part]);
        }
    }

    for (const std::string& option : options_) {
        option_texts_.emplace_back(Text::REGULAR_12, Text::LEFT, Text::BLACK, option, 0, true, 0);
    }

    // A starting option beyond the list would show and report an option
    // that does not exist.
    const auto count = static_cast<uint16_t>(options_.size());
    selected_ = count == 0 ? 0 : (default_option < count ? default_option : static_cast<uint16_t>(count - 1));
    const std::string shown = count == 0 ? std::string() : options_[selected_];
    if (type == 7) {
        text_offset_ = Point<int16_t>(11, 2);
        selected_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, shown, 0, true, 0);
    } else {
        text_offset_ = Point<int16_t>(2, -3);
        selected_text_ = Text(Text::REGULAR_12, Text::LEFT, Text::BLACK, shown, 0, true, 0);
    }

    const auto box_width = static_cast<int16_t>(piece(LEFT).width() + piece(RIGHT).width() + rwidth_);
    const auto list_height = static_cast<int16_t>(count * 16);
    list_border_ = ColorBox(box_width, list_height, Text::MEDIUM_GREY, 1.0f);
    list_fill_ = ColorBox(static_cast<int16_t>(box_width - 2), static_cast<int16_t>(list_height - 2),
                         Text::OFF_WHITE, 1.0f);
    row_highlight_ = ColorBox(static_cast<int16_t>(box_width - 2), 14, Text::STONE, 1.0f);

    const Point<int16_t> b = base();
    for (uint16_t i = 0; i < count; ++i) {
        const Point<int16_t> row(static_cast<int16_t>(b.x() + 1),
                                 static_cast<int16_t>(b.y() + piece(LEFT).height() + 1 + 16 * i));
        rows_[i] = std::make_unique<AreaButton>(row, Point<int16_t>(static_cast<int16_t>(box_width - 2), 14));
    }
}

void PelkoComboBox::draw(Point<int16_t>) const {
    if (!active_) {
        return;
    }
    const Point<int16_t> b = base();
    piece(LEFT).draw(DrawParams(b));

    int32_t x = b.x() + piece(LEFT).width();
    const int16_t cw = piece(CENTER).width();
    if (cw > 0 && cw < rwidth_) {
        for (int32_t total = cw; total < rwidth_; total += cw) {
            piece(CENTER).draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x), b.y())));
            x += cw;
        }
    }
    piece(RIGHT).draw(DrawParams(Point<int16_t>(static_cast<int16_t>(x), b.y())));
    selected_text_.draw(DrawParams(b + text_offset_));

    if (pressed_) {
        const auto t = static_cast<int16_t>(b.y() + piece(LEFT).height());
        list_border_.draw(DrawParams(Point<int16_t>(b.x(), static_cast<int16_t>(t + 2))));
        list_fill_.draw(DrawParams(Point<int16_t>(static_cast<int16_t>(b.x() + 1), static_cast<int16_t>(t + 3))));
        if (highlight_shown_) {
            row_highlight_.draw(DrawParams(
                Point<int16_t>(static_cast<int16_t>(b.x() + 1), static_cast<int16_t>(t + 3 + highlight_y_))));
        }
        for (size_t i = 0; i < option_texts_.size(); ++i) {
            option_texts_[i].draw(DrawParams(Point<int16_t>(static_cast<int16_t>(b.x() + 6),
                                                            static_cast<int16_t>(t + 16 * i - 4))));
        }
    }
}

Rectangle<int16_t> PelkoComboBox::bounds(Point<int16_t>) const {
    const Point<int16_t> left_top = base() - piece(LEFT).get_origin();
    return {left_top, left_top + Point<int16_t>(width(), piece(LEFT).height())};
}

int16_t PelkoComboBox::width() const {
    return static_cast<int16_t>(piece(LEFT).width() + rwidth_ + piece(RIGHT).width());
}

Point<int16_t> PelkoComboBox::origin() const { return piece(LEFT).get_origin(); }

bool PelkoComboBox::in_combobox(Point<int16_t> cursor) {
    const Point<int16_t> b = base();
    const int32_t x0 = b.x() + 1;
    const int32_t y0 = b.y() + piece(LEFT).height() + 1;
    const int32_t x1 = x0 - 2 + width();
    const int32_t y1 = y0 + static_cast<int32_t>(options_.size()) * 16 - 2;
    if (x0 == x1 && y0 == y1) {
        return false;
    }
    return cursor.x() >= x0 && cursor.x() <= x1 && cursor.y() >= y0 && cursor.y() <= y1;
}

Cursor::State PelkoComboBox::send_cursor(bool clicked, Point<int16_t> cursor) {
    highlight_shown_ = false;
    if (highlight_row_ < option_texts_.size()) {
        option_texts_[highlight_row_].change_color(Text::BLACK);
    }
    Cursor::State result = clicked ? Cursor::CLICKING : Cursor::IDLE;

    for (auto& [index, row] : rows_) {
        const Rectangle<int16_t> box = row->bounds(Point<int16_t>());
        if (row->is_active() && !box.empty() && box.contains(cursor)) {
            if (row->get_state() == NORMAL) {
                play_widget_sound(WidgetSound::BT_MOUSE_OVER);
                row->set_state(MOUSEOVER);
                result = Cursor::CANCLICK;
            } else if (row->get_state() == MOUSEOVER) {
                if (clicked) {
                    play_widget_sound(WidgetSound::BT_MOUSE_CLICK);
                    select(index);
                    row->set_state(NORMAL);
                    result = Cursor::IDLE;
                } else {
                    highlight_y_ = static_cast<int16_t>(index * 16);
                    highlight_shown_ = true;
                    highlight_row_ = index;
                    option_texts_[index].change_color(Text::WHITE);
                    result = Cursor::CANCLICK;
                }
            }
        } else if (row->get_state() == MOUSEOVER) {
            row->set_state(NORMAL);
        }
    }
    return result;
}

void PelkoComboBox::select(uint16_t index) {
    if (index < options_.size()) {
        selected_ = index;
        selected_text_.change_text(options_[index]);
    }
    toggle_pressed();
}

}  // namespace pq
