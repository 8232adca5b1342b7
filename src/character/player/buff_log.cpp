/*
 * Appends lines to an optional log file through one shared stream, deciding on the first write
 * whether to open it.
 */
#include "character/player/buff_log.h"

#include <cstdlib>
#include <fstream>

namespace pq {
namespace {

// Written from the main thread only: the buff handlers run there.
struct BuffLog {
    // Turns true even when no file is opened, so the environment is read once until a reset.
    bool decided = false;
    std::ofstream file;
};

BuffLog& buff_log() {
    static BuffLog log;
    return log;
}

}  // namespace

void write_buff_log(const std::string& line) {
    BuffLog& log = buff_log();
    if (!log.decided) {
        log.decided = true;
        if (std::getenv("LARKSPIRE_AUTOPLAY_LOG") != nullptr) {
            log.file.open("buffs.log", std::ios::out | std::ios::app);
        }
    }
    if (log.file.is_open()) {
        log.file << line << '\n';
        log.file.flush();
    }
}

void reset_buff_log() {
    BuffLog& log = buff_log();
    if (log.file.is_open()) {
        log.file.close();
    }
    // Drops error bits left by a failed open or write.
    log.file.clear();
    log.decided = false;
}

}  // namespace pq
