/*
 * Keeps a local picture of the guild board, filled from outside, and turns the player's clicks and
 * keys into request packets. Opening a post only sends its id; the post appears once show_post is
 * called, and rows appear through clear_posts followed by add_post. show_post has to come before
 * the add_reply calls of its post, because it empties the replies. Text objects are laid out as
 * data arrives and draw places them. The writing_ flag decides whether clicks and drawing go to
 * the write panel or to the reply field.
 */
#include "ui/windows/guild/ui_guild_bbs.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/guild/guild_social_requests.h"
#include "ui/windows/notice/ui_ok.h"

#include <algorithm>
#include <ctime>
#include <memory>

namespace pq {

namespace {

// The board's epoch in FILETIME ticks: 1970-01-01 plus 1.08 seconds.
constexpr int64_t GUILD_BOARD_EPOCH = 116444736010800000LL;
constexpr int64_t GUILD_BOARD_TICKS_PER_SECOND = 10000000;
// Top and step of the list rows. Hit testing in send_cursor starts at 85, while draw sets the
// first row's text 8 pixels lower at 93, so the two have to be moved together.
constexpr int16_t GUILD_BOARD_ROW_TOP = 85;
constexpr int16_t GUILD_BOARD_ROW_STEP = 30;
constexpr size_t GUILD_BOARD_TITLE_LIMIT = 25;
constexpr size_t GUILD_BOARD_BODY_LIMIT = 600;
constexpr size_t GUILD_BOARD_REPLY_LIMIT = 25;

// The sums are made in int32_t, and the braces of the return would reject the narrowing to int16_t
// without the casts.
Point<int16_t> guild_board_at(Point<int16_t> at, int32_t x, int32_t y) {
    return {static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y)};
}

// Inclusive bounds, relative to the window.
bool guild_board_inside(Point<int16_t> p, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
}

}  // namespace

std::string format_board_date(int64_t time) {
    if (time <= GUILD_BOARD_EPOCH)
        return std::string();
    // The fraction of a second is dropped. A time 864000000000 ticks after the epoch gives 86400
    // seconds, which is 1970-01-02 in UTC; the local zone can move it to the day before or after.
    const auto seconds = static_cast<time_t>((time - GUILD_BOARD_EPOCH) / GUILD_BOARD_TICKS_PER_SECOND);
    // One game thread: the shared result of localtime is safe here.
    const std::tm* local = std::localtime(&seconds);
    if (local == nullptr)
        return std::string();
    // A four-digit year needs ten characters and the terminator. When the result does not fit,
    // strftime returns 0 and leaves the buffer's contents unspecified, so the buffer may only be
    // used after that test.
    char buffer[16];
    if (std::strftime(buffer, sizeof(buffer), "%Y-%m-%d", local) == 0)
        return std::string();
    return buffer;
}

UIGuildBBS::UIGuildBBS() : UIDragElement<PosGUILDBBS>({731, 48}) {
    const NxNode art = nx_ui["GuildBBS.img"]["GuildBBS"];
    sprites.emplace_back(art["backgrnd"]);
    write_panel_ = Texture(art["backgrnd3"]);

    const struct {
        uint16_t id;
        const char* node;
        int16_t x;
        int16_t y;
    } buttons_table[] = {
        {BT_QUIT, "BtQuit", 692, 31},         {BT_WRITE, "BtWrite", 50, 481},
        {BT_NOTICE, "BtNotice", 115, 481},    {BT_DELETE, "BtDelete", 180, 481},
        {BT_REPLY, "BtReply", 702, 456},      {BT_REGISTER, "BtRegister", 330, 356},
        {BT_CANCEL, "BtCancel", 400, 356},
    };
    // The other methods dereference buttons[id] without a null test, so each id they name needs
    // its row in the table above.
    for (const auto& b : buttons_table)
        buttons[b.id] = std::make_unique<PelkoButton>(art[b.node], Point<int16_t>(b.x, b.y));
    // Matches writing_ starting as false. From here on set_write_mode shows and hides these two
    // against the four reading buttons; BT_QUIT stays up in both modes.
    buttons[BT_REGISTER]->set_active(false);
    buttons[BT_CANCEL]->set_active(false);

    page_label_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "1 / 1");
    select_hint_ = Text(Text::REGULAR_11, Text::CENTER, Text::MEDIUM_GREY, "Select a post on the left to read it here.");
    notice_hint_ = Text(Text::BOLD_11, Text::CENTER, Text::ORANGE, "This post will be pinned as the guild notice.");
    title_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE);
    author_text_ = Text(Text::REGULAR_11, Text::CENTER, Text::WHITE);
    date_text_ = Text(Text::REGULAR_11, Text::CENTER, Text::WHITE);
    body_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, "", 310);
    empty_text_ = Text(Text::REGULAR_11, Text::CENTER, Text::GREY, "No posts yet.");

    // The rectangle reads left, right, top, bottom. The click area for this field in send_cursor,
    // 252 to 526 by 127 to 151, surrounds it by a few pixels and has to follow it when it moves.
    title_field_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(258, 522, 131, 147),
                             GUILD_BOARD_TITLE_LIMIT);
    body_field_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(258, 520, 159, 324),
                            GUILD_BOARD_BODY_LIMIT);
    // Narrower than the field's own 262 pixels (258 to 520), so wrapped lines end before its right
    // edge.
    body_field_.set_wrap_width(255);
    reply_field_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(430, 695, 458, 476),
                             GUILD_BOARD_REPLY_LIMIT);
    // Enter takes the same path as a click on the reply button. These callbacks hold this, so the
    // window has to stay at one address once it is built.
    reply_field_.set_enter_callback([this](const std::string&) { button_pressed(BT_REPLY); });
    // A focused field takes the keys, Escape included: it acts as the window's.
    for (Textfield* field : {&title_field_, &body_field_, &reply_field_})
        field->set_key_callback(KeyAction::ESCAPE, [this] { escape(); });

    dimension = {731, 526};
    request_page();
}

