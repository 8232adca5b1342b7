/*
 * Clicks on NPCs are followed from the cursor to the talk request (opcode 58), the hidden quest
 * marks and the list of NPCs that did not answer. The tracker works by template id, while map
 * objects and requests use the object id, so two NPCs of one template share their waiting state.
 * Time for the tracker moves only through FakeClock, and marks are looked at after a step(). The
 * tracker is a singleton that outlives maps and tests, so SetUp and TearDown both reset it.
 */
#include "gameplay/mapobjects/map_npcs.h"
#include "gameplay/mapobjects/npc.h"

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "render/graphics_gl.h"
#include "ui/framework/ui.h"

#include "../../support/render_fixture.h"
#include "../../support/stage_server_fixture.h"
#include "npc_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

constexpr int32_t ANN = 2100;

// The NPC archives of npc_fixture.h and a quest that NPC 2100 offers, the
// demo map with the scripted server, the talk tracker on a hand-moved clock
// and a renderer that records quads.
class NpcTalk : public test::StageServerTest {
protected:
    // The renderer fixture is used as a plain member, since the test class already has another
    // base. TestBody is pure virtual in the test framework and needs a body before an object can
    // be made, and the using lines make the needed members public.
    struct Probe : test::RenderTest {
        void TestBody() override {}
        using RenderTest::SetUp;
        using RenderTest::start;
    };

    void SetUp() override {
        StageServerTest::SetUp();
        render.SetUp();
        ASSERT_TRUE(render.start(test::default_font_paths()));
        NxWriter npc;
        NxWriter strings;
        NxWriter ui;
        NxWriter quest;
        test::write_npc_archives(npc, strings, ui);
        test::write_quest(quest, "1000", ANN, ANN);
        nx_npc = open(npc, "Npc.nx");
        nx_string = open(strings, "String.nx");
        nx_ui = open(ui, "UI.nx");
        nx_quest = open(quest, "Quest.nx");
        // The mark art is dropped once the new UI.nx is in place, so that art from an earlier
        // test's archive is not used again.
        Npc::reset_quest_mark_art();
        test::FakeClock::install();
        // The map is entered after the archives are set, and the player's position is read only
        // once the player is there.
        enter();
        feet = stage.get_player().get_position();
    }
    void TearDown() override {
        NpcResponseTracker::get().reset();
        Npc::reset_quest_mark_art();
        // This is the global stage and not the fixture's own; the talk key test puts its NPCs
        // there.
        Stage::get().get_npcs().clear();
        nx_npc = NxNode();
        nx_string = NxNode();
        nx_ui = NxNode();
        nx_quest = NxNode();
        StageServerTest::TearDown();
    }

    NxNode open(const NxWriter& writer, const std::string& name) {
        // The node handed out belongs to the opened file, so the file is kept in a member for the
        // whole test. Holding it by pointer keeps its address the same when the vector grows.
        const std::string path = (dir.path() / name).string();
        writer.save(path);
        files.push_back(std::make_unique<NxFile>(path));
        return files.back()->root();
    }

    MapNpcs& npcs() { return stage.get_npcs(); }
    // The object id must be on the map: get_npc gives null for an unknown one, and this
    // dereferences it without a check.
    Npc& npc(int32_t oid) { return *npcs().get_npc(oid); }
    // Two NPCs of template 2100, 100 px apart, right of the player.
    void spawn_two() {
        npcs().send_spawn({50, ANN, P(static_cast<int16_t>(feet.x() + 100), feet.y()), true, 0});
        npcs().send_spawn({51, ANN, P(static_cast<int16_t>(feet.x() + 200), feet.y()), true, 0});
        // The step turns the spawns into map objects, so npc() and on() can be used afterwards.
        step();
    }
    // A point on the NPC's sprite, on the screen.
    P on(int32_t oid) { return npc(oid).get_position() + P(0, -20) + stage.get_camera().get_position(); }
    static std::vector<std::vector<uint8_t>> talks(const std::vector<std::vector<uint8_t>>& bodies) {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& body : bodies)
            if (opcode_of(body) == 58) out.push_back(body);
        return out;
    }
    size_t names_drawn(int8_t layer) {
        GraphicsGL::get().begin_frame();
        const auto [vx, vy] = stage.get_camera().get_interpolated_real(1.0f);
        npcs().draw_names(layer, vx, vy, 1.0f);
        // The count is in quads and not in names, so tests compare it with another count or with
        // 0.
        return GraphicsGL::get().quads().size();
    }

    Probe render;
    std::vector<std::unique_ptr<NxFile>> files;
    P feet;
};

