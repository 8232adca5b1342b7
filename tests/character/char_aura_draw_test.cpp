// A character's own draw shows its auras and crystals around its body and
// takes the cold tint of a chill or a freeze; a dead one shows neither.
#include <gtest/gtest.h>

#include <algorithm>

#include "char_fixture.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "net/packet_reader.h"

namespace pq::char_test {
namespace {

// These widths differ from those in the fixture, so a quad's width alone tells an aura layer or a
// crystal from the parts of the character.
constexpr int AURA_W = 31;
constexpr int AURA_FRONT_W = 33;
constexpr int CRYSTAL_W = 35;
// The archive spells this id with seven digits, "0010011", below "001.img". A changed id needs its
// path in SetUp changed as well.
constexpr int32_t AURA_SKILL = 10011;
constexpr int32_t CRYSTAL_SKILL = 10012;

// Adds aura and crystal art to the character fixture and feeds AuraManager through the same packet
// handlers that the game uses. The manager is shared by the whole process and keyed by oid, so it
// is reset before and after a test; otherwise an aura could show up on the next test's character,
// which has the same oid.
class AuraDrawing : public CharArchives {
protected:
    void SetUp() override {
        CharArchives::SetUp();
        AuraManager::get().reset();
        NxWriter skill;
        // Repeated from the fixture, because the mount below replaces the whole skill archive and
        // the orb art with it.
        sprite(skill.root()["111.img"]["skill"]["1111002"]["state"]["1"], ORB_W, ORB_H, {3, 3});
        auto& custom = skill.root()["001.img"]["skill"];
        sprite(custom["0010011"]["aura"]["0"], AURA_W, 7, {0, 0});
        sprite(custom["0010011"]["auraFront"]["0"], AURA_FRONT_W, 7, {0, 0});
        sprite(custom["0010012"]["crystal"]["0"], CRYSTAL_W, 7, {0, 0});
        // A file of its own: the fixture's Skill.nx stays mapped, and Windows
        // does not rewrite a mapped file.
        nx_skill = mount(skill, "SkillAuras.nx");
    }
    void TearDown() override {
        AuraManager::get().reset();
        CharArchives::TearDown();
    }

    // The zone packet's bodies after the sub-op byte.
    static std::vector<int8_t> body(std::initializer_list<std::pair<int, int32_t>> fields) {
        // Each pair is a width in bytes and a value, written with the lowest byte first: {4,
        // 10011} becomes 1B 27 00 00.
        std::vector<int8_t> bytes;
        for (const auto& [width, value] : fields) {
            for (int i = 0; i < width; ++i)
                bytes.push_back(static_cast<int8_t>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
        }
        return bytes;
    }
    static void chill(int32_t oid) {
        const std::vector<int8_t> b = body({{1, 1}, {4, oid}, {1, 1}, {4, 8000}, {1, 0}});
        PacketReader reader(b.data(), b.size());
        AuraManager::get().handle_mob_status(reader);
    }
    static void aura_and_crystal(int32_t oid) {
        const std::vector<int8_t> a = body({{4, oid}, {4, AURA_SKILL}, {4, 8000}});
        PacketReader aura(a.data(), a.size());
        AuraManager::get().handle_aura(aura);
        const std::vector<int8_t> c = body({{4, oid}, {4, CRYSTAL_SKILL}, {1, 1}, {1, 0}, {4, 8000}, {4, 0}});
        PacketReader crystal(c.data(), c.size());
        AuraManager::get().handle_crystal(crystal);
    }

    // The widths drawn for a character at (300, 300).
    std::vector<int> frame(const Char& c) {
        // The recorder still holds what was drawn before; this call discards it so that the result
        // covers a single draw.
        quads();
        c.draw(0, 0, 1.0f);
        std::vector<int> result;
        for (const Quad& q : quads())
            result.push_back(width_of(q));
        return result;
    }
    static long position_of(const std::vector<int>& widths, int width) {
        // A width that was not drawn gives the size of the list, not -1. Order checks alone could
        // therefore pass with the last item missing.
        return std::find(widths.begin(), widths.end(), width) - widths.begin();
    }
};

TEST_F(AuraDrawing, TheAuraFramesTheBodyAndTheCrystalStandsInFront) {
    TestChar ch(look(), 7);
    ch.set_position({300, 300});
    ch.set_state(Char::STAND);
    // The oid must be the one the character was made with, since that is how the manager's entries
    // find it.
    aura_and_crystal(7);
    const std::vector<int> widths = frame(ch);
    const long back = position_of(widths, AURA_W);
    const long body = position_of(widths, BODY_W);
    const long crystal = position_of(widths, CRYSTAL_W);
    const long front = position_of(widths, AURA_FRONT_W);
    // Rules out a missing front layer. With the chain of comparisons below, it also proves that
    // the other three were drawn.
    ASSERT_LT(front, static_cast<long>(widths.size()));
    EXPECT_LT(back, body);
    EXPECT_LT(body, crystal) << "one crystal at the start of its turn is near";
    EXPECT_LT(crystal, front);
}

TEST_F(AuraDrawing, ADeadCharacterShowsNoAuraNorCrystals) {
    TestChar ch(look(), 7);
    ch.set_position({300, 300});
    aura_and_crystal(7);
    // The aura and crystal are already active when the character dies, so death has to hide them
    // rather than prevent them.
    ch.set_state(Char::DIED);
    const std::vector<int> widths = frame(ch);
    for (const int w : {AURA_W, AURA_FRONT_W, CRYSTAL_W})
        EXPECT_EQ(std::count(widths.begin(), widths.end(), w), 0) << w;
}

TEST_F(AuraDrawing, AChilledCharacterIsTintedUnlessFlashingOrInvisible) {
    TestChar ch(look(), 7);
    ch.set_position({300, 300});
    ch.set_state(Char::STAND);
    // Draws one frame and returns the first corner of the body, whose colour carries the tint. It
    // hides the fixture's packet helper of the same name within this test.
    auto body = [&] {
        quads();
        ch.draw(0, 0, 1.0f);
        for (const Quad& q : quads()) {
            if (width_of(q) == BODY_W && height_of(q) == 30)
                return q.vertices[0];
        }
        return Quad::Vertex{};
    };
    EXPECT_FLOAT_EQ(body().r, 1.0f);
    chill(7);
    // A chill on another oid must leave this character's tint alone.
    chill(8);
    Quad::Vertex tinted = body();
    EXPECT_FLOAT_EQ(tinted.r, 0.72f);
    EXPECT_FLOAT_EQ(tinted.g, 0.86f);
    EXPECT_FLOAT_EQ(tinted.b, 1.0f);
    EXPECT_FLOAT_EQ(tinted.a, 1.0f);
    // Invisibility replaces the cold tint instead of mixing with it: red returns to 1 and only
    // alpha drops.
    ch.set_invisible(true);
    EXPECT_FLOAT_EQ(body().r, 1.0f);
    EXPECT_FLOAT_EQ(body().a, 0.5f);
    ch.set_invisible(false);
    ch.start_invincibility();
    EXPECT_NEAR(body().r, 0.9f, 1e-5f) << "the hit flash wins";
}

}  // namespace
}  // namespace pq::char_test
