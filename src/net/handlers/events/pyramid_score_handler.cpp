/*
 * Builds one chat notice from a rank byte and an experience int.
 */
#include "net/handlers/events/pyramid_score_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

#include <string>

namespace pq {

const char* pyramid_rank_letter(uint8_t rank) {
    constexpr const char* LETTERS[] = {"S", "A", "B", "C", "D"};
    return rank < std::size(LETTERS) ? LETTERS[rank] : "?";
}

void PyramidScoreHandler::handle(PacketReader& reader) {
    // Unsigned, so a negative byte becomes 128 or more and gives "?" instead of indexing before
    // the letters.
    const auto rank = static_cast<uint8_t>(reader.read_byte());
    const int32_t exp = reader.read_int();
    show_chat_line(std::string("[Pyramid] Rank ") + pyramid_rank_letter(rank) + " - EXP: " + std::to_string(exp),
                   ChatLineType::NOTICE);
}

}  // namespace pq
