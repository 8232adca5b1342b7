/*
 * Shows the family record and the privilege picked with the arrows, and sends the requests that
 * belong to them. The constructor builds the texts and buttons and then asks the server for the
 * record; the setters turn what arrives into ready texts, which draw only places. The selected
 * index ties together the privilege table, the use counts, the names and the icons, so
 * refresh_privilege has to run after a change to the selection or the counts. Inviting and the
 * targeted privileges first ask for a name in a dialog.
 */
#include "ui/windows/guild/ui_family.h"

#include "character/social/family_privileges.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/guild_social_requests.h"
#include "ui/windows/guild/ui_family_tree.h"
#include "ui/windows/notice/ui_enter_text.h"

#include <memory>

namespace pq {

namespace {

constexpr int32_t FAMILY_NAME_LIMIT = 13;
// Stands in the family line until a name is known, and again whenever set_info brings an empty
// one.
constexpr const char* FAMILY_NO_NAME = "(you do not have family name yet)";

Point<int16_t> family_at(Point<int16_t> at, int32_t x, int32_t y) {
    return {static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y)};
}

}  // namespace

UIFamily::UIFamily() : UIDragElement<PosFAMILY>({214, 27}) {
    title_ = Text(Text::BOLD_12, Text::CENTER, Text::WHITE, "Family");
    family_line_ = Text(Text::REGULAR_11, Text::CENTER, Text::BLACK, FAMILY_NO_NAME);
    motto_ = Text(Text::REGULAR_11, Text::CENTER, Text::BLACK);
    senior_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "Senior: None");
    name_count_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);
    reputation_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, "0/0");
    gain_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK, "+0");
    privilege_name_ = Text(Text::REGULAR_11, Text::CENTER, Text::BLACK);
    privilege_cost_ = Text(Text::REGULAR_11, Text::CENTER, Text::BLACK);
    privilege_uses_ = Text(Text::REGULAR_11, Text::CENTER, Text::BLACK);
    privilege_target_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);
    privilege_time_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);
    privilege_effect_ = Text(Text::REGULAR_11, Text::LEFT, Text::BLACK);

    const NxNode art = nx_ui["UIWindow2.img"]["Family"];
    sprites.emplace_back(art["backgrnd"]);
    sprites.emplace_back(art["backgrnd2"]);
    sprites.emplace_back(art["backgrnd3"]);
    const std::pair<uint16_t, const char*> button_nodes[] = {
        {CLOSE, "BtFamilyPrecept"}, {MOTTO, "BtFamilyPrecept"}, {JUNIOR, "BtJuniorEntry"}, {TREE, "BtTree"},
        {LEFT, "BtLeft"},           {RIGHT, "BtRight"},          {SPECIAL, "BtSpecial"},    {OK, "BtOK"}};
    for (const auto& [id, node] : button_nodes)
        buttons[id] = std::make_unique<PelkoButton>(art[node]);
    // CLOSE and MOTTO are built from the same node without an offset, so they would lie on top of
    // each other if both were active.
    buttons[MOTTO]->set_active(false);

    for (int32_t i = 0; i < PRIVILEGES; ++i) {
        const NxNode icon = art["RightIcon"][std::to_string(i)];
        // A missing icon is left out, so icons_ can be shorter than PRIVILEGES. Code that uses it
        // has to go by its size.
        if (icon)
            icons_.emplace_back(icon);
        names_[static_cast<size_t>(i)] = family_privileges()[static_cast<size_t>(i)].name;
    }
    dimension = {214, 343};
    // Runs after the loop above because it reads names_, which that loop fills.
    refresh_privilege();
    refresh_name_count();
    // Sent last, when all the texts that the record will change exist.
    UI::get().host().send_packet(FamilyInfoRequestPacket());
}

// Rewrites the six privilege texts from the selected row. It draws nothing itself, so it can be
// called whenever the selection or a count changes.
void UIFamily::refresh_privilege() {
    if (selected_ < 0 || selected_ >= PRIVILEGES) {
        for (Text* text : {&privilege_name_, &privilege_cost_, &privilege_uses_, &privilege_target_,
                           &privilege_time_, &privilege_effect_})
            text->change_text("");
        return;
    }
    const auto s = static_cast<size_t>(selected_);
    const FamilyPrivilege& row = family_privileges()[s];
    privilege_name_.change_text(names_[s]);
    privilege_cost_.change_text(std::to_string(row.cost));
    // Uses over the limit: a count of 1 under a limit of 3 would read "1/3".
    privilege_uses_.change_text(std::to_string(used_[s]) + "/" + std::to_string(row.limit));
    privilege_target_.change_text(std::string("[target] ") + row.target);
    privilege_time_.change_text(std::string("[time] ") + row.time);
    privilege_effect_.change_text(std::string("[effect] ") + row.effect);
}

// Has to follow each change to member_names_, since the text isn't worked out again while drawing.
// Two names give "2/2".
void UIFamily::refresh_name_count() { name_count_.change_text(std::to_string(member_names_.size()) + "/2"); }

