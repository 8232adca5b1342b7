/*
 * Drives the UI state of the running game through GameFixture and checks window order, focus,
 * sounds, drags, tooltips and drawing. Many cases fill the slots with TypedWindow objects that
 * write lines such as "w24 update" or "~w92" into the fixture's event log, so the order of calls
 * and the moment of deletion can be compared as text. Removing or replacing a window takes two
 * steps: the slot changes at once, while the old object lives on until the next update(). Calls
 * such as take_sounds() and events.clear() split a case into phases, so moving them changes what
 * the later checks see. The last case uses Timer alone, with a clock of its own.
 */
#include "game_state_fixture.h"

#include "app/core/constants.h"
#include "app/timer.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/hud/ui_auto_play_bar.h"
#include "ui/windows/hud/ui_buff_list.h"
#include "ui/windows/hud/ui_pet_loot_menu.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/maps/ui_mini_map.h"
#include "ui/windows/party/ui_party_hud.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

using test::EventLog;
using test::GameFixture;
using test::TypedWindow;
using Types = std::vector<UIElement::Type>;

// The z-order runs from back to front. The shop keeps the focus although three windows lie in
// front of it, so a window that does not ask for the focus leaves it where it is.
TEST(UIStateGame, StartWindowsOpenInOrderWithTheShopFocused) {
    GameFixture fx(test::test_start_windows());
    UIStateGame& state = fx.state();
    EXPECT_EQ(state.get_zorder(), (Types{UIElement::STATUSMESSENGER, UIElement::STATUSBAR, UIElement::CHATBAR,
                                         UIElement::MINIMAP, UIElement::BUFFLIST, UIElement::SHOP,
                                         UIElement::PARTYHUD, UIElement::AUTOPLAYBAR, UIElement::QUESTTRACKER}));
    EXPECT_EQ(state.get_focused(), UIElement::SHOP);
    // Only the party HUD and the auto-play bar are not silent; their cursor
    // refreshes reach the state the UI held while the game state was built.
    EXPECT_EQ(fx.game.take_sounds(), (std::vector<Sound::Name>{Sound::MenuUp, Sound::MenuUp}));
    EXPECT_EQ(fx.events_with("state cursor").size(), 2u);
}

// The list holds nine types but eight reach the z-order: the SHOP entry leaves no window behind.
// That is also why the focus ends as NONE here, while the case above, with a test window for the
// shop, ends with SHOP.
TEST(UIStateGame, TheStartListKeepsEveryEntryAndOpensTheWrittenClasses) {
    const auto list = UIStateGame::start_windows();
    Types types;
    for (const auto& entry : list)
        types.push_back(entry.type);
    EXPECT_EQ(types, (Types{UIElement::STATUSMESSENGER, UIElement::STATUSBAR, UIElement::CHATBAR, UIElement::MINIMAP,
                            UIElement::BUFFLIST, UIElement::SHOP, UIElement::PARTYHUD, UIElement::AUTOPLAYBAR,
                            UIElement::QUESTTRACKER}));

    GameFixture fx(list);
    UIStateGame& state = fx.state();
    EXPECT_EQ(state.get_zorder(), (Types{UIElement::STATUSMESSENGER, UIElement::STATUSBAR, UIElement::CHATBAR,
                                         UIElement::MINIMAP, UIElement::BUFFLIST, UIElement::PARTYHUD,
                                         UIElement::AUTOPLAYBAR, UIElement::QUESTTRACKER}));
    EXPECT_NE(fx.ui().get_element<UIMiniMap>(), nullptr);
    EXPECT_NE(fx.ui().get_element<UIBuffList>(), nullptr);
    EXPECT_NE(fx.ui().get_element<UIAutoPlayBar>(), nullptr);
    EXPECT_NE(fx.ui().get_element<UIPartyHUD>(), nullptr);
    EXPECT_NE(fx.ui().get_element<UIStatusMessenger>(), nullptr);
    EXPECT_EQ(state.get_focused(), UIElement::NONE);
    EXPECT_NE(fx.ui().get_element<UIStatusBar>(), nullptr);
    auto* chatbar = fx.ui().get_element<UIChatBar>();
    ASSERT_NE(chatbar, nullptr);
    // The expected y is read from the current screen size and not written as a number, so the
    // check holds at whatever size the process runs.
    EXPECT_EQ(chatbar->get_position(), Point<int16_t>(512, ui_screen_size().y()));
    // The party HUD and the auto-play bar are the start windows that are not silent.
    EXPECT_EQ(fx.game.take_sounds(), (std::vector<Sound::Name>{Sound::MenuUp, Sound::MenuUp}));
}

