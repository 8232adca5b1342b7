/*
 * Builds, draws and runs the details panel that slides out beside the quest log window.
 * show_details takes an entry from the list of the open tab, clears what the last quest left, and
 * turns archive nodes into ready Text and Texture members, with read_check and read_act adding the
 * requirement and reward lines. draw_details then lays those members out on each call, shifted by
 * details_scroll, and stores the content height it reached. details_cursor feeds the mouse to the
 * panel buttons, and details_button turns a press into a packet, a question or a close. The
 * methods share selected_row, details_open and npc_id, so a quest must have gone through
 * show_details before the buttons act on it.
 */
#include "ui/windows/quest/ui_quest_log.h"

#include "character/inventory/inventory.h"
#include "character/social/quest_log.h"
#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/notice/ui_yes_no.h"
#include "ui/windows/quest/quest_requests.h"
#include "ui/windows/quest/quest_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace pq {

namespace {

using P = Point<int16_t>;

// Sums of positions are worked out in 32 bits and saturated here, since a plain cast to int16_t
// would wrap: 40000 becomes 32767 and not a negative coordinate.
P panel_at(int32_t x, int32_t y) {
    constexpr int32_t low = std::numeric_limits<int16_t>::min();
    constexpr int32_t high = std::numeric_limits<int16_t>::max();
    return {static_cast<int16_t>(std::clamp(x, low, high)), static_cast<int16_t>(std::clamp(y, low, high))};
}

// Archive integers are 64 bits wide. The template argument is spelled out because the limits are
// int32_t and deduction would find two different types.
int32_t clamp_int32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

constexpr const char* FORFEIT_QUESTION = "Are you sure you want to forfeit this quest?";
// Used by details_size only while the background texture is not valid, so that buttons and hit
// tests still have a width to work with.
constexpr int16_t FALLBACK_PANEL_WIDTH = 290;
// A value that no archive integer takes: the node holds no number.
constexpr int64_t NOT_A_NUMBER = std::numeric_limits<int64_t>::min();

// The section headers, laid out once and kept for the run.
struct DetailsHeaders {
    Text reward{Text::BOLD_12, Text::LEFT, Text::ORANGE, "Reward!!", 200, false};
    Text requirements{Text::BOLD_12, Text::LEFT, Text::ORANGE, "Requirements", 200, false};
    Text medal{Text::BOLD_12, Text::LEFT, Text::ORANGE, "Medal", 200, false};
    Text selective{Text::REGULAR_11, Text::LEFT, Text::OCEAN_BLUE, "Obtain selectively", 200, false};
    Text random{Text::REGULAR_11, Text::LEFT, Text::OCEAN_BLUE, "Obtain randomly", 200, false};
};

// The function-local static is built on the first call, not at program start, so no Text is laid
// out before a panel is first drawn.
const DetailsHeaders& details_headers() {
    static const DetailsHeaders headers;
    return headers;
}

// An id as archive image names write it: at least seven digits.
std::string padded_id(int32_t id) {
    // Sixteen characters hold the longest int32_t, eleven with its sign, and the terminator. An id
    // of 2100 gives "0002100"; an id with more than seven digits is kept whole.
    char text[16];
    std::snprintf(text, sizeof text, "%07d", id);
    return text;
}

// Kills of the k-th monster: three characters of the progress text, leading
// blanks skipped, digits read up to the first other character.
int32_t kills_of(const std::string& progress, size_t k) {
    // With the progress "005012", k = 1 starts at offset 3 and yields 12. A text too short to hold
    // all three characters of the slot counts as no kills.
    const size_t start = 3 * k;
    if (progress.size() < start + 3)
        return 0;
    size_t i = start;
    const size_t end = start + 3;
    while (i < end && (progress[i] == ' ' || progress[i] == '\t'))
        ++i;
    // At most three digits are read, so the value stays within 999 and cannot overflow.
    int32_t value = 0;
    for (; i < end && progress[i] >= '0' && progress[i] <= '9'; ++i)
        value = value * 10 + (progress[i] - '0');
    return value;
}

// The fallback is a prefix, not a whole name: an item without a name shows as "Item " followed by
// its id.
std::string item_name(int32_t id, const char* fallback) {
    const std::string& name = ItemData::get(id).get_name();
    return name.empty() ? fallback + std::to_string(id) : name;
}

// May be null; read_check then counts every required item as not owned.
const Inventory* inventory_of_player() {
    return UI::get().host().player_inventory();
}

// With an empty amount, line.amount stays a default Text; read_act relies on this for skills that
// carry no level. The icon is left for the caller to set.
UIQuestLog::RewardLine plain_line(const std::string& name, int16_t name_width, const std::string& amount) {
    UIQuestLog::RewardLine line;
    line.name = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, name, name_width, false);
    if (!amount.empty())
        line.amount = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, amount, 80, false);
    return line;
}

}  // namespace

