/*
 * Tests the shared container of map objects and the base class of those objects. Fake objects
 * return a scripted layer from update and note each draw, update and destruction in a journal,
 * which shows what the container did and when it let go of an object. The container owns what is
 * added; the tests keep raw pointers to steer the fakes. The last tests use a plain object without
 * a container to check positions, starting values and the default physics step.
 */
#include "gameplay/mapobjects/map_objects.h"

#include "app/core/constants.h"

#include "../../support/map_ground_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace pq {
namespace {

// What the fake objects did, shared by every object of a test.
struct Journal {
    std::vector<int32_t> drawn;
    std::vector<int32_t> updated;
    std::vector<int32_t> destroyed;

    bool was_drawn(int32_t oid) const { return std::count(drawn.begin(), drawn.end(), oid) != 0; }
};

// An object whose update returns whatever the test scripts; it starts in
// the layer given and draws by noting its oid.
class FakeObject : public MapObject {
public:
    // Until a test calls set_next, update keeps returning the starting layer, so a stepped object
    // stays where it is.
    FakeObject(Journal& journal, int32_t oid, int8_t layer, Point<int16_t> position = {})
        : MapObject(oid, position), journal_(journal), next_(layer) {
        // The layer is also set in the physics object because the container needs it before the
        // first update.
        phobj.fhlayer = static_cast<uint8_t>(layer);
    }
    ~FakeObject() override { journal_.destroyed.push_back(oid); }

    void draw(double, double, float) const override { journal_.drawn.push_back(oid); }
    int8_t update(const Physics&) override {
        journal_.updated.push_back(oid);
        // REMOVE is a request to the container, not a layer, so it must not be written to the
        // physics object.
        if (next_ != REMOVE) {
            phobj.fhlayer = static_cast<uint8_t>(next_);
        }
        return next_;
    }

    void set_next(int8_t layer) { next_ = layer; }

private:
    Journal& journal_;
    int8_t next_;
};

// The view is 800 x 600 at scale 1; the process-wide view comes back after.
class MapObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Constants& c = Constants::get();
        c.set_viewwidth(800);
        c.set_viewheight(600);
        c.set_uiscale(1.0f);
    }
    void TearDown() override {
        Constants& c = Constants::get();
        c.set_viewwidth(1920);
        c.set_viewheight(1080);
        c.set_uiscale(1.5f);
    }

    FakeObject* add(int32_t oid, int8_t layer, Point<int16_t> position = {}) {
        auto object = std::make_unique<FakeObject>(journal, oid, layer, position);
        // The pointer is taken before ownership moves into the container. It is valid only until
        // the object is removed, replaced or cleared.
        FakeObject* raw = object.get();
        objects.add(std::move(object));
        return raw;
    }

    std::vector<int32_t> drawn_in(int8_t layer, double view_x = 0, double view_y = 0) {
        // Clearing first leaves only this draw in the journal, and sorting keeps the comparison
        // free of the order in which a layer draws.
        journal.drawn.clear();
        objects.draw(layer, view_x, view_y, 1.0f);
        std::vector<int32_t> out = journal.drawn;
        std::sort(out.begin(), out.end());
        return out;
    }

    // Declared before the container and so destroyed after it: the fakes still write to the
    // journal in their destructors.
    Journal journal;
    MapObjects objects;
    Physics physics;
};

TEST_F(MapObjectsTest, AddingAPresentOidReplacesTheObjectAndItsLayer) {
    add(7, 2);
    FakeObject* second = add(7, 5);
    // Both objects share oid 7, so the journal shows that one was destroyed and the lookup below
    // shows that the second survived.
    EXPECT_EQ(journal.destroyed, std::vector<int32_t>{7});
    EXPECT_EQ(objects.get(7), second);
    EXPECT_EQ(objects.size(), 1u);
    // If the id stayed in layer 2, the new object would be drawn twice, once for each layer.
    EXPECT_TRUE(drawn_in(2).empty());
    EXPECT_EQ(drawn_in(5), std::vector<int32_t>{7});
}

