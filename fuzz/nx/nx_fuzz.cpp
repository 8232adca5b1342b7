// Opens the input as an NX archive (through a file, as the client does) and,
// when it opens, walks every reachable node once: names, every getter, child
// lookups by name and number, paths, bitmap decodes and audio bytes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "data/nx/nx_file.h"
#include "data/nx/nx_node.h"

namespace {

std::string input_path() {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/pq_nx_fuzz_" +
           std::to_string(getpid()) + ".nx";
}

volatile size_t sink = 0;

void read_node(const pq::NxNode& node) {
    size_t seen = node.name().size() + node.size() + node.data_type();
    seen += static_cast<size_t>(node.get_integer(1));
    seen += static_cast<size_t>(node.get_real(0.5) > 0);
    seen += node.get_string("d").size();
    seen += static_cast<size_t>(node.x()) + static_cast<size_t>(node.y());
    seen += node.get_bool() ? 1 : 0;
    pq::NxBitmap bitmap = node.get_bitmap();
    // Large images decode the same way as small ones; skip them to keep runs fast.
    if (bitmap && bitmap.length() <= (16u << 20)) {
        if (const uint8_t* pixels = bitmap.data()) {
            for (uint32_t i = 0; i < bitmap.length(); i += 997) {
                seen += pixels[i];
            }
        }
    }
    pq::NxAudio audio = node.to_audio();
    if (audio && audio.length() > 0) {
        seen += audio.data()[0] + audio.data()[audio.length() - 1];
    }
    sink = sink + seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = input_path();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    pq::NxFile archive;
    try {
        archive.open(path);
    } catch (const std::exception&) {
        return 0;
    }

    pq::NxNode root = archive.root();
    std::set<pq::NxNode> visited;
    std::vector<pq::NxNode> todo{root};
    while (!todo.empty() && visited.size() < 20000) {
        pq::NxNode node = todo.back();
        todo.pop_back();
        if (!visited.insert(node).second) {
            continue;
        }
        read_node(node);
        for (pq::NxNode child : node) {
            std::string name = child.name();
            sink = sink + static_cast<size_t>(node.child_string(name) == child);
            todo.push_back(child);
        }
        sink = sink + node[0].size() + node[-1].size() + node.resolve("a//b/").size() + node[node].size() +
               node.root().size();
    }
    // Paths made of the input's own bytes.
    std::string text(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
    sink = sink + root.resolve(text).size();
    return 0;
}
