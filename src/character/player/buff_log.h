#pragma once

#include <string>

namespace pq {

// Appends line and a newline to buffs.log in the working directory and
// flushes. The file is opened (in append mode) at the first write of the
// run, and only when LARKSPIRE_AUTOPLAY_LOG is set at that moment; otherwise
// every write of the run does nothing, as does a file that cannot be opened.
void write_buff_log(const std::string& line);

// Closes the log and forgets the decision, so the next write decides again
// (tests change the working directory and the environment between cases).
void reset_buff_log();

}  // namespace pq
