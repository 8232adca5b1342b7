// The named interface and game sounds (Sound.nx UI.img/* and Game.img/*):
// short synthesised clips, each a WAV file behind the audio header.

#include <string>
#include <vector>

#include "demodata/audio/synth.h"
#include "demodata/demo_contributors.h"

namespace pq::demo {

// This file's helpers: file-local, and in a namespace of their own since the
// library compiles in batches of files, where another file's helper of the
// same name would clash with them.
namespace {
namespace interface_sounds_helpers {

// Turns a table of note lists into audio entries of the demo archives. sounds() builds the table,
// with pitches written either as plain numbers or as semitone steps through n().
// add_interface_sounds() walks it once, and each entry goes from notes to samples to WAV bytes to
// a node in Sound.nx. The entries share no state and do not depend on each other's order, so
// adding or retuning a sound only touches the table.
struct NamedSound {
    // Node path inside Sound.nx, without the archive's name. It points at a string literal, so it
    // stays valid when the entry is copied and after the table is gone.
    const char* path;
    std::vector<Note> notes;
};

// Semitones from A4: C5 = 3, E5 = 7, G5 = 10, C6 = 15.
float n(float steps) {
    // The result fills the same two note values as plain pitches such as 1500 and 900, so both
    // notations can be mixed in the table. Twelve steps make an octave: n(3) is C5 and n(15) is
    // C6, twice its pitch.
    return semitone(steps);
}

std::vector<NamedSound> sounds() {
    using W = Wave;
    // Values are matched to Note's fields by position, so reordering those fields would change
    // these sounds. The third and fourth values are the pitch at the start and the end: MenuDown
    // goes from 900 to 480 and MenuUp back, while n(7), n(7) holds one pitch. Notes that omit the
    // last two values, which Portal and one LevelUp note set, take Note's defaults.
    return {
        {"UI.img/BtMouseClick",
         {{0, 0.035f, 1500, 900, W::TRIANGLE, 0.5f, 0.001f, 40}, {0, 0.02f, 4000, 2000, W::NOISE, 0.25f, 0.001f, 120}}},
        {"UI.img/BtMouseOver", {{0, 0.03f, 2200, 2000, W::SINE, 0.18f, 0.002f, 80}}},
        {"UI.img/CharSelect", {{0, 0.12f, n(7), n(7), W::BELL, 0.4f, 0.003f, 12}, {0.08f, 0.25f, n(14), n(14), W::BELL, 0.4f, 0.003f, 8}}},
        {"UI.img/DlgNotice", {{0, 0.45f, n(12), n(12), W::BELL, 0.45f, 0.002f, 7}, {0, 0.45f, n(19), n(19), W::SINE, 0.15f, 0.002f, 9}}},
        {"UI.img/MenuDown", {{0, 0.12f, 900, 480, W::TRIANGLE, 0.4f, 0.003f, 10}}},
        {"UI.img/MenuUp", {{0, 0.12f, 480, 900, W::TRIANGLE, 0.4f, 0.003f, 10}}},
        {"UI.img/RaceSelect",
         {{0, 0.15f, n(3), n(3), W::BELL, 0.35f, 0.003f, 10}, {0.07f, 0.15f, n(7), n(7), W::BELL, 0.35f, 0.003f, 10},
          {0.14f, 0.3f, n(10), n(10), W::BELL, 0.35f, 0.003f, 8}}},
        {"UI.img/ScrollUp", {{0, 0.16f, 800, 3500, W::NOISE, 0.35f, 0.02f, 12}}},
        {"UI.img/SelectMap", {{0, 0.1f, n(10), n(10), W::SINE, 0.35f, 0.003f, 15}, {0.08f, 0.18f, n(15), n(15), W::SINE, 0.35f, 0.003f, 12}}},
        {"UI.img/Tab", {{0, 0.03f, 1100, 1000, W::SQUARE, 0.25f, 0.001f, 60}}},
        {"UI.img/WorldSelect",
         {{0, 0.12f, n(3), n(3), W::BELL, 0.3f, 0.003f, 10}, {0.06f, 0.12f, n(7), n(7), W::BELL, 0.3f, 0.003f, 10},
          {0.12f, 0.12f, n(10), n(10), W::BELL, 0.3f, 0.003f, 10}, {0.18f, 0.35f, n(15), n(15), W::BELL, 0.3f, 0.003f, 7}}},
        {"UI.img/DragStart", {{0, 0.05f, 420, 520, W::TRIANGLE, 0.35f, 0.002f, 30}}},
        {"UI.img/DragEnd", {{0, 0.06f, 520, 330, W::TRIANGLE, 0.35f, 0.002f, 30}}},
        {"UI.img/WorldmapOpen", {{0, 0.3f, 600, 4000, W::NOISE, 0.3f, 0.05f, 6}}},
        {"UI.img/WorldmapClose", {{0, 0.3f, 4000, 600, W::NOISE, 0.3f, 0.02f, 8}}},
        {"Game.img/GameIn",
         {{0, 0.18f, n(-9), n(-9), W::TRIANGLE, 0.35f, 0.005f, 4}, {0.12f, 0.18f, n(-5), n(-5), W::TRIANGLE, 0.35f, 0.005f, 4},
          {0.24f, 0.18f, n(-2), n(-2), W::TRIANGLE, 0.35f, 0.005f, 4}, {0.36f, 0.5f, n(3), n(3), W::TRIANGLE, 0.4f, 0.005f, 3}}},
        {"Game.img/Jump", {{0, 0.13f, 300, 620, W::SQUARE, 0.22f, 0.003f, 12}}},
        {"Game.img/DropItem", {{0, 0.1f, 220, 80, W::SINE, 0.5f, 0.002f, 20}, {0, 0.06f, 1500, 600, W::NOISE, 0.2f, 0.001f, 40}}},
        {"Game.img/PickUpItem", {{0, 0.06f, n(19), n(19), W::SQUARE, 0.2f, 0.002f, 20}, {0.06f, 0.1f, n(24), n(24), W::SQUARE, 0.2f, 0.002f, 15}}},
        {"Game.img/Portal", {{0, 0.5f, 300, 1300, W::SINE, 0.35f, 0.02f, 3, 9, 0.04f}, {0, 0.5f, 2000, 6000, W::NOISE, 0.08f, 0.05f, 3}}},
        {"Game.img/LevelUp",
         {{0, 0.15f, n(3), n(3), W::SQUARE, 0.22f, 0.004f, 3}, {0.12f, 0.15f, n(7), n(7), W::SQUARE, 0.22f, 0.004f, 3},
          {0.24f, 0.15f, n(10), n(10), W::SQUARE, 0.22f, 0.004f, 3}, {0.36f, 0.7f, n(15), n(15), W::SQUARE, 0.25f, 0.004f, 2, 6, 0.01f},
          {0.36f, 0.7f, n(3), n(3), W::TRIANGLE, 0.2f, 0.004f, 2}}},
        {"Game.img/Damage", {{0, 0.12f, 2500, 400, W::NOISE, 0.45f, 0.001f, 18}, {0, 0.12f, 180, 90, W::SINE, 0.4f, 0.002f, 15}}},
        {"Game.img/QuestClear",
         {{0, 0.2f, n(3), n(3), W::BELL, 0.3f, 0.003f, 5}, {0.1f, 0.2f, n(7), n(7), W::BELL, 0.3f, 0.003f, 5},
          {0.2f, 0.2f, n(10), n(10), W::BELL, 0.3f, 0.003f, 5}, {0.3f, 0.6f, n(15), n(15), W::BELL, 0.35f, 0.003f, 3}}},
        {"Game.img/QuestAlert", {{0, 0.18f, n(10), n(10), W::BELL, 0.35f, 0.002f, 8}, {0.16f, 0.3f, n(15), n(15), W::BELL, 0.35f, 0.002f, 6}}},
        {"Game.img/questCount", {{0, 0.05f, n(15), n(15), W::SINE, 0.3f, 0.002f, 25}, {0.06f, 0.05f, n(19), n(19), W::SINE, 0.3f, 0.002f, 25}}},
        {"Game.img/Tombstone",
         {{0, 0.25f, n(-12), n(-12), W::TRIANGLE, 0.4f, 0.005f, 4}, {0.22f, 0.25f, n(-16), n(-16), W::TRIANGLE, 0.4f, 0.005f, 4},
          {0.44f, 0.45f, n(-21), n(-21), W::TRIANGLE, 0.45f, 0.005f, 3}}},
    };
}

}  // namespace interface_sounds_helpers
}  // namespace

void add_interface_sounds(DemoArchiveSet& set) {
    using namespace interface_sounds_helpers;
    // The table is a temporary that the loop keeps alive until it ends, so the reference to each
    // entry is valid throughout the body.
    for (const NamedSound& s : sounds()) {
        // Synthesis has to come first, since wav_file wraps its result. For UI.img/Tab, a single
        // note becomes the clip stored at that path in Sound.nx.
        set.sound("Sound.nx", s.path, wav_file(synthesize(s.notes)));
    }
}

}  // namespace pq::demo