TEST(UIStateGame, SilentTypesAndTheIconAndTooltipOwners) {
    // Walks all types below NUM_TYPES, so a type that turns silent, or stops being silent, fails
    // here with its number printed.
    for (int32_t type = 0; type < UIElement::NUM_TYPES; ++type) {
        // Plain numbers instead of enumerators: renumbering the enum fails this case too. 16, 17
        // and 18 are the status messenger, the status bar and the chat bar, as the "draw" lines
        // further down show.
        const bool silent = type == 16 || type == 17 || type == 18 || type == 19 || type == 21 || type == 22 ||
                            type == 30 || type == 94;
        EXPECT_EQ(UIStateGame::is_silent(static_cast<UIElement::Type>(type)), silent) << type;
    }
    EXPECT_EQ(UIStateGame::icon_owner(Icon::NONE), UIElement::NONE);
    EXPECT_EQ(UIStateGame::icon_owner(Icon::SKILL), UIElement::SKILLBOOK);
    EXPECT_EQ(UIStateGame::icon_owner(Icon::EQUIP), UIElement::EQUIPINVENTORY);
    EXPECT_EQ(UIStateGame::icon_owner(Icon::ITEM), UIElement::ITEMINVENTORY);
    EXPECT_EQ(UIStateGame::icon_owner(Icon::KEY), UIElement::KEYCONFIG);
    // A macro icon has no owner window, so its drag cannot be ended by looking up the owner.
    // WindowWithIcon below uses this kind, which leaves the window that holds the icon as the one
    // thing that can end the drag.
    EXPECT_EQ(UIStateGame::icon_owner(Icon::MACRO), UIElement::NONE);

    // Pairs of tooltip parent and window type: {2, 24} says that a tooltip of parent 2 belongs to
    // type 24, the item inventory. 15 and the negative -1 have no window and must give 0, as
    // parent 0 does, instead of reading outside a table.
    const std::pair<int32_t, int32_t> owners[] = {{0, 0},   {1, 25},  {2, 24},  {3, 26},  {4, 22},
                                                  {5, 35},  {6, 91},  {7, 36},  {8, 28},  {9, 30},
                                                  {10, 19}, {11, 39}, {12, 23}, {13, 89}, {14, 17},
                                                  {15, 0},  {-1, 0}};
    for (const auto& [parent, window] : owners)
        EXPECT_EQ(UIStateGame::tooltip_parent_window(static_cast<Tooltip::Parent>(parent)), window) << parent;
}

// Right-clicks at one point with one condition changed each time: no pet, a pet covered by a
// window, then the pet alone. rightclick() takes no position and works with the one move() left,
// which is why the menu must open at 300,200.
TEST(UIStateGame, ARightClickOnThePlayersPetWhereNoWindowIsOpensItsLootMenu) {
    GameFixture fx;
    fx.move(300, 200);
    fx.ui().rightclick();
    EXPECT_EQ(fx.ui().get_element<UIPetLootMenu>(), nullptr);

    fx.game.pet_under_cursor = true;
    // A window under the cursor takes the right-click.
    fx.state().emplace<TypedWindow<UIElement::STATSINFO>>(&fx.events, Point<int16_t>(250, 150));
    fx.ui().rightclick();
    EXPECT_EQ(fx.ui().get_element<UIPetLootMenu>(), nullptr);
    // The slot is empty as soon as remove() returns, so the next right-click finds no window there
    // even without an update() in between.
    fx.ui().remove(UIElement::STATSINFO);
    fx.ui().rightclick();
    auto* menu = fx.ui().get_element<UIPetLootMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->get_position(), Point<int16_t>(300, 200));
}