// Without a background the panel takes the height of the quest log window itself.
Point<int16_t> UIQuestLog::details_size() const {
    if (details_backgrnd.is_valid())
        return details_backgrnd.get_dimensions();
    return {FALLBACK_PANEL_WIDTH, dimension.y()};
}

// Top left corner of the fully opened panel, overlapping the window edge by 3 pixels. The texture
// origin is taken off because drawing applies it, so buttons are hit where they are seen.
// draw_details reaches the same point once details_slide is 1.
Point<int16_t> UIQuestLog::details_origin() const {
    const P window = get_position();
    P anchor = panel_at(window.x() + dimension.x() - 3, window.y());
    if (details_backgrnd.is_valid())
        anchor = anchor - details_backgrnd.get_origin();
    return anchor;
}

// Height of the fixed part above the scrolling content. The title takes 48 and each of the three
// optional lines adds 16, which makes 96 at most, so the result is 96 without an NPC image and 112
// with one. draw_details and details_visible both start the content from it and must agree.
int16_t UIQuestLog::details_header_height() const {
    int32_t lines = 48;
    for (const Text* text : {&details_area, &details_level, &details_job})
        if (!text->empty())
            lines += 16;
    const int32_t image = npc_image.is_valid() ? 112 : 0;
    return static_cast<int16_t>(std::max({lines, image, 96}));
}

// Pure geometry with all four edges included; it does not look at details_open, so that test is up
// to the caller.
bool UIQuestLog::in_details(Point<int16_t> cursor) const {
    const P origin = details_origin();
    const P size = details_size();
    return cursor.x() >= origin.x() && cursor.x() <= origin.x() + size.x() && cursor.y() >= origin.y() &&
           cursor.y() <= origin.y() + size.y();
}

// Active flag and state are changed together: draw_details and details_cursor skip a button by its
// flag, while details_cursor also compares its state. Buttons that were not created are passed
// over.
void UIQuestLog::set_panel_buttons(bool enabled) {
    for (uint16_t id : {BT_GIVE_UP, BT_NPC, BT_START, BT_FINISH, BT_CLOSE_DETAILS, BT_FINISH_DELIVERY}) {
        if (auto it = buttons.find(id); it != buttons.end()) {
            it->second->set_active(enabled);
            it->second->set_state(enabled ? Button::NORMAL : Button::DISABLED);
        }
    }
}

// A selected_row of -1 makes draw_details and details_cursor return at once and selected_quest
// answer -1, so no packet can be sent for the quest that was shown.
void UIQuestLog::close_details() {
    details_open = false;
    selected_row = -1;
    set_panel_buttons(false);
}

// Offsets are relative to the panel corner and depend on its size, so this runs each time a quest
// is shown. BT_START and BT_GIVE_UP can share one place because show_details enables them on
// different tabs.
void UIQuestLog::place_panel_buttons() {
    const P size = details_size();
    const int16_t w = size.x();
    const int16_t h = size.y();
    const std::pair<uint16_t, P> places[] = {
        {BT_CLOSE_DETAILS, panel_at(w - 25, 5)},  {BT_START, panel_at(10, h - 30)},
        {BT_FINISH, panel_at(w - 85, h - 30)},    {BT_GIVE_UP, panel_at(10, h - 30)},
        {BT_NPC, panel_at(w / 2 - 35, h - 30)},   {BT_FINISH_DELIVERY, panel_at(w - 85, h - 30)},
    };
    for (const auto& [id, offset] : places)
        if (auto it = buttons.find(id); it != buttons.end())
            it->second->set_position(offset + it->second->origin());
}

