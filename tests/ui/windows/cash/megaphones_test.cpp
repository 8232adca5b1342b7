// The megaphone dialogs: what each kind of megaphone sends, the whisper
// tick, the item attached to an item megaphone, and the keys that send or
// close.
#include "ui/windows/cash/ui_item_megaphone.h"
#include "ui/windows/cash/ui_megaphone.h"

#include "app/core/configuration.h"
#include "app/core/settings.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "ui/framework/ui.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/key_mapping.h"

#include "../../../support/nx_temp_dir.h"
#include "../../../support/ui_frame_fixture.h"
#include "../../../support/ui_widget_fixture.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pq {
namespace {

// The expected bytes of a request.
struct Bytes {
    // The opcode goes first, as two bytes, so Bytes(79) starts a request with 79, 0.
    explicit Bytes(int16_t opcode) { i16(opcode); }
    Bytes& i8(int32_t v) {
        out.push_back(static_cast<int8_t>(v));
        return *this;
    }
    // Numbers are written low byte first. For 5072000, which is 0x4D6480, i32 passes 0x6480 and
    // then 0x4D to i16, giving 0x80, 0x64, 0x4D, 0x00; i8 stores the 0x80 as -128, just as the
    // recorded packets hold it.
    Bytes& i16(int32_t v) { return i8(v & 0xFF).i8((v >> 8) & 0xFF); }
    Bytes& i32(int32_t v) { return i16(v & 0xFFFF).i16((v >> 16) & 0xFFFF); }
    // A text is its length in two bytes, then its characters with no terminator. "hi" becomes 2,
    // 0, 'h', 'i', and an empty text still takes the two bytes 0, 0.
    Bytes& str(const std::string& s) {
        i16(static_cast<int32_t>(s.size()));
        for (char c : s)
            i8(c);
        return *this;
    }
    // Implicit on purpose of use: it lets a chain of calls stand directly inside the braces of an
    // expected packet list.
    operator std::vector<int8_t>() const { return out; }
    std::vector<int8_t> out;
};

// An icon of a window, as a drop hands it over.
class DroppedType : public Icon::Type {
public:
    // The type, tab and slot given here are what the getters report back; the drop handlers have
    // no effect, so a test sees just what the dialog itself does with the icon.
    DroppedType(Icon::IconType type, uint8_t tab, int16_t slot) : type_(type), tab_(tab), slot_(slot) {}
    void drop_on_stage() override {}
    void drop_on_equips(int16_t) override {}
    bool drop_on_items(uint8_t, uint16_t, int16_t, bool) override { return true; }
    void drop_on_bindings(Point<int16_t>, bool) override {}
    void set_count(int16_t) override {}
    Icon::IconType get_type() const override { return type_; }
    int16_t get_slot() const override { return slot_; }
    uint8_t get_inventory_type() const override { return tab_; }

private:
    Icon::IconType type_;
    uint8_t tab_;
    int16_t slot_;
};

// The icon owns its DroppedType. The tests pass the result straight into send_icon, so it lives no
// longer than that call.
Icon dropped(Icon::IconType type, uint8_t tab, int16_t slot) {
    return Icon(std::make_unique<DroppedType>(type, tab, slot), Texture(), -1);
}

class Megaphones : public ::testing::Test {
protected:
    // Builds a small UI.nx and points the global nx_ui at it, which has to be done before open or
    // open_item constructs a dialog from those pictures.
    Megaphones() {
        NxWriter writer;
        NxWriter::Node& plain = writer.root()["UIWindow2.img"]["Megaphone"];
        test::put_picture(plain["backgrnd"], 420, 140);
        test::put_picture(plain["backgrnd_super"], 420, 140);
        test::put_picture(plain["check"], 12, 12, -10, -80);
        test::put_button_states(plain["BtOK"]);
        test::put_button_states(plain["BtCancle"]);
        NxWriter::Node& item = writer.root()["UIWindow2.img"]["ItemMegaphone"];
        test::put_picture(item["backgrnd"], 260, 200);
        test::put_picture(item["check"], 12, 12, -10, -154);
        test::put_button_states(item["BtOK"]);
        test::put_button_states(item["BtCancle"]);
        writer.save(dir.file("UI.nx"));
        file = std::make_unique<NxFile>(dir.file("UI.nx"));
        nx_ui = file->root();
        // Window positions are kept in the global configuration, so they are set here and again in
        // the destructor; a place left by one test would otherwise reach the next.
        Configuration::get<PosMEGAPHONE>().set_point({320, 200});
        Configuration::get<PosITEMMEGAPHONE>().set_point({360, 160});
    }
    // The dialogs go first, while the UI and the pictures still exist. The global nx_ui is then
    // emptied, because the file member closes right after this body and the node would be left
    // pointing into it.
    ~Megaphones() override {
        megaphone.reset();
        item_megaphone.reset();
        fx.ui().change_state(0);
        nx_ui = NxNode();
        Configuration::get<PosMEGAPHONE>().set_point({320, 200});
        Configuration::get<PosITEMMEGAPHONE>().set_point({360, 160});
    }

