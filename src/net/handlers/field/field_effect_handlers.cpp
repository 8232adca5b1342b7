/*
 * Sends the server's map-wide effects to the Stage, the sound player or the music player according
 * to a mode byte. Screen effects end as a path given to the Stage, and field sounds go through a
 * chain of lookups in Sound.nx.
 */
#include "net/handlers/field/field_effect_handlers.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "ui/framework/ui.h"

#include <cstdint>

namespace pq {

namespace {

// Wire values of the mode byte; the handler ignores a mode that is not listed.
enum FieldEffectMode : int8_t {
    EFFECT_IN_MAP = 0,
    EFFECT_IN_MAP_TOO = 2,
    EFFECT_BY_PATH = 3,
    EFFECT_SOUND = 4,
    EFFECT_MUSIC = 6,
};

}  // namespace

void play_field_sound(const std::string& text) {
    // Splits at the first slash only: "Party1/Clear" gives "Party1" and "Clear", and any later
    // slash stays in the name.
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return;
    const std::string group = text.substr(0, slash);
    const std::string name = text.substr(slash + 1);
    NxNode sound = nx_sound["Field.img"][group][name];
    if (!sound.exists())
        sound = nx_sound[group + ".img"][name];
    if (sound.exists()) {
        Sound(sound).play();
        return;
    }
    // Reached only when both lookups found nothing.
    if (group == "Party1")
        UI::get().host().play_sound(name == "Clear" ? Sound::QuestClear : Sound::QuestAlert);
}

void FieldEffectHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t mode = reader.read_byte();
    switch (mode) {
        case EFFECT_IN_MAP:
        case EFFECT_IN_MAP_TOO:
            // Modes 0 and 2 name an effect relative to Map/Effect.img, whereas mode 3 brings the
            // full path.
            Stage::get().show_map_effect("Map/Effect.img/" + reader.read_string());
            break;
        case EFFECT_BY_PATH:
            Stage::get().show_map_effect(reader.read_string());
            break;
        case EFFECT_SOUND:
            play_field_sound(reader.read_string());
            break;
        case EFFECT_MUSIC:
            Music(reader.read_string()).play();
            break;
        default:
            break;
    }
}

void SetBackEffectHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const std::string path = reader.read_string();
    if (!path.empty())
        Stage::get().show_map_effect(path);
}

}  // namespace pq
