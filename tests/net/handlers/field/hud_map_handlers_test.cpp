// The packets that feed the buff icons, the clock and the combo counter:
// through the dispatcher into the open windows, or opening them.
#include "../../../support/player_field_fixture.h"

#include "gameplay/custom_skills/aura_manager.h"
#include "gameplay/stage/stage.h"
#include "testserver/zone_wire.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/hud/ui_buff_list.h"
#include "ui/windows/hud/ui_clock.h"
#include "ui/windows/hud/ui_combo_counter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Follows buff, clock, combo and aura packets through the dispatcher into the small windows on the
// game screen. The handlers differ in how they treat a closed window: buffs go to an icon list
// that must already be open, while the clock and a positive combo open their own. Window pointers
// kept between packets tell a rebuilt window from one that was reused. The aura manager is shared
// by the whole program, so the fixture resets it before and after each test.
constexpr int32_t STRIKE = 1001004;
constexpr int32_t GUARD = 1001003;
constexpr int32_t WARCRY = 10001;

// The 1 is widened before the shift, which keeps n valid from 0 to 63; a plain int would fail from
// bit 32 on.
uint64_t bit(int n) {
    return uint64_t{1} << n;
}

// Buffs of one skill: one stat per set bit of the second mask.
Packet apply(uint64_t second_mask, int stats, int32_t skill, int32_t duration) {
    // The first mask stays 0. stats must equal the number of bits set in second_mask, and nothing
    // here checks that: bits 7 and 8 need stats = 2, giving 16 bytes of masks and two entries of
    // 10.
    Packet packet(32);
    packet.i64(0).i64(static_cast<int64_t>(second_mask));
    for (int i = 0; i < stats; ++i)
        packet.i16(5).i32(skill).i32(duration);
    return packet;
}

// Carries no skill id, so the client must remember which skill gave each stat.
Packet cancel(uint64_t second_mask) {
    return std::move(Packet(33).i64(0).i64(static_cast<int64_t>(second_mask)));
}

class HudMapHandlers : public test::PlayerFieldHandlerTest {
protected:
    HudMapHandlers() { AuraManager::get().reset(); }
    ~HudMapHandlers() override { AuraManager::get().reset(); }

    UIBuffList& buff_list() { return *ui.state().put<UIBuffList>(); }
    // Gives an empty result both for an empty list and for no list, so open the list first if the
    // difference matters.
    std::vector<int32_t> icons() {
        std::vector<int32_t> out;
        if (auto* list = ui.ui().get_element<UIBuffList>())
            for (const UIBuffList::BuffIcon& icon : list->get_icons())
                out.push_back(icon.buff_id);
        return out;
    }
    void send(const Packet& packet) { EXPECT_EQ(dispatch(packet), ""); }
};

TEST_F(HudMapHandlers, BuffsAddIconsAndTheLastStatOfASkillRemovesIt) {
    send(apply(bit(1), 1, GUARD, 600000));
    EXPECT_TRUE(icons().empty()) << "no list, nothing to add to";

    buff_list();
    // Two stats of one skill make one icon. GUARD, sent before the list existed, is not added
    // afterwards.
    send(apply(bit(7) | bit(8), 2, STRIKE, 600000));
    ASSERT_EQ(icons(), std::vector<int32_t>{STRIKE});
    EXPECT_EQ(ui.ui().get_element<UIBuffList>()->get_icons().front().remaining, 600000);

    send(cancel(bit(7)));
    EXPECT_EQ(icons(), std::vector<int32_t>{STRIKE}) << "the other stat still comes from the skill";
    send(cancel(bit(8)));
    EXPECT_TRUE(icons().empty());
}

