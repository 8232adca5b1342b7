/*
 * Turns one environment variable into an on/off switch, held in a function-local static so that
 * getenv runs once.
 */
#include "ui/widgets/key_debug.h"

#include <cstdlib>
#include <cstring>

namespace pq {

bool key_debug_switch(const char* value) {
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

bool key_debug_enabled() {
    static const bool enabled = key_debug_switch(std::getenv("LARKSPIRE_KEYDEBUG"));
    return enabled;
}

}  // namespace pq
