#pragma once

#include "render/solid_shapes.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_element.h"
#include "ui/widgets/slider.h"
#include "ui/windows/chat/chat_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace pq {

// The chat box at the bottom of the game screen: a collapsible log of
// coloured lines (all of the game writes its messages here), the
// input line with its send target, the chat commands and the recall of
// sent lines, an emoticon picker, scroll controls, a handle that resizes the
// log and mouse selection for copying. The log is anchored at the left edge
// of the screen whatever the bar's position is.
//
// ui_chat_bar.cpp: the log, drawing, buttons and scrolling;
// ui_chat_bar_input.cpp: typing, targets and commands;
// ui_chat_bar_mouse.cpp: the picker, the resize handle and selection.
class UIChatBar : public UIElement {
public:
    static constexpr Type TYPE = CHATBAR;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    using Line = ChatLog::Line;

    enum Buttons : uint16_t { BT_OPEN, BT_CLOSE, BT_SCROLL_UP, BT_SCROLL_DOWN, BT_TARGET, BT_EMOTICONS };

    static constexpr size_t GAME_MESSAGE_COUNT = 11;
    static constexpr int64_t GAME_MESSAGE_PAUSE_MS = 1000;
    static constexpr int64_t STEP_MS = 8;
    static constexpr int16_t ROW_HEIGHT = 16;
    static constexpr int16_t MIN_ROWS = 1;
    static constexpr int16_t MAX_ROWS = 16;
    static constexpr int16_t LOG_WIDTH = 502;
    static constexpr int16_t PREVIEW_WIDTH = 480;
    static constexpr int32_t EMOTICON_COUNT = 25;
    static constexpr int32_t EMOTICON_COLUMNS = 6;
    static constexpr int16_t EMOTICON_CELL = 28;
    static constexpr int32_t NO_LINE = ChatLog::NO_LINE;

    explicit UIChatBar(Point<int16_t> position);

    void draw(float alpha) const override;
    // One 8 ms step: the buttons, the input field and the pauses of the game
    // messages.
    void update() override;
    // The bar stays at the bottom of the screen.
    void update_screen(int16_t width, int16_t height) override;
    Button::State button_pressed(uint16_t buttonid) override;
    bool is_in_range(Point<int16_t> cursor) const override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    // Only while open: up shows an older line, down a newer one.
    void send_scroll(double yoffset) override;
    // RETURN starts typing (or ends it when the field lost focus); Escape
    // ends it.
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    bool is_open() const { return open_; }
    // Closing ends typing and hides the picker.
    void set_open(bool open);
    void toggle_open() { set_open(!open_); }
    // Opens a closed box and focuses the input line.
    void start_typing();
    // Typing on also drops a party or guild target the player lacks.
    void set_input_active(bool active);
    bool is_input_active() const { return typing_; }

    // ALL, WORLD, then PARTY and GUILD as membership allows, then ALL.
    void cycle_target();
    ChatTarget get_target() const { return target_; }
    // Sends one typed line (trimmed, not empty) as a command or by the target.
    void send_chat(const std::string& text);
    const std::vector<std::string>& get_recall_list() const { return recall_list_; }
    const Textfield& get_input() const { return input_; }

    // A party invitation for "/party accept" and "/party deny"; joining that
    // party answers it.
    void set_pending_invitation(int32_t party_id, std::string inviter);
    void clear_pending_invitation();
    void party_joined(int32_t party_id);
    int32_t get_pending_party_id() const { return pending_party_id_; }
    const std::string& get_pending_inviter() const { return pending_inviter_; }

    // The selected log text, lines joined by "\n"; empty without a selection.
    std::string get_selected_text() const;
    // The number of the log line drawn under screen y; NO_LINE for none.
    int32_t line_at(int16_t y) const;
    // The character start in that line nearest to screen x.
    int16_t char_at(int32_t line, int16_t x) const;

