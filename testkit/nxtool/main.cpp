// nxtool: looks inside an NX archive.
//
//   nxtool ls ARCHIVE [PATH]         the children of PATH (default: the root)
//   nxtool dump ARCHIVE [PATH]       the whole subtree, indented two spaces a level
//   nxtool extract ARCHIVE PATH OUT  a bitmap as PNG, or audio as its bytes
//
// Each node is one line: the name, then ": " and the value when it has one:
//   integer 100 | real 1.500000 | string "text" | vector (3, 4)
//   bitmap 32x32 fnv1a 0x1234abcd (checksum of the decoded pixels)
//   audio 5000 bytes fnv1a 0x1234abcd | type 9 (a code the format does not know)
// ls adds " (N children)" to nodes that have children.

#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "data/nx/nx_file.h"
#include "data/nx/nx_node.h"

namespace {

using pq::NxNode;

uint32_t fnv1a(const uint8_t* data, size_t size) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 16777619u;
    }
    return hash;
}

std::string hex32(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

// Text with backslashes, control bytes and (when asked) double quotes
// escaped, so that it stays on its line and reads back unambiguously.
std::string escaped(const std::string& text, bool quotes) {
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if ((quotes && c == '"') || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

// Printable text in double quotes.
std::string quoted(const std::string& text) {
    return "\"" + escaped(text, true) + "\"";
}

std::string value_text(const NxNode& node) {
    switch (node.data_type()) {
        case NxNode::NONE:
            return "";
        case NxNode::INTEGER:
            return "integer " + std::to_string(node.get_integer());
        case NxNode::REAL:
            return "real " + node.get_string();
        case NxNode::STRING:
            return "string " + quoted(node.get_string());
        case NxNode::VECTOR:
            return "vector (" + std::to_string(node.x()) + ", " + std::to_string(node.y()) + ")";
        case NxNode::BITMAP: {
            pq::NxBitmap bitmap = node.get_bitmap();
            const uint8_t* pixels = bitmap.data();
            if (pixels == nullptr) {
                return "bitmap (unreadable)";
            }
            return "bitmap " + std::to_string(bitmap.width()) + "x" + std::to_string(bitmap.height()) + " fnv1a " +
                   hex32(fnv1a(pixels, bitmap.length()));
        }
        case NxNode::AUDIO: {
            pq::NxAudio audio = node.to_audio();
            if (!audio) {
                return "audio (unreadable)";
            }
            return "audio " + std::to_string(audio.length()) + " bytes fnv1a " + hex32(fnv1a(audio.data(), audio.length()));
        }
        default:
            return "type " + std::to_string(node.data_type());
    }
}

std::string node_line(const NxNode& node) {
    std::string value = value_text(node);
    // Names are escaped like values: one node, one line.
    const std::string name = escaped(node.name(), false);
    return value.empty() ? name : name + ": " + value;
}

void dump(const NxNode& node, int depth, std::set<NxNode>& seen) {
    for (NxNode child : node) {
        std::cout << std::string(static_cast<size_t>(depth) * 2, ' ') << node_line(child);
        // A damaged archive can loop back to an ancestor; show it once.
        if (!seen.insert(child).second) {
            std::cout << " (seen before)\n";
            continue;
        }
        std::cout << '\n';
        dump(child, depth + 1, seen);
    }
}

int usage() {
    std::cerr << "usage: nxtool ls ARCHIVE [PATH]\n"
                 "       nxtool dump ARCHIVE [PATH]\n"
                 "       nxtool extract ARCHIVE PATH OUT\n";
    return 2;
}

int extract(const NxNode& node, const std::string& path, const std::string& out) {
    if (pq::NxBitmap bitmap = node.get_bitmap()) {
        const uint8_t* bgra = bitmap.data();
        std::vector<uint8_t> rgba(bgra, bgra + bitmap.length());
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
            std::swap(rgba[i], rgba[i + 2]);
        }
        if (bitmap.width() == 0 || bitmap.height() == 0 ||
            stbi_write_png(out.c_str(), bitmap.width(), bitmap.height(), 4, rgba.data(), bitmap.width() * 4) == 0) {
            std::cerr << "nxtool: cannot write " << out << "\n";
            return 1;
        }
        return 0;
    }
    if (pq::NxAudio audio = node.to_audio()) {
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(audio.data()), audio.length());
        if (!file) {
            std::cerr << "nxtool: cannot write " << out << "\n";
            return 1;
        }
        return 0;
    }
    std::cerr << "nxtool: " << path << " is neither a bitmap nor audio\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return usage();
    }
    std::string command = argv[1];
    std::string archive = argv[2];
    std::string path = argc > 3 ? argv[3] : "";
    bool ok_args = ((command == "ls" || command == "dump") && argc <= 4) || (command == "extract" && argc == 5);
    if (!ok_args) {
        return usage();
    }

    pq::NxFile file;
    try {
        file.open(archive);
    } catch (const std::exception& error) {
        std::cerr << "nxtool: " << error.what() << "\n";
        return 1;
    }
    NxNode node = file.root().resolve(path);
    if (!node) {
        std::cerr << "nxtool: no node " << path << " in " << archive << "\n";
        return 1;
    }

    if (command == "ls") {
        for (NxNode child : node) {
            std::cout << node_line(child);
            if (child.size() > 0) {
                std::cout << " (" << child.size() << " children)";
            }
            std::cout << '\n';
        }
        return 0;
    }
    if (command == "dump") {
        std::set<NxNode> seen{node};
        int depth = 0;
        if (!path.empty()) {
            std::cout << node_line(node) << '\n';
            depth = 1;
        }
        dump(node, depth, seen);
        return 0;
    }
    return extract(node, path, argv[4]);
}
