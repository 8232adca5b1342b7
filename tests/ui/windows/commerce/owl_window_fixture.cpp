/*
 * Puts an owl window into a test and reads back what it did. The archives are generated once per
 * process on first use; each SetUp points the global nodes at them, resets the name index, window
 * places and channel, and only then builds the UI. A test calls open_owl() before any helper that
 * works on the window, since those go through the pointer it stores. Input goes straight to that
 * window, while notices, status lines and packets are read from the UI state and the recording
 * host around it.
 */
#include "owl_window_fixture.h"

#include "app/core/configuration.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_notice.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace pq::test {

namespace {

// Pads to three digits, so 7 gives "Herb 007". The tests count on it: "herb 01" then fits exactly
// the ten names from 010 to 019.
std::string owl_numbered(const char* stem, int n) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", n);
    return std::string(stem) + " " + digits;
}

// Writes the archives, opens them and keeps them open for as long as the process uses their root
// nodes.
struct OwlArchives {
    std::filesystem::path folder;
    std::vector<std::unique_ptr<NxFile>> files;
    NxNode ui, item, string;

    OwlArchives() {
        // The process id in the name keeps test programs that run at the same time out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() / ("pq_owl_window_" + std::to_string(getpid()));
        demo::DemoArchiveSet set;
        demo::add_owl_minigame_art(set);
        demo::add_account_forms(set);

        const auto text = [&set](const std::string& path, const std::string& name) {
            set.node("String.nx", path + "/name") = name;
        };
        text("Consume.img/" + std::to_string(owl_items::STRONG_TONIC), "Strong Tonic");
        text("Consume.img/" + std::to_string(owl_items::TONIC), "Tonic");
        text("Consume.img/" + std::to_string(owl_items::ELIXIR), "Elixir");
        // An unnamed item and a node whose name is no id: neither is offered.
        set.node("String.nx", "Consume.img/2391007/desc") = "nameless";
        text("Consume.img/23x1008", "Bad Tonic");
        // Only these two get an item record with icons; the other items exist by name alone. For
        // 2391005 the path is Consume/0239.img/02391005/info.
        for (const int32_t id : {owl_items::TONIC, owl_items::ELIXIR}) {
            const std::string info = "Consume/0" + std::to_string(id / 10000) + ".img/0" + std::to_string(id) + "/info";
            put_picture(set.node("Item.nx", info + "/icon"), 26, 26, 0, 26);
            put_picture(set.node("Item.nx", info + "/iconRaw"), 26, 26, 0, 26);
        }
        for (int n = 0; n < owl_items::HERB_COUNT; ++n)
            text("Etc.img/Etc/" + std::to_string(owl_items::FIRST_HERB + n), owl_numbered("Herb", n));
        // Both counts lie above a limit of the window on purpose of the tests: 300 caps against
        // 260 in a category, 100 herbs against 65 suggestions.
        for (int n = 0; n < owl_items::CAP_COUNT; ++n)
            text("Eqp.img/Eqp/Cap/" + std::to_string(owl_items::FIRST_CAP + n), owl_numbered("Cap", n));
        text("Eqp.img/Eqp/Cape/1109000", "Long Cape");
        text("Cash.img/" + std::to_string(owl_items::OWL), "Owl");
        text("Pet.img/5009000", "Pup");
        set.node("String.nx", "Ins.img/3019000/name") = "Stool";
        set.save(folder);

        // Keeps the file in the list and hands out its root. This works only after save() has
        // written the folder.
        const auto open = [this](const std::filesystem::path& path) {
            files.push_back(std::make_unique<NxFile>(path.string()));
            return files.back()->root();
        };
        ui = open(folder / "UI.nx");
        item = open(folder / "Item.nx");
        string = open(folder / "String.nx");
    }

