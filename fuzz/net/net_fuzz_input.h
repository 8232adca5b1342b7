#pragma once

// The input format of the net fuzz target, shared with its seeder: a list of
// records, each a 16-bit little-endian length followed by that many bytes of
// one decrypted body (opcode first). A record cut short by the end of the
// input takes what is left.
//
// Bodies with the opcode EXERCISE_OPCODE go to a handler that reads fields
// as the body itself says: every byte after the opcode picks the next read
// (byte mod 16), so any mix of reads, peeks and skips meets any body length.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pq::fuzz {

inline constexpr uint16_t EXERCISE_OPCODE = 498;

inline void append_record(std::vector<uint8_t>& input, const std::vector<uint8_t>& body) {
    input.push_back(static_cast<uint8_t>(body.size()));
    input.push_back(static_cast<uint8_t>(body.size() >> 8));
    input.insert(input.end(), body.begin(), body.end());
}

}  // namespace pq::fuzz