    // Each call replaces the previous dialog, so a reference returned earlier must not be used
    // afterwards. The item is set before the update, so the dialog is already in the form that
    // belongs to the item's id.
    UIMegaphone& open(int16_t slot, int32_t id) {
        megaphone = std::make_unique<UIMegaphone>();
        megaphone->set_item(slot, id);
        megaphone->update();
        return *megaphone;
    }
    UIItemMegaphone& open_item(int16_t slot, int32_t id) {
        item_megaphone = std::make_unique<UIItemMegaphone>();
        item_megaphone->set_item(slot, id);
        item_megaphone->update();
        return *item_megaphone;
    }
    // Types into the focused field as the keyboard does.
    void type(const std::string& text) {
        // Characters go to the UI and not to a dialog, so they land in whichever field has the
        // focus at that moment.
        for (char c : text)
            UI::get().send_char(static_cast<uint32_t>(c));
    }
    void enter() { UI::get().send_key(GLFW_KEY_ENTER, true); }
    void escape() { UI::get().send_key(GLFW_KEY_ESCAPE, true); }
    // Sends a single press without a release. The offset counts from the window's top left corner,
    // which keeps the tests independent of where the window stands.
    Cursor::State click(UIElement& window, Point<int16_t> offset) {
        return window.send_cursor(true, window.get_position() + offset);
    }
    // Requests in the order they were sent, as the fixture's host recorded them. Tests that send
    // in several rounds clear the list in between.
    const std::vector<std::vector<int8_t>>& sent() const { return fx.host.packets; }

    // Members are destroyed from the last to the first, so the file is closed before the directory
    // that holds it goes away.
    test::NxTempDir dir;
    test::UIFixture fx;
    std::unique_ptr<NxFile> file;
    std::unique_ptr<UIMegaphone> megaphone;
    std::unique_ptr<UIItemMegaphone> item_megaphone;
};

// Where the whisper boxes are (left of the lines, which share the strip).
const Point<int16_t> WHISPER(11, 86);
// Inside the item dialog's tick picture: 12 by 12 pixels placed at 10, 154 reach to 22, 166.
const Point<int16_t> ITEM_WHISPER(12, 160);
const Point<int16_t> ITEM_BOX(30, 100);

TEST_F(Megaphones, ASuperMegaphoneCarriesTheWhisperTick) {
    UIMegaphone& w = open(3, 5072000);
    EXPECT_TRUE(w.shows_super_background());
    EXPECT_EQ(w.used_lines(), 1u);
    EXPECT_EQ(click(w, WHISPER), Cursor::CLICKING);
    EXPECT_TRUE(w.get_whisper());
    // Aims at the text line, so that the typing after it has a focused field again.
    click(w, Point<int16_t>(40, 40));
    type("hi");
    enter();
    // Opcode, slot 3, item id, the text, and a last byte of 1 for the whisper tick.
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{Bytes(79).i16(3).i32(5072000).str("hi").i8(1)});
    EXPECT_FALSE(w.is_active());
}

