/*
 * Gives talk window tests small archives, a live window and the bytes its answers should have. The
 * archives are written to a temporary folder on first use and shared by the tests of the process,
 * while each test gets its own UI built over their nodes. A test opens a step with talk, acts on
 * the window through cursor, button and key helpers that take window-relative positions, and then
 * takes the recorded packets to compare with the npc_answer functions. Those helpers work on the
 * window opened last, so open or talk has to come first.
 */
#include "npc_talk_fixture.h"

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "nxwrite/nx_writer.h"
#include "ui/framework/ui.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <stdexcept>

namespace pq::test {

namespace {

// The archives of the whole test program, written and opened once; the
// interface archive once per frame-top height asked for.
struct NpcTalkArchives {
    std::filesystem::path folder;
    // Owns the opened files from which the nodes below are taken. Held by pointer, an NxFile stays
    // at its address when the vector grows.
    std::vector<std::unique_ptr<NxFile>> files;
    std::map<int, NxNode> ui_by_top;
    NxNode npc, string, item, character;

    NpcTalkArchives() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("pq_npc_talk_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);

        NxWriter npc_writer;
        put_picture(npc_writer.root()["1002000.img"]["stand"]["0"], 40, 68, 20, 68);
        npc = save(npc_writer, "Npc.nx");

        NxWriter strings;
        strings.root()["Npc.img"]["1002000"]["name"] = "Tilda";
        // The singular is stored, and the expected "Slimes" comes from "#o100100#" followed by a
        // plain "s".
        strings.root()["Mob.img"]["100100"]["name"] = "Slime";
        strings.root()["Map.img"]["heartland"]["100000000"]["mapName"] = "Heathfell Meadow";
        strings.root()["Consume.img"]["2000000"]["name"] = "Red Tonic";
        string = save(strings, "String.nx");

        NxWriter items;
        // Item art uses the id padded to eight digits under an image named by its first four,
        // while the name in String.nx is filed under the plain 2000000.
        auto& info = items.root()["Consume"]["0200.img"]["02000000"]["info"];
        put_picture(info["icon"], 32, 32, 0, 32);
        put_picture(info["iconRaw"], 32, 32, 0, 32);
        item = save(items, "Item.nx");

        NxWriter faces;
        put_picture(faces.root()["Face"]["00020000.img"]["default"]["face"], 20, 16, 10, 8);
        character = save(faces, "Character.nx");
    }

