/*
 * Decides which skills the book lists on each tab, and whether a skill can be raised. In job mode
 * the tabs are the steps of a job and its chosen path; in custom class mode the first three tabs
 * are the sword, bow and staff classes. change_job sets the job, loads its paths, picks one by the
 * weapon in hand and ends in change_tab, which rebuilds the rows, title and slider. The weapon
 * comes from the character's stats, and the skill pool supplies most of the entries.
 */
#include "ui/windows/character/ui_skill_book.h"

#include "character/player/skill_pool.h"
#include "character/social/skill_book.h"
#include "character/stats/char_stats.h"
#include "data/cache/job_data.h"
#include "data/cache/skill_class_table.h"
#include "data/cache/skill_data.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "ui/framework/ui.h"
#include "ui/windows/character/shared_skills.h"

#include <algorithm>
#include <utility>

namespace pq {

namespace {
namespace skill_book_rows {

// Weapon types any class may carry (see pick_path_by_weapon).
constexpr uint32_t ANY_WEAPON = 0xFFD8F;

// Both tables are indexed by custom class, so their order must match weapon_class, entry_class and
// the tabs.
constexpr const char* CLASS_NAMES[] = {"Sword", "Bow", "Staff"};
constexpr const char* CLASS_ARTICLES[] = {"a sword", "a bow", "a staff"};

// The custom class (0 sword, 1 bow, 2 staff) of an equipped weapon type; -1
// for any other.
int32_t weapon_class(int32_t weapon_type) {
    switch (weapon_type) {
    case 130:
    case 140:
        return 0;
    case 145:
        return 1;
    case 138:
        return 2;
    default:
        return -1;
    }
}

// The custom class of a pool entry by its weapon mask; -1 for none.
int32_t entry_class(uint32_t mask) {
    // Bit n of a mask stands for weapon type 130 + n: bits 0 and 10 are 130 and 140, bit 15 is 145
    // and bit 8 is 138. A mask that fits several classes goes to the first one tested, so sword
    // and bow together give 0.
    if (mask & ((1u << 0) | (1u << 10)))
        return 0;
    if (mask & (1u << 15))
        return 1;
    if (mask & (1u << 8))
        return 2;
    return -1;
}

// The hundreds digit of the job: 110 gives 1, 2310 gives 3, and a job below 100 gives 0.
uint16_t branch_of(uint16_t job_id) {
    return static_cast<uint16_t>((job_id % 1000) / 100);
}

}  // namespace skill_book_rows
}  // namespace

// The tab that suits the weapon in hand. Unlike weapon_class it has no answer for "none": other
// weapon types lead to the sword tab.
uint16_t UISkillBook::weapon_tab() const {
    switch (stats_.get_weapon_type()) {
    case 138:
        return 2;
    case 145:
        return 1;
    default:
        return 0;
    }
}

void UISkillBook::enable_tab_buttons() {
    const bool custom_mode = is_custom_class_mode();
    for (uint16_t id = BT_TAB0; id <= BT_TAB4; ++id)
        buttons[id]->set_active(!custom_mode || id <= BT_TAB0 + 2);
}

// The order matters: the paths depend on the job, picking one needs the paths, and change_tab uses
// the path picked.
void UISkillBook::change_job(uint16_t job_id) {
    using namespace skill_book_rows;
    job_.change_job(job_id);
    load_job_paths();
    enable_tab_buttons();
    uint16_t initial = 0;
    if (!is_custom_class_mode()) {
        pick_path_by_weapon();
        if (branch_of(job_id) != 0) {
            const int32_t level = player_level();
            // Level 69 opens tab 2, levels 70 to 119 open tab 3, and 120 or more opens tab 4. A
            // job of branch 0 stays on tab 0.
            initial = level < 70 ? 2 : level < 120 ? 3 : 4;
        }
    } else {
        const int32_t weapon = stats_.get_weapon_type();
        initial = weapon == 145 ? 1 : weapon == 138 ? 2 : 0;
    }
    change_tab(initial);
}

void UISkillBook::load_job_paths() {
    using namespace skill_book_rows;
    // The path is remembered by its job id, not its index, because the list is about to be
    // replaced. It stays selected if the new list has it; otherwise the first path is taken.
    const int32_t remembered = job_paths_.empty() || selected_path_ >= job_paths_.size()
                                   ? -1
                                   : job_paths_[selected_path_];
    switch (branch_of(job_.get_id())) {
    case 1:
        job_paths_ = {110, 120, 130};
        break;
    case 2:
        job_paths_ = {210, 220, 230};
        break;
    case 3:
        job_paths_ = {310, 320};
        break;
    case 4:
        job_paths_ = {410, 420};
        break;
    default:
        job_paths_.clear();
        break;
    }
    const auto found = std::find(job_paths_.begin(), job_paths_.end(), remembered);
    selected_path_ = found != job_paths_.end() ? static_cast<uint16_t>(found - job_paths_.begin()) : 0;
    hovered_path_ = -1;
    // The menu keeps room for one entry even without paths: three paths make it 3 * 18 + 8 = 62
    // high, none 26.
    const auto paths = static_cast<int16_t>(std::max<std::size_t>(job_paths_.size(), 1));
    path_menu_box_.set_height(static_cast<int16_t>(paths * 18 + 8));
    load_path_labels();
}

void UISkillBook::load_path_labels() {
    path_labels_.clear();
    // Tabs 0 to 2 name the path's first job, tab 3 the next and tab 4 the one after: path 110 is
    // labelled with job 112 on tab 4.
    const uint16_t step = std::max<uint16_t>(tab_, 2) - 2;
    for (uint16_t path : job_paths_)
        path_labels_.emplace_back(Text::REGULAR_11, Text::LEFT, Text::WHITE, JobData::get(path + step).get_name());
}

// Selects the first path with an attack skill tied to the weapon in hand, looking through the
// three jobs of each path in turn. Without a match the selection stays as load_job_paths left it.
void UISkillBook::pick_path_by_weapon() {
    using namespace skill_book_rows;
    const int32_t weapon = stats_.get_weapon_type();
    // Weapon type 145 becomes bit 15. Types outside 130 to 161 have no bit in the 32-bit mask and
    // must not reach the shift below.
    const int64_t bit = int64_t{weapon} - 130;
    if (bit < 0 || bit > 31 || job_paths_.empty())
        return;
    const std::vector<SkillPoolEntry>& pool = get_skill_pool();
    for (std::size_t i = 0; i < job_paths_.size(); ++i) {
        for (int32_t j = 0; j < 3; ++j) {
            for (const SkillPoolEntry& entry : pool) {
                if (entry.skill_id / 10000 != job_paths_[i] + j || entry.skill_class != skill_class::ATTACK)
                    continue;
                // A skill whose mask holds all of ANY_WEAPON says nothing about the path, so it is
                // passed over.
                if ((entry.weapon_mask & (1u << bit)) && (entry.weapon_mask & ANY_WEAPON) != ANY_WEAPON) {
                    selected_path_ = static_cast<uint16_t>(i);
                    return;
                }
            }
        }
    }
}

// Switches to a tab and rebuilds what it shows. Custom class mode has no tabs 3 and 4, so a
// request for them leads to the weapon's tab; in job mode a number above 4 becomes tab 2.
void UISkillBook::change_tab(uint16_t requested) {
    using namespace skill_book_rows;
    const bool custom_mode = is_custom_class_mode();
    uint16_t next = requested;
    if (custom_mode && next > 2)
        next = weapon_tab();
    if (next > 4)
        next = 2;

    // The old button is released before the new one is pressed, so choosing the current tab again
    // leaves it pressed.
    buttons[static_cast<uint16_t>(BT_TAB0 + tab_)]->set_state(Button::NORMAL);
    buttons[static_cast<uint16_t>(BT_TAB0 + next)]->set_state(Button::PRESSED);
    // Set before load_path_labels, which reads it.
    tab_ = next;
    load_path_labels();
    clear_rows();

    const int32_t weapon = stats_.get_weapon_type();
    const int32_t level = player_level();
    if (!custom_mode) {
        const uint16_t branch = branch_of(job_.get_id());
        uint16_t tab_job = 0;
        if (tab_ == 1) {
            tab_job = static_cast<uint16_t>(branch * 100);
        } else if (tab_ >= 2) {
            const uint16_t base = job_paths_.empty() ? static_cast<uint16_t>(branch * 100 + 10)
                                                     : job_paths_[std::min<std::size_t>(selected_path_, job_paths_.size() - 1)];
            // Path 120 on tab 3 gives job 121. A branch without paths starts from branch * 100 +
            // 10 instead.
            tab_job = static_cast<uint16_t>(base + tab_ - 2);
        }
        const JobData& data = JobData::get(tab_job);
        job_icon_ = data.get_icon();
        std::string title = data.get_name();
        if (tab_ >= 1 && level < tab_required_level(tab_))
            title += "  (Lv. " + std::to_string(tab_required_level(tab_)) + ")";
        title_.change_text(title);

        // Each pair is a sort key and the skill to show. They differ only for shared skills, which
        // take the place of the key but show the sibling's skill.
        std::vector<std::pair<int32_t, int32_t>> pairs;
        // Tab 0 lists only skills already learned; the other tabs list theirs at level 0 as well.
        if (tab_ == 0) {
            for (int32_t id : JobData::get(0).get_skills())
                if (skills_.get_level(id) > 0)
                    pairs.emplace_back(id, id);
        } else {
            for (const SkillPoolEntry& entry : get_skill_pool())
                if (entry.skill_id / 10000 == tab_job)
                    pairs.emplace_back(entry.skill_id, entry.skill_id);
            for (const SharedSkill& shared : shared_skills())
                if (shared.key / 10000 == tab_job && find_skill_class(shared.shown))
                    pairs.emplace_back(shared.key, shared.shown);
            const auto add_if_classed = [&pairs](int32_t id) {
                if (find_skill_class(id))
                    pairs.emplace_back(id, id);
            };
            if (tab_ == 1) {
                const uint16_t within = static_cast<uint16_t>(job_.get_id() % 1000);
                // Skill 1000002 belongs to job 100, whose skills the pool loop above already adds
                // on this tab for jobs of branch 1. Adding it here too would list it twice.
                if (within < 100 || within > 199)
                    add_if_classed(1000002);
                add_if_classed(15000000);
                add_if_classed(11000000);
            }
            if (tab_ == 2) {
                if (branch == 1)
                    add_if_classed(11101005);
                if (branch == 3)
                    add_if_classed(13101003);
            }
        }
        std::sort(pairs.begin(), pairs.end());
        for (const auto& [key, id] : pairs) {
            rows_.push_back(std::make_unique<SkillRow>(id, skills_.get_level(id), weapon, 0));
            ++row_count_;
        }
    } else {
        std::vector<int32_t> ids;
        for (const SkillPoolEntry& entry : get_skill_pool())
            // A skill for every weapon belongs on every class's tab.
            if (entry.weapon_mask == 0 || entry_class(entry.weapon_mask) == tab_)
                ids.push_back(entry.skill_id);
        std::sort(ids.begin(), ids.end());
        // The row takes a 16-bit level, so the value is clamped first instead of wrapping.
        const auto clamped_level = static_cast<uint16_t>(std::clamp(level, 0, 0xFFFF));
        for (int32_t id : ids) {
            rows_.push_back(std::make_unique<SkillRow>(id, skills_.get_level(id), weapon, clamped_level));
            ++row_count_;
        }
        // Records the weapon and level these rows were built for. A level of 0 is stored as 1.
        stored_weapon_ = weapon;
        stored_level_ = clamped_level == 0 ? 1 : clamped_level;
        load_weapon_labels();
    }

    // The slider counts rows in 16 bits, hence the cap. It is enabled only when there are more
    // rows than fit, and the list starts again at the top.
    slider_.set_rows(ROWS_SHOWN, static_cast<int16_t>(std::min<int32_t>(row_count_, 0x7FFF)));
    slider_.set_enabled(row_count_ > ROWS_SHOWN);
    offset_ = 0;
    update_sp();
}

void UISkillBook::load_weapon_labels() {
    using namespace skill_book_rows;
    // A tab beyond the three classes falls back to the sword, which keeps the index inside the
    // name tables.
    const uint16_t shown = tab_ < 3 ? tab_ : 0;
    title_.change_text(std::string(CLASS_NAMES[shown]) + " skills");
    if (weapon_class(stats_.get_weapon_type()) == shown) {
        weapon_hint_.change_color(Text::NAVY_BLUE);
        weapon_hint_.change_text(std::string(CLASS_NAMES[shown]) + " in hand");
    } else {
        weapon_hint_.change_color(Text::BROWN);
        weapon_hint_.change_text("Needs " + std::string(CLASS_ARTICLES[shown]) + " in hand");
    }
}

// Tests everything but points and the level cap: the skill must have a class entry and the player
// its required level. A custom skill may also name up to two base skills, each of which must be
// learned; a base of 0 or less asks for nothing.
bool UISkillBook::check_required(int32_t skill_id) const {
    const SkillPoolEntry* entry = find_skill_class(skill_id);
    if (!entry)
        return false;
    if (player_level() < entry->required_level)
        return false;
    if (is_custom_skill_id(skill_id)) {
        const int32_t base = skill_quill_base(skill_id);
        const int32_t base2 = skill_quill_base2(skill_id);
        if (base > 0 && skills_.get_level(base) <= 0)
            return false;
        if (base2 > 0 && skills_.get_level(base2) <= 0)
            return false;
    }
    return true;
}

bool UISkillBook::can_raise(int32_t skill_id) const {
    if (sp_ <= 0)
        return false;
    const int32_t levels = SkillData::get(skill_id).get_masterlevel();
    if (levels <= 0 || skills_.get_level(skill_id) >= levels)
        return false;
    // Apart from custom skills, an id ending in 0012 is refused: 1120012 % 10000 is 12.
    if (!is_custom_skill_id(skill_id) && skill_id % 10000 == 12)
        return false;
    return check_required(skill_id);
}

}  // namespace pq
