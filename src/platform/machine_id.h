#pragma once

#include <string>

namespace pq::platform {

// The machine-specific text that the machine identifier is hashed from:
// the system's machine id, else "vol:" and the root file system's id as an
// unsigned 32-bit decimal, else "unknown-pc".
std::string machine_id_base_text();

// The same, reading the given machine-id file and file-system path (tests).
std::string machine_id_base_text_from(const char* machine_id_file, const char* volume_path);

}  // namespace pq::platform
