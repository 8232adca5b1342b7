/*
 * QuillCityState reads the mode byte and the parts of the body it owns, and the handler then does
 * the follow-up for the mode it returns: the player's emblem, the guild window, the monument's art
 * and texts, or a chat line. For the towns, friendly and citizen modes, the guild's city functions
 * go on reading from the same reader.
 */
#include "net/handlers/quill/quill_city_handler.h"

#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "features/city/quill_city_state.h"
#include "gameplay/mapobjects/npc_displays.h"
#include "gameplay/stage/display_text.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/guild/ui_guild.h"

namespace pq {

namespace {

// The modes with a follow-up here. Mode 3 is not listed: read_packet has already dealt with it,
// and it takes the default branch.
enum CityPacketMode : int8_t {
    CITY_PACKET_ALLIANCE = 0,
    CITY_PACKET_MONUMENT = 1,
    CITY_PACKET_OWNER_CHANGE = 2,
    CITY_PACKET_TOWNS = 4,
    CITY_PACKET_FRIENDLY = 5,
    CITY_PACKET_CITIZENS = 9,
};

// The emblem under the player's name: the alliance's own, or, without a
// symbol, the colour the guild id gives.
void set_player_guild_mark() {
    const QuillCityState& city = QuillCityState::get();
    // The second remainder keeps the colour within 0..7 for negative ids too: -3 % 8 is -3, adding
    // 8 gives 5, and 5 % 8 is 5. An id of 11 gives 3.
    const int32_t id_colour = ((guild_id() % 8) + 8) % 8;
    const int16_t colour = city.emblem_symbol != 0 ? city.emblem_colour : static_cast<int16_t>(id_colour);
    Stage::get().get_player().set_guild_mark(city.has_emblem ? 1 : 0, 0, city.emblem_symbol, colour);
}

}  // namespace

void QuillCityHandler::handle(PacketReader& reader) {
    // Passed to read_packet to be filled; only the owner-change branch uses it.
    CityOwnerChange change;
    QuillCityState& city = QuillCityState::get();
    const int8_t mode = city.read_packet(reader, change);
    switch (mode) {
        case CITY_PACKET_ALLIANCE:
            // Outside a guild the emblem is left alone, but an existing guild window is still told
            // of the results.
            if (guild_is_joined())
                set_player_guild_mark();
            // A deposit, Siege purchase or emblem save may be done now,
            // whether the window shows or not.
            if (UIGuild* window = UI::get().get_element<UIGuild>())
                window->show_city_results();
            return;
        case CITY_PACKET_MONUMENT:
            city.load_art();
            city.rebuild_monument_texts();
            return;
        case CITY_PACKET_OWNER_CHANGE:
            city.load_art();
            // Dropped without a chat bar.
            show_chat_line(prefix_tag(change.owner_name, change.owner_tag) + " took " + map_name_or_town(change.town) +
                               "!",
                           ChatLineType::NOTICE);
            return;
        case CITY_PACKET_TOWNS:
            city_set_towns(reader);
            return;
        case CITY_PACKET_FRIENDLY:
            city_set_friendly_ids(reader);
            return;
        case CITY_PACKET_CITIZENS:
            city_set_citizen_ids(reader);
            return;
        default:
            return;
    }
}

}  // namespace pq
