#pragma once

#include <cstdint>

namespace pq {

// The server's verdict on a player report (or the client's own refusal),
// in an OK notice.
void show_report_result(uint8_t code);

// The notice text of a report result code.
const char* report_result_text(uint8_t code);

}  // namespace pq
