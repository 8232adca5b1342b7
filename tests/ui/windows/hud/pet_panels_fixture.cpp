/*
 * Writes a UI.nx holding the pictures the pet windows draw, opens it, and labels the opened nodes
 * so that drawn quads can be recognised by label. One table drives both passes: at() writes its
 * paths and find() reads them back, so the two must split a path alike. SetUp changes process-wide
 * settings and the sound observer, and TearDown puts them back before the base class tears down.
 * The packet helpers empty the host's list, so a packet is returned by one call only.
 */
#include "pet_panels_fixture.h"

#include "../../../support/process_state.h"

#include "app/core/constants.h"

#include "data/nx/nx_files.h"
#include "ui/windows/hud/auto_play_settings.h"

#include <utility>

namespace pq::test {

namespace pet_panels {

// No two rows of the table share both width and height, so a picture's size also tells it apart.
struct NamedPicture {
    const char* path;  // children separated by '/'
    uint16_t width;
    uint16_t height;
    const char* label;
};

// Every picture the two windows draw, under UI.nx UIWindow2.img.
constexpr NamedPicture PICTURES[] = {
    {"QuillPet/base/on", 104, 20, "base on"},
    {"QuillPet/base/off", 104, 21, "base off"},
    {"QuillPet/glow", 104, 22, "glow"},
    {"QuillPet/paw/on", 16, 16, "paw on"},
    {"QuillPet/paw/off", 16, 17, "paw off"},
    {"QuillPet/bt/pause/normal", 20, 16, "pause"},
    {"QuillPet/bt/pause/mouseOver", 20, 17, "pause hover"},
    {"QuillPet/bt/play/normal", 20, 18, "play"},
    {"QuillPet/bt/play/mouseOver", 20, 19, "play hover"},
    {"QuillPet/bt/play/disabled", 20, 20, "play disabled"},
    {"QuillPetFilter/top", 200, 50, "top"},
    {"QuillPetFilter/mid", 200, 4, "mid"},
    {"QuillPetFilter/bottom", 200, 46, "bottom"},
    {"QuillPetFilter/row/off", 176, 22, "row"},
    {"QuillPetFilter/row/hover", 176, 23, "row hover"},
    {"QuillPetFilter/row/on", 176, 24, "row on"},
};

NxWriter::Node& at(NxWriter::Node& root, const std::string& path) {
    NxWriter::Node* node = &root;
    size_t start = 0;
    while (start <= path.size()) {
        // After the last '/' find() gives npos, which min() turns into the path's length; start
        // then becomes size + 1 and ends the loop. "a/b" yields 0 to 1, then 2 to 3, then stops at
        // 4.
        const size_t end = std::min(path.find('/', start), path.size());
        node = &(*node)[path.substr(start, end - start)];
        start = end + 1;
    }
    return *node;
}

NxNode find(NxNode node, const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        node = node[path.substr(start, end - start)];
        start = end + 1;
    }
    return node;
}

}  // namespace pet_panels

void PetPanelsTest::SetUp() {
    WidgetTest::SetUp();
    ui = std::make_unique<UIFixture>();
    auto_play_settings = AutoPlaySettings();
    NxWriter writer;
    for (const auto& picture : pet_panels::PICTURES)
        put_picture(pet_panels::at(writer.root()["UIWindow2.img"], picture.path), picture.width, picture.height);
    put_button_states(writer.root()["Basic.img"]["BtClose3"], 15, 15);
    nx_ui = open(writer, "UI.nx");
    // Labels belong to nodes of the opened archive, so this pass has to follow open().
    for (const auto& picture : pet_panels::PICTURES)
        name(pet_panels::find(nx_ui["UIWindow2.img"], picture.path), picture.label);
    set_widget_sound_observer([this](WidgetSound sound) { sounds.push_back(sound); });
}

void PetPanelsTest::TearDown() {
    // The observer captured this; left in place, a later sound would be pushed into a destroyed
    // fixture.
    set_widget_sound_observer(nullptr);
    ui.reset();
    auto_play_settings = AutoPlaySettings();
    // The tests that change the screen size.
    renew<Constants>();
    WidgetTest::TearDown();
}

std::vector<std::vector<int8_t>> PetPanelsTest::take_packets() {
    std::vector<std::vector<int8_t>> out;
    out.swap(ui->host.packets);
    return out;
}

std::vector<std::string> PetPanelsTest::take_commands() {
    std::vector<std::string> out;
    for (const std::vector<int8_t>& packet : take_packets()) {
        // Opcode 49, a 16-bit length, the text, the byte 0.
        const bool command = packet.size() >= 5 && packet[0] == 49 && packet[1] == 0 && packet.back() == 0;
        // The bytes are signed: a length byte of 200 is held as -56, and without the cast its sign
        // would fill the high bits.
        const size_t length = command ? static_cast<uint8_t>(packet[2]) | static_cast<uint8_t>(packet[3]) << 8 : 0;
        // Five bytes are not text: two of opcode, two of length and the closing 0. "hi" is 49 0 2
        // 0 h i 0, so 2 + 5 = 7.
        if (!command || length + 5 != packet.size()) {
            out.emplace_back("?");
            continue;
        }
        out.emplace_back(packet.begin() + 4, packet.begin() + 4 + static_cast<std::ptrdiff_t>(length));
    }
    return out;
}

size_t PetPanelsTest::count_named(const std::string& label) const {
    size_t count = 0;
    for (const DrawnQuad& quad : drawn())
        if (quad.name == label)
            ++count;
    return count;
}

std::vector<int8_t> packet_bytes(int16_t opcode, const std::vector<int8_t>& fields) {
    // Low byte first: opcode 300 (0x012C) becomes 44, 1.
    std::vector<int8_t> out = {static_cast<int8_t>(opcode & 0xFF), static_cast<int8_t>(opcode >> 8)};
    out.insert(out.end(), fields.begin(), fields.end());
    return out;
}

}  // namespace pq::test
