/*
 * Edits the nickname and memo kept for one buddy and hands them to BuddyMemos on saving. The
 * constructor loads the stored texts and focuses the nickname; Enter then leads to the memo, and
 * Enter there saves. OK saves as well, while the close button and Escape leave without storing.
 * Focus is switched by setting both fields' states together, so that only one of them takes the
 * input.
 */
#include "ui/windows/social/ui_buddy_nickname.h"

#include "character/social/buddy_memos.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/widgets/key_mapping.h"

#include <memory>
#include <utility>

namespace pq {

// name_hint_ is built from name_ because name has been moved from by then. Members are initialised
// in the order of their declaration, so name_ has to be declared before name_hint_.
UIBuddyNickname::UIBuddyNickname(int32_t buddy_id, std::string name)
    : UIElement({280, 200}, {252, 162}, true),
      buddy_id_(buddy_id),
      name_(std::move(name)),
      name_hint_(Text::BOLD_11, Text::LEFT, Text::BLACK, name_),
      memo_hint_(Text::BOLD_11, Text::LEFT, Text::BLACK, "Click to add a memo\u2026"),
      memo_backdrop_(210, 34, Text::WHITE, 0.4f),
      nickname_field_(Text::BOLD_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(20, 230, 26, 40),
                      BuddyMemos::NICKNAME_LIMIT),
      memo_field_(Text::BOLD_11, Text::LEFT, Text::BLACK, Rectangle<int16_t>(20, 230, 56, 86),
                  BuddyMemos::MEMO_LIMIT) {
    const NxNode art = nx_ui["UIWindow2.img"]["UserList"]["Nickname"];
    sprites.emplace_back(art["backgrnd"]);
    sprites.emplace_back(art["backgrnd2"]);
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(art["BtClose"]);
    buttons[BT_OK] = std::make_unique<PelkoButton>(art["BtOK"]);

    const BuddyMemos& memos = BuddyMemos::get();
    if (!memos.get_nickname(buddy_id_).empty())
        nickname_field_.change_text(memos.get_nickname(buddy_id_));
    if (!memos.get_memo(buddy_id_).empty())
        memo_field_.change_text(memos.get_memo(buddy_id_));

    // The nickname gives up its focus before the memo gains it, so the two are not focused at the
    // same time.
    nickname_field_.set_enter_callback([this](const std::string&) {
        nickname_field_.set_state(Textfield::NORMAL);
        memo_field_.set_state(Textfield::FOCUSED);
    });
    memo_field_.set_enter_callback([this](const std::string&) { save(); });
    nickname_field_.set_key_callback(KeyAction::ESCAPE, [this] { deactivate(); });
    memo_field_.set_key_callback(KeyAction::ESCAPE, [this] { deactivate(); });
    nickname_field_.set_state(Textfield::FOCUSED);
}

void UIBuddyNickname::save() {
    // Empty fields are passed on too, so clearing a text and saving hands over an empty string.
    BuddyMemos::get().set(buddy_id_, nickname_field_.get_text(), memo_field_.get_text());
    deactivate();
}

void UIBuddyNickname::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> p = get_position();
    memo_backdrop_.draw(DrawParams(p + Point<int16_t>(20, 54)));
    // A hint shows only while its field is empty and unfocused, so it cannot overlap typed text.
    // The nickname's hint is the buddy's own name.
    if (nickname_field_.get_state() != Textfield::FOCUSED && nickname_field_.empty())
        name_hint_.draw(DrawParams(p + Point<int16_t>(20, 26)));
    if (memo_field_.get_state() != Textfield::FOCUSED && memo_field_.empty())
        memo_hint_.draw(DrawParams(p + Point<int16_t>(20, 56)));
    nickname_field_.draw(p);
    memo_field_.draw(p);
}

void UIBuddyNickname::update() {
    UIElement::update();
    nickname_field_.update(get_position());
    memo_field_.update(get_position());
}

Cursor::State UIBuddyNickname::send_cursor(bool clicked, Point<int16_t> cursor) {
    if (clicked) {
        const Point<int16_t> p = get_position();
        const int32_t x = cursor.x() - p.x();
        const int32_t y = cursor.y() - p.y();
        // The click areas are taller than the fields and meet without a gap at 53 and 54. A click
        // at y 45 is below the nickname field, which ends at 40, but still focuses it.
        if (x >= 20 && x <= 230) {
            if (y >= 20 && y <= 53) {
                memo_field_.set_state(Textfield::NORMAL);
                nickname_field_.set_state(Textfield::FOCUSED);
                // Returns before the base class sees the click, so the buttons do not get it as
                // well.
                return Cursor::CLICKING;
            }
            if (y >= 54 && y <= 89) {
                nickname_field_.set_state(Textfield::NORMAL);
                memo_field_.set_state(Textfield::FOCUSED);
                return Cursor::CLICKING;
            }
        }
    }
    return UIElement::send_cursor(clicked, cursor);
}

Button::State UIBuddyNickname::button_pressed(uint16_t buttonid) {
    // Closing this way drops whatever was typed; only save writes it.
    if (buttonid == BT_CLOSE)
        deactivate();
    else if (buttonid == BT_OK)
        save();
    return Button::NORMAL;
}

void UIBuddyNickname::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
