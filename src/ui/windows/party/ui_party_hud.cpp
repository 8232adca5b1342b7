/*
 * Draws the party panel: a header with the member count, then a row for every member but the
 * player, with weapon icon, name, level and either an HP bar or a status line. update sizes the
 * panel and passes the members' HP to the host; draw reads the party again and uses the same row
 * count. Text objects are cached per row, and the ids of the last update are kept so that the HP
 * of members who left can be cleared.
 */
#include "ui/windows/party/ui_party_hud.h"

#include "character/social/party.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"
#include "ui/framework/ui.h"
#include "ui/widgets/ellipsized_text.h"
#include "ui/windows/party/party_rows.h"

#include <algorithm>
#include <string>

namespace pq {

namespace {

constexpr Point<int16_t> PARTY_HUD_DEFAULT_PLACE = {560, 320};
constexpr Point<int16_t> PARTY_HUD_OPENING_PLACE = {6, 190};
constexpr int16_t PARTY_HUD_TOP_HEIGHT = 24;

// Rows of the panel: one per other member, at least one.
int32_t party_hud_rows(std::size_t members) {
    // Converted to signed before the subtraction, so an empty list gives -1 and then 1 instead of
    // wrapping to a huge count.
    return std::max<int32_t>(1, static_cast<int32_t>(members) - 1);
}

}  // namespace

UIPartyHUD::UIPartyHUD() : UIDragElement<PosPARTYHUD>({WIDTH, 20}) {
    dimension = {WIDTH, 62};
    const NxNode art = nx_ui["UIWindow2.img"]["QuillParty"];
    top_ = Texture(art["hudTop"]);
    middle_ = Texture(art["hudMid"]);
    bottom_ = Texture(art["hudBottom"]);
    track_ = Texture(art["hudTrack"]);
    fill_ = Texture(art["hpFill"]);
    // Each icon is stored at the index of its WeaponKind, which draw uses directly.
    for (uint8_t kind = 0; kind < weapon_icons_.size(); ++kind)
        weapon_icons_[kind] = Texture(art["weaponS"][weapon_kind_name(kind)]);
    title_ = Text(Text::BOLD_11, Text::LEFT, Text::WHITE, "", 0, true);
    no_one_ = Text(Text::REGULAR_11, Text::LEFT, Text::SILVER, "No one else yet", 0, true);
    // The stored default opens the panel at the left edge instead; the
    // setting keeps its value until the panel is dragged.
    if (position == PARTY_HUD_DEFAULT_PLACE)
        position = PARTY_HUD_OPENING_PLACE;
}

// Grows the cache on demand and removes nothing. A row belongs to a position, not to a member,
// which is why draw compares source_name before reusing the name.
UIPartyHUD::RowTexts& UIPartyHUD::row_texts(std::size_t row) const {
    while (rows_.size() <= row) {
        rows_.push_back({"", Text(Text::BOLD_11, Text::LEFT, Text::WHITE, "", 0, true),
                         Text(Text::REGULAR_11, Text::RIGHT, Text::LIGHT_BLUE, "", 0, true),
                         Text(Text::REGULAR_11, Text::LEFT, Text::SILVER, "", 0, true)});
    }
    return rows_[row];
}

int16_t UIPartyHUD::bar_width(int32_t hp, int32_t max_hp) {
    if (hp <= 0 || max_hp <= 0)
        return 0;
    // HP above the maximum is capped at a full bar: 300 of 200 gives 1.0. The product is cut to
    // whole pixels, so very low HP can give 0, and draw then leaves the track bare.
    const float fill = std::min(static_cast<float>(hp) / static_cast<float>(max_hp), 1.0f);
    return static_cast<int16_t>(fill * BAR_WIDTH);
}

void UIPartyHUD::update() {
    UIElement::update();
    UIHost& host = UI::get().host();
    const Party* party = host.player_party();
    current_ids_.clear();
    if (party != nullptr && party->has_party()) {
        const int32_t own = host.player_oid();
        for (const PartyMember& member : party->get_members()) {
            if (member.id == own)
                continue;
            current_ids_.push_back(member.id);
            host.set_party_hp(member.id, member.hp, member.max_hp);
        }
        // The 32 covers the 24 pixels of the top piece and leaves 8 for the bottom one.
        dimension = {WIDTH, static_cast<int16_t>(party_hud_rows(party->get_members().size()) * ROW_HEIGHT + 32)};
    } else {
        dimension = {0, 0};
    }
    // Ids seen last time but not now are cleared: with 7 and 9 before and only 9 now, 7 goes.
    // Without a party the new list is empty, so every earlier id is cleared.
    for (const int32_t id : previous_ids_)
        if (std::find(current_ids_.begin(), current_ids_.end(), id) == current_ids_.end())
            host.clear_party_hp(id);
    std::swap(previous_ids_, current_ids_);
}

void UIPartyHUD::draw(float alpha) const {
    UIHost& host = UI::get().host();
    const Party* party = host.player_party();
    if (party == nullptr || !party->has_party())
        return;

    const Point<int16_t> at = position;
    const auto offset = [at](int32_t x, int32_t y) {
        return Point<int16_t>(static_cast<int16_t>(at.x() + x), static_cast<int16_t>(at.y() + y));
    };
    const std::vector<PartyMember>& members = party->get_members();
    const int32_t rows = party_hud_rows(members.size());
    top_.draw(DrawParams(at));
    middle_.draw(DrawParams(offset(0, PARTY_HUD_TOP_HEIGHT),
                            Point<int16_t>(WIDTH, static_cast<int16_t>(rows * ROW_HEIGHT))));
    bottom_.draw(DrawParams(offset(0, PARTY_HUD_TOP_HEIGHT + rows * ROW_HEIGHT)));

    title_.change_text("Party " + std::to_string(members.size()) + "/" + std::to_string(party_get_max_members()));
    title_.draw(DrawParams(offset(10, 1)));

    const int32_t own = host.player_oid();
    // Counts drawn rows, not members, so skipping the player leaves no gap: with the player second
    // of three, the others take rows 0 and 1.
    int32_t row = 0;
    for (const PartyMember& member : members) {
        if (member.id == own)
            continue;
        const int32_t y0 = row * ROW_HEIGHT;
        weapon_icons_[weapon_kind_of_member(member)].draw(DrawParams(offset(8, y0 + 28)));

        RowTexts& texts = row_texts(static_cast<std::size_t>(row));
        if (texts.source_name != member.name) {
            texts.source_name = member.name;
            set_text_ellipsized(texts.name, member.name, NAME_WIDTH);
        }
        // Set on every draw, since a member can go offline without the name changing.
        texts.name.change_color(member.online ? Text::WHITE : Text::SILVER);
        texts.name.draw(DrawParams(offset(26, y0 + 23)));
        texts.level.change_text("Lv " + std::to_string(member.level));
        texts.level.draw(DrawParams(offset(146, y0 + 23)));

        // Offline is tested first, so the map matters only for members who are online. A maximum
        // HP below 1 gets the map line too, so the bar is reached only with a positive maximum.
        if (!member.online) {
            texts.status.change_text("Offline");
            texts.status.draw(DrawParams(offset(26, y0 + 36)));
        } else if (!party_member_on_current_map(member) || member.max_hp < 1) {
            texts.status.change_text("On another map");
            texts.status.draw(DrawParams(offset(26, y0 + 36)));
        } else {
            track_.draw(DrawParams(offset(26, y0 + 43)));
            const int16_t width = bar_width(member.hp, member.max_hp);
            if (width >= 1)
                fill_.draw(DrawParams(offset(27, y0 + 44), Point<int16_t>(width, 5)));
        }
        ++row;
    }
    if (row == 0)
        no_one_.draw(DrawParams(offset(10, 28)));
    UIElement::draw(alpha);
}

}  // namespace pq
