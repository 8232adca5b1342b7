/*
 * Keeps the chat log on screen above an input line, and folds it to a one-line preview when the
 * box is closed. New text goes through add_line, which stores it, moves row_ to the newest line
 * and then refreshes the slider and the preview. row_ is the number of the bottom line shown;
 * scrolling changes it and draw walks upward from it. set_open and start_typing keep open_,
 * typing_ and the input field's state in step. Heights are computed from position, so moving the
 * bar moves the log and the picker too.
 */
#include "ui/windows/chat/ui_chat_bar.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/widgets/chat_balloon.h"
#include "ui/widgets/ellipsized_text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace pq {

namespace {

// Indexed by message number, in step with game_message_counters_. With fewer texts than
// GAME_MESSAGE_COUNT this would still compile, but the last entries would be null pointers, which
// must not be made into a std::string.
constexpr std::array<const char*, UIChatBar::GAME_MESSAGE_COUNT> CHAT_GAME_MESSAGES = {
    "",
    "You cannot use this skill with this weapon.",
    "You do not have enough hp to use this skill.",
    "You do not have enough mp to use this skill.",
    "You do not have enough arrows to use this attack.",
    "You do not have enough bullets to use this attack.",
    "You do not have enough throwing stars to use this attack.",
    "You cannot use this skill as it is on cooldown.",
    "It worked!",
    "It failed.",
    "It failed. The item was destroyed.",
};

// These are node names in the art, and their order is the index that draw takes from target_. The
// constructor reads as many entries as target_labels_ has, so both need the same length.
constexpr const char* CHAT_TARGET_LABELS[] = {"all", "friend", "guild", "association", "party", "expedition",
                                              "world"};

// The band behind a megaphone line, by tab.
Text::Color chat_megaphone_band_color(int8_t tab) {
    switch (tab) {
        case 0:
            return Text::BLUE;
        case 1:
            return Text::PINK;
        case 2:
            return Text::GREEN;
        case 3:
            return Text::YELLOW;
        default:
            return Text::WHITE;
    }
}

// Callers compute in 32 bits and clamp here, because a plain cast would wrap: 40000 would become
// -25536 and land on the other side of the screen.
int16_t chat_clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

UIChatBar::UIChatBar(Point<int16_t> pos) : UIElement(pos, {628, 60}) {
    const NxNode main_bar = nx_ui["StatusBar2.img"]["mainBar"];
    buttons[BT_OPEN] = std::make_unique<PelkoButton>(main_bar["chatOpen"]);
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(main_bar["chatClose"]);
    buttons[BT_SCROLL_UP] = std::make_unique<PelkoButton>(main_bar["scrollUp"]);
    buttons[BT_SCROLL_DOWN] = std::make_unique<PelkoButton>(main_bar["scrollDown"]);
    buttons[BT_TARGET] = std::make_unique<PelkoButton>(main_bar["chatTarget"]["base"]);
    buttons[BT_EMOTICONS] =
        std::make_unique<PelkoButton>(nx_ui["UIWindow2.img"]["socialChat"]["BtImoticon"], Point<int16_t>(-30, -59));

    const NxNode faces = nx_character["Face"]["00020000.img"];
    for (int32_t i = 0; i < EMOTICON_COUNT; ++i) {
        const char* name = expression_name(i);
        // A missing name still adds an entry, so that the index of a face stays its emoticon
        // number; draw skips textures that are not valid.
        emoticon_faces_.emplace_back(name ? faces[name]["0"]["face"] : NxNode());
    }
    chat_space_ = Texture(main_bar["chatSpace"]);
    chat_enter_ = Texture(main_bar["chatEnter"]);
    chat_space2_ = Texture(main_bar["chatSpace2"]);
    chat_cover_ = Texture(main_bar["chatCover"]);
    for (size_t i = 0; i < target_labels_.size(); ++i)
        target_labels_[i] = Texture(main_bar["chatTarget"][CHAT_TARGET_LABELS[i]]);
    tab_bar_ = Texture(nx_ui["StatusBar2.img"]["chat"]["tapBarOver"]);
    for (size_t i = 0; i < megaphone_icons_.size(); ++i)
        megaphone_icons_[i] = Texture(nx_ui["UIWindow.img"]["Megaphone"][std::to_string(i)]);

    // One pixel more than the rows need: 4 rows give 4 * 16 + 1 = 65.
    log_background_ = ColorBox(LOG_WIDTH, static_cast<int16_t>(rows_ * ROW_HEIGHT + 1), Text::BLACK, 0.6f);

    input_ = Textfield(Text::REGULAR_12, Text::LEFT, Text::WHITE, Rectangle<int16_t>({-435, -59}, {-40, -39}), 0);
    // The box starts closed, so Escape in a new game reaches the quit prompt.
    set_open(false);
    // This callback and those below capture this, so the bar must stay at its address for as long
    // as the field and the slider can call them.
    input_.set_enter_callback([this](std::string text) { enter_typed(std::move(text)); });
    input_.set_key_callback(KeyAction::UP, [this] { recall(true); });
    input_.set_key_callback(KeyAction::DOWN, [this] { recall(false); });
    input_.set_key_callback(KeyAction::TAB, [this] { cycle_target(); });
    input_.set_key_callback(KeyAction::ESCAPE, [this] {
        typing_ = false;
        input_.set_state(Textfield::DISABLED);
    });

    slider_ = Slider(11, Range(0, static_cast<int16_t>(rows_ * ROW_HEIGHT - 14)), -22, rows_, 1, [this](bool up) {
        // Computed in 64 bits so that a step from the largest or smallest row_ can't overflow. A
        // step that would leave the kept lines is ignored.
        const int64_t next = int64_t{row_} + (up ? -1 : 1);
        if (next >= log_.first() && next <= log_.last()) {
            row_ = static_cast<int32_t>(next);
        }
    });

    // Comes last because add_line updates the slider, which has to be built by then.
    add_line("[Welcome] Welcome to Brackenholme!", ChatLineType::NOTICE);
}

const char* UIChatBar::game_message_text(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= CHAT_GAME_MESSAGES.size())
        return "";
    return CHAT_GAME_MESSAGES[static_cast<size_t>(index)];
}

