#include "net/handlers/quill/quill_stats_handler.h"

#include "character/player/player.h"
#include "character/stats/char_stats.h"
#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"

namespace pq {

void QuillStatsHandler::handle(PacketReader& reader) {
    const int32_t stat_points = reader.read_short();
    const auto count = static_cast<uint8_t>(reader.read_byte());
    // Slots no entry fills stay 0: a shorter list clears what an earlier one
    // set, the gains too.
    CharStats::CustomValues points{};
    CharStats::CustomValues gain{};
    CharStats::CustomValues value{};
    for (size_t i = 0; i < count; ++i) {
        const int16_t point = reader.read_short();
        const int16_t step = reader.read_short();
        const int32_t amount = reader.read_int();
        if (i >= points.size())
            continue;  // entries past the sixth are read and dropped
        points[i] = point;
        gain[i] = step;
        value[i] = amount;
    }
    const int32_t limit = reader.read_short();

    Player& player = Stage::get().get_player();
    player.get_stats().set_custom_stats(stat_points, points, gain, value, limit);
    player.recalc_stats(false);
}

}  // namespace pq
