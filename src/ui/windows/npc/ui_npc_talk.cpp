/*
 * Runs one step of an NPC conversation. change_text measures the whole text, fits the window to it
 * and sets up the controls of the talk type; update then reveals the text bit by bit. A button, a
 * list item or Escape deactivates the window and sends the answer, whose form depends on the talk
 * type. The content height found by layout_text places the buttons, the answer field, the slider
 * and the lower frame, so it must be settled before place_buttons runs.
 */
#include "ui/windows/npc/ui_npc_talk.h"

#include "app/core/rectangle.h"
#include "app/string_utils.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/npc/npc_talk_requests.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace pq {

namespace {

constexpr uint8_t NPC_TALK_DECLINE = 0;
constexpr uint8_t NPC_TALK_ACCEPT = 1;
constexpr uint8_t NPC_TALK_END = 255;

// Button x positions; every button sits at content height + 48.
constexpr int16_t NPC_TALK_CLOSE_X = 9;
constexpr int16_t NPC_TALK_LEFT_X = 389;
constexpr int16_t NPC_TALK_MIDDLE_X = 454;
constexpr int16_t NPC_TALK_RIGHT_X = 471;
constexpr int16_t NPC_TALK_BUTTON_Y = 48;
// The window is the content height and this much more high.
constexpr int16_t NPC_TALK_FRAME_EXTRA = 120;
// The answer field: from x 166 to 460, 23 to 41 below the content.
constexpr int16_t NPC_TALK_FIELD_LEFT = 166;
constexpr int16_t NPC_TALK_FIELD_RIGHT = 460;
constexpr int16_t NPC_TALK_FIELD_TOP = 23;
constexpr int16_t NPC_TALK_FIELD_BOTTOM = 41;
constexpr size_t NPC_TALK_TEXT_LIMIT = 50;
constexpr size_t NPC_TALK_NUMBER_LIMIT = 16;

// Indexed by the Buttons enum, so the two must keep the same order.
constexpr const char* NPC_TALK_BUTTON_NODES[UINpcTalk::NUM_BUTTONS] = {
    "BtClose", "BtNext",   "BtNo",   "BtOK",   "BtPrev", "BtQNo",    "BtQYes",
    "BtYes",   "BtQStart", "BtQAfter", "BtQCYes", "BtQCNo", "BtQGiveup"};

// These are the TalkType values other than NONE. change_text turns any other type into NONE, which
// shows only the close button, and that button then sends nothing.
bool npc_talk_type_known(uint8_t type) {
    return type <= 6 || type == 12;
}

// Line feeds as the text layout's line break, a backslash and "n".
std::string npc_talk_line_breaks(const std::string& text) {
    std::string out;
    // A line feed grows from one byte to two, so the 16 spare bytes cover up to 16 of them without
    // a reallocation.
    out.reserve(text.size() + 16);
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

void send_npc_talk(PacketWriter packet) {
    UI::get().host().send_packet(std::move(packet));
}

}  // namespace

UINpcTalk::UINpcTalk() {
    const NxNode art = nx_ui["UIWindow2.img"]["UtilDlgEx"];
    top_ = Texture(art["t"]);
    fill_ = Texture(art["c"]);
    bottom_ = Texture(art["s"]);
    name_bar_ = Texture(art["bar"]);
    // The least content height, eight fill tiles and 14 more: a tile 16 high gives 8 * 16 + 14 =
    // 142.
    base_height_ = static_cast<int16_t>(fill_.height() * 8 + 14);

    // Every id gets its button here, which is why place_buttons can use them without a null test.
    for (uint16_t id = 0; id < NUM_BUTTONS; ++id)
        buttons[id] = std::make_unique<PelkoButton>(art[NPC_TALK_BUTTON_NODES[id]]);

    name_ = Text(Text::REGULAR_11, Text::CENTER, Text::WHITE, "", 0, true);

    const NxNode marks = nx_ui["UIWindow.img"]["QuestIcon"];
    for (size_t i = 0; i < marks_.size(); ++i) {
        const NxNode mark = marks[std::to_string(i)];
        // A mark without art keeps its default, empty Animation, so the index still matches the
        // mark's number.
        if (mark.exists() && mark.size() > 0)
            marks_[i] = Animation(mark);
    }

    // The callback holds this window's address and serves the slider that layout_text makes, so
    // the window must stay where it is while the slider can call it.
    scroll_callback_ = [this](bool upwards) { scroll(upwards); };
    UI::get().remove_textfield();
}

UINpcTalk::~UINpcTalk() = default;

// The offset counts rows and stays between 0 and total_rows_ - visible_rows_: with 20 rows of
// which 14 show, it stops at 6.
void UINpcTalk::scroll(bool upwards) {
    if (upwards) {
        if (scroll_offset_ > 0)
            --scroll_offset_;
    } else if (scroll_offset_ < total_rows_ - visible_rows_) {
        ++scroll_offset_;
    }
}

void UINpcTalk::change_text(int32_t npc_id, uint8_t talk_type, bool speaker, const std::string& text) {
    talk_type_ = npc_talk_type_known(talk_type) ? static_cast<TalkType>(talk_type) : TalkType::NONE;
    // Reveal, hover, list and layout are all reset, so a second call leaves nothing of the former
    // step.
    reveal_index_ = 0;
    revealing_ = true;
    hovered_ = -1;
    // A list is shown whole from the start: its text stays in text_ and update skips the reveal.
    if (talk_type_ == TalkType::SELECTION) {
        full_text_ = parse_selections(format_text(text), selections_);
        revealing_ = false;
    } else {
        full_text_ = format_text(text);
        selections_.clear();
    }
    // Converted only after the items are cut out. Their prefixes still hold real line feeds and
    // are converted on their own below.
    full_text_ = npc_talk_line_breaks(full_text_);

    text_ = Text(Text::REGULAR_12, Text::LEFT, Text::DARK_GREY, Text::NONE, full_text_, TEXT_WIDTH, true, 0);
    // The height is taken from the full text before it is blanked for the reveal, so the window
    // has its final size before the first letter shows.
    const int16_t text_height = text_.height();
    if (talk_type_ != TalkType::SELECTION)
        text_.change_text("");
    // The list items are placed by the height of the text before them, which
    // never changes during the step.
    for (Selection& selection : selections_) {
        // Font, width and line breaks must match those of text_, or the items would drift away
        // from the lines they belong to.
        const Text prefix(Text::REGULAR_12, Text::LEFT, Text::DARK_GREY, Text::NONE,
                          npc_talk_line_breaks(selection.prefix), TEXT_WIDTH, true, 0);
        selection.prefix_height = prefix.height();
    }

    load_speaker(npc_id, speaker);
    layout_text(text_height);
    place_buttons();

    const Point<int16_t> screen = ui_screen_size();
    position = Point<int16_t>(static_cast<int16_t>(screen.x() / 2 - top_.width() / 2),
                              static_cast<int16_t>(screen.y() / 2 - content_height_ / 2));
    dimension = Point<int16_t>(top_.width(), static_cast<int16_t>(content_height_ + NPC_TALK_FRAME_EXTRA));
}

void UINpcTalk::load_speaker(int32_t npc_id, bool speaker) {
    if (speaker) {
        speaker_ = Texture();
        name_.change_text("");
        return;
    }
    // The art is found by the id padded to seven digits, the name by the bare id: NPC 2007 reads
    // 0002007.img and 2007.
    speaker_ = Texture(nx_npc[zero_pad(npc_id, 7) + ".img"]["stand"]["0"]);
    name_.change_text(nx_string["Npc.img"][std::to_string(npc_id)]["name"].to_string());
}

void UINpcTalk::layout_text(int16_t text_height) {
    content_height_ = base_height_;
    scroll_mode_ = false;
    scroll_offset_ = 0;
    // The text starts 48 below the window's top, so a top piece shorter than that costs extra
    // content. With a piece 28 high, a text of 100 needs 100 + 16 + 20 = 136. The sum is made in
    // 32 bits, so a very long text does not overflow it.
    const int32_t needed = int32_t{text_height} + 16 + std::max(0, 48 - int32_t{top_.height()});
    if (needed <= content_height_)
        return;
    if (needed <= MAX_CONTENT_HEIGHT) {
        content_height_ = static_cast<int16_t>(needed);
        return;
    }
    content_height_ = MAX_CONTENT_HEIGHT;
    scroll_mode_ = true;
    visible_rows_ = SCROLL_ROWS;
    // The height rounded up to whole rows, and one row more: 300 gives 315 / 16 = 19, then 20.
    total_rows_ = static_cast<int16_t>((int32_t{text_height} + 15) / ROW_HEIGHT + 1);
    // A short top piece can bring a text of few rows into scroll mode. One row beyond the visible
    // ones is then kept, so that the slider has somewhere to go.
    if (total_rows_ <= SCROLL_ROWS)
        total_rows_ = SCROLL_ROWS + 1;
    const int16_t top = top_.height();
    // The slider's place is relative to the window; draw and send_cursor add or take off the
    // window's position.
    slider_ = Slider(9, Range(static_cast<int16_t>(top - 7), static_cast<int16_t>(top + content_height_ - 27)),
                     static_cast<int16_t>(top_.width() - 26), visible_rows_, total_rows_, scroll_callback_);
}

void UINpcTalk::place_buttons() {
    // All buttons are hidden and reset first, since a former step may have left others showing or
    // pressed.
    for (auto& [id, button] : buttons) {
        button->set_active(false);
        button->set_state(Button::NORMAL);
    }
    const auto show = [this](uint16_t id, int16_t x) {
        buttons[id]->set_position(Point<int16_t>(x, static_cast<int16_t>(content_height_ + NPC_TALK_BUTTON_Y)));
        buttons[id]->set_active(true);
    };
    show(BT_CLOSE, NPC_TALK_CLOSE_X);
    switch (talk_type_) {
        case TalkType::OK:
        case TalkType::TEXT:
        case TalkType::NUMBER:
            show(BT_OK, NPC_TALK_RIGHT_X);
            break;
        case TalkType::YES_NO:
        case TalkType::CONFIRM:
            show(BT_YES, NPC_TALK_LEFT_X);
            show(BT_NO, NPC_TALK_MIDDLE_X);
            break;
        case TalkType::NEXT:
            show(BT_NEXT, NPC_TALK_RIGHT_X);
            break;
        case TalkType::PREV_NEXT:
            show(BT_PREV, NPC_TALK_LEFT_X);
            show(BT_NEXT, NPC_TALK_RIGHT_X);
            break;
        // A list is answered by clicking an item, so it needs no button besides the close button.
        case TalkType::SELECTION:
        case TalkType::NONE:
            break;
    }

    if (!has_field())
        return;
    // Relative to the window, like the buttons; update and draw pass the window's position to the
    // field.
    const Rectangle<int16_t> bounds(
        Point<int16_t>(NPC_TALK_FIELD_LEFT, static_cast<int16_t>(content_height_ + NPC_TALK_FIELD_TOP)),
        Point<int16_t>(NPC_TALK_FIELD_RIGHT, static_cast<int16_t>(content_height_ + NPC_TALK_FIELD_BOTTOM)));
    const bool number = talk_type_ == TalkType::NUMBER;
    answer_ = Textfield(Text::REGULAR_11, Text::LEFT, Text::BLACK, bounds,
                        number ? NPC_TALK_NUMBER_LIMIT : NPC_TALK_TEXT_LIMIT);
    if (number)
        answer_.offer_text(std::to_string(number_default_));
    // A focused field takes every key first: Escape answers from there.
    answer_.set_key_callback(KeyAction::ESCAPE, [this] { send_key(KeyAction::ESCAPE, true, true); });
    answer_.set_state(Textfield::FOCUSED);
}

// May be called before or after change_text. Called before, the default is stored and
// place_buttons puts it into the new field; called after, it is put into the field here.
void UINpcTalk::set_number_range(int32_t default_number, int32_t minimum, int32_t maximum) {
    number_default_ = default_number;
    number_minimum_ = minimum;
    number_maximum_ = maximum;
    if (talk_type_ == TalkType::NUMBER)
        answer_.offer_text(std::to_string(default_number));
}

void UINpcTalk::update() {
    UIElement::update();
    for (Animation& mark : marks_)
        mark.update();
    if (has_field())
        answer_.update(get_position());
    if (!revealing_)
        return;
    // One stop per update. The update that shows the last bytes leaves the flag set, and the next
    // one clears it.
    if (reveal_index_ < full_text_.size()) {
        reveal_index_ = next_reveal_stop(full_text_, reveal_index_);
        text_.change_text(full_text_.substr(0, reveal_index_));
    } else {
        revealing_ = false;
    }
}

void UINpcTalk::finish_reveal() {
    revealing_ = false;
    reveal_index_ = full_text_.size();
    text_.change_text(full_text_);
}

void UINpcTalk::update_screen(int16_t width, int16_t height) {
    // Taking the frame's extra height off the dimension gives the content height again, so the
    // window is centred as in change_text: on a screen 600 high with content of 248, y is 300 -
    // 124 = 176.
    position = Point<int16_t>(static_cast<int16_t>(width / 2 - dimension.x() / 2),
                              static_cast<int16_t>(height / 2 - (dimension.y() - NPC_TALK_FRAME_EXTRA) / 2));
}

Range UINpcTalk::text_rows() const {
    const int16_t y = get_position().y();
    const int32_t top = int32_t{y} + top_.height();
    // With the window at y 100, a top piece of 30 and content of 248, a scrolling text shows in
    // rows 129 to 359.
    if (scroll_mode_)
        return Range(static_cast<int16_t>(top - 1), static_cast<int16_t>(top - 19 + content_height_));
    return Range(static_cast<int16_t>(top), static_cast<int16_t>(top + content_height_));
}

void UINpcTalk::draw(float alpha) const {
    const Point<int16_t> p = get_position();
    const int16_t x = p.x();
    const int16_t y = p.y();
    top_.draw(DrawParams(p));
    fill_.draw(DrawParams(Point<int16_t>(x, static_cast<int16_t>(y + top_.height())),
                          Point<int16_t>(0, content_height_)));
    bottom_.draw(DrawParams(Point<int16_t>(x, static_cast<int16_t>(y + top_.height() + content_height_))));

    // The buttons come after the three frame pieces, or the frame would cover them.
    UIElement::draw(alpha);

    // Half the height of the whole frame; the speaker and the name bar are placed from this line.
    const int32_t half = (int32_t{bottom_.height()} + top_.height() + content_height_) / 2;
    const auto beside_bar = [&](int32_t dx, int32_t dy) {
        return Point<int16_t>(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + half + dy));
    };
    // Height and width are divisors below, so art with a zero size is not drawn.
    if (speaker_.is_valid() && speaker_.height() > 0 && speaker_.width() > 0) {
        // The art is shrunk, never enlarged, to half - 6 high and 100 wide with its proportions
        // kept. With half at 100, art 240 wide and 188 high first gets 94 / 188 = 0.5; that is
        // still 120 wide, so the scale becomes 100 / 240, about 0.42.
        float scale = 1.0f;
        if (speaker_.height() > half - 6)
            scale = static_cast<float>(half - 6) / static_cast<float>(speaker_.height());
        if (static_cast<float>(speaker_.width()) * scale > 100.0f)
            scale = 100.0f / static_cast<float>(speaker_.width());
        // A frame with half at 6 or less gives tall art no positive scale, and it is left out. The
        // negative x scale mirrors the art.
        if (scale > 0.0f)
            speaker_.draw(DrawParams(beside_bar(22 + name_bar_.width() / 2, 11), -scale, scale));
    }
    name_bar_.draw(DrawParams(beside_bar(22, 11)));
    name_.draw(DrawParams(beside_bar(22 + name_bar_.width() / 2, 7)));

