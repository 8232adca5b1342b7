#include "platform/crash_handler.h"

#include "platform/console_control.h"
#include "platform/mouse_settings.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <cxxabi.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <windows.h>
#include <dbghelp.h>

namespace pq::platform {

namespace {

CrashReporter active_reporter = nullptr;
int active_exit_code = 3;
// Id of the thread whose crash is being reported, and of the thread writing
// the report; 0 while no crash happened.
std::atomic<DWORD> crashing_thread{0};
std::atomic<DWORD> reporting_thread{0};

// The debug-help library reads the program's debug information at the first
// symbol it is asked for, which takes seconds for a program of this size.
constexpr DWORD watchdog_ms = 60000;
// Stack kept free on the installing thread for the filter after an overflow.
constexpr ULONG overflow_reserve = 64 * 1024;

[[noreturn]] void end_process() {
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(active_exit_code));
    _exit(active_exit_code);
}

// Takes the report for this thread, or never returns.
void claim_report() {
    const DWORD self = GetCurrentThreadId();
    DWORD expected = 0;
    if (crashing_thread.compare_exchange_strong(expected, self))
        return;
    if (expected == self || reporting_thread.load() == self)
        end_process();  // a crash inside the report itself
    for (;;)
        Sleep(INFINITE);  // the first crashing thread ends the process
}

// The debug-help library is single-threaded and set up once, with
// undecorated names, deferred loading and line information.
bool symbols_ready() {
    static std::atomic<int> state{0};  // 0 not tried, 1 ready, 2 failed
    int current = state.load();
    if (current == 0) {
        SymSetOptions(SYMOPT_UNDNAME | SYMOPT_DEFERRED_LOADS | SYMOPT_LOAD_LINES);
        current = SymInitialize(GetCurrentProcess(), nullptr, TRUE) ? 1 : 2;
        state.store(current);
    }
    return current == 1;
}

// Walks the crashed thread's stack from the processor context of the fault.
void walk_stack(const CONTEXT& fault_context, HANDLE thread, CrashInfo& info) {
    if (!symbols_ready()) {
        info.frames[info.frame_count++] = reinterpret_cast<void*>(info.address);
        return;
    }
    CONTEXT context = fault_context;  // the walk changes it
    STACKFRAME64 frame{};
    frame.AddrPC.Offset = context.Rip;
    frame.AddrPC.Mode = AddrModeFlat;
    frame.AddrFrame.Offset = context.Rbp;
    frame.AddrFrame.Mode = AddrModeFlat;
    frame.AddrStack.Offset = context.Rsp;
    frame.AddrStack.Mode = AddrModeFlat;
    while (info.frame_count < max_crash_frames) {
        if (!StackWalk64(IMAGE_FILE_MACHINE_AMD64, GetCurrentProcess(), thread, &frame, &context, nullptr,
                         SymFunctionTableAccess64, SymGetModuleBase64, nullptr))
            break;
        if (frame.AddrPC.Offset == 0)
            break;
        info.frames[info.frame_count++] = reinterpret_cast<void*>(frame.AddrPC.Offset);
    }
    if (info.frame_count == 0)
        info.frames[info.frame_count++] = reinterpret_cast<void*>(info.address);
}

// One report at a time; it lives outside the crashed stack, which may have
// no room left after an overflow.
struct CrashJob {
    CrashInfo info;
    CONTEXT context;
    bool has_context = false;
    HANDLE thread = nullptr;
};
CrashJob job;

DWORD WINAPI report_job(void*) {
    // The session's pointer speed and cursor clip outlive the process: they
    // go back first, before the report, which may take long or fail itself.
    restore_system_input_settings();
    if (job.has_context)
        walk_stack(job.context, job.thread, job.info);
    if (active_reporter)
        active_reporter(job.info);
    return 0;
}

// Writes the report on a fresh thread (with a stack of its own) and ends the
// process when it is done, or after the watchdog's time.
[[noreturn]] void report_and_exit() {
    DWORD id = 0;
    HANDLE worker = CreateThread(nullptr, 1 << 20, report_job, nullptr, CREATE_SUSPENDED, &id);
    if (worker) {
        reporting_thread.store(id);
        ResumeThread(worker);
        WaitForSingleObject(worker, watchdog_ms);
    } else {
        reporting_thread.store(GetCurrentThreadId());
        report_job(nullptr);
    }
    end_process();
}

LONG WINAPI crash_filter(EXCEPTION_POINTERS* pointers) {
    claim_report();
    const EXCEPTION_RECORD* record = pointers ? pointers->ExceptionRecord : nullptr;
    job.info.code = record ? record->ExceptionCode : 0;
    job.info.address = record ? reinterpret_cast<uint64_t>(record->ExceptionAddress) : 0;
    job.info.may_allocate = true;
    if (pointers && pointers->ContextRecord) {
        job.context = *pointers->ContextRecord;
        job.has_context = true;
        job.info.has_context = true;
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &job.thread, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
    }
    report_and_exit();
}

// A plain capture of the calling stack, for the crashes without a fault.
void capture_calling_stack(CrashInfo& info) {
    info.frame_count = RtlCaptureStackBackTrace(0, max_crash_frames, info.frames, nullptr);
}

void on_terminate() {
    claim_report();
    job.info.code = crash_code::CPP_EXCEPTION;
    job.info.may_allocate = true;
    capture_calling_stack(job.info);
    report_and_exit();
}

void on_abort(int) {
    claim_report();
    job.info.code = crash_code::FATAL_APP_EXIT;
    // The abort may have interrupted the heap.
    job.info.may_allocate = false;
    capture_calling_stack(job.info);
    report_and_exit();
}

}  // namespace