// The second template argument of TypedWindow asks for toggling and the third for the focus. With
// toggling, emplace() on a filled slot returns the window already there with its active state
// flipped, and builds no new one.
TEST(UIStateGame, ToggledWindowsHideAndShowWithTheirSounds) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    using Stats = TypedWindow<UIElement::STATSINFO, true, false>;
    using WorldMap = TypedWindow<UIElement::WORLDMAP, true, false>;
    using Other = TypedWindow<UIElement::ITEMINVENTORY, true, false>;

    Stats* stats = state.emplace<Stats>(&fx.events);
    state.emplace<Other>(&fx.events);
    // take_sounds() empties the record as it reads it, so the next check sees just what was played
    // since. Without this call the two MenuUp entries would turn up in the MenuDown check.
    EXPECT_EQ(fx.game.take_sounds(), (std::vector<Sound::Name>{Sound::MenuUp, Sound::MenuUp}));

    // Second request: hidden, kept in its slot, moved to the front.
    EXPECT_EQ(state.emplace<Stats>(&fx.events), stats);
    EXPECT_FALSE(stats->is_active());
    // A hidden window keeps a place in the z-order. STATSINFO was opened first and would be listed
    // first had the request not moved it.
    EXPECT_EQ(state.get_zorder(), (Types{UIElement::ITEMINVENTORY, UIElement::STATSINFO}));
    EXPECT_EQ(fx.game.take_sounds(), std::vector<Sound::Name>{Sound::MenuDown});
    EXPECT_EQ(state.emplace<Stats>(&fx.events), stats);
    EXPECT_TRUE(stats->is_active());
    EXPECT_EQ(fx.game.take_sounds(), std::vector<Sound::Name>{Sound::MenuUp});

    // The world map has its own pair of sounds. Three requests open, hide and show it, so it ends
    // visible.
    state.emplace<WorldMap>(&fx.events);
    state.emplace<WorldMap>(&fx.events);
    state.emplace<WorldMap>(&fx.events);
    EXPECT_EQ(fx.game.take_sounds(),
              (std::vector<Sound::Name>{Sound::WorldmapOpen, Sound::WorldmapClose, Sound::WorldmapOpen}));

    // A silent type opens without sound; the UI's own form never plays one.
    state.emplace<TypedWindow<UIElement::MINIMAP, true, false>>(&fx.events);
    fx.ui().emplace<TypedWindow<UIElement::CHARINFO, true, false>>(&fx.events);
    EXPECT_TRUE(fx.game.take_sounds().empty());
}

// Without toggling, the second request puts a new object into the slot. The old one is switched
// off but stays allocated, so a caller further up the stack may still hold a pointer to it until
// update() runs.
TEST(UIStateGame, AWindowThatIsNotToggledIsReplacedAndDeletedAtTheNextUpdate) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    using Card = TypedWindow<UIElement::MONSTERCARD, false, false>;
    Card* first = state.emplace<Card>(&fx.events);
    state.emplace<TypedWindow<UIElement::STATSINFO>>(&fx.events);
    Card* second = state.emplace<Card>(&fx.events);
    // Both objects exist at this moment, so they cannot share an address. Had the first been freed
    // before the second was built, the allocator could have handed out the same memory again.
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->is_active());
    // The replacement counts as the newest window: it goes in front of STATSINFO, which was opened
    // between the two cards.
    EXPECT_EQ(state.get_zorder().back(), UIElement::MONSTERCARD);
    EXPECT_TRUE(fx.events_with("~w92").empty());
    state.update();
    // One line, not two: the first card is gone and the second still lives in its slot.
    EXPECT_EQ(fx.events_with("~w92").size(), 1u);
}

// The handler removes the window it belongs to. Deleting the object inside remove() would leave
// the rest of the handler working on freed memory, so deletion waits for update().
TEST(UIStateGame, AWindowMayRemoveItselfInsideItsOwnHandler) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    using Focused = TypedWindow<UIElement::STATSINFO, false, true>;
    Focused* window = state.emplace<Focused>(&fx.events);
    // The callable is stored in the window itself, so freeing the window during the call would
    // destroy the running lambda along with it.
    window->on_key = [&] {
        fx.ui().remove(UIElement::STATSINFO);
        // Still alive: its members may be used until the handler returns.
        EXPECT_FALSE(window->is_active());
        EXPECT_EQ(window->get_type(), UIElement::STATSINFO);
    };
    state.send_key(KeyType::MENU, 2, true, false);
    EXPECT_EQ(state.get(UIElement::STATSINFO), nullptr);
    EXPECT_EQ(state.get_focused(), UIElement::NONE);
    EXPECT_TRUE(state.get_zorder().empty());
    EXPECT_TRUE(fx.events_with("~w23").empty());
    state.update();
    EXPECT_EQ(fx.events_with("~w23").size(), 1u);
}

