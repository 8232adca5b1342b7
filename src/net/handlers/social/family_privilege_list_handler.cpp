#include "net/handlers/social/family_privilege_list_handler.h"

#include "character/social/family_privileges.h"

#include <utility>
#include <vector>

namespace pq {

void FamilyPrivilegeListHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int32_t count = reader.read_int();
    // The list position is the privilege's index; the whole list is read
    // before the table changes.
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (int32_t i = 0; i < count && reader.available(); ++i) {
        reader.skip_byte();
        const int32_t cost = reader.read_int();
        const int32_t limit = reader.read_int();
        reader.skip_string();
        reader.skip_string();
        entries.emplace_back(cost, limit);
    }
    for (size_t i = 0; i < entries.size(); ++i)
        family_set_privilege(static_cast<int32_t>(i), entries[i].first, entries[i].second);
}

}  // namespace pq
