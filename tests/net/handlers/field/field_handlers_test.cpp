// Map-wide packets: forced stats, field effects and sounds, obstacles,
// traction, ships, the clock, the weather and the interface control.
#include "../../../support/map_ground_archive.h"
#include "../../../support/player_field_fixture.h"

#include "character/stats/equip_stat.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/field/clock_weather_handlers.h"
#include "net/handlers/field/ui_control_handlers.h"
#include "nxwrite/nx_writer.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/ui_skill_book.h"
#include "ui/windows/character/ui_stats_info.h"
#include "ui/windows/maps/ui_world_map.h"
#include "ui/windows/party/ui_party_search.h"
#include "ui/windows/quest/ui_quest_log.h"
#include "ui/windows/social/ui_buddy_list.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pq {
namespace {

using testserver::Packet;

// Sends map-wide packets through the dispatcher and checks what they leave in the player's stats
// and physics, the stage, the windows, the sounds and the chat. Tests that need game data first
// write small Item, Map or UI archives and load them into global nodes, which the fixture's
// destructor empties again. Many tests also send shortened bodies: expect_cuts_change_nothing
// tries the packet cut at lengths from the given start upwards and expects the state to stay as it
// was. The start is chosen to skip shorter lengths that the handler accepts as a packet in their
// own right.
constexpr int32_t WEATHER_ITEM = 5120000;

class FieldHandlers : public test::PlayerFieldHandlerTest {
protected:
    // The archive nodes are globals and outlive the test. Emptying them here keeps a later test
    // from finding this one's items, maps or hints, and does no harm in tests that loaded none.
    ~FieldHandlers() override {
        nx_item = NxNode();
        nx_map = NxNode();
        nx_ui = NxNode();
    }

    // Item.nx with a weather item whose path starts with "Map/", one without
    // a path, and Map.nx with the weather node and a map of two obstacles.
    void open_field_archives() {
        NxWriter items;
        // The key is the item id padded to eight digits, 5120000 as 05120000, inside an image
        // named after the first four.
        items.root()["Cash"]["0512.img"]["05120000"]["info"]["path"] = "Map/Obj/weather.img/rain";
        // This item has an info node without a path, so the lookup gets as far as info and has to
        // cope with the missing child.
        items.root()["Cash"]["0512.img"]["05120001"]["info"]["price"] = 1;
        items.save("Item.nx");
        nx_item = nx_add_file("Item.nx");
        NxWriter maps;
        // The node sits where the item's path points once "Map/" is taken off, because Map.nx is
        // already the root here.
        maps.root()["Obj"]["weather.img"]["rain"]["0"] = NxPixels::solid(4, 4, 255, 0, 0);
        auto& map = maps.root()["Map"]["Map1"]["100000000.img"];
        test::write_footholds(map["foothold"], {{"1", -500, 0, 500, 0, 0, 0}});
        // The names of the env children, "0" and "1", are what packets 139 and 140 use to pick an
        // obstacle.
        map["env"]["0"]["x"] = 10;
        map["env"]["1"]["x"] = 20;
        maps.save("Map.nx");
        nx_map = nx_add_file("Map.nx");
    }