void install_crash_handler(CrashReporter reporter, int exit_code) {
    active_reporter = reporter;
    active_exit_code = exit_code;
    ULONG reserve = overflow_reserve;
    SetThreadStackGuarantee(&reserve);
    // No error dialog of the system: the report and the exit code say it all.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(crash_filter);
    std::signal(SIGABRT, on_abort);
    std::set_terminate(on_terminate);
    install_console_end_handler();
}

bool crash_handler_installed() {
    return active_reporter != nullptr;
}

bool describe_address(const void* address, bool allow_demangle, FrameSymbol& out) {
    if (!symbols_ready())
        return false;
    alignas(SYMBOL_INFO) char storage[sizeof(SYMBOL_INFO) + 256] = {};
    auto* symbol = reinterpret_cast<SYMBOL_INFO*>(storage);
    symbol->SizeOfStruct = sizeof(SYMBOL_INFO);
    symbol->MaxNameLen = 255;
    DWORD64 displacement = 0;
    const DWORD64 at = reinterpret_cast<DWORD64>(address);
    if (!SymFromAddr(GetCurrentProcess(), at, &displacement, symbol) || symbol->Name[0] == '\0')
        return false;
    out.offset = displacement;

    const char* name = symbol->Name;
    set_frame_name(name, allow_demangle, out);

    IMAGEHLP_LINE64 line{};
    line.SizeOfStruct = sizeof line;
    DWORD line_displacement = 0;
    if (SymGetLineFromAddr64(GetCurrentProcess(), at, &line_displacement, &line) && line.FileName) {
        size_t n = 0;
        for (; line.FileName[n] && n + 1 < sizeof out.file; ++n)
            out.file[n] = line.FileName[n];
        out.file[n] = '\0';
        out.line = line.LineNumber;
    }
    return true;
}

int open_report_file(const char* path) {
    // Written as text: each line ends the way Windows text files end.
    return _open(path, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_TEXT | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

void close_report_file(int fd) {
    if (fd >= 0)
        _close(fd);
}

void SafeWriter::flush() {
    size_t done = 0;
    while (done < length_) {
        const int w = _write(fd_, buffer_ + done, static_cast<unsigned>(length_ - done));
        if (w <= 0)
            break;
        done += static_cast<size_t>(w);
    }
    length_ = 0;
}

}  // namespace pq::platform