// The index counts within one list, not over the rows on screen. On the AVAILABLE tab two lists
// are shown, and from_recommended tells which of them is meant.
void UIQuestLog::show_details(int16_t index, bool from_recommended) {
    const std::vector<QuestEntry>* list =
        tab == AVAILABLE ? (from_recommended ? &recommended : &available) : open_list();
    // No list or an index out of range closes the panel, so it does not go on showing the previous
    // quest.
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) {
        close_details();
        return;
    }
    const QuestEntry& entry = (*list)[static_cast<size_t>(index)];
    selected_recommended = from_recommended;
    // On the AVAILABLE tab the row differs from the index, because selected_quest maps it back
    // through locate_available_row. The caller has to keep selected_row right there; on the other
    // tabs row and index are the same.
    if (tab != AVAILABLE)
        selected_row = index;
    details_open = true;
    details_scroll = 0;
    place_panel_buttons();
    // Everything is switched off first and the end of this method switches on what the tab allows,
    // so no button stays live from the quest shown before.
    set_panel_buttons(false);

    const int16_t quest_id = entry.id;
    const std::string key = std::to_string(quest_id);
    std::string title = entry.name.get_text();
    std::string description;
    parent_text.clear();
    area_number = 0;
    time_limit = 0;
    const NxNode info = nx_quest["QuestInfo.img"][key];
    if (info.exists()) {
        // A quest in progress prefers text "1" and falls back to "0"; the other tabs read "0"
        // only. If neither gives any text, the placeholder below is used.
        if (tab == IN_PROGRESS && info["1"].exists())
            description = info["1"].get_string();
        else if (info["0"].exists())
            description = info["0"].get_string();
        if (info["name"].exists())
            title = clean_quest_text(info["name"].get_string());
        area_number = clamp_int32(info["area"].get_integer());
        parent_text = info["parent"].get_string();
        time_limit = clamp_int32(info["timeLimit"].get_integer());
    }
    if (description.empty())
        description = "No description available.";
    details_title = Text(Text::BOLD_12, Text::LEFT, Text::BLACK, title, 180, false);
    details_text = Text(Text::REGULAR_12, Text::LEFT, Text::BLACK, clean_quest_text(description), 260, true);

    // Parent and area join to a line such as "Parent - Area 20"; with one of them missing the
    // separator is left out too. With both missing the Text stays empty, which
    // details_header_height and draw_details take as no line at all.
    std::string area_line = parent_text;
    if (area_number > 0) {
        if (!area_line.empty())
            area_line += " - ";
        area_line += "Area " + std::to_string(area_number);
    }
    details_area = area_line.empty() ? Text() : Text(Text::REGULAR_11, Text::LEFT, Text::MEDIUM_GREY, area_line, 200);

    // read_check and read_act only append or overwrite when a node exists, so all of this must be
    // cleared before they run. Otherwise the lines of the last quest would pile up, and its npc_id
    // would go out in the packets of this one.
    npc_image = Texture();
    npc_name = Text();
    details_level = Text();
    details_job = Text();
    rewards.clear();
    rewards_selective.clear();
    rewards_random.clear();
    requirements.clear();
    say_lines.clear();
    medal_name.clear();
    npc_id = 0;

    // Has to come before the NPC lookup below, since read_check is what sets npc_id.
    const NxNode check = nx_quest["Check.img"][key];
    if (check.exists())
        read_check(check, quest_id);

    if (npc_id > 0) {
        // An NPC image may hold only a link to another image that has the frames. The link text is
        // used as it stands, while the name is still looked up under the NPC's own id, written
        // without padding.
        NxNode npc = nx_npc[padded_id(npc_id) + ".img"];
        if (const std::string link = npc["info"]["link"].get_string(); !link.empty())
            npc = nx_npc[link + ".img"];
        if (npc["stand"]["0"].exists())
            npc_image = Texture(npc["stand"]["0"]);
        const std::string name = clean_quest_text(nx_string["Npc.img"][std::to_string(npc_id)]["name"].get_string());
        if (!name.empty())
            npc_name = Text(Text::REGULAR_11, Text::CENTER, Text::YELLOW, name, 120);
    }

    const NxNode acts = nx_quest["Act.img"][key];
    // Rewards come from stage "1" when it exists and from "0" otherwise; the two are not merged.
    const NxNode act = acts["1"].exists() ? acts["1"] : acts["0"];
    if (act.exists())
        read_act(act);

    const NxNode say = nx_quest["Say.img"][key];
    // The wanted stage depends on the tab, and stage "0" stands in when it is absent.
    NxNode dialogue = say[tab == IN_PROGRESS ? "0" : "1"];
    if (!dialogue.exists())
        dialogue = say["0"];
    if (dialogue.exists()) {
        // One flag for the whole dialogue, copied to each of its lines: both answers must be
        // present for it to count as a yes or no question.
        const bool yes_no = dialogue["yes"].data_type() != 0 && dialogue["no"].data_type() != 0;
        for (NxNode child : dialogue) {
            const std::string name = child.name();
            // Lines are the children whose name starts with a digit. Others, such as "yes" and
            // "no", are branches and must not show up as spoken text.
            if (name.empty() || name[0] < '0' || name[0] > '9')
                continue;
            say_lines.push_back({clean_quest_text(child.get_string()), yes_no});
        }
    }

    const NxNode medals = nx_quest["Exclusive.img"]["medal"];
    if (medals.exists())
        medal_name = medals[key].get_string();

    const NxNode finish = check["1"];
    // The delivery button needs more than the right tab: the finishing stage must also list items.
    if (auto it = buttons.find(BT_FINISH_DELIVERY); it != buttons.end()) {
        const bool on = tab == IN_PROGRESS && finish["item"].exists();
        it->second->set_active(on);
        it->second->set_state(on ? Button::NORMAL : Button::DISABLED);
    }
    const auto enable = [this](uint16_t id, bool on) {
        if (auto it = buttons.find(id); it != buttons.end()) {
            it->second->set_active(on);
            it->second->set_state(on ? Button::NORMAL : Button::DISABLED);
        }
    };
    enable(BT_CLOSE_DETAILS, true);
    enable(BT_START, tab == AVAILABLE);
    enable(BT_FINISH, tab == IN_PROGRESS);
    enable(BT_GIVE_UP, tab == IN_PROGRESS);
    enable(BT_NPC, true);
}

