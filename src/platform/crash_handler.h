#pragma once

#include <cstddef>
#include <cstdint>

namespace pq::platform {

inline constexpr int max_crash_frames = 62;

// Exception codes of a crash, numbered as on Windows so a crash report
// reads the same on every platform.
namespace crash_code {
inline constexpr uint32_t ACCESS_VIOLATION = 0xC0000005;
inline constexpr uint32_t IN_PAGE_ERROR = 0xC0000006;
inline constexpr uint32_t ILLEGAL_INSTRUCTION = 0xC000001D;
inline constexpr uint32_t INTEGER_DIVIDE_BY_ZERO = 0xC0000094;
inline constexpr uint32_t STACK_OVERFLOW = 0xC00000FD;
inline constexpr uint32_t FATAL_APP_EXIT = 0x40000015;
inline constexpr uint32_t CPP_EXCEPTION = 0xE06D7363;
}  // namespace crash_code

// What the crash handler knows about a crash.
struct CrashInfo {
    uint32_t code = 0;
    // The faulting instruction; 0 when there is none (an uncaught exception).
    uint64_t address = 0;
    // True when the trace starts at the faulting instruction (a fault with a
    // processor context); false for a plain capture of the calling stack.
    bool has_context = false;
    // False when the crash may have interrupted the heap (an abort), so
    // nothing that allocates, such as demangling, may run.
    bool may_allocate = false;
    void* frames[max_crash_frames] = {};
    int frame_count = 0;
};

// Writes the report. Runs once, on the crashing thread, possibly inside a
// signal handler on the alternate signal stack: async-signal-safe work only
// (SafeWriter, open/close, describe_address).
using CrashReporter = void (*)(const CrashInfo& info);

// Installs the reporter for fatal signals (segmentation fault, bus error,
// illegal instruction, arithmetic fault, abort) and for std::terminate, with
// an alternate signal stack for the calling thread so a stack overflow is
// reported too. After the reporter returns the process ends at once with
// exit_code, without exit-time destructors. A crash on another thread while
// the report is written waits for that end; a crash inside the reporter ends
// the process at once; a reporter that hangs is ended after ten seconds (a
// minute on Windows, where naming the frames first reads the program's debug
// information).
// Where the pointer speed and the cursor clip outlive the process (Windows),
// what the process changed of them is put back before the report
// (restore_system_input_settings); the console's end events are handled
// alike (install_console_end_handler).
void install_crash_handler(CrashReporter reporter, int exit_code);

// True once a reporter has been installed.
bool crash_handler_installed();

// The symbol that contains a code address.
struct FrameSymbol {
    char name[256] = {};
    // Offset of the address from the symbol's start.
    uint64_t offset = 0;
    // The source file and line of the address where debug information tells
    // them; line 0 when unknown.
    char file[260] = {};
    uint32_t line = 0;
};

// Looks up the symbol around an address (on POSIX the exported ones, on
// Windows through the debug-help library); names are demangled when
// allow_demangle is true. False when no symbol is known.
bool describe_address(const void* address, bool allow_demangle, FrameSymbol& out);

// Copies a symbol's name into out.name (cut to fit), demangled first when
// allow_demangle is true and the name is a mangled C++ one.
void set_frame_name(const char* name, bool allow_demangle, FrameSymbol& out);

// The descriptor of standard error, where a report goes when no file can be made.
inline constexpr int standard_error_fd = 2;

// Creates (or empties) a report file for writing; -1 on failure.
// Async-signal-safe, like close_report_file.
int open_report_file(const char* path);
void close_report_file(int fd);

// Buffered writing to a file descriptor without allocation, locks or stdio,
// usable inside a signal handler.
class SafeWriter {
public:
    explicit SafeWriter(int fd) : fd_(fd) {}
    ~SafeWriter() { flush(); }
    SafeWriter(const SafeWriter&) = delete;
    SafeWriter& operator=(const SafeWriter&) = delete;

    SafeWriter& text(const char* s);
    // Lower-case hexadecimal, zero-padded to at least min_digits.
    SafeWriter& hex(uint64_t value, int min_digits = 1);
    // Decimal, zero-padded to at least min_digits.
    SafeWriter& dec(uint64_t value, int min_digits = 1);
    void flush();

private:
    void put(char c);
    // value in base 10 or 16, zero-padded to at least min_digits.
    SafeWriter& number(uint64_t value, unsigned base, int min_digits);

    int fd_;
    char buffer_[512];
    size_t length_ = 0;
};

}  // namespace pq::platform