// page_ counts from zero, and draw adds one for the label. The rows on screen are left alone until
// the new ones are handed in.
void UIGuildBBS::request_page() { UI::get().host().send_packet(GuildBoardPagePacket(page_)); }

// posts_ and row_texts_ are emptied together because row r of one describes row r of the other.
// The open post is not touched and stays readable while the list is refilled. The total sets the
// page count, not the number of rows.
void UIGuildBBS::clear_posts(int32_t total) {
    posts_.clear();
    row_texts_.clear();
    set_post_count(total);
}

void UIGuildBBS::add_post(int32_t id, const std::string& author, const std::string& title, int64_t time,
                          int32_t extra, bool notice) {
    posts_.push_back({id, author, title, format_board_date(time), extra, notice});
    // Posts past the twelfth stay in posts_ but get no texts, so they are neither drawn nor
    // clickable.
    if (row_texts_.size() >= ROWS_PER_PAGE)
        return;
    const Post& post = posts_.back();
    // Copies of the style texts, so changing a row leaves the styles as they were.
    RowTexts row{title_text_, author_text_, date_text_};
    row.title.change_text(post.notice ? "[Notice] " + post.title : post.title);
    row.author.change_text(post.author);
    row.date.change_text(post.date);
    row_texts_.push_back(std::move(row));
    // The new row may be the post that is open, for example after a refill, and then has to turn
    // orange at once.
    refresh_row_colours();
}

// Indexing posts_ by a row of row_texts_ is in range because add_post appends to posts_ first and
// stops adding texts earlier.
void UIGuildBBS::refresh_row_colours() {
    for (size_t r = 0; r < row_texts_.size(); ++r) {
        const Text::Color colour = post_shown_ && posts_[r].id == shown_post_id_ ? Text::ORANGE : Text::WHITE;
        for (Text* column : {&row_texts_[r].title, &row_texts_[r].author, &row_texts_[r].date})
            column->change_color(colour);
    }
}

void UIGuildBBS::set_post_count(int32_t total) {
    // Wide, so that a total near the int32 limit does not wrap.
    const int64_t pages = (int64_t{total} + 11) / 12;
    // Pages are rounded up: 24 posts give 2 pages and 25 give 3. An empty board or a negative
    // total gives 0 or less and is counted as one page, so the label never reads "1 / 0".
    page_count_ = pages > 0 ? static_cast<int32_t>(pages) : 1;
}

// Replaces the open post as a whole. The replies of the previous one are dropped here, or they
// would appear beneath the new text.
void UIGuildBBS::show_post(int32_t id, const std::string& author, const std::string& title, const std::string& body,
                           int64_t time) {
    shown_post_id_ = id;
    shown_author_ = author;
    shown_title_ = title;
    shown_body_ = body;
    shown_date_ = format_board_date(time);
    replies_.clear();
    reply_texts_.clear();
    post_shown_ = true;

    // The style is copied before it is recoloured, since add_post still needs title_text_ in
    // white.
    shown_title_text_ = title_text_;
    shown_title_text_.change_color(Text::BLACK);
    shown_title_text_.change_text(shown_title_);
    shown_byline_text_ = author_text_;
    shown_byline_text_.change_color(Text::MEDIUM_GREY);
    shown_byline_text_.change_text(shown_author_ + "  " + shown_date_);
    shown_body_text_ = body_text_;
    shown_body_text_.change_text(shown_body_);
    // Moves the orange to the row with this id. If the current page has no such row, the rows are
    // all white.
    refresh_row_colours();
}