TEST_F(Megaphones, APlainMegaphoneTicksButSendsNoWhisperByte) {
    UIMegaphone& w = open(5, 5071000);
    EXPECT_FALSE(w.shows_super_background());
    click(w, WHISPER);
    EXPECT_TRUE(w.get_whisper());
    // Three presses in all give on, off, on. The box is ticked when the text is sent, so the
    // packet ending right after the text shows that the tick is left out and not merely zero.
    click(w, WHISPER);
    EXPECT_FALSE(w.get_whisper());
    click(w, WHISPER);
    w.get_line(0).change_text("hello there");
    w.button_pressed(UIMegaphone::BT_OK);
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{Bytes(79).i16(5).i32(5071000).str("hello there")});
    EXPECT_FALSE(w.is_active());
}

TEST_F(Megaphones, AThreeLineMegaphoneSendsUpToTheLastFilledLine) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::vector<int8_t>> packets;
    };
    // The first line is always written, then the number of the last filled line, then the lines
    // from the second up to that number, then the whisper byte. "a", "", "c" gives 3 and keeps the
    // empty middle line, so "c" stays third; "one" alone gives 1 and no further text. Three empty
    // lines send no packet, yet the dialog still closes.
    const Case cases[] = {
        {{"one", "", ""}, {Bytes(79).i16(2).i32(5077000).str("one").i8(1).i8(0)}},
        {{"", "two", ""}, {Bytes(79).i16(2).i32(5077000).str("").i8(2).str("two").i8(0)}},
        {{"a", "", "c"}, {Bytes(79).i16(2).i32(5077000).str("a").i8(3).str("").str("c").i8(0)}},
        {{"", "", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0] + "|" + c.lines[1] + "|" + c.lines[2]);
        // All cases share one fixture, so the packets of the case before have to go first.
        fx.host.packets.clear();
        UIMegaphone& w = open(2, 5077000);
        EXPECT_EQ(w.used_lines(), 3u);
        for (size_t n = 0; n < 3; ++n)
            w.get_line(n).change_text(c.lines[n]);
        w.send();
        EXPECT_EQ(sent(), c.packets);
        EXPECT_FALSE(w.is_active());
    }
}

TEST_F(Megaphones, EnterInTheSecondLineSendsAtOnce) {
    UIMegaphone& w = open(2, 5077000);
    type("top");
    // A click on the second line takes the keyboard there.
    EXPECT_NE(click(w, Point<int16_t>(100, 62)), Cursor::IDLE);
    EXPECT_EQ(w.get_line(1).get_state(), Textfield::FOCUSED);
    EXPECT_EQ(w.get_line(0).get_state(), Textfield::NORMAL);
    type("mid");
    enter();
    // The count is 2, so the untouched third line is not written at all, not even as an empty
    // text.
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{Bytes(79).i16(2).i32(5077000).str("top").i8(2).str("mid").i8(0)});
    EXPECT_FALSE(w.is_active());
}

TEST_F(Megaphones, FocusingALineBeyondTheUsedOnesFocusesTheFirst) {
    UIMegaphone& w = open(2, 5071000);
    // Index 2 is the third line, which this item does not use, though its field exists and can be
    // asked for its state.
    w.focus_line(2);
    EXPECT_EQ(w.get_line(0).get_state(), Textfield::FOCUSED);
    EXPECT_EQ(w.get_line(2).get_state(), Textfield::NORMAL);
}

TEST_F(Megaphones, EscapeInAFocusedLineAndCancelClose) {
    UIMegaphone& w = open(3, 5071000);
    type("never");
    escape();
    EXPECT_FALSE(w.is_active());
    // The hidden dialog no longer takes what is typed.
    type("x");
    EXPECT_EQ(w.get_line(0).get_text(), "never");

    UIItemMegaphone& item = open_item(4, 5076000);
    type("gone");
    escape();
    EXPECT_FALSE(item.is_active());

    UIMegaphone& again = open(3, 5071000);
    // The line is filled, so it is the cancel button, and not an empty text, that keeps the packet
    // from being sent.
    again.get_line(0).change_text("no");
    again.button_pressed(UIMegaphone::BT_CANCEL);
    EXPECT_FALSE(again.is_active());
    EXPECT_TRUE(sent().empty());
}

