#pragma once

#include <cstddef>
#include <cstdint>

namespace pq {

// Identifier of a timed buff statistic, 0 to 69. The server addresses them
// through the two 64-bit masks of the buff packets (see stat_tables.h).
enum class BuffStat : int32_t {};

inline constexpr std::size_t BUFF_STAT_COUNT = 70;

constexpr BuffStat buff_stat(int32_t id) { return static_cast<BuffStat>(id); }
constexpr int32_t buff_stat_id(BuffStat stat) { return static_cast<int32_t>(stat); }

}  // namespace pq
