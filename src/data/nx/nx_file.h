#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/nx/nx_format.h"
#include "data/nx/nx_node.h"

namespace pq {

// One NX archive, mapped read-only and read in place. Node handles, bitmaps
// and audio values taken from it point into the mapping and stay valid while
// the NxFile lives.
class NxFile {
public:
    NxFile() = default;
    // Opens path (UTF-8) with open(); throws on failure.
    explicit NxFile(const std::string& path);
    ~NxFile();

    NxFile(const NxFile&) = delete;
    NxFile& operator=(const NxFile&) = delete;

    // Maps the archive and checks its header and table bounds. Whatever the
    // object held before is released first. Throws on failure, leaving the
    // object empty:
    //   std::range_error "bad conversion"       the path is not UTF-8
    //   std::runtime_error "Failed to open file <path>" (and the mapping errors
    //     of FileMapping)
    //   std::runtime_error "<path> is not a PKG4 NX file"
    //   std::runtime_error "<path> is a damaged NX file: <what>"  a header or
    //     table that does not fit in the file
    void open(const std::string& path);
    // Unmaps and forgets the archive; a second call does nothing.
    void close();

    bool is_open() const { return data_ != nullptr; }
    // Record 0; the empty default node when nothing is open.
    NxNode root() const;

    uint32_t node_count() const;
    uint32_t string_count() const;
    uint32_t bitmap_count() const;
    uint32_t audio_count() const;
    // The text of a string id; empty for an id or record outside the archive.
    std::string_view string_at(uint32_t id) const;

    const std::string& path() const;
    const NxFileData* data() const { return data_.get(); }

private:
    std::unique_ptr<NxFileData> data_;
};

}  // namespace pq