    ~OwlArchives() {
        // The files are closed before their folder goes. The error code keeps a failed removal
        // from throwing out of a destructor.
        files.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Built at the first call and shared by every later test; removed when the process ends.
OwlArchives& owl_archives() {
    static OwlArchives instance;
    return instance;
}

}  // namespace

void OwlTest::SetUp() {
    WidgetTest::SetUp();
    OwlArchives& set = owl_archives();
    nx_ui = set.ui;
    nx_item = set.item;
    nx_string = set.string;
    // The index is kept between windows, so one built from other archives must go before a window
    // reads it.
    reset_owl_names();
    Configuration::get<PosOWL>().set_point(WINDOW_AT);
    Configuration::get<PosMINIGAME>().set_point({200, 100});
    Configuration::get<PosNOTICE>().set_point({266, 240});
    Configuration::get().set_channel(0);
    ui = std::make_unique<UIFixture>();
    // Refusals are written to this window; without it status_lines() would be empty whatever
    // happened.
    ui->state().put<UIStatusMessenger>();
}

void OwlTest::TearDown() {
    // The UI owns the window, so the pointer is dropped before the UI goes.
    owl_ = nullptr;
    ui.reset();
    reset_owl_names();
    Configuration::get().set_channel(0);
    WidgetTest::TearDown();
}

// May be called several times in a test. Each call points owl() at the new window and drops every
// packet recorded so far, not just the opening one.
UIOwl& OwlTest::open_owl() {
    owl_ = UI::get().emplace<UIOwl>(int16_t{6}, owl_items::OWL);
    if (owl_ == nullptr)
        throw std::runtime_error("no owl window");
    take_packets();
    return *owl_;
}

// Replaces the whole text instead of adding to it. The update lets the window take up the change.
void OwlTest::type(const std::string& text) {
    owl_->get_field().change_text(text);
    owl_->update();
}

void OwlTest::move(Point<int16_t> relative) {
    owl_->send_cursor(false, owl_->get_position() + relative);
}

// Moves there first, so the window has its hover in place before the press, then releases at the
// same point.
void OwlTest::click(Point<int16_t> relative) {
    move(relative);
    owl_->send_cursor(true, owl_->get_position() + relative);
    owl_->send_cursor(false, owl_->get_position() + relative);
}

void OwlTest::double_click(Point<int16_t> relative) {
    owl_->doubleclick(owl_->get_position() + relative);
}

// A notice that was answered may still be in the UI state; an inactive one counts as none.
UIElement* OwlTest::notice() {
    UIElement* window = ui->state().get(UIElement::NOTICE);
    return window && window->is_active() ? window : nullptr;
}

std::string OwlTest::notice_text() {
    auto* window = dynamic_cast<UINotice*>(notice());
    return window ? window->get_message() : "";
}

// Throws when no prompt is open, so a test cannot go on as if it had answered one.
void OwlTest::answer(bool yes) {
    auto* prompt = dynamic_cast<UIYesNo*>(notice());
    if (prompt == nullptr)
        throw std::runtime_error("no yes/no prompt");
    prompt->button_pressed(yes ? UIYesNo::BT_OK : UIYesNo::BT_CANCEL);
}

std::vector<std::string> OwlTest::status_lines() {
    std::vector<std::string> out;
    if (auto* messenger = UI::get().get_element<UIStatusMessenger>())
        for (const UIStatusMessenger::StatusInfo& info : messenger->get_status_infos())
            out.push_back(info.text.get_text());
    return out;
}

// Takes the packets out, so each call sees only what was sent since the last. The signed bytes
// turn into unsigned ones to compare with OwlWire: -56 becomes 200.
std::vector<std::vector<uint8_t>> OwlTest::take_packets() {
    std::vector<std::vector<uint8_t>> out;
    for (const std::vector<int8_t>& packet : ui->host.packets)
        out.emplace_back(packet.begin(), packet.end());
    ui->host.packets.clear();
    return out;
}

// A button the window does not have counts as inactive.
bool OwlTest::button_active(uint16_t id) {
    const Button* button = owl_->get_button(id);
    return button != nullptr && button->is_active();
}

OwlWire::OwlWire(int16_t opcode) {
    i16(opcode);
}

// Low byte first: 501 goes out as F5 01. Returning the object lets the fields be chained in packet
// order.
OwlWire& OwlWire::i16(int16_t value) {
    for (int shift = 0; shift < 16; shift += 8)
        bytes.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
    return *this;
}

// The same with four bytes: 2391005 becomes DD 7B 24 00.
OwlWire& OwlWire::i32(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
    return *this;
}

// The owner's name and the two numbers are the same in every row; a test that looks at them sets
// its own.
UIOwl::ShopRow owl_row(const std::string& text1, int32_t sort_value, int8_t channel, int32_t visit_a,
                       int32_t visit_b) {
    UIOwl::ShopRow row;
    row.text1 = text1;
    row.text2 = "Owner";
    row.number1 = 3;
    row.number2 = 1;
    row.sort_value = sort_value;
    row.visit_a = visit_a;
    row.visit_b = visit_b;
    row.channel = channel;
    return row;
}

}  // namespace pq::test