// Appends to whatever post is open: no post id comes with a reply and repeated ids are not
// filtered. replies_ and reply_texts_ grow in step.
void UIGuildBBS::add_reply(int32_t id, const std::string& author, const std::string& text, int64_t time) {
    replies_.push_back({id, author, text, format_board_date(time)});
    ReplyTexts texts{author_text_, body_text_};
    texts.author.change_text(author);
    texts.text.change_text(text);
    reply_texts_.push_back(std::move(texts));
}

// The one place that changes writing_, so that buttons, focus and mode stay in agreement. The
// fields are emptied on entry, not on exit, so each draft starts blank. The notice flag matters
// only while writing.
void UIGuildBBS::set_write_mode(bool writing, bool notice) {
    writing_ = writing;
    write_notice_ = notice;
    buttons[BT_REGISTER]->set_active(writing);
    buttons[BT_CANCEL]->set_active(writing);
    for (const uint16_t id : {BT_WRITE, BT_NOTICE, BT_DELETE, BT_REPLY})
        buttons[id]->set_active(!writing);
    if (writing) {
        title_field_.change_text("");
        body_field_.change_text("");
        title_field_.set_state(Textfield::FOCUSED);
    } else {
        title_field_.set_state(Textfield::NORMAL);
        body_field_.set_state(Textfield::NORMAL);
    }
}

void UIGuildBBS::submit_post() {
    const std::string title = title_field_.get_text();
    const std::string body = body_field_.get_text();
    // Only empty text is refused. Write mode and the typed text are kept, so the player can add
    // what is missing.
    if (title.empty() || body.empty()) {
        UI::get().emplace<UIOk>("Please enter both a subject and content.", [](bool) {});
        return;
    }
    // Has to come before set_write_mode, which resets write_notice_. The page is requested after
    // the write packet, so that its answer can contain the new post.
    UI::get().host().send_packet(GuildBoardWritePacket(write_notice_, title, body));
    set_write_mode(false, false);
    request_page();
}

void UIGuildBBS::delete_post() {
    // Deleting asks nothing: the board's own button is the confirmation.
    if (!post_shown_)
        return;
    // The post is closed here without waiting for an answer, while its row stays in the list until
    // the page is refilled. post_shown_ has to be false before the colours are refreshed, or the
    // row would stay orange.
    UI::get().host().send_packet(GuildBoardDeletePacket(shown_post_id_));
    post_shown_ = false;
    refresh_row_colours();
    request_page();
}

void UIGuildBBS::send_reply() {
    const std::string text = reply_field_.get_text();
    if (!post_shown_ || text.empty())
        return;
    // The reply is not added locally; it shows up through add_reply. Emptying the field also means
    // that a second Enter sends nothing.
    UI::get().host().send_packet(GuildBoardReplyPacket(shown_post_id_, text));
    reply_field_.change_text("");
}

