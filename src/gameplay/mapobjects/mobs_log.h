#pragma once

#include <string>

namespace pq {

// Appends line and a newline to mobs.log in the working directory and
// flushes: spawns, revivals and kills of mobs. The file is opened (in append
// mode) at the first write of the run, and only when LARKSPIRE_AUTOPLAY_LOG
// is set at that moment; otherwise every write of the run does nothing.
void write_mobs_log(const std::string& line);

// Closes the log and forgets the decision, so the next write decides again
// (tests change the working directory and the environment between cases).
void reset_mobs_log();

}  // namespace pq
