/*
 * Ignores status 0; any other value swaps the waiting box for a notice whose callback leads back
 * to login.
 */
#include "net/handlers/login/server_status_handler.h"

#include "net/session.h"
#include "ui/framework/ui.h"
#include "ui/windows/login/ui_login.h"
#include "ui/windows/login/ui_login_notice.h"

namespace pq {

namespace {

constexpr uint16_t NOTICE_BUSY = 36;

}  // namespace

void ServerStatusHandler::handle(PacketReader& reader) {
    if (reader.read_short() == 0)
        return;
    UI::get().remove(UIElement::LOGINWAIT);
    UI::get().emplace<UILoginNotice>(NOTICE_BUSY, [] {
        // Looked up when the callback runs, not when the notice opens; without a login window not
        // even the reconnect happens.
        if (UILogin* login = UI::get().get_element<UILogin>()) {
            Session::get().reconnect();
            UI::get().remove(UIElement::WORLDSELECT);
            login->enable_fields();
        }
    });
}

}  // namespace pq