// Stage "0" holds the conditions to start and stage "1" those to finish. Level and job come from
// the first, items and monsters from the second, whatever tab is open. It appends to requirements,
// so show_details must have cleared them.
void UIQuestLog::read_check(NxNode check, int16_t quest_id) {
    const NxNode start = check["0"];
    const NxNode finish = check["1"];
    // A quest in progress points to the NPC who ends it. If that stage names none, the one who
    // starts it is used, and with neither npc_id keeps the 0 set by the caller.
    if (tab == IN_PROGRESS && finish["npc"].exists())
        npc_id = clamp_int32(finish["npc"].get_integer());
    else if (start["npc"].exists())
        npc_id = clamp_int32(start["npc"].get_integer());

    if (const int64_t level = start["lvmin"].get_integer(); level > 0)
        details_level = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK,
                             "Level " + std::to_string(clamp_int32(level)) + "+", 120);

    if (const NxNode jobs = start["job"]; jobs.exists()) {
        bool any = false;
        std::vector<std::string> labels;
        for (NxNode child : jobs) {
            // Zero is a real value here, meaning any job, so a child without a number needs a
            // default that cannot be mistaken for it.
            const int64_t value = child.get_integer(NOT_A_NUMBER);
            if (value == NOT_A_NUMBER)
                continue;
            if (value == 0) {
                any = true;
                continue;
            }
            std::string label = job_text(clamp_int32(value));
            // Two ids can lead to the same label, which should be listed once.
            if (std::find(labels.begin(), labels.end(), label) == labels.end())
                labels.push_back(std::move(label));
        }
        // Named jobs win over the zero: a list of just 0 gives "Job: Any", while 0 together with a
        // named job shows only that job. A node with no numbers at all gives no line.
        if (any || !labels.empty()) {
            std::string line = "Job: ";
            if (labels.empty()) {
                line += "Any";
            } else {
                for (size_t i = 0; i < labels.size(); ++i)
                    line += (i == 0 ? "" : ", ") + labels[i];
            }
            details_job = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, line, 200);
        }
    }

    const Inventory* inventory = inventory_of_player();
    for (NxNode child : finish["item"]) {
        const int64_t id = child["id"].get_integer();
        // The range is tested on the 64-bit value, before the casts below would cut it down to a
        // different id.
        if (id <= 0 || id > std::numeric_limits<int32_t>::max())
            continue;
        const int32_t count = clamp_int32(child["count"].get_integer());
        // The owned amount is held between 0 and 32767 to fit the int16_t. With 3 owned of 10 the
        // line ends in "3/10" and stays black; it turns green once the first number reaches the
        // second.
        const int16_t have = inventory ? static_cast<int16_t>(std::clamp<int32_t>(
                                             inventory->count_item(static_cast<int32_t>(id)), 0, INT16_MAX))
                                       : int16_t{0};
        RewardLine line;
        line.icon = ItemData::get(static_cast<int32_t>(id)).get_icon(false);
        line.name = Text(Text::REGULAR_11, Text::LEFT, have >= count ? Text::BRIGHT_GREEN : Text::BLACK,
                         item_name(static_cast<int32_t>(id), "Item ") + " " + std::to_string(have) + "/" +
                             std::to_string(count),
                         220, false);
        requirements.push_back(std::move(line));
    }

    // Kills count only for a quest in progress; its progress holds three
    // digits per monster with an id.
    const std::string* progress = nullptr;
    if (tab == IN_PROGRESS) {
        const auto& started = quest_log.get_started();
        if (auto it = started.find(quest_id); it != started.end())
            progress = &it->second;
    }
    // Counts the monsters that own a slot in the progress text, not the children. It moves on only
    // after the id test, because a step for a skipped child would shift the kills of all later
    // monsters by three characters.
    size_t k = 0;
    for (NxNode child : finish["mob"]) {
        const int64_t id = child["id"].get_integer();
        if (id <= 0 || id > std::numeric_limits<int32_t>::max())
            continue;
        const int32_t mob = static_cast<int32_t>(id);
        const int32_t count = clamp_int32(child["count"].get_integer());
        // Without a progress entry the monsters are still listed, with 0 kills.
        const int32_t killed = progress ? kills_of(*progress, k) : 0;
        ++k;
        std::string name = nx_string["Mob.img"][std::to_string(mob)]["name"].get_string();
        if (name.empty())
            name = "Monster " + std::to_string(mob);
        NxNode node = nx_mob[padded_id(mob) + ".img"];
        const std::string link = node["info"]["link"].get_string();
        // Unlike the NPC link, this one is read as a number and padded again, so a link written
        // without leading zeros still finds its image.
        if (!link.empty())
            node = nx_mob[padded_id(clamp_int32(std::strtoll(link.c_str(), nullptr, 10))) + ".img"];
        RewardLine line;
        // Monsters without a standing frame may have a flying one. With neither, the icon stays
        // invalid and draw_lines uses its text-only layout.
        if (node["stand"]["0"].exists())
            line.icon = Texture(node["stand"]["0"]);
        else if (node["fly"]["0"].exists())
            line.icon = Texture(node["fly"]["0"]);
        line.name = Text(Text::REGULAR_11, Text::LEFT, killed >= count ? Text::BRIGHT_GREEN : Text::BLACK,
                         name + " " + std::to_string(killed) + "/" + std::to_string(count), 220, false);
        requirements.push_back(std::move(line));
    }
}

