/*
 * Checks how an Npc is built, drawn, hit-tested and updated. The fixture writes small archives,
 * opens them into the global nx_ nodes and lays a short platform for the physics. Drawing tests
 * capture the quads of one call and either look for a sprite by its size or compare positions.
 * Update tests count steps instead of measuring time: the expected counts fit 8 ms per update, so
 * 500 ms takes 63 updates. The globals outlive a test, so SetUp fills them before an NPC is built
 * and TearDown empties them.
 */
#include "gameplay/mapobjects/npc.h"

#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "data/nx/nx_files.h"
#include "gameplay/mapobjects/npc_response_tracker.h"
#include "render/graphics_gl.h"

#include "../../support/map_ground_archive.h"
#include "../../support/render_fixture.h"
#include "npc_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// The NPC archives of npc_fixture.h on a platform from x 0 to 200 at y 300,
// with a renderer that records quads.
class NpcFixture : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A fatal failure in SetUp makes the framework skip the test body, so no test draws with a
        // renderer that did not start.
        ASSERT_TRUE(start(test::default_font_paths()));
        NxWriter npc;
        NxWriter strings;
        NxWriter ui;
        test::write_npc_archives(npc, strings, ui);
        nx_npc = archives.open(npc, "Npc.nx");
        nx_string = archives.open(strings, "String.nx");
        nx_ui = archives.open(ui, "UI.nx");
        // The mark art belongs to the class and not to one NPC, so it is reset once the UI archive
        // is swapped, and again in TearDown; otherwise art from an earlier test's archive could
        // remain.
        Npc::reset_quest_mark_art();
        test::FakeClock::install();
        // Far platforms widen the map's walls beyond the first platform's ends.
        physics = Physics(archives.footholds(
            {{"1", 0, 300, 200, 300}, {"2", -1000, 100, -900, 100}, {"3", 1000, 100, 1100, 100}}));
    }
    void TearDown() override {
        Npc::reset_quest_mark_art();
        NpcResponseTracker::get().reset();
        // TearDown runs before the fixture's members are destroyed, so the global nodes let go
        // while the archives still exist.
        nx_npc = NxNode();
        nx_string = NxNode();
        nx_ui = NxNode();
    }

    // The default point is one pixel above the platform. A spawn_flip of true means unmirrored,
    // the reverse of what is_flipped() reports.
    Npc make(int32_t id, bool spawn_flip = true, P at = {100, 299}) { return Npc(id, 1, spawn_flip, 0, at); }

    // The quads that one call draws.
    template <typename Draw>
    std::vector<Quad> drawn(Draw&& draw) {
        gl().begin_frame();
        draw();
        return gl().quads();
    }
    // The width is signed: a mirrored sprite has its third vertex left of its first, so a 30 px
    // sprite gives -30.
    static int width_of(const Quad& q) { return static_cast<int>(q.vertices[2].x - q.vertices[0].x); }
    static int height_of(const Quad& q) { return static_cast<int>(q.vertices[2].y - q.vertices[0].y); }
    // The first quad of a sprite w x h (mirrored or not).
    static const Quad* find_size(const std::vector<Quad>& quads, int w, int h) {
        // The result points into the vector passed in, so callers must keep that vector in a named
        // variable while they use it.
        const auto it = std::find_if(quads.begin(), quads.end(),
                                     [&](const Quad& q) { return std::abs(width_of(q)) == w && height_of(q) == h; });
        return it == quads.end() ? nullptr : &*it;
    }

    test::GeneratedArchives archives;
    Physics physics;
};

using NpcData = NpcFixture;

TEST_F(NpcData, ShortIdReadsPaddedArtAndPlainTexts) {
    const Npc npc = make(2100);
    EXPECT_EQ(npc.get_name(), "Ann");
    EXPECT_EQ(npc.get_func(), "Guide");
    EXPECT_EQ(npc.get_states(), (std::vector<std::string>{"move", "stand"}));
    EXPECT_TRUE(npc.is_scripted()) << "info/shop";
    const std::vector<Quad> quads = drawn([&] { npc.draw(0, 0, 1.0f); });
    EXPECT_NE(find_size(quads, 30, 60), nullptr);
}

