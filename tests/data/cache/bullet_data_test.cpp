/*
 * Mounts a small item archive and checks the ammunition records that BulletData::get() builds from
 * it: attack, required level, projectile animation and the shared item record. Repeated calls must
 * return the same object, and an id without data still gives a record, marked invalid and filled
 * with zeros.
 */
#include <gtest/gtest.h>

#include "../../support/records_archives.h"
#include "data/cache/bullet_data.h"
#include "data/nx/nx_files.h"

namespace pq {
namespace {

class BulletDataTest : public test::RecordArchives {};

TEST_F(BulletDataTest, AmmunitionFromConsumeImages) {
    NxWriter item;
    auto& stars = item.root()["Consume"]["0207.img"]["02070000"];
    stars["info"]["incPAD"] = 15;
    stars["info"]["reqLevel"] = 10;
    stars["bullet"]["0"] = NxPixels::pattern(4, 4, 5);
    stars["bullet"]["0"]["delay"] = 60;
    stars["bullet"]["1"] = NxPixels::pattern(6, 5, 6);
    stars["bullet"]["1"]["delay"] = 90;
    auto& arrows = item.root()["Consume"]["0206.img"]["02060000"];
    arrows["info"]["incPAD"] = -1;
    // Text that is no number must read as level 0.
    arrows["info"]["reqLevel"] = "ten";
    mount(item, "Item.nx", nx_item);

    const BulletData& star = BulletData::get(2070000);
    EXPECT_TRUE(star.is_valid());
    EXPECT_EQ(star.get_watk(), 15);
    EXPECT_EQ(star.get_reqlevel(), 10);
    // The projectile animation: both frames, in order, with their delays.
    const Animation& flight = star.get_animation();
    EXPECT_TRUE(flight.is_animated());
    EXPECT_EQ(flight.get_delay(0), 60);
    EXPECT_EQ(flight.get_delay(1), 90);
    // The size is that of the first frame, 4 x 4, not of the larger second one.
    EXPECT_EQ(flight.get_dimensions(), Point<int16_t>(4, 4));
    EXPECT_EQ(&star.get_itemdata(), &ItemData::get(2070000));
    EXPECT_EQ(&BulletData::get(2070000), &star);

    const BulletData& arrow = BulletData::get(2060000);
    // The attack is kept in 16 unsigned bits, so -1 comes back as 65535.
    EXPECT_EQ(arrow.get_watk(), 65535);
    EXPECT_EQ(arrow.get_reqlevel(), 0);
    // No "bullet" node: one empty frame.
    EXPECT_FALSE(arrow.get_animation().is_animated());
    EXPECT_EQ(arrow.get_animation().get_dimensions(), Point<int16_t>(0, 0));

    const BulletData& none = BulletData::get(2070099);
    EXPECT_FALSE(none.is_valid());
    EXPECT_EQ(none.get_watk(), 0);
    EXPECT_EQ(none.get_reqlevel(), 0);
}

}  // namespace
}  // namespace pq
