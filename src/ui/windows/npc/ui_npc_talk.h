#pragma once

#include "render/animation.h"
#include "render/range.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_element.h"
#include "ui/widgets/slider.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pq {

// The window in which an NPC speaks to the player, one dialogue step at a
// time. The server drives the conversation: every step arrives in a new
// window, which reveals the text a few bytes per update step and offers the
// controls of the step's talk type. Every answer closes the window and goes
// to the server as one NPC talk answer. The window is centred and never
// dragged.
class UINpcTalk : public UIElement {
public:
    static constexpr Type TYPE = NPCTALK;
    static constexpr bool TOGGLED = false;
    static constexpr bool FOCUSED = true;

    enum class TalkType : uint8_t {
        OK = 0,
        YES_NO = 1,
        TEXT = 2,
        NUMBER = 3,
        SELECTION = 4,
        NEXT = 5,
        PREV_NEXT = 6,
        CONFIRM = 12,
        NONE = 255
    };

    enum Buttons : uint16_t {
        BT_CLOSE,
        BT_NEXT,
        BT_NO,
        BT_OK,
        BT_PREV,
        BT_QNO,
        BT_QYES,
        BT_YES,
        BT_QSTART,
        BT_QAFTER,
        BT_QCYES,
        BT_QCNO,
        BT_QGIVEUP,
        NUM_BUTTONS
    };

    // The quest mark found in a list item's text.
    enum class SelectionMark : uint8_t { START = 0, IN_PROGRESS = 1, COMPLETE = 2, NONE = 255 };

    // One item of a SELECTION step's list, in text order.
    struct Selection {
        int32_t id = 0;
        // The shown text before the item, ending with a line feed unless empty;
        // its laid-out height places the item.
        std::string prefix;
        SelectionMark mark = SelectionMark::NONE;
        // The prefix's laid-out height, measured once by the window.
        int16_t prefix_height = 0;
    };

    // Text rows of the text area, and the height above which it scrolls.
    static constexpr int16_t ROW_HEIGHT = 16;
    static constexpr int16_t MAX_CONTENT_HEIGHT = 248;
    static constexpr int16_t SCROLL_ROWS = 14;
    static constexpr int16_t TEXT_WIDTH = 320;

    UINpcTalk();
    ~UINpcTalk() override;

    void draw(float alpha) const override;
    void update() override;
    void update_screen(int16_t width, int16_t height) override;
    Button::State button_pressed(uint16_t buttonid) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_scroll(double yoffset) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // Starts the dialogue step: the talk type's controls, the NPC's art and
    // name (none when the player speaks), the formatted text and the layout.
    void change_text(int32_t npc_id, uint8_t talk_type, bool speaker, const std::string& text);
    // The default and the bounds of a NUMBER step's answer; the field shows
    // the default when the step is already a NUMBER step.
    void set_number_range(int32_t default_number, int32_t minimum, int32_t maximum);

    // The server's text with its names looked up, its colour codes dropped and
    // the codes the text layout reads kept; always valid UTF-8.
    static std::string format_text(const std::string& text);
    // Cuts the list items of a SELECTION step out of a formatted text into
    // selections (replaced) and returns the text to show.
    static std::string parse_selections(const std::string& formatted, std::vector<Selection>& selections);
    // The number a NUMBER step sends for the typed text.
    static int32_t number_answer(const std::string& typed, int32_t default_number, int32_t minimum, int32_t maximum);
    // Where a reveal that has shown `shown` bytes stops next: at least two
    // bytes further (or the end), never inside a UTF-8 character, a line
    // break pair or a code of the text layout.
    static size_t next_reveal_stop(const std::string& text, size_t shown);

    // Draws the inline pictures of the text drawn at text_position, each
    // fitted into its box and only when it lies wholly within the rows.
    void draw_inline_icons(Point<int16_t> text_position, Range clip) const;

    TalkType talk_type() const { return talk_type_; }
    const std::string& full_text() const { return full_text_; }
    // The part of the text shown so far.
    const std::string& shown_text() const { return text_.get_text(); }
    bool is_revealing() const { return revealing_; }
    bool is_scrolling() const { return scroll_mode_; }
    int16_t content_height() const { return content_height_; }
    int16_t total_rows() const { return total_rows_; }
    int16_t scroll_offset() const { return scroll_offset_; }
    const std::vector<Selection>& selections() const { return selections_; }
    int32_t hovered_selection() const { return hovered_; }
    const Textfield& answer_field() const { return answer_; }
    Textfield& answer_field() { return answer_; }
    const Text& name_text() const { return name_; }
    const Texture& speaker_art() const { return speaker_; }
    const Button* get_button(uint16_t id) const;
    // The screen rows the text area shows.
    Range text_rows() const;

private:
    bool has_field() const { return talk_type_ == TalkType::TEXT || talk_type_ == TalkType::NUMBER; }
    // Closes the window and sends {talk type, action}, or the answer of the
    // accepting button.
    void answer(uint8_t action);
    void answer_selection(const Selection& selection);
    void finish_reveal();
    void scroll(bool upwards);
    void place_buttons();
    void layout_text(int16_t text_height);
    void load_speaker(int32_t npc_id, bool speaker);
    void draw_list(Point<int16_t> position) const;
    // The list's answer to the cursor; IDLE when no item is under it.
    Cursor::State send_cursor_to_list(bool clicked, Point<int16_t> cursor);

    Texture top_;
    Texture fill_;
    Texture bottom_;
    Texture name_bar_;
    Texture speaker_;
    std::array<Animation, 3> marks_;
    Text text_;
    Text name_;
    int16_t content_height_ = 0;
    int16_t scroll_offset_ = 0;
    int16_t visible_rows_ = SCROLL_ROWS;
    int16_t total_rows_ = 0;
    int16_t base_height_ = 0;
    bool scroll_mode_ = false;
    bool revealing_ = false;
    Slider slider_;
    TalkType talk_type_ = TalkType::NONE;
    std::string full_text_;
    size_t reveal_index_ = 0;
    std::vector<Selection> selections_;
    int32_t hovered_ = -1;
    Textfield answer_;
    int32_t number_default_ = 0;
    int32_t number_minimum_ = 0;
    int32_t number_maximum_ = 0;
    std::function<void(bool)> scroll_callback_;
};

}  // namespace pq
