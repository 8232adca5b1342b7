#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pq {

// The texts that identify this computer to the server, all hashed from a
// machine-specific base text that is itself never sent.
struct MachineIdentity {
    std::string machine_id;      // 12 upper-case hex digits
    std::string dashed_id;       // the machine id in pairs joined by "-"
    std::string machine_serial;  // 8 upper-case hex digits
    std::string combined_id;     // machine id, "_", the serial's bytes reversed
};

// 64-bit FNV-1a over the salt followed by the text.
uint64_t fnv1a_64(std::string_view salt, std::string_view text);

// Every identifier form for a base text, exactly as read (no trimming).
MachineIdentity machine_identity_from(std::string_view base_text);

// Reads this computer's base text and stores the identifier forms in
// Configuration. Runs once at start-up.
void compute_machine_identity();

}  // namespace pq