int16_t UIChatBar::log_top() const {
    // With position.y() at 600 and 4 rows, the top is 600 - 64 - 65 = 471.
    return chat_clamp16(int32_t{position.y()} - rows_ * ROW_HEIGHT - 65);
}

Point<int16_t> UIChatBar::emoticon_origin() const {
    // Division rounded up: 25 emoticons in 6 columns give (25 + 5) / 6 = 5 rows, the last with a
    // single face.
    constexpr int32_t picker_rows = (EMOTICON_COUNT + EMOTICON_COLUMNS - 1) / EMOTICON_COLUMNS;
    return {chat_clamp16(int32_t{position.x()} - 114), chat_clamp16(int32_t{position.y()} - 80 - picker_rows * EMOTICON_CELL)};
}

// Needs all six buttons to exist, since it calls through their pointers. Opening does not start
// typing: the field becomes NORMAL, and only start_typing focuses it.
void UIChatBar::set_open(bool open) {
    open_ = open;
    buttons[BT_OPEN]->set_active(!open);
    for (uint16_t id : {BT_CLOSE, BT_SCROLL_UP, BT_SCROLL_DOWN, BT_TARGET, BT_EMOTICONS})
        buttons[id]->set_active(open);
    if (open) {
        input_.set_state(Textfield::NORMAL);
    } else {
        typing_ = false;
        emoticons_shown_ = false;
        input_.set_state(Textfield::DISABLED);
    }
}

void UIChatBar::start_typing() {
    if (!open_)
        set_open(true);
    typing_ = true;
    // Must follow set_open, which would put the field back to NORMAL.
    input_.set_state(Textfield::FOCUSED);
}

void UIChatBar::add_line(std::string text, ChatLineType type) {
    log_.add(std::move(text), type);
    // The view jumps to the newest line even if the player had scrolled back. It has to be set
    // before update_slider, which reads row_.
    row_ = log_.last();
    update_slider();
    update_preview(log_.lines().back());
}

// Any player's line can be thousands of characters long; the cutter finds
// its longest start that fits with "..." in a few layouts.
void UIChatBar::update_preview(const Line& line) {
    // Built anew for each line because the colour depends on the line's type.
    preview_ = Text(Text::REGULAR_12, Text::LEFT, chat_line_color(line.type));
    set_text_ellipsized(preview_, line.text, PREVIEW_WIDTH);
}

// The slider counts from the oldest kept line, so its 16-bit rows never
// overflow however many lines arrived.
void UIChatBar::update_slider() {
    const int32_t first = log_.first();
    // If the oldest kept line is 70000, the newest 70050 and row_ 70020, the slider gets row 20
    // and last row 50.
    slider_.set_rows_from(static_cast<int16_t>(row_ - first), rows_, static_cast<int16_t>(log_.last() - first));
}