    // Returns the newest chat line, or an empty string if the packet added none. If a packet adds
    // several lines, just the last is returned. Printed errors fail the test here, so callers
    // check the text alone.
    std::string chat_after(const Packet& packet) {
        const size_t before = chat_lines().size();
        EXPECT_EQ(dispatch(packet), "");
        return chat_lines().size() > before ? chat_lines().back().text : std::string();
    }
};

// The bytes go in raw after the opcode, so signed or wider fields have to be spelled out by the
// caller: -3 is 0xFD.
Packet op(uint16_t opcode, std::vector<uint8_t> body = {}) {
    Packet p(opcode);
    p.bytes(body);
    return p;
}

// The first byte is the mode, and 4 is the one under which the text names a sound.
Packet sound_effect(const std::string& text) {
    Packet packet(138);
    packet.i8(4).str(text);
    return packet;
}

// Sends the eight bytes of the double unchanged, so NaN and infinity reach the handler exactly as
// given.
Packet traction(double value) {
    Packet packet(141);
    packet.i64(std::bit_cast<int64_t>(value));
    return packet;
}

TEST_F(FieldHandlers, FieldSoundsFallBackToTheQuestSounds) {
    // The whole name has to match: another party number or a missing slash gives no sound, and
    // neither does empty text.
    const struct {
        const char* text;
        std::vector<Sound::Name> sounds;
    } cases[] = {
        {"Party1/Clear", {Sound::QuestClear}},
        {"Party1/Fail", {Sound::QuestAlert}},
        {"Party2/Clear", {}},
        {"Party1Clear", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // The host keeps adding to its list, so it is emptied before each case.
        ui.host.sounds.clear();
        EXPECT_EQ(dispatch(sound_effect(c.text)), "") << c.text;
        EXPECT_EQ(ui.host.sounds, c.sounds) << c.text;
    }
    // Starts at length 1 because an empty body is accepted quietly, as checked below.
    expect_cuts_change_nothing(sound_effect("Party1/Clear"), 1);
    // Other modes and an empty body do nothing.
    const std::string before = state();
    EXPECT_EQ(dispatch(op(138)), "");
    EXPECT_EQ(dispatch(std::move(Packet(138).i8(5).str("Party1/Clear"))), "");
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(ui.host.sounds.empty());
}

TEST_F(FieldHandlers, ForcedStatsReadOnlyTheMaskedValues) {
    CharStats& stats = player().get_stats();
    // STR from an int16, jump from a byte: three bytes after the mask.
    EXPECT_EQ(dispatch(std::move(Packet(34).i32(0x801).i16(-2).i8(100).i8(7))), "");
    EXPECT_EQ(stats.get_stat(BasicStat::STR), 65534);
    EXPECT_EQ(stats.get_total(EquipStat::JUMP), 100);

    Packet all(34);
    // Values follow in bit order from the lowest: bits 0 to 9 take an int16 each, bits 10 and 11
    // one byte each. That makes 22 bytes for the twelve stats, with 999 behind them.
    all.i32(0xFFFF).i16(4).i16(5).i16(6).i16(7).i16(30).i16(31).i16(32).i16(33).i16(34).i16(35).i8(100).i8(110).i16(999);
    // Bits above 11 are never read: the trailing int16 stays unread.
    EXPECT_EQ(dispatch(all), "");
    EXPECT_EQ(stats.get_stat(BasicStat::DEX), 5);
    EXPECT_EQ(stats.get_stat(BasicStat::LUK), 7);
    EXPECT_EQ(stats.get_total(EquipStat::ATTACK), 30);
    EXPECT_EQ(stats.get_total(EquipStat::DEFENSE), 31);
    EXPECT_EQ(stats.get_total(EquipStat::MAGIC), 32);
    EXPECT_EQ(stats.get_total(EquipStat::MAGIC_DEFENSE), 33);
    EXPECT_EQ(stats.get_total(EquipStat::ACCURACY), 34);
    EXPECT_EQ(stats.get_total(EquipStat::AVOID), 35);
    EXPECT_EQ(stats.get_total(EquipStat::SPEED), 100);

    // A second value cut short stores not even the first.
    const std::string before = state();
    Packet two(34);
    // The mask 0x3 asks for two int16 values, eight bytes in total. At length 7 the first value is
    // whole and the second lacks a byte, so the handler must read both before it stores either.
    two.i32(0x3).i16(40).i16(41);
    EXPECT_NE(dispatch(two, 7).find("Opcode [34] Error:"), std::string::npos);
    EXPECT_EQ(state(), before);
    // Under four bytes: nothing, without an error.
    EXPECT_EQ(dispatch(two, 3), "");
    EXPECT_EQ(state(), before);
}

TEST_F(FieldHandlers, ForcedStatsRefreshAnOpenStatsWindow) {
    CharStats& stats = player().get_stats();
    stats.set_total(EquipStat::AVOID, 12);
    UIStatsInfo* window = ui.state().put<UIStatsInfo>(stats);
    // Rows 20 and 24 show accuracy and avoid. This confirms the starting text, so the later change
    // to 21 must come from a refresh.
    ASSERT_EQ(window->get_row(24).get_text(), "12");
    // Accuracy (bit 8) is forced; avoid, changed beside the packet, shows too.
    stats.set_total(EquipStat::AVOID, 21);
    // Only accuracy is in the packet, yet avoid has to show its new value too: the handler
    // refreshes more than the row it was sent.
    EXPECT_EQ(dispatch(std::move(Packet(34).i32(0x100).i16(77))), "");
    EXPECT_EQ(window->get_row(20).get_text(), "77");
    EXPECT_EQ(window->get_row(24).get_text(), "21");

    // Without the window the values are stored all the same.
    ui.state().remove(UIElement::STATSINFO);
    EXPECT_EQ(dispatch(std::move(Packet(34).i32(0x100).i16(78))), "");
    EXPECT_EQ(stats.get_total(EquipStat::ACCURACY), 78);
}

TEST_F(FieldHandlers, ShipLines) {
    // The status byte is signed, so 0xFD is shown as -3. Unknown values still give a line, unlike
    // the unknown byte 6 of packet 148 below.
    EXPECT_EQ(chat_after(op(149, {0xFD})), "[Ship] Status: Unknown (-3)");
    EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);
    // The second byte changes nothing; the status comes from the first.
    EXPECT_EQ(chat_after(op(149, {0, 1})), "[Ship] Status: Waiting");
    EXPECT_EQ(chat_after(op(149, {1})), "[Ship] Status: In Transit");
    EXPECT_EQ(chat_after(op(149, {2})), "[Ship] Status: Arrived");
    EXPECT_EQ(chat_after(op(149)), "");
    // Here the second byte picks the line, 4 for departed and 5 for arrived, while other values
    // such as 6 add none.
    EXPECT_EQ(chat_after(op(148, {0, 4})), "The ship has departed.");
    EXPECT_EQ(chat_after(op(148, {0, 5})), "The ship has arrived at its destination.");
    EXPECT_EQ(chat_after(op(148, {0, 6})), "");
    expect_cuts_change_nothing(op(148, {0, 4}), 1);
}

TEST_F(FieldHandlers, MapEquipmentRestrictionIsAStatusLine) {
    EXPECT_EQ(dispatch(op(133)), "");
    EXPECT_EQ(status_lines(), (std::vector<std::string>{"Map equipment restrictions applied."}));
    EXPECT_EQ(messenger().get_status_infos().front().text.get_color(), Text::WHITE);
}

TEST_F(FieldHandlers, TractionTakesOnlyFiniteValuesUpToNine) {
    // A reference to the live object, so each check below sees the friction the last packet left.
    const PhysicsObject& body = player().get_physics_object();
    EXPECT_EQ(dispatch(traction(0.5)), "");
    EXPECT_EQ(body.friction, 0.5);
    // NaN compares false with any number, so a plain range test can let it through. -1.0 and 9.5
    // lie just outside the two ends, and 9.0 itself is accepted below. Each refusal prints a line
    // and keeps the earlier 0.5.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), -1.0, 1e9, 9.5,
                       std::numeric_limits<double>::infinity()}) {
        const std::string printed = dispatch(traction(bad));
        EXPECT_NE(printed.find("[Traction]"), std::string::npos) << bad;
        EXPECT_EQ(body.friction, 0.5) << bad;
    }
    EXPECT_EQ(dispatch(traction(9.0)), "");
    EXPECT_EQ(body.friction, 9.0);
    // Under eight bytes nothing changes.
    EXPECT_EQ(dispatch(traction(2.0), 7), "");
    EXPECT_EQ(body.friction, 9.0);
}

