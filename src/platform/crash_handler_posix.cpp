/*
 * Turns a fatal signal or std::terminate into one crash report and ends the process with the
 * chosen exit code. Both entry points first claim the report for their thread, then start a
 * watchdog, fill a CrashInfo and pass it to the reporter. The reporter and exit code are shared
 * globals, set before the handlers are installed. The rest serves the reporter: symbol lookup, the
 * report file and the writer's flush.
 */
#include "platform/crash_handler.h"

#include "platform/console_control.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <cxxabi.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace pq::platform {

namespace {

CrashReporter active_reporter = nullptr;
int active_exit_code = 3;
// Thread id of the thread writing the report; 0 while no crash happened.
std::atomic<long> reporting_thread{0};

constexpr int fatal_signals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr unsigned watchdog_seconds = 10;

long current_thread_id() {
    return static_cast<long>(syscall(SYS_gettid));
}

uint32_t code_for_signal(int sig) {
    switch (sig) {
    case SIGSEGV: return crash_code::ACCESS_VIOLATION;
    case SIGBUS: return crash_code::IN_PAGE_ERROR;
    case SIGILL: return crash_code::ILLEGAL_INSTRUCTION;
    case SIGFPE: return crash_code::INTEGER_DIVIDE_BY_ZERO;
    default: return crash_code::FATAL_APP_EXIT;
    }
}

// The program counter saved when the signal arrived. On other processors the result is 0, which
// on_fatal_signal() takes as having no context.
uint64_t faulting_instruction(void* context) {
    auto* uc = static_cast<ucontext_t*>(context);
    if (!uc)
        return 0;
#if defined(__x86_64__)
    return static_cast<uint64_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<uint64_t>(uc->uc_mcontext.pc);
#else
    return 0;
#endif
}

void watchdog_expired(int) {
    _exit(active_exit_code);
}

// Takes the report for this thread, or never returns.
void claim_report() {
    const long self = current_thread_id();
    long expected = 0;
    if (reporting_thread.compare_exchange_strong(expected, self))
        return;
    // A failed exchange puts the owner's id into expected, so this tells a second crash on the
    // reporting thread from a crash on another one.
    if (expected == self)
        _exit(active_exit_code);  // a crash inside the report itself
    for (;;)
        pause();  // the first crashing thread ends the process
}

void start_watchdog() {
    struct sigaction sa {};
    sa.sa_handler = watchdog_expired;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, nullptr);
    alarm(watchdog_seconds);
}

[[noreturn]] void report_and_exit(CrashInfo& info) {
    if (active_reporter)
        active_reporter(info);
    // _exit runs no destructors or atexit functions, which could touch state the crash has
    // damaged.
    _exit(active_exit_code);
}

void on_fatal_signal(int sig, siginfo_t*, void* context) {
    claim_report();
    start_watchdog();

    CrashInfo info;
    info.code = code_for_signal(sig);
    info.address = faulting_instruction(context);
    info.has_context = info.address != 0;
    info.may_allocate = sig != SIGABRT;

    // The 8 extra slots make room for the handler's own frames, which are dropped below, so that a
    // deep trace can still fill max_crash_frames.
    void* raw[max_crash_frames + 8];
    int n = backtrace(raw, max_crash_frames + 8);
    // The capture starts inside this handler; the trace proper starts at the
    // faulting instruction when the unwinder went through the signal frame.
    int first = 0;
    // If raw holds two handler frames, then the faulting instruction and its caller, first becomes
    // 2 and the report starts at the fault. Without a context it stays 0 and everything captured
    // is kept.
    if (info.has_context) {
        first = -1;
        for (int i = 0; i < n; ++i)
            if (reinterpret_cast<uint64_t>(raw[i]) == info.address) {
                first = i;
                break;
            }
        if (first < 0) {
            info.frames[info.frame_count++] = reinterpret_cast<void*>(info.address);
            first = n;  // nothing but the faulting instruction is known
        }
    }
    for (int i = first; i < n && info.frame_count < max_crash_frames; ++i)
        info.frames[info.frame_count++] = raw[i];
    report_and_exit(info);
}

// There is no faulting instruction here, so address stays 0 and the trace includes this function.
// It never returns, so the abort that would follow std::terminate does not produce a second
// report.
void on_terminate() {
    claim_report();
    start_watchdog();
    CrashInfo info;
    info.code = crash_code::CPP_EXCEPTION;
    info.may_allocate = true;
    info.frame_count = backtrace(info.frames, max_crash_frames);
    report_and_exit(info);
}

}  // namespace

void install_crash_handler(CrashReporter reporter, int exit_code) {
    active_reporter = reporter;
    active_exit_code = exit_code;

    // The first backtrace loads the unwinder; do it now, not in a handler.
    void* warm[4];
    backtrace(warm, 4);

    // An alternate stack lets the handler run after a stack overflow.
    static char alternate_stack[1 << 16];
    stack_t ss {};
    ss.ss_sp = alternate_stack;
    ss.ss_size = sizeof alternate_stack;
    ss.ss_flags = 0;
    sigaltstack(&ss, nullptr);

    struct sigaction sa {};
    sa.sa_sigaction = on_fatal_signal;
    // SA_ONSTACK moves the handler to the alternate stack. SA_NODEFER leaves the signal unblocked
    // while it runs, so the same fault inside the reporter enters again and claim_report() ends
    // the process with the exit code.
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    for (int sig : fatal_signals)
        sigaction(sig, &sa, nullptr);

    std::set_terminate(on_terminate);
    install_console_end_handler();
}

bool crash_handler_installed() {
    // Installing a null reporter counts as not installed, although the signal handlers are then in
    // place.
    return active_reporter != nullptr;
}

bool describe_address(const void* address, bool allow_demangle, FrameSymbol& out) {
    Dl_info info {};
    // dladdr can find the module but no symbol in it, so the name and address are checked too.
    // file and line are left untouched here.
    if (!dladdr(address, &info) || !info.dli_sname || !info.dli_saddr)
        return false;
    out.offset = reinterpret_cast<uint64_t>(address) - reinterpret_cast<uint64_t>(info.dli_saddr);
    const char* name = info.dli_sname;
    set_frame_name(name, allow_demangle, out);
    return true;
}

int open_report_file(const char* path) {
    return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// Accepts the -1 of a failed open_report_file().
void close_report_file(int fd) {
    if (fd >= 0)
        close(fd);
}

// A write may take only part of the buffer: if 200 of 512 bytes go out, the next call sends the
// other 312. An interrupted call is repeated; after another error the rest is dropped, so that
// put() has room again.
void SafeWriter::flush() {
    size_t done = 0;
    while (done < length_) {
        ssize_t w = ::write(fd_, buffer_ + done, length_ - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        done += static_cast<size_t>(w);
    }
    length_ = 0;
}

}  // namespace pq::platform