Button::State UIGuildBBS::button_pressed(uint16_t id) {
    switch (id) {
        case BT_QUIT:
            deactivate();
            break;
        case BT_WRITE:
            set_write_mode(true, false);
            break;
        case BT_NOTICE:
            set_write_mode(true, true);
            break;
        case BT_DELETE:
            delete_post();
            break;
        case BT_REPLY:
            send_reply();
            break;
        case BT_REGISTER:
            submit_post();
            break;
        case BT_CANCEL:
            set_write_mode(false, false);
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

// Reached from send_key and from the fields' own Escape callbacks. With the write panel open, the
// first press drops the draft and the second hides the window.
void UIGuildBBS::escape() {
    if (writing_) {
        set_write_mode(false, false);
        return;
    }
    reply_field_.set_state(Textfield::NORMAL);
    deactivate();
}

// Only the press counts. Acting on the release as well would make one tap leave write mode and
// then hide the window.
void UIGuildBBS::send_key(int32_t, bool pressed, bool escape_key) {
    if (pressed && escape_key)
        escape();
}

// The fields are given the window's position at each update, so they follow it when it is dragged.
void UIGuildBBS::update() {
    UIElement::update();
    title_field_.update(position);
    body_field_.update(position);
    reply_field_.update(position);
}

Cursor::State UIGuildBBS::send_cursor(bool clicked, Point<int16_t> cursor) {
    const Cursor::State base = UIDragElement::send_cursor(clicked, cursor);
    if (dragged || !clicked)
        return base;
    const Point<int16_t> p = cursor - position;
    // In write mode a click outside both fields ends here, so it cannot open a post in the list.
    // Focusing one field releases the other, which keeps the keys in one place.
    if (writing_) {
        if (guild_board_inside(p, 252, 127, 526, 151)) {
            title_field_.set_state(Textfield::FOCUSED);
            body_field_.set_state(Textfield::NORMAL);
            return Cursor::CLICKING;
        }
        if (guild_board_inside(p, 252, 155, 522, 329)) {
            body_field_.set_state(Textfield::FOCUSED);
            title_field_.set_state(Textfield::NORMAL);
            return Cursor::CLICKING;
        }
        return base;
    }
    if (post_shown_ && guild_board_inside(p, 422, 452, 700, 480)) {
        reply_field_.set_state(Textfield::FOCUSED);
        return Cursor::CLICKING;
    }
    // A click elsewhere takes the focus off the reply field, including a click that goes on to
    // open a post.
    if (reply_field_.get_state() == Textfield::FOCUSED)
        reply_field_.set_state(Textfield::NORMAL);
    if (p.x() >= 12 && p.x() <= 383 && p.y() >= GUILD_BOARD_ROW_TOP) {
        // The test on y above has to come first: a negative difference would round to row 0 or
        // turn into a huge size_t. Row 0 covers y 85 to 114, row 1 starts at 115 and the twelfth
        // row ends at 444.
        const size_t row = static_cast<size_t>((p.y() - GUILD_BOARD_ROW_TOP) / GUILD_BOARD_ROW_STEP);
        if (row < posts_.size() && row < ROWS_PER_PAGE) {
            UI::get().host().send_packet(GuildBoardOpenPacket(posts_[row].id));
            return Cursor::CLICKING;
        }
    }
    return base;
}

void UIGuildBBS::draw(float alpha) const {
    draw_sprites(alpha);
    const Point<int16_t> at = position;
    // Cleared in each frame, so the getters for drawn rows and replies report the last frame
    // alone. Both lists are mutable because draw is const.
    drawn_rows_.clear();
    drawn_replies_.clear();
    if (posts_.empty()) {
        empty_text_.draw(DrawParams(guild_board_at(at, 197, 165)));
    } else {
        for (size_t r = 0; r < row_texts_.size(); ++r) {
            const RowTexts& row = row_texts_[r];
            const int32_t y = 93 + GUILD_BOARD_ROW_STEP * static_cast<int32_t>(r);
            row.title.draw(DrawParams(guild_board_at(at, 20, y)));
            row.author.draw(DrawParams(guild_board_at(at, 285, y)));
            row.date.draw(DrawParams(guild_board_at(at, 352, y)));
            drawn_rows_.push_back(row.title.get_text());
        }
    }
    page_label_.change_text(std::to_string(page_ + 1) + " / " + std::to_string(page_count_));
    page_label_.draw(DrawParams(guild_board_at(at, 255, 481)));

    if (!post_shown_ && !writing_)
        select_hint_.draw(DrawParams(guild_board_at(at, 560, 140)));
    if (post_shown_) {
        shown_title_text_.draw(DrawParams(guild_board_at(at, 400, 15)));
        shown_byline_text_.draw(DrawParams(guild_board_at(at, 490, 33)));
        shown_body_text_.draw(DrawParams(guild_board_at(at, 400, 55)));
        // Picks the latest four replies: with 7, first is 3 and replies 3 to 6 are drawn at y 330,
        // 360, 390 and 420. The comparison keeps the unsigned subtraction from wrapping when there
        // are fewer.
        const size_t first = reply_texts_.size() > REPLIES_SHOWN ? reply_texts_.size() - REPLIES_SHOWN : 0;
        for (size_t i = first; i < reply_texts_.size(); ++i) {
            const int32_t y = 330 + GUILD_BOARD_ROW_STEP * static_cast<int32_t>(i - first);
            reply_texts_[i].author.draw(DrawParams(guild_board_at(at, 438, y)));
            reply_texts_[i].text.draw(DrawParams(guild_board_at(at, 483, y)));
            drawn_replies_.push_back(reply_texts_[i].text.get_text());
        }
    }
    const Point<int16_t> field_offset(0, -5);
    // Drawn after the open post so that the panel lies over it, with the buttons last so that
    // Register and Cancel lie over the panel.
    if (writing_) {
        write_panel_.draw(DrawParams(guild_board_at(at, 202 + write_panel_.get_origin().x(),
                                                    119 + write_panel_.get_origin().y())));
        if (write_notice_)
            notice_hint_.draw(DrawParams(guild_board_at(at, 366, 101)));
        title_field_.draw_with_offset(at, field_offset);
        body_field_.draw_with_offset(at, field_offset);
    } else {
        reply_field_.draw_with_offset(at, field_offset);
    }
    draw_buttons(alpha);
}

}  // namespace pq
