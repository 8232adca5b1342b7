#pragma once

#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/ui_element.h"
#include "ui/widgets/slider.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace pq {

// The Terms of Use (document 0) and the Privacy Policy (document 1) that the
// sign-up tick accepts, in a scrolling window with a tab for each. Nothing
// is sent; closing runs the opener's callback once.
class UITermsOfService : public UIElement {
public:
    static constexpr Type TYPE = TERMSOFSERVICE;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    enum Buttons : uint16_t { BT_CLOSE = 0, BT_CLOSE_CORNER = 1 };

    // The text area: the first line's top, the bottom no line passes, and
    // the height scrolling fits the last lines into.
    static constexpr int16_t TEXT_TOP = 68;
    static constexpr int16_t TEXT_BOTTOM = 412;
    static constexpr int16_t TEXT_HEIGHT = 344;

    struct DocumentLine {
        Text text;
        int16_t indent = 0;
        int16_t gap_before = 0;
        bool bullet = false;
    };

    UITermsOfService(uint8_t document, std::function<void()> on_close);

    void draw(float alpha) const override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Lays the document out and goes back to its first line.
    void load_document(uint8_t document);
    // The single way out.
    void close();

    uint8_t get_document() const { return document; }
    int16_t get_first_line() const { return first_line; }
    int16_t get_max_first_line() const { return max_first_line; }
    const std::vector<DocumentLine>& get_lines() const { return lines; }
    const Slider& get_slider() const { return slider; }

private:
    void scroll_lines(bool upwards);

    Texture background;
    std::array<Texture, 2> tabs_on;
    std::array<Texture, 2> tabs_off;
    Text bullet;
    std::vector<DocumentLine> lines;
    Slider slider;
    std::function<void()> on_close;
    uint8_t document = 0;
    int16_t first_line = 0;
    int16_t max_first_line = 0;
    bool closing = false;
};

}  // namespace pq