void UIChatBar::receive_group_chat(uint8_t kind, const std::string& sender, const std::string& text) {
    ChatLineText line = group_chat_line(kind, sender, text);
    add_line(std::move(line.text), line.type);
}

void UIChatBar::show_game_message(int32_t index, ChatLineType type) {
    if (index < 0 || static_cast<size_t>(index) >= GAME_MESSAGE_COUNT)
        return;
    int64_t& counter = game_message_counters_[static_cast<size_t>(index)];
    // A call during the pause does not restart it. Each message has its own counter, so a
    // different one can still be shown meanwhile.
    if (counter > 0)
        return;
    add_line(game_message_text(index), type);
    counter = GAME_MESSAGE_PAUSE_MS;
}

void UIChatBar::update() {
    UIElement::update();
    keep_typing_focus();
    input_.update(position);
    // From 1000 in steps of 8 a counter reaches 0 after 125 updates.
    for (int64_t& counter : game_message_counters_)
        if (counter > 0)
            counter -= STEP_MS;
}

void UIChatBar::update_screen(int16_t, int16_t height) {
    // The height becomes the bar's y and x is kept.
    position = {position.x(), height};
}

Button::State UIChatBar::button_pressed(uint16_t id) {
    switch (id) {
        case BT_OPEN:
            set_open(true);
            break;
        case BT_CLOSE:
            set_open(false);
            break;
        case BT_SCROLL_UP:
            if (row_ < log_.last())
                ++row_;
            break;
        case BT_SCROLL_DOWN:
            if (row_ > log_.first())
                --row_;
            break;
        case BT_TARGET:
            cycle_target();
            start_typing();
            break;
        case BT_EMOTICONS:
            // Showing the picker also starts typing; hiding it leaves typing as it is.
            emoticons_shown_ = !emoticons_shown_;
            if (emoticons_shown_)
                start_typing();
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

void UIChatBar::send_scroll(double yoffset) {
    if (!open_)
        return;
    // One line per call, however large yoffset is, and never beyond the kept lines.
    if (yoffset > 0 && row_ > log_.first())
        --row_;
    else if (yoffset < 0 && row_ < log_.last())
        ++row_;
    update_slider();
}

UIChatBar::Selection UIChatBar::ordered_selection() const {
    Selection s = selection_;
    if (s.end_line < s.start_line || (s.end_line == s.start_line && s.end_byte < s.start_byte)) {
        std::swap(s.start_line, s.end_line);
        std::swap(s.start_byte, s.end_byte);
    }
    return s;
}

void UIChatBar::draw_line(const VisibleLine& visible) const {
    const Line& line = *visible.line;
    const int16_t y = visible.y;
    // The vertical limits of the log, given to the text draws below so that tall lines don't spill
    // over its edges.
    const Range window(static_cast<int16_t>(log_top() + 2), chat_clamp16(int32_t{position.y()} - 65));
    // A negative tab marks an ordinary line. Any other value must be 0 to 3, because it indexes
    // the four bands and the four icons directly.
    if (line.tab >= 0) {
        static const ColorBox bands[] = {
            {496, 13, chat_megaphone_band_color(0), 0.18f},
            {496, 13, chat_megaphone_band_color(1), 0.18f},
            {496, 13, chat_megaphone_band_color(2), 0.18f},
            {496, 13, chat_megaphone_band_color(3), 0.18f},
        };
        bands[static_cast<size_t>(line.tab)].draw(DrawParams(2, static_cast<int16_t>(y + 5)));
        // x moves past each part that is present. A name 50 wide puts the icon at 56, and an icon
        // 20 wide puts the message at 78; without either, the message starts at 4.
        int16_t x = 4;
        if (!line.name.empty()) {
            line.name.draw(DrawParams(4, y), window);
            x = static_cast<int16_t>(line.name.width() + 6);
        }
        const Texture& icon = megaphone_icons_[static_cast<size_t>(line.tab)];
        if (icon.is_valid()) {
            icon.draw(DrawParams(x, static_cast<int16_t>(y + 5)));
            x = static_cast<int16_t>(x + icon.width() + 2);
        }
        line.message.draw(DrawParams(x, y), window);
        draw_inline_icons(line.message, {x, y}, window);
    } else {
        line.layout.draw(DrawParams(4, y), window);
        draw_inline_icons(line.layout, {4, y}, window);
    }

    if (!has_selection_)
        return;
    const Selection s = ordered_selection();
    if (visible.number < s.start_line || visible.number > s.end_line)
        return;
    const auto length = static_cast<int32_t>(line.text.size());
    // The first selected line is marked from start_byte, the last up to end_byte, and lines
    // between them in full. The clamps keep both offsets within this line's text, and the max
    // keeps the end from falling before the start.
    const int32_t from = visible.number == s.start_line ? std::clamp(s.start_byte, 0, length) : 0;
    const int32_t to = std::max(visible.number == s.end_line ? std::clamp(s.end_byte, 0, length) : length, from);
    const int16_t x1 = line.layout.advance(static_cast<size_t>(from));
    const int16_t x2 = line.layout.advance(static_cast<size_t>(to));
    if (x2 - x1 > 0) {
        ColorBox(static_cast<int16_t>(x2 - x1), 13, Text::WHITE, 0.55f)
            .draw(DrawParams(static_cast<int16_t>(4 + x1), static_cast<int16_t>(y + 5)));
    }
}

void UIChatBar::draw(float alpha) const {
    const Point<int16_t> p = position;
    (open_ ? chat_enter_ : chat_space_).draw(DrawParams(p));
    chat_space2_.draw(DrawParams(p));
    // The remainder keeps the index inside the array for any target value.
    if (open_)
        target_labels_[static_cast<size_t>(target_) % target_labels_.size()].draw(DrawParams(p));
    draw_buttons(alpha);

    if (emoticons_shown_) {
        const Point<int16_t> e = emoticon_origin();
        constexpr int32_t picker_rows = (EMOTICON_COUNT + EMOTICON_COLUMNS - 1) / EMOTICON_COLUMNS;
        // Six cells of 28 plus a border of 8 on either side make 184; five rows make 156 in
        // height.
        static const ColorBox picker(184, picker_rows * EMOTICON_CELL + 16, Text::BLACK, 0.82f);
        static const ColorBox hover(26, 26, Text::WHITE, 0.25f);
        picker.draw(DrawParams(e));
        for (int32_t i = 0; i < EMOTICON_COUNT; ++i) {
            // Emoticon 13 is in column 1, row 2, so its cell starts 36 right of and 64 below the
            // origin.
            const Point<int16_t> cell(static_cast<int16_t>(e.x() + 8 + EMOTICON_CELL * (i % EMOTICON_COLUMNS)),
                                      static_cast<int16_t>(e.y() + 8 + EMOTICON_CELL * (i / EMOTICON_COLUMNS)));
            if (i == hovered_emoticon_)
                hover.draw(DrawParams(cell));
            const Texture& face = emoticon_faces_[static_cast<size_t>(i)];
            if (face.is_valid()) {
                const int16_t w = face.width();
                const int16_t h = face.height();
                // A face 24 wide gives 2 + 12 = 14, the middle of the 28-pixel cell; at 25 wide,
                // integer division gives 13.
                face.draw(DrawParams(cell + Point<int16_t>(static_cast<int16_t>((28 - w) / 2 + w / 2),
                                                           static_cast<int16_t>((28 - h) / 2 + h / 2))));
            }
        }
    }

    if (open_) {
        const int16_t top = log_top();
        tab_bar_.draw(DrawParams(static_cast<int16_t>(p.x() - 576), top));
        log_background_.draw(DrawParams(0, static_cast<int16_t>(top + 2)));
        // A line whose row starts above the log's top is not drawn (nor any
        // older one): it would head the log cut in half.
        for_each_visible_line([this, top](const VisibleLine& visible) {
            // Returning false ends the walk. With 4 rows, a one-row bottom line is at top + 41; a
            // three-row line above it would start at top - 7, so it and all older lines are left
            // out.
            if (visible.y < top)
                return false;
            draw_line(visible);
            return true;
        });
        slider_.draw({p.x(), chat_clamp16(int32_t{p.y()} - rows_ * ROW_HEIGHT - 60)});
        chat_cover_.draw(DrawParams(p));
        input_.draw(p);
    } else if (log_.last() >= 0) {
        // The text was already cut to PREVIEW_WIDTH when the line was added, so nothing is
        // measured here.
        preview_.draw(DrawParams(static_cast<int16_t>(p.x() - 500), static_cast<int16_t>(p.y() - 60)));
    }
}

void show_chat_line(std::string text, ChatLineType type) {
    // Looked up on every call, so callers need not hold a pointer to the bar.
    if (auto* chatbar = UI::get().get_element<UIChatBar>())
        chatbar->add_line(std::move(text), type);
}

}  // namespace pq
