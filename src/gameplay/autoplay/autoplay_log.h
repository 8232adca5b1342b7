#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace pq {

// The auto-play debug log, "autoplay.log" in the working directory, opened
// for appending at the first call of the run when LARKSPIRE_AUTOPLAY_LOG is
// set; null otherwise, and for the rest of the run. A folder that cannot be
// written gives a stream that loses what it is given.
std::ostream* autoplay_log();

// Writes text and a newline to the log and flushes; nothing without a log.
void write_autoplay_log(const std::string& text);

// Adds a decimal number without a temporary string: the step's texts are
// rebuilt in their own buffer, so a steady step allocates nothing.
void autoplay_append_number(std::string& text, int64_t value);

// Closes the log and forgets the decision (tests change the working
// directory and the environment between cases).
void reset_autoplay_log();

}  // namespace pq