// The second remove() meets an empty slot, and 500, -3 and 96 lie outside the slots. Such types
// can come from a cast number, so they must be refused before they are used as an index.
TEST(UIStateGame, RemovingAnEmptySlotStillDropsFocusAndOrder) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    state.emplace<TypedWindow<UIElement::STATSINFO, false, true>>(&fx.events);
    state.remove(UIElement::STATSINFO);
    state.remove(UIElement::STATSINFO);
    state.remove(static_cast<UIElement::Type>(500));
    EXPECT_EQ(state.get(static_cast<UIElement::Type>(-3)), nullptr);
    // An index of NUM_TYPES, one past the last slot, is how pre_add() says no; a caller has to
    // test for it before storing a window. The request also asks for the focus, and the next check
    // shows that a refused one does not get it.
    EXPECT_EQ(state.pre_add(static_cast<UIElement::Type>(96), false, true).index, size_t{UIElement::NUM_TYPES});
    EXPECT_EQ(state.get_focused(), UIElement::NONE);
}

// update() compares the screen size with the one the state last saw and replaces the status bar
// when they differ. The first update() runs with the size unchanged and has to leave the bar
// alone.
TEST(UIStateGame, AScreenSizeChangeRebuildsTheStatusBarOnce) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    state.emplace<TypedWindow<UIElement::ITEMINVENTORY>>(&fx.events);
    state.emplace<UIStatusBar>();
    UIElement* old_bar = state.get(UIElement::STATUSBAR);
    state.update();
    EXPECT_EQ(state.get(UIElement::STATUSBAR), old_bar);

    Constants& constants = Constants::get();
    // Constants is shared by the whole process. The width is saved here and put back straight
    // after the update, or later cases would run on a screen 64 wider.
    const int16_t width = constants.get_viewwidth();
    constants.set_viewwidth(static_cast<int16_t>(width + 64));
    const Point<int16_t> wider = ui_screen_size();
    fx.events.clear();
    state.update();
    constants.set_viewwidth(width);

    EXPECT_NE(state.get(UIElement::STATUSBAR), nullptr);
    EXPECT_NE(state.get(UIElement::STATUSBAR), old_bar);
    // The rebuilt bar is a newly opened window for the z-order, so it lands in front of the
    // inventory that was opened before it.
    EXPECT_EQ(state.get_zorder().back(), UIElement::STATUSBAR);
    // Compared with the saved size, because the width has been reset by now and ui_screen_size()
    // gives the first size again.
    EXPECT_EQ(state.get_ui_size(), wider);
    // The inventory is stepped once and is not rebuilt, which would have logged more. The status
    // bar is the real class and writes nothing to this log.
    EXPECT_EQ(fx.events, (EventLog{"w24 update"}));
    state.update();  // back to the first size: once more
    EXPECT_EQ(state.get_ui_size(), ui_screen_size());
}

// A window that says when it is drawn.
class DrawnWindow : public TypedWindow<UIElement::ITEMINVENTORY> {
public:
    // The base class is tied to ITEMINVENTORY at compile time. Keeping the type in a field and
    // overriding get_type() lets one class fill a slot of whatever type a loop hands it.
    DrawnWindow(UIElement::Type type, EventLog* log) : TypedWindow(log), type_(type), log_(log) {}
    Type get_type() const override { return type_; }
    void draw(float) const override { log_->push_back("draw " + std::to_string(type_)); }

private:
    Type type_;
    // Borrowed, not owned: the log has to outlive the window.
    EventLog* log_;
};