// Sorts what the quest gives into three lists: rewards for what is certain, rewards_selective for
// a choice and rewards_random for a chance. It appends only, so the caller clears the lists first.
void UIQuestLog::read_act(NxNode act) {
    const std::pair<const char*, const char*> amounts[] = {{"exp", "EXP"}, {"money", "Gold"}, {"pop", "Fame"}};
    // Only gains are shown; a zero or negative amount adds no line.
    for (const auto& [node, label] : amounts)
        if (const int64_t value = act[node].get_integer(); value > 0)
            rewards.push_back(plain_line(label, 180, "+" + std::to_string(clamp_int32(value))));

    if (const int64_t buff = act["buffItemID"].get_integer(); buff > 0 && buff <= INT32_MAX) {
        RewardLine line = plain_line(item_name(static_cast<int32_t>(buff), "Buff Item "), 150, "x1");
        line.icon = ItemData::get(static_cast<int32_t>(buff)).get_icon(false);
        rewards.push_back(std::move(line));
    }

    for (NxNode child : act["item"]) {
        const int64_t id = child["id"].get_integer();
        const int64_t count = child["count"].get_integer();
        // A negative count is an item taken away, not a reward, so it is left out. A count of 0
        // passes and is shown as "x1" by the max below.
        if (id <= 0 || id > INT32_MAX || count < 0)
            continue;
        RewardLine line = plain_line(item_name(static_cast<int32_t>(id), "Item "), 150,
                                     "x" + std::to_string(clamp_int32(std::max<int64_t>(count, 1))));
        line.icon = ItemData::get(static_cast<int32_t>(id)).get_icon(false);
        // -1 marks an item the player picks, a positive value one given by chance, and anything
        // else an item that is given outright.
        const int64_t prop = child["prop"].get_integer();
        if (prop == -1)
            rewards_selective.push_back(std::move(line));
        else if (prop > 0)
            rewards_random.push_back(std::move(line));
        else
            rewards.push_back(std::move(line));
    }

    for (NxNode child : act["skill"]) {
        const int64_t id = child["id"].get_integer();
        if (id <= 0 || id > INT32_MAX)
            continue;
        std::string amount;
        // The master level is preferred and the skill level is read only if there is none of at
        // least 1. With neither, the amount stays empty and only the skill id is shown.
        if (const int64_t master = child["masterLevel"].get_integer(); master >= 1)
            amount = "Lv." + std::to_string(clamp_int32(master));
        else if (const int64_t level = child["skillLevel"].get_integer(); level >= 1)
            amount = "Lv." + std::to_string(clamp_int32(level));
        rewards.push_back(plain_line("Skill " + std::to_string(id), 150, amount));
    }
}

