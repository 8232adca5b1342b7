/*
 * Keeps one log stream for the run: the first write decides whether it opens, and later writes
 * follow that decision until reset_mobs_log.
 */
#include "gameplay/mapobjects/mobs_log.h"

#include <cstdlib>
#include <fstream>

namespace pq {
namespace {

// Written from the main thread only: the mob container runs there.
struct MobsLog {
    bool decided = false;
    std::ofstream file;
};

MobsLog& mobs_log() {
    static MobsLog log;
    return log;
}

}  // namespace

void write_mobs_log(const std::string& line) {
    MobsLog& log = mobs_log();
    if (!log.decided) {
        log.decided = true;
        if (std::getenv("LARKSPIRE_AUTOPLAY_LOG") != nullptr)
            log.file.open("mobs.log", std::ios::out | std::ios::app);
    }
    if (log.file.is_open()) {
        log.file << line << '\n';
        log.file.flush();
    }
}

void reset_mobs_log() {
    MobsLog& log = mobs_log();
    if (log.file.is_open())
        log.file.close();
    // A failed open or write leaves error bits that close() does not remove; they would otherwise
    // outlive the reset.
    log.file.clear();
    log.decided = false;
}

}  // namespace pq
