/*
 * Holds the root node of each archive and opens the archives at start-up. nx_init_files() checks
 * the required names, then runs nx_load_all(), which passes each name through nx_add_file() and
 * stores the returned root in its global. The NxFile objects stay in the list behind nx_files(),
 * because a node only points into its archive's data.
 */
#include "data/nx/nx_files.h"

#include <exception>
#include <list>
#include <utility>

#include "platform/file_mapping.h"

namespace pq {

NxNode nx_base;
NxNode nx_character;
NxNode nx_effect;
NxNode nx_etc;
NxNode nx_item;
NxNode nx_map;
NxNode nx_map_pretty;
NxNode nx_map_latest;
NxNode nx_map001;
NxNode nx_mob;
NxNode nx_morph;
NxNode nx_npc;
NxNode nx_quest;
NxNode nx_reactor;
NxNode nx_skill;
NxNode nx_sound;
NxNode nx_string;
NxNode nx_taming_mob;
NxNode nx_ui;

// Built at the first call, so it is ready even for a caller that runs during static
// initialization.
std::vector<std::unique_ptr<NxFile>>& nx_files() {
    static std::vector<std::unique_ptr<NxFile>> files;
    return files;
}

bool nx_file_exists(const std::string& name) {
    return file_is_readable(name);
}

NxNode nx_add_file(const std::string& name) {
    if (!nx_file_exists(name)) {
        return {};
    }
    // If opening throws, the list is unchanged, since the archive is appended only afterwards.
    auto file = std::make_unique<NxFile>(name);
    // Taken before the move below, which leaves file null.
    NxNode root = file->root();
    nx_files().push_back(std::move(file));
    return root;
}

void nx_load_all() {
    if (!nx_file_exists("Base.nx")) {
        return;
    }
    const std::pair<const char*, NxNode*> archives[] = {
        {"Base.nx", &nx_base},           {"Character.nx", &nx_character}, {"Effect.nx", &nx_effect},
        {"Etc.nx", &nx_etc},             {"Item.nx", &nx_item},           {"Map.nx", &nx_map},
        {"MapPretty.nx", &nx_map_pretty}, {"MapLatest.nx", &nx_map_latest}, {"Map001.nx", &nx_map001},
        {"Mob.nx", &nx_mob},             {"Morph.nx", &nx_morph},         {"Npc.nx", &nx_npc},
        {"Quest.nx", &nx_quest},         {"Reactor.nx", &nx_reactor},     {"Skill.nx", &nx_skill},
        {"Sound.nx", &nx_sound},         {"String.nx", &nx_string},       {"TamingMob.nx", &nx_taming_mob},
        {"UI.nx", &nx_ui},
    };
    for (const auto& [name, root] : archives) {
        *root = nx_add_file(name);
    }
}

InitError nx_init_files() {
    // Checked before anything is opened, so a missing file is reported with no archive loaded. The
    // name is a string literal and can be returned as it is.
    for (const char* name : nx_required_files) {
        if (!nx_file_exists(name)) {
            return {init_code::MISSING_FILE, name};
        }
    }
    try {
        nx_load_all();
    } catch (const std::exception& error) {
        // The detail is printed after the step returns, and a retry may fail
        // again, so every message keeps its own storage until exit. It
        // follows the sentence "Could not initialize NX.", hence the space.
        static std::list<std::string> messages;
        messages.push_back(std::string(" ") + error.what());
        // A list never moves its elements, so pointers returned by earlier failures stay valid as
        // messages are added.
        return {init_code::NX, messages.back().c_str()};
    }
    return {};
}

}  // namespace pq
