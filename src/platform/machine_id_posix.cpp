#include "platform/machine_id.h"

#include <cstdint>
#include <fstream>

#include <sys/statvfs.h>

namespace pq::platform {

std::string machine_id_base_text_from(const char* machine_id_file, const char* volume_path) {
    // Like the 128-byte registry buffer on Windows: a longer value is not used.
    constexpr size_t max_length = 127;
    if (machine_id_file) {
        std::ifstream in(machine_id_file, std::ios::binary);
        std::string id;
        if (in && std::getline(in, id)) {
            // The file ends with a line break, which is not part of the id.
            if (!id.empty() && id.back() == '\r')
                id.pop_back();
            if (!id.empty() && id.size() <= max_length)
                return id;
        }
    }
    if (volume_path) {
        struct statvfs info {};
        if (statvfs(volume_path, &info) == 0)
            return "vol:" + std::to_string(static_cast<uint32_t>(info.f_fsid));
    }
    return "unknown-pc";
}

std::string machine_id_base_text() {
    return machine_id_base_text_from("/etc/machine-id", "/");
}

}  // namespace pq::platform