    const Range rows = text_rows();
    if (!scroll_mode_) {
        if (talk_type_ == TalkType::SELECTION)
            draw_list(p);
        const Point<int16_t> at(static_cast<int16_t>(x + 166), static_cast<int16_t>(y + 48));
        text_.draw(DrawParams(at), rows);
        draw_inline_icons(at, rows);
    } else {
        if (talk_type_ == TalkType::SELECTION)
            draw_list(p);
        // Each scrolled row lifts the text by 16: at offset 3 it starts at y + 19 - 48 = y - 29,
        // and the clip rows hide what lies outside the text area.
        const Point<int16_t> at(static_cast<int16_t>(x + 162),
                                static_cast<int16_t>(y + 19 - ROW_HEIGHT * int32_t{scroll_offset_}));
        text_.draw(DrawParams(at), rows);
        draw_inline_icons(at, rows);
        slider_.draw(p);
    }
    if (has_field())
        answer_.draw(p);
}

void UINpcTalk::answer(uint8_t action) {
    send_npc_talk(npc_talk_answer_packet(static_cast<uint8_t>(talk_type_), action));
}

Button::State UINpcTalk::button_pressed(uint16_t buttonid) {
    deactivate();
    // The hidden field must not keep the keyboard.
    if (answer_.get_state() == Textfield::FOCUSED)
        answer_.set_state(Textfield::NORMAL);
    const auto type = static_cast<uint8_t>(talk_type_);
    switch (buttonid) {
        // Closing sends 255 for the steps that are only read or answered with yes or no, and 0 for
        // those that ask for a text, a number, a list item or a confirmation.
        case BT_CLOSE:
            switch (talk_type_) {
                case TalkType::OK:
                case TalkType::YES_NO:
                case TalkType::NEXT:
                case TalkType::PREV_NEXT:
                    answer(NPC_TALK_END);
                    break;
                case TalkType::TEXT:
                case TalkType::NUMBER:
                case TalkType::SELECTION:
                case TalkType::CONFIRM:
                    answer(NPC_TALK_DECLINE);
                    break;
                case TalkType::NONE:
                    break;
            }
            break;
        case BT_OK:
            if (talk_type_ == TalkType::TEXT)
                send_npc_talk(npc_talk_text_packet(type, answer_.get_text()));
            else if (talk_type_ == TalkType::NUMBER)
                send_npc_talk(npc_talk_number_packet(
                    type, number_answer(answer_.get_text(), number_default_, number_minimum_, number_maximum_)));
            else
                answer(NPC_TALK_ACCEPT);
            break;
        // Yes and Next send the same action, as do No and Prev below; only the talk type in the
        // packet tells them apart.
        case BT_YES:
        case BT_NEXT:
            answer(NPC_TALK_ACCEPT);
            break;
        case BT_NO:
        case BT_PREV:
            answer(NPC_TALK_DECLINE);
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

void UINpcTalk::answer_selection(const Selection& selection) {
    hovered_ = -1;
    deactivate();
    // The item is named by its own id, not by its place in the list.
    send_npc_talk(npc_talk_number_packet(static_cast<uint8_t>(talk_type_), selection.id));
}

Cursor::State UINpcTalk::send_cursor(bool clicked, Point<int16_t> cursor) {
    // The slider works with window coordinates, while the field, the list and the base get the
    // screen position. They are asked in that order, and the first answer other than IDLE ends the
    // search.
    const Point<int16_t> relative = cursor - get_position();
    if (has_field()) {
        if (const Cursor::State state = answer_.send_cursor(cursor, clicked); state != Cursor::IDLE)
            return state;
    }
    if (scroll_mode_ && slider_.is_enabled()) {
        if (const Cursor::State state = slider_.send_cursor(relative, clicked); state != Cursor::IDLE)
            return state;
    }
    if (talk_type_ == TalkType::SELECTION && !selections_.empty()) {
        // Cleared on every cursor event, so that no item stays marked once the cursor has left it.
        hovered_ = -1;
        // A click on an item deactivates the window. The test of active stops that same click from
        // going on to the buttons and sending a second answer.
        if (const Cursor::State state = send_cursor_to_list(clicked, cursor); state != Cursor::IDLE || !active)
            return state;
    }
    const Cursor::State state = UIElement::send_cursor(clicked, cursor);
    // A click that the base answers with CLICKING while the text is still being revealed shows the
    // rest at once.
    if (state == Cursor::CLICKING && clicked && revealing_)
        finish_reveal();
    return state;
}

void UINpcTalk::send_scroll(double yoffset) {
    if (scroll_mode_)
        slider_.send_scroll(yoffset);
}

void UINpcTalk::send_key(int32_t, bool pressed, bool escape) {
    // Once a step is answered the window is inactive, and a later Escape must not send another
    // packet.
    if (!pressed || !escape || !active)
        return;
    deactivate();
    if (answer_.get_state() == Textfield::FOCUSED)
        answer_.set_state(Textfield::NORMAL);
    // Escape declines whatever the talk type: on an OK step it sends 0, where the close button
    // sends 255.
    answer(NPC_TALK_DECLINE);
}

// Null for an id that has no button; the window keeps ownership of the one returned.
const Button* UINpcTalk::get_button(uint16_t id) const {
    const auto it = buttons.find(id);
    return it == buttons.end() ? nullptr : it->second.get();
}

}  // namespace pq
