/*
 * Reads the options for a look's extras, opens the archives they draw from and paints them around
 * the look in back-to-front order. The settings travel in one LookExtras: read_extras fills it
 * once the worn items are known, open_extra_archives uses it to choose files, and shown_stance and
 * paint_with_extras use it while drawing. The look itself is drawn by the caller's callback, so
 * this code decides only when and at which point it appears. The archives must be opened before
 * painting. Number parsing and the opening of required archives are also shared with the other
 * previews.
 */
#include "lookpreview/look_extras.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

#include "character/look/body_draw_info.h"
#include "character/look/effects/equip_effects.h"
#include "character/look/mount_look.h"
#include "character/look/pet_look.h"
#include "data/cache/equip_data.h"
#include "data/nx/nx_files.h"
#include "gameplay/physics/physics.h"
#include "lookpreview/look_preview.h"

namespace pq::lookpreview {

namespace {

// The demo's pieces with effects: a ring, a cap of each set.
const std::vector<int32_t> DEMO_EFFECT_ITEMS = {1112000, 1002940};

// The range is checked on the 64-bit value before it is narrowed, so high must not exceed
// INT32_MAX. On failure out keeps its earlier value.
bool read_number(const std::string& arg, const std::string& value, int64_t high, int32_t& out) {
    const std::optional<int64_t> n = whole_number(value);
    if (!n || *n < 0 || *n > high) {
        std::cerr << "lookpreview: " << arg << " needs a number from 0 to " << high << ", not \"" << value << "\"\n";
        return false;
    }
    out = static_cast<int32_t>(*n);
    return true;
}

// Each id goes to the slot its category wears it in; rings fill 12, 13, 15, 16.
EquipEffects::WornItems wear(const std::vector<int32_t>& ids) {
    EquipEffects::WornItems worn{};
    int rings = 0;
    for (const int32_t id : ids) {
        int16_t slot = static_cast<int16_t>(EquipData::get(id).get_eqslot());
        if (slot == static_cast<int16_t>(EquipSlot::RING)) {
            static constexpr int16_t RING_SLOTS[] = {12, 13, 15, 16};
            // A fifth ring gets slot 0, which the range test below drops. For other categories a
            // later item replaces an earlier one in the same slot.
            slot = rings < 4 ? RING_SLOTS[rings++] : 0;
        }
        if (slot > 0 && slot < EQUIP_SLOT_COUNT) {
            worn[static_cast<std::size_t>(slot)] = id;
        }
    }
    return worn;
}

}  // namespace

// Empty text, spaces, a leading plus, trailing characters and values beyond 64 bits all give none.
// A minus sign is accepted, so callers check the lower bound themselves.
std::optional<int64_t> whole_number(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool open_archive(const std::string& folder, const char* name, NxNode& root) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    try {
        root = nx_add_file(path);
    } catch (const std::exception& error) {
        std::cerr << "lookpreview: " << path << ": " << error.what() << "\n";
        return false;
    }
    // An archive can fail without an exception, by yielding a root that does not exist, so both
    // cases are reported.
    if (!root.exists()) {
        std::cerr << "lookpreview: " << path << " is missing\n";
        return false;
    }
    return true;
}

bool is_extra_option(const std::string& arg) {
    return arg == "--dead" || arg == "--mount" || arg == "--pet" || arg == "--effects";
}

bool read_extras(int argc, char** argv, const std::vector<int32_t>& worn, LookExtras& extras) {
    extras.equips = worn.empty() ? DEMO_EFFECT_ITEMS : worn;
    // The bound guarantees that argv[i + 1] exists. Arguments that are not extras are stepped over
    // one at a time, their values included.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        bool ok = true;
        // Zero is a real setting for --dead and --effects, whose off value is -1: it shows the
        // ghost at its start or the effects before any step. For --mount and --pet zero means
        // none.
        if (arg == "--dead") {
            ok = read_number(arg, value, 65535, extras.dead_ms);
        } else if (arg == "--mount") {
            ok = read_number(arg, value, INT32_MAX, extras.mount);
        } else if (arg == "--pet") {
            ok = read_number(arg, value, INT32_MAX, extras.pet);
        } else if (arg == "--effects") {
            ok = read_number(arg, value, 100000, extras.effect_steps);
        } else {
            continue;
        }
        if (!ok) return false;
        ++i;
    }
    return true;
}