TEST(UIStateGame, DrawsInOrderWithoutTheBannerAndInactiveWindows) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    for (UIElement::Type type : {UIElement::AVATARBANNER, UIElement::STATSINFO, UIElement::SKILLBOOK,
                                 UIElement::ITEMINVENTORY}) {
        // pre_add() readies the slot and the z-order and leaves it to the caller to store the
        // window. Used directly, it takes the type as a run-time value, while emplace() takes it
        // from the class.
        auto slot = state.pre_add(type, false, false);
        (*slot.elements)[slot.index] = std::make_unique<DrawnWindow>(type, &fx.events);
    }
    state.get(UIElement::SKILLBOOK)->deactivate();
    fx.events.clear();
    state.draw(1.0f, {10, 10});
    // Four windows were installed: the banner is left out because of its type and SKILLBOOK
    // because it is inactive, which leaves 23 and 24.
    EXPECT_EQ(fx.events, (EventLog{"draw 23", "draw 24"}));
}

// The chat bar's box overlaps the status bar's gauges (the energy bar among
// them): the bar is drawn right after the chat bar, also once the chat bar
// has been raised, while the chat bar stays in front for the mouse.
TEST(UIStateGame, TheStatusBarIsDrawnOverTheChatBarThatKeepsTheClicks) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    for (UIElement::Type type :
         {UIElement::STATUSMESSENGER, UIElement::STATUSBAR, UIElement::CHATBAR, UIElement::ITEMINVENTORY}) {
        auto slot = state.pre_add(type, false, false);
        (*slot.elements)[slot.index] = std::make_unique<DrawnWindow>(type, &fx.events);
    }
    fx.events.clear();
    state.draw(1.0f, {10, 10});
    // In the z-order 17 comes before 18. Drawing holds 17 back until 18 is done and leaves 16 and
    // 24 in their places.
    EXPECT_EQ(fx.events, (EventLog{"draw 16", "draw 18", "draw 17", "draw 24"}));
    // The swap is made for drawing alone. If draw() reordered the vector itself, the status bar
    // would come in front of the chat bar for the mouse as well.
    EXPECT_EQ(state.get_zorder(), (Types{UIElement::STATUSMESSENGER, UIElement::STATUSBAR, UIElement::CHATBAR,
                                         UIElement::ITEMINVENTORY}));
    // The inventory covers 10,10 too and would be found first, so it is hidden for this one lookup
    // and shown again afterwards.
    state.get(UIElement::ITEMINVENTORY)->deactivate();
    EXPECT_EQ(state.get_front(Point<int16_t>(10, 10)), state.get(UIElement::CHATBAR));
    state.get(UIElement::ITEMINVENTORY)->make_active();

    // Shown again after a toggle, the chat bar moves to the front; the bar
    // follows it.
    state.pre_add(UIElement::CHATBAR, true, false);
    // The request before this one hid the chat bar and this one shows it. Toggling happens inside
    // pre_add(), so no window has to be stored afterwards.
    state.pre_add(UIElement::CHATBAR, true, false);
    ASSERT_EQ(state.get_zorder().back(), UIElement::CHATBAR);
    fx.events.clear();
    state.draw(1.0f, {10, 10});
    // The z-order is now 16, 17, 24, 18. The status bar waits past 24 for the chat bar and so is
    // drawn last.
    EXPECT_EQ(fx.events, (EventLog{"draw 16", "draw 24", "draw 18", "draw 17"}));

    // Behind a hidden chat bar the bar is still drawn.
    state.get(UIElement::CHATBAR)->deactivate();
    fx.events.clear();
    state.draw(1.0f, {10, 10});
    // The hidden chat bar still marks the place: 17 comes after 24, where 18 stands in the
    // z-order, and does not fall back to its own place before 24.
    EXPECT_EQ(fx.events, (EventLog{"draw 16", "draw 24", "draw 17"}));
}

