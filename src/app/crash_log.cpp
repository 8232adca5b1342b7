#include "app/crash_log.h"


namespace pq {

namespace {

constexpr const char* crash_log_name = "crashlog.txt";

void report_crash(const platform::CrashInfo& info) {
    const int fd = open_crash_log();
    write_crash_report(fd, info);
    if (fd != platform::standard_error_fd)
        platform::close_report_file(fd);
    platform::SafeWriter(platform::standard_error_fd).text("\n[CrashLog] Exception captured to crashlog.txt\n");
}

}  // namespace

int open_crash_log() {
    const int fd = platform::open_report_file(crash_log_name);
    return fd >= 0 ? fd : platform::standard_error_fd;
}

void write_crash_report(int fd, const platform::CrashInfo& info) {
    platform::SafeWriter out(fd);
    out.text("=== UNHANDLED EXCEPTION ===\n");
    out.text("code: 0x").hex(info.code, 8).text("  address: 0x").hex(info.address).text("\n");
    out.text("--- stack ---\n");
    for (int i = 0; i < info.frame_count; ++i) {
        const void* frame = info.frames[i];
        out.text("  [").dec(static_cast<uint64_t>(i), 2).text("] ");
        platform::FrameSymbol symbol;
        if (platform::describe_address(frame, info.may_allocate, symbol)) {
            out.text(symbol.name).text(" +0x").hex(symbol.offset);
            if (symbol.line != 0 && symbol.file[0] != '\0')
                out.text("  (").text(symbol.file).text(":").dec(symbol.line).text(")");
        } else {
            out.text("0x").hex(reinterpret_cast<uint64_t>(frame));
        }
        out.text("\n");
        // Each line reaches the file at once, so a trace cut short by a
        // second fault still keeps what was written.
        out.flush();
    }
    out.flush();
}

void install_crash_handler() {
    platform::install_crash_handler(report_crash, crash_exit_code);
}

}  // namespace pq
