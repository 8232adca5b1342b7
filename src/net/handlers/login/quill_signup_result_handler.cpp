/*
 * Reads the code and message and passes both to the sign-up form while it is active. Without one,
 * code 0 still opens a dialog with a fixed text, and other codes are dropped.
 */
#include "net/handlers/login/quill_signup_result_handler.h"

#include "ui/framework/ui.h"
#include "ui/windows/login/ui_sign_up.h"
#include "ui/windows/notice/ui_ok.h"

#include <cstdint>
#include <string>

namespace pq {

void QuillSignupResultHandler::handle(PacketReader& reader) {
    const auto code = static_cast<uint8_t>(reader.read_byte());
    const std::string message = reader.read_string();

    UISignUp* form = UI::get().get_element<UISignUp>();
    if (form && form->is_active()) {
        show_signup_result(*form, code, message);
    } else if (code == 0) {
        UI::get().emplace<UIOk>("Account created. You can log in now.", [](bool) {});
    }
}

}  // namespace pq
