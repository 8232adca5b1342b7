#pragma once

#include <cstddef>
#include <ostream>

namespace pq {

struct NxFileData;
struct NxNodeRecord;

// The optional log of looked-up names that were not found. The environment
// variable LARKSPIRE_NX_MISSING_LOG is read once, at the first call: when it
// names a file, that file is opened for appending and kept open for the rest
// of the run; otherwise there is no log. Returns the stream, or null.
std::ostream* nx_missing_log();

// Writes "<archive file name>: <path below the root>/<name>" for a miss of
// name below the searched record, once per distinct line. Thread-safe.
void nx_log_missing(const NxFileData& file, const NxNodeRecord* searched, const char* name, size_t length);

}  // namespace pq
