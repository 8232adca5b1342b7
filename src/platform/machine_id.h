#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pq::platform {

// The machine-specific text that the machine identifier is hashed from, the
// first of: the system's machine id (on Windows the registry's MachineGuid,
// elsewhere /etc/machine-id), else the system volume's serial number (on
// Windows of C:\, elsewhere the root file system's id) as volume_base_text
// gives it, else "unknown-pc".
std::string machine_id_base_text();

// The same from the given sources (tests): id_source is the machine-id file,
// or on Windows the key under HKEY_LOCAL_MACHINE whose string value
// MachineGuid holds the id; volume is the path of the volume whose serial
// number comes second. A null source is skipped.
std::string machine_id_base_text_from(const char* id_source, const char* volume);

// "vol:" and the serial as an unsigned 32-bit decimal number.
std::string volume_base_text(uint32_t serial);

// The text used when no source answers.
inline constexpr const char* unknown_machine_text = "unknown-pc";

// Like the 128-byte registry buffer on Windows: a longer id is not used.
inline constexpr size_t max_machine_id_length = 127;

}  // namespace pq::platform
