#pragma once

#include "app/core/settings.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_drag_element.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pq {

// A board time (100-nanosecond ticks counted like a Windows FILETIME) as a
// local "YYYY-MM-DD"; empty at or before the board's epoch, or when the
// local time cannot be had. The board's epoch lies 1.08 seconds after the
// calendar's 1970-01-01, as the server counts it.
std::string format_board_date(int64_t time);

// The guild bulletin board: twelve posts to a page with the guild notice
// pinned first, the open post with its latest replies, and a write panel for
// posts and notices. It shows only what the server last sent; its requests
// go out on opcode 155.
class UIGuildBBS : public UIDragElement<PosGUILDBBS> {
public:
    static constexpr Type TYPE = GUILDBBS;
    static constexpr bool TOGGLED = true;
    static constexpr bool FOCUSED = false;

    enum Buttons : uint16_t {
        BT_QUIT = 0,
        BT_WRITE = 1,
        BT_NOTICE = 2,
        BT_DELETE = 3,
        BT_REPLY = 4,
        BT_REGISTER = 5,
        BT_CANCEL = 6,
    };

    static constexpr size_t ROWS_PER_PAGE = 12;
    static constexpr size_t REPLIES_SHOWN = 4;

    struct Post {
        int32_t id = 0;
        std::string author;
        std::string title;
        std::string date;
        int32_t extra = 0;  // kept with the row, never shown
        bool notice = false;
    };

    struct Reply {
        int32_t id = 0;
        std::string author;
        std::string text;
        std::string date;  // kept, not drawn
    };

    // Asks for the first page at once.
    UIGuildBBS();

    void draw(float alpha) const override;
    void update() override;
    Button::State button_pressed(uint16_t id) override;
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override;
    void send_key(int32_t keycode, bool pressed, bool escape) override;
    Type get_type() const override { return TYPE; }

    // What the board handler hands on.
    void clear_posts(int32_t total);
    void add_post(int32_t id, const std::string& author, const std::string& title, int64_t time, int32_t extra,
                  bool notice);
    void set_post_count(int32_t total);
    void show_post(int32_t id, const std::string& author, const std::string& title, const std::string& body,
                   int64_t time);
    void add_reply(int32_t id, const std::string& author, const std::string& text, int64_t time);

    const std::vector<Post>& get_posts() const { return posts_; }
    bool is_post_shown() const { return post_shown_; }
    int32_t get_shown_post_id() const { return shown_post_id_; }
    bool is_writing() const { return writing_; }
    int32_t get_page_count() const { return page_count_; }
    Textfield& get_title_field() { return title_field_; }
    Textfield& get_body_field() { return body_field_; }
    Textfield& get_reply_field() { return reply_field_; }
    const Button* get_button(uint16_t id) const {
        const auto it = buttons.find(id);
        return it != buttons.end() ? it->second.get() : nullptr;
    }
    // What the last draw showed: the list's row titles, the page label and
    // the texts of the replies drawn.
    const std::vector<std::string>& get_drawn_rows() const { return drawn_rows_; }
    const std::string& get_page_label() const { return page_label_.get_text(); }
    const std::vector<std::string>& get_drawn_replies() const { return drawn_replies_; }

private:
    // The laid-out texts of a list row and of a reply, made when they arrive
    // so that a frame only draws them.
    struct RowTexts {
        Text title;
        Text author;
        Text date;
    };
    struct ReplyTexts {
        Text author;
        Text text;
    };

    void request_page();
    // The list rows in orange for the open post, white for the others.
    void refresh_row_colours();
    void set_write_mode(bool writing, bool notice);
    void submit_post();
    void delete_post();
    void send_reply();
    // Escape: out of write mode first, then the window hides.
    void escape();

    std::vector<Post> posts_;
    bool post_shown_ = false;
    int32_t shown_post_id_ = 0;
    std::string shown_author_;
    std::string shown_title_;
    std::string shown_body_;
    std::string shown_date_;
    std::vector<Reply> replies_;
    bool writing_ = false;
    bool write_notice_ = false;
    Texture write_panel_;
    Textfield title_field_;
    Textfield body_field_;
    Textfield reply_field_;
    // No operation of the window turns the page: every request asks for page 0.
    int32_t page_ = 0;
    // Kept in 32 bits: the server's total is an int32 and a 16-bit count
    // would wrap for large boards.
    int32_t page_count_ = 1;
    mutable Text page_label_;
    Text select_hint_;
    Text notice_hint_;
    // The styles the texts below are made from.
    Text title_text_;
    Text author_text_;
    Text date_text_;
    Text body_text_;
    std::vector<RowTexts> row_texts_;  // of the posts drawn, at most ROWS_PER_PAGE
    Text shown_title_text_;
    Text shown_byline_text_;
    Text shown_body_text_;
    std::vector<ReplyTexts> reply_texts_;  // one a reply
    Text empty_text_;
    mutable std::vector<std::string> drawn_rows_;
    mutable std::vector<std::string> drawn_replies_;
};

}  // namespace pq
