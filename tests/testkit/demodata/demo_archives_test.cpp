// The demo archive set opens with the client's archive reader and holds, with
// the right types, every node that the login screen reads: its backdrop,
// title, buttons, fields' signboard, notices, waiting box, cursor, tooltip
// frame, interface sounds and login music.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/app_temp_dir.h"
#include "../../support/demo_archive_copy.h"
#include "../../support/demo_set_fixture.h"
#include "../../support/nx_temp_dir.h"
#include "data/nx/nx_files.h"
#include "data/nx/nx_node.h"
#include "demodata/demo_contributors.h"

namespace pq {
namespace {

namespace fs = std::filesystem;

enum class Kind {
    PICTURE,    // a bitmap node with visible pixels
    FRAMES,     // an animation node: numbered bitmap frames from "0"
    ANIMATION,  // the same with at least two frames
    BUTTON,     // "normal", "mouseOver", "pressed" and "disabled" frames
    SOUND,      // audio: the 82-byte header, then a WAV file
};

struct Expected {
    const NxNode* root;
    std::string path;
    Kind kind;
};

std::vector<Expected> login_nodes() {
    std::vector<Expected> nodes;
    auto add = [&](const NxNode& root, const std::string& path, Kind kind) { nodes.push_back({&root, path, kind}); };

    // The login window.
    add(nx_map, "Back/login.img/back/11", Kind::PICTURE);
    add(nx_map, "Obj/login.img/Title/logo/0", Kind::PICTURE);
    add(nx_map, "Obj/login.img/Title/signboard/0/0", Kind::PICTURE);
    for (const char* button : {"BtLogin", "BtNew", "BtHomePage", "BtPasswdLost", "BtLoginIDLost", "BtLoginIDSave",
                               "BtQuit", "BtGuestLogin"}) {
        add(nx_ui, std::string("Login.img/Title/") + button, Kind::BUTTON);
    }
    for (int i = 0; i <= 5; ++i) {
        add(nx_ui, "Login.img/Title/effect/" + std::to_string(i), Kind::ANIMATION);
    }
    add(nx_ui, "Login.img/Title/check/0", Kind::PICTURE);
    add(nx_ui, "Login.img/Title/check/1", Kind::PICTURE);

    // The notices and the waiting box.
    add(nx_ui, "Login.img/Notice/backgrnd/0", Kind::PICTURE);
    add(nx_ui, "Login.img/Notice/backgrnd/1", Kind::PICTURE);
    for (int id : {3, 5, 10, 11, 13, 16, 17, 18, 20, 21, 36, 41, 53, 55, 93, 94, 95}) {
        add(nx_ui, "Login.img/Notice/text/" + std::to_string(id), Kind::PICTURE);
    }
    for (const char* button : {"BtYes", "BtNo", "BtCancel"}) {
        add(nx_ui, std::string("Login.img/Notice/") + button, Kind::BUTTON);
    }
    add(nx_ui, "Login.img/Notice/Loading/backgrnd", Kind::PICTURE);
    add(nx_ui, "Login.img/Notice/Loading/circle", Kind::ANIMATION);

    // World select, character select and the PIC keyboard.
    add(nx_map, "Obj/login.img/WorldSelect/neoCity/0/0", Kind::PICTURE);
    for (const char* object : {"1", "2", "3", "4", "5"}) {
        add(nx_map, std::string("Obj/login.img/WorldSelect/neoCity/") + object, Kind::FRAMES);
    }
    for (const char* picture : {"WorldSelect/signboard/0/0", "WorldSelect/scroll/0/0", "Common/step/1",
                                "Common/step/2", "Common/selectWorld", "CharSelect/charSlot/0",
                                "CharSelect/pageNew/base/0", "CharSelect/charInfo", "CharSelect/pageL/0/0",
                                "CharSelect/pageL/1/0", "CharSelect/pageR/0/0", "CharSelect/pageR/1/0",
                                "CharSelect/selectedWorld/icon/1", "CharSelect/selectedWorld/name/1",
                                "CharSelect/selectedWorld/ch/2", "Common/SoftKey/backgrnd", "Common/SoftKey/backgrnd2",
                                "Common/SoftKey/backgrnd3"}) {
        add(nx_ui, std::string("Login.img/") + picture, Kind::PICTURE);
    }
    for (const char* button : {"WorldSelect/BtViewAll", "WorldSelect/BtViewChoice", "Common/BtExit", "Common/BtStart",
                               "CharSelect/BtSelect", "CharSelect/BtNew", "CharSelect/BtDelete",
                               "Common/SoftKey/BtOK", "Common/SoftKey/BtCancel", "Common/SoftKey/BtDel"}) {
        add(nx_ui, std::string("Login.img/") + button, Kind::BUTTON);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        add(nx_ui, "Login.img/CharSelect/nameTag/0/" + n, Kind::PICTURE);
        add(nx_ui, "Login.img/CharSelect/nameTag/1/" + n, Kind::PICTURE);
        add(nx_ui, "Login.img/Common/SoftKey/Tab/normal/" + n, Kind::PICTURE);
        add(nx_ui, "Login.img/Common/SoftKey/Tab/selected/" + n, Kind::PICTURE);
    }
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        add(nx_ui, "Login.img/CharSelect/pageNew/number/" + n, Kind::PICTURE);
        add(nx_ui, "Login.img/Common/SoftKey/BtNum/" + n, Kind::BUTTON);
        add(nx_ui, "Login.img/Common/SoftKey/BtLowCase/" + n, Kind::BUTTON);
        add(nx_ui, "Login.img/Common/SoftKey/BtHighCase/" + n, Kind::BUTTON);
    }
    add(nx_ui, "Login.img/CharSelect/character/1", Kind::ANIMATION);
    add(nx_ui, "Login.img/CharSelect/effect/0", Kind::ANIMATION);
    add(nx_ui, "Login.img/CharSelect/effect/1", Kind::ANIMATION);
    for (const char* back : {"1", "3", "5", "10", "13", "14", "15"}) {
        add(nx_map, std::string("Back/login.img/back/") + back, Kind::PICTURE);
    }
    add(nx_map, "Obj/login.img/CharSelect/signboard/0", Kind::PICTURE);

