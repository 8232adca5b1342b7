#include "platform/machine_id.h"

#include <cstdint>
#include <fstream>

#include <sys/statvfs.h>

namespace pq::platform {

std::string machine_id_base_text_from(const char* id_source, const char* volume) {
    if (id_source) {
        std::ifstream in(id_source, std::ios::binary);
        std::string id;
        if (in && std::getline(in, id)) {
            // The file ends with a line break, which is not part of the id.
            if (!id.empty() && id.back() == '\r')
                id.pop_back();
            if (!id.empty() && id.size() <= max_machine_id_length)
                return id;
        }
    }
    if (volume) {
        struct statvfs info {};
        if (statvfs(volume, &info) == 0)
            return volume_base_text(static_cast<uint32_t>(info.f_fsid));
    }
    return unknown_machine_text;
}

std::string machine_id_base_text() {
    return machine_id_base_text_from("/etc/machine-id", "/");
}

}  // namespace pq::platform
