/*
 * Builds the three texts once, in the constructor: a highlighted row gets a bold gold name and a
 * gold value, while the rank stays silver either way.
 */
#include "gameplay/stage/boss_clock_row.h"

#include "gameplay/stage/display_text.h"

namespace pq {

BossClockRow::BossClockRow(int32_t rank, const std::string& name, int32_t tenths, bool highlight)
    : rank_(Text::BOLD_11, Text::RIGHT, Text::SILVER, std::to_string(rank)),
      name_(highlight ? Text::BOLD_11 : Text::REGULAR_11, Text::LEFT, highlight ? Text::GOLD : Text::WHITE, name),
      value_(Text::BOLD_11, Text::RIGHT, highlight ? Text::GOLD : Text::WHITE, format_tenths(tenths)),
      highlight_(highlight) {}

}  // namespace pq