    // The cursor: every look, so that none is invisible.
    for (int look = 0; look < 74; ++look) {
        add(nx_ui, "Basic.img/Cursor/" + std::to_string(look), Kind::FRAMES);
    }
    // The tooltip frame of the login state's text tooltip.
    for (const char* piece : {"c", "e", "ne", "n", "nw", "w", "sw", "s", "se", "cover"}) {
        add(nx_ui, std::string("UIToolTip.img/Item/Frame2/") + piece, Kind::PICTURE);
    }

    // The named sounds and the login music.
    for (const char* name : {"BtMouseClick", "BtMouseOver", "CharSelect", "DlgNotice", "MenuDown", "MenuUp",
                             "RaceSelect", "ScrollUp", "SelectMap", "Tab", "WorldSelect", "DragStart", "DragEnd",
                             "WorldmapOpen", "WorldmapClose"}) {
        add(nx_sound, std::string("UI.img/") + name, Kind::SOUND);
    }
    for (const char* name : {"GameIn", "Jump", "DropItem", "PickUpItem", "Portal", "LevelUp", "Damage", "QuestClear",
                             "QuestAlert", "questCount", "Tombstone"}) {
        add(nx_sound, std::string("Game.img/") + name, Kind::SOUND);
    }
    add(nx_sound, "BgmUI.img/Title", Kind::SOUND);
    return nodes;
}

// Decodes a bitmap and says whether any pixel is not fully transparent.
bool has_visible_pixels(const NxNode& node) {
    NxBitmap bitmap = node.get_bitmap();
    const uint8_t* pixels = bitmap.data();
    if (pixels == nullptr) {
        return false;
    }
    for (uint32_t i = 3; i < bitmap.length(); i += 4) {
        if (pixels[i] != 0) {
            return true;
        }
    }
    return false;
}

// The numbered frames of an animation node, in order.
std::vector<NxNode> frames_of(const NxNode& node) {
    std::vector<NxNode> frames;
    for (int i = 0;; ++i) {
        NxNode frame = node[std::to_string(i)];
        if (frame.data_type() != NxNode::BITMAP) {
            break;
        }
        frames.push_back(frame);
    }
    return frames;
}

uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// An empty text when the audio is a PCM WAV file behind the 82-byte header
// whose chunks fill the value exactly; otherwise what is wrong.
std::string wav_problem(const NxNode& node) {
    NxAudio audio = node.to_audio();
    if (!audio || audio.length() <= 82 + 44) {
        return "no audio or too short";
    }
    const uint8_t* wav = audio.data() + 82;
    uint32_t size = audio.length() - 82;
    if (std::memcmp(wav, "RIFF", 4) != 0 || std::memcmp(wav + 8, "WAVE", 4) != 0 || le32(wav + 4) != size - 8) {
        return "no RIFF WAVE file after the header";
    }
    bool format_ok = false;
    uint32_t at = 12;
    while (at + 8 <= size) {
        uint32_t chunk = le32(wav + at + 4);
        if (std::memcmp(wav + at, "fmt ", 4) == 0 && chunk >= 16) {
            format_ok = le16(wav + at + 8) == 1 && le16(wav + at + 10) >= 1 && le32(wav + at + 12) >= 8000 &&
                        le16(wav + at + 22) == 16;
        }
        if (std::memcmp(wav + at, "data", 4) == 0) {
            if (!format_ok) {
                return "no 16-bit PCM format before the data";
            }
            return at + 8 + chunk == size ? "" : "data chunk does not end with the value";
        }
        at += 8 + chunk;
    }
    return "no data chunk";
}

std::string kind_problem(const NxNode& node, Kind kind) {
    if (!node) {
        return "missing";
    }
    switch (kind) {
        case Kind::PICTURE:
            if (node.data_type() != NxNode::BITMAP) {
                return "not a bitmap";
            }
            return has_visible_pixels(node) ? "" : "fully transparent";
        case Kind::FRAMES:
        case Kind::ANIMATION: {
            std::vector<NxNode> frames = frames_of(node);
            if (frames.empty() || (kind == Kind::ANIMATION && frames.size() < 2)) {
                return "too few bitmap frames";
            }
            for (const NxNode& frame : frames) {
                if (frame["delay"] && frame["delay"].to_int32() <= 0) {
                    return "frame " + frame.name() + " has a delay that is not positive";
                }
            }
            return "";
        }
        case Kind::BUTTON: {
            // Every state the same size as the normal art: the hit box is the
            // normal art's, and a mouse-over animation plays only while its
            // frames stay within 4 pixels of each other.
            NxBitmap normal = node["normal"]["0"].get_bitmap();
            if (!normal || !has_visible_pixels(node["normal"]["0"])) {
                return "no visible normal art";
            }
            for (const char* state : {"normal", "mouseOver", "pressed", "disabled"}) {
                std::vector<NxNode> frames = frames_of(node[state]);
                if (frames.empty()) {
                    return std::string("no art for ") + state;
                }
                for (const NxNode& frame : frames) {
                    NxBitmap b = frame.get_bitmap();
                    if (b.width() != normal.width() || b.height() != normal.height()) {
                        return std::string(state) + " differs in size from normal";
                    }
                }
            }
            return "";
        }
        case Kind::SOUND:
            return wav_problem(node);
    }
    return "";
}

class DemoArchives : public test::DemoSetTest {};

TEST_F(DemoArchives, EveryArchiveOfTheSetOpens) {
    for (const char* file : demo::demo_archive_files) {
        EXPECT_TRUE(fs::is_regular_file(dir.path() / file)) << file;
    }
    for (const NxNode* root : {&nx_base, &nx_character, &nx_effect, &nx_etc, &nx_item, &nx_map, &nx_map_pretty,
                               &nx_map_latest, &nx_map001, &nx_mob, &nx_morph, &nx_npc, &nx_quest, &nx_reactor,
                               &nx_skill, &nx_sound, &nx_string, &nx_taming_mob, &nx_ui}) {
        EXPECT_TRUE(root->exists());
    }
}

TEST_F(DemoArchives, EveryNodeTheLoginScreenReadsHasItsType) {
    for (const Expected& e : login_nodes()) {
        NxNode node = e.root->resolve(e.path);
        EXPECT_EQ(kind_problem(node, e.kind), "") << e.path;
    }
}

TEST_F(DemoArchives, BackdropCoversTheLoginFrame) {
    // Drawn at (400, 300) of the 800 x 600 frame and scaled up from there.
    NxNode back = nx_map.resolve("Back/login.img/back/11");
    NxBitmap bitmap = back.get_bitmap();
    int32_t ox = back["origin"].x();
    int32_t oy = back["origin"].y();
    EXPECT_GE(ox, 400);
    EXPECT_GE(oy, 300);
    EXPECT_GE(bitmap.width() - ox, 400);
    EXPECT_GE(bitmap.height() - oy, 300);
    // Opaque everywhere: nothing of the black screen box shows through.
    const uint8_t* pixels = bitmap.data();
    ASSERT_NE(pixels, nullptr);
    for (uint32_t i = 3; i < bitmap.length(); i += 4) {
        ASSERT_EQ(pixels[i], 255) << "pixel " << i / 4;
    }
}

TEST_F(DemoArchives, NoticeMessagesFitAboveTheButtons) {
    // Messages are drawn at (17, 13) of the notice, buttons from y 106 on.
    NxNode background = nx_ui.resolve("Login.img/Notice/backgrnd/0");
    int32_t right = background.get_bitmap().width() - background["origin"].x();
    ASSERT_GT(right, 0);
    for (NxNode text : nx_ui.resolve("Login.img/Notice/text")) {
        NxBitmap bitmap = text.get_bitmap();
        EXPECT_LE(17 - text["origin"].x() + bitmap.width(), right) << text.name();
        EXPECT_LE(13 - text["origin"].y() + bitmap.height(), 106) << text.name();
        EXPECT_TRUE(has_visible_pixels(text)) << text.name();
    }
}

TEST_F(DemoArchives, CursorTipIsTheOrigin) {
    // The arrow's tip is the pixel placed at the mouse position: it lies
    // inside every cursor picture, near its top-left corner.
    for (int look = 0; look < 74; ++look) {
        for (const NxNode& frame : frames_of(nx_ui.resolve("Basic.img/Cursor/" + std::to_string(look)))) {
            int32_t x = frame["origin"].x();
            int32_t y = frame["origin"].y();
            EXPECT_TRUE(x >= 0 && y >= 0 && x < 6 && y < 6) << "look " << look;
        }
    }
}

TEST(DemoArchiveBuild, SameBytesEveryTime) {
    // The end-to-end tests probe pixels of the demo art, so it never varies:
    // this process's set equals the one the build's own run of the generator
    // wrote (another process, another time).
    test::NxTempDir dir;
    demo::demo_write_archives(dir.path() / "a");
    test::put_demo_archives(dir.path() / "b");
    for (const char* file : demo::demo_archive_files) {
        const std::string bytes_a = test::read_file(dir.path() / "a" / file);
        const std::string bytes_b = test::read_file(dir.path() / "b" / file);
        EXPECT_FALSE(bytes_a.empty()) << file;
        EXPECT_TRUE(bytes_a == bytes_b) << file;
    }
}

TEST(DemoArchiveBuild, CommandWritesTheSetIntoItsFolder) {
    test::NxTempDir dir;
    const std::string command = std::string(PQ_BINARY_DIR) + "/testkit/demodata/demodata";
    EXPECT_EQ(std::system((command + " out >/dev/null").c_str()), 0);
    for (const char* file : demo::demo_archive_files) {
        EXPECT_TRUE(fs::is_regular_file(dir.path() / "out" / file)) << file;
    }
    // Without a folder it explains itself and fails.
    int status = std::system((command + " 2>/dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

TEST(DemoArchiveSetTest, OnlyTheClientsArchiveNames) {
    demo::DemoArchiveSet set;
    EXPECT_THROW(set.archive("Sound2.nx"), std::invalid_argument);
    EXPECT_NO_THROW(set.archive("Map001.nx"));
}

}  // namespace
}  // namespace pq
