#include "app_process.h"

#include "platform/wide_text_win32.h"

#include <chrono>

#include <windows.h>

namespace pq::test {

namespace {

// One argument quoted the way the C runtime splits a command line.
std::wstring quoted(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return arg;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
}

// Moves what the pipe holds into sink without waiting; false once every
// writer has closed it and it is empty.
bool drain(HANDLE pipe, std::string& sink) {
    char buffer[4096];
    for (;;) {
        DWORD available = 0;
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr))
            return false;
        if (available == 0)
            return true;
        DWORD count = 0;
        const DWORD wanted = available < sizeof buffer ? available : static_cast<DWORD>(sizeof buffer);
        if (!ReadFile(pipe, buffer, wanted, &count, nullptr) || count == 0)
            return false;
        sink.append(buffer, count);
    }
}

// The program's console text as a text-mode read sees it: a Windows
// program's line ends ("\r\n") read as "\n".
void as_text(std::string& text) {
    size_t kept = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        text[kept++] = text[i];
    }
    text.resize(kept);
}

// A pipe whose child end the program inherits; the parent's end stays here.
bool make_pipe(HANDLE& read_end, HANDLE& write_end, bool child_reads) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&read_end, &write_end, &inherit, 0))
        return false;
    SetHandleInformation(child_reads ? write_end : read_end, HANDLE_FLAG_INHERIT, 0);
    return true;
}

}  // namespace

ProgramRun run_program(const std::string& path, const std::vector<std::string>& args, const std::string& input,
                       int timeout_seconds) {
    ProgramRun run;
    std::wstring command = quoted(platform::widen(path).value_or(std::wstring()));
    for (const std::string& arg : args)
        command += L" " + quoted(platform::widen(arg).value_or(std::wstring()));

    HANDLE in_read, in_write, out_read, out_write, err_read, err_write;
    if (!make_pipe(in_read, in_write, true))
        return run;
    if (!make_pipe(out_read, out_write, false) || !make_pipe(err_read, err_write, false)) {
        CloseHandle(in_read);
        CloseHandle(in_write);
        return run;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in_read;
    startup.hStdOutput = out_write;
    startup.hStdError = err_write;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process);
    CloseHandle(in_read);
    CloseHandle(out_write);
    CloseHandle(err_write);
    if (!started) {
        CloseHandle(in_write);
        CloseHandle(out_read);
        CloseHandle(err_read);
        return run;
    }
    CloseHandle(process.hThread);

    // Input is small (the pipe holds it); write it all, then signal its end.
    DWORD written = 0;
    if (!input.empty())
        WriteFile(in_write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    CloseHandle(in_write);

    // Every wait is bounded: a program that hangs is ended at the time-out,
    // and a program it started that keeps the pipes open is not waited for
    // beyond a short grace after the end.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeout_seconds);
    bool out_open = true;
    bool err_open = true;
    bool ended = false;
    Clock::time_point ended_at;
    for (;;) {
        if (out_open)
            out_open = drain(out_read, run.out);
        if (err_open)
            err_open = drain(err_read, run.err);
        const Clock::time_point now = Clock::now();
        if (!ended) {
            if (WaitForSingleObject(process.hProcess, 10) != WAIT_OBJECT_0 && now >= deadline) {
                run.timed_out = true;
                TerminateProcess(process.hProcess, 1);
                WaitForSingleObject(process.hProcess, 5000);
            }
            ended = run.timed_out || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
            ended_at = now;
            continue;
        }
        if ((!out_open && !err_open) || now - ended_at > std::chrono::seconds(2))
            break;
        Sleep(10);
    }
    as_text(run.out);
    as_text(run.err);
    CloseHandle(out_read);
    CloseHandle(err_read);

    DWORD code = 0;
    if (!run.timed_out && GetExitCodeProcess(process.hProcess, &code))
        run.exit_code = static_cast<int>(code);
    CloseHandle(process.hProcess);
    return run;
}

bool display_comes_from_environment() {
    return false;
}

}  // namespace pq::test
