#include "app/machine_identity.h"

#include "app/core/configuration.h"
#include "platform/machine_id.h"

#include <cstdio>

namespace pq {

namespace {
// Fixed for every installation: a changed salt changes every identifier the
// server has seen.
constexpr std::string_view identifier_salt = "Kelvarine-mx-tag-q7z#|";
constexpr std::string_view serial_salt = "Kelvarine-mx-numbers-q7z#|";
}  // namespace

uint64_t fnv1a_64(std::string_view salt, std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (std::string_view part : {salt, text}) {
        for (char c : part) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

MachineIdentity machine_identity_from(std::string_view base_text) {
    const uint64_t id_hash = fnv1a_64(identifier_salt, base_text);
    const uint64_t serial_hash = fnv1a_64(serial_salt, base_text);

    char id[13];
    std::snprintf(id, sizeof id, "%02X%02X%02X%02X%02X%02X", static_cast<unsigned>((id_hash >> 40) & 0xFF),
                  static_cast<unsigned>((id_hash >> 32) & 0xFF), static_cast<unsigned>((id_hash >> 24) & 0xFF),
                  static_cast<unsigned>((id_hash >> 16) & 0xFF), static_cast<unsigned>((id_hash >> 8) & 0xFF),
                  static_cast<unsigned>(id_hash & 0xFF));
    char dashed[18];
    std::snprintf(dashed, sizeof dashed, "%c%c-%c%c-%c%c-%c%c-%c%c-%c%c", id[0], id[1], id[2], id[3], id[4], id[5],
                  id[6], id[7], id[8], id[9], id[10], id[11]);
    char serial[9];
    std::snprintf(serial, sizeof serial, "%08X", static_cast<unsigned>(serial_hash & 0xFFFFFFFFu));

    MachineIdentity out;
    out.machine_id = id;
    out.dashed_id = dashed;
    out.machine_serial = serial;
    out.combined_id = out.machine_id + "_" + std::string(serial + 6, 2) + std::string(serial + 4, 2) +
                      std::string(serial + 2, 2) + std::string(serial, 2);
    return out;
}

void compute_machine_identity() {
    const MachineIdentity identity = machine_identity_from(platform::machine_id_base_text());
    Configuration& config = Configuration::get();
    config.set_machine_ids(identity.machine_id, identity.machine_serial);
    config.set_dashed_id(identity.dashed_id);
}

}  // namespace pq