TEST_F(MapObjectsTest, UpdateRemovesObjectsThatAskForIt) {
    add(1, 0);
    FakeObject* doomed = add(2, 0);
    doomed->set_next(MapObject::REMOVE);
    objects.update(physics);
    EXPECT_EQ(journal.destroyed, std::vector<int32_t>{2});
    EXPECT_FALSE(objects.contains(2));
    EXPECT_EQ(objects.get(2), nullptr);
    // Looks through every layer, because an id left in any of them would point to a destroyed
    // object.
    for (int8_t layer = 0; layer < MapObject::LAYERS; ++layer) {
        const std::vector<int32_t> shown = drawn_in(layer);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 2), 0) << int(layer);
    }
    EXPECT_EQ(drawn_in(0), std::vector<int32_t>{1});
}

TEST_F(MapObjectsTest, ALayerChangeTakesEffectFromTheNextDraw) {
    FakeObject* mover = add(3, 1);
    mover->set_next(6);
    // Setting the next layer changes nothing by itself; the container moves the id when update
    // returns the new value.
    EXPECT_EQ(drawn_in(1), std::vector<int32_t>{3});
    objects.update(physics);
    EXPECT_TRUE(drawn_in(1).empty());
    EXPECT_EQ(drawn_in(6), std::vector<int32_t>{3});
}

TEST_F(MapObjectsTest, InactiveObjectsAreSteppedButNeverDrawn) {
    FakeObject* hidden = add(4, 0);
    hidden->deactivate();
    objects.update(physics);
    // Being inactive hides an object but doesn't remove it: it is still stepped and held, and can
    // be shown again without a new spawn.
    EXPECT_EQ(journal.updated, std::vector<int32_t>{4});
    EXPECT_TRUE(drawn_in(0).empty());
    EXPECT_EQ(objects.get(4), hidden);
    hidden->make_active();
    EXPECT_EQ(drawn_in(0), std::vector<int32_t>{4});
}

TEST_F(MapObjectsTest, DrawCullsBeyondTheMarginAndKeepsTheBounds) {
    struct Case {
        int16_t x;
        int16_t y;
        bool shown;
    };
    // The margin is 320 on each side of the 800 x 600 view and its edges count as inside: 800 +
    // 320 = 1120 and 600 + 320 = 920 are drawn, one pixel further is not.
    const Case cases[] = {
        {-320, 0, true},  {1120, 0, true},  {-321, 0, false}, {1121, 0, false},
        {0, -320, true},  {0, 920, true},   {0, -321, false}, {0, 921, false},
    };
    int32_t oid = 100;
    for (const Case& c : cases) {
        add(oid++, 0, Point<int16_t>(c.x, c.y));
    }
    const std::vector<int32_t> shown = drawn_in(0);
    oid = 100;
    for (const Case& c : cases) {
        EXPECT_EQ(std::count(shown.begin(), shown.end(), oid), c.shown ? 1 : 0) << c.x << ", " << c.y;
        ++oid;
    }
    // The view offset moves the window over the map.
    objects.clear();
    add(1, 0, Point<int16_t>(1500, 0));
    EXPECT_TRUE(drawn_in(0).empty());
    // The view offset is added to the map position: 1500 - 380 = 1120, exactly on the right edge.
    EXPECT_EQ(drawn_in(0, -380, 0), std::vector<int32_t>{1});
}

TEST_F(MapObjectsTest, TheCullUsesTheViewInUiUnits) {
    Constants::get().set_uiscale(2.0f);  // 400 x 300
    // At scale 2 the view is 400 wide, so the right edge lies at 400 + 320 = 720. The margin
    // itself isn't scaled.
    add(1, 0, Point<int16_t>(720, 0));
    add(2, 0, Point<int16_t>(721, 0));
    EXPECT_EQ(drawn_in(0), std::vector<int32_t>{1});
}

