#pragma once

namespace pq::platform {

// Makes the ways a console or terminal ends the process end it, after the
// session's input settings are put back (restore_system_input_settings)
// where they outlive the process. On Windows: its window closed, Ctrl+C,
// Ctrl+Break, the user's log-off, the system's shutdown; the system's own
// ending follows. On POSIX: SIGINT, SIGTERM and SIGHUP, where the settings
// are the process's own; the process ends by the signal (status 128 + the
// signal in a shell), and a SIGHUP it was started ignoring (nohup) stays
// ignored. Installing again changes nothing. The audio library is kept from
// taking these itself (AudioEngine::open).
void install_console_end_handler();

}  // namespace pq::platform
