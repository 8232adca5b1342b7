/*
 * Builds the quest log window and switches between its tabs. The constructor loads art from the UI
 * archive, preferring the newer window's nodes and falling back to the older ones, then fills the
 * lists and opens the starting tab. Buttons live in a map keyed by id and exist only where art was
 * found, so the lookup and state helpers here accept ids that are absent. Tab values double as
 * button ids, which lets change_tab address a tab's button by casting the tab number.
 */
#include "ui/windows/quest/ui_quest_log.h"

#include "data/nx/nx_files.h"
#include "ui/framework/ui.h"
#include "ui/windows/quest/ui_quest_helper.h"

#include <cstdlib>
#include <memory>

namespace pq {

namespace {

using P = Point<int16_t>;

// A missing list background leaves the window this size.
constexpr P FALLBACK_SIZE = {280, 400};
// Shared by the tab's hit area, its two colour boxes and its label, so the drawn tab and the
// clickable one stay equally wide.
constexpr int16_t NOT_AVAILABLE_TAB_WIDTH = 90;
constexpr const char* PLACEHOLDER = "Enter the quest name.";

// An existing but empty node counts as no art, which is what sends the callers on to their
// fallbacks.
bool has_children(NxNode node) {
    return node.exists() && node.size() > 0;
}

}  // namespace

// Keeps a reference to quests and hands the same one to a helper it creates, so the quest log
// object must outlive this window.
UIQuestLog::UIQuestLog(const QuestLog& quests) : UIDragElement<PosQUEST>({280, 20}), quest_log(quests) {
    // The quest helper is shown with the log. Nothing else builds it, so the
    // log adds one when the game has none; the handlers find it from then on.
    UI& ui = UI::get();
    UIQuestHelper* helper = ui.get_element<UIQuestHelper>();
    if (!helper)
        helper = ui.emplace<UIQuestHelper>(quests);
    // Only an inactive helper is toggled; one already active is left as it is.
    if (helper && !helper->is_active())
        helper->toggle_active();
    // The log the player opened stays in front of the helper that came with it.
    ui.get_state().bring_to_front(TYPE);

    const NxNode window2 = nx_ui["UIWindow2.img"]["Quest"];
    const NxNode list = window2["list"];
    const NxNode info = window2["quest_info"];
    const NxNode old = nx_ui["UIWindow.img"]["Quest"];

    backgrnd = Texture(list["backgrnd"]);
    backgrnd2 = Texture(list["backgrnd2"]);
    for (const char* name : {"notice0", "notice1", "notice2", "notice3"})
        notice_sprites.emplace_back(list[name]);

    const NxNode tabs = has_children(list["Tab"]["enabled"]) ? list["Tab"] : old["Tab"];
    for (uint16_t i = 0; i < 3; ++i) {
        const std::string index = std::to_string(i);
        buttons[i] = std::make_unique<TwoSpriteButton>(tabs["disabled"][index], tabs["enabled"][index]);
    }
    // The fourth tab is a plain area without sprites, placed from the third tab's bounds relative
    // to the window: if that tab ends at x 150, the area starts at 152 with the same top and
    // height.
    const Rectangle<int16_t> third = buttons[BT_TAB_COMPLETED]->bounds(P());
    buttons[BT_TAB_NOT_AVAILABLE] = std::make_unique<AreaButton>(
        P(static_cast<int16_t>(third.right() + 2), third.top()), P(NOT_AVAILABLE_TAB_WIDTH, third.height()));
    buttons[BT_CLOSE] = std::make_unique<PelkoButton>(nx_ui["Basic.img"]["BtClose3"],
                                                      static_cast<int16_t>(Texture(list["backgrnd"]).width() - 19), 6);

    add_button(BT_MY_LEVEL, list["BtMyLevel"]);
    add_button(BT_SEARCH, list["BtSearch"]);
    add_button(BT_ICON_INFO, list["BtIconInfo"]);
    add_button(BT_MY_LOCATION, list["BtMyLocation"]);
    add_button(BT_START, info["BtAccept"]);
    add_button(BT_FINISH, info["BtFinish"]);
    add_button(BT_CLOSE_DETAILS, info["BtClose"]);
    add_button(BT_FINISH_DELIVERY, info["BtQuestDeliveryComplete"]);
    add_button(BT_NPC, info["BtNPC"]);
    // add_button adds nothing for an empty node, so an id still absent from the map means the
    // previous source had no art. The order of these attempts is the order of preference: the NPC
    // button tries BtNPC, then BtNavi, then BtMarkNpc.
    if (!buttons.count(BT_NPC))
        add_button(BT_NPC, info["BtNavi"]);
    add_button(BT_GIVE_UP, info["BtGiveup"]);
    if (!buttons.count(BT_START))
        add_button(BT_START, old["BtOK"]);
    if (!buttons.count(BT_GIVE_UP))
        add_button(BT_GIVE_UP, old["BtGiveup"]);
    if (!buttons.count(BT_NPC))
        add_button(BT_NPC, old["BtMarkNpc"]);
    if (!buttons.count(BT_FINISH))
        add_button(BT_FINISH, old["BtOK"]);
    if (!buttons.count(BT_CLOSE_DETAILS))
        add_button(BT_CLOSE_DETAILS, nx_ui["Basic.img"]["BtClose3"]);
    // Must follow the fallbacks above, because set_button_active skips ids that are not in the map
    // yet.
    for (uint16_t id : {BT_GIVE_UP, BT_NPC, BT_START, BT_FINISH, BT_CLOSE_DETAILS, BT_FINISH_DELIVERY})
        set_button_active(id, false);

    for (int16_t i = 0; i < 10; ++i) {
        const NxNode node = old["icon" + std::to_string(i)];
        IconArt& art = icons[static_cast<size_t>(i)];
        // Icons 0, 1 and 4 are still pictures and the other seven of this loop are animations; the
        // flag records which of the two members holds the art.
        art.animated = !(i == 0 || i == 1 || i == 4);
        if (art.animated)
            art.animation = Animation(node);
        else
            art.texture = Texture(node);
    }
    const NxNode icon_art = window2["icon"];
    // Slot 10 keeps the default animated = false, so its texture is the member in use.
    icons[10].texture = Texture(icon_art["icon10"]);
    icons[11].animation = Animation(icon_art["iconQM0"]);
    icons[11].animated = true;
    icons[12].animation = Animation(icon_art["iconQM1"]);
    icons[12].animated = true;
    const NxNode time_art = window2["TimeQuest"].exists() ? window2["TimeQuest"] : old["TimeQuest"];
    alarm_clock = Animation(time_art["AlarmClock"]);
    time_bar = Animation(time_art["TimeBar"]);
    icon_info_backgrnd = Texture(window2["icon_info"]["backgrnd"]);
    icon_info_backgrnd2 = Texture(window2["icon_info"]["backgrnd2"]);
    basic = Texture(old["basic"]);
    prob = Texture(old["prob"]);
    reward = Texture(old["reward"]);
    select = Texture(old["select"]);
    complete_count = Texture(list["completeCount"]);
    search_area = Texture(list["searchArea"]);

    if (info.exists()) {
        details_backgrnd = Texture(info["backgrnd"]);
        details_backgrnd2 = Texture(info["backgrnd2"]);
        details_backgrnd3 = Texture(info["backgrnd3"]);
    }
    // All three layers are replaced together, so the panel doesn't mix layers of the two art sets.
    if (!details_backgrnd.is_valid()) {
        details_backgrnd = Texture(old["backgrnd3"]);
        details_backgrnd2 = Texture(old["backgrnd4"]);
        details_backgrnd3 = Texture(old["backgrnd5"]);
    }

    // The field is placed from the search art's origin, with abs making the sign irrelevant. An
    // origin of (-20, -50) and a size of 200 by 15 give left 49, right 169, top 50 and bottom 65.
    const P origin = search_area.get_origin();
    const int16_t left = static_cast<int16_t>(std::abs(origin.x()) + 29);
    const int16_t top = static_cast<int16_t>(std::abs(origin.y()));
    const Rectangle<int16_t> bounds(left, static_cast<int16_t>(left + search_area.width() - 80), top,
                                    static_cast<int16_t>(top + search_area.height()));
    search_field = Textfield(Text::REGULAR_11, Text::LEFT, Text::STEEL_GREY, bounds, SEARCH_LIMIT);
    search_field.set_enter_callback([this](std::string text) { on_search(std::move(text)); });
    search_placeholder = Text(Text::REGULAR_11, Text::LEFT, Text::STEEL_GREY, PLACEHOLDER, 0, true);

    load_lists();
    // The tab is unchanged here, so no button is released, but the call still latches the open
    // tab's button and sets the filter and search states. It needs the buttons and the search
    // field to be built already.
    change_tab(tab);

    dimension = backgrnd.get_dimensions();
    if (dimension.x() == 0 || dimension.y() == 0)
        dimension = Texture(old["backgrnd3"]).get_dimensions();
    if (dimension.x() == 0 || dimension.y() == 0)
        dimension = FALLBACK_SIZE;
    drag_area = {dimension.x(), 20};

    // A window 280 wide gives 250, the distance from ROW_LEFT to ROW_RIGHT.
    const int16_t row_width = static_cast<int16_t>(dimension.x() - 30);
    tab_box_selected = ColorBox(NOT_AVAILABLE_TAB_WIDTH, 20, Text::OCEAN_BLUE, 1.0f);
    tab_box = ColorBox(NOT_AVAILABLE_TAB_WIDTH, 20, Text::CHARCOAL, 0.6f);
    not_available_label = Text(Text::BOLD_11, Text::CENTER, Text::WHITE, "Not Available", NOT_AVAILABLE_TAB_WIDTH,
                               false);
    recommended_hover_box = ColorBox(row_width, MIN_ROW_HEIGHT, Text::YELLOW, 0.12f);
    recommended_select_box = ColorBox(row_width, MIN_ROW_HEIGHT, Text::LIGHT_BLUE, 0.2f);
    hover_box = ColorBox(row_width, MIN_ROW_HEIGHT, Text::WHITE, 0.15f);
    select_box = ColorBox(row_width, MIN_ROW_HEIGHT, Text::SKY_BLUE, 0.15f);
    timer_text = Text(Text::REGULAR_11, Text::LEFT, Text::ORANGE, "", 200, false);
    details_timer_text = timer_text;
    details_rule = ColorBox(260, 1, Text::MEDIUM_GREY, 0.4f);
    details_header_rule = details_rule;
    say_text = Text(Text::REGULAR_11, Text::LEFT, Text::MEDIUM_GREY, "", 250, true);
    medal_text = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, "", 240, false);
}

