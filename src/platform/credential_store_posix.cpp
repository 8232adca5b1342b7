#include "platform/credential_store.h"

namespace pq::platform {

// No protected store is used on this platform: writing the password to a
// plain file would keep it in the clear, so it is neither saved nor restored.
bool read_saved_password(std::string&) {
    return false;
}

bool write_saved_password(const std::string&) {
    return false;
}

}  // namespace pq::platform
