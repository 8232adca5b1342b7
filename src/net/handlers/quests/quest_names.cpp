/*
 * Looks up a quest's name with the id in plain decimal as the node key.
 */
#include "net/handlers/quests/quest_names.h"

#include "data/nx/nx_files.h"

namespace pq {

std::string quest_name(int16_t quest_id) {
    return nx_quest["QuestInfo.img"][std::to_string(quest_id)]["name"].get_string("");
}

}  // namespace pq
