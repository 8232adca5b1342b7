// nxwrite DESCRIPTION OUT.nx: writes the archive that a text description
// gives (see nx_description.h); DESCRIPTION "-" reads standard input.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "nxwrite/nx_description.h"

// Returns 2 for a wrong argument count and 1 for an input that cannot be opened or for an
// exception. Saving comes last, so a description with an error stops before OUT.nx is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: nxwrite DESCRIPTION OUT.nx   (DESCRIPTION - reads standard input)\n";
        return 2;
    }
    std::string source = argv[1];
    std::string text;
    std::string base_dir = ".";
    if (source == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::cerr << "nxwrite: cannot read " << source << "\n";
            return 1;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        base_dir = std::filesystem::path(source).parent_path().string();
        // "dir/a.txt" gives "dir", but a bare "a.txt" has an empty parent. Left empty, a relative
        // audio path would be joined as "/" plus its name and point at the root directory.
        if (base_dir.empty()) {
            base_dir = ".";
        }
    }
    try {
        pq::NxWriter writer;
        pq::nx_apply_description(writer, text, base_dir);
        writer.save(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "nxwrite: " << source << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
