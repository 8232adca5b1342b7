// The login-phase handlers acting on the login windows, with what they send
// checked by an in-process test server.
#include "creation_fixture.h"
#include "../../../support/app_temp_dir.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "net/session.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/channel_load_data.h"
#include "ui/windows/login/ui_char_select.h"
#include "ui/windows/login/ui_explorer_creation.h"
#include "ui/windows/login/ui_login.h"
#include "ui/windows/login/ui_login_notice.h"
#include "ui/windows/login/ui_login_wait.h"
#include "ui/windows/login/ui_recovery.h"
#include "ui/windows/login/ui_sign_up.h"
#include "ui/windows/login/ui_world_select.h"

#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace pq {
namespace {

using testserver::Packet;
using testserver::WireWorld;

// Creation's fixture, for the name check's window.
class LoginHandlers : public test::CreationTest {
protected:
    UILoginNotice* notice() { return get<UILoginNotice>(); }
    UILoginWait* waiting() {
        UILoginWait* wait = get<UILoginWait>();
        return wait != nullptr && wait->is_active() ? wait : nullptr;
    }
    // The packet with its last n bytes cut off.
    static Packet cut(const Packet& whole, size_t n) {
        Packet packet(whole.opcode());
        packet.bytes(std::vector<uint8_t>(whole.body().begin() + 2, whole.body().end() - static_cast<long>(n)));
        return packet;
    }
    // What a handler may change: the windows (each by its address, so a
    // window built anew counts) and whether they are active, the UI's input,
    // the world and channel, the channel loads, the connections and the
    // waiting box's runs.
    std::string ui_state() {
        std::ostringstream out;
        for (int32_t type = 0; type < UIElement::NUM_TYPES; ++type)
            if (const UIElement* element = window(static_cast<UIElement::Type>(type)))
                out << type << (element->is_active() ? "+" : "-") << static_cast<const void*>(element) << " ";
        out << "enabled " << UI::get().is_enabled() << " world " << int{Configuration::get().get_world()}
            << " channel " << int{Configuration::get().get_channel()} << " loads";
        for (int8_t world = 0; world < 5; ++world)
            for (uint8_t channel = 0; channel < 3; ++channel)
                out << " " << int{ChannelLoadData::get().get_load(world, channel)};
        out << " connects " << Session::get().connect_count() << " completions " << completions;
        return out.str();
    }
    // The character select of the login road with n characters.
    UICharSelect* char_select(int n) {
        open_login_state();
        deliver(testserver::char_list(characters(n), UICharSelect::PIC_NONE, 6));
        return get<UICharSelect>();
    }
};

TEST_F(LoginHandlers, RefusalsShowTheirNoticeWithTheCompletionAction) {
    const struct {
        int32_t reason;
        uint16_t notice;
    } cases[] = {{1, 0}, {2, 16}, {3, 2}, {5, 20}, {7, 17}, {13, 21}, {128, 127}};
    for (const auto& c : cases) {
        completions = 0;
        wait_for_answer();
        deliver(testserver::login_refused(c.reason));
        ASSERT_NE(notice(), nullptr) << "reason " << c.reason;
        EXPECT_EQ(notice()->get_id(), c.notice) << "reason " << c.reason;
        EXPECT_EQ(waiting(), nullptr);
        notice()->button_pressed(UILoginNotice::BT_YES);
        EXPECT_EQ(completions, 1) << "reason " << c.reason;
    }
}

TEST_F(LoginHandlers, NegativeReasonGivesTheFieldsBack) {
    wait_for_answer();
    deliver(testserver::login_refused(-1));
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(waiting(), nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoginHandlers, ResultWithoutActiveWaitingBoxIsIgnored) {
    open_login_state();
    deliver(testserver::login_refused(2));
    EXPECT_EQ(notice(), nullptr);
    wait_for_answer();
    get<UILoginWait>()->deactivate();
    deliver(testserver::login_refused(2));
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(LoginHandlers, SuccessAsksForTheWorldListAndRemembersTheServersName) {
    start_server("accept\nexpect 35 end\nexpect 11 end\nexpect 7 i8:1 end\nexpect 8 i8:1 i8:0 end\nquiet 300\n");
    Configuration::get<SaveLogin>().set_bool(true);
    wait_for_answer();
    deliver(testserver::login_success("ServerSpelling", 0, true));
    EXPECT_NE(waiting(), nullptr);
    EXPECT_TRUE(Configuration::get().get_account_flag());
    EXPECT_EQ(Configuration::get<DefaultAccount>().get_string(), "ServerSpelling");
    EXPECT_NE(test::read_file("Settings").find("Account = ServerSpelling"), std::string::npos);

    // Reason 23: a new waiting box and the terms answer.
    deliver(testserver::login_refused(23));
    EXPECT_NE(waiting(), nullptr);
    EXPECT_EQ(notice(), nullptr);

    // Status 10: the gender answer instead of the world list.
    deliver(testserver::login_success("x", 10));
    EXPECT_NE(waiting(), nullptr);
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(LoginHandlers, AccountNameIsStoredOnlyWithSaveLogin) {
    const struct {
        bool save;
        std::string name;
        std::string stored;
    } cases[] = {{false, "Kestrel", ""}, {true, "Kestrel", "Kestrel"}, {true, "Bad\nName", ""}};
    for (const auto& c : cases) {
        std::filesystem::remove("Settings");
        Configuration::get().load();
        Configuration::get<SaveLogin>().set_bool(c.save);
        wait_for_answer();
        deliver(testserver::login_success(c.name));
        EXPECT_EQ(Configuration::get<DefaultAccount>().get_string(), c.stored) << c.name;
    }
}

TEST_F(LoginHandlers, ServerStatus) {
    wait_for_answer();
    deliver(std::move(Packet(3).i16(0)));
    EXPECT_NE(waiting(), nullptr);
    EXPECT_EQ(notice(), nullptr);
    deliver(std::move(Packet(3).i16(1)));
    EXPECT_EQ(waiting(), nullptr);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_id(), 36);
}

TEST_F(LoginHandlers, WorldListEntersTheFirstWorldWithChannels) {
    start_server("accept\nexpect 35 end\nexpect 5 i8:0 i8:4 i8:0 end\nquiet 200\n");
    wait_for_answer();
    deliver(testserver::world_list({WireWorld{1, "Empty", 0, "", {}}, WireWorld{4, "Ash", 0, "", {5, 6, 7, 8}}},
                                   false));
    // No end marker yet: the worlds wait in the hidden world select.
    UIWorldSelect* select = get<UIWorldSelect>();
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(select->is_active());
    EXPECT_EQ(select->get_worlds().size(), 2u);
    EXPECT_EQ(ChannelLoadData::get().get_channel_count(4), 4);
    EXPECT_EQ(ChannelLoadData::get().get_load(4, 2), 7);
    EXPECT_EQ(ChannelLoadData::get().get_load(4, 9), 0);
    EXPECT_EQ(ChannelLoadData::get().get_channel_count(9), 0);

    deliver(std::move(Packet(10).i8(-1)));
    EXPECT_EQ(Configuration::get().get_world(), 4);
    EXPECT_NE(waiting(), nullptr);
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(LoginHandlers, WorldListWithoutChannelsShowsTheScene) {
    wait_for_answer();
    deliver(testserver::world_list({WireWorld{0, "Empty", 0, "", {}}}));
    ASSERT_NE(get<UIWorldSelect>(), nullptr);
    EXPECT_TRUE(get<UIWorldSelect>()->is_active());
    EXPECT_EQ(waiting(), nullptr);
    EXPECT_EQ(get<UILogin>(), nullptr);
}

TEST_F(LoginHandlers, CharacterListOpensCharacterSelect) {
    for (int count : {0, 3}) {
        wait_for_answer();
        deliver(testserver::world_list({WireWorld{0, "Ash", 0, "", {1}}}));
        deliver(testserver::char_list(characters(count), 2, 6));
        UICharSelect* select = get<UICharSelect>();
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->get_characters().size(), static_cast<size_t>(count));
        EXPECT_EQ(get<UILogin>(), nullptr);
        EXPECT_EQ(waiting(), nullptr);
        EXPECT_FALSE(get<UIWorldSelect>()->is_active());
    }
}

TEST_F(LoginHandlers, CountThatDisagreesWithTheEntriesIsCaughtByTheReader) {
    wait_for_answer();
    // The count byte says 127, one entry follows: the packet is cut, nothing opens.
    Packet packet(11);
    packet.i8(0).i8(127);
    testserver::put_char(packet, characters(1)[0]);
    packet.i8(2).i32(6);
    deliver(packet);
    EXPECT_EQ(get<UICharSelect>(), nullptr);
    EXPECT_NE(waiting(), nullptr);
}

// Each login handler gets its packet cut at every length, with the window it
// acts on open: nothing may change. The whole packet then must change
// something, or the case would prove nothing.
TEST_F(LoginHandlers, CutBodiesChangeNothing) {
    // Connected, so that a server address that got through would reconnect.
    // The redirect is accepted only after every cut case has run, which on
    // a loaded machine takes far longer than the usual wait for a client.
    start_server("accept\nexpect 35 end\naccept redirect within=60000\nexpect 20 i32:100 end\n");
    testserver::WireChar made = characters(2)[1];
    made.stats.name = "Rowan";
    Packet added(14);
    added.i8(0);
    testserver::put_char(added, made);

    const struct {
        Packet whole;
        std::function<void()> open;
        // Its own state besides the windows; empty for none.
        std::function<std::string()> detail;
        // Cuts that leave a whole packet of their own.
        std::set<size_t> whole_cuts;
    } cases[] = {
        {testserver::login_success("admin"), [this] { wait_for_answer(); }, {}, {}},
        {std::move(Packet(3).i16(1)), [this] { wait_for_answer(); }, {}, {}},
        {testserver::world_list({WireWorld{0, "Ash", 0, "", {1, 2}}}),
         [this] {
             wait_for_answer();
             UI::get().emplace<UIWorldSelect>()->deactivate();
         },
         [this] { return std::to_string(get<UIWorldSelect>()->get_worlds().size()); },
         // Without its end marker the list is whole and waits for more.
         {1}},
        {testserver::char_list(characters(2), 1, 6),
         [this] {
             wait_for_answer();
             deliver(testserver::world_list({WireWorld{0, "Ash", 0, "", {1}}}));
         },
         {},
         {}},
        {std::move(Packet(13).str("Rowan").boolean(true)),
         [this] {
             open_creation();
             auto* creation = get<UIExplorerCreation>();
             ASSERT_NE(creation, nullptr);
             creation->button_pressed(UIExplorerCreation::BT_CONFIRM);
             creation->button_pressed(UIExplorerCreation::BT_CONFIRM);
             ASSERT_TRUE(creation->in_naming_stage());
             type("Rowan");
             // The name check goes out; the field waits for its answer.
             press(GLFW_KEY_ENTER);
             ASSERT_EQ(creation->get_name_field().get_state(), Textfield::DISABLED);
         },
         [this] {
             const UIExplorerCreation* creation = get<UIExplorerCreation>();
             return std::to_string(creation->get_name_field().get_state()) + " " +
                    std::to_string(creation->is_busy());
         },
         {}},
        {added, [this] { char_select(1); },
         [this] { return std::to_string(get<UICharSelect>()->get_characters().size()); },
         {}},
        {testserver::delete_result(100, 0), [this] { char_select(2); },
         [this] { return std::to_string(get<UICharSelect>()->get_characters().size()); },
         {}},
        {std::move(Packet(26).i32(3)), [] { UI::get().emplace<UIWorldSelect>(); }, {}, {}},
        {std::move(Packet(28).i8(1)),
         [this] {
             char_select(1);
             UI::get().disable();
         },
         {},
         {}},
        {std::move(Packet(429).i8(0).str("")),
         [this] {
             open_login_state();
             click(*get<UILogin>(), UILogin::BT_NEW);
             ASSERT_NE(get<UISignUp>(), nullptr);
         },
         {},
         {}},
        {std::move(Packet(430).i8(1).i8(0).str("")),
         [this] {
             open_login_state();
             click(*get<UILogin>(), UILogin::BT_LOGINID_LOST);
             ASSERT_NE(get<UIRecovery>(), nullptr);
         },
         {},
         {}},
        // Last: the whole one moves the session to the redirect port.
        {testserver::server_ip({127, 0, 0, 1}, server->redirect_port(), 100), [this] { char_select(2); }, {}, {}},
    };
    for (const auto& c : cases) {
        const size_t length = c.whole.body().size() - 2;
        const auto state = [&] { return ui_state() + (c.detail ? " | " + c.detail() : ""); };
        for (size_t n = 1; n <= length; ++n) {
            if (c.whole_cuts.count(n) != 0)
                continue;
            c.open();
            const std::string before = state();
            deliver(cut(c.whole, n));
            EXPECT_EQ(state(), before) << "opcode " << c.whole.opcode() << " cut by " << n;
        }
        c.open();
        const std::string before = state();
        deliver(c.whole);
        EXPECT_NE(state(), before) << "opcode " << c.whole.opcode() << " whole";
    }
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

TEST_F(LoginHandlers, DeleteAnswers) {
    const struct {
        int8_t result;
        uint16_t notice;
    } cases[] = {{10, 11}, {20, 93}, {7, 18}};
    open_login_state();
    UI::get().emplace<UICharSelect>(std::vector<CharEntry>(), 0, 3, 2);
    for (const auto& c : cases) {
        deliver(testserver::delete_result(5, c.result));
        ASSERT_NE(notice(), nullptr);
        EXPECT_EQ(notice()->get_id(), c.notice);
    }
}

TEST_F(LoginHandlers, SecondaryPasswordCheckAndSmallAnswers) {
    open_login_state();
    UI::get().disable();
    deliver(std::move(Packet(28).i8(1)));
    EXPECT_TRUE(UI::get().is_enabled());
    deliver(std::move(Packet(28).i8(0)));
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->get_id(), 93);

    // Empty relog and gender answers do nothing; the last world needs the world select.
    const size_t connects = Session::get().connect_count();
    deliver(Packet(22));
    deliver(Packet(58));
    deliver(std::move(Packet(26).i32(3)));
    EXPECT_EQ(Configuration::get().get_world(), 0);
    EXPECT_EQ(Session::get().connect_count(), connects);
    UI::get().emplace<UIWorldSelect>();
    deliver(std::move(Packet(26).i32(0x103)));
    EXPECT_EQ(Configuration::get().get_world(), 3);
    deliver(std::move(Packet(27).i8(2).i32(-1).i32(1).str("busy")));
}

TEST_F(LoginHandlers, ServerAddressMovesToTheChannelServerAndLogsIn) {
    server = std::make_unique<testserver::TestServer>();
    server->start("accept\nexpect 35 end\nsend 12 zero:2 hex:7f000001 i16:$redirect_port i32:4242\n"
                  "accept redirect\nexpect 20 i32:4242 end\n");
    testserver::configure_client(*server);
    ASSERT_EQ(Session::get().init().code, 0);
    open_login_state();
    const testserver::Result result = finish_server();
    EXPECT_TRUE(result.passed) << result.report();
}

}  // namespace
}  // namespace pq
