// demodata OUTPUT_FOLDER [--preview PNG_FOLDER]: writes the demo archive set
// (Base.nx ... UI.nx and the three map archives) into OUTPUT_FOLDER; with
// --preview also every generated picture as a PNG file, for looking at the
// art without the client.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "demodata/demo_contributors.h"

int main(int argc, char** argv) {
    std::string output;
    std::string preview;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--preview" && i + 1 < argc) {
            preview = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
            output = arg;
        } else {
            output.clear();
            break;
        }
    }
    if (output.empty()) {
        std::cerr << "usage: demodata OUTPUT_FOLDER [--preview PNG_FOLDER]\n";
        return 2;
    }
    try {
        pq::demo::DemoArchiveSet set;
        set.keep_previews(!preview.empty());
        pq::demo::demo_build(set);
        set.save(output);
        if (!preview.empty()) {
            set.save_previews(preview);
        }
        std::cout << "[demodata] wrote " << pq::demo::demo_archive_files.size() << " archives to "
                  << std::filesystem::absolute(output).string() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "demodata: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