TEST_F(NpcData, LinkTakesArtAndFlagsButKeepsTexts) {
    const Npc npc = make(9000000);
    EXPECT_EQ(npc.get_name(), "Linked");
    EXPECT_EQ(npc.get_func(), "Own line");
    EXPECT_TRUE(npc.is_scripted()) << "the linked node's info";
    EXPECT_EQ(npc.get_states(), (std::vector<std::string>{"move", "stand"}));
    // An NPC without art has an empty box, so a hit 39 px above the feet also shows that the
    // linked art was loaded.
    EXPECT_TRUE(npc.inrange(P(100, 260), P()));
}

TEST_F(NpcData, SpawnFlipOneIsUnmirrored) {
    for (const bool spawn_flip : {true, false}) {
        const Npc npc = make(2100, spawn_flip);
        EXPECT_EQ(npc.is_flipped(), !spawn_flip);
        const std::vector<Quad> quads = drawn([&] { npc.draw(0, 0, 1.0f); });
        const Quad* sprite = find_size(quads, 30, 60);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(width_of(*sprite) > 0, spawn_flip) << "spawn flag " << spawn_flip;
    }
}

TEST_F(NpcData, LabelsFunctionLineUnderNameAndHideName) {
    // The same text twice: the function line's quads repeat the name's 22 px lower.
    NxWriter strings;
    strings.root()["Npc.img"]["2100"]["name"] = "Same";
    strings.root()["Npc.img"]["2100"]["func"] = "Same";
    nx_string = archives.open(strings, "String2.nx");
    const Npc npc = make(2100);
    const std::vector<Quad> quads = drawn([&] { npc.draw_name(0, 0, 1.0f); });
    ASSERT_FALSE(quads.empty());
    ASSERT_EQ(quads.size() % 2, 0u);
    // Equal texts give equally many quads, so quad i of the name pairs with quad half + i of the
    // function line.
    const size_t half = quads.size() / 2;
    for (size_t i = 0; i < half; ++i) {
        EXPECT_FLOAT_EQ(quads[half + i].vertices[0].y - quads[i].vertices[0].y, 22.0f);
        EXPECT_FLOAT_EQ(quads[half + i].vertices[0].x, quads[i].vertices[0].x);
    }
    const Npc quiet = make(2200);
    EXPECT_TRUE(quiet.is_name_hidden());
    EXPECT_TRUE(drawn([&] { quiet.draw_name(0, 0, 1.0f); }).empty());
}

TEST_F(NpcData, QuestMarkAboveTheHead) {
    NxWriter quest;
    test::write_quest(quest, "1000", 2100, 2100);
    nx_quest = archives.open(quest, "Quest.nx");
    QuestLog log;
    Npc npc = make(2100, true, P(100, 299));
    // The log is empty, so the quest that starts at this NPC has not been taken yet and shows as
    // available.
    npc.update_quest_mark({1, 0, &log, nullptr});
    ASSERT_EQ(npc.get_quest_mark(), Npc::AVAILABLE);
    const std::vector<Quad> quads = drawn([&] { npc.draw(0, 0, 1.0f); });
    const Quad* mark = find_size(quads, 11, 11);
    ASSERT_NE(mark, nullptr);
    // x + 22, y - origin (60) - 10.
    EXPECT_FLOAT_EQ(mark->vertices[0].x, 122.0f);
    EXPECT_FLOAT_EQ(mark->vertices[0].y, 299.0f - 60.0f - 10.0f);
    // TearDown does not clear nx_quest, so the one test that sets it does.
    nx_quest = NxNode();
}

TEST_F(NpcData, CursorBoxIsTheFrameOverTheFeet) {
    Npc npc = make(2100, true, P(100, 299));
    // The 30 x 60 frame over feet at (100, 299) covers x 85 to 115 and y 239 to 299, with the
    // edges included; x 116 and y 300 are the first misses.
    EXPECT_TRUE(npc.inrange(P(85, 239), P()));
    EXPECT_TRUE(npc.inrange(P(115, 299), P()));
    EXPECT_FALSE(npc.inrange(P(116, 299), P()));
    EXPECT_FALSE(npc.inrange(P(100, 300), P()));
    // A view of (10, 10) moves the box to x 95 to 125 and y 249 to 309, so y 309 hits only because
    // of the shift.
    EXPECT_TRUE(npc.inrange(P(110, 309), P(10, 10))) << "shifted by the view";
    npc.deactivate();
    EXPECT_FALSE(npc.inrange(P(100, 280), P()));
    EXPECT_FALSE(make(9999).inrange(P(100, 299), P())) << "no art: an empty box";
}

