#pragma once

#include "render/text.h"

#include <cstdint>
#include <string>

namespace pq {

// One row of the open boss's leading fighters: rank, name and a score in
// tenths, the player's own row highlighted in gold.
class BossClockRow {
public:
    BossClockRow(int32_t rank, const std::string& name, int32_t tenths, bool highlight);

    const Text& rank() const { return rank_; }
    const Text& name() const { return name_; }
    const Text& value() const { return value_; }
    bool is_highlighted() const { return highlight_; }

private:
    Text rank_;
    Text name_;
    Text value_;
    bool highlight_ = false;
};

}  // namespace pq
