// Summons' damage and skills on the server's word: read, nothing shown.
#include "players_fixture.h"

namespace pq::test {
namespace {

using testserver::Packet;

class SummonHandlers : public PlayersHandlerTest {};

TEST_F(SummonHandlers, DamageAndSkillsAreReadOnly) {
    spawn(2);
    const std::string before = world();
    EXPECT_EQ(dispatch(std::move(Packet(179).i32(2).i32(900).i8(0).i32(50))), "");
    EXPECT_EQ(dispatch(std::move(Packet(180).i32(2).i32(900).i8(3))), "");
    EXPECT_EQ(world(), before);
    expect_cuts_change_nothing(std::move(Packet(179).i32(2).i32(900).i8(0).i32(50)));
    expect_cuts_change_nothing(std::move(Packet(180).i32(2).i32(900).i8(3)));
}

}  // namespace
}  // namespace pq::test
