#include "platform/crash_handler.h"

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

}  // namespace pq::platform
