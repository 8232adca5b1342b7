/*
 * Shows the union from the values last given to the setters and sends the invite and leave
 * requests. The setters store the data and update the texts, and draw reads them again on each
 * call. Whether the name is empty decides between the picture for no union and the guild list, and
 * also whether the two request buttons are active. Requests go out only from the callbacks of the
 * dialogs, and no request changes the stored data here.
 */
#include "ui/windows/guild/ui_alliance.h"

#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/windows/guild/guild_social_requests.h"
#include "ui/windows/notice/ui_enter_text.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <algorithm>
#include <memory>

namespace pq {

namespace {

constexpr int32_t ALLIANCE_INVITE_LIMIT = 12;

// The sums are made in 32 bits and then narrowed to the 16 bits of a screen point.
Point<int16_t> alliance_at(Point<int16_t> at, int32_t x, int32_t y) {
    return {static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y)};
}

}  // namespace

UIAlliance::UIAlliance() : UIDragElement<PosALLIANCE>({535, 90}) {
    const NxNode art = nx_ui["GuildUI.img"];
    sprites.emplace_back(art["backgrnd1"]);
    sprites.emplace_back(art["backgrnd2"]);
    no_union_ = Texture(art["union"]["unionOff"]["layer:noUnion"]);
    const NxNode on = art["union"]["unionOn"];
    head_u_ = Texture(on["layer:head_u"]);
    head_ut_ = Texture(on["layer:head_ut"]);
    row_background_ = Texture(on["table"]["list"]);
    cover_ = Texture(art["guildInfo"]["layer:cover"]);

    buttons[MIN] = std::make_unique<PelkoButton>(art["top"]["guildMember"]["button:Min"], Point<int16_t>(0, 0));
    buttons[INVITE] = std::make_unique<PelkoButton>(on["button:Invite"], Point<int16_t>(12, 116));
    buttons[LEAVE_UNION] = std::make_unique<PelkoButton>(on["button:LeaveUnion"], Point<int16_t>(12, 116));
    // Until set_alliance gives a name there is no union to invite into or to leave.
    buttons[INVITE]->set_active(false);
    buttons[LEAVE_UNION]->set_active(false);

    title_text_ = Text(Text::BOLD_12, Text::LEFT, Text::WHITE, "No Alliance");
    notice_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE, "", 290);
    count_text_ = Text(Text::REGULAR_11, Text::RIGHT, Text::WHITE);
    row_text_ = Text(Text::REGULAR_11, Text::LEFT, Text::WHITE);
    dimension = {535, 391};
}

// Leaves the notice and the guild list as they were; they have their own setters.
void UIAlliance::set_alliance(const std::string& name, uint8_t, int32_t capacity) {
    name_ = name;
    capacity_ = capacity;
    title_text_.change_text(name.empty() ? "No Alliance" : name);
    buttons[INVITE]->set_active(!name.empty());
    buttons[LEAVE_UNION]->set_active(!name.empty());
}

void UIAlliance::set_notice(const std::string& text) {
    notice_ = text;
    notice_text_.change_text(text);
}

void UIAlliance::clear_guilds() { guilds_.clear(); }

// Appends without looking for the same guild, so a caller with a whole new list calls clear_guilds
// first.
void UIAlliance::add_guild(const std::string& name, int32_t guild_id) { guilds_.push_back({name, guild_id}); }

void UIAlliance::draw(float alpha) const {
    draw_sprites(alpha);
    const Point<int16_t> at = position;
    title_text_.draw(DrawParams(alliance_at(at, 95, 33)));
    cover_.draw(DrawParams(at));
    notice_text_.draw(DrawParams(alliance_at(at, 112, 62)));
    // Emptied before the branch, so that without a union the getters report nothing instead of the
    // rows of an earlier draw.
    drawn_count_.clear();
    drawn_rows_.clear();
    if (name_.empty()) {
        no_union_.draw(DrawParams(alliance_at(at, 12, 116)));
    } else {
        head_u_.draw(DrawParams(alliance_at(at, 12, 116)));
        head_ut_.draw(DrawParams(alliance_at(at, 12, 116)));
        // Counts all the guilds held, not the rows shown: with 10 guilds and a capacity of 12 the
        // line reads "10/12 guilds" above 8 rows.
        drawn_count_ = std::to_string(guilds_.size()) + "/" + std::to_string(capacity_) + " guilds";
        count_text_.change_text(drawn_count_);
        count_text_.draw(DrawParams(alliance_at(at, 510, 96)));
        const size_t rows = std::min(guilds_.size(), ROWS_SHOWN);
        for (size_t i = 0; i < rows; ++i) {
            // Rows are 22 pixels apart, so the third one (i = 2) has its background at y 240 and
            // its name at y 244.
            const int32_t step = 22 * static_cast<int32_t>(i);
            row_background_.draw(DrawParams(alliance_at(at, 26, 196 + step)));
            row_text_.change_text(guilds_[i].name);
            row_text_.draw(DrawParams(alliance_at(at, 47, 200 + step)));
            drawn_rows_.push_back(guilds_[i].name);
        }
    }
    draw_buttons(alpha);
}

Button::State UIAlliance::button_pressed(uint16_t id) {
    switch (id) {
        case MIN:
            deactivate();
            break;
        case INVITE:
            // The callback captures nothing of this window and fetches the host when it runs, so
            // it still works if the window is closed before the name is entered.
            UI::get().emplace<UIEnterText>(
                "Guild to invite:",
                [](const std::string& name) {
                    // An empty entry sends nothing.
                    if (!name.empty())
                        UI::get().host().send_packet(AllianceInvitePacket(name));
                },
                ALLIANCE_INVITE_LIMIT);
            break;
        case LEAVE_UNION:
            // The master's right is only stated in the question; the code here sends the request
            // after any yes.
            UI::get().emplace<UIYesNo>("Leave the alliance? (Guild Master only)", [](bool yes) {
                if (yes)
                    UI::get().host().send_packet(AllianceLeavePacket());
            });
            break;
        default:
            break;
    }
    return Button::NORMAL;
}

void UIAlliance::send_key(int32_t, bool pressed, bool escape) {
    if (pressed && escape)
        deactivate();
}

}  // namespace pq
