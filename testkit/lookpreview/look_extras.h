#pragma once

// lookpreview's options for what goes with a look: the ghost of a dead
// character (--dead MS), a mount (--mount ID), a pet (--pet ID) and the
// worn equipment's effects (--effects STEPS).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/point.h"
#include "character/look/ghost_look.h"
#include "character/look/stance.h"
#include "data/nx/nx_node.h"

namespace pq::lookpreview {

struct LookExtras {
    int32_t dead_ms = -1;       // the ghost at that fade time; -1: alive
    int32_t mount = 0;
    int32_t pet = 0;
    int32_t effect_steps = -1;  // -1: no equipment effects
    // The worn items the effects come from: the look's "--equip" list, or
    // the demo's ring and caps with effects when there is none.
    std::vector<int32_t> equips;
};

// The text as a whole decimal number; none when anything else is in it.
std::optional<int64_t> whole_number(const std::string& text);
// Opens one archive of the folder that must be there; prints why and returns
// false when it cannot.
bool open_archive(const std::string& folder, const char* name, NxNode& root);

inline constexpr const char* EXTRAS_USAGE = " [--dead MS] [--mount ID] [--pet ID] [--effects STEPS]";

// True for the options read here (each takes a value).
bool is_extra_option(const std::string& arg);
// Reads those options from the whole command line, the effects coming from
// the look's worn items (the demo's pieces when it wears none); prints what
// is wrong and returns false on a bad value.
bool read_extras(int argc, char** argv, const std::vector<int32_t>& worn, LookExtras& extras);
// Opens the further archives the extras need (Effect.nx, Item.nx, Skill.nx,
// UI.nx), when present.
void open_extra_archives(const std::string& folder, const LookExtras& extras);

// The stance the look shows with the extras: a dead character lies in the
// dead stance under its ghost, a rider sits on the mount; otherwise the one
// asked for.
Stance shown_stance(const LookExtras& extras, Stance asked);

// Paints the look through paint_look (which draws it with its feet at the
// given point) together with the extras: the equipment effects behind and in
// front of it, the mount under it with the rider on its seat, the pet beside
// it, or the look on the ground with its ghost risen over it.
void paint_with_extras(const LookExtras& extras, bool flip, const GhostLook::Head& head,
                       const std::function<void(Point<int16_t> feet)>& paint_look);

}  // namespace pq::lookpreview
