#include "platform/machine_id.h"

#include <windows.h>

namespace pq::platform {

namespace {

// The MachineGuid string value of the key, read from the 64-bit view of the
// registry into a 128-byte buffer; empty when the value is missing, of
// another type, longer than the buffer or empty.
std::string registry_machine_guid(const char* key) {
    char buffer[max_machine_id_length + 1] = {};
    DWORD size = sizeof buffer;
    const LSTATUS status = RegGetValueA(HKEY_LOCAL_MACHINE, key, "MachineGuid",
                                        RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, buffer, &size);
    if (status != ERROR_SUCCESS)
        return std::string();
    buffer[sizeof buffer - 1] = '\0';
    return std::string(buffer);
}

}  // namespace

std::string machine_id_base_text_from(const char* id_source, const char* volume) {
    if (id_source) {
        std::string id = registry_machine_guid(id_source);
        if (!id.empty())
            return id;
    }
    DWORD serial = 0;
    if (volume && GetVolumeInformationA(volume, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
        return volume_base_text(static_cast<uint32_t>(serial));
    return unknown_machine_text;
}

std::string machine_id_base_text() {
    return machine_id_base_text_from("SOFTWARE\\Microsoft\\Cryptography", "C:\\");
}

}  // namespace pq::platform
