/*
 * Drives the guild window's city and emblem tabs through their real code while clock, art, host
 * and packets are under the test's control. SetUp clears the process-wide state, loads a player
 * and writes labelled pictures. A test then joins a guild, opens the window and sends packets,
 * which run through QuillCityHandler into the shared city state. Input goes in by clicks and
 * button presses; results are read from the quads that frame returns, from the window's getters
 * and from the packets in sent. Time moves by advance alone, and the window notices it at its next
 * update.
 */
#pragma once

// The guild window's city tabs on the recording backend: a fake game clock,
// generated art whose every picture has its own size (so the draw log names
// it), the player's guild and gold, and city packets (428) handed to the
// real handler, which applies their results to the window.

#include "app/core/configuration.h"
#include "app/game_clock.h"
#include "character/emblem_images.h"
#include "character/inventory/inventory.h"
#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "data/nx/nx_files.h"
#include "features/city/quill_city_state.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/login/login_records.h"
#include "net/handlers/quill/quill_city_handler.h"
#include "net/packet_reader.h"
#include "testserver/packet.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/ui_guild.h"
#include "ui/windows/notice/ui_yes_no.h"

#include "../../../support/process_state.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pq::guild_city_test {

using testserver::Packet;

// The four bytes all differ, so an id written in the wrong byte order or cut short cannot match by
// chance.
constexpr int32_t CITY_OWN_ID = 0x0A0B0C0D;

// One giver of the alliance block.
struct CityGiver {
    std::string name;
    int64_t gold = 0;
};

// The alliance block of a 428 mode 0 packet.
struct AllianceBlock {
    int64_t gold = 5000;
    uint8_t siege = 0;
    int64_t price = 3000;
    std::vector<CityGiver> givers;
    std::vector<int32_t> towns;
    uint8_t symbol = 0;
    uint8_t colour = 0;
    // Goes out as one byte after symbol and colour; the price follows even when this is false.
    bool emblem = false;
    int64_t emblem_price = 0;
};

// A citizenship of a 428 mode 4 packet.
struct CityTownEntry {
    int32_t id = 0;
    std::string name;
    uint8_t symbol = 0;
    uint8_t colour = 0;
    int32_t fee = 0;
    int32_t next_fee = 0;
    int32_t seconds = 3600;
    bool city = true;
    std::vector<int32_t> areas;
};

// A citizen of a 428 mode 4 packet.
struct CityCitizenEntry {
    int32_t id = 0;
    std::string name;
    int16_t level = 10;
    bool online = true;
    int64_t paid = 0;
};

// The counter is a function-local static handed out by reference, so the fixture and
// guild_city_fake_ms read and write the same number.
inline int64_t& guild_city_clock() {
    static int64_t now = 0;
    return now;
}

// Takes no arguments and captures nothing, because GameClock::set_source is given its address. It
// reads the counter at each call, so an advance counts from the next read on.
inline int64_t guild_city_fake_ms() { return guild_city_clock(); }

// Opcode 269 (little-endian) and the body.
inline std::vector<int8_t> city_request(std::vector<int8_t> body) {
    // 269 is 1 * 256 + 13, hence 13 first and 1 second. The body is taken by value, so the
    // caller's vector stays as it was.
    body.insert(body.begin(), {13, 1});
    return body;
}

