/*
 * Collects demo content in memory, one NxWriter per archive name, and writes the archives to disk
 * only in save(). Pictures and sounds reach their nodes through node(), which gets the writer from
 * archive() and walks the path from its root. The Canvas forms of image() and frame() record a
 * preview, store the bitmap and hand over to the NxBitmapRef forms, which place it with its
 * origin.
 */
#include "demodata/demo_archive_set.h"

#include <stb_image_write.h>

#include <cmath>
#include <stdexcept>

namespace pq::demo {

namespace {

// Rounds to the nearest whole pixel with halves away from zero, where a plain cast would cut
// towards zero: 2.5 becomes 3 and -2.5 becomes -3.
NxVector to_vector(Vec2 v) {
    return {static_cast<int32_t>(std::lround(v.x)), static_cast<int32_t>(std::lround(v.y))};
}

}  // namespace

std::vector<uint8_t> demo_audio_header() {
    // Our own marker: a readable tag, then zeros up to the header size.
    static const std::string_view tag = "Brackenholme demo sound";
    std::vector<uint8_t> header(demo_audio_header_size, 0);
    // The tag's 23 bytes overwrite the front and leave 59 zeros. std::copy does not grow the
    // vector, so a tag has to fit in the 82 bytes.
    std::copy(tag.begin(), tag.end(), header.begin());
    return header;
}

DemoArchiveSet::DemoArchiveSet() {
    // The writers are all made here, so archive() only looks them up, and save() also covers an
    // archive that nobody filled.
    for (const char* file : demo_archive_files) {
        archives_.emplace(file, std::make_unique<NxWriter>());
    }
}

NxWriter& DemoArchiveSet::archive(std::string_view file) {
    auto it = archives_.find(file);
    if (it == archives_.end()) {
        throw std::invalid_argument("not an archive of the set: " + std::string(file));
    }
    return *it->second;
}

NxWriter::Node& DemoArchiveSet::node(std::string_view file, std::string_view path) {
    NxWriter::Node* at = &archive(file).root();
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        // Empty segments are skipped: "a//b" and "/a/b/" lead to the same node as "a/b", and an
        // empty path gives the root.
        if (end > start) {
            at = &(*at)[path.substr(start, end - start)];
        }
        start = end + 1;
    }
    return *at;
}

NxBitmapRef DemoArchiveSet::picture(std::string_view file, const Canvas& canvas) {
    return archive(file).bitmap(canvas.to_pixels());
}

NxWriter::Node& DemoArchiveSet::image(std::string_view file, std::string_view path, const Canvas& canvas,
                                      Vec2 origin) {
    // Recorded here because the NxBitmapRef form has no Canvas to keep; a picture placed directly
    // through that form gets no preview.
    preview(file, path, canvas);
    return image(file, path, picture(file, canvas), origin);
}

NxWriter::Node& DemoArchiveSet::image(std::string_view file, std::string_view path, NxBitmapRef bitmap,
                                      Vec2 origin) {
    NxWriter::Node& n = node(file, path);
    n = bitmap;
    n["origin"] = to_vector(origin);
    return n;
}

NxWriter::Node& DemoArchiveSet::frame(std::string_view file, std::string_view path, int index, const Canvas& canvas,
                                      Vec2 origin, int delay) {
    std::string frame_path = std::string(path) + "/" + std::to_string(index);
    preview(file, frame_path, canvas);
    return frame(file, path, index, picture(file, canvas), origin, delay);
}

NxWriter::Node& DemoArchiveSet::frame(std::string_view file, std::string_view path, int index, NxBitmapRef bitmap,
                                      Vec2 origin, int delay) {
    NxWriter::Node& n = image(file, std::string(path) + "/" + std::to_string(index), bitmap, origin);
    if (delay != 0) {
        n["delay"] = delay;
    }
    return n;
}

NxWriter::Node& DemoArchiveSet::sound(std::string_view file, std::string_view path,
                                      const std::vector<uint8_t>& encoded) {
    std::vector<uint8_t> bytes = demo_audio_header();
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    NxWriter::Node& n = node(file, path);
    n = archive(file).audio(std::move(bytes));
    return n;
}

void DemoArchiveSet::preview(std::string_view file, std::string_view path, const Canvas& canvas) {
    if (previews_on_) {
        previews_.emplace_back(std::string(file) + "/" + std::string(path), canvas);
    }
}

void DemoArchiveSet::save_previews(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    for (const auto& [name, canvas] : previews_) {
        std::string flat = name;
        // A slash left in the name would point into subfolders that are not created here:
        // "UI.nx/Basic.img/Cursor/1/0" becomes "UI.nx_Basic.img_Cursor_1_0.png".
        for (char& c : flat) {
            if (c == '/') {
                c = '_';
            }
        }
        std::vector<uint8_t> rgba = canvas.to_rgba();
        std::string path = (folder / (flat + ".png")).string();
        // Four bytes per pixel, rows without gaps: a canvas 120 wide has a stride of 480. A result
        // of 0 means failure.
        if (stbi_write_png(path.c_str(), canvas.width(), canvas.height(), 4, rgba.data(), canvas.width() * 4) == 0) {
            throw std::runtime_error("cannot write " + path);
        }
    }
}

void DemoArchiveSet::save(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    for (const auto& [file, writer] : archives_) {
        writer->save((folder / file).string());
    }
}

}  // namespace pq::demo
