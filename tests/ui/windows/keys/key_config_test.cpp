// The key configuration window on the real game state: dragging icons from
// the palette and between keys, unbinding, the default and Escape questions,
// the laptop picture, the nearest-key test and the quick-slot eyes. The
// key map change goes out through the recording host.
#include "ui/windows/keys/ui_key_config.h"

#include "../../../support/app_temp_dir.h"
#include "../../../support/key_config_archives.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "app/core/configuration.h"
#include "app/core/rectangle.h"
#include "app/core/settings.h"
#include "character/inventory/inventory.h"
#include "character/social/skill_book.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui_state_game.h"
#include "ui/windows/inventory/item_icon.h"
#include "ui/windows/hud/ui_status_bar.h"
#include "ui/windows/inventory/ui_item_inventory.h"
#include "ui/windows/keys/quick_bar_layout.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pq {
// Named, not anonymous: the test files compile in batches.
namespace key_config_cases {

using namespace test::key_items;
using Bytes = std::vector<uint8_t>;

// The host reports this as the player's id, and it comes back as the first field of the quick bar
// file.
constexpr int32_t PLAYER = 101;
// Key codes used here.
constexpr int32_t KEY_2 = 2;
// These are the key map's own codes, not GLFW's. Presses sent through UI::send_key use GLFW codes
// instead, as the Escape tests do.
constexpr int32_t KEY_E = 18;
constexpr int32_t KEY_R = 19;
constexpr int32_t KEY_I = 23;
constexpr int32_t KEY_O = 24;
constexpr int32_t KEY_A = 30;
constexpr int32_t KEY_LEFT_CTRL = 29;
constexpr int32_t KEY_RIGHT_CTRL = 85;
constexpr int32_t KEY_ESC = 84;
constexpr int32_t KEY_F1 = 59;
constexpr int32_t KEYPAD_0 = 93;

// Little-endian fields: {value, width in bytes}.
Bytes le(std::initializer_list<std::pair<int64_t, int>> fields) {
    // The low byte goes first: {135, 2} gives 87 00 in hex, and {214, 4} gives D6 00 00 00.
    Bytes out;
    for (const auto& [value, width] : fields)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    return out;
}

// A key map change with its entries {key, type, action}.
Bytes keymap_change(std::initializer_list<std::array<int32_t, 3>> entries) {
    // The head is ten bytes, 2 + 4 + 4, ending in the number of entries. Each entry adds nine, 4 +
    // 1 + 4, so a change of one key is 19 bytes. Entries are compared in the order given, so the
    // order of sending is tested too.
    Bytes out = le({{135, 2}, {0, 4}, {static_cast<int64_t>(entries.size()), 4}});
    for (const auto& entry : entries) {
        const Bytes part = le({{entry[0], 4}, {entry[1], 1}, {entry[2], 4}});
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Runs the window inside the real game state, with mouse and keyboard input going through UI.
// Edits land in the window's staged map first; tests compare that map, the keyboard's own mapping
// and the packets held by the recording host.
class KeyConfig : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        test::use_key_config_archives();
        // The quick bar layout is kept in a file, so it is reset before and after each test to
        // keep one test's eyes out of the next.
        reset_quick_bar_layout();
        // The window takes its first layout from this setting, and the positions in most tests are
        // those of the full keyboard.
        ASSERT_TRUE(Configuration::get<KeyConfigLayout>().set_string("Full"));
        ui = std::make_unique<test::UIFixture>();
        test::RecordingHost& host = recording_host();
        // The factory has to be in place before change_state(1) below, since state() relies on the
        // current state being a UIStateGame. The empty span means that no window is open at the
        // start.
        host.game_state = [] {
            return std::make_unique<UIStateGame>(std::span<const UIStateGame::StartWindow>{});
        };
        host.oid = PLAYER;
        // The host only borrows the inventory and skill book, which belong to this fixture.
        host.inventory = &inventory;
        host.skills = &skills;
        UI::get().change_state(1);
        // The keyboard is shared between tests; emptied here, it holds just what a test binds
        // itself.
        UI::get().get_keyboard().clear();
        for (InventoryType type : {InventoryType::USE, InventoryType::SETUP})
            inventory.set_slotmax(type, 24);
        const NxNode art = nx_ui["UIWindow2.img"]["KeyConfig"];
        // The names let a test find the eye pictures among the drawn quads.
        name(art["eye"]["on"], "eye on");
        name(art["eye"]["off"], "eye off");
    }
    // The game state is left first, while the fixture, inventory and skill book it works with
    // still exist. The layout setting is put back because the laptop tab saves it.
    void TearDown() override {
        UI::get().change_state(0);
        ui.reset();
        reset_quick_bar_layout();
        (void)Configuration::get<KeyConfigLayout>().set_string("Full");
        WidgetTest::TearDown();
    }

    // A cast to a reference throws std::bad_cast on a mismatch, so a wrong host or state fails the
    // test at once.
    test::RecordingHost& recording_host() { return dynamic_cast<test::RecordingHost&>(UI::get().host()); }
    UIStateGame& state() { return dynamic_cast<UIStateGame&>(UI::get().get_state()); }
    static void bind_on_keyboard(int32_t key, KeyType type, int32_t action) {
        // Key and type are narrowed to a byte each, while the action stays 32 bits wide because it
        // can be a skill or item id.
        UI::get().get_keyboard().assign(static_cast<uint8_t>(key), static_cast<uint8_t>(type), action);
    }

    // Opens the window as its key does.
    UIKeyConfig& open() {
        // This goes through the menu entry, so it toggles: called while the window is open, it
        // closes it. The element is found even when hidden. A missing one throws, because an
        // ASSERT macro can't be used in a function that returns a value.
        UIStateGame::menu_entry(9).open(state());
        auto* window = UI::get().get_element<UIKeyConfig>();
        if (window == nullptr)
            throw std::runtime_error("no key configuration");
        return *window;
    }
    // Valid only after the window has been opened once, as the pointer is not checked.
    UIKeyConfig& window() { return *UI::get().get_element<UIKeyConfig>(); }

    Point<int16_t> key_centre(int32_t code) {
        // The window's position is read on every call, so the point stays right after a layout tab
        // has moved the window.
        return window().get_position() + window().key_slot(code) + Point<int16_t>(16, 16);
    }
    Point<int16_t> cell_centre(int32_t action) {
        return window().get_position() + window().palette_cell(action) + Point<int16_t>(18, 18);
    }
    Point<int16_t> button_centre(uint16_t id) {
        // The middle comes from the button's bounds on screen, so it too follows a button that a
        // layout tab has shifted.
        const Rectangle<int16_t> box = window().get_button(id)->bounds(window().get_position());
        return {static_cast<int16_t>((box.left() + box.right()) / 2),
                static_cast<int16_t>((box.top() + box.bottom()) / 2)};
    }

    static void move(Point<int16_t> p) { UI::get().send_cursor(p); }
    static void click(Point<int16_t> p) {
        // The press and release carry no position of their own; they act where the cursor was last
        // sent.
        move(p);
        UI::get().send_cursor(true);
        UI::get().send_cursor(false);
    }
    // Picks an icon up with one click and drops it with the next.
    static void drag(Point<int16_t> from, Point<int16_t> to) {
        // The icon hangs on the cursor between the two clicks, held by the game state. A drop that
        // is accepted or consumed leaves get_dragged_icon null.
        click(from);
        click(to);
    }
    void answer(bool yes) {
        // An ASSERT returns from this helper alone, so after a failure here the calling test still
        // runs on.
        auto* notice = dynamic_cast<UIYesNo*>(state().get(UIElement::NOTICE));
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(notice->is_active());
        notice->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
    }
    std::string question() {
        auto* notice = dynamic_cast<UINotice*>(state().get(UIElement::NOTICE));
        // An empty string stands for no open question, which lets a test check that none was
        // asked.
        return notice != nullptr && notice->is_active() ? notice->get_message() : std::string();
    }
    std::vector<Bytes> packets() {
        std::vector<Bytes> out;
        for (const auto& packet : ui->host.packets)
            out.emplace_back(packet.begin(), packet.end());
        // The host's list is emptied, so each call gives just the packets sent since the one
        // before.
        ui->host.packets.clear();
        return out;
    }
    static KeyMapping staged(const UIKeyConfig& w, int32_t key) {
        auto it = w.get_staged_keys().find(key);
        // A key missing from the map reads as a default KeyMapping. Tests that need to prove a key
        // is gone ask count on the map instead.
        return it == w.get_staged_keys().end() ? KeyMapping() : it->second;
    }

    std::unique_ptr<test::UIFixture> ui;
    Inventory inventory;
    SkillBook skills;
};

TEST_F(KeyConfig, APaletteActionDraggedOntoAFreeKeyIsSentOnOk) {
    UIKeyConfig& w = open();
    // The window is centred: 774 by 398 on a 1280 by 720 screen puts its corner at (253, 161).
    EXPECT_EQ(w.get_position(), Point<int16_t>((1280 - 774) / 2, (720 - 398) / 2));
    ASSERT_TRUE(w.is_palette_icon_shown(1));
    drag(cell_centre(1), key_centre(KEY_I));
    EXPECT_EQ(staged(w, KEY_I), KeyMapping(KeyType::MENU, 1));
    // An action leaves the palette while a key holds it, so the same icon can't be picked up there
    // twice.
    EXPECT_FALSE(w.is_palette_icon_shown(1));
    EXPECT_TRUE(w.is_dirty());
    EXPECT_EQ(UI::get().get_keyboard().get_game_mapping(KEY_I), KeyMapping()) << "staged only";
    EXPECT_TRUE(packets().empty());

    click(button_centre(UIKeyConfig::BT_OK));
    // On the wire the type MENU is 4, so the entry reads key 23, type 4, action 1. The keyboard
    // takes the change on OK as well.
    EXPECT_EQ(packets(), std::vector<Bytes>{keymap_change({{KEY_I, 4, 1}})});
    EXPECT_EQ(UI::get().get_keyboard().get_game_mapping(KEY_I), KeyMapping(KeyType::MENU, 1));
    EXPECT_FALSE(w.is_active());
}

TEST_F(KeyConfig, AKeyDraggedOntoAnotherMovesItsBinding) {
    bind_on_keyboard(KEY_I, KeyType::MENU, 1);
    UIKeyConfig& w = open();
    drag(key_centre(KEY_I), key_centre(KEY_O));
    EXPECT_EQ(staged(w, KEY_O), KeyMapping(KeyType::MENU, 1));
    EXPECT_FALSE(w.get_staged_keys().count(KEY_I));
    click(button_centre(UIKeyConfig::BT_OK));
    // Changed keys come before removed ones, even though I (23) is lower than O (24). A removed
    // key is sent as type 0 with action 214.
    EXPECT_EQ(packets(), std::vector<Bytes>{keymap_change({{KEY_O, 4, 1}, {KEY_I, 0, 214}})});
    EXPECT_EQ(UI::get().get_keyboard().get_game_mapping(KEY_I), KeyMapping());
}

TEST_F(KeyConfig, AMappingOnBothKeysMovesOnlyTheDraggedOne) {
    bind_on_keyboard(44, KeyType::ACTION, 50);
    bind_on_keyboard(KEYPAD_0, KeyType::ACTION, 50);
    UIKeyConfig& w = open();
    // The same action sits on two keys, so the move has to clear the key the icon came from and
    // not look the mapping up by its action.
    drag(key_centre(KEYPAD_0), key_centre(KEY_A));
    EXPECT_EQ(staged(w, 44), KeyMapping(KeyType::ACTION, 50));
    EXPECT_EQ(staged(w, KEY_A), KeyMapping(KeyType::ACTION, 50));
    EXPECT_FALSE(w.get_staged_keys().count(KEYPAD_0));
}

TEST_F(KeyConfig, EitherControlKeyBindsBoth) {
    UIKeyConfig& w = open();
    // The drop is on the right control key alone, yet both codes are staged and both are sent, the
    // left one (29) before the right one (85).
    drag(cell_centre(53), key_centre(KEY_RIGHT_CTRL));
    EXPECT_EQ(staged(w, KEY_LEFT_CTRL), KeyMapping(KeyType::ACTION, 53));
    EXPECT_EQ(staged(w, KEY_RIGHT_CTRL), KeyMapping(KeyType::ACTION, 53));
    click(button_centre(UIKeyConfig::BT_OK));
    EXPECT_EQ(packets(), std::vector<Bytes>{keymap_change({{KEY_LEFT_CTRL, 5, 53}, {KEY_RIGHT_CTRL, 5, 53}})});
}

TEST_F(KeyConfig, ADropBelowTheKeyboardUnbindsAndShowsThePaletteIconAgain) {
    bind_on_keyboard(KEY_I, KeyType::MENU, 1);
    UIKeyConfig& w = open();
    EXPECT_FALSE(w.is_palette_icon_shown(1));
    // PALETTE_TOP is the first line that counts as below the keyboard; a key dropped there is
    // unbound.
    const Point<int16_t> below = w.get_position() + Point<int16_t>(700, UIKeyConfig::PALETTE_TOP);
    drag(key_centre(KEY_I), below);
    EXPECT_FALSE(w.get_staged_keys().count(KEY_I));
    EXPECT_TRUE(w.is_palette_icon_shown(1));
    EXPECT_EQ(state().get_dragged_icon(), nullptr);

    // One pixel higher lies no key: the icon is consumed, nothing changes.
    bind_on_keyboard(KEY_O, KeyType::MENU, 25);
    // O was bound while the window was already open, so it is closed and opened again to bring the
    // new binding into the staged map.
    w.close();
    UI::get().emplace<UIKeyConfig>(inventory, skills);
    drag(key_centre(KEY_O), w.get_position() + Point<int16_t>(700, UIKeyConfig::PALETTE_TOP - 1));
    EXPECT_EQ(staged(w, KEY_O), KeyMapping(KeyType::MENU, 25));
    EXPECT_EQ(state().get_dragged_icon(), nullptr);
}

TEST_F(KeyConfig, ASkillKeyDroppedOnTheMapIsUnboundAMenuKeyStays) {
    skills.set_skill(COOLDOWN_SKILL, 1, 10, 0);
    bind_on_keyboard(KEY_A, KeyType::SKILL, COOLDOWN_SKILL);
    bind_on_keyboard(KEY_E, KeyType::MENU, 0);
    bind_on_keyboard(KEY_2, KeyType::ITEM, TONIC);
    UIKeyConfig& w = open();
    ASSERT_NE(w.get_skill_icon(COOLDOWN_SKILL), nullptr);
    // The point lies outside the window, whose corner is at (253, 161), so these drops land on the
    // game map.
    const Point<int16_t> map(20, 20);
    drag(key_centre(KEY_A), map);
    drag(key_centre(KEY_E), map);
    drag(key_centre(KEY_2), map);
    EXPECT_FALSE(w.get_staged_keys().count(KEY_A));
    // The icon goes with the last key that used the skill.
    EXPECT_EQ(w.get_skill_icon(COOLDOWN_SKILL), nullptr);
    // A menu action dropped outside keeps its key, unlike the skill and the item.
    EXPECT_EQ(staged(w, KEY_E), KeyMapping(KeyType::MENU, 0));
    EXPECT_FALSE(w.get_staged_keys().count(KEY_2));
    EXPECT_EQ(state().get_dragged_icon(), nullptr);
    // The dropped icons live on until the next step, then go.
    UI::get().update();
    new_frame();
    UI::get().draw(1.0f);
}

TEST_F(KeyConfig, DefaultDropsSkillsAndKeepsItemsNoDefaultCollidesWith) {
    // The keys cover the different outcomes: a skill, an item on a key without a default, an item
    // on a key that has one, and menu actions, one of them on F1 where the face belongs.
    bind_on_keyboard(KEY_A, KeyType::SKILL, COOLDOWN_SKILL);
    bind_on_keyboard(KEY_2, KeyType::ITEM, TONIC);
    bind_on_keyboard(KEY_E, KeyType::ITEM, TONIC_2);
    bind_on_keyboard(KEY_R, KeyType::MENU, 28);
    bind_on_keyboard(KEY_F1, KeyType::MENU, 5);
    UIKeyConfig& w = open();
    click(button_centre(UIKeyConfig::BT_DEFAULT));
    EXPECT_EQ(question(), "Reset keys to default? Skills will be removed.");
    // Answering no leaves the staged map alone, so even the skill is still on A.
    answer(false);
    EXPECT_EQ(staged(w, KEY_A), KeyMapping(KeyType::SKILL, COOLDOWN_SKILL));

    click(button_centre(UIKeyConfig::BT_DEFAULT));
    answer(true);
    // The reset touches the staged map only; nothing is sent until OK below.
    const auto& keys = w.get_staged_keys();
    EXPECT_FALSE(keys.count(KEY_A));
    EXPECT_EQ(staged(w, KEY_2), KeyMapping(KeyType::ITEM, TONIC));
    EXPECT_NE(w.get_item_icon(TONIC), nullptr);
    EXPECT_EQ(staged(w, KEY_E), KeyMapping(KeyType::MENU, 0)) << "a default key wins";
    EXPECT_EQ(staged(w, KEY_R), KeyMapping(KeyType::MENU, 28));
    // The world map's default on W is kept once: F1 took the face back.
    EXPECT_EQ(staged(w, KEY_F1), KeyMapping(KeyType::FACE, 100));
    for (const auto& [code, mapping] : key_layouts::default_keys())
        EXPECT_EQ(staged(w, code), mapping) << code;
    // The loop above proves that the defaults are there, and the exact size proves that nothing
    // unexpected was left beside them.
    EXPECT_EQ(keys.size(), 25u);

    click(button_centre(UIKeyConfig::BT_OK));
    const std::vector<Bytes> sent = packets();
    ASSERT_EQ(sent.size(), 1u);
    // The removal of the skill key comes after the changed keys.
    const Bytes tail = le({{KEY_A, 4}, {0, 1}, {214, 4}});
    // Without this check, stepping back by the tail's nine bytes could go past the start of a
    // shorter packet.
    ASSERT_GE(sent[0].size(), tail.size());
    EXPECT_EQ(Bytes(sent[0].end() - static_cast<long>(tail.size()), sent[0].end()), tail);
}

TEST_F(KeyConfig, ClearAsksAndEmptiesTheMap) {
    bind_on_keyboard(KEY_I, KeyType::MENU, 1);
    UIKeyConfig& w = open();
    click(button_centre(UIKeyConfig::BT_DELETE));
    EXPECT_EQ(question(), "Would you like to clear all key bindings?");
    answer(true);
    EXPECT_TRUE(w.get_staged_keys().empty());
    EXPECT_TRUE(w.is_palette_icon_shown(1));
    click(button_centre(UIKeyConfig::BT_OK));
    // Clearing sends a removal for I, the one key that had a binding, and nothing for keys that
    // were free already.
    EXPECT_EQ(packets(), std::vector<Bytes>{keymap_change({{KEY_I, 0, 214}})});
}

TEST_F(KeyConfig, OkWithoutAChangeSendsNothingAndCloses) {
    bind_on_keyboard(KEY_I, KeyType::MENU, 1);
    bind_on_keyboard(KEY_O, KeyType::MENU, 25);
    // A key removed earlier is held as unbound: it is no change either.
    UI::get().get_keyboard().remove(KEY_O);
    UIKeyConfig& w = open();
    EXPECT_FALSE(w.get_staged_keys().count(KEY_O));
    click(button_centre(UIKeyConfig::BT_OK));
    EXPECT_TRUE(packets().empty());
    EXPECT_FALSE(w.is_active());
}

TEST_F(KeyConfig, EscapeAfterAChangeAsksAndNoThrowsTheChangeAway) {
    UIKeyConfig& w = open();
    // With nothing staged, Escape closes the window directly and no question appears.
    UI::get().send_key(GLFW_KEY_ESCAPE, true);
    UI::get().send_key(GLFW_KEY_ESCAPE, false);
    EXPECT_FALSE(w.is_active()) << "nothing to ask about";
    EXPECT_EQ(question(), "");

    open();
    drag(cell_centre(1), key_centre(KEY_I));
    UI::get().send_key(GLFW_KEY_ESCAPE, true);
    EXPECT_EQ(question(), "Do you want to save your changes?");
    // No closes the window and sends nothing. The next opening starts again from the keyboard, so
    // the dropped change can't come back.
    answer(false);
    EXPECT_FALSE(w.is_active());
    EXPECT_TRUE(packets().empty());

    open();
    // The same window object is shown again, which is why the reference from the first opening
    // still serves.
    EXPECT_TRUE(w.is_active());
    EXPECT_FALSE(w.get_staged_keys().count(KEY_I));
    EXPECT_TRUE(w.is_palette_icon_shown(1));
    EXPECT_FALSE(w.is_dirty());

    // Yes saves first.
    drag(cell_centre(1), key_centre(KEY_I));
    UI::get().send_key(GLFW_KEY_ESCAPE, true);
    // Yes works like OK: the change is sent and the window closes.
    answer(true);
    EXPECT_EQ(packets(), std::vector<Bytes>{keymap_change({{KEY_I, 4, 1}})});
    EXPECT_FALSE(w.is_active());
}

TEST_F(KeyConfig, TheKeyOfAnOpenWindowClosesIt) {
    UIKeyConfig& w = open();
    drag(cell_centre(1), key_centre(KEY_I));
    // The second open acts as the key pressed again, closing the window without a question; the
    // third shows it with a fresh staged map.
    open();
    EXPECT_FALSE(w.is_active());
    open();
    EXPECT_TRUE(w.is_active());
    EXPECT_FALSE(w.get_staged_keys().count(KEY_I)) << "closing threw the change away";
}

// The status bar's key buttons only hide and show the window, unlike its
// key: a change staged before hiding is there when it shows again.
using DialogKeys = KeyConfig;

TEST_F(DialogKeys, TheStatusBarsKeyButtonsHideTheKeyConfigurationWithItsChange) {
    // Both buttons must behave alike; the trace puts the button's id into the message of a
    // failure.
    for (uint16_t id : {UIStatusBar::BT_KEYS, UIStatusBar::SYSTEM_KEYS}) {
        SCOPED_TRACE(id);
        const UIStateGame::LauncherEntry& button = UIStateGame::launcher_entry(id);
        button.open(state());
        UIKeyConfig& w = window();
        ASSERT_TRUE(w.is_active());
        drag(cell_centre(1), key_centre(KEY_I));
        // The three calls show, hide and show again. The staged change survives the middle one
        // because hiding doesn't reload the map from the keyboard.
        button.open(state());
        EXPECT_FALSE(w.is_active());
        button.open(state());
        EXPECT_TRUE(w.is_active());
        EXPECT_TRUE(w.is_dirty());
        EXPECT_EQ(staged(w, KEY_I), KeyMapping(KeyType::MENU, 1));
        // Closing drops the staged change, so the second button starts clean and finds action 1 in
        // the palette again.
        w.close();
    }
}

TEST_F(KeyConfig, TheLaptopTabNarrowsTheWindowAroundItsMiddle) {
    bind_on_keyboard(KEYPAD_0, KeyType::ACTION, 50);
    UIKeyConfig& w = open();
    const Point<int16_t> start = w.get_position();
    const Point<int16_t> ok = w.get_button(UIKeyConfig::BT_OK)->get_position();
    const Point<int16_t> cancel = w.get_button(UIKeyConfig::BT_CANCEL)->get_position();
    EXPECT_EQ(w.get_dimension().x(), 774);
    EXPECT_EQ(w.get_button(UIKeyConfig::BT_TAB_FULL)->get_state(), Button::PRESSED);

    click(button_centre(UIKeyConfig::BT_TAB_LAPTOP));
    EXPECT_TRUE(w.is_laptop());
    EXPECT_EQ(w.get_dimension(), Point<int16_t>(624, 398));
    // The window loses 150 pixels of width, 774 to 624, and moves right by half of that, 75, so
    // its middle stays put.
    EXPECT_EQ(w.get_position(), start + Point<int16_t>(75, 0));
    // Button positions are relative to the window, so OK and Cancel move left by the full 150 to
    // keep their distance from the right edge.
    EXPECT_EQ(w.get_button(UIKeyConfig::BT_OK)->get_position(), ok - Point<int16_t>(150, 0));
    EXPECT_EQ(w.get_button(UIKeyConfig::BT_CANCEL)->get_position(), cancel - Point<int16_t>(150, 0));
    EXPECT_EQ(w.get_button(UIKeyConfig::BT_TAB_LAPTOP)->get_state(), Button::PRESSED);
    EXPECT_NE(w.get_button(UIKeyConfig::BT_TAB_FULL)->get_state(), Button::PRESSED);
    // The choice of layout is saved by the click on the tab, without OK.
    EXPECT_EQ(Configuration::get<KeyConfigLayout>().get_string(), "Laptop");
    // The keypad has no slot now, and its binding stays as it is.
    EXPECT_NE(w.key_at(key_centre(KEYPAD_0)), KEYPAD_0);
    drag(cell_centre(1), key_centre(KEY_I));
    click(button_centre(UIKeyConfig::BT_OK));
    EXPECT_EQ(packets(), std::vector<Bytes>{keymap_change({{KEY_I, 4, 1}})});
    EXPECT_EQ(UI::get().get_keyboard().get_game_mapping(KEYPAD_0), KeyMapping(KeyType::ACTION, 50));

    open();
    click(button_centre(UIKeyConfig::BT_TAB_FULL));
    EXPECT_EQ(w.get_dimension().x(), 774);
    // Going back undoes the 75 pixel shift exactly, so switching tabs back and forth doesn't make
    // the window drift.
    EXPECT_EQ(w.get_position(), start);
    EXPECT_EQ(w.get_button(UIKeyConfig::BT_OK)->get_position(), ok);
    EXPECT_EQ(Configuration::get<KeyConfigLayout>().get_string(), "Full");
    EXPECT_EQ(w.key_at(key_centre(KEYPAD_0)), KEYPAD_0);
}

TEST_F(KeyConfig, TheSavedLayoutIsTheFirstShown) {
    // The setting must be written before the window first opens, as that is when it is read.
    ASSERT_TRUE(Configuration::get<KeyConfigLayout>().set_string("Laptop"));
    UIKeyConfig& w = open();
    EXPECT_TRUE(w.is_laptop());
    // The narrow width is used for centring from the start: (1280 - 624) / 2 = 328.
    EXPECT_EQ(w.get_position().x(), (1280 - 624) / 2);
}

TEST_F(KeyConfig, AKeyIsHitWithinTwentyFivePixelsOfItsCentre) {
    UIKeyConfig& w = open();
    const Point<int16_t> esc = key_centre(KEY_ESC);
    struct Case {
        int16_t dx;
        int16_t dy;
        int32_t key;
    };
    // The distance must be below 25. For (15, -19) the squares add up to 225 + 361 = 586, under
    // 625 and a hit; for (15, -20) they reach exactly 625 and miss. A miss gives 108.
    const Case cases[] = {
        {0, 0, KEY_ESC},   {0, -24, KEY_ESC}, {0, -25, 108}, {-24, 0, KEY_ESC}, {-25, 0, 108},
        {15, -19, KEY_ESC}, {15, -20, 108},
        // Far away: squared 16-bit differences would wrap to a hit.
        {0, 256, 108},     {0, -256, 108},
    };
    for (const Case& c : cases) {
        const Point<int16_t> at(static_cast<int16_t>(esc.x() + c.dx), static_cast<int16_t>(esc.y() + c.dy));
        EXPECT_EQ(w.key_at(at), c.key) << c.dx << "," << c.dy;
    }
    // 256 squared is 65536, which is 0 in 16 bits, so a wrapped distance would look like the exact
    // centre of F1.
    const Point<int16_t> f1 = key_centre(KEY_F1);
    EXPECT_EQ(w.key_at(f1 + Point<int16_t>(0, 256)), 108);
}

TEST_F(KeyConfig, ARightClickFlipsTheEyeOfASkillOrItemKey) {
    bind_on_keyboard(KEY_A, KeyType::SKILL, PLAIN_SKILL);
    bind_on_keyboard(KEY_E, KeyType::MENU, 0);
    UIKeyConfig& w = open();
    // Draws a new frame and looks for an eye picture exactly 17 right and 2 down from the key's
    // slot. It returns the picture's name, or "none" when no eye is drawn there.
    const auto eye_at = [&](int32_t key) {
        new_frame();
        w.draw(1.0f);
        const Point<int16_t> place = w.get_position() + w.key_slot(key) + Point<int16_t>(17, 2);
        for (const test::DrawnQuad& quad : drawn())
            if ((quad.name == "eye on" || quad.name == "eye off") && quad.left_top() == place)
                return quad.name;
        return std::string("none");
    };
    EXPECT_EQ(eye_at(KEY_A), "eye off");
    EXPECT_EQ(eye_at(KEY_E), "none");

    // The right click carries no position, so the cursor has to be on the key first.
    move(key_centre(KEY_A));
    UI::get().rightclick();
    EXPECT_EQ(eye_at(KEY_A), "eye on");
    // The file is written by the click itself, with no OK. Its line starts with the player, 101,
    // and the key, 30 for A.
    EXPECT_EQ(test::read_file(QUICK_BAR_FILE), "101 30 1 1001003 1\n");
    EXPECT_FALSE(w.is_dirty()) << "not part of the staged map";

    move(key_centre(KEY_E));
    UI::get().rightclick();
    // A menu key has no eye to flip, so the file stays as it was.
    EXPECT_EQ(test::read_file(QUICK_BAR_FILE), "101 30 1 1001003 1\n");
}

TEST_F(KeyConfig, ABoundItemShowsItsTotalCount) {
    inventory.add_item(InventoryType::USE, 1, TONIC, false, 0, 30, "", 0);
    inventory.add_item(InventoryType::USE, 2, TONIC, false, 0, 12, "", 0);
    bind_on_keyboard(KEY_2, KeyType::ITEM, TONIC);
    UIKeyConfig& w = open();
    ASSERT_NE(w.get_item_icon(TONIC), nullptr);
    // The count is the sum over all slots with the item: 30 + 12 = 42.
    EXPECT_EQ(w.get_item_icon(TONIC)->get_count(), 42);
    // This only tells the window of a change; the inventory isn't touched, so the count drops by
    // the given amount to 41.
    w.update_item_count(InventoryType::USE, 2, -1);
    EXPECT_EQ(w.get_item_icon(TONIC)->get_count(), 41);
    // A slot holding another item changes nothing.
    w.update_item_count(InventoryType::USE, 5, -1);
    EXPECT_EQ(w.get_item_icon(TONIC)->get_count(), 41);
}

TEST_F(KeyConfig, ItemsOfTheUseAndSetupTabsBindFromTheItemWindow) {
    UIKeyConfig& w = open();
    UIItemInventory items(inventory);
    UIItemInventory::ItemIcon tonic(items, InventoryType::USE, 0, 1, TONIC, 5, false, false);
    UIItemInventory::ItemIcon stool(items, InventoryType::SETUP, 0, 1, STOOL, 1, false, false);
    // An item of the ETC tab can't be bound, so dropping it on a key must leave that key free.
    UIItemInventory::ItemIcon pelt(items, InventoryType::ETC, 0, 1, 4000000, 1, false, false);
    tonic.drop_on_bindings(key_centre(KEY_2), false);
    stool.drop_on_bindings(key_centre(KEY_R), false);
    pelt.drop_on_bindings(key_centre(KEY_O), false);
    EXPECT_EQ(staged(w, KEY_2), KeyMapping(KeyType::ITEM, TONIC));
    EXPECT_EQ(staged(w, KEY_R), KeyMapping(KeyType::ITEM, STOOL));
    EXPECT_FALSE(w.get_staged_keys().count(KEY_O));
    ASSERT_NE(w.get_item_icon(TONIC), nullptr);
    // The count is looked up in the inventory and not taken from the dropped icon, and an item the
    // player doesn't have can still be bound.
    EXPECT_EQ(w.get_item_icon(TONIC)->get_count(), 0) << "none in the inventory";

    // Dropped below the keyboard, the item leaves its key.
    tonic.drop_on_bindings(w.get_position() + Point<int16_t>(10, UIKeyConfig::PALETTE_TOP), true);
    EXPECT_FALSE(w.get_staged_keys().count(KEY_2));
    // No key holds the item any more, so its icon is gone from the window too.
    EXPECT_EQ(w.get_item_icon(TONIC), nullptr);
}

TEST_F(KeyConfig, HoveringABoundItemShowsItsTooltip) {
    bind_on_keyboard(KEY_2, KeyType::ITEM, TONIC);
    open();
    move(key_centre(KEY_2));
    EXPECT_EQ(state().get_tooltip_parent(), Tooltip::KEYCONFIG);
    // The point is outside the window, and leaving the key must also take its tooltip away.
    move(Point<int16_t>(20, 20));
    EXPECT_EQ(state().get_tooltip_parent(), Tooltip::NONE);
}

}  // namespace key_config_cases
}  // namespace pq
