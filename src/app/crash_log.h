#pragma once

#include "platform/crash_handler.h"

namespace pq {

// Exit code of a process that crashed.
inline constexpr int crash_exit_code = 3;

// Installs the handler that writes "crashlog.txt" in the working directory
// on a crash, tells the console, and ends the process with exit code 3.
void install_crash_handler();

// Opens "crashlog.txt" for a new report, or standard error when it cannot
// be created. Async-signal-safe.
int open_crash_log();

// Writes the report (header, code, address, one line per stack frame) to a
// file descriptor. Async-signal-safe apart from demangling, which runs only
// when the crash info allows allocation.
void write_crash_report(int fd, const platform::CrashInfo& info);

}  // namespace pq
