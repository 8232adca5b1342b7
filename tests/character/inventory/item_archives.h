#pragma once

#include <string>

#include "data/nx/nx_files.h"
#include "../../support/records_archives.h"

namespace pq::test {

// Ammunition and equipment records used by the inventory tests. Records are
// cached for the whole process, so every test mounts the same content.
inline constexpr int32_t kArrowA = 2060000;     // attack 5
inline constexpr int32_t kArrowB = 2060001;     // attack 7
inline constexpr int32_t kBolt = 2061000;       // attack 3
inline constexpr int32_t kStar = 2070000;       // attack 15
inline constexpr int32_t kGunBullet = 2330000;  // attack 10
inline constexpr int32_t kPotion = 2000000;
inline constexpr int32_t kHat = 1002000;        // defaults STR 3, DEX 2
inline constexpr int32_t kBareHat = 1002001;    // no default statistics
inline constexpr int32_t kMissingEquip = 1002999;

class ItemArchives : public RecordArchives {
protected:
    void SetUp() override {
        RecordArchives::SetUp();
        NxWriter item;
        auto& consume = item.root()["Consume"];
        const auto add_bullet = [&consume](int32_t id, int attack) {
            auto& info = consume["0" + std::to_string(id / 10000) + ".img"]["0" + std::to_string(id)]["info"];
            info["incPAD"] = attack;
            info["price"] = 1;
        };
        add_bullet(kArrowA, 5);
        add_bullet(kArrowB, 7);
        add_bullet(kBolt, 3);
        add_bullet(kStar, 15);
        add_bullet(kGunBullet, 10);
        consume["0200.img"]["02000000"]["info"]["price"] = 50;
        mount(item, "Item.nx", nx_item);

        NxWriter character;
        auto& hat = character.root()["Cap"]["01002000.img"]["info"];
        hat["incSTR"] = 3;
        hat["incDEX"] = 2;
        character.root()["Cap"]["01002001.img"]["info"]["price"] = 1;
        mount(character, "Character.nx", nx_character);
    }
    void TearDown() override {
        nx_item = NxNode();
        nx_character = NxNode();
        RecordArchives::TearDown();
    }
};

}  // namespace pq::test
