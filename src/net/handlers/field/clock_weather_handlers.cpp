/*
 * Puts the map's clock and weather packets into the Stage and opens the matching UI. The clock
 * handler stores the time or countdown in the Stage first and only then emplaces the clock window.
 * The weather handler turns an item id into an effect path through Item.nx, then treats the path
 * and the message separately, so either may be missing.
 */
#include "net/handlers/field/clock_weather_handlers.h"

#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/ui_clock.h"

#include <string_view>

namespace pq {

namespace {

// Mode bytes as they come on the wire; the switch in the handler ignores other values.
enum ClockMode : int8_t { CLOCK_OF_DAY = 1, CLOCK_COUNTDOWN = 2, CLOCK_NONE = 3 };

}  // namespace

void ClockHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t mode = reader.read_byte();
    Stage& stage = Stage::get();
    switch (mode) {
        case CLOCK_OF_DAY: {
            // Checked before the first of the three bytes is read: with only two left, the current
            // clock stays.
            if (reader.remaining() < 3)
                return;
            const auto hour = static_cast<uint8_t>(reader.read_byte());
            const auto minute = static_cast<uint8_t>(reader.read_byte());
            const auto second = static_cast<uint8_t>(reader.read_byte());
            stage.set_clock(hour, minute, second);
            // A fresh clock replaces the old one, its second counter restarted.
            UI::get().emplace<UIClock>();
            break;
        }
        case CLOCK_COUNTDOWN:
            if (reader.remaining() < 4)
                return;
            stage.set_timer(reader.read_int());
            UI::get().emplace<UIClock>();
            break;
        case CLOCK_NONE:
            // Only the Stage is told; no window is opened or closed here.
            stage.clear_clock();
            break;
        default:
            break;
    }
}

void StopClockHandler::handle(PacketReader& reader) {
    reader.skip_byte();
    Stage::get().clear_clock();
}

std::string weather_item_path(int32_t item_id) {
    // The node name carries a leading zero, so id 5120000 is looked up as "05120000".
    const std::string key = "0" + std::to_string(item_id);
    std::string path = nx_item["Cash"]["0512.img"][key]["info"]["path"].get_string();
    // The path is resolved inside Map.nx.
    constexpr std::string_view archive_prefix = "Map/";
    // Only a prefix at the very start is cut: "Map/A.img/b" becomes "A.img/b", while "A.img/Map/b"
    // stays whole.
    if (path.starts_with(archive_prefix))
        path.erase(0, archive_prefix.size());
    return path;
}

void BlowWeatherHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const bool active = reader.read_byte() != 0;
    const int32_t item_id = reader.read_int();
    const std::string message = reader.available() ? reader.read_string() : std::string();
    Stage& stage = Stage::get();
    // Tested after the message is read; a message that comes with a clearing packet is therefore
    // dropped.
    if (!active || item_id == 0) {
        stage.clear_weather();
        return;
    }
    const std::string path = weather_item_path(item_id);
    if (!path.empty())
        stage.set_weather(path, message);
    if (!message.empty())
        UI::get().set_scrolling_notice(message);
}

}  // namespace pq