UIQuestLog::~UIQuestLog() = default;

void UIQuestLog::add_button(uint16_t id, NxNode node) {
    if (has_children(node))
        buttons[id] = std::make_unique<PelkoButton>(node);
}

// The map keeps ownership; the result is null when no art was found for the id.
const Button* UIQuestLog::get_button(uint16_t id) const {
    auto it = buttons.find(id);
    return it == buttons.end() ? nullptr : it->second.get();
}

void UIQuestLog::set_button_active(uint16_t id, bool on) {
    if (auto it = buttons.find(id); it != buttons.end())
        it->second->set_active(on);
}

void UIQuestLog::set_button_state(uint16_t id, Button::State state) {
    if (auto it = buttons.find(id); it != buttons.end())
        it->second->set_state(state);
}

// Going from tab 0 to 2 releases button 0, disables both filter buttons and the search, then
// presses button 2. The filter flags themselves are untouched, so returning to tab 0 shows them
// latched as before.
void UIQuestLog::change_tab(int16_t new_tab) {
    const int16_t old_tab = tab;
    tab = new_tab;
    if (old_tab != new_tab)
        set_button_state(static_cast<uint16_t>(old_tab), Button::NORMAL);

    // The filter buttons show their filter latched where they are enabled.
    const auto filter_state = [this](bool on) {
        return tab != AVAILABLE ? Button::DISABLED : on ? Button::PRESSED : Button::NORMAL;
    };
    set_button_state(BT_MY_LEVEL, filter_state(filter_my_level));
    set_button_state(BT_MY_LOCATION, filter_state(filter_my_location));
    const bool searchable = tab == AVAILABLE || tab == IN_PROGRESS;
    set_button_state(BT_SEARCH, searchable ? Button::NORMAL : Button::DISABLED);
    search_field.set_state(searchable ? Textfield::NORMAL : Textfield::DISABLED);
    set_button_state(static_cast<uint16_t>(tab), Button::PRESSED);

    // Row numbers refer to the list of the tab just left, so selection, hover and scroll position
    // can't carry over, and the details panel closes with them.
    selected_row = -1;
    hovered_row = -1;
    first_row = 0;
    close_details();
}

}  // namespace pq