TEST(UIStateGame, FrontWindowLookups) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    // The two boxes overlap at 60,60, while 10,10 lies in this one alone and 400,400 in neither.
    auto* back = state.emplace<TypedWindow<UIElement::SKILLBOOK>>(&fx.events, Point<int16_t>(0, 0));
    auto* front = state.emplace<TypedWindow<UIElement::STATSINFO>>(&fx.events, Point<int16_t>(50, 50));
    EXPECT_EQ(state.get_front(Point<int16_t>(60, 60)), front);
    EXPECT_EQ(state.get_front(Point<int16_t>(10, 10)), back);
    front->deactivate();
    EXPECT_EQ(state.get_front(Point<int16_t>(60, 60)), back);
    EXPECT_EQ(state.get_front(Point<int16_t>(400, 400)), nullptr);

    auto* npctalk = state.emplace<TypedWindow<UIElement::NPCTALK>>(&fx.events);
    auto* shop = state.emplace<TypedWindow<UIElement::SHOP>>(&fx.events);
    npctalk->deactivate();
    EXPECT_EQ(state.get_front(Types{UIElement::NPCTALK, UIElement::SHOP}), shop);
    shop->deactivate();
    // SKILLBOOK is still open and active, but it is not in the list, so the answer is null and not
    // just any front window.
    EXPECT_EQ(state.get_front(Types{UIElement::NPCTALK, UIElement::SHOP}), nullptr);
    // The z-order decides, not the order of the list; a window shown again
    // comes to the front.
    npctalk->make_active();
    shop->make_active();
    EXPECT_EQ(state.get_front(Types{UIElement::SHOP, UIElement::NPCTALK}), shop);
    EXPECT_EQ(state.get_front(Types{UIElement::NPCTALK, UIElement::SHOP}), shop);
}

// A tooltip is remembered by its parent and goes when the window that parent stands for is
// removed. Closing an unrelated window must leave it up; keeping it after its own window has gone
// would show a text that belongs to nothing.
TEST(UIStateGame, RemovingTheOwnerClearsItsTooltipOnly) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    state.emplace<TypedWindow<UIElement::STATUSBAR, true>>(&fx.events);
    state.emplace<TypedWindow<UIElement::ITEMINVENTORY>>(&fx.events);
    state.show_text(Tooltip::STATUSBAR, "Menu");
    state.remove(UIElement::ITEMINVENTORY);
    EXPECT_EQ(state.get_tooltip_parent(), Tooltip::STATUSBAR);
    EXPECT_NE(state.get_tooltip(), nullptr);
    state.remove(UIElement::STATUSBAR);
    EXPECT_EQ(state.get_tooltip_parent(), Tooltip::NONE);
    EXPECT_EQ(state.get_tooltip(), nullptr);
}

TEST(UIStateGame, ClosingTheWindowOfADraggedIconEndsTheDrag) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    int32_t stage_drops = 0;
    auto* items = state.emplace<TypedWindow<UIElement::ITEMINVENTORY, true>>(&fx.events, Point<int16_t>(0, 0));
    state.emplace<TypedWindow<UIElement::STATSINFO, true>>(&fx.events, Point<int16_t>(300, 0));
    // An ITEM icon is owned by ITEMINVENTORY according to icon_owner(). This one lives in the
    // function and not in the window, so it can still be asked about its drag at the end.
    Icon icon(std::make_unique<test::TestIconType>(Icon::ITEM, &stage_drops), Texture(), 1);
    icon.start_drag({0, 0});
    fx.move(10, 10);
    fx.ui().drag_icon(&icon);

    // Hiding another window leaves the drag; hiding the owner ends it.
    state.emplace<TypedWindow<UIElement::STATSINFO, true>>(&fx.events);
    EXPECT_EQ(state.get_dragged_icon(), &icon);
    state.emplace<TypedWindow<UIElement::ITEMINVENTORY, true>>(&fx.events);
    EXPECT_FALSE(items->is_active());
    EXPECT_EQ(state.get_dragged_icon(), nullptr);
    // Both sides have to let go: the state drops its pointer and the icon leaves its dragged
    // condition. Otherwise the icon would go on as if it hung on the cursor.
    EXPECT_FALSE(icon.get_drag());
}

