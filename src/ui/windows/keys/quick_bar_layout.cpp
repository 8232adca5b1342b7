/*
 * Decides whether a key's skill or item appears on the quick slots, from stored choices with a
 * rule as fallback. Lookups and changes share one in-memory layout, filled from the text file on
 * first use, and a stored change writes the whole layout back. Parsing and writing use the same
 * line of five numbers, so a change to one needs the same change in the other.
 */
#include "ui/windows/keys/quick_bar_layout.h"

#include "app/core/file_replace.h"
#include "data/cache/skill_data.h"
#include "ui/widgets/key_mapping.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>

namespace pq {

namespace {
namespace quick_bar_file {

constexpr int32_t FIRST_POTION = 2000000;
constexpr int32_t LAST_POTION = 2009999;

// An empty optional means not read yet, which differs from a layout that was read and found empty.
std::optional<QuickBarLayout>& loaded_layout() {
    static std::optional<QuickBarLayout> layout;
    return layout;
}

QuickBarLayout read_layout_file() {
    std::ifstream in(QUICK_BAR_FILE, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parse_quick_bar_layout(text.str());
}

bool is_quick_bar_binding(int32_t type, int32_t action) {
    return (type == static_cast<int32_t>(KeyType::SKILL) || type == static_cast<int32_t>(KeyType::ITEM)) &&
           action != 0;
}

// Callers must have passed is_quick_bar_binding first, since whatever is not a skill is tested
// here as an item id.
bool shown_by_default(int32_t type, int32_t action) {
    if (type == static_cast<int32_t>(KeyType::SKILL))
        return SkillData::get(action).get_cooldown(1) > 0;
    return action >= FIRST_POTION && action <= LAST_POTION;
}

}  // namespace quick_bar_file
}  // namespace

QuickBarLayout parse_quick_bar_layout(const std::string& text) {
    QuickBarLayout layout;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // A stream per line keeps a malformed line from spoiling the numbers of the next one.
        std::istringstream fields(line);
        int32_t player = 0;
        int32_t key = 0;
        int32_t type = 0;
        int32_t action = 0;
        int32_t shown = 0;
        if (fields >> player >> key >> type >> action >> shown)
            layout[player][key] = {type, action, shown != 0};
    }
    return layout;
}

QuickBarLayout& quick_bar_layout() {
    using namespace quick_bar_file;
    std::optional<QuickBarLayout>& layout = loaded_layout();
    if (!layout)
        layout = read_layout_file();
    return *layout;
}

bool quick_bar_shown(int32_t player_id, int32_t key, int32_t type, int32_t action) {
    using namespace quick_bar_file;
    if (!is_quick_bar_binding(type, action))
        return false;
    const QuickBarLayout& layout = quick_bar_layout();
    if (auto player = layout.find(player_id); player != layout.end()) {
        if (auto entry = player->second.find(key); entry != player->second.end())
            if (entry->second.type == type && entry->second.action == action)
                return entry->second.shown;
    }
    return shown_by_default(type, action);
}

void set_quick_bar(int32_t player_id, int32_t key, int32_t type, int32_t action, bool shown) {
    using namespace quick_bar_file;
    if (!is_quick_bar_binding(type, action))
        return;
    // One entry per key: a choice for a new binding overwrites the one stored for the key's former
    // binding.
    quick_bar_layout()[player_id][key] = {type, action, shown};
    save_quick_bar_layout();
}

void toggle_quick_bar(int32_t player_id, int32_t key, int32_t type, int32_t action) {
    set_quick_bar(player_id, key, type, action, !quick_bar_shown(player_id, key, type, action));
}

bool save_quick_bar_layout() {
    std::ostringstream text;
    for (const auto& [player, keys] : quick_bar_layout())
        for (const auto& [key, entry] : keys)
            text << player << ' ' << key << ' ' << entry.type << ' ' << entry.action << ' ' << (entry.shown ? 1 : 0)
                 << '\n';
    // A failed write leaves the change in memory, so it still applies until the layout is read
    // again.
    if (const std::error_code ec = replace_file(QUICK_BAR_FILE, text.str())) {
        std::cerr << "[QuickBar] Could not save " << QUICK_BAR_FILE << ": " << ec.message() << '\n';
        return false;
    }
    return true;
}

void reset_quick_bar_layout() {
    using namespace quick_bar_file;
    loaded_layout().reset();
}

}  // namespace pq
