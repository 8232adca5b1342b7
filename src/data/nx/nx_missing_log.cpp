/*
 * Turns a failed lookup into one line with the full path of the missing name. nx_log_missing()
 * gets its stream from nx_missing_log() and returns at once when there is none. Otherwise it
 * climbs from the searched node to the root through a parent table, needed because node records
 * link only to their children, and writes the line unless it was logged before.
 */
#include "data/nx/nx_missing_log.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/nx/nx_format.h"

namespace pq {

namespace {

// Guards the parent tables, the set of logged lines and the writes to the stream.
std::mutex nx_missing_log_mutex;

std::unordered_set<std::string>& logged_lines() {
    static std::unordered_set<std::string> lines;
    return lines;
}

// An empty vector means not built yet. A node 5 with first_child 20 and child_count 3 sets entries
// 20, 21 and 22 to 5. Entries that no node claims stay 0, the root's index, which ends the walk.
const std::vector<uint32_t>& parent_table(const NxFileData& file) {
    std::vector<uint32_t>& parents = file.parents;
    if (parents.empty()) {
        uint32_t count = file.header.node_count;
        parents.assign(count, 0);
        for (uint32_t i = 0; i < count; ++i) {
            const NxNodeRecord& node = file.node_table[i];
            // A range beyond the node table would write past the end of parents.
            if (!file.children_valid(node)) {
                continue;
            }
            for (uint32_t j = 0; j < node.child_count(); ++j) {
                parents[node.first_child() + j] = i;
            }
        }
    }
    return parents;
}

std::string base_name(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::ostream* nx_missing_log() {
    static std::unique_ptr<std::ofstream> stream = []() -> std::unique_ptr<std::ofstream> {
        const char* path = std::getenv("LARKSPIRE_NX_MISSING_LOG");
        if (path == nullptr || *path == '\0') {
            return nullptr;
        }
        // A file that cannot be opened is still a stream; its writes fail silently.
        return std::make_unique<std::ofstream>(path, std::ios::app);
    }();
    return stream.get();
}

void nx_log_missing(const NxFileData& file, const NxNodeRecord* searched, const char* name, size_t length) {
    std::ostream* out = nx_missing_log();
    if (out == nullptr || searched == nullptr) {
        return;
    }

    std::lock_guard lock(nx_missing_log_mutex);
    const std::vector<uint32_t>& parents = parent_table(file);

    // Names of the ancestors below the root, nearest first. A damaged archive
    // can make the parent chain loop, so the walk is bounded.
    constexpr size_t MAX_DEPTH = 256;
    std::vector<std::string_view> ancestors;
    uint32_t k = file.index_of(searched);
    while (k != 0 && k < parents.size() && ancestors.size() < MAX_DEPTH) {
        ancestors.push_back(file.string_at(file.node_table[k].name_id()));
        k = parents[k];
    }
    std::string path;
    // The walk went upward, so the names are joined in reverse: x missed in b below a gives
    // "a/b/x".
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        path.append(*it).append("/");
    }
    // Cut to 16 bits as in NxNode::find_child(), so the log shows the name that was searched.
    path.append(name, length & 0xFFFF);

    std::string line = base_name(file.path) + ": " + path;
    if (logged_lines().insert(line).second) {
        *out << line << '\n';
        // Flushed at once so that a later crash does not lose the line.
        out->flush();
    }
}

}  // namespace pq