TEST_F(HudMapHandlers, EachCountdownBuildsAFreshClockAndStopLeavesIt) {
    EXPECT_EQ(ui.ui().get_element<UIClock>(), nullptr);
    send(std::move(Packet(147).i8(2).i32(120)));
    const UIClock* first = ui.ui().get_element<UIClock>();
    ASSERT_NE(first, nullptr);
    send(std::move(Packet(147).i8(2).i32(90)));
    const UIClock* second = ui.ui().get_element<UIClock>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    send(std::move(Packet(147).i8(1).i8(9).i8(5).i8(3)));
    const UIClock* third = ui.ui().get_element<UIClock>();
    EXPECT_NE(third, second);
    // Packet 154 clears the stage's clock but leaves the window in place, so the pointer is still
    // the same.
    send(std::move(Packet(154).i8(0)));
    EXPECT_EQ(ui.ui().get_element<UIClock>(), third);
    EXPECT_FALSE(Stage::get().is_clock_shown());
    send(std::move(Packet(147).i8(3)));
    EXPECT_EQ(ui.ui().get_element<UIClock>(), third) << "kind 3 only clears the stage's clock";
}

TEST_F(HudMapHandlers, TheClockAndTheComboCounterOpenWithoutASound) {
    // The game's own window state, which plays the opening sound of the
    // windows it opens.
    auto& recording = dynamic_cast<test::RecordingHost&>(ui.ui().host());
    // The factory must be set before change_state, which builds the state from it. The empty span
    // means no windows open at the start.
    recording.game_state = [] { return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>()); };
    ui.ui().change_state(1);
    ASSERT_NE(dynamic_cast<UIStateGame*>(&ui.ui().get_state()), nullptr);
    // Emptied after the state change, so a sound found later can only come from the packets.
    ui.host.sounds.clear();

    const Packet packets[] = {Packet(147).i8(1).i8(9).i8(5).i8(3), Packet(147).i8(2).i32(120),
                              Packet(147).i8(2).i32(90), Packet(225).i32(5)};
    for (const Packet& packet : packets)
        send(packet);
    EXPECT_NE(ui.ui().get_element<UIClock>(), nullptr);
    EXPECT_NE(ui.ui().get_element<UIComboCounter>(), nullptr);
    EXPECT_TRUE(ui.host.sounds.empty());
}

TEST_F(HudMapHandlers, APositiveComboOpensTheCounterOnce) {
    // 0 and -3 come first, while no counter exists, to show that neither opens one.
    send(std::move(Packet(225).i32(0)));
    EXPECT_EQ(ui.ui().get_element<UIComboCounter>(), nullptr);
    send(std::move(Packet(225).i32(-3)));
    EXPECT_EQ(ui.ui().get_element<UIComboCounter>(), nullptr);
    send(std::move(Packet(225).i32(5)));
    const UIComboCounter* counter = ui.ui().get_element<UIComboCounter>();
    ASSERT_NE(counter, nullptr);
    send(std::move(Packet(225).i32(7)));
    EXPECT_EQ(ui.ui().get_element<UIComboCounter>(), counter);
    send(std::move(Packet(225).i32(0)));
    EXPECT_EQ(ui.ui().get_element<UIComboCounter>(), counter) << "kept for the rest of the game";
}

TEST_F(HudMapHandlers, ThePlayersOwnAurasShowAsBuffs) {
    buff_list();
    const auto aura = [](int32_t oid, int32_t skill, int32_t ms) {
        return std::move(testserver::zone_subop(7).i32(oid).i32(skill).i32(ms));
    };
    // Auras are matched by object id, so me + 1 stands for somebody else.
    const int32_t me = player().get_oid();
    send(aura(me + 1, WARCRY, 4000));
    EXPECT_TRUE(icons().empty()) << "another character's aura";
    send(aura(me, STRIKE, 4000));
    EXPECT_TRUE(icons().empty()) << "not one of the server's own skills";
    // 4003 / 8 gives 500 whole steps, and 500 * 8 = 4000; the last 3 ms are lost.
    send(aura(me, WARCRY, 4003));
    ASSERT_EQ(icons(), std::vector<int32_t>{WARCRY});
    EXPECT_EQ(ui.ui().get_element<UIBuffList>()->get_icons().front().remaining, 4000) << "whole steps of 8 ms";
    // A time of 0 ends the aura and takes its icon away.
    send(aura(me, WARCRY, 0));
    EXPECT_TRUE(icons().empty());
}

}  // namespace
}  // namespace pq
