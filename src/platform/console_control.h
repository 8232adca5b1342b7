#pragma once

namespace pq::platform {

// Makes the ways a console ends the process (its window closed, Ctrl+C,
// Ctrl+Break, the user's log-off, the system's shutdown) put the session's
// input settings back first (restore_system_input_settings); the system's
// own ending follows, so the process still ends as before. Where those ends
// arrive as signals, the settings are the process's own and end with it:
// nothing is installed. Installing again changes nothing.
void install_console_end_handler();

}  // namespace pq::platform
