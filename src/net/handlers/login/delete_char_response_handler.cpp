/*
 * Reads both fields, then either shows a notice or, on result 0, has the character select drop
 * that character if the window exists.
 */
#include "net/handlers/login/delete_char_response_handler.h"

#include "ui/framework/ui.h"
#include "ui/windows/login/ui_char_select.h"
#include "ui/windows/login/ui_login_notice.h"

namespace pq {

void DeleteCharResponseHandler::handle(PacketReader& reader) {
    const int32_t character_id = reader.read_int();
    const int8_t result = reader.read_byte();
    if (result != 0) {
        // Result 10 gives notice 11, 20 gives 93, and any other nonzero result gives 18.
        UI::get().emplace<UILoginNotice>(result == 10 ? 11 : result == 20 ? 93 : 18);
        return;
    }
    if (UICharSelect* select = UI::get().get_element<UICharSelect>())
        select->remove_character(character_id);
}

}  // namespace pq
