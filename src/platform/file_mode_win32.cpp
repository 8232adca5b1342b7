#include "platform/file_mode.h"

namespace pq::platform {

// Nothing to copy: who may read a file here is decided by its access list,
// which a new file inherits from its folder, as the files this program wrote
// there did. The one mode bit, read-only, matters to no rewrite: a read-only
// file is not replaced by a rename in the first place, and a read-only
// replacement would be left behind undeletable.
bool keep_file_mode(const std::filesystem::path&, const std::filesystem::path&) {
    return true;
}

}  // namespace pq::platform
