/*
 * Maps an archive and checks its header and the bounds of its four tables before storing pointers
 * into them. open fills a separate record and hands it to data_ after the last check, so a failure
 * leaves the object empty. The accessors read that record and return zero or empty values when
 * nothing is open. Nodes from root carry the record's address, so they must not be used after
 * close, another open or the destructor.
 */
#include "data/nx/nx_file.h"

#include <stdexcept>

#include "data/nx/nx_name_keys.h"

namespace pq {

namespace {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<uint8_t>(text[i]);
        // The lead byte sets how many continuation bytes follow, the first payload bits and the
        // smallest code point that this length may encode.
        size_t extra = 0;
        uint32_t code = 0;
        uint32_t min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, code = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, code = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, code = c & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // The remaining size includes the lead byte, so it must exceed extra: a three-byte form
        // with two bytes left is rejected before the loop reads past the end.
        if (text.size() - i <= extra) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // The minimum catches overlong forms: the bytes C0 80 decode to 0, which is below 0x80.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// True when a table of count entries of entry_size bytes at offset lies
// inside a file of size bytes.
bool table_fits(uint64_t offset, uint64_t count, uint64_t entry_size, size_t size) {
    // The offset test comes first so that the subtraction cannot wrap, and dividing avoids a
    // product that could overflow. With size 100, offset 60 and 8-byte entries, at most 5 entries
    // fit.
    return offset <= size && count <= (size - offset) / entry_size;
}

}  // namespace

NxFile::NxFile(const std::string& path) {
    open(path);
}

NxFile::~NxFile() {
    close();
}

void NxFile::open(const std::string& path) {
    close();

    auto data = std::make_unique<NxFileData>();
    data->path = path;
    if (!is_valid_utf8(path)) {
        throw std::range_error("bad conversion");
    }
    data->mapping.open(path);
    data->base = data->mapping.data();
    data->size = data->mapping.size();

    // The size test must come first, because the magic number takes four bytes to read.
    if (data->size < 4 || nx_read<uint32_t>(data->base) != NX_MAGIC) {
        throw std::runtime_error(path + " is not a PKG4 NX file");
    }
    auto damaged = [&](const char* what) { return std::runtime_error(path + " is a damaged NX file: " + what); };
    if (data->size < NX_HEADER_SIZE) {
        throw damaged("the header is cut short");
    }

    // h refers to the header inside the record, not to a temporary copy.
    const NxHeader& h = data->header = NxHeader::parse(data->base);
    if (h.node_count == 0) {
        throw damaged("there is no root node");
    }
    if (!table_fits(h.node_offset, h.node_count, NX_NODE_SIZE, data->size)) {
        throw damaged("the node table lies outside the file");
    }
    // The offset of an empty table is not checked, and no pointer is made from it below.
    if (h.string_count > 0 && !table_fits(h.string_offset, h.string_count, 8, data->size)) {
        throw damaged("the string table lies outside the file");
    }
    if (h.bitmap_count > 0 && !table_fits(h.bitmap_offset, h.bitmap_count, 8, data->size)) {
        throw damaged("the bitmap table lies outside the file");
    }
    if (h.audio_count > 0 && !table_fits(h.audio_offset, h.audio_count, 8, data->size)) {
        throw damaged("the audio table lies outside the file");
    }

    data->node_table = reinterpret_cast<const NxNodeRecord*>(data->base + h.node_offset);
    if (h.string_count > 0) {
        data->string_table = data->base + h.string_offset;
    }
    if (h.bitmap_count > 0) {
        data->bitmap_table = data->base + h.bitmap_offset;
    }
    if (h.audio_count > 0) {
        data->audio_table = data->base + h.audio_offset;
    }
    // Moving the unique_ptr leaves the record at its address, so pointers to it stay good.
    data_ = std::move(data);
}

void NxFile::close() {
    if (data_) {
        // This needs the record by reference, so it has to run before the reset destroys it.
        NxNameKeys::drop(*data_);
    }
    // The record's mapping unmaps and closes the file when it is destroyed.
    data_.reset();
}

NxNode NxFile::root() const {
    if (!data_) {
        return {};
    }
    return {data_->node_table, data_.get()};
}

uint32_t NxFile::node_count() const {
    return data_ ? data_->header.node_count : 0;
}

uint32_t NxFile::string_count() const {
    return data_ ? data_->header.string_count : 0;
}

uint32_t NxFile::bitmap_count() const {
    return data_ ? data_->header.bitmap_count : 0;
}

uint32_t NxFile::audio_count() const {
    return data_ ? data_->header.audio_count : 0;
}

std::string_view NxFile::string_at(uint32_t id) const {
    return data_ ? data_->string_at(id) : std::string_view{};
}

const std::string& NxFile::path() const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::string none;
    return data_ ? data_->path : none;
}

}  // namespace pq
