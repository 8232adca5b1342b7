/*
 * Builds a demo archive set in a temporary folder, opens four of its files and points the global
 * archive nodes at their roots. One function-local static owns both the folder and the open files,
 * so the roots stay usable until the process ends. Its constructor runs in a fixed order: fill the
 * set, save it, then open the saved files.
 */
#include "key_config_archives.h"

#include "ui_widget_fixture.h"

#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pq::test {

namespace {

struct KeyConfigArchiveFiles {
    std::filesystem::path folder;
    std::vector<std::unique_ptr<NxFile>> files;
    KeyConfigArchives nodes;

    KeyConfigArchiveFiles() {
        // The process id keeps test programs that run at the same time in separate folders.
        folder = std::filesystem::temp_directory_path() / ("pq_key_config_" + std::to_string(getpid()));
        demo::DemoArchiveSet set;
        demo::add_key_config(set);
        demo::add_inventory_windows(set);
        demo::add_account_forms(set);
        put_button_states(set.node("UI.nx", "Basic.img/BtCancel4"), 40, 18);
        // The main bar's background: with it the status bar takes its main
        // skin, whose quick slots stand above an 84-pixel bar.
        put_picture(set.node("UI.nx", "StatusBar2.img/mainBar/backgrnd"), 8, 84);
        // The thousands mark of a flask's count, which the demo digits lack.
        put_picture(set.node("UI.nx", "Basic.img/ItemNo/k"), 6, 9);

        const int32_t items[] = {key_items::TONIC, key_items::TONIC_2, key_items::TONIC_3, key_items::ELIXIR,
                                 key_items::HP_FLASK, key_items::STOOL};
        for (int32_t id : items) {
            // These ids have seven digits, so one leading zero gives the eight-digit node name:
            // 2000000 becomes 02000000 and lands in Consume/0200.img/02000000/info.
            const std::string padded = "0" + std::to_string(id);
            const char* folder_name = id / 1000000 == 3 ? "Install" : "Consume";
            auto& info = set.node("Item.nx", std::string(folder_name) + "/" + padded.substr(0, 4) + ".img/" +
                                                 padded + "/info");
            put_picture(info["icon"], 32, 32, 0, 32);
            put_picture(info["iconRaw"], 32, 32, 0, 32);
            set.node("String.nx", "Consume.img/" + std::to_string(id) + "/name") = "Item " + std::to_string(id);
        }

        auto& cooldown = set.node("Skill.nx", "100.img/skill/1001004");
        put_picture(cooldown["icon"], 32, 32, 0, 32);
        put_picture(cooldown["iconDisabled"], 32, 32, 0, 32);
        cooldown["level"]["1"]["cooltime"] = 5;
        cooldown["level"]["2"]["cooltime"] = 8;
        auto& plain = set.node("Skill.nx", "100.img/skill/1001003");
        put_picture(plain["icon"], 32, 32, 0, 32);
        put_picture(plain["iconDisabled"], 32, 32, 0, 32);
        plain["level"]["1"]["damage"] = 120;

        set.save(folder);
        // Each NxFile has to outlive the root taken from it, so it is kept in files, which belongs
        // to the same object as the nodes.
        const auto open = [this](const char* name) {
            files.push_back(std::make_unique<NxFile>((folder / name).string()));
            return files.back()->root();
        };
        nodes.ui = open("UI.nx");
        nodes.item = open("Item.nx");
        nodes.string = open("String.nx");
        nodes.skill = open("Skill.nx");
    }

    ~KeyConfigArchiveFiles() {
        // The files are closed before their folder is removed, and the error code keeps a failed
        // removal from throwing out of the destructor.
        files.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

const KeyConfigArchives& use_key_config_archives() {
    // Built on the first call only; the assignments below run on every call, so a test that
    // follows one with other archives gets these back.
    static KeyConfigArchiveFiles archives;
    nx_ui = archives.nodes.ui;
    nx_item = archives.nodes.item;
    nx_string = archives.nodes.string;
    nx_skill = archives.nodes.skill;
    return archives.nodes;
}

}  // namespace pq::test
