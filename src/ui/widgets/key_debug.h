#pragma once

namespace pq {

// True when LARKSPIRE_KEYDEBUG is set, not empty and not exactly "0"; read
// once on first use and kept for the run. Switches on the "[KEYPROBE]" lines.
bool key_debug_enabled();

// The rule above for one value of the variable (null when it is not set).
bool key_debug_switch(const char* value);

}  // namespace pq
