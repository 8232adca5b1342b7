/*
 * Builds an ammunition record from its Consume node, where the image name and the item key both
 * put a 0 before the number.
 */
#include "data/cache/bullet_data.h"

#include <string>

#include "data/nx/nx_files.h"

namespace pq {

BulletData::BulletData(int32_t id) : item_(&ItemData::get(id)) {
    const std::string sub = "0" + std::to_string(ItemData::subprefix_of(id)) + ".img";
    const NxNode node = nx_item["Consume"][sub]["0" + std::to_string(id)];
    bullet_ = Animation(node["bullet"]);
    attack_ = node["info"]["incPAD"].to_int16();
    required_level_ = node["info"]["reqLevel"].to_int16();
}

}  // namespace pq
