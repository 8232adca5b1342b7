#include "login_road_fixture.h"

#include "app/core/configuration.h"
#include "data/nx/nx_files.h"
#include "net/handlers/handler_registry.h"
#include "net/session.h"
#include "nxwrite/nx_writer.h"
#include "render/texture.h"
#include "ui/framework/ui.h"
#include "ui/windows/hud/channel_load_data.h"
#include "ui/windows/login/ui_login_wait.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace pq::test {

namespace {


void put_login_art(NxWriter& ui, NxWriter& map) {
    NxWriter::Node& login = ui.root()["Login.img"];
    NxWriter::Node& title = login["Title"];
    for (const char* button : {"BtLogin", "BtNew", "BtHomePage", "BtPasswdLost", "BtLoginIDLost", "BtLoginIDSave",
                               "BtQuit", "BtGuestLogin"})
        put_button_states(title[button]);

    NxWriter::Node& notice = login["Notice"];
    put_picture(notice["backgrnd"]["0"], 250, 140);
    put_picture(notice["backgrnd"]["1"], 260, 150);
    for (int id : {0, 2, 11, 13, 16, 17, 18, 20, 21, 36, 41, 53, 55, 93, 94, 95})
        put_picture(notice["text"][std::to_string(id)], 200, 60);
    for (const char* button : {"BtYes", "BtNo", "BtCancel"})
        put_button_states(notice[button]);
    put_picture(notice["Loading"]["backgrnd"], 240, 130);
    put_picture(notice["Loading"]["circle"]["0"], 30, 30);

    NxWriter::Node& world = login["WorldSelect"];
    put_button_states(world["BtViewAll"], 60, 30);
    put_button_states(world["BtViewChoice"], 60, 30);
    put_picture(world["signboard"]["0"]["0"], 300, 80);
    put_picture(world["scroll"]["0"]["0"], 500, 300);

    NxWriter::Node& common = login["Common"];
    put_picture(common["step"]["1"], 100, 20);
    put_picture(common["step"]["2"], 100, 20);
    put_button_states(common["BtExit"], 50, 30);
    put_button_states(common["BtStart"], 50, 30);
    put_picture(common["selectWorld"], 120, 40);

    NxWriter::Node& select = login["CharSelect"];
    for (const char* button : {"BtSelect", "BtNew", "BtDelete"})
        put_button_states(select[button], 90, 30);
    for (const char* page : {"pageL", "pageR"}) {
        put_picture(select[page]["0"]["0"], 20, 30);
        put_picture(select[page]["1"]["0"], 20, 30);
    }
    put_picture(select["charSlot"]["0"], 160, 40);
    put_picture(select["pageNew"]["base"]["0"], 80, 24);
    for (int digit = 0; digit < 10; ++digit)
        put_picture(select["pageNew"]["number"][std::to_string(digit)], 6, 9);
    for (int k = 0; k < 4; ++k)
        select["pageNew"]["numberpos"][std::to_string(k)] = NxVector{10 + 12 * k, 6};
    for (const char* state : {"0", "1"})
        for (const char* piece : {"0", "1", "2"})
            put_picture(select["nameTag"][state][piece], 6, 16);
    put_picture(select["character"]["1"]["0"], 60, 90, 30, 90);
    put_picture(select["effect"]["0"]["0"], 70, 30);
    put_picture(select["effect"]["1"]["0"], 72, 32);
    put_picture(select["charInfo"], 180, 150);
    put_picture(select["selectedWorld"]["icon"]["0"], 20, 20);
    put_picture(select["selectedWorld"]["name"]["0"], 60, 16);
    put_picture(select["selectedWorld"]["ch"]["0"], 30, 16);

    NxWriter::Node& keys = common["SoftKey"];
    put_picture(keys["backgrnd"], 160, 290);
    put_picture(keys["backgrnd2"], 150, 280);
    put_picture(keys["backgrnd3"], 140, 270);
    put_button_states(keys["BtCancel"], 60, 24);
    put_button_states(keys["BtOK"], 60, 24);
    put_button_states(keys["BtDel"], 30, 20);
    for (int k = 0; k < 10; ++k) {
        put_button_states(keys["BtNum"][std::to_string(k)], 40, 34);
        put_button_states(keys["BtLowCase"][std::to_string(k)], 40, 34);
        put_button_states(keys["BtHighCase"][std::to_string(k)], 40, 34);
    }
    for (int n = 0; n < 3; ++n) {
        put_picture(keys["Tab"]["normal"][std::to_string(n)], 39, 17, -12 - 40 * n, -70);
        put_picture(keys["Tab"]["selected"][std::to_string(n)], 39, 18, -12 - 40 * n, -70);
    }

    NxWriter::Node& back = map.root()["Back"]["login.img"]["back"];
    for (const char* layer : {"1", "3", "5", "10", "11", "13", "14", "15"})
        put_picture(back[layer], 200, 150);
    NxWriter::Node& objects = map.root()["Obj"]["login.img"];
    put_picture(objects["WorldSelect"]["neoCity"]["0"]["0"], 800, 600, 400, 600);
    for (const char* city : {"1", "2", "3", "4", "5"})
        put_picture(objects["WorldSelect"]["neoCity"][city]["0"], 50, 50);
    put_picture(objects["CharSelect"]["signboard"]["0"]["0"], 120, 60);
    put_picture(objects["Title"]["logo"]["0"], 120, 40, 60, 20);
    put_picture(objects["Title"]["signboard"]["0"]["0"], 300, 170, 150, 100);
}


// A picture standing on its pivot: centred on it, its bottom on it.
void put_standing(NxWriter::Node& node, uint16_t width, uint16_t height, const char* z) {
    put_picture(node, width, height, width / 2, height);
    node["z"] = z;
    node["map"]["navel"] = NxVector{0, 0};
}

constexpr const char* LOOK_STANCES[] = {"stand1", "walk1"};

}  // namespace