TEST_F(NpcTalk, ClicksArePacedAt600Milliseconds) {
    spawn_two();
    EXPECT_EQ(stage.send_cursor(true, on(50)), Cursor::IDLE) << "a click goes on to the next test";
    // The clicks fall at 0, 300 and 600 ms. The second is dropped although it goes to another NPC,
    // so the pace is shared by all of them. It also does not restart the wait, or the third, only
    // 300 ms later, would be dropped too.
    test::FakeClock::advance_ms(300);
    stage.send_cursor(true, on(51));
    test::FakeClock::advance_ms(300);
    stage.send_cursor(true, on(51));
    const auto sent = talks(received());
    ASSERT_EQ(sent.size(), 2u);
    // The opcode takes two bytes and the object id four, low byte first.
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{58, 0, 50, 0, 0, 0}));
    EXPECT_EQ(sent[1], (std::vector<uint8_t>{58, 0, 51, 0, 0, 0}));
}

TEST_F(NpcTalk, HoverIsTrueClickIsFalse) {
    spawn_two();
    const P view = stage.get_camera().get_position();
    EXPECT_TRUE(npcs().send_cursor(false, on(50), view));
    EXPECT_FALSE(npcs().send_cursor(true, on(50), view));
    // The point is 180 px below the feet, clear of the sprite.
    EXPECT_FALSE(npcs().send_cursor(false, on(50) + P(0, 200), view)) << "nothing there";
    EXPECT_EQ(stage.send_cursor(false, on(51)), Cursor::CANCLICK);
}

TEST_F(NpcTalk, MarksOfTheTemplateHideUntilAnswerOrThreeSeconds) {
    spawn_two();
    ASSERT_EQ(npc(50).get_quest_mark(), Npc::AVAILABLE);
    ASSERT_EQ(npc(51).get_quest_mark(), Npc::AVAILABLE);
    stage.send_cursor(true, on(50));
    step();
    EXPECT_EQ(npc(50).get_quest_mark(), 0);
    EXPECT_EQ(npc(51).get_quest_mark(), 0) << "same template";
    NpcResponseTracker::get().clear_pending(ANN);
    step();
    EXPECT_EQ(npc(50).get_quest_mark(), Npc::AVAILABLE) << "the answer came";
    EXPECT_EQ(npc(51).get_quest_mark(), Npc::AVAILABLE);

    // Without this pause the click would fall inside the 600 ms after the first one, no request
    // would go out, and the mark would not hide.
    test::FakeClock::advance_ms(600);
    stage.send_cursor(true, on(51));
    step();
    EXPECT_EQ(npc(50).get_quest_mark(), 0);
    // 2990 ms are still inside the wait and the next 10 complete the 3000, so the limit itself
    // already counts as given up.
    test::FakeClock::advance_ms(2990);
    step();
    EXPECT_EQ(npc(50).get_quest_mark(), 0);
    test::FakeClock::advance_ms(10);
    step();
    EXPECT_EQ(npc(50).get_quest_mark(), Npc::AVAILABLE) << "given up after 3 s";
}

TEST_F(NpcTalk, InactiveNpcIsNeitherHitNorNamedAndReturnsInPlace) {
    spawn_two();
    const int8_t layer = npc(50).get_layer();
    const size_t both = names_drawn(layer);
    ASSERT_GT(both, 0u);
    for (int8_t other = 0; other < MapObject::LAYERS; ++other) {
        if (other != layer) {
            EXPECT_EQ(names_drawn(other), 0u) << "layer " << int{other};
        }
    }

    // Position and click point are taken before the removal, to test the very spot where the NPC
    // stood.
    const P at = npc(50).get_position();
    const P click = on(50);
    npcs().remove_npc(50);
    EXPECT_FALSE(npc(50).is_active());
    // Both NPCs have the same template and so the same name, which makes one name exactly half of
    // the quads. The removed NPC stays in the list as an inactive object, which is why npc(50) can
    // still be used.
    EXPECT_EQ(names_drawn(layer), both / 2);
    EXPECT_FALSE(npcs().send_cursor(false, click, stage.get_camera().get_position()));

    // The spawn names another template and a place 30 px away, but an object id already known only
    // wakes the old NPC, with its old template and position.
    npcs().send_spawn({50, 4000, P(static_cast<int16_t>(at.x() + 30), at.y()), true, 0});
    step();
    EXPECT_TRUE(npc(50).is_active());
    EXPECT_EQ(npc(50).get_id(), ANN);
    EXPECT_EQ(npc(50).get_position(), at);
}

