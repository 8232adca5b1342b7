// Windows the server shows come to the front as the ones the player opens,
// through the dispatcher; and the chat log leaves the status bar's buttons
// their clicks.
#include "game_state_fixture.h"

#include "../../support/app_temp_dir.h"
#include "../../support/process_state.h"
#include "../../support/ui_widget_fixture.h"

#include "app/core/constants.h"
#include "app/game_clock.h"
#include "character/quill_bounty_state.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "net/handlers/handler_registry.h"
#include "net/packet_dispatcher.h"
#include "testserver/field_wire.h"
#include "testserver/room_wire.h"
#include "ui/framework/notifications.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/commerce/ui_owl.h"
#include "ui/windows/commerce/ui_shop.h"
#include "ui/windows/commerce/ui_storage.h"
#include "ui/windows/hud/ui_status_bar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pq {
namespace {

namespace ts = testserver;
using test::TypedWindow;

// The game state of the start windows as test windows over a fresh Stage,
// with every handler registered, in a fresh folder.
class DispatchedGame {
public:
    // The members are built before this body runs, so the start windows are already open when the
    // Stage and the shared states are replaced. The clock stands still at one value, so no time
    // passes during a case.
    DispatchedGame() {
        test::renew<Stage>();
        test::renew<Notifications>();
        QuillBountyState::get().reset_list();
        GameClock::set_source([] { return int64_t{1000000}; });
        register_handlers(dispatcher);
    }
    // Runs while the windows are still alive, because members are destroyed after the body. It
    // puts back what the whole process shares: the bounty list, the clock source and the
    // notifications.
    ~DispatchedGame() {
        QuillBountyState::get().reset_list();
        GameClock::set_source(nullptr);
        test::renew<Notifications>();
    }

    void dispatch(const ts::Packet& packet) {
        // The dispatcher reads signed bytes, so the body is copied; the copy has to live until
        // dispatch() returns.
        const std::vector<int8_t> bytes(packet.body().begin(), packet.body().end());
        dispatcher.dispatch(bytes.data(), bytes.size());
    }
    // The windows a player has opened meanwhile.
    void open_players_windows() {
        // Three more windows, opened after the one under test. Without them it could be last in
        // the z-order by chance and the check would pass without any raising.
        UI::get().emplace<TypedWindow<UIElement::BUDDYLIST, true>>(&fx.events);
        UI::get().emplace<TypedWindow<UIElement::ITEMINVENTORY, true>>(&fx.events);
        UI::get().emplace<TypedWindow<UIElement::EQUIPINVENTORY, true>>(&fx.events);
    }

    // Declared first, so the folder exists before the fixture and the dispatcher are built and
    // goes away after them.
    test::AppTempDir dir;
    test::GameFixture fx{test::test_start_windows()};
    PacketDispatcher dispatcher;
};

ts::Packet bounty_board_open() {
    ts::Packet packet(427);
    // The chained calls append to the packet, so their order is the order of the fields on the
    // wire.
    packet.i8(0).i8(1).i32(0).i32(0).i32(0).i16(0);
    return packet;
}

// The owl's answer to a search: no shop sells the item.
ts::Packet owl_search_answer() {
    ts::Packet packet(70);
    packet.i8(6).i32(0).i32(2000000).i32(0);
    return packet;
}

// The unnamed parameter gives it the signature of ShownCase::before, so it can stand in the table
// by name.
void open_owl(DispatchedGame&) {
    UI::get().emplace<UIOwl>(int16_t{2}, int32_t{5230000});
}

ts::Packet npc_dialogue() {
    ts::Packet packet(304);
    packet.i8(4).i32(9010000).i8(0).i8(0).str("Hello there");
    return packet;
}

// Two real windows in place of the test ones. The chat bar comes second and so lies in front,
// which makes it the first to be asked about a click where the two overlap.
const UIStateGame::StartWindow BAR_AND_CHAT[] = {
    {UIElement::STATUSBAR, "UIStatusBar", [](UIStateGame& s) { s.emplace<UIStatusBar>(); }},
    {UIElement::CHATBAR, "UIChatBar",
     [](UIStateGame& s) { s.emplace<UIChatBar>(Point<int16_t>(512, ui_screen_size().y())); }},
};

// The recording renderer; on demand, the classic status bar at 800 x 600
// under a real chat bar, whose log box reaches over the bar's row of buttons.
class WindowFront : public test::WidgetTest {
protected:
    // The order matters: the pictures have to be in nx_ui and the screen size set before the
    // fixture opens the windows, because the chat bar takes its position from the size at that
    // moment.
    void open_bar_and_chat() {
        NxWriter writer;
        NxWriter::Node& skin = writer.root()["StatusBar.img"];
        test::put_picture(skin["base"]["backgrnd"], 64, 71);
        for (const char* button : {"StatKey", "InvenKey", "EquipKey", "SkillKey", "KeySet", "QuickSlot", "QuickSlotD",
                                   "BtMenu", "BtShort", "BtTrade", "BtParty", "BtTeam"})
            test::put_button_states(skin[button], 24, 24);
        nx_ui = open(writer, "UI.nx");
        ASSERT_TRUE(Constants::get().set_uiscale(1.0f));
        Constants::get().set_viewwidth(800);
        Constants::get().set_viewheight(600);
        fx = std::make_unique<test::GameFixture>(BAR_AND_CHAT);
    }
    void TearDown() override {
        // The windows go first, while the pictures and the constants they were built with are
        // still in place. For a case that did not open them this does nothing.
        fx.reset();
        test::renew<Constants>();
        WidgetTest::TearDown();
    }