void put_look_art(NxWriter::Node& character, const std::vector<int32_t>& skins, const std::vector<int32_t>& tops) {
    for (const int32_t skin : skins)
        for (const char* stance : LOOK_STANCES)
            for (const char* frame : {"0", "1"})
                put_standing(character[image_name_of(2000 + skin)][stance][frame]["body"], BODY_WIDTH, BODY_HEIGHT,
                             "body");
    for (const int32_t top : tops)
        for (const char* stance : LOOK_STANCES)
            for (const char* frame : {"0", "1"})
                put_standing(character["Coat"][image_name_of(top)][stance][frame]["mail"], TOP_WIDTH, TOP_HEIGHT,
                             "mailChest");
}

std::vector<NxNode> look_bodies(int32_t skin) {
    std::vector<NxNode> pictures;
    for (const char* stance : LOOK_STANCES)
        for (const char* frame : {"0", "1"})
            pictures.push_back(nx_character[image_name_of(2000 + skin)][stance][frame]["body"]);
    return pictures;
}

std::vector<NxNode> look_tops(int32_t top) {
    std::vector<NxNode> pictures;
    for (const char* stance : LOOK_STANCES)
        for (const char* frame : {"0", "1"})
            pictures.push_back(nx_character["Coat"][image_name_of(top)][stance][frame]["mail"]);
    return pictures;
}

void LoginRoadTest::SetUp() {
    LoginWindowTest::SetUp();
    // Settings, runtime values and tables from an earlier test are gone.
    Configuration::get().load();
    Configuration::get().set_world(0);
    Configuration::get().set_channel(0);
    Configuration::get().set_account_flag(false);
    ChannelLoadData::get().clear();
    UI::get().enable();
    // As start-up does; an earlier case's tear-down renewed the Session and
    // with it the dispatcher's table.
    if (!Session::get().dispatcher().has_handler(0))
        register_handlers(Session::get().dispatcher());

    NxWriter ui;
    NxWriter map;
    put_login_art(ui, map);
    nx_ui = open(ui, "UIRoad.nx");
    nx_map = open(map, "MapRoad.nx");
    reset_look_tables();
}

void LoginRoadTest::TearDown() {
    LoginWindowTest::TearDown();
    // The windows are gone; the looks' pictures go before their archives.
    reset_look_tables();
    std::filesystem::remove("Settings");
    Configuration::get().load();
    UI::get().enable();
}

void LoginRoadTest::deliver(const testserver::Packet& packet) {
    const std::vector<uint8_t>& body = packet.body();
    Session::get().dispatcher().dispatch(reinterpret_cast<const int8_t*>(body.data()), body.size());
}

void LoginRoadTest::wait_for_answer() {
    open_login_state();
    UI::get().emplace<UILoginWait>([this] { ++completions; });
}

std::vector<testserver::WireChar> LoginRoadTest::characters(int count) {
    std::vector<testserver::WireChar> list;
    for (int i = 0; i < count; ++i) {
        testserver::WireChar entry;
        entry.id = 100 + i;
        entry.stats.name = "Char" + std::to_string(i);
        entry.stats.level = static_cast<uint16_t>(10 + i);
        list.push_back(entry);
    }
    return list;
}

void LoginRoadTest::name_pictures(const std::vector<NxNode>& pictures, const std::string& label) {
    for (const NxNode& picture : pictures) {
        const Texture texture(picture);
        texture.draw(DrawParams(Point<int16_t>(0, 0)));
        name(texture, label);
    }
    new_frame();
}

void LoginRoadTest::press_button(UIElement& window, uint16_t id) {
    window.button_pressed(id);
}

}  // namespace pq::test