TEST_F(FieldHandlers, ClockModes) {
    const Stage& stage = Stage::get();
    // Mode 1 needs three more bytes. With two it is ignored without an error and no clock appears.
    EXPECT_EQ(dispatch(op(147, {1, 12, 30})), "");
    EXPECT_FALSE(stage.is_clock_shown());
    EXPECT_EQ(dispatch(op(147, {1, 12, 30, 5})), "");
    EXPECT_TRUE(stage.is_clock_shown());
    EXPECT_EQ(stage.get_clock_minute(), 30);
    EXPECT_EQ(dispatch(std::move(Packet(147).i8(2).i32(120))), "");
    // The second countdown replaces the first, so 90 seconds remain rather than 120 or their sum.
    // Starting a countdown also hides the clock of mode 1, so one of the two shows at a time.
    EXPECT_EQ(dispatch(std::move(Packet(147).i8(2).i32(90))), "");
    EXPECT_TRUE(stage.is_timer_running());
    EXPECT_FALSE(stage.is_clock_shown());
    EXPECT_EQ(stage.get_timer_seconds(), 90);
    // Three bytes are too few for the int32, so the running countdown keeps its 90 seconds.
    EXPECT_EQ(dispatch(op(147, {2, 1, 2, 3})), "");
    EXPECT_EQ(stage.get_timer_seconds(), 90);
    EXPECT_EQ(dispatch(op(147, {3})), "");
    EXPECT_FALSE(stage.is_timer_running());
    // Started again so that packet 154 has a running timer to stop; mode 3 has just ended the
    // previous one.
    EXPECT_EQ(dispatch(std::move(Packet(147).i8(2).i32(60))), "");
    EXPECT_EQ(dispatch(op(154, {0})), "");
    EXPECT_FALSE(stage.is_timer_running());
    expect_cuts_change_nothing(op(154, {0}));
}