using NpcUpdate = NpcFixture;

TEST_F(NpcUpdate, MoveWalksOnePixelTurnsAtTheEndAndStandStops) {
    Npc npc = make(2100, false);  // mirrored: walks right
    // The spawn point is above the floor, so a few steps pass before the walk is measured.
    for (int i = 0; i < 5; ++i) npc.update(physics);
    npc.set_stance("move");
    std::vector<int> xs;
    for (int i = 0; i < 20; ++i) {
        npc.update(physics);
        xs.push_back(static_cast<int>(std::lround(npc.get_physics_object().x)));
    }
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], 1) << "step " << i;

    // The cap keeps an NPC that never turns from hanging the test; it is then still flipped and
    // the assertion below fails.
    int steps = 0;
    while (npc.is_flipped() && steps++ < 400) npc.update(physics);
    ASSERT_FALSE(npc.is_flipped()) << "turned at the platform's end";
    EXPECT_GE(npc.get_position().x(), 199);
    const double at_turn = npc.get_physics_object().x;
    for (int i = 0; i < 10; ++i) npc.update(physics);
    EXPECT_NEAR(npc.get_physics_object().x, at_turn - 10.0, 1.0) << "walks back";

    npc.set_stance("stand");
    const P stopped = npc.get_position();
    for (int i = 0; i < 10; ++i) npc.update(physics);
    EXPECT_EQ(npc.get_position(), stopped);
}

TEST_F(NpcUpdate, BalloonCycleOfAnIdMultipleOf4000) {
    Npc npc = make(4000);
    ASSERT_EQ(npc.get_lines(), (std::vector<std::string>{"Hello", "Second", "Third"}));
    // Returns the update (counted from 1) at which speaking becomes want.
    int count = 0;
    // The count runs on through the whole test and is never reset, so callers subtract a saved
    // start to get one phase. If speaking already equals want, no update runs.
    auto until = [&](bool want) {
        while (npc.is_speaking() != want && count < 10000) {
            npc.update(physics);
            ++count;
        }
        return count;
    };
    // 62 updates make 496 ms, just short of the wait; the 63rd reaches 504 ms.
    EXPECT_EQ(until(true), 63) << "500 ms";
    std::vector<std::string> said{npc.get_spoken_line()};
    for (int line = 0; line < 3; ++line) {
        const int start = count;
        EXPECT_EQ(until(false) - start, 500) << "4000 ms shown";
        EXPECT_EQ(npc.get_spoken_line(), "");
        const int pause = count;
        EXPECT_EQ(until(true) - pause, 250) << "2000 ms apart";
        said.push_back(npc.get_spoken_line());
    }
    // The fourth entry shows that the cycle wraps round to the first line.
    EXPECT_EQ(said, (std::vector<std::string>{"Hello", "Second", "Third", "Hello"}));
}

TEST_F(NpcUpdate, FirstBalloonWaitsByTheIdAndNoSpeechNoBalloon) {
    Npc slow = make(2000);
    int count = 0;
    while (!slow.is_speaking() && count < 1000) {
        slow.update(physics);
        ++count;
    }
    // 2500 ms is 312.5 updates, so the balloon appears on the 313th. Id 4000 waits only 500 ms, so
    // the id sets the extra 2000 ms.
    EXPECT_EQ(count, 313) << "2000 + 500 ms";
    Npc silent = make(6000);
    EXPECT_TRUE(silent.get_lines().empty());
    // 2000 updates are 16 seconds, far beyond the first waits seen for the other ids.
    for (int i = 0; i < 2000; ++i) silent.update(physics);
    EXPECT_FALSE(silent.is_speaking());
}

TEST_F(NpcUpdate, InactiveNpcNeitherMovesNorSpeaks) {
    Npc npc = make(4000);
    npc.deactivate();
    // 100 updates are 800 ms, past the 500 ms after which an active NPC with this id speaks.
    for (int i = 0; i < 100; ++i) npc.update(physics);
    EXPECT_FALSE(npc.is_speaking());
    EXPECT_EQ(npc.get_position(), P(100, 299));
}

}  // namespace
}  // namespace pq
