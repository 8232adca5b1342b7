#include "ui/widgets/chat_balloon.h"

#include "data/cache/item_data.h"
#include "data/nx/nx_files.h"
#include "render/draw_params.h"

#include <algorithm>
#include <cstdio>

namespace pq {

namespace {

NxNode style_node(int8_t style) {
    const NxNode balloons = nx_ui["ChatBalloon.img"];
    if (style == -1) {
        return balloons["dead"];
    }
    if (style < 0) {
        return NxNode();
    }
    return balloons[std::to_string(style)];
}

std::string zero_padded(int32_t value, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*d", digits, value);
    return buffer;
}

}  // namespace

ChatBalloon::ChatBalloon() : ChatBalloon(int8_t{0}) {}

ChatBalloon::ChatBalloon(int8_t style) : ChatBalloon(style_node(style)) {}

ChatBalloon::ChatBalloon(NxNode source)
    : frame_(source), textlabel_(Text::REGULAR_11, Text::CENTER, Text::BLACK, "", 80, true, 0), arrow_(source["arrow"]) {}

void ChatBalloon::change_text(const std::string& text) {
    textlabel_.change_text(text);
    duration_ = SHOWN_MS;
}

void ChatBalloon::update() { duration_ = static_cast<int16_t>(std::max(duration_ - 8, 0)); }

void ChatBalloon::draw(Point<int16_t> position) const {
    if (duration_ == 0) {
        return;
    }
    const int16_t w = textlabel_.width();
    const int16_t h = textlabel_.height();
    frame_.draw(position, w, h);
    arrow_.draw(DrawParams(position));
    const Point<int16_t> text_at(position.x(), static_cast<int16_t>(position.y() - h - 4));
    textlabel_.draw(DrawParams(text_at));
    draw_inline_icons(textlabel_, text_at, Range(0, 0));
}

void draw_inline_icons(const Text& text, Point<int16_t> origin, Range clip) {
    for (const TextLayout::Icon& icon : text.inline_icons()) {
        if (icon.id <= 0) {
            continue;
        }
        const Texture picture = load_inline_icon(icon.kind, icon.id);
        if (!picture.is_valid()) {
            continue;
        }
        const auto x = static_cast<int16_t>(origin.x() + icon.position.x() + (icon.size - picture.width()) / 2);
        const auto y = static_cast<int16_t>(origin.y() + icon.position.y() + (icon.size - picture.height()) / 2);
        if (clip.first() != clip.second() && (y < clip.first() || y + picture.height() > clip.second())) {
            continue;
        }
        picture.draw(DrawParams(Point<int16_t>(x, y)));
    }
}

Texture load_inline_icon(uint8_t kind, int32_t id) {
    switch (kind) {
        case 0:
            return ItemData::get(id).get_icon(true);
        case 1: {
            const NxNode quest = nx_ui["UIWindow.img"]["QuestIcon"][id];
            return quest.exists() ? Texture(quest) : Texture();
        }
        case 2:
            return Texture(nx_skill[zero_padded(id / 10000, 3) + ".img"]["skill"][id]["icon"]);
        case 3:
            return Texture(nx_character["Face"][zero_padded(id, 8) + ".img"]["default"]["face"]);
        case 4:
            return Texture(nx_character["Face"]["00020000.img"][expression_name(id)]["0"]["face"]);
        default:
            return Texture();
    }
}

}  // namespace pq
