/*
 * Shows one of two red status lines for a failed catch. The reason byte comes first, so it is kept
 * before the two ints are skipped, and every reason but 2 gets the general text.
 */
#include "net/handlers/results/mob_catch_fail_handler.h"

#include "ui/windows/hud/ui_status_messenger.h"

namespace pq {

namespace {

constexpr int8_t ELEMENTAL_ROCK = 2;

}  // namespace

void MobCatchFailHandler::handle(PacketReader& reader) {
    const int8_t reason = reader.read_byte();
    reader.skip_int();
    reader.skip_int();
    show_status_line(Text::RED, reason == ELEMENTAL_ROCK ? "The monster resisted with an Elemental Rock!"
                                                         : "The monster is too strong to be caught right now.");
}

}  // namespace pq
