/*
 * Checks the number typed into a prompt and either hands it to the opener or puts up a notice with
 * the reason for the refusal. The OK button, Enter in the focused field and Enter without focus
 * all pass through handle_string, which tests for digits first, then the lower bound, then the
 * maximum.
 */
#include "ui/windows/notice/ui_enter_number.h"

#include "ui/framework/ui.h"
#include "ui/widgets/key_mapping.h"
#include "ui/windows/notice/ui_ok.h"

#include <limits>
#include <utility>

namespace pq {

namespace {

constexpr int32_t NUMBER_MAX = std::numeric_limits<int32_t>::max();

void refuse_number(std::string text) {
    UI::get().emplace<UIOk>(std::move(text), [](bool) {});
}

}  // namespace

// The base is built before callback_ and maximum_, so the Enter handler only captures this and
// reads them when it runs.
UIEnterNumber::UIEnterNumber(std::string message, std::function<void(int32_t)> callback, int32_t maximum,
                             int32_t initial)
    : UIEntryNotice(message, FIELD_LIMIT, std::to_string(initial), [this](std::string text) { handle_string(text); }),
      callback_(std::move(callback)),
      maximum_(maximum) {}

Button::State UIEnterNumber::button_pressed(uint16_t buttonid) {
    if (buttonid == BT_OK)
        handle_string(field_.get_text());
    else if (buttonid == BT_CANCEL)
        close_entry();
    return Button::NORMAL;
}

void UIEnterNumber::send_key(int32_t keycode, bool, bool escape) {
    // Releases count as well as presses here: the field had the keys until
    // a click took its focus away.
    if (escape) {
        close_entry();
    } else if (keycode == KeyAction::RETURN) {
        handle_string(field_.get_text());
        // A refusal leaves handle_string without closing, so the prompt is closed here in either
        // case.
        close_entry();
    }
}

void UIEnterNumber::handle_string(const std::string& text) {
    int64_t value = 0;
    if (!text.empty()) {
        for (char c : text) {
            if (c < '0' || c > '9') {
                refuse_number("Only numbers are allowed.");
                return;
            }
        }
        if (text.size() > FIELD_LIMIT) {
            value = NUMBER_MAX;
        } else {
            // Ten digits fit in 64 bits: 9999999999 is summed whole and then cut to 2147483647, so
            // the cast for the callback cannot overflow.
            for (char c : text)
                value = value * 10 + (c - '0');
            if (value > NUMBER_MAX)
                value = NUMBER_MAX;
        }
    }
    // Empty text arrives here with value 0 and is refused like a typed 0.
    if (text.size() <= FIELD_LIMIT && value < 1) {
        refuse_number("You may only enter a number equal to or higher than 1.");
        return;
    }
    if (value > maximum_) {
        refuse_number("You may only enter a number equal to or lower than " + std::to_string(maximum_) + ".");
        return;
    }
    // The callback may open the next notice, which replaces this one; the
    // prompt stays alive until the next update step.
    if (callback_)
        callback_(static_cast<int32_t>(value));
    close_entry();
    if (auto it = buttons.find(BT_OK); it != buttons.end() && it->second)
        it->second->set_state(Button::NORMAL);
}

}  // namespace pq
