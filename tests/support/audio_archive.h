#pragma once

#include <string>

namespace pq::test {

// Writes a Sound.nx for audio tests. Every audio value is an 82-byte header
// followed by a generated WAV stream. Contents:
//   UI.img    every interface sound of Sound::Name except "Tab"; "DlgNotice"
//             holds bytes that do not decode, "ScrollUp" only a header.
//   Game.img  every game sound of Sound::Name.
//   Item.img  "02030006", "02030000" and "02000000" with a "Use" sound;
//             "02040000" without one; "02050000" with a "Use" that does not
//             decode.
//   BgmUI.img "Title" and "Login" (1 s tones), "Broken" (does not decode),
//             "Empty" (header only), "Blank" (a node with no value).
//   Bgm00.img "Short" (50 ms).
//   Bgm01.img "TITLE" and "title" (two names that differ only in case).
// Sound clips last 1 s, long enough to still play while a test looks.
struct SoundArchiveOptions {
    bool default_item_sound = true;  // whether Item.img has "02000000"
};

void write_sound_archive(const std::string& path, const SoundArchiveOptions& options = {});

}  // namespace pq::test