// An icon that lives inside its window, as every real icon does; a press
// anywhere the window hears it starts the drag.
template <UIElement::Type T = UIElement::STORAGE, bool Focused = false>
class WindowWithIcon : public TypedWindow<T, false, Focused> {
public:
    WindowWithIcon(EventLog* log, int32_t* drops)
        : TypedWindow<T, false, Focused>(log, {0, 0}),
          icon(std::make_unique<test::TestIconType>(Icon::MACRO, drops), Texture(), 1) {}
    Cursor::State send_cursor(bool clicked, Point<int16_t> cursor) override {
        // There is no test against the window's box, so a focused window starts the drag even when
        // the cursor is elsewhere.
        if (clicked) {
            icon.start_drag({0, 0});
            UI::get().drag_icon(&icon);
        }
        return TypedWindow<T, false, Focused>::send_cursor(clicked, cursor);
    }
    // Held by value, so it dies with the window. The state knows it by address alone, and that
    // address must be dropped before the window is deleted.
    Icon icon;
};

TEST(UIStateGame, ADraggedIconEndsWithTheWindowThatHoldsIt) {
    GameFixture fx;
    UIStateGame& state = fx.state();
    int32_t drops = 0;
    // The default arguments give an unfocused STORAGE window, so it gets the press because it lies
    // under the cursor at 10,10.
    state.emplace<WindowWithIcon<>>(&fx.events, &drops);
    fx.move(10, 10);
    fx.press();
    fx.release();
    ASSERT_NE(state.get_dragged_icon(), nullptr);

    // The kind has no owner window; removing the holder must still end the
    // drag before the window (and its icon) is deleted.
    fx.ui().remove(UIElement::STORAGE);
    EXPECT_EQ(state.get_dragged_icon(), nullptr);
    // The window and its icon are freed here. The move, the click and the draw that follow would
    // reach freed memory if the state still pointed at the icon.
    state.update();
    fx.move(20, 20);
    fx.press();
    fx.release();
    state.draw(1.0f, {20, 20});
    // The click after the removal must not count as a drop of the icon that is gone.
    EXPECT_EQ(drops, 0);
}

// A focused window hears the cursor wherever it is: the drag it starts is
// its own, whatever window lies under the cursor, and ends with it.
TEST(UIStateGame, ADragFromAFocusedWindowEndsWithThatWindow) {
    const struct {
        const char* what;
        Point<int16_t> cursor;
    } cases[] = {{"another window in front under the cursor", {10, 10}}, {"no window under the cursor", {500, 400}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built inside the loop, so each row starts with empty slots and nothing under drag.
        GameFixture fx;
        UIStateGame& state = fx.state();
        int32_t drops = 0;
        state.emplace<WindowWithIcon<UIElement::SHOP, true>>(&fx.events, &drops);
        state.emplace<TypedWindow<UIElement::STATSINFO>>(&fx.events, Point<int16_t>(0, 0));
        // The case rests on this: without the focus, STATSINFO would take the press at 10,10 and
        // no drag would start.
        ASSERT_EQ(state.get_focused(), UIElement::SHOP);
        fx.move(c.cursor.x(), c.cursor.y());
        // The button stays down here, so the window goes away in the middle of a press; the case
        // above releases first.
        fx.press();
        ASSERT_NE(state.get_dragged_icon(), nullptr);

        fx.ui().remove(UIElement::SHOP);
        EXPECT_EQ(state.get_dragged_icon(), nullptr);
        state.update();
        state.draw(1.0f, c.cursor);
        EXPECT_EQ(drops, 0);
    }
}

TEST(UIStateGame, TimerGivesMicrosecondsSinceTheLastLap) {
    // Static, so the lambda can read it without a capture.
    static int64_t now = 0;
    Timer& timer = Timer::get();
    timer.set_clock([] { return now; });
    now = 8500000;
    // The clock counts nanoseconds and the first lap runs from 0, so 8,500,000 ns give 8,500
    // microseconds.
    EXPECT_EQ(timer.stop(), 8500);
    now += 999;
    EXPECT_EQ(timer.stop(), 0);  // truncated, and the lap began again
    now += 40000000;
    // start() begins a new lap without reading the old one. The 40,000,000 ns before it are
    // dropped, and the 1,001 ns after it give 1.
    timer.start();
    now += 1001;
    EXPECT_EQ(timer.stop(), 1);
    // Timer is shared by the process, so the lambda is taken out again; later cases would
    // otherwise read a clock that stands still.
    timer.set_clock(nullptr);
}

}  // namespace
}  // namespace pq