    // Needs the status bar to be open. The bounds are taken at the bar's position, so the result
    // is a screen point: a box from 300 to 324 gives x = 312. The sums are computed as int, hence
    // the casts back.
    Point<int16_t> button_centre(uint16_t id) {
        const UIElement* bar = fx->state().get(UIElement::STATUSBAR);
        const Rectangle<int16_t> box =
            dynamic_cast<const UIStatusBar*>(bar)->get_button(id)->bounds(bar->get_position());
        return {static_cast<int16_t>((box.left() + box.right()) / 2),
                static_cast<int16_t>((box.top() + box.bottom()) / 2)};
    }

    test::AppTempDir work_dir;
    std::unique_ptr<test::GameFixture> fx;
};

struct ShownCase {
    const char* name;
    UIElement::Type type;
    // Leaves the window as the player last saw it: none yet, or hidden.
    std::function<void(DispatchedGame&)> before;
    // A function and not a finished packet, so the packet is built when its row runs.
    std::function<ts::Packet()> packet;
};

// Hides the window but leaves it in its slot, so the handler later meets an existing, inactive
// window. A failed ASSERT leaves just this helper, not the calling case.
void hide(UIElement::Type type) {
    UIElement* window = UI::get().get_state().get(type);
    ASSERT_NE(window, nullptr);
    window->deactivate();
}

TEST_F(WindowFront, AWindowAPacketShowsComesToTheFront) {
    // The rows start from different situations: no window yet, a hidden one, or, for the first owl
    // row, one that is visible but covered. All must end with the window active and in front.
    const ShownCase cases[] = {
        {"shop", UIElement::SHOP,
         [](DispatchedGame&) {
             // The shop waits hidden from the start of the game.
             UI::get().remove(UIElement::SHOP);
             // The start windows put a test window into the SHOP slot; it has been removed so that
             // the real shop can be built there from the Stage's player.
             Player& player = Stage::get().get_player();
             UI::get().emplace<UIShop>(player.get_look(), player.get_inventory());
         },
         [] {
             ts::Packet packet(305);
             packet.i32(9010000).i16(0);
             return packet;
         }},
        {"wanted board shown again", UIElement::WANTEDBOARD,
         [](DispatchedGame& game) {
             game.dispatch(bounty_board_open());
             hide(UIElement::WANTEDBOARD);
         },
         bounty_board_open},
        {"guild board shown again", UIElement::GUILDBBS,
         [](DispatchedGame& game) {
             // The temporary packet lives until the end of the full expression, so dispatch() can
             // read it.
             game.dispatch(std::move(ts::Packet(59).i8(0)));
             hide(UIElement::GUILDBBS);
         },
         [] { return std::move(ts::Packet(59).i8(0)); }},
        {"storage visited again", UIElement::STORAGE,
         [](DispatchedGame& game) {
             game.dispatch(ts::storage_opened(1002002, 24, 0, {}));
             hide(UIElement::STORAGE);
         },
         [] { return ts::storage_opened(1002002, 24, 0, {}); }},
        {"NPC talk", UIElement::NPCTALK, [](DispatchedGame&) {}, npc_dialogue},
        {"trade room", UIElement::TRADE, [](DispatchedGame&) {},
         [] { return ts::trade_room(0, ts::WireRoomVisitor{0, {}, "Rowan"}, std::nullopt); }},
        {"personal shop room", UIElement::PERSONALSHOP, [](DispatchedGame&) {},
         [] { return ts::personal_shop_room(ts::WirePersonalShop{}); }},
        {"hired merchant room", UIElement::HIREDMERCHANT, [](DispatchedGame&) {},
         [] { return ts::merchant_room(ts::WireMerchantRoom{}); }},
        {"owl search answered", UIElement::OWL, open_owl, owl_search_answer},
        {"owl search answered after the owl was closed", UIElement::OWL,
         [](DispatchedGame& game) {
             open_owl(game);
             hide(UIElement::OWL);
         },
         owl_search_answer},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game per row, so a window left by one row cannot lie in the z-order of the next.
        DispatchedGame game;
        c.before(game);
        // Has to come after before() and ahead of the packet: the window under test must start out
        // behind these.
        game.open_players_windows();

        game.dispatch(c.packet());
        const UIElement* window = UI::get().get_state().get(c.type);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->is_active());
        EXPECT_EQ(game.fx.state().get_zorder().back(), c.type);
    }
}


TEST_F(WindowFront, TheChatLogTakesNoPressOverTheStatusBarsButtons) {
    open_bar_and_chat();
    auto* bar = UI::get().get_element<UIStatusBar>();
    auto* chat = UI::get().get_element<UIChatBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(bar->is_classic());
    const Point<int16_t> trade = button_centre(UIStatusBar::BT_MTS);
    // If the button lay beyond the log's box, the click would miss the chat bar and the case would
    // prove nothing.
    ASSERT_LT(trade.x(), 500) << "the log's box reaches over the button";

    // The chat bar is in front here, so the press reaches the button only if the log declines it.
    fx->click(trade.x(), trade.y());
    const UIElement* market = fx->state().get(UIElement::TRADECENTER);
    ASSERT_NE(market, nullptr) << "the trade centre button took the press";
    EXPECT_TRUE(market->is_active());

    // Beside the buttons the log keeps its presses.
    fx->move(100, static_cast<int16_t>(trade.y() - 120));
    // 120 above the button's centre there is no button, so the chat bar takes the press. The grab
    // is read while the button is still down.
    fx->press();
    EXPECT_EQ(fx->state().get_grabbed(), chat);
    fx->release();
}

}  // namespace
}  // namespace pq
