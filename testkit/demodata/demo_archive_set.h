#pragma once

// The demo archive set: one archive builder per file of the client's archive
// set (the sixteen required archives and the three map archives), filled by
// the contributors of demo_contributors.h and written to a folder.
//
//     pq::demo::DemoArchiveSet set;
//     pq::demo::demo_build(set);          // every contributor adds its part
//     set.save("demo");                   // Base.nx ... UI.nx in demo/
//
// Contributors place content by file and node path:
//
//     set.image("UI.nx", "Login.img/Title/check/0", canvas, {0, 0});
//     set.frame("UI.nx", "Basic.img/Cursor/1", 0, canvas, {1, 1}, 150);
//     set.sound("Sound.nx", "UI.img/BtMouseClick", wav_bytes);

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "demodata/art/canvas.h"
#include "nxwrite/nx_writer.h"

namespace pq::demo {

// Every archive file of the set, in the order the client opens them.
inline constexpr std::array<const char*, 19> demo_archive_files = {
    "Base.nx",    "Character.nx", "Effect.nx", "Etc.nx",   "Item.nx",  "Map.nx",    "MapPretty.nx",
    "MapLatest.nx", "Map001.nx",  "Mob.nx",    "Morph.nx", "Npc.nx",   "Quest.nx",  "Reactor.nx",
    "Skill.nx",   "Sound.nx",     "String.nx", "TamingMob.nx", "UI.nx"};

// The bytes before the encoded sound of every audio value (the player skips
// them).
inline constexpr size_t demo_audio_header_size = 82;

class DemoArchiveSet {
public:
    DemoArchiveSet();

    // The builder of one archive of demo_archive_files; throws
    // std::invalid_argument for any other name.
    NxWriter& archive(std::string_view file);
    // The node at a "/"-separated path of an archive, created on first use.
    NxWriter::Node& node(std::string_view file, std::string_view path);

    // Stores a picture once and returns its reference (for sharing one
    // picture between several nodes).
    NxBitmapRef picture(std::string_view file, const Canvas& canvas);
    // A bitmap node at path with its "origin" child.
    NxWriter::Node& image(std::string_view file, std::string_view path, const Canvas& canvas, Vec2 origin);
    NxWriter::Node& image(std::string_view file, std::string_view path, NxBitmapRef picture, Vec2 origin);
    // Frame number index of the animation at path: a bitmap node with its
    // origin and, when delay is not 0, its "delay" child.
    NxWriter::Node& frame(std::string_view file, std::string_view path, int index, const Canvas& canvas, Vec2 origin,
                          int delay);
    NxWriter::Node& frame(std::string_view file, std::string_view path, int index, NxBitmapRef picture, Vec2 origin,
                          int delay);
    // An audio node at path: the 82-byte header, then the encoded sound.
    NxWriter::Node& sound(std::string_view file, std::string_view path, const std::vector<uint8_t>& encoded);

    // With previews on, every picture placed by image() and frame() is also
    // kept as a PNG-ready copy, named by file and path.
    void keep_previews(bool on) { previews_on_ = on; }
    // Writes the kept previews as PNG files into folder (flattened names).
    void save_previews(const std::filesystem::path& folder) const;

    // Writes every archive into folder (created when missing).
    void save(const std::filesystem::path& folder) const;

private:
    void preview(std::string_view file, std::string_view path, const Canvas& canvas);

    std::map<std::string, std::unique_ptr<NxWriter>, std::less<>> archives_;
    bool previews_on_ = false;
    std::vector<std::pair<std::string, Canvas>> previews_;
};

// The 82 header bytes the set puts before every sound.
std::vector<uint8_t> demo_audio_header();

}  // namespace pq::demo