    void add_line(std::string text, ChatLineType type);
    void show_line(std::string text, ChatLineType type) { add_line(std::move(text), type); }
    // A message to a group (GroupChatKind): the group's tag, the sender and
    // the text, in the group's colour.
    void receive_group_chat(uint8_t kind, const std::string& sender, const std::string& text);
    // Shows one of the fixed game messages and starts its pause of
    // GAME_MESSAGE_PAUSE_MS: while the pause runs the same message is not
    // shown again, so a refusal repeated every step does not flood the log.
    void show_game_message(int32_t index, ChatLineType type);
    // The kept lines, oldest first.
    const std::deque<Line>& get_lines() const { return log_.lines(); }
    const ChatLog& get_log() const { return log_; }
    // The newest line cut to one row, shown while the box is closed.
    const Text& get_preview() const { return preview_; }
    int16_t get_rows() const { return rows_; }
    // The number of the line shown at the bottom of the log.
    int32_t get_row() const { return row_; }
    bool emoticons_shown() const { return emoticons_shown_; }
    int32_t get_hovered_emoticon() const { return hovered_emoticon_; }
    // T: the top of the open log.
    int16_t log_top() const;
    // The picker's origin E.
    Point<int16_t> emoticon_origin() const;

    static const char* game_message_text(int32_t index);

private:
    struct Selection {
        int32_t start_line = 0;
        int32_t start_byte = 0;
        int32_t end_line = 0;
        int32_t end_byte = 0;
    };
    struct VisibleLine {
        int32_t number;
        const Line* line;
        int16_t y;
        int16_t rows;
    };

    // The lines of the open log from the bottom line upward, as drawn.
    template <typename F>
    void for_each_visible_line(F&& visit) const;
    void draw_line(const VisibleLine& visible) const;
    Selection ordered_selection() const;
    void update_preview(const Line& line);
    void update_slider();
    void resize_log(int16_t delta_y);
    void enter_typed(std::string text);
    void recall(bool older);
    Cursor::State send_cursor_to_picker(bool clicked, Point<int16_t> cursor);
    Cursor::State send_cursor_to_log(bool clicked, Point<int16_t> cursor);
    // Gives the input line back the keys that the UI took after a press on
    // the bar beside the line while typing.
    void keep_typing_focus();

    bool emoticons_shown_ = false;
    int32_t hovered_emoticon_ = -1;
    std::vector<Texture> emoticon_faces_;
    Textfield input_;
    Texture chat_space_;
    Texture chat_enter_;
    std::array<Texture, 7> target_labels_;
    Texture chat_space2_;
    Texture chat_cover_;
    Texture tab_bar_;
    bool open_ = true;
    bool typing_ = false;
    // A press on the bar beside the input line while typing: the line takes
    // the keys back once the press is over.
    bool refocus_pending_ = false;
    ChatTarget target_ = ChatTarget::ALL;
    int32_t pending_party_id_ = -1;
    std::string pending_inviter_;
    std::array<int64_t, GAME_MESSAGE_COUNT> game_message_counters_{};
    std::vector<std::string> recall_list_;
    size_t recall_index_ = 0;
    ChatLog log_;
    Text preview_;
    Selection selection_;
    bool has_selection_ = false;
    bool selecting_ = false;
    std::array<Texture, 4> megaphone_icons_;
    ColorBox log_background_;
    int16_t rows_ = 4;
    int32_t row_ = 0;
    Slider slider_;
    bool resizing_ = false;
};

// Log line layout, shared by drawing and line_at: from the bottom line
// upward, at most rows lines, each as many 16-pixel rows as its text needs;
// visit returns false to stop.
template <typename F>
void UIChatBar::for_each_visible_line(F&& visit) const {
    const int32_t top = log_top();
    int32_t a = -rows_ * ROW_HEIGHT;
    for (int32_t i = 0; i < rows_; ++i) {
        const int64_t number = int64_t{row_} - i;
        const Line* line = number >= log_.first() ? log_.find(static_cast<int32_t>(number)) : nullptr;
        if (!line)
            return;
        const int32_t rows = std::max(1, line->layout.height() / ROW_HEIGHT);
        a += rows * ROW_HEIGHT;
        const auto y = static_cast<int16_t>(std::clamp<int32_t>(top - a - 7, INT16_MIN, INT16_MAX));
        if (!visit(VisibleLine{static_cast<int32_t>(number), line, y, static_cast<int16_t>(rows)}))
            return;
    }
}

// Adds the line to the game state's chat bar; dropped without one.
void show_chat_line(std::string text, ChatLineType type);

}  // namespace pq
