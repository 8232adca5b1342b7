/*
 * Lays out one of two legal documents as styled lines and shows as many whole lines as fit in a
 * fixed text area. load_document rebuilds the lines, works out how far the view may scroll and
 * makes a matching slider; the constructor and a click on the other tab both go through it. The
 * slider's callback moves first_line, and draw starts from that line. The buttons, Escape and
 * Return end in close(), which acts once.
 */
#include "ui/windows/login/ui_terms_of_service.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/login/account_form.h"
#include "ui/windows/login/terms_documents.h"

#include <memory>
#include <string>
#include <utility>

namespace pq {

namespace {

constexpr Point<int16_t> DIMENSION = {540, 470};
// Left edges of the clickable tab boxes, indexed by document number. Tab 0 spans x 12 to 152 and
// tab 1 spans 156 to 296, so the two boxes never overlap.
constexpr std::array<int16_t, 2> TAB_LEFT = {12, 156};
constexpr int16_t TAB_WIDTH = 140;
constexpr int16_t TAB_TOP = 32;
constexpr int16_t TAB_BOTTOM = 58;
constexpr int16_t TEXT_X = 26;
constexpr int16_t BULLET_X = 28;

}  // namespace

UITermsOfService::UITermsOfService(uint8_t shown, std::function<void()> close_callback)
    : UIElement({0, 0}, DIMENSION), on_close(std::move(close_callback)), document(shown) {
    const NxNode art = nx_ui["Login.img"]["Terms"];
    background = Texture(art["backgrnd"]);
    for (size_t t = 0; t < 2; ++t) {
        tabs_on[t] = Texture(art["Tab"]["on"][std::to_string(t)]);
        tabs_off[t] = Texture(art["Tab"]["off"][std::to_string(t)]);
    }
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(art["BtClose"], Point<int16_t>(215, 430));
    buttons[BT_CLOSE_CORNER] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"], Point<int16_t>(518, 6));
    bullet = Text(Text::BOLD_12, Text::LEFT, Text::OCEAN_BLUE, "\xE2\x80\xA2", 0, false);

    position = form_position(DIMENSION);
    load_document(shown);
}

void UITermsOfService::load_document(uint8_t shown) {
    document = shown;
    // The view goes back to the top before the new lines arrive, because an old first_line could
    // lie past the end of a shorter document.
    first_line = 0;
    lines.clear();

    const std::vector<TermsLine>& source = terms_document(shown);
    for (size_t i = 0; i < source.size(); ++i) {
        const std::string text(source[i].text);
        DocumentLine line;
        // A bullet line is 458 wide plus an indent of 14, which makes the same 472 as the other
        // kinds. An unknown kind is treated as a plain paragraph.
        switch (source[i].kind) {
        case 'B':
            line = {Text(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, text, 458, false), 14, 4, true};
            break;
        case 'H':
            line = {Text(Text::BOLD_13, Text::LEFT, Text::OCEAN_BLUE, text, 472, false), 0,
                    static_cast<int16_t>(i == 0 ? 0 : 12), false};
            break;
        default:
            line = {Text(Text::REGULAR_12, Text::LEFT, Text::CHARCOAL, text, 472, false), 0,
                    static_cast<int16_t>(i == 0 ? 0 : 4), false};
            break;
        }
        lines.push_back(std::move(line));
    }

    // The last lines that fill the text area together; the walk from the
    // bottom stops at the first line that no longer fits.
    const auto count = static_cast<int16_t>(lines.size());
    max_first_line = count;
    int32_t sum = 0;
    for (int16_t i = static_cast<int16_t>(count - 1); i >= 0; --i) {
        const size_t index = static_cast<size_t>(i);
        const int32_t amount = lines[index].text.height() + (sum > 0 ? lines[index + 1].gap_before : 0);
        if (sum + amount > TEXT_HEIGHT)
            break;
        max_first_line = i;
        sum += amount;
    }
    // A last line taller than the whole area still leaves it reachable.
    if (max_first_line >= count)
        max_first_line = count > 0 ? static_cast<int16_t>(count - 1) : 0;

    // The count is the number of possible first lines, 0 to max_first_line, so a maximum of 3
    // gives 4. The callback captures this, so the slider must not outlive the window.
    slider = Slider(9, Range(64, 402), 510, 1, static_cast<int16_t>(max_first_line + 1),
                    [this](bool upwards) { scroll_lines(upwards); });
    slider.set_enabled(max_first_line > 0);
}

void UITermsOfService::scroll_lines(bool upwards) {
    // The sum is made in 32 bits and tested before it is stored; a step past either end is dropped
    // and first_line stays in range.
    const int32_t next = first_line + (upwards ? -1 : 1);
    if (next >= 0 && next <= max_first_line)
        first_line = static_cast<int16_t>(next);
}

void UITermsOfService::draw(float alpha) const {
    const Point<int16_t> at = get_position();
    background.draw(DrawParams(at));
    for (size_t t = 0; t < 2; ++t)
        (t == document ? tabs_on[t] : tabs_off[t]).draw(DrawParams(at));

    int32_t y = TEXT_TOP;
    for (size_t i = static_cast<size_t>(first_line); i < lines.size(); ++i) {
        const DocumentLine& line = lines[i];
        // The top line is drawn without its gap, just as load_document counts it; otherwise the
        // last lines would not all fit at the lowest scroll position.
        if (i != static_cast<size_t>(first_line))
            y += line.gap_before;
        if (y + line.text.height() > TEXT_BOTTOM)
            break;
        const auto row = static_cast<int16_t>(y);
        if (line.bullet)
            bullet.draw(DrawParams(at + Point<int16_t>(BULLET_X, row)));
        line.text.draw(DrawParams(at + Point<int16_t>(static_cast<int16_t>(TEXT_X + line.indent), row)));
        y += line.text.height();
    }

    slider.draw(at);
    draw_buttons(alpha);
}

Button::State UITermsOfService::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_CLOSE || buttonid == BT_CLOSE_CORNER)
        close();
    return Button::NORMAL;
}

Cursor::State UITermsOfService::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Point<int16_t> at = get_position();
    // The slider works in window coordinates and gets the cursor first. Any state but IDLE ends
    // the handling here, so a drag does not also press a tab.
    if (slider.is_enabled())
        if (const Cursor::State state = slider.send_cursor(cursor - at, clicked); state != Cursor::IDLE)
            return state;

    // Only the tab that is not shown reacts. A click on the current tab falls through to the base
    // class, so it neither reloads the text nor loses the reading position.
    const size_t other = document == 0 ? 1 : 0;
    const Point<int16_t> relative = cursor - at;
    if (relative.x() >= TAB_LEFT[other] && relative.x() <= TAB_LEFT[other] + TAB_WIDTH &&
        relative.y() >= TAB_TOP && relative.y() <= TAB_BOTTOM) {
        if (clicked) {
            load_document(static_cast<uint8_t>(other));
            return Cursor::IDLE;
        }
        return Cursor::CANCLICK;
    }
    return UIElement::send_cursor(clicked, cursor);
}

void UITermsOfService::send_scroll(double yoffset) {
    if (slider.is_enabled())
        slider.send_scroll(yoffset);
}

void UITermsOfService::send_key(int32_t keycode, bool pressed, bool escape) {
    if (pressed && (escape || keycode == KeyAction::RETURN))
        close();
}

void UITermsOfService::close() {
    // The flag is set before the callback runs, so a close() reached from inside it returns here
    // instead of calling it again.
    if (closing)
        return;
    closing = true;
    UI::get().remove(TYPE);
    if (on_close)
        on_close();
}

}  // namespace pq
