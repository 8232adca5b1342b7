/*
 * Turns a single result byte into one of two outcomes: input released for any nonzero value, a
 * login notice for zero.
 */
#include "net/handlers/login/check_spw_result_handler.h"

#include "ui/framework/ui.h"
#include "ui/windows/login/ui_login_notice.h"

namespace pq {

namespace {

constexpr uint16_t NOTICE_WRONG_PIC = 93;

}  // namespace

void CheckSpwResultHandler::handle(PacketReader& reader) {
    if (reader.read_byte() != 0)
        UI::get().enable();
    else
        UI::get().emplace<UILoginNotice>(NOTICE_WRONG_PIC);
}

}  // namespace pq
