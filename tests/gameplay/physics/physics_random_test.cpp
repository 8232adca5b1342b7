/*
 * Moves four objects over randomly built ground for up to 10000 steps per seed and fails as soon
 * as a checked position, speed, force or slope stops being finite. The generated rows become a
 * Physics, and its foothold tree is now and then queried directly as well. Exact results are not
 * compared here. One generator per seed supplies both the ground and the later inputs, so adding,
 * removing or reordering a draw changes what follows it in that seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "gameplay/physics/physics.h"

#include "../../support/map_ground_archive.h"

namespace pq {
namespace {

using test::FootholdRow;
using test::GeneratedArchives;

// A random ground: floors, slopes, walls, zero-length and overlapping
// segments, links to neighbours, to nothing and to ids that do not exist,
// odd layer names; sometimes no footholds at all.
std::vector<FootholdRow> random_ground(std::mt19937& rng) {
    std::uniform_int_distribution<int> count(0, 40);
    std::uniform_int_distribution<int> coord(-3000, 3000);
    std::uniform_int_distribution<int> small(-60, 60);
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> link(0, 50);
    const char* layers[] = {"0", "3", "7", "9", "255", "-1", "x"};
    std::uniform_int_distribution<int> layer(0, 6);

    std::vector<FootholdRow> rows;
    // Two independent draws: the first leaves about one map in ten empty (0 to 3 out of 0 to 40),
    // the second sets the size and can still come out as 0.
    const int n = count(rng) < 4 ? 0 : count(rng);
    for (int i = 1; i <= n; ++i) {
        FootholdRow row;
        row.id = std::to_string(i);
        row.x1 = static_cast<int16_t>(coord(rng));
        row.y1 = static_cast<int16_t>(coord(rng) / 3);
        switch (kind(rng)) {
            case 0:  // wall
                row.x2 = row.x1;
                row.y2 = static_cast<int16_t>(row.y1 + small(rng) * 5);
                break;
            case 1:  // zero length
                row.x2 = row.x1;
                row.y2 = row.y1;
                break;
            case 2:  // a copy of the previous one
                // Only the id is new here. Links, layer and group are drawn again below, so the
                // same segment exists under a second id. The first row has nothing to copy and
                // becomes a slope.
                if (!rows.empty()) {
                    row = rows.back();
                    row.id = std::to_string(i);
                    break;
                }
                [[fallthrough]];
            case 3:  // slope
                // The width can be negative, so slopes also come stored right to left. A draw of 0
                // gives a wall or a single point.
                row.x2 = static_cast<int16_t>(row.x1 + small(rng) * 10);
                row.y2 = static_cast<int16_t>(row.y1 + small(rng) * 5);
                break;
            default:  // floor
                row.x2 = static_cast<int16_t>(row.x1 + std::abs(small(rng)) * 20);
                row.y2 = row.y1;
                break;
        }
        // About half the links name the neighbouring id. The rest are anything from 0 to 50, which
        // can lie past the last row.
        row.prev = static_cast<uint16_t>(link(rng) < 25 ? i - 1 : link(rng));
        row.next = static_cast<uint16_t>(link(rng) < 25 ? i + 1 : link(rng));
        row.layer = layers[layer(rng)];
        row.group = std::to_string(i % 3);
        rows.push_back(row);
    }
    return rows;
}

// ASSERT_TRUE only leaves this function, so the caller has to test HasFatalFailure() to stop the
// run.
void expect_finite(const PhysicsObject& p, const std::string& where) {
    const double values[] = {p.x,      p.last_x, p.y,      p.last_y, p.hspeed, p.vspeed, p.fhslope,
                             p.ground_below, p.friction, p.hforce, p.vforce, p.hacc,  p.vacc};
    for (double v : values) {
        ASSERT_TRUE(std::isfinite(v)) << where;
    }
}

TEST(PhysicsRandomTest, FieldsStayFiniteOnRandomGround) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        GeneratedArchives archives;
        const Physics physics(archives.footholds(random_ground(rng)));
        const FootholdTree& tree = physics.get_fht();

        std::uniform_real_distribution<double> force(-2.0, 2.0);
        std::uniform_real_distribution<double> place(-3500.0, 3500.0);
        std::uniform_int_distribution<int> percent(0, 99);
        const int32_t types[] = {PhysicsObject::NORMAL, PhysicsObject::NORMAL, PhysicsObject::SWIMMING,
                                 PhysicsObject::FLYING, PhysicsObject::FIXED,  1};
        std::uniform_int_distribution<int> type(0, 5);

        std::vector<PhysicsObject> objects(4);
        for (PhysicsObject& p : objects) {
            p.x = p.last_x = place(rng);
            p.y = p.last_y = place(rng) / 3.0;
            p.flags = percent(rng) % 8;
            p.friction = std::abs(force(rng));
        }
        for (int step = 0; step < 10000; ++step) {
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            for (PhysicsObject& p : objects) {
                p.hforce = force(rng);
                // About 3 steps in 100 push upward with a force of up to 10, the others with at
                // most 0.2 either way.
                p.vforce = percent(rng) < 3 ? -5.0 * std::abs(force(rng)) : force(rng) / 10.0;
                if (percent(rng) < 2) {
                    p.type = types[type(rng)];
                }
                if (percent(rng) < 2) {
                    p.flags = percent(rng) % 8;
                }
                if (percent(rng) < 5) {
                    p.hspeed = force(rng) * 3.0;  // air control by the owner
                }
                if (percent(rng) < 1) {
                    // assign replaces the previous barrier, so an object has at most one. Half
                    // width and height range from -200 to 200, which includes domes without size.
                    p.barriers.assign(1, {place(rng), place(rng) / 3.0, force(rng) * 100.0, force(rng) * 100.0,
                                          std::abs(force(rng)) * 50.0, percent(rng) < 50});
                }
                if (percent(rng) < 1) {
                    p.leash_active = percent(rng) < 50;
                    p.leash_x = place(rng);
                    p.leash_y = place(rng) / 3.0;
                    p.leash_radius = force(rng) * 200.0;
                }
                physics.move_object(p);
                if (percent(rng) < 1) {
                    // Comes before the finite check so that the check covers this call too.
                    tree.settle_on_floor(p);
                }
                expect_finite(p, where);
                if (HasFatalFailure()) {
                    return;
                }
            }
            if (percent(rng) < 1) {
                const auto& p = objects[0];
                const FootholdPlace spot = tree.find_place(p.fhid, p.get_position(), objects[1].get_position(),
                                                           percent(rng) < 50);
                ASSERT_TRUE(std::isfinite(spot.x) && std::isfinite(spot.y) && std::isfinite(spot.slope)) << where;
            }
        }
    }
}

}  // namespace
}  // namespace pq
