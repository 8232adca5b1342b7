/*
 * Appends lines to one shared log file, which is opened at the first write and only if an
 * environment variable is set; otherwise the lines are dropped.
 */
#include "gameplay/physics/quill_log.h"

#include <cstdlib>
#include <fstream>
#include <mutex>

namespace pq {

namespace {

struct QuillLog {
    std::mutex mutex;  // the writers run on the main thread; the lock only guards the one-time open
    bool decided = false;
    std::ofstream file;
};

QuillLog& quill_log() {
    static QuillLog log;
    return log;
}

}  // namespace

void write_quill_log(const std::string& line) {
    QuillLog& log = quill_log();
    std::lock_guard<std::mutex> lock(log.mutex);
    if (!log.decided) {
        // Set even when the variable is missing or the open fails, so neither is tried again
        // before a reset.
        log.decided = true;
        if (std::getenv("LARKSPIRE_AUTOPLAY_LOG") != nullptr) {
            log.file.open("quill.log", std::ios::out | std::ios::app);
        }
    }
    if (log.file.is_open()) {
        log.file << line << '\n';
        log.file.flush();
    }
}

void reset_quill_log() {
    QuillLog& log = quill_log();
    std::lock_guard<std::mutex> lock(log.mutex);
    if (log.file.is_open()) {
        log.file.close();
    }
    log.file.clear();
    // Makes the next write look at the environment again.
    log.decided = false;
}

}  // namespace pq