// The order matters: the lists are reloaded first so the search sees current entries, and the tab
// is switched before show_details, which reads the list of the open tab. If the quest is not among
// the completed ones, the tab stays switched and no details are opened.
void UIQuestLog::show_quest(int16_t quest_id) {
    load_lists();
    change_tab(COMPLETED);
    for (size_t i = 0; i < completed.size(); ++i) {
        if (completed[i].id == quest_id) {
            show_details(static_cast<int16_t>(i), false);
            return;
        }
    }
}

// ---- drawing ----

bool UIQuestLog::details_visible(int32_t y) const {
    // Content positions do not include scrolling, so the scroll is taken off here. The bottom 70
    // pixels are kept for the buttons. With a panel height of 400, a header of 96 and a scroll of
    // 20, y = 120 lands on 100 and is drawn, while y = 116 lands on 96 and is not.
    const int32_t shown = y - details_scroll;
    return shown > details_header_height() && shown < details_size().y() - 70;
}

// Draws the lines from y down and returns the y below the last one. Hidden lines advance y by the
// same amount as visible ones, so the layout and the final height do not depend on the scroll
// position.
int32_t UIQuestLog::draw_lines(const std::vector<RewardLine>& lines, Point<int16_t> panel, int32_t y,
                               int16_t column) const {
    for (const RewardLine& line : lines) {
        const int32_t shown = y - details_scroll;
        const bool visible = details_visible(y);
        if (line.icon.is_valid()) {
            const int32_t icon_height = line.icon.height();
            const P origin = line.icon.get_origin();
            // Names line up at 56 unless a wide icon pushes them right: with an origin of 0, a
            // width of 32 gives 56 and a width of 60 gives 84. The amount column moves along only
            // when the name would come within 60 pixels of it.
            const int32_t name_x = std::max(56, line.icon.width() + origin.x() + 24);
            if (visible) {
                line.icon.draw(panel + panel_at(20 + origin.x(), shown + origin.y()));
                line.name.draw(panel + panel_at(name_x, shown + 10));
                line.amount.draw(panel + panel_at(std::max<int32_t>(column, name_x + 60), shown + 10));
            }
            // Icons up to 32 high share a row of 36 so that item lists stay even; a taller one,
            // say 80, takes 84.
            y += icon_height <= 32 ? 36 : icon_height + 4;
        } else {
            if (visible) {
                line.name.draw(panel + panel_at(25, shown));
                line.amount.draw(panel + panel_at(column, shown));
            }
            y += 18;
        }
    }
    return y;
}

