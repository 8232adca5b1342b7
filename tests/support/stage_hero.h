#pragma once

// The player's character for the Stage tests: the demo body, faces and hair
// as Character.nx, and a character record wearing them. The look's sprite
// tables are process-wide and keyed by id, so the archive is written once per
// process and stays open; every test of the program sees the same art.

#include "look_tables.h"

#include "character/char.h"
#include "character/look/body_draw_info.h"
#include "character/look/char_look.h"
#include "data/nx/nx_files.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "net/handlers/login/login_records.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace pq::test {

inline NxNode hero_character_archive() {
    static NxNode root;
    if (root.exists())
        return root;
    demo::DemoArchiveSet set;
    demo::add_character_body(set);
    demo::add_character_faces(set);
    demo::add_character_hair(set);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pq_stage_hero_" + std::to_string(getpid()) + ".nx");
    set.archive("Character.nx").save(path.string());
    root = nx_add_file(path.string());
    // The open mapping keeps the data; the name is not needed any more.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return root;
}

// Mounts the hero's art for one test: the body anchors are read from it. The
// look tables start empty, so no body, face or hair an earlier test built
// from other art (or from none) stands in for the hero's.
inline void mount_hero_art() {
    reset_look_tables();
    nx_character = hero_character_archive();
    CharLook::init();
}

inline void unmount_hero_art() {
    reset_look_tables();
    nx_character = NxNode();
    body_draw_info().init(NxNode());
}

// Skin 0, face 20000, hair 30000, with full HP and MP.
inline CharEntry hero_entry() {
    CharEntry entry;
    entry.id = 7;
    entry.stats.name = "Hero";
    entry.look.face = 20000;
    entry.look.hair = 30000;
    entry.stats.set_stat(BasicStat::LEVEL, 10);
    entry.stats.set_stat(BasicStat::HP, 100);
    entry.stats.set_stat(BasicStat::MAXHP, 100);
    entry.stats.set_stat(BasicStat::MP, 100);
    entry.stats.set_stat(BasicStat::MAXMP, 100);
    return entry;
}

}  // namespace pq::test