// Holds one window at a time: window is null until open_window runs, so frame, click, at and
// enabled need that call first.
class GuildCityTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        fx = std::make_unique<test::UIFixture>();
        // Comes before load_player, since it renews the Stage and would drop a player loaded
        // earlier.
        reset_city_tabs_state();
        guild_city_clock() = 100000;
        GameClock::set_source(&guild_city_fake_ms);
        // The position is kept in the configuration, which outlives a test, so it is set here and
        // again in TearDown.
        Configuration::get<PosGUILD>().set_point({200, 80});
        host().oid = CITY_OWN_ID;
        host().own_name = "Rowan";
        inventory.set_gold(1000);
        // The host keeps the address of this member. Members are destroyed in reverse order,
        // inventory before fx, so TearDown resets fx by hand while the inventory still exists.
        host().inventory = &inventory;
        CharEntry entry;
        entry.id = CITY_OWN_ID;
        Stage::get().load_player(entry);
        write_art();
    }
    // The UI goes first, while the state its windows read is still in place; then the state is
    // cleared and the fake clock is unhooked, so that later tests do not run on it.
    void TearDown() override {
        fx.reset();
        reset_city_tabs_state();
        GameClock::set_source(nullptr);
        Configuration::get<PosGUILD>().set_point({200, 80});
        WidgetTest::TearDown();
    }
    // Runs before and after each test: these objects are shared by the whole process, and a guild
    // or emblem left behind would show up in the next test.
    static void reset_city_tabs_state() {
        EmblemImages::get().reset();
        guild_reset();
        QuillCityState::get().reset();
        test::renew<Stage>();
    }

    // Pairs a path under QuillTeam with a size; a slash steps into a child node. The states of one
    // picture differ by a single pixel, as row 282x24 and rowSel 282x23. A new entry needs a size
    // that neither this list nor the emblems use.
    static std::vector<std::pair<std::string, std::pair<uint16_t, uint16_t>>> city_pictures() {
        return {{"backgrnd", {320, 434}},       {"backgrndGold", {320, 433}}, {"backgrndEmblem", {320, 432}},
                {"backgrndCitizens", {320, 431}}, {"backgrndNone", {320, 176}}, {"backgrndCitizensNone", {320, 272}},
                {"row", {282, 24}},             {"rowSel", {282, 23}},       {"rowEmpty", {282, 22}},
                {"on", {6, 6}},                 {"off", {6, 5}},             {"pip/on", {11, 11}},
                {"pip/off", {11, 10}},          {"emCell/normal", {35, 36}}, {"emCell/hover", {35, 37}},
                {"emCell/picked", {35, 38}},    {"emSwatch/normal", {35, 26}}, {"emSwatch/hover", {35, 25}},
                {"emSwatch/picked", {35, 24}},  {"citRow", {296, 56}},       {"citRowEmpty", {296, 55}},
                {"czRow", {284, 22}},           {"czRowEmpty", {284, 21}}};
    }
    // Each value is both a node name and a side length, so "disc32/5" is the disc of colour 5 at
    // size 32.
    static constexpr int16_t EMBLEM_PIXELS[5] = {14, 20, 32, 36, 96};

    void write_art() {
        NxWriter ui;
        auto& team = ui.root()["UIWindow2.img"]["QuillTeam"];
        for (const auto& [part, size] : city_pictures()) {
            auto* node = &team;
            size_t from = 0;
            // Steps down one node for each slash. For "emCell/hover" the slash is at 6, so node
            // becomes emCell, from becomes 7, and "hover" is left as the picture's own name. A
            // path without a slash skips the loop.
            for (size_t slash = part.find('/'); slash != std::string::npos; slash = part.find('/', from)) {
                node = &(*node)[part.substr(from, slash - from)];
                from = slash + 1;
            }
            test::put_picture((*node)[part.substr(from)], size.first, size.second);
        }
        for (const char* button : {"BtPutIn", "BtSiege", "BtEmblem", "BtSetFee", "BtCitLeave", "BtCzRemove"})
            test::put_button_states(team[button], 60, 18);
        // The digit is turned into a number for the shift, so index "2" passes -160 and -30 as the
        // last two arguments.
        for (const char* tabs : {"Tab", "TabNone"})
            for (const char* index : {"0", "1", "2", "3"})
                for (const char* state : {"disabled", "enabled"})
                    test::put_picture(team[tabs][state][index], 40, 19, -80 * (index[0] - '0'), -30);
        // Emblems: discs (P + colour) x P, symbols P x (P + 1 + symbol).
        auto& emblem = ui.root()["UIWindow2.img"]["QuillEmblem"];
        // Discs are at least as wide as high and symbols are higher than wide, so the two can
        // never share a size. At 32, the disc of colour 5 is 37x32 and symbol 0 is 32x33.
        for (const int16_t p : EMBLEM_PIXELS) {
            const auto size = static_cast<uint16_t>(p);
            for (int c = 0; c < 9; ++c)
                test::put_picture(emblem["disc"][std::to_string(p)][std::to_string(c)],
                                  static_cast<uint16_t>(size + c), size);
            for (int s = 0; s < 17; ++s)
                test::put_picture(emblem["symbol"][std::to_string(s)][std::to_string(p)], size,
                                  static_cast<uint16_t>(size + 1 + s));
        }
        test::put_button_states(ui.root()["Basic.img"]["BtClose3"], 13, 13);
        // The tree must be complete here: the labels below are attached to nodes looked up in the
        // opened file, not to those of the writer.
        nx_ui = open(ui, "UI.nx");

        const NxNode node = nx_ui["UIWindow2.img"]["QuillTeam"];
        for (const auto& [part, size] : city_pictures()) name(node.resolve(part), part);
        const NxNode emblems = nx_ui["UIWindow2.img"]["QuillEmblem"];
        // Labels put the size before the index for both kinds, although the symbol nodes are
        // stored the other way round: symbol/0/96 is labelled "symbol96/0".
        for (const int16_t p : EMBLEM_PIXELS) {
            for (int c = 0; c < 9; ++c)
                name(emblems["disc"][std::to_string(p)][std::to_string(c)],
                     "disc" + std::to_string(p) + "/" + std::to_string(c));
            for (int s = 0; s < 17; ++s)
                name(emblems["symbol"][std::to_string(s)][std::to_string(p)],
                     "symbol" + std::to_string(p) + "/" + std::to_string(s));
        }
    }

    // A cast to a reference throws std::bad_cast if the host is of another type, so a wrong set-up
    // ends the test here.
    test::RecordingHost& host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }

    // Zero means that no tab is pressed, so the window stays on the tab it opens with. The second
    // update lets the window settle after the press.
    UIGuild& open_window(uint8_t tab_button = 0) {
        window = fx->state().put<UIGuild>();
        window->update();
        if (tab_button != 0)
            window->button_pressed(tab_button);
        window->update();
        return *window;
    }
    // The player in guild 900 of capacity 0, with that many others; the
    // player masters it unless told otherwise.
    static void join_guild(int32_t others, bool master = true, int32_t id = 900) {
        guild_set(id, "Heathguard", 0);
        GuildMember self;
        self.id = CITY_OWN_ID;
        self.name = "Rowan";
        // Rank 1 is the master, 3 an ordinary member.
        self.rank = master ? 1 : 3;
        self.online = true;
        guild_upsert_member(self);
        for (int32_t i = 0; i < others; ++i) {
            GuildMember member;
            member.id = 100 + i;
            member.name = "M" + std::to_string(i);
            // Reads as (master || i > 0) ? 3 : 1. When the player is not the master, the first
            // other member, id 100, is; with no others the guild then has none.
            member.rank = master || i > 0 ? 3 : 1;
            guild_upsert_member(member);
        }
    }

    static void dispatch_city(const Packet& packet) {
        const std::vector<uint8_t>& body = packet.body();
        // Skips the two opcode bytes, as the handler starts at the body. The reader points into
        // the packet's own bytes, so the packet has to outlive the call.
        PacketReader reader(reinterpret_cast<const int8_t*>(body.data() + 2), body.size() - 2);
        QuillCityHandler().handle(reader);
    }
    static void send_alliance(const AllianceBlock& block) {
        Packet packet(428);
        packet.i8(0).i64(block.gold).i8(static_cast<int8_t>(block.siege)).i64(block.price);
        // The count is one byte: a list of 256 entries would be announced as 0. The same goes for
        // the towns below.
        packet.i8(static_cast<int8_t>(block.givers.size()));
        for (const CityGiver& giver : block.givers) packet.str(giver.name).i64(giver.gold);
        packet.i8(static_cast<int8_t>(block.towns.size()));
        for (const int32_t town : block.towns) packet.i32(town);
        packet.i8(static_cast<int8_t>(block.symbol)).i8(static_cast<int8_t>(block.colour)).i8(block.emblem ? 1 : 0);
        packet.i64(block.emblem_price);
        dispatch_city(packet);
    }
    static void send_towns(int32_t fee, int32_t fee_max, const std::vector<CityCitizenEntry>& citizens,
                           const std::vector<CityTownEntry>& towns) {
        Packet packet(428);
        // The citizen count takes two bytes, while the counts of towns and of their areas take
        // one.
        packet.i8(4).i32(fee).i32(fee_max).i16(static_cast<int16_t>(citizens.size()));
        for (const CityCitizenEntry& c : citizens)
            packet.i32(c.id).str(c.name).i16(c.level).i8(c.online ? 1 : 0).i64(c.paid);
        packet.i8(static_cast<int8_t>(towns.size()));
        for (const CityTownEntry& t : towns) {
            packet.i32(t.id).str(t.name).i8(static_cast<int8_t>(t.symbol)).i8(static_cast<int8_t>(t.colour));
            packet.i32(t.fee).i32(t.next_fee).i32(t.seconds).i8(t.city ? 1 : 0);
            packet.i8(static_cast<int8_t>(t.areas.size()));
            for (const int32_t area : t.areas) packet.i32(area);
        }
        dispatch_city(packet);
    }

    std::vector<test::DrawnQuad> frame() {
        // Updating before the draw brings in any packet or time-out since the last frame.
        window->update();
        new_frame();
        window->draw(1.0f);
        return drawn_pictures();
    }
    static size_t count(const std::vector<test::DrawnQuad>& quads, const std::string& label) {
        size_t n = 0;
        for (const test::DrawnQuad& q : quads) n += q.name == label;
        return n;
    }
    // The first quad of that name; a default one when none was drawn.
    static test::DrawnQuad find(const std::vector<test::DrawnQuad>& quads, const std::string& label) {
        for (const test::DrawnQuad& q : quads)
            if (q.name == label)
                return q;
        return {};
    }
    Point<int16_t> at(int16_t x, int16_t y) const { return window->get_position() + Point<int16_t>(x, y); }
    // Press and release fall on the same point.
    void click(int16_t x, int16_t y) {
        window->send_cursor(true, at(x, y));
        window->send_cursor(false, at(x, y));
    }
    // A hidden button counts as not enabled, whatever its state. The id has to be one of the
    // window's buttons, as the pointer is used unchecked.
    bool enabled(uint16_t id) const {
        const Button* button = window->get_button(id);
        return button->is_active() && button->get_state() != Button::DISABLED;
    }
    // The open prompt; an answered one is hidden, so it counts as none.
    UIYesNo* question() {
        auto* prompt = dynamic_cast<UIYesNo*>(fx->state().get(UIElement::NOTICE));
        return prompt != nullptr && prompt->is_active() ? prompt : nullptr;
    }
    std::string asked() { return question() != nullptr ? question()->get_message() : std::string(); }
    // A failed ASSERT_NE leaves this helper only; the test body carries on.
    void answer(bool yes) {
        ASSERT_NE(question(), nullptr);
        question()->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
    }
    std::vector<std::vector<int8_t>>& sent() { return fx->host.packets; }
    // Moves the clock without touching the window; call update or frame to let it act on the new
    // time.
    void advance(int64_t ms) { guild_city_clock() += ms; }
    // Whether a line cut to its width shows that text: whole, or a start of
    // it followed by "...".
    static ::testing::AssertionResult shows(const Text& line, const std::string& full) {
        const std::string& text = line.get_text();
        if (text == full)
            return ::testing::AssertionSuccess();
        // "Heath..." has eight characters, so kept is 5 and "Heath" must start the full text. The
        // size tests keep the subtraction from wrapping and turn down a bare "...".
        const size_t kept = text.size() >= 3 ? text.size() - 3 : 0;
        if (text.size() > 3 && text.compare(kept, 3, "...") == 0 && full.compare(0, kept, text, 0, kept) == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << text << "\" does not show \"" << full << "\"";
    }

    std::unique_ptr<test::UIFixture> fx;
    Inventory inventory;
    UIGuild* window = nullptr;
};

}  // namespace pq::guild_city_test