// With an empty name and the numbers 50, 200 and 5 the texts become the line for no family name,
// "50/200" and "+5".
void UIFamily::set_info(const std::string& family_name, int32_t reputation, int32_t total_reputation, int32_t gain) {
    family_name_ = family_name;
    family_line_.change_text(family_name.empty() ? std::string(FAMILY_NO_NAME) : "Family: " + family_name);
    reputation_.change_text(std::to_string(reputation) + "/" + std::to_string(total_reputation));
    gain_.change_text("+" + std::to_string(gain));
}

// An empty text brings the family line back, because draw shows the motto only when it has text.
void UIFamily::set_precept(const std::string& text) { motto_.change_text(text); }

void UIFamily::set_privilege_used(int32_t index, int32_t count) {
    if (index < 0 || index >= PRIVILEGES)
        return;
    used_[static_cast<size_t>(index)] = count;
    // Called even if another privilege is selected; the texts are then written again with the same
    // values.
    refresh_privilege();
}

// Adds to the names already there and accepts a repeated one, whereas set_member_names replaces
// the whole list.
void UIFamily::add_member_name(const std::string& name) {
    member_names_.push_back(name);
    refresh_name_count();
}

void UIFamily::set_member_names(const std::vector<std::string>& names) {
    member_names_ = names;
    refresh_name_count();
}

void UIFamily::set_senior(const std::string& name) { senior_.change_text("Senior: " + name); }

void UIFamily::draw(float alpha) const {
    UIElement::draw(alpha);
    const Point<int16_t> at = position;
    title_.draw(DrawParams(family_at(at, 107, 28)));
    // Motto and family line share one place, so just one of them is drawn, and the choice is kept
    // for drew_motto.
    drew_motto_ = !motto_.empty();
    (drew_motto_ ? motto_ : family_line_).draw(DrawParams(family_at(at, 100, 50)));
    senior_.draw(DrawParams(family_at(at, 20, 100)));
    name_count_.draw(DrawParams(family_at(at, 62, 72)));
    privilege_name_.draw(DrawParams(family_at(at, 107, 175)));
    privilege_cost_.draw(DrawParams(family_at(at, 100, 192)));
    privilege_uses_.draw(DrawParams(family_at(at, 190, 192)));
    privilege_target_.draw(DrawParams(family_at(at, 12, 210)));
    privilege_time_.draw(DrawParams(family_at(at, 12, 226)));
    privilege_effect_.draw(DrawParams(family_at(at, 12, 242)));
    // Tested against the icons that were loaded rather than PRIVILEGES, as some may be missing.
    if (selected_ >= 0 && static_cast<size_t>(selected_) < icons_.size())
        icons_[static_cast<size_t>(selected_)].draw(DrawParams(family_at(at, 150, 250)));
    reputation_.draw(DrawParams(family_at(at, 170, 92)));
    gain_.draw(DrawParams(family_at(at, 170, 111)));
}

void UIFamily::invite_junior() {
    UI::get().emplace<UIEnterText>(
        "Enter the character name to invite as junior:",
        [](const std::string& name) {
            if (!name.empty())
                UI::get().host().send_packet(FamilyInvitePacket(name));
        },
        FAMILY_NAME_LIMIT);
}

void UIFamily::use_privilege() {
    // Copied to a local so that the callback holds the number itself. Moving the arrows while the
    // dialog is open then can't change which privilege is sent, and the callback doesn't need this
    // window to exist.
    const int32_t s = selected_;
    if (s != 0 && s != 1) {
        // The buffs need no target; the server checks reputation and limits.
        UI::get().host().send_packet(FamilyPrivilegePacket(s));
        return;
    }
    // Only 0 and 1 get this far, so the two questions cover every case.
    const char* question = s == 0 ? "Enter the name of the family member to teleport to:"
                                  : "Enter the name of the family member to summon:";
    UI::get().emplace<UIEnterText>(
        question,
        [s](const std::string& name) {
            if (!name.empty())
                UI::get().host().send_packet(FamilyPrivilegePacket(s, name));
        },
        FAMILY_NAME_LIMIT);
}

Button::State UIFamily::button_pressed(uint16_t id) {
    // The arrows wrap at the number of loaded icons, so a privilege beyond that number can't be
    // selected.
    const auto n = static_cast<int32_t>(icons_.size());
    switch (id) {
        case CLOSE:
        case OK:
            deactivate();
            break;
        case TREE:
            UI::get().emplace<UIFamilyTree>();
            break;
        case JUNIOR:
            invite_junior();
            break;
        case SPECIAL:
            use_privilege();
            break;
        case LEFT:
        case RIGHT:
            // Without icons the remainder below would divide by zero, so the selection stays where
            // it is.
            if (n > 0) {
                // Adding n first keeps the left side positive, since the remainder of a negative
                // number is negative in C++. With 5 icons, LEFT from 0 gives (0 + 5 - 1) % 5 = 4,
                // and RIGHT from 4 gives (4 + 5 + 1) % 5 = 0.
                selected_ = (selected_ + n + (id == LEFT ? -1 : 1)) % n;
                refresh_privilege();
            }
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

void UIFamily::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
