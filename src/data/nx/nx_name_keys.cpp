/*
 * Keeps one key table per archive, in a map from the archive's address. make() is the slow path of
 * NxNameKeys::of(): it finds or allocates the table and remembers it, so repeated lookups in one
 * archive skip the map. drop() removes both the table and that shortcut.
 */
#include "data/nx/nx_name_keys.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <unordered_map>

#include "data/nx/nx_format.h"

namespace pq {

namespace {

// The keys come from calloc, so they must be released with free, not delete[].
struct FreeKeys {
    void operator()(NxNameKey* keys) const { std::free(keys); }
};

struct Table {
    std::unique_ptr<NxNameKey[], FreeKeys> keys;
    size_t count = 0;
};

// Never destroyed: archives held by static objects close after it would be.
std::unordered_map<const NxFileData*, Table>& tables() {
    static auto* all = new std::unordered_map<const NxFileData*, Table>();
    return *all;
}

}  // namespace

NxNameKey* NxNameKeys::make(const NxFileData& file) {
    Table& table = tables()[&file];
    if (!table.keys) {
        // calloc: large tables come as untouched zero pages.
        table.count = static_cast<size_t>(file.header.node_count) + file.header.string_count;
        table.keys.reset(static_cast<NxNameKey*>(std::calloc(table.count, sizeof(NxNameKey))));
        if (!table.keys) {
            tables().erase(&file);
            throw std::bad_alloc();
        }
    }
    last_file_ = &file;
    last_keys_ = table.keys.get();
    return last_keys_;
}

void NxNameKeys::drop(const NxFileData& file) {
    // Otherwise of() would return freed keys for a new archive at the same address.
    if (last_file_ == &file) {
        last_file_ = nullptr;
        last_keys_ = nullptr;
    }
    tables().erase(&file);
}

size_t NxNameKeys::bytes() {
    size_t total = 0;
    for (const auto& [file, table] : tables()) {
        total += table.count * sizeof(NxNameKey);
    }
    return total;
}

}  // namespace pq
