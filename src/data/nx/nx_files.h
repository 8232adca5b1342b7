#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/core/init_error.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_node.h"

namespace pq {

// The root of each archive of the working directory, set by nx_init_files().
// An optional archive that is absent (MapPretty.nx, MapLatest.nx, Map001.nx)
// leaves its root empty, so everything below it reads as missing.
extern NxNode nx_base;
extern NxNode nx_character;
extern NxNode nx_effect;
extern NxNode nx_etc;
extern NxNode nx_item;
extern NxNode nx_map;
extern NxNode nx_map_pretty;
extern NxNode nx_map_latest;
extern NxNode nx_map001;
extern NxNode nx_mob;
extern NxNode nx_morph;
extern NxNode nx_npc;
extern NxNode nx_quest;
extern NxNode nx_reactor;
extern NxNode nx_skill;
extern NxNode nx_sound;
extern NxNode nx_string;
extern NxNode nx_taming_mob;
extern NxNode nx_ui;

// The archives that must be present, in the order they are checked.
inline constexpr std::array<const char*, 16> nx_required_files = {
    "Base.nx",  "Character.nx", "Effect.nx", "Etc.nx",   "Item.nx",   "Map.nx",       "Mob.nx", "Morph.nx",
    "Npc.nx",   "Quest.nx",     "Reactor.nx", "Skill.nx", "Sound.nx", "String.nx", "TamingMob.nx", "UI.nx"};

// Every archive opened so far, in the order opened; kept until exit.
std::vector<std::unique_ptr<NxFile>>& nx_files();

// True when the file opens for reading.
bool nx_file_exists(const std::string& name);
// Opens one archive when the file exists and returns its root (appending it
// to nx_files()); the default node when it does not exist. Opening errors
// propagate.
NxNode nx_add_file(const std::string& name);
// Opens every archive and sets the roots; throws the reader's errors.
void nx_load_all();
// The start-up step: code 4 (MISSING_FILE) with the first missing required
// file name, code 2 (NX) with the reader's message, or success. The detail
// text lives until exit.
InitError nx_init_files();

}  // namespace pq
