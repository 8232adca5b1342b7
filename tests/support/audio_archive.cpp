/*
 * Builds a tree of sound nodes in memory, giving each its audio value, and writes it to disk in a
 * single save at the end. Playable sounds come from tone, broken ones from undecodable, and empty
 * ones are a bare header.
 */
#include "audio_archive.h"

#include "audio_wav.h"
#include "nxwrite/nx_writer.h"

namespace pq::test {

namespace {

// At 8000 Hz a millisecond is 8 frames, so tone(50, ...) makes 400 frames, or 800 bytes of
// samples.
std::vector<uint8_t> tone(uint32_t milliseconds, double frequency) {
    return with_audio_header(make_wav({.rate = 8000,
                                       .channels = 1,
                                       .frames = 8 * milliseconds,
                                       .frequency = frequency,
                                       .amplitude = 0.5}));
}

// The repeated byte forms no RIFF tag, so nothing marks the stream as WAV.
std::vector<uint8_t> undecodable() {
    return with_audio_header(std::vector<uint8_t>(400, 0xC3));
}

}  // namespace

void write_sound_archive(const std::string& path, const SoundArchiveOptions& options) {
    NxWriter w;
    auto& root = w.root();

    // Raised before each use and carried on into the second loop: the interface sounds run from
    // 220 to 440 Hz and the game sounds from 460 to 660 Hz, so no two of them share a pitch.
    double frequency = 200.0;
    for (const char* name : {"BtMouseClick", "BtMouseOver", "CharSelect", "MenuDown", "MenuUp", "RaceSelect",
                             "SelectMap", "WorldSelect", "DragStart", "DragEnd", "WorldmapOpen",
                             "WorldmapClose"}) {
        root["UI.img"][name] = w.audio(tone(1000, frequency += 20.0));
    }
    root["UI.img"]["DlgNotice"] = w.audio(undecodable());
    root["UI.img"]["ScrollUp"] = w.audio(std::vector<uint8_t>(AUDIO_HEADER_SIZE, 0));

    for (const char* name : {"GameIn", "Jump", "DropItem", "PickUpItem", "Portal", "LevelUp", "Damage",
                             "QuestClear", "QuestAlert", "questCount", "Tombstone"}) {
        root["Game.img"][name] = w.audio(tone(1000, frequency += 20.0));
    }

    auto& items = root["Item.img"];
    items["02030006"]["Use"] = w.audio(tone(1000, 300.0));
    items["02030000"]["Use"] = w.audio(tone(1000, 310.0));
    if (options.default_item_sound) items["02000000"]["Use"] = w.audio(tone(1000, 320.0));
    // The child makes the item exist while it still lacks a "Use" sound.
    items["02040000"]["info"] = 1;
    items["02050000"]["Use"] = w.audio(undecodable());

    auto& bgm = root["BgmUI.img"];
    bgm["Title"] = w.audio(tone(1000, 500.0));
    bgm["Login"] = w.audio(tone(1000, 520.0));
    bgm["Broken"] = w.audio(undecodable());
    bgm["Empty"] = w.audio(std::vector<uint8_t>(AUDIO_HEADER_SIZE, 0));
    bgm["Blank"]["child"] = 1;
    root["Bgm00.img"]["Short"] = w.audio(tone(50, 540.0));
    root["Bgm01.img"]["TITLE"] = w.audio(tone(1000, 560.0));
    root["Bgm01.img"]["title"] = w.audio(tone(1000, 580.0));

    w.save(path);
}

}  // namespace pq::test
