// The stone upgrade window on a fake clock: targets and buttons, single
// stones, runs with their pacing, stops, closing, time-outs, the stone
// swap and the texts of each end.
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include "character/inventory/inventory.h"
#include "data/nx/nx_files.h"
#include "ui/widgets/icon.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/commerce/ui_stone_upgrade.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// Both stone ids lie within 2040000 to 2049999, the range is_upgrade_stone accepts; the tonic lies
// outside it and serves as the item to be turned down.
constexpr int32_t STONE_TEST_STONE = 2040001;
constexpr int32_t STONE_TEST_OTHER_STONE = 2040002;
constexpr int32_t STONE_TEST_TONIC = 2000102;
constexpr int32_t STONE_TEST_HELMET = 1002002;
// Positive in the inventory, but sent negated in the request.
constexpr int16_t STONE_TEST_WORN_SLOT = 1;
constexpr int16_t STONE_TEST_STONE_SLOT = 3;
// One millisecond in the units of the fake clock, which therefore counts nanoseconds.
constexpr int64_t STONE_TEST_MS = 1'000'000;

// Tests move this forward by hand, so no time passes for the window unless a test says so. SetUp
// puts it back to its start.
int64_t stone_test_now = 0;

int64_t stone_test_clock() {
    return stone_test_now;
}

// Stands in for an icon dragged out of the inventory. Only the slot varies, so the window has to
// look up the item itself from the tab and slot.
class StoneTestIcon : public Icon::NullType {
public:
    explicit StoneTestIcon(int16_t slot) : slot_(slot) {}
    Icon::IconType get_type() const override { return Icon::ITEM; }
    int16_t get_slot() const override { return slot_; }
    // The USE tab, where the drop test puts its stones and tonic.
    uint8_t get_inventory_type() const override { return 2; }

private:
    int16_t slot_;
};

// Written once per process: the item data cache keeps the icons it read.
struct StoneTestArchives {
    std::filesystem::path folder;
    std::vector<std::unique_ptr<NxFile>> files;
    NxNode ui, item, string, character;

