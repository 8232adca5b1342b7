/*
 * Looks the result code up in a small table of fixed texts. A match is shown as an error; any
 * other code falls back to a notice carrying both numbers.
 */
#include "net/handlers/social/family_result_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

namespace {

struct FamilyResultText {
    int32_t code;
    const char* text;
};

constexpr FamilyResultText FAMILY_RESULT_TEXTS[] = {
    {65, "Player not found."},
    {69, "Target is on a different map or hidden."},
    {72, "Level difference is too great (max 20)."},
    {73, "Target already has a pending family invite."},
    {74, "Target is already being summoned by another family."},
    {75, "You can't teleport to that location right now."},
    {77, "Target is too low-level to be a junior."},
};

}  // namespace

void FamilyResultHandler::handle(PacketReader& reader) {
    const int32_t code = reader.read_int();
    // Read before the lookup, so the packet must hold both ints even when only the code is used.
    const int32_t gold = reader.read_int();
    for (const FamilyResultText& result : FAMILY_RESULT_TEXTS) {
        if (result.code == code) {
            show_chat_line(result.text, ChatLineType::ERROR);
            return;
        }
    }
    // Code 70 with 500 gold has no row and gives "[Family] Result type 70 (gold: 500)".
    show_chat_line("[Family] Result type " + std::to_string(code) + " (gold: " + std::to_string(gold) + ")",
                   ChatLineType::NOTICE);
}

}  // namespace pq
