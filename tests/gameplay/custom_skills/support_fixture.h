#pragma once

// The support zone manager over the skill zone fixture's Stage, floor,
// monsters, characters and recording renderer, with the support skills of
// an archive of its own (written once per run: skill records are cached for
// the whole run). Every picture is a solid square whose side tells it apart.

#include "zone_fixture.h"

#include "character/social/party.h"
#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/custom_skills/skill_object_manager.h"
#include "gameplay/custom_skills/support_zone_manager.h"
#include "net/packet_error.h"

#include <utility>

namespace pq::test {

class SupportFixture : public ZoneFixture {
protected:
    // Skill data stays cached per id for the whole program: these ids differ
    // from every other fixture's of the program.
    static constexpr int32_t WARCRY = 10601;   // ring 10 px (ringRx/ringRy 10), aidRange 300, aidHeight 120
    static constexpr int32_t ROAR = 10602;     // mark 6 px, wave 5 px
    static constexpr int32_t MEND = 10603;     // link 3 px, hook 7 px, aidRange 300, aidHeight 120
    static constexpr int32_t REVIVE = 10604;   // pillar 9 px, aidRange 300, aidHeight 120
    static constexpr int32_t BARE_AID = 10605; // no aidRange nor aidHeight
    static constexpr int32_t PLAIN_RING = 10606;  // ring 12 px, no ringRx/ringRy (100 x 50)
    static constexpr int32_t BOSS = 100101;    // a walker with info/boss
    static constexpr int RING_SIDE = 10;
    static constexpr int MARK_SIDE = 6;
    static constexpr int WAVE_SIDE = 5;
    static constexpr int LINK_SIDE = 3;
    static constexpr int HOOK_SIDE = 7;
    static constexpr int PILLAR_SIDE = 9;

    void SetUp() override {
        images.walker(BOSS)["info"]["boss"] = 1;
        ZoneFixture::SetUp();
        nx_skill = support_archive();
        reset_skill_kinds();
        reset_managers();
    }
    void TearDown() override {
        reset_managers();
        ZoneFixture::TearDown();
    }
    static void reset_managers() {
        SupportZoneManager::reset();
        AuraManager::get().reset();
        SkillObjectManager::reset();
    }

    static SupportZoneManager& support() { return SupportZoneManager::get(); }

    // The packet's body handed straight to the support manager, cut to
    // `length` bytes after the sub-op when asked; true when the reader
    // refused it.
    static bool send_support(const testserver::Packet& packet, size_t length = SIZE_MAX) {
        const std::vector<uint8_t>& body = packet.body();
        const auto sub_op = static_cast<int8_t>(body.at(2));
        const std::vector<int8_t> bytes(body.begin() + 3, body.end());
        PacketReader reader(bytes.data(), std::min(length, bytes.size()));
        try {
            support().handle_packet(sub_op, reader);
        } catch (const PacketError&) {
            return true;
        }
        return false;
    }

    static testserver::Packet ring(int32_t caster, int32_t skill, int16_t rx, int16_t ry) {
        return testserver::zone_subop(SupportZoneManager::FIXED_RING).i32(caster).i32(skill).i16(rx).i16(ry);
    }
    static testserver::Packet following_ring(int32_t caster, int32_t skill, int16_t rx, int16_t ry, int32_t ms) {
        return testserver::zone_subop(SupportZoneManager::FOLLOWING_RING).i32(caster).i32(skill).i16(rx).i16(ry).i32(ms);
    }
    static testserver::Packet mark(int32_t oid, int32_t skill, int32_t ms) {
        return testserver::zone_subop(SupportZoneManager::MARK).i32(oid).i32(skill).i32(ms);
    }
    static testserver::Packet link(int32_t from, int32_t to, int32_t skill, int32_t ms) {
        return testserver::zone_subop(SupportZoneManager::OUTGOING_LINK).i32(from).i32(to).i32(skill).i32(ms);
    }
    static testserver::Packet link_back(int32_t from, int32_t to, int32_t skill) {
        return testserver::zone_subop(SupportZoneManager::RETURNING_LINK).i32(from).i32(to).i32(skill).i32(0);
    }
    static testserver::Packet pillar(int32_t oid, int32_t skill) {
        return testserver::zone_subop(SupportZoneManager::PILLAR).i32(0).i32(oid).i32(skill);
    }
    static testserver::Packet aura(int32_t oid, int32_t skill, int32_t ms) {
        return testserver::zone_subop(7).i32(oid).i32(skill).i32(ms);
    }

    static void support_steps(int count) {
        for (int i = 0; i < count; ++i) support().update();
    }
    static std::vector<Quad> draw_support() {
        GraphicsGL::get().begin_frame();
        support().draw(VIEW_X, VIEW_Y, 1.0f);
        return GraphicsGL::get().quads();
    }

    static Player& the_player() { return Stage::get().get_player(); }
    static OtherChar& other(int32_t oid) { return *Stage::get().get_chars().get_char(oid); }
    static void move_char(int32_t oid, int16_t x, int16_t y) { other(oid).set_position({x, y}); }
    // The player in a party of itself and the given members.
    static void party_with(std::vector<PartyMember> members) {
        PartyMember self;
        self.id = me();
        self.name = "Hero";
        members.push_back(self);
        // A fresh party: a member that stays would keep its known HP.
        the_player().get_party().clear();
        the_player().get_party().set(77, std::move(members), me());
    }
    static PartyMember member(int32_t id, int32_t hp = 100, int32_t max_hp = 100) {
        PartyMember m;
        m.id = id;
        m.name = "Wren";
        m.online = true;
        m.hp = hp;
        m.max_hp = max_hp;
        return m;
    }

private:
    static NxNode support_archive() {
        static NxNode root;
        if (root)
            return root;
        NxWriter writer;
        auto& skills = writer.root()["001.img"]["skill"];
        const auto square = [](uint16_t side) { return NxPixels::solid(side, side, 60, 200, 90); };
        const auto aid = [](auto& node) {
            node["level"]["1"]["aidRange"] = 300;
            node["level"]["1"]["aidHeight"] = 120;
        };
        auto& warcry = skills[zero_pad(WARCRY, 7)];
        warcry["quillZone"] = "warcry";
        warcry["ring"]["0"] = square(RING_SIDE);
        warcry["ringRx"] = RING_SIDE;
        warcry["ringRy"] = RING_SIDE;
        aid(warcry);
        auto& roar = skills[zero_pad(ROAR, 7)];
        roar["quillZone"] = "roar";
        roar["mark"]["0"] = square(MARK_SIDE);
        roar["wave"]["0"] = square(WAVE_SIDE);
        auto& mend = skills[zero_pad(MEND, 7)];
        mend["quillZone"] = "mend";
        mend["link"]["0"] = square(LINK_SIDE);
        mend["hook"]["0"] = square(HOOK_SIDE);
        aid(mend);
        auto& revive = skills[zero_pad(REVIVE, 7)];
        revive["quillZone"] = "revive";
        revive["pillar"]["0"] = square(PILLAR_SIDE);
        aid(revive);
        skills[zero_pad(BARE_AID, 7)]["quillZone"] = "warcry";
        skills[zero_pad(PLAIN_RING, 7)]["ring"]["0"] = square(12);
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("pq_support_" + std::to_string(getpid()) + ".nx");
        writer.save(path.string());
        root = nx_add_file(path.string());
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return root;
    }
};

}  // namespace pq::test