TEST_F(NpcTalk, PendingIdAndPaceOutliveAMapChange) {
    spawn_two();
    stage.send_cursor(true, on(50));
    stage.clear();
    EXPECT_EQ(npcs().get_npc(50), nullptr);
    enter();
    // The object id is new and only the template is the same, so a hidden mark proves that the
    // tracker kept its entry across the map change.
    npcs().send_spawn({60, ANN, P(static_cast<int16_t>(feet.x() + 100), feet.y()), true, 0});
    step();
    EXPECT_EQ(npc(60).get_quest_mark(), 0) << "still waiting for the answer";
    // 500 ms after the first click is still too early, so the request from before the map change
    // stays the only one.
    test::FakeClock::advance_ms(500);
    stage.send_cursor(true, on(60));
    EXPECT_EQ(talks(received()).size(), 1u) << "the second click came within 600 ms";
}

TEST_F(NpcTalk, TalkKeySeesTheNpcsThroughTheHost) {
    // UIHost reads the global stage, so the NPCs go there and not on the fixture's own stage.
    MapNpcs& shared = Stage::get().get_npcs();
    shared.send_spawn({70, ANN, P(120, 0), true, 0});
    shared.send_spawn({71, 4000, P(-40, 0), true, 0});
    // The update comes before the removal, so that 71 exists and can turn inactive. The host must
    // still list it, with its active flag off.
    shared.update(stage.get_physics());
    shared.remove_npc(71);
    UIHost host;
    std::vector<StageNpc> seen = host.npcs();
    // Sorting by object id keeps the test free of the order in which the host lists the NPCs.
    std::sort(seen.begin(), seen.end(), [](const StageNpc& a, const StageNpc& b) { return a.oid < b.oid; });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].oid, 70);
    EXPECT_EQ(seen[0].id, ANN);
    EXPECT_EQ(seen[0].position, shared.get_npc(70)->get_position());
    EXPECT_TRUE(seen[0].active);
    EXPECT_EQ(seen[1].oid, 71);
    EXPECT_FALSE(seen[1].active);
}

}  // namespace
}  // namespace pq

namespace pq {
namespace {

// The quest log's view of the tracker: an NPC silent for 3 s is unresponsive
// until it is asked again or answers; each change raises the counter once.
TEST_F(NpcTalk, ThreeSilentSecondsMakeAnNpcUnresponsiveUntilAskedAgainOrAnswered) {
    NpcResponseTracker& tracker = NpcResponseTracker::get();
    spawn_two();
    // The counter is compared with its value at the start: +1 when the NPC falls silent, +2 when
    // it is asked again, +3 when it falls silent once more and +4 when it answers.
    const uint64_t start = tracker.get_unresponsive_revision();
    stage.send_cursor(true, on(50));
    test::FakeClock::advance_ms(2999);
    step();
    EXPECT_FALSE(tracker.is_unresponsive(ANN));
    EXPECT_EQ(tracker.get_unresponsive_revision(), start);
    test::FakeClock::advance_ms(1);
    step();
    EXPECT_TRUE(tracker.is_unresponsive(ANN));
    EXPECT_EQ(tracker.get_unresponsive_revision(), start + 1);
    // Further steps during the same silence must not raise the counter, or whoever watches it
    // would see a change at every step.
    step(3);
    EXPECT_EQ(tracker.get_unresponsive_revision(), start + 1) << "no change, no raise";

    // A new request takes it out.
    test::FakeClock::advance_ms(600);
    // The click goes to the other NPC of the same template and still ends the silence. This
    // happens at the click itself, without a step.
    stage.send_cursor(true, on(51));
    EXPECT_FALSE(tracker.is_unresponsive(ANN));
    EXPECT_EQ(tracker.get_unresponsive_revision(), start + 2);

    // Silent again, then its dialogue (304) answers.
    test::FakeClock::advance_ms(3000);
    step();
    ASSERT_TRUE(tracker.is_unresponsive(ANN));
    EXPECT_EQ(tracker.get_unresponsive_revision(), start + 3);
    tracker.clear_pending(ANN);
    EXPECT_FALSE(tracker.is_unresponsive(ANN));
    EXPECT_EQ(tracker.get_unresponsive_revision(), start + 4);
    tracker.clear_pending(ANN);
    EXPECT_EQ(tracker.get_unresponsive_revision(), start + 4) << "an NPC that is not silent changes nothing";

    // A reset sets the counter back to 0 and does not count on from its last value.
    tracker.reset();
    EXPECT_EQ(tracker.get_unresponsive_revision(), 0u);
}

}  // namespace
}  // namespace pq