TEST_F(FieldHandlers, WeatherFromTheItemsPath) {
    open_field_archives();
    const Weather& weather = Stage::get().get_weather();
    EXPECT_EQ(weather_item_path(WEATHER_ITEM), "Obj/weather.img/rain");
    EXPECT_EQ(weather_item_path(WEATHER_ITEM + 1), "");

    EXPECT_EQ(dispatch(std::move(Packet(142).i8(1).i32(WEATHER_ITEM).str("Rain is coming"))), "");
    EXPECT_TRUE(weather.is_active());
    EXPECT_EQ(weather.message(), "Rain is coming");
    EXPECT_TRUE(ui.ui().get_scrolling_notice().is_active());
    EXPECT_EQ(ui.ui().get_scrolling_notice().get_text().get_text(), "Rain is coming");

    // Item id 0 stops the weather even though the first byte is 1.
    EXPECT_EQ(dispatch(std::move(Packet(142).i8(1).i32(0).str("ignored"))), "");
    EXPECT_FALSE(weather.is_active());

    // No path: no weather, but the message still shows.
    EXPECT_EQ(dispatch(std::move(Packet(142).i8(1).i32(WEATHER_ITEM + 1).str("Only words"))), "");
    EXPECT_FALSE(weather.is_active());
    EXPECT_EQ(ui.ui().get_scrolling_notice().get_text().get_text(), "Only words");

    // The body may end right after the item id. This also starts the weather again, so the next
    // packet has something to stop.
    EXPECT_EQ(dispatch(std::move(Packet(142).i8(1).i32(WEATHER_ITEM))), "");
    EXPECT_TRUE(weather.is_active());
    // A first byte of 0 stops the weather although the item id is a valid one.
    EXPECT_EQ(dispatch(std::move(Packet(142).i8(0).i32(WEATHER_ITEM))), "");
    EXPECT_FALSE(weather.is_active());
    // The message is optional: cuts inside the item id, then inside the message.
    expect_cuts_change_nothing(std::move(Packet(142).i8(1).i32(WEATHER_ITEM)), 1);
    // The first five bytes, flag and item id, are a complete packet without a message. Cuts
    // therefore start at 6, inside the two-byte text length.
    expect_cuts_change_nothing(std::move(Packet(142).i8(1).i32(WEATHER_ITEM).str("Rain")), 6);
}

TEST_F(FieldHandlers, ObstacleListsAreReadBeforeAnySwitch) {
    open_field_archives();
    Stage::get().load(100000000, 0);
    ASSERT_EQ(Stage::get().get_obstacles().entries().size(), 2u);
    // Collects the switches anew on each call, in the order of the env names "0" and "1".
    const auto enabled = [] {
        std::vector<bool> out;
        for (const MapObstacle& obstacle : Stage::get().get_obstacles().entries())
            out.push_back(obstacle.enabled);
        return out;
    };
    // The pair is the obstacle's name and an int32, where 0 switches it off. Obstacle "0" stays
    // on, which shows that both start enabled when the map loads.
    EXPECT_EQ(dispatch(std::move(Packet(139).str("1").i32(0))), "");
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false}));
    Packet pairs(140);
    pairs.i32(2).str("0").i32(0).str("1").i32(1);
    // Cut inside the second pair (after byte 11): neither switches. A body
    // that ends between pairs is whole.
    expect_cuts_change_nothing(pairs, 12);
    // Four bytes hold the count and no pair, which is accepted, so the cuts start at 5.
    expect_cuts_change_nothing(std::move(Packet(140).i32(1).str("0").i32(0)), 5);
    EXPECT_EQ(dispatch(pairs), "");
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true}));
    // A count beyond the pairs sent ends with the body.
    EXPECT_EQ(dispatch(std::move(Packet(140).i32(5).str("0").i32(1))), "");
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true}));
    expect_cuts_change_nothing(std::move(Packet(139).str("0").i32(0)), 1);
}

