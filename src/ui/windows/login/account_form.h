#pragma once

#include "app/core/point.h"
#include "net/packet_writer.h"
#include "render/solid_shapes.h"
#include "render/text.h"
#include "render/texture.h"
#include "ui/widgets/button.h"
#include "ui/framework/textfield.h"
#include "ui/framework/ui_element.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pq {

// What the sign-up and recovery forms share: the hint line under their
// fields, the validation result, the clock of the answer time-out and the
// packets they send.

// The kind of the hint line; NONE draws nothing.
enum class HintKind : int8_t { NONE = -1, INFO = 0, BAD = 1, OK = 2 };

// The result of a form's validation; only a ready form may be sent.
struct FormHint {
    HintKind kind = HintKind::NONE;
    std::string text;
    bool ready = false;
};

// A form that sent a request and heard nothing for this long gives up.
inline constexpr int64_t FORM_ANSWER_TIMEOUT_NS = 5'000'000'000;

// Nanoseconds of the steady clock, through a hook that tests replace so the
// time-out can pass without waiting. An empty function restores the clock.
int64_t form_clock_now();
void set_form_clock(std::function<int64_t()> clock);

// Spaces and tabs removed at both ends.
std::string trim_blanks(const std::string& text);
// At most 45 bytes, no space, exactly one "@" not in first place, and a "."
// at least two places after it that is not the last character.
bool is_valid_email(const std::string& text);

// The hint for a password and its repetition while they are not right yet,
// nothing once they match. A repetition still being typed that matches the
// start of the password only asks for the rest; new_password names it "new
// password" in the texts.
std::optional<FormHint> password_hint(const std::string& password, const std::string& again, bool typing_password,
                                      bool typing_again, bool new_password);

// The one-line hint under a form's fields: an icon by kind (UI.nx
// Login.img/SignUp/hint) and the text centred in a 36-pixel band.
class FormHintLine {
public:
    FormHintLine();

    // False (and nothing changes) when both equal the shown ones.
    bool set(HintKind kind, const std::string& text);
    // The icon at position, the text 34 pixels right of it.
    void draw(Point<int16_t> position) const;

    HintKind kind() const { return kind_; }
    const std::string& text() const { return text_.get_text(); }
    int16_t offset() const { return offset_; }

private:
    std::array<Texture, 3> icons_;
    Text text_;
    HintKind kind_ = HintKind::NONE;
    int16_t offset_ = 0;
};

// A form's text field 352 pixels wide from x 24 at that top, holding at most
// limit bytes: Tab calls next, Escape close and Enter submit.
Textfield form_field(int16_t top, size_t limit, std::function<void()> next, std::function<void()> close,
                     std::function<void()> submit);
// The top-left corner that centres a form of that size on the screen.
Point<int16_t> form_position(Point<int16_t> dimension);
// The shade the form lays over the whole screen behind it.
ColorBox form_screen_shade();
// The send button takes clicks only while the form is ready and not busy.
void update_send_button(Button& button, bool sendable);
// Removes the form of that type and gives the login window its fields back.
void close_form(UIElement::Type type);
// After a success: removes the form, fills the account into the login window
// and confirms with a notice; answering it fills the account again.
void close_form_with_account(UIElement::Type type, const std::string& account, const std::string& notice);

// Outgoing 270: account, password, e-mail, and the one tick as both the
// terms and the privacy acceptance.
PacketWriter sign_up_packet(const std::string& account, const std::string& password, const std::string& email,
                            bool accepted);
// Outgoing 271, the mail step: {0, e-mail}.
PacketWriter recovery_mail_packet(const std::string& email);
// Outgoing 271, the code step: {1, account, reset code, new password}.
PacketWriter password_reset_packet(const std::string& account, const std::string& code,
                                   const std::string& password);

}  // namespace pq