// Lays the panel out from top to bottom with a running y in content coordinates. Each block
// advances y whether or not it is visible, and the block order here is the only place where the
// layout is defined. Although const, it updates the shared texts and details_height.
void UIQuestLog::draw_details(float alpha) const {
    if (!(details_open || details_slide > 0.0f) || selected_row < 0)
        return;
    const P window = get_position();
    const P size = details_size();
    const int32_t w = size.x();
    const int32_t h = size.y();
    const float p = details_slide;
    // Eases the slide with 3p² - 2p³. At p = 0 the panel sits one full width to the left of its
    // open place, at 0.5 half a width, and at 1 exactly on it; a width of 290 gives offsets of
    // -290, -145 and 0.
    const int32_t x = static_cast<int32_t>(((3.0f - 2.0f * p) * p * p - 1.0f) * static_cast<float>(w)) - 3 +
                      dimension.x() + window.x();
    const P corner = panel_at(x, window.y());
    details_backgrnd.draw(corner);
    details_backgrnd2.draw(corner);
    details_backgrnd3.draw(corner);
    // The backgrounds are drawn at corner, where their origin applies. Everything else is placed
    // from the visible top left, so the origin is removed once here.
    const P panel = details_backgrnd.is_valid() ? corner - details_backgrnd.get_origin() : corner;

    const DetailsHeaders& headers = details_headers();
    const int32_t header = details_header_height();
    const int32_t s = details_scroll;
    // Short rows are shown or skipped whole by details_visible, but the long wrapped texts have to
    // scroll through partly visible, so they are cut to this vertical range instead.
    const Range clip(static_cast<int16_t>(panel.y() + header + 8), static_cast<int16_t>(panel.y() + h - 70));
    const auto place = [&](int32_t dx, int32_t y) { return panel + panel_at(dx, y - s); };
    int32_t y = header + 18;

    if (!say_lines.empty()) {
        // Only the first line of the dialogue is shown.
        say_text.change_text(say_lines.front().text);
        const int32_t text_height = say_text.height() > 0 ? say_text.height() : 14;
        // Only the lower limit is tested: a tall text that begins above the header can still reach
        // into view, and the clip range removes the rest.
        if (y - s < h - 70)
            say_text.draw(DrawParams(place(18, y)), clip);
        y += 8 + text_height;
        if (details_visible(y))
            details_rule.draw(place(15, y));
        y += 8;
    }

    if (!rewards.empty() || !rewards_selective.empty() || !rewards_random.empty()) {
        // Each section header prefers its texture and falls back to the prepared Text, with the
        // same space below it either way.
        if (details_visible(y)) {
            if (reward.is_valid())
                reward.draw(place(15, y));
            else
                headers.reward.draw(place(15, y));
        }
        y += 22;
        y = draw_lines(rewards, panel, y, 200);
        if (!rewards_selective.empty()) {
            y += 12;
            if (details_visible(y)) {
                if (select.is_valid())
                    select.draw(place(18, y));
                else
                    headers.selective.draw(place(18, y));
            }
            y += 20;
            y = draw_lines(rewards_selective, panel, y, 200);
        }
        if (!rewards_random.empty()) {
            y += 12;
            if (details_visible(y)) {
                if (prob.is_valid())
                    prob.draw(place(18, y));
                else
                    headers.random.draw(place(18, y));
            }
            y += 20;
            y = draw_lines(rewards_random, panel, y, 200);
        }
        y += 8;
    }

    if (!requirements.empty()) {
        if (details_visible(y))
            details_rule.draw(place(15, y));
        y += 8;
        if (details_visible(y))
            headers.requirements.draw(place(15, y));
        y += 22;
        y = draw_lines(requirements, panel, y, 220);
        y += 8;
    }

    if (!medal_name.empty()) {
        if (details_visible(y))
            headers.medal.draw(place(15, y));
        y += 18;
        if (details_visible(y)) {
            medal_text.change_text(medal_name);
            medal_text.draw(place(25, y));
        }
        y += 18;
    }

    if (details_visible(y))
        details_rule.draw(place(15, y));
    y += 8;
    if (basic.is_valid()) {
        if (details_visible(y))
            basic.draw(place(15, y) + basic.get_origin());
        y += 20;
    }
    if (y - s < h - 70)
        details_text.draw(DrawParams(place(15, y)), clip);
    y += details_text.height() > 0 ? details_text.height() + 8 : 24;

    // A running map countdown takes the place of the quest's own limit. It does so even at 0,
    // where the timer block disappears and time_limit is not used.
    const std::optional<int32_t> countdown = UI::get().host().map_countdown();
    const int32_t seconds = countdown ? *countdown : time_limit;
    if (seconds >= 1) {
        if (details_visible(y))
            details_rule.draw(place(15, y));
        y += 6;
        if (details_visible(y)) {
            char clock[48];
            // 125 seconds read "Time Limit: 02:05" for the quest limit and plain "02:05" for a
            // countdown.
            std::snprintf(clock, sizeof clock, "%s%02d:%02d", countdown ? "" : "Time Limit: ", seconds / 60,
                          seconds % 60);
            details_timer_text.change_text(clock);
            alarm_clock.draw(place(15, y), alpha);
            details_timer_text.draw(place(35, y + 2));
        }
        y += 20;
        if (details_visible(y))
            time_bar.draw(place(15, y), alpha);
        y += 16;
    }
    // Since y never had the scroll taken off, this is the full content height, the same at every
    // scroll position. It is cut to the range of the int16_t member.
    details_height = static_cast<int16_t>(std::clamp<int32_t>(y, 0, INT16_MAX));

    // From here on nothing uses the scroll: title, NPC, rule and buttons keep their place in the
    // panel.
    details_title.draw(panel + P(18, 30));
    details_area.draw(panel + P(18, 48));
    details_level.draw(panel + P(18, details_area.empty() ? 48 : 64));
    // Empty lines leave no gap. With a level but no area, the level is at 48 and the job at 64;
    // with both, the job is at 80.
    const int32_t job_y = 48 + (details_area.empty() ? 0 : 16) + (details_level.empty() ? 0 : 16);
    details_job.draw(panel + panel_at(18, job_y));
    if (npc_image.is_valid()) {
        const int16_t iw = npc_image.width();
        const int16_t ih = npc_image.height();
        // Larger images shrink to fit 60 by 60 with their proportions kept: 120 by 90 gets a scale
        // of 0.5 and becomes 60 by 45. Smaller ones are not enlarged, and the tests above zero
        // keep the divisions valid.
        if ((iw > 60 || ih > 60) && iw > 0 && ih > 0) {
            const float scale = std::min(60.0f / static_cast<float>(iw), 60.0f / static_cast<float>(ih));
            npc_image.draw(DrawParams(panel + P(230, 92), scale, scale));
        } else {
            npc_image.draw(panel + P(230, 92));
        }
    }
    npc_name.draw(panel + P(230, 96));
    details_header_rule.draw(panel + panel_at(15, header + 4));

    for (uint16_t id : {BT_CLOSE_DETAILS, BT_START, BT_FINISH, BT_GIVE_UP, BT_NPC, BT_FINISH_DELIVERY})
        if (const Button* button = get_button(id); button && button->is_active())
            button->draw(panel);
}