    // Each archive is filled through its own writer, then saved and opened by save, whose returned
    // root becomes the node.
    StoneTestArchives() {
        folder = std::filesystem::temp_directory_path() / ("pq_stone_upgrade_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        NxWriter ui_writer;
        auto& art = ui_writer.root()["UIWindow2.img"]["QuillUpgrade"];
        test::put_picture(art["backgrnd"], 300, 234);
        test::put_button_states(art["BtDown"], 20, 20);
        test::put_button_states(art["BtUp"], 20, 20);
        test::put_button_states(art["BtOnce"], 120, 24);
        test::put_button_states(art["BtStop"], 120, 24);
        // Numbered from 1 to match the targets: the art under "4" belongs to the button that
        // until(4) names.
        for (int n = 1; n <= 10; ++n)
            test::put_button_states(art["BtUntil"][std::to_string(n)], 120, 24);
        test::put_button_states(ui_writer.root()["Basic.img"]["BtClose3"], 12, 12);
        ui = save(ui_writer, "UI.nx");
        NxWriter item_writer;
        // Item.nx files 2040001 under the id padded to eight digits, in the image named by its
        // first four, while String.nx below uses the plain id.
        test::put_picture(item_writer.root()["Consume"]["0204.img"]["02040001"]["info"]["icon"], 26, 26, 0, 26);
        test::put_picture(item_writer.root()["Consume"]["0204.img"]["02040002"]["info"]["icon"], 26, 26, 0, 26);
        test::put_picture(item_writer.root()["Consume"]["0200.img"]["02000102"]["info"]["icon"], 26, 26, 0, 26);
        item = save(item_writer, "Item.nx");
        NxWriter string_writer;
        string_writer.root()["Consume.img"]["2040001"]["name"] = "Upgrade Stone";
        string_writer.root()["Consume.img"]["2040002"]["name"] = "Bright Stone";
        string_writer.root()["Consume.img"]["2000102"]["name"] = "Tonic";
        string_writer.root()["Eqp.img"]["Eqp"]["Cap"]["1002002"]["name"] = "Iron Helmet";
        string = save(string_writer, "String.nx");
        NxWriter character_writer;
        test::put_picture(character_writer.root()["Cap"]["01002002.img"]["info"]["icon"], 26, 26, 0, 26);
        character = save(character_writer, "Character.nx");
    }

    // Writes the archive, then opens it from disk. The file is kept in the list because the root
    // handed back comes from it.
    NxNode save(const NxWriter& writer, const std::string& name) {
        const std::filesystem::path path = folder / name;
        writer.save(path.string());
        files.push_back(std::make_unique<NxFile>(path.string()));
        return files.back()->root();
    }

    // Closes the files before deleting the folder; a failed delete is ignored rather than thrown
    // from a destructor.
    ~StoneTestArchives() {
        files.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

StoneTestArchives& stone_test_archives() {
    static StoneTestArchives instance;
    return instance;
}

class StoneUpgrade : public test::WidgetTest {
protected:
    // The clock is replaced before any window exists, so a window never sees real time. The nodes
    // also come before the UI and its chat bar.
    void SetUp() override {
        WidgetTest::SetUp();
        const StoneTestArchives& set = stone_test_archives();
        nx_ui = set.ui;
        nx_item = set.item;
        nx_string = set.string;
        nx_character = set.character;

        // Every test starts at 1,000 ms, whatever the one before it did to the clock.
        stone_test_now = 1'000'000'000;
        UIStoneUpgrade::set_clock(stone_test_clock);
        ui = std::make_unique<test::UIFixture>();
        chat_bar = ui->state().put<UIChatBar>(Point<int16_t>(512, 720));
        // Remembers how many lines the new chat bar already holds, so chat_log can leave them out.
        welcome_lines = chat_bar->get_lines().size();
        // The host gets the address of the fixture's own inventory, so changes a test makes there
        // are what the window reads next. The static_cast is unchecked and relies on UIFixture
        // having installed a RecordingHost.
        static_cast<test::RecordingHost&>(UI::get().host()).inventory = &inventory;
    }

    // The UI and its windows go before the fake clock is taken away, and before the inventory the
    // host points to is destroyed with the fixture.
    void TearDown() override {
        chat_bar = nullptr;
        ui.reset();
        UIStoneUpgrade::set_clock(nullptr);
        WidgetTest::TearDown();
    }

    // Also used to change the level: adding to the same slot again puts the helmet there at the
    // new level.
    void wear(uint8_t level) {
        inventory.add_equip(InventoryType::EQUIPPED, STONE_TEST_WORN_SLOT, STONE_TEST_HELMET, false, 0, 7, level,
                            EquipStats{}, "", 0, 0, 0, 0, 0);
    }
    // Zero takes the stack out of its slot, so running out leaves an empty slot rather than a
    // stack of none.
    void stones(int16_t count) {
        if (count == 0)
            inventory.remove(InventoryType::USE, STONE_TEST_STONE_SLOT);
        else
            inventory.add_item(InventoryType::USE, STONE_TEST_STONE_SLOT, STONE_TEST_STONE, false, 0, count, "", 0);
    }
    // The inventory is filled first, because the title, target and stone count are expected to be
    // right as soon as the window is built. Tests that call this twice go on with the new pointer
    // only.
    UIStoneUpgrade* open_window(uint8_t level, int16_t count) {
        wear(level);
        stones(count);
        return UI::get().emplace<UIStoneUpgrade>(STONE_TEST_STONE, STONE_TEST_WORN_SLOT);
    }
    // The server's answer after the stone: the helmet at that level, one stone less.
    void answer(UIStoneUpgrade& window, uint8_t level) {
        // The inventory changes before the result is reported, since the window reads the new
        // level and stone count while handling it. With 6 stones the window finds 5; with 1 the
        // slot is emptied.
        wear(level);
        stones(static_cast<int16_t>(inventory.count_item(STONE_TEST_STONE) - 1));
        window.handle_result(true);
    }
    // Update steps until a stone goes out; the steps taken, 0 when none in limit.
    int32_t steps_to_next_stone(UIStoneUpgrade& window, int32_t limit = 100) {
        // Each step is 8 ms, so the default limit covers 800 ms. Recorded packets must be taken
        // beforehand: one left over would end the loop at step 1 without a new stone having gone
        // out.
        for (int32_t step = 1; step <= limit; ++step) {
            stone_test_now += 8 * STONE_TEST_MS;
            window.update();
            if (!ui->host.packets.empty())
                return step;
        }
        return 0;
    }
    // Checks every request's length on the way: 2 bytes of opcode, 4 of time and three fields of 2
    // bytes make 12. The list is emptied, so the next count starts at zero.
    size_t take_stone_requests() {
        const size_t n = ui->host.packets.size();
        for (const auto& packet : ui->host.packets)
            EXPECT_EQ(packet.size(), 12u);
        ui->host.packets.clear();
        return n;
    }
    // Looks only at the disabled state, so a button that is hidden but not disabled still counts
    // as enabled.
    bool enabled(const UIStoneUpgrade& window, uint16_t id) const {
        return window.get_button(id)->get_state() != Button::DISABLED;
    }
    bool visible(const UIStoneUpgrade& window, uint16_t id) const {
        const Button* button = window.get_button(id);
        return button->is_active() || button->get_state() == Button::DISABLED;
    }
    // Starts after the lines present at SetUp, so an untouched bar gives an empty list.
    std::vector<std::string> chat_log() const {
        std::vector<std::string> out;
        const auto& lines = chat_bar->get_lines();
        for (size_t i = welcome_lines; i < lines.size(); ++i)
            out.push_back(lines[i].text);
        return out;
    }
    // Relies on the ten button ids being consecutive: until(4) is BT_UNTIL_1 + 3.
    static uint16_t until(int n) { return static_cast<uint16_t>(UIStoneUpgrade::BT_UNTIL_1 + n - 1); }

    Inventory inventory;
    std::unique_ptr<test::UIFixture> ui;
    UIChatBar* chat_bar = nullptr;
    size_t welcome_lines = 0;
};

TEST_F(StoneUpgrade, TheTargetStartsOneAboveAndStopsAtTen) {
    UIStoneUpgrade* window = open_window(3, 6);
    EXPECT_EQ(window->get_target(), 4);
    EXPECT_EQ(window->get_target_text().get_text(), "+4");
    EXPECT_EQ(window->get_title().get_text(), "Iron Helmet +3");
    EXPECT_EQ(window->get_step_line().get_text(), "Upgrades +3 of +10");
    EXPECT_EQ(window->get_stone_count().get_text(), "You have 6");
    EXPECT_EQ(window->get_status().get_text(), "Ready. The server rolls every stone.");
    // The target is already one above the level, the lowest it may be, so it cannot go down.
    EXPECT_FALSE(enabled(*window, UIStoneUpgrade::BT_DOWN));
    EXPECT_TRUE(enabled(*window, UIStoneUpgrade::BT_UP));
    // Only the button of the current target is shown, so raising the target swaps one button for
    // another.
    EXPECT_TRUE(window->get_button(until(4))->is_active());
    EXPECT_FALSE(window->get_button(until(5))->is_active());
    EXPECT_FALSE(window->get_button(UIStoneUpgrade::BT_STOP)->is_active());
    // Six presses take the target from 4 to 10; the two extra ones show that it stays there.
    for (int i = 0; i < 8; ++i)
        window->button_pressed(UIStoneUpgrade::BT_UP);
    EXPECT_EQ(window->get_target(), 10);
    EXPECT_FALSE(enabled(*window, UIStoneUpgrade::BT_UP));
    EXPECT_TRUE(enabled(*window, UIStoneUpgrade::BT_DOWN));
    EXPECT_TRUE(window->get_button(until(10))->is_active());
    EXPECT_EQ(window->get_button(until(4))->is_active(), false);
}

TEST_F(StoneUpgrade, ASuccessAtNineLeavesOnlyClose) {
    UIStoneUpgrade* window = open_window(9, 2);
    EXPECT_EQ(window->get_target(), 10);
    window->button_pressed(UIStoneUpgrade::BT_ONCE);
    EXPECT_EQ(take_stone_requests(), 1u);
    answer(*window, 10);
    EXPECT_EQ(window->get_step_line().get_text(), "Upgrades +10 of +10");
    EXPECT_EQ(window->get_status().get_text(), "1 stone used: +9 -> +10");
    for (const uint16_t id : std::initializer_list<uint16_t>{UIStoneUpgrade::BT_DOWN, UIStoneUpgrade::BT_UP,
                                                             UIStoneUpgrade::BT_ONCE, until(10)})
        EXPECT_FALSE(enabled(*window, id)) << id;
    EXPECT_TRUE(enabled(*window, UIStoneUpgrade::BT_CLOSE));
    // Calls the handler directly, past the disabled state. The answer must still be DISABLED, and
    // no request may go out.
    EXPECT_EQ(window->button_pressed(UIStoneUpgrade::BT_ONCE), Button::DISABLED);
    EXPECT_EQ(take_stone_requests(), 0u);
}

TEST_F(StoneUpgrade, AFailedSingleStoneKeepsTheStep) {
    UIStoneUpgrade* window = open_window(3, 6);
    window->button_pressed(UIStoneUpgrade::BT_ONCE);
    EXPECT_EQ(window->get_status().get_text(), "Using one stone...");
    // A copy, because take_stone_requests empties the host's list below. Using at() turns a
    // missing packet into an exception.
    const std::vector<int8_t> request = ui->host.packets.at(0);
    // Opcode 86, the time, the stone's slot, the worn slot negated, 0.
    EXPECT_EQ(std::vector<int8_t>(request.begin(), request.begin() + 2), (std::vector<int8_t>{86, 0}));
    // Bytes 2 to 5 hold the time and are skipped. Slot 3 is sent as 3, 0 and worn slot 1, negated,
    // as -1, -1.
    EXPECT_EQ(std::vector<int8_t>(request.begin() + 6, request.end()), (std::vector<int8_t>{3, 0, -1, -1, 0, 0}));
    take_stone_requests();
    // The level stays at 3, which is how a failed stone looks to the window: the result arrives,
    // the stone is gone and the step is unchanged.
    answer(*window, 3);
    EXPECT_EQ(window->get_status().get_text(), "1 stone used: +3 -> +3");
    EXPECT_EQ(window->get_status().get_color(), Text::WHITE);
    EXPECT_EQ(window->get_target(), 4);
    EXPECT_TRUE(chat_log().empty()) << "a single stone is not logged";
}

// The four stones are 2 to 3, a failure at 3, 3 to 4 and 4 to 5. The failure uses up a stone
// without ending the run.
TEST_F(StoneUpgrade, ARunFromTwoToFiveTakesFourStonesPacedApart) {
    UIStoneUpgrade* window = open_window(2, 6);
    window->button_pressed(UIStoneUpgrade::BT_UP);
    window->button_pressed(UIStoneUpgrade::BT_UP);
    window->button_pressed(until(5));
    EXPECT_EQ(window->get_status().get_text(), "Upgrading to +5...");
    EXPECT_TRUE(window->get_button(UIStoneUpgrade::BT_STOP)->is_active());
    EXPECT_FALSE(window->get_button(until(5))->is_active());
    // The first stone goes out with the button press itself, before any update.
    EXPECT_EQ(take_stone_requests(), 1u);
    answer(*window, 3);
    EXPECT_EQ(window->get_status().get_text(), "Upgrading... +3 now, 1 used.");
    // 42 steps of 8 ms are 336 ms, while 41 steps, or 328 ms, are not yet enough. The packets were
    // taken beforehand, so the step count belongs to the new stone.
    EXPECT_EQ(steps_to_next_stone(*window), 42) << "336 ms after the answer";
    take_stone_requests();
    answer(*window, 3);
    EXPECT_EQ(window->get_status().get_text(), "Upgrading... +3 now, 2 used.");
    EXPECT_EQ(steps_to_next_stone(*window), 42);
    take_stone_requests();
    answer(*window, 4);
    EXPECT_EQ(steps_to_next_stone(*window), 42);
    take_stone_requests();
    answer(*window, 5);
    EXPECT_FALSE(window->is_running());
    EXPECT_EQ(window->get_status().get_text(), "4 stones used: +2 -> +5");
    EXPECT_EQ(window->get_status().get_color(), Text::WHITE);
    EXPECT_EQ(chat_log(), std::vector<std::string>{"4 stones used: +2 -> +5"});
    // 60 steps are 480 ms, well past the 336 ms pause, so a run that was still going would have
    // sent another stone.
    EXPECT_EQ(steps_to_next_stone(*window, 60), 0);
}

TEST_F(StoneUpgrade, StoppingWithAStoneOutEndsAfterItsAnswer) {
    UIStoneUpgrade* window = open_window(2, 6);
    window->button_pressed(UIStoneUpgrade::BT_UP);
    window->button_pressed(until(4));
    // The stone already sent cannot be called back, so the run stays alive with its stop button
    // disabled until the answer comes.
    window->button_pressed(UIStoneUpgrade::BT_STOP);
    EXPECT_EQ(window->get_status().get_text(), "Stopping after this stone...");
    EXPECT_FALSE(enabled(*window, UIStoneUpgrade::BT_STOP));
    EXPECT_TRUE(window->is_running());
    answer(*window, 3);
    EXPECT_FALSE(window->is_running());
    EXPECT_EQ(window->get_status().get_text(), "1 stone used: +2 -> +3. Stopped.");
    EXPECT_EQ(window->get_status().get_color(), Text::GOLD);
    // The chat line carries the bare summary, without the reason that the status adds after it.
    EXPECT_EQ(chat_log(), std::vector<std::string>{"1 stone used: +2 -> +3"});
}

TEST_F(StoneUpgrade, StoppingWhilePacingEndsAtOnce) {
    UIStoneUpgrade* window = open_window(2, 6);
    window->button_pressed(UIStoneUpgrade::BT_UP);
    window->button_pressed(until(4));
    take_stone_requests();
    answer(*window, 3);
    // The last stone has been answered and the next is not yet due, so there is nothing to wait
    // for and the run ends within the press.
    window->button_pressed(UIStoneUpgrade::BT_STOP);
    EXPECT_FALSE(window->is_running());
    EXPECT_EQ(window->get_status().get_text(), "1 stone used: +2 -> +3. Stopped.");
    EXPECT_EQ(window->get_status().get_color(), Text::GOLD);
    EXPECT_EQ(chat_log(), std::vector<std::string>{"1 stone used: +2 -> +3"});
    EXPECT_EQ(steps_to_next_stone(*window, 60), 0);
}

TEST_F(StoneUpgrade, ClosingMidRunHidesAndTheAnswerStillEndsIt) {
    UIStoneUpgrade* window = open_window(2, 6);
    // The target is 3 from the start, one above level 2, so no press of the up button is needed.
    window->button_pressed(until(3));
    EXPECT_TRUE(window->is_busy());
    // Closing only hides the window. The object has to stay, because the answer to the outstanding
    // stone is still delivered to it.
    window->button_pressed(UIStoneUpgrade::BT_CLOSE);
    EXPECT_FALSE(window->is_active());
    EXPECT_TRUE(window->is_busy()) << "the stone is still out";
    // A failed stone, so the summary reads +2 -> +2. It still counts as used.
    answer(*window, 2);
    EXPECT_FALSE(window->is_running());
    EXPECT_FALSE(window->is_busy());
    EXPECT_EQ(window->get_status().get_text(), "1 stone used: +2 -> +2. Stopped.");
}

TEST_F(StoneUpgrade, SilenceEndsTheRunAndALateAnswerIsIgnored) {
    UIStoneUpgrade* window = open_window(2, 6);
    window->button_pressed(until(3));
    // One millisecond short of the limit the run goes on; the next millisecond makes 4,000 and
    // ends it.
    stone_test_now += 3'999 * STONE_TEST_MS;
    window->update();
    EXPECT_TRUE(window->is_running());
    stone_test_now += STONE_TEST_MS;
    window->update();
    EXPECT_FALSE(window->is_running());
    EXPECT_EQ(window->get_status().get_text(), "No server answer.");
    EXPECT_EQ(window->get_status().get_color(), Text::GOLD);
    // The inventory really changes here, but the window no longer expects an answer, so neither
    // its count nor its status may move.
    answer(*window, 3);
    EXPECT_EQ(window->get_stones_used(), 0) << "late answers count for nothing";
    EXPECT_EQ(window->get_status().get_text(), "No server answer.");

    // After one answered stone the summary comes first.
    UIStoneUpgrade* second = open_window(2, 6);
    second->button_pressed(UIStoneUpgrade::BT_UP);
    second->button_pressed(until(4));
    // Also clears the request left over from the first window, which would otherwise make
    // steps_to_next_stone return at once.
    take_stone_requests();
    answer(*second, 3);
    // The silence can only be timed with the second stone out. Stepping stops at the moment it is
    // sent, so the 4,000 ms below are counted from there.
    ASSERT_NE(steps_to_next_stone(*second), 0);
    stone_test_now += 4'000 * STONE_TEST_MS;
    second->update();
    EXPECT_EQ(second->get_status().get_text(), "1 stone used: +2 -> +3. No server answer.");

    // A single stone's silence is told, and nothing runs.
    UIStoneUpgrade* single = open_window(2, 6);
    single->button_pressed(UIStoneUpgrade::BT_ONCE);
    stone_test_now += 4'000 * STONE_TEST_MS;
    single->update();
    EXPECT_EQ(single->get_status().get_text(), "No answer from the server.");
    EXPECT_FALSE(single->is_busy());
}

TEST_F(StoneUpgrade, TheServerMayRefuseTheStone) {
    UIStoneUpgrade* window = open_window(2, 6);
    window->button_pressed(UIStoneUpgrade::BT_ONCE);
    window->handle_no_result();
    EXPECT_EQ(window->get_status().get_text(), "The server did not use the stone.");
    EXPECT_EQ(window->get_status().get_color(), Text::GOLD);
    // Starting a run right after a refusal shows that the refused stone no longer blocks the
    // window.
    window->button_pressed(until(3));
    window->handle_no_result();
    EXPECT_FALSE(window->is_running());
    EXPECT_EQ(window->get_status().get_text(), "The server stopped it.");
    window->handle_no_result();
    EXPECT_EQ(window->get_status().get_text(), "The server stopped it.") << "nothing out: ignored";
}

TEST_F(StoneUpgrade, ARunEndsWhenTheStonesRunOutOrTheItemChanges) {
    // With a single stone and a target two levels up, the run must end short of its goal.
    UIStoneUpgrade* window = open_window(2, 1);
    window->button_pressed(UIStoneUpgrade::BT_UP);
    window->button_pressed(until(4));
    answer(*window, 3);
    EXPECT_EQ(window->get_status().get_text(), "1 stone used: +2 -> +3. No stones left.");
    EXPECT_EQ(window->get_stone_count().get_text(), "You have 0");
    EXPECT_FALSE(enabled(*window, UIStoneUpgrade::BT_ONCE));

    UIStoneUpgrade* changed = open_window(2, 6);
    changed->button_pressed(until(3));
    // The helmet is taken off while the stone is out. The result is then reported directly,
    // because answer would put the helmet back on.
    inventory.remove(InventoryType::EQUIPPED, STONE_TEST_WORN_SLOT);
    changed->handle_result(true);
    // With nothing in the worn slot the level reads as 0, hence "+2 -> +0". The title keeps the
    // item's name but loses its level.
    EXPECT_EQ(changed->get_status().get_text(), "1 stone used: +2 -> +0. The item was changed.");
    EXPECT_EQ(changed->get_step_line().get_text(), "Not worn any more");
    EXPECT_EQ(changed->get_title().get_text(), "Iron Helmet");
}

TEST_F(StoneUpgrade, ADroppedStoneReplacesTheStoneOnlyWhileIdle) {
    UIStoneUpgrade* window = open_window(2, 6);
    inventory.add_item(InventoryType::USE, 5, STONE_TEST_OTHER_STONE, false, 0, 2, "", 0);
    inventory.add_item(InventoryType::USE, 6, STONE_TEST_TONIC, false, 0, 2, "", 0);
    // Drops an icon at the window's own position. send_icon returns true even when the stone is
    // turned down, so each case also checks the stone id.
    const auto drop = [&](int16_t slot) {
        const Icon icon(std::make_unique<StoneTestIcon>(slot), Texture(), 1);
        return window->send_icon(icon, window->get_position());
    };
    window->button_pressed(until(3));
    EXPECT_TRUE(drop(5));
    EXPECT_EQ(window->get_stone_id(), STONE_TEST_STONE) << "busy";
    // Level 3 reaches the target, so this answer ends the run and leaves the window idle for the
    // drops that follow.
    answer(*window, 3);
    EXPECT_TRUE(drop(6));
    EXPECT_EQ(window->get_stone_id(), STONE_TEST_STONE) << "not a stone";
    EXPECT_TRUE(drop(5));
    EXPECT_EQ(window->get_stone_id(), STONE_TEST_OTHER_STONE);
    // The run above used one stone; changing to another kind starts the count and the status
    // afresh.
    EXPECT_EQ(window->get_stones_used(), 0);
    EXPECT_EQ(window->get_status().get_text(), "Ready. The server rolls every stone.");
    EXPECT_EQ(window->get_stone_count().get_text(), "You have 2");
}

// Both ends of the range are tested with their outer neighbours. The last value is the smallest
// 32-bit integer, written as a subtraction because 2147483648 does not fit an int.
TEST_F(StoneUpgrade, OnlyTheStoneRangeCounts) {
    EXPECT_TRUE(is_upgrade_stone(2040000));
    EXPECT_TRUE(is_upgrade_stone(2049999));
    EXPECT_FALSE(is_upgrade_stone(2050000));
    EXPECT_FALSE(is_upgrade_stone(2039999));
    EXPECT_FALSE(is_upgrade_stone(-2147483647 - 1));
}

}  // namespace
}  // namespace pq