// Unlike open_archive, a failure here is printed and the run goes on, with the root left
// unassigned.
void open_extra_archives(const std::string& folder, const LookExtras& extras) {
    const auto open = [&](const char* name, NxNode& root) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        try {
            root = nx_add_file(path.string());
        } catch (const std::exception& error) {
            std::cerr << "lookpreview: " << path.string() << ": " << error.what() << " (left out)\n";
        }
    };
    // A pet needs the effect archive too, even when no equipment effects are asked for. Skill.nx
    // below is opened whatever the extras are.
    if (extras.effect_steps >= 0 || extras.pet != 0) open("Effect.nx", nx_effect);
    if (extras.pet != 0) {
        open("Item.nx", nx_item);
        open("UI.nx", nx_ui);
    }
    open("Skill.nx", nx_skill);
}

// Death wins over a mount, matching paint_with_extras, which returns before it reaches the mount
// when dead_ms is set.
Stance shown_stance(const LookExtras& extras, Stance asked) {
    if (extras.dead_ms >= 0) return Stance::DEAD;
    if (extras.mount != 0) return Stance::SIT;
    return asked;
}

void paint_with_extras(const LookExtras& extras, bool flip, const GhostLook::Head& head,
                       const std::function<void(Point<int16_t> feet)>& paint_look) {
    const Point<int16_t> feet(PREVIEW_FEET_X, PREVIEW_FEET_Y);

    if (extras.dead_ms >= 0) {
        GhostLook ghost;
        // Steps the ghost until its timer reaches the asked time or the end of the fade, whichever
        // comes first. The timer moves in whole updates, so it may stop slightly past dead_ms; 0
        // runs none.
        while (ghost.get_fade_timer() < extras.dead_ms && ghost.get_fade_timer() < GhostLook::FADE_END) {
            ghost.update();
        }
        // The ghost calls back to have the look painted at its chosen position; the callback's
        // second argument is ignored. The return that follows leaves out effects, mount and pet
        // for a dead character.
        ghost.draw(feet, flip, [&](const DrawParams& params, float) { paint_look(params.get_position()); }, head,
                   1.0f);
        return;
    }

    EquipEffects effects;
    EffectDrawContext context;
    context.position = feet;
    context.still = true;
    context.facing_right = flip;
    if (extras.effect_steps >= 0) {
        // One EquipEffects object serves both the back and the front pass, so the two halves show
        // the same moment of the animation. All steps run before the first draw.
        effects.load(wear(extras.equips));
        for (int32_t i = 0; i < extras.effect_steps; ++i) {
            effects.update(0.0, 0.0);
        }
        effects.draw_back(context, 1.0f);
    }

    if (extras.mount != 0) {
        MountLook mount;
        mount.set_id(extras.mount);
        mount.draw(feet, MountSlot::STAND, flip, 1.0f);
        // The mount is drawn first so that the rider covers it, and the look's feet point is moved
        // by the mount's seat offset.
        paint_look(feet + mount.get_seat(MountSlot::STAND));
    } else {
        paint_look(feet);
    }

    if (extras.effect_steps >= 0) {
        effects.draw_front(context, 1.0f);
    }

    if (extras.pet != 0) {
        // Beside the look, turned toward it.
        const Point<int16_t> place(static_cast<int16_t>(feet.x() + (flip ? -50 : 50)), feet.y());
        // With the feet at x 100, the pet stands at x 150 for an unflipped look and at x 50 for a
        // flipped one. It is drawn last, over everything else.
        PetLook pet(extras.pet, "Pet", 1, place, flip ? 3 : 2);
        pet.draw(0.0, 0.0, 1.0f);
    }
}

}  // namespace pq::lookpreview
