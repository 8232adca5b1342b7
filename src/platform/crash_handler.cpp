/*
 * Formats report text into SafeWriter's fixed buffer and copies symbol names, using the heap only
 * when demangling is allowed.
 */
#include "platform/crash_handler.h"

#include <cstdlib>

#include <cxxabi.h>

namespace pq::platform {

void SafeWriter::put(char c) {
    // Flushing first keeps the index in range, since flush() empties the buffer even when writing
    // fails.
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
    return number(value, 16, min_digits);
}

SafeWriter& SafeWriter::dec(uint64_t value, int min_digits) {
    return number(value, 10, min_digits);
}

// Digits are produced lowest first and written backwards: 42 with min_digits 4 stores '2', '4',
// then puts two zeros and "42". Zero still yields one digit.
SafeWriter& SafeWriter::number(uint64_t value, unsigned base, int min_digits) {
    // 64 bits take at most 20 decimal or 16 hexadecimal digits.
    char digits[20];
    int n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value % base];
        value /= base;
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
    // Freed only after the copy, because name may point into it.
    std::free(demangled);
}

}  // namespace pq::platform
