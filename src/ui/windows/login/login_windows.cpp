/*
 * Hands UIStateLogin two callbacks, first the one that opens UILogin, then the one that opens
 * UIQuitConfirm, in that order.
 */
#include "ui/windows/login/login_windows.h"

#include "ui/framework/ui_state_login.h"
#include "ui/windows/login/ui_login.h"
#include "ui/windows/login/ui_quit_confirm.h"

namespace pq {

void install_login_windows() {
    UIStateLogin::set_windows({
        [](UIStateLogin& state) { state.emplace<UILogin>(); },
        [](UIStateLogin& state) { state.emplace<UIQuitConfirm>(); },
    });
}

}  // namespace pq