TEST_F(FieldHandlers, InterfaceLockAndWindows) {
    // Packets 221 and 222 do the same job: a value other than 0 locks the interface and 0 unlocks
    // it. Each lock is undone by the same opcode or the other one.
    EXPECT_EQ(dispatch(op(221, {2})), "");
    EXPECT_FALSE(ui.ui().is_enabled());
    EXPECT_EQ(dispatch(op(222, {0})), "");
    EXPECT_TRUE(ui.ui().is_enabled());
    EXPECT_EQ(dispatch(op(222, {1})), "");
    EXPECT_FALSE(ui.ui().is_enabled());
    EXPECT_EQ(dispatch(op(221, {0})), "");
    EXPECT_TRUE(ui.ui().is_enabled());

    // Bytes without a window give null, so the result has to be checked before its type is read.
    EXPECT_EQ(open_ui_entry(5), nullptr);
    ASSERT_NE(open_ui_entry(22), nullptr);
    EXPECT_EQ(open_ui_entry(22)->type, UIElement::PARTYSEARCH);
    EXPECT_EQ(open_ui_entry(1)->type, UIElement::STATSINFO);
    const std::string before = state();
    // 0, 5 and 255 have no window, and an empty body is ignored as well. None of them may print an
    // error or alter the state.
    for (uint8_t byte : {0, 5, 255})
        EXPECT_EQ(dispatch(op(220, {byte})), "") << int32_t{byte};
    EXPECT_EQ(dispatch(op(220)), "");
    EXPECT_EQ(dispatch(op(223)), "");
    EXPECT_EQ(dispatch(op(223, {1})), "");
    EXPECT_EQ(state(), before);
}

TEST_F(FieldHandlers, OpenWindowByteOneTogglesTheStatsWindow) {
    EXPECT_EQ(dispatch(op(220, {1})), "");
    UIElement* window = ui.state().get(UIElement::STATSINFO);
    ASSERT_NE(dynamic_cast<UIStatsInfo*>(window), nullptr);
    EXPECT_TRUE(window->is_active());
    // A second packet toggles the same window, as the key would.
    EXPECT_EQ(dispatch(op(220, {1})), "");
    // The same pointer shows that toggling hides the window and does not destroy or rebuild it.
    EXPECT_EQ(ui.state().get(UIElement::STATSINFO), window);
    EXPECT_FALSE(window->is_active());
}

TEST_F(FieldHandlers, OpenWindowByteTwoOpensTheSkillBook) {
    auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
    // The window is built inside dispatch, so whatever it takes from the host has to be in place
    // before the packet is sent.
    host.skills = &player().get_skills();
    EXPECT_EQ(dispatch(op(220, {2})), "");
    UIElement* window = ui.state().get(UIElement::SKILLBOOK);
    ASSERT_NE(dynamic_cast<UISkillBook*>(window), nullptr);
    EXPECT_TRUE(window->is_active());
}

TEST_F(FieldHandlers, OpenWindowByteFourOpensTheWorldMap) {
    EXPECT_EQ(dispatch(op(220, {4})), "");
    UIElement* window = ui.state().get(UIElement::WORLDMAP);
    ASSERT_NE(dynamic_cast<UIWorldMap*>(window), nullptr);
    EXPECT_TRUE(window->is_active());
}

TEST_F(FieldHandlers, OpenWindowByteTwentyTwoTogglesPartySearch) {
    EXPECT_EQ(dispatch(op(220, {22})), "");
    UIElement* window = ui.state().get(UIElement::PARTYSEARCH);
    ASSERT_NE(dynamic_cast<UIPartySearch*>(window), nullptr);
    EXPECT_TRUE(window->is_active());
    EXPECT_EQ(dispatch(op(220, {22})), "");
    EXPECT_EQ(ui.state().get(UIElement::PARTYSEARCH), window);
}

