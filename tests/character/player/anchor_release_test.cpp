// Letting go of an anchor: the anchor skill pressed again while the Stage's
// player is anchored asks the server once per cooldown, and only after its
// key was released.

#include "player_motion_fixture.h"

#include "data/nx/nx_files.h"
#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/stage/stage.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_reader.h"
#include "nxwrite/nx_writer.h"
#include "testserver/packet.h"

namespace pq::test {
namespace {

class AnchorReleaseTest : public PlayerMotionTest {
protected:
    static constexpr int32_t ANCHOR = 10009;

    void SetUp() override {
        PlayerMotionTest::SetUp();
        renew<Stage>();
        SkillObjectManager::reset();
        reset_skill_kinds();
        NxWriter writer;
        writer.root()["001.img"]["skill"]["0010009"]["level"]["1"]["anchorReach"] = 150;
        writer.save("Skill.nx");
        saved_skill_ = nx_skill;
        nx_skill = nx_add_file("Skill.nx");
    }
    void TearDown() override {
        SkillObjectManager::reset();
        reset_skill_kinds();
        nx_skill = saved_skill_;
        renew<Stage>();
        PlayerMotionTest::TearDown();
    }

    // The server anchors the Stage's player for a minute.
    static void anchor_player() {
        testserver::Packet body(416);
        body.i32(Stage::get().get_player().get_oid()).i32(ANCHOR).point(200, 0).i16(100).i32(60000).i32(0).i32(0);
        PacketReader reader(reinterpret_cast<const int8_t*>(body.body().data()) + 2, body.body().size() - 2);
        SkillObjectManager::get().handle_packet(SkillObjectManager::ANCHOR, reader);
    }
    static void manager_steps(int count) {
        for (int i = 0; i < count; ++i) SkillObjectManager::get().update();
    }
    // The release packets the server received after the last marker.
    std::vector<std::vector<uint8_t>> releases_after_marker() {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& body : received()) {
            if (opcode_of(body) == MARKER)
                out.clear();
            else if (opcode_of(body) == ANCHOR_RELEASE)
                out.push_back(body);
        }
        return out;
    }

private:
    NxNode saved_skill_;
};

TEST_F(AnchorReleaseTest, PressingTwiceWhileAnchoredAndArmedSendsOneRelease) {
    connect();
    Combat& combat = Stage::get().get_combat();
    anchor_player();
    EXPECT_EQ(SkillObjectManager::get().get_release_cooldown(), SkillObjectManager::RELEASE_COOLDOWN);
    // Pressed while the key was never let go: taken, nothing sent.
    combat.use_move(ANCHOR);
    combat.release_move(ANCHOR);
    manager_steps(SkillObjectManager::RELEASE_COOLDOWN);
    marker();
    combat.use_move(ANCHOR);
    manager_steps(SkillObjectManager::RELEASE_COOLDOWN - 1);
    combat.use_move(ANCHOR);
    const std::vector<std::vector<uint8_t>> releases = releases_after_marker();
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0], (std::vector<uint8_t>{92, 0, 0x19, 0x27, 0, 0}));
}

TEST_F(AnchorReleaseTest, PressingWhileNotAnchoredCastsAndClearsTheArm) {
    connect();
    Combat& combat = Stage::get().get_combat();
    combat.release_move(ANCHOR);
    EXPECT_TRUE(SkillObjectManager::get().is_release_armed());
    marker();
    EXPECT_FALSE(SkillObjectManager::get().try_release_anchor(ANCHOR));  // the use goes on
    EXPECT_FALSE(SkillObjectManager::get().is_release_armed());
    combat.release_move(ANCHOR);
    combat.use_move(ANCHOR);
    EXPECT_FALSE(SkillObjectManager::get().is_release_armed());
    EXPECT_TRUE(releases_after_marker().empty());
}

}  // namespace
}  // namespace pq::test