TEST_F(Megaphones, AnEmptyTextOrNoItemClosesWithoutSending) {
    UIMegaphone& w = open(3, 5071000);
    enter();
    EXPECT_FALSE(w.is_active());
    UIItemMegaphone& item = open_item(4, 5076000);
    item.button_pressed(UIItemMegaphone::BT_OK);
    EXPECT_FALSE(item.is_active());
    // No set_item here. The text is filled in, so the missing item is the one reason left for not
    // sending.
    UIMegaphone unset;
    unset.get_line(0).change_text("hi");
    unset.send();
    EXPECT_FALSE(unset.is_active());
    EXPECT_TRUE(sent().empty());
}

TEST_F(Megaphones, AnItemMegaphoneCarriesTheAttachedItem) {
    UIItemMegaphone& w = open_item(6, 5076000);
    // The drop point is in screen coordinates, hence the window's position plus the box's offset.
    EXPECT_TRUE(w.send_icon(dropped(Icon::ITEM, 2, 4), w.get_position() + ITEM_BOX));
    EXPECT_EQ(click(w, ITEM_WHISPER), Cursor::CLICKING);
    w.get_line().change_text("look");
    w.send();
    EXPECT_EQ(sent(),
              std::vector<std::vector<int8_t>>{Bytes(79).i16(6).i32(5076000).str("look").i8(1).i8(1).i32(2).i32(4)});
    EXPECT_FALSE(w.is_active());

    // The second round attaches the same item and then presses the box, which takes the item off
    // again. The packet then ends in two zeros, whisper and attachment, and the tab and slot are
    // not written.
    fx.host.packets.clear();
    UIItemMegaphone& again = open_item(6, 5076000);
    again.send_icon(dropped(Icon::ITEM, 2, 4), again.get_position() + ITEM_BOX);
    EXPECT_EQ(click(again, ITEM_BOX), Cursor::CLICKING);
    EXPECT_EQ(again.get_attached_type(), 0);
    again.get_line().change_text("look");
    again.send();
    EXPECT_EQ(sent(), std::vector<std::vector<int8_t>>{Bytes(79).i16(6).i32(5076000).str("look").i8(0).i8(0)});
}

TEST_F(Megaphones, OnlyInventoryItemsCanBeAttached) {
    struct Case {
        const char* name;
        Icon::IconType type;
        uint8_t tab;
        int16_t slot;
        // The expected tab of the attachment, where 0 stands for nothing attached.
        int8_t attached;
    };
    // Type, tab and slot all have to fit: the worn piece fails on tab 0 although it is equipment,
    // the third item-like case on slot 0, and the key binding on its type although its tab and
    // slot are valid.
    const Case cases[] = {
        {"equip tab piece", Icon::EQUIP, 1, 3, 1},
        {"worn piece", Icon::EQUIP, 0, 5, 0},
        {"skill", Icon::SKILL, 0, -1, 0},
        {"item without a slot", Icon::ITEM, 2, 0, 0},
        {"key binding", Icon::KEY, 2, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIItemMegaphone& w = open_item(6, 5076000);
        // The drop is answered with true even when nothing gets attached, so the attached type has
        // to be checked separately.
        EXPECT_TRUE(w.send_icon(dropped(c.type, c.tab, c.slot), w.get_position() + ITEM_BOX));
        EXPECT_EQ(w.get_attached_type(), c.attached);
    }
    // A new item forgets the attachment.
    item_megaphone->set_item(7, 5076000);
    EXPECT_EQ(item_megaphone->get_attached_type(), 0);
}

}  // namespace
}  // namespace pq
