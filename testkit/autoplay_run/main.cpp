// autoplay_run [--minutes N] [--seed S] [--archives DIR] [--dir DIR] [--out FILE]:
// plays auto-play on the field in this process for N game minutes (5 by
// default) and prints the run's figures as JSON (also into FILE). The demo
// archives are linked from DIR when given, else generated; the run works in
// its own folder (a new one under the temporary folder unless --dir names
// one), where autoplay.log and autoplay_stuck.log stay. The resident memory
// goes to the error stream at minute 10 and at the end: a long run must stay
// flat.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "autoplay_run/field_run.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::cerr << "usage: autoplay_run [--minutes N] [--seed S] [--archives DIR] [--dir DIR] [--out FILE]\n";
    return 2;
}

void put_archives(const fs::path& folder, const std::string& archives) {
    fs::create_directories(folder);
    if (archives.empty()) {
        pq::demo::demo_write_archives(folder);
        return;
    }
    for (const char* file : pq::demo::demo_archive_files) {
        const fs::path target = fs::absolute(fs::path(archives) / file);
        fs::remove(folder / file);
        fs::create_symlink(target, folder / file);
    }
}

// The process's resident memory and its anonymous part, as
// /proc/self/status gives them ("41236 kB (anonymous 30120 kB)"); the
// mapped archives' pages, the rest, come and go with the machine's page
// cache. "unknown" where there is no such file.
std::string resident_memory() {
    std::ifstream status("/proc/self/status");
    std::string resident;
    std::string anonymous;
    const auto value = [](const std::string& line, size_t after) {
        const size_t start = line.find_first_not_of(" \t", after);
        return start == std::string::npos ? std::string() : line.substr(start);
    };
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            resident = value(line, 6);
        else if (line.rfind("RssAnon:", 0) == 0)
            anonymous = value(line, 8);
    }
    if (resident.empty())
        return "unknown";
    return anonymous.empty() ? resident : resident + " (anonymous " + anonymous + ")";
}

void print_resident_memory(int64_t minute) {
    std::cerr << "autoplay_run: resident memory at minute " << minute << ": " << resident_memory() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    long minutes = 5;
    unsigned long seed = 1;
    std::string archives;
    std::string dir;
    std::string out;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (i + 1 >= argc)
                return usage();
            const std::string value = argv[++i];
            if (arg == "--minutes")
                minutes = std::stol(value);
            else if (arg == "--seed")
                seed = std::stoul(value);
            else if (arg == "--archives")
                archives = value;
            else if (arg == "--dir")
                dir = value;
            else if (arg == "--out")
                out = fs::absolute(value).string();
            else
                return usage();
        }
    } catch (const std::exception&) {
        return usage();
    }
    if (minutes < 1 || minutes > 24 * 60)
        return usage();
    try {
        const fs::path folder =
            dir.empty() ? fs::temp_directory_path() / ("autoplay_run_" + std::to_string(getpid())) : fs::path(dir);
        put_archives(folder, archives);
        // The debug log is read for the figures; no sound device is needed.
        setenv("LARKSPIRE_AUTOPLAY_LOG", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::current_path(folder);
        if (pq::nx_init_files().code != 0) {
            std::cerr << "autoplay_run: the archives in " << folder << " do not open\n";
            return 1;
        }
        pq::fieldrun::FieldRun run(static_cast<uint32_t>(seed));
        if (const std::string failed = run.start(); !failed.empty()) {
            std::cerr << "autoplay_run: " << failed << "\n";
            return 1;
        }
        constexpr int64_t STEPS_PER_MINUTE = 60 * 125;
        constexpr int64_t FIRST_MEASURE = 10;
        const int64_t first = minutes > FIRST_MEASURE ? FIRST_MEASURE : 0;
        if (first > 0) {
            run.play(first * STEPS_PER_MINUTE);
            print_resident_memory(first);
        }
        run.play((minutes - first) * STEPS_PER_MINUTE);
        print_resident_memory(minutes);
        const std::string figures = run.figures();
        std::cout << figures;
        std::ofstream("autoplay_figures.json") << figures;
        if (!out.empty())
            std::ofstream(out) << figures;
        std::cerr << "autoplay_run: the run's folder is " << fs::absolute(folder).string() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "autoplay_run: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
