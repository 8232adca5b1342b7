// The NPC talk window on the server's word: every dialogue step (304) opens
// a new window showing it, a number step with its range offers the default,
// a cut step changes nothing, and an NPC's server message (68 kind 7) shows
// as a plain step from that NPC while its chat line stays.
#include "../../../support/stage_handler_fixture.h"

#include "ui/framework/ui.h"
#include "ui/windows/npc/ui_npc_talk.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

using testserver::Packet;
using Type = UINpcTalk::TalkType;

constexpr int32_t GUIDE = 1002000;

Packet npc_step(int8_t type, const std::string& text) {
    return std::move(Packet(304).i8(4).i32(GUIDE).i8(type).i8(0).str(text));
}

class NpcTalkHandlers : public test::StageHandlerTest {
protected:
    UINpcTalk* talk() { return UI::get().get_element<UINpcTalk>(); }
};

TEST_F(NpcTalkHandlers, EachStepReplacesTheOpenWindowWithANewOne) {
    UI::get().disable();
    EXPECT_EQ(dispatch(npc_step(5, "Hello, #h#.")), "");
    EXPECT_TRUE(UI::get().is_enabled());
    UINpcTalk* first = talk();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->is_active());
    EXPECT_EQ(first->talk_type(), Type::NEXT);
    // The step is answered: the window closes but keeps its slot.
    first->send_key(0, true, true);
    EXPECT_FALSE(first->is_active());

    EXPECT_EQ(dispatch(npc_step(4, "Pick:#L1#one#l#L2#two#l")), "");
    UINpcTalk* second = talk();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->is_active());
    EXPECT_EQ(second->talk_type(), Type::SELECTION);
    EXPECT_EQ(second->selections().size(), 2u);
    EXPECT_EQ(second->full_text(), "Pick:\\n#bone#k\\n#btwo#k");
}

TEST_F(NpcTalkHandlers, ANumberStepWithItsRangeOffersTheDefault) {
    dispatch(std::move(npc_step(3, "How many?").i32(5).i32(1).i32(10)));
    ASSERT_NE(talk(), nullptr);
    EXPECT_EQ(talk()->talk_type(), Type::NUMBER);
    EXPECT_EQ(talk()->answer_field().get_text(), "5");
    // Without the range the field starts at 0.
    dispatch(npc_step(3, "How many?"));
    EXPECT_EQ(talk()->answer_field().get_text(), "0");
    // An unknown talk type shows as NONE.
    dispatch(npc_step(9, "Hm."));
    EXPECT_EQ(talk()->talk_type(), Type::NONE);
}

TEST_F(NpcTalkHandlers, ACutStepLeavesTheOpenWindowAsItWas) {
    dispatch(npc_step(0, "Before"));
    UINpcTalk* open = talk();
    ASSERT_NE(open, nullptr);
    const Packet next = std::move(npc_step(3, "After").i32(5).i32(1).i32(10));
    // Cut anywhere before the range's first byte, the step cannot be read.
    const size_t whole = next.body().size() - 2 - 12;
    for (size_t cut = 0; cut < whole; ++cut) {
        UI::get().disable();
        dispatch(next, cut);
        EXPECT_EQ(talk(), open) << cut;
        EXPECT_TRUE(open->is_active()) << cut;
        EXPECT_EQ(open->full_text(), "Before") << cut;
        EXPECT_FALSE(UI::get().is_enabled()) << cut;
    }
    UI::get().enable();
}

TEST_F(NpcTalkHandlers, AnNpcMessageShowsAsAPlainStepAndKeepsItsChatLine) {
    dispatch(npc_step(5, "Earlier"));
    Packet message(68);
    message.i8(7).str("Come here, traveller.").i32(GUIDE);
    UI::get().disable();
    const size_t lines = chat_lines().size();
    EXPECT_EQ(dispatch(message), "");
    EXPECT_TRUE(UI::get().is_enabled());
    ASSERT_NE(talk(), nullptr);
    EXPECT_TRUE(talk()->is_active());
    EXPECT_EQ(talk()->talk_type(), Type::OK);
    EXPECT_EQ(talk()->full_text(), "Come here, traveller.");
    ASSERT_EQ(chat_lines().size(), lines + 1);
    EXPECT_EQ(chat_lines().back().text, "Come here, traveller.");

    // Cut before the NPC's id, it shows nothing new.
    UINpcTalk* open = talk();
    Packet other(68);
    other.i8(7).str("Again").i32(GUIDE);
    dispatch(other, other.body().size() - 2 - 1);
    EXPECT_EQ(talk(), open);
    EXPECT_EQ(open->full_text(), "Come here, traveller.");
}

}  // namespace
}  // namespace pq
