#include "platform/console_control.h"

#include "platform/mouse_settings.h"

#include <atomic>

#include <windows.h>

namespace pq::platform {

namespace {

// Runs on a thread the system starts for the event. The system's default
// handler, reached by returning FALSE, ends the process without the exit-time
// destructors that would otherwise put the settings back.
BOOL WINAPI on_console_event(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        restore_system_input_settings();
        break;
    default:
        break;
    }
    return FALSE;
}

}  // namespace

void install_console_end_handler() {
    static std::atomic<bool> installed{false};
    if (!installed.exchange(true))
        SetConsoleCtrlHandler(on_console_event, TRUE);
}

}  // namespace pq::platform