TEST_F(MapObjectsTest, RemoveClearAndEmptyCallsAreSafe) {
    EXPECT_TRUE(drawn_in(3).empty());
    objects.clear();
    objects.remove(42);
    // A null object is ignored, so the size stays 0.
    objects.add(nullptr);
    EXPECT_EQ(objects.size(), 0u);
    // Layers just outside 0 to 7 draw nothing instead of indexing past the layer sets.
    EXPECT_TRUE(drawn_in(-1).empty());
    EXPECT_TRUE(drawn_in(8).empty());

    add(1, 0);
    add(2, 3);
    objects.remove(1);
    EXPECT_EQ(journal.destroyed, std::vector<int32_t>{1});
    EXPECT_TRUE(drawn_in(0).empty());
    objects.clear();
    // The count of 2 includes the object removed earlier, so clear destroyed just the remaining
    // one.
    EXPECT_EQ(journal.destroyed.size(), 2u);
    EXPECT_TRUE(drawn_in(3).empty());
    EXPECT_EQ(objects.begin(), objects.end());
}

// The plain object: physics from the map and the layer of its foothold.
class PlainObject : public MapObject {
public:
    // Only draw is overridden, so update is the one from the base class.
    explicit PlainObject(int32_t oid, Point<int16_t> position = {}) : MapObject(oid, position) {}
    void draw(double, double, float) const override {}
};

TEST(MapObject, StartsAtRestAndActive) {
    PlainObject object(9, Point<int16_t>(-40, 120));
    const PhysicsObject& ph = object.get_physics_object();
    EXPECT_EQ(object.get_oid(), 9);
    EXPECT_TRUE(object.is_active());
    EXPECT_EQ(ph.x, -40);
    // The last position starts equal to the current one, so drawing between two steps has no
    // distance to cover.
    EXPECT_EQ(ph.last_x, -40);
    EXPECT_EQ(ph.y, 120);
    EXPECT_EQ(ph.last_y, 120);
    EXPECT_TRUE(ph.on_ground);
    EXPECT_EQ(ph.friction, 1.0);
    EXPECT_EQ(ph.hspeed, 0.0);
    EXPECT_EQ(ph.type, PhysicsObject::NORMAL);
}

TEST(MapObject, PositionRoundsHalfAwayFromZeroAndSetPositionLeavesNoTrail) {
    PlainObject object(1);
    PhysicsObject& ph = object.get_physics_object();
    // Halves show the rounding: 2.5 becomes 3 and -2.5 becomes -3. Truncation would give 2 and -2.
    ph.x = 2.5;
    ph.y = -2.5;
    EXPECT_EQ(object.get_position(), Point<int16_t>(3, -3));

    ph.hspeed = 1.75;
    ph.fhid = 12;
    // Moves the last position along with the current one, or the object would be drawn sliding
    // from its old place. Speed and foothold id are left alone, so a caller that needs them
    // changed must do it separately.
    object.set_position_xy(30, 40);
    EXPECT_EQ(ph.last_x, 30);
    EXPECT_EQ(ph.last_y, 40);
    EXPECT_EQ(ph.hspeed, 1.75);
    EXPECT_EQ(ph.fhid, 12);
    object.set_position(Point<int16_t>(-1, -2));
    EXPECT_EQ(object.get_position(), Point<int16_t>(-1, -2));
    EXPECT_EQ(ph.last_x, -1);
}

TEST(MapObject, DefaultUpdateFallsOntoTheFloorAndReportsItsLayer) {
    test::GeneratedArchives archives;
    const Physics physics(archives.footholds({{"1", -500, 100, 500, 100, 0, 0, "3"}}));
    PlainObject object(1, Point<int16_t>(0, 60));
    // Objects start on the ground, so the flag is cleared to make this one fall the 40 pixels from
    // y 60 to the floor at y 100.
    object.get_physics_object().on_ground = false;
    // Starts at a value other than the expected 3, so the check can't pass without update
    // returning the layer.
    int8_t layer = -2;
    for (int step = 0; step < 200; ++step) {
        layer = object.update(physics);
    }
    EXPECT_EQ(layer, 3);
    EXPECT_EQ(object.get_layer(), 3);
    EXPECT_EQ(object.get_position().y(), 100);
}

}  // namespace
}  // namespace pq