TEST_F(FieldHandlers, OpenWindowByteNineTogglesTheQuestLog) {
    auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
    // Without a player the packet must neither open the log nor print an error. The same packet
    // opens it once the flag is set, so the player is the only difference.
    host.has_player = false;
    EXPECT_EQ(dispatch(op(220, {9})), "");
    EXPECT_EQ(ui.state().get(UIElement::QUESTLOG), nullptr) << "no player, no log";

    host.has_player = true;
    EXPECT_EQ(dispatch(op(220, {9})), "");
    UIElement* window = ui.state().get(UIElement::QUESTLOG);
    ASSERT_NE(dynamic_cast<UIQuestLog*>(window), nullptr);
    EXPECT_TRUE(window->is_active());
    EXPECT_EQ(dispatch(op(220, {9})), "");
    EXPECT_EQ(ui.state().get(UIElement::QUESTLOG), window);
    EXPECT_FALSE(window->is_active());
}

TEST_F(FieldHandlers, OpenWindowByteThreeTogglesTheBuddyList) {
    auto& host = dynamic_cast<test::RecordingHost&>(UI::get().host());
    // As with the quest log, the missing player is tried first, while no window exists that could
    // hide a mistake.
    host.has_player = false;
    EXPECT_EQ(dispatch(op(220, {3})), "");
    EXPECT_EQ(ui.state().get(UIElement::BUDDYLIST), nullptr);

    host.has_player = true;
    EXPECT_EQ(dispatch(op(220, {3})), "");
    UIElement* window = ui.state().get(UIElement::BUDDYLIST);
    ASSERT_NE(dynamic_cast<UIBuddyList*>(window), nullptr);
    EXPECT_TRUE(window->is_active());
    EXPECT_EQ(dispatch(op(220, {3})), "");
    EXPECT_EQ(ui.state().get(UIElement::BUDDYLIST), window);
    EXPECT_FALSE(window->is_active());
}

TEST_F(FieldHandlers, GuideLines) {
    NxWriter archive;
    // Hint 7 exists but has no text, so it falls back to "Hint 7", just as -4 does with no entry
    // at all. Hints 8 and 9 put their text in two different places, and both must be found.
    archive.root()["tutorial.img"]["7"]["delay"] = 100;
    archive.root()["tutorial.img"]["8"]["text"] = "Press Alt to jump.";
    archive.root()["UIWindow.img"]["tutorial"]["9"]["text"] = "Open the map with W.";
    archive.save("UI.nx");
    nx_ui = nx_add_file("UI.nx");
    // First byte 1 means a hint id follows; 0 means the text itself is in the packet.
    const auto hint = [](int32_t id) { return std::move(Packet(224).i8(1).i32(id).i32(0)); };
    EXPECT_EQ(chat_after(hint(7)), "[Guide] Hint 7");
    EXPECT_EQ(chat_lines().back().type, ChatLineType::NOTICE);
    EXPECT_EQ(chat_after(hint(8)), "[Guide] Press Alt to jump.");
    EXPECT_EQ(chat_after(hint(9)), "[Guide] Open the map with W.");
    EXPECT_EQ(chat_after(hint(-4)), "[Guide] Hint -4");
    EXPECT_EQ(chat_after(std::move(Packet(224).i8(0).str("Welcome!").i64(0))), "[Guide] Welcome!");
    EXPECT_EQ(chat_after(op(224, {2})), "");
    // The eight bytes behind the text are required too: a packet that lacks part of them shows
    // nothing, although its text is complete.
    expect_cuts_change_nothing(std::move(Packet(224).i8(0).str("Welcome!").i64(0)));
    expect_cuts_change_nothing(hint(8));
}

TEST_F(FieldHandlers, ComboCountIsStored) {
    EXPECT_EQ(dispatch(std::move(Packet(225).i32(3))), "");
    EXPECT_EQ(Stage::get().get_combo(), 3);
    // A missing count is not a count of 0: the stored 3 stays until a real 0 arrives.
    EXPECT_EQ(dispatch(op(225)), "");
    EXPECT_EQ(Stage::get().get_combo(), 3);
    EXPECT_EQ(dispatch(std::move(Packet(225).i32(0))), "");
    EXPECT_EQ(Stage::get().get_combo(), 0);
    expect_cuts_change_nothing(std::move(Packet(225).i32(4)), 1);
}

}  // namespace
}  // namespace pq
