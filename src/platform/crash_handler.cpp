#include "platform/crash_handler.h"

#include <cstdlib>

#include <cxxabi.h>

namespace pq::platform {

void SafeWriter::put(char c) {
    if (length_ == sizeof buffer_)
        flush();
    buffer_[length_++] = c;
}

SafeWriter& SafeWriter::text(const char* s) {
    while (s && *s)
        put(*s++);
    return *this;
}

SafeWriter& SafeWriter::hex(uint64_t value, int min_digits) {
    char digits[16];
    int n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    for (int i = n; i < min_digits; ++i)
        put('0');
    while (n > 0)
        put(digits[--n]);
    return *this;
}

SafeWriter& SafeWriter::dec(uint64_t value, int min_digits) {
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n; i < min_digits; ++i)
        put('0');
    while (n > 0)
        put(digits[--n]);
    return *this;
}

void set_frame_name(const char* name, bool allow_demangle, FrameSymbol& out) {
    char* demangled = nullptr;
    if (allow_demangle && name[0] == '_' && name[1] == 'Z') {
        int status = 0;
        demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
        if (status == 0 && demangled)
            name = demangled;
    }
    size_t i = 0;
    for (; name[i] && i + 1 < sizeof out.name; ++i)
        out.name[i] = name[i];
    out.name[i] = '\0';
    std::free(demangled);
}

}  // namespace pq::platform