// ---- input ----

bool UIQuestLog::details_cursor(bool clicked, Point<int16_t> cursor, Cursor::State& result) {
    // Returns true when a panel button took the cursor, with the cursor shape to show in result.
    // On false, result is left untouched.
    if (!details_open || selected_row < 0)
        return false;
    const P origin = details_origin();
    for (uint16_t id : {BT_CLOSE_DETAILS, BT_START, BT_FINISH, BT_GIVE_UP, BT_NPC, BT_FINISH_DELIVERY}) {
        auto it = buttons.find(id);
        if (it == buttons.end() || !it->second->is_active())
            continue;
        Button& button = *it->second;
        const Rectangle<int16_t> bounds = button.bounds(origin);
        // A button with an empty area cannot be hit, whatever contains would say about its edge.
        const bool inside = bounds.width() > 0 && bounds.height() > 0 && bounds.contains(cursor);
        // The first call over a button only marks it as hovered, even if clicked is set. The click
        // counts from the next call on, when the state is already MOUSEOVER.
        if (inside && button.get_state() == Button::NORMAL) {
            button.set_state(Button::MOUSEOVER);
            result = Cursor::CANCLICK;
            return true;
        }
        if (inside && button.get_state() == Button::MOUSEOVER) {
            if (clicked) {
                // The action may close the panel: the state comes back after it.
                const Button::State state = button_pressed(id);
                // Closing the panel has just set the button to DISABLED. Writing the returned
                // state over that would bring a button of a closed panel back to NORMAL.
                button.set_state(button.get_state() == Button::DISABLED ? Button::DISABLED : state);
                result = Cursor::IDLE;
            } else {
                result = Cursor::CANCLICK;
            }
            return true;
        }
        if (!inside && button.get_state() == Button::MOUSEOVER)
            button.set_state(Button::NORMAL);
    }
    return false;
}

// Gives the id of the selected quest, or -1 when another tab is open, nothing is selected or the
// row has no entry. Callers name the tab their action belongs to, so a start cannot go out for a
// quest that is already in progress.
int16_t UIQuestLog::selected_quest(int16_t tab_wanted) const {
    if (tab != tab_wanted || selected_row < 0)
        return -1;
    if (tab == AVAILABLE) {
        int16_t index = -1;
        // Translates the row on screen into a section and an index within it. The index starts at
        // -1, so a row for which none is set counts as no quest.
        const int32_t section = locate_available_row(selected_row, index);
        const std::vector<QuestEntry>& list = section == 1 ? recommended : available;
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            return -1;
        return list[static_cast<size_t>(index)].id;
    }
    const std::vector<QuestEntry>* list = open_list();
    if (!list || static_cast<size_t>(selected_row) >= list->size())
        return -1;
    return (*list)[static_cast<size_t>(selected_row)].id;
}

// Carries out the press of a panel button. The packets use the npc_id that show_details found for
// the same quest, which is 0 when the archive names no NPC.
Button::State UIQuestLog::details_button(uint16_t id) {
    UIHost& host = UI::get().host();
    switch (id) {
        case BT_START:
            if (const int16_t quest = selected_quest(AVAILABLE); quest >= 0)
                host.send_packet(quest_start_packet(quest, npc_id));
            break;
        case BT_FINISH:
        // Both finish buttons send the same packet; they differ only in when show_details enables
        // them.
        case BT_FINISH_DELIVERY:
            if (const int16_t quest = selected_quest(IN_PROGRESS); quest >= 0)
                host.send_packet(quest_complete_packet(quest, npc_id));
            break;
        case BT_GIVE_UP:
            // The question is answered later, when another row may be selected or the panel
            // closed, so the id is captured by value now and not looked up again in the callback.
            if (const int16_t quest = selected_quest(IN_PROGRESS); quest >= 0)
                UI::get().emplace<UIYesNo>(FORFEIT_QUESTION, [quest](bool yes) {
                    if (yes)
                        UI::get().host().send_packet(quest_forfeit_packet(quest));
                });
            break;
        case BT_NPC:
            // The mini map has no NPC marker to set: the button shows nothing.
            break;
        case BT_CLOSE_DETAILS:
            close_details();
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

}  // namespace pq