    ~NpcTalkArchives() {
        // The NxFile objects go first, so that no archive is still held when its folder is
        // deleted.
        files.clear();
        // With an error code remove_all reports a failed deletion through it instead of throwing,
        // which would end the program from within a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Writes the archive and opens it again for reading. Names must differ within the folder,
    // since the file stays held in `files` and a second save under its name would write over it.
    NxNode save(const NxWriter& writer, const std::string& name) {
        const std::string path = (folder / name).string();
        writer.save(path);
        files.push_back(std::make_unique<NxFile>(path));
        return files.back()->root();
    }

    NxNode ui(int top) {
        // A height asked for before returns the node already opened, so its file is not written
        // again.
        if (const auto it = ui_by_top.find(top); it != ui_by_top.end())
            return it->second;
        NxWriter writer;
        auto& art = writer.root()["UIWindow2.img"]["UtilDlgEx"];
        put_picture(art["t"], static_cast<uint16_t>(NPC_TALK_WIDTH), static_cast<uint16_t>(top));
        put_picture(art["c"], static_cast<uint16_t>(NPC_TALK_WIDTH), 1);
        put_picture(art["s"], static_cast<uint16_t>(NPC_TALK_WIDTH), 100);
        put_picture(art["bar"], 112, 18);
        for (const char* button : {"BtClose", "BtNext", "BtNo", "BtOK", "BtPrev", "BtQNo", "BtQYes", "BtYes",
                                   "BtQStart", "BtQAfter", "BtQCYes", "BtQCNo", "BtQGiveup"})
            put_button_states(art[button], 44, 20);
        for (const char* mark : {"0", "1", "2"})
            put_picture(writer.root()["UIWindow.img"]["QuestIcon"][mark]["0"], 22, 22, 11, 22);
        const NxNode root = save(writer, "UI_" + std::to_string(top) + ".nx");
        ui_by_top[top] = root;
        return root;
    }
};

NpcTalkArchives& archives() {
    // Built on the first call and destroyed at program exit, which is when the folder is removed.
    static NpcTalkArchives instance;
    return instance;
}

// Appends the low `width` bytes, lowest first: 300 with width 2 becomes 44, 1. The unsigned cast
// makes the shift well defined for negative numbers, so -1 with width 4 gives four bytes of 255.
void push_le(std::vector<uint8_t>& out, int64_t value, int width) {
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
}

}  // namespace

void NpcTalkTest::SetUp() {
    WidgetTest::SetUp();
    NpcTalkArchives& set = archives();
    nx_ui = set.ui(NPC_TALK_TOP);
    nx_npc = set.npc;
    nx_string = set.string;
    nx_item = set.item;
    nx_character = set.character;
    ui = std::make_unique<UIFixture>();
    // The name that the format tests expect in place of "#h#".
    dynamic_cast<RecordingHost&>(UI::get().host()).own_name = "Rowan";
}

void NpcTalkTest::TearDown() {
    // window_ points at a window put into ui's state, so it is cleared before ui goes.
    window_ = nullptr;
    ui.reset();
    nx_npc = NxNode();
    WidgetTest::TearDown();
}

UINpcTalk& NpcTalkTest::open(int top_height) {
    // The art is switched before the window is made, and name_art later reads the same node.
    nx_ui = archives().ui(top_height);
    window_ = ui->state().put<UINpcTalk>();
    return *window_;
}

UINpcTalk& NpcTalkTest::talk(uint8_t type, const std::string& text, bool speaker, int top_height) {
    open(top_height).change_text(npc_talk_ids::GUIDE, type, speaker, text);
    // A first step, as the game gives it, so the field knows where it is.
    window_->update();
    return *window_;
}

void NpcTalkTest::reveal_all() {
    // The step limit keeps a reveal that does not finish from hanging the test program.
    for (int step = 0; step < 100000 && window_->is_revealing(); ++step)
        window_->update();
}

Cursor::State NpcTalkTest::move(Point<int16_t> relative) {
    return window_->send_cursor(false, window_->get_position() + relative);
}

// Moves onto the point, presses there, and releases by a further move without the button. A press
// that closes the window gets no release, and the state returned is that of the press.
Cursor::State NpcTalkTest::click(Point<int16_t> relative) {
    move(relative);
    const Cursor::State state = window_->send_cursor(true, window_->get_position() + relative);
    if (window_->is_active())
        move(relative);
    return state;
}

Point<int16_t> NpcTalkTest::button_middle(uint16_t id) {
    const Button* button = window_->get_button(id);
    // A wrong id fails with its number in the message instead of a null access.
    if (button == nullptr)
        throw std::runtime_error("no talk button " + std::to_string(id));
    // Bounds taken at a zero origin are window-relative, as click expects: edges 10 and 54 give
    // 32. The sum is computed as int, so it cannot overflow int16_t.
    const Rectangle<int16_t> box = button->bounds({});
    return {static_cast<int16_t>((box.left() + box.right()) / 2), static_cast<int16_t>((box.top() + box.bottom()) / 2)};
}

void NpcTalkTest::click_button(uint16_t id) {
    click(button_middle(id));
}

void NpcTalkTest::press_escape() {
    // The UI hands keys to a focused text field first.
    if (Textfield* field = UI::get().get_focused_textfield())
        field->send_key(KeyType::ACTION, KeyAction::ESCAPE, true);
    else
        window_->send_key(KeyAction::ESCAPE, true, true);
}

std::vector<std::vector<uint8_t>> NpcTalkTest::take_packets() {
    std::vector<std::vector<uint8_t>> out;
    // The host records signed bytes. As unsigned ones they compare with the expected answers, so
    // -56 becomes 200.
    for (const std::vector<int8_t>& packet : ui->host.packets)
        out.emplace_back(packet.begin(), packet.end());
    // Emptying the log makes the next call return just the packets sent after this one.
    ui->host.packets.clear();
    return out;
}

void NpcTalkTest::name_art() {
    const NxNode art = nx_ui["UIWindow2.img"]["UtilDlgEx"];
    name(art["t"], "top");
    name(art["c"], "fill");
    name(art["s"], "bottom");
    name(art["bar"], "bar");
    name(nx_npc["1002000.img"]["stand"]["0"], "guide");
    name(nx_item["Consume"]["0200.img"]["02000000"]["info"]["icon"], "tonic");
    name(nx_character["Face"]["00020000.img"]["default"]["face"], "face");
    name(nx_ui["UIWindow.img"]["QuestIcon"]["0"]["0"], "mark0");
}

std::vector<uint8_t> npc_answer(uint8_t type, uint8_t action) {
    return {60, 0, type, action};
}

// Uses action 1 and four bytes, lowest first: type 4 with number 9 gives 60, 0, 4, 1, 9, 0, 0, 0.
std::vector<uint8_t> npc_answer_number(uint8_t type, int32_t number) {
    std::vector<uint8_t> out = npc_answer(type, 1);
    push_le(out, number, 4);
    return out;
}

std::vector<uint8_t> npc_answer_text(uint8_t type, const std::string& text) {
    std::vector<uint8_t> out = npc_answer(type, 1);
    // The length counts bytes, not characters, and takes two of them: "Rex" adds 3, 0 and then its
    // letters.
    push_le(out, static_cast<int64_t>(text.size()), 2);
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

bool npc_valid_utf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        size_t length = 1;
        if (lead >= 0x80) {
            // The lead byte decides the length. C3 starts a sequence of two, while bytes from 80
            // to C1 and above F4 cannot start one and fail the text.
            if (lead >= 0xC2 && lead <= 0xDF)
                length = 2;
            else if (lead >= 0xE0 && lead <= 0xEF)
                length = 3;
            else if (lead >= 0xF0 && lead <= 0xF4)
                length = 4;
            else
                return false;
            // Checked before the loop reads ahead, so a sequence cut off by the end of the text,
            // such as a last E2 82, returns false.
            if (i + length > text.size())
                return false;
            for (size_t k = i + 1; k < i + length; ++k)
                if ((static_cast<uint8_t>(text[k]) & 0xC0) != 0x80)
                    return false;
        }
        // Steps over the whole sequence, so the next byte is again read as a lead. Empty text
        // never enters the loop and passes.
        i += length;
    }
    return true;
}

}  // namespace pq::test
