/*
 * Dispatches guild packets on their leading operation byte. Refusals are answered from a table
 * first; the other operations update the shared guild state, the own player's guild name and mark,
 * or show a message. Most messages go through guild_show_result(), and losing the guild with a
 * message goes through guild_left(). An invitation becomes a card whose answer object later sends
 * the reply.
 */
#include "net/handlers/social/guild_operation_handler.h"

#include "app/core/settings.h"
#include "character/social/guild_state.h"
#include "gameplay/stage/stage.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/guild/ui_guild.h"
#include "ui/windows/hud/ui_status_messenger.h"
#include "ui/windows/notice/ui_alarm_invite.h"

#include <vector>

namespace pq {

namespace {

// These 13 bytes and six 4-byte ints make up the 37 bytes of a member.
constexpr uint16_t GUILD_NAME_WIDTH = 13;
// The record carries this many title strings, which are read past to reach the member count.
constexpr int GUILD_RANK_TITLES = 5;

// The handler checks GUILD_REFUSALS before switching on these values, so a code added here must
// not also stand in that table.
enum GuildOp : int8_t {
    GUILD_INVITE = 5,
    GUILD_INFO = 26,
    GUILD_MEMBER_JOINED = 39,
    GUILD_MEMBER_LEFT = 44,
    GUILD_MEMBER_REMOVED = 47,
    GUILD_DISBANDED = 50,
    GUILD_INVITEE_BUSY = 54,
    GUILD_INVITE_DENIED = 55,
    GUILD_CAPACITY = 58,
    GUILD_MEMBER_LEVEL_JOB = 60,
    GUILD_MEMBER_ONLINE = 61,
    GUILD_MEMBER_RANK = 64,
    GUILD_EMBLEM_CHANGED = 66,
};

// The first byte of an answer. The two values go out under different opcodes, so they are not
// alternatives within one packet layout.
enum GuildAnswerMode : int8_t { GUILD_ACCEPT_INVITE = 6, GUILD_DENY_INVITE = 0 };

struct GuildRefusal {
    int8_t op;
    const char* text;
};

constexpr GuildRefusal GUILD_REFUSALS[] = {
    {40, "That player is already in an alliance."},
    {42, "That player is not on this channel."},
    {45, "You are not in an alliance."},
    {46, "That alliance invite is no longer open."},
};

// Null means the operation is no refusal and the handler goes on to its switch.
const char* guild_refusal_text(int8_t op) {
    for (const GuildRefusal& refusal : GUILD_REFUSALS)
        if (refusal.op == op)
            return refusal.text;
    return nullptr;
}

Player& own_player() { return Stage::get().get_player(); }

// One member on the wire: 37 bytes; the character id comes before it.
GuildMember read_guild_member(PacketReader& reader, int32_t id) {
    GuildMember member;
    // The id is passed in because a full record sends all the ids ahead of the members, while a
    // join sends one id right before its member.
    member.id = id;
    member.name = reader.read_padded_string(GUILD_NAME_WIDTH);
    // Job and level are 4 bytes each on the wire and are narrowed to 16 bits for storage.
    member.job = static_cast<int16_t>(reader.read_int());
    member.level = static_cast<int16_t>(reader.read_int());
    member.rank = reader.read_int();
    member.online = reader.read_int() != 0;
    reader.skip_int();
    reader.skip_int();
    return member;
}

// The fallback stands in only when no bytes remain; a string that was sent is used as it is.
std::string name_or(PacketReader& reader, const char* fallback) {
    return reader.available() ? reader.read_string() : std::string(fallback);
}

// Op 44 (left) and op 47 (removed).
void guild_member_gone(PacketReader& reader, bool removed) {
    reader.skip_int();
    const int32_t id = reader.read_int();
    const std::string name = reader.read_string();
    // When the id is the player's own, the whole guild state is cleared instead of one member
    // being removed. Being removed shows as an error, leaving by choice does not.
    if (id == own_player().get_oid()) {
        if (removed)
            guild_left("You were removed from the alliance.", true);
        else
            guild_left("You left the alliance.", false);
        return;
    }
    guild_remove_member(id);
    // The name comes from the packet, so the message does not need the member to be in the list.
    guild_show_result(name + (removed ? " was removed from the alliance." : " left the alliance."), false);
}

void guild_member_online(PacketReader& reader) {
    reader.skip_int();
    const int32_t id = reader.read_int();
    const bool online = reader.read_byte() != 0;
    // The old online state and a copy of the name are taken before the setter runs; afterwards
    // there would be no old state to compare with, and the pointer should not be relied on.
    const GuildMember* member = guild_find_member(id);
    const bool changed = member != nullptr && member->online != online;
    const std::string name = member != nullptr ? member->name : std::string();
    guild_set_member_online(id, online);
    // A repeated status, an unknown member and the player's own login give no chat line.
    if (changed && !name.empty() && id != own_player().get_oid())
        show_chat_line("[Alliance] " + name + (online ? " is online." : " went offline."), ChatLineType::NOTICE);
}

}  // namespace

// Only reads and changes no guild state, so a cut record throws before anything is stored. The
// order is id, name, rank titles, member ids, members, capacity, emblem, then the skipped tail.
GuildWireRecord read_guild_record(PacketReader& reader) {
    GuildWireRecord record;
    record.id = reader.read_int();
    record.name = reader.read_string();
    for (int i = 0; i < GUILD_RANK_TITLES; ++i)
        reader.skip_string();
    const int8_t count = reader.read_byte();
    // Each id and member is read before it is stored, so a count larger
    // than the body ends in the packet error, not in a large allocation.
    std::vector<int32_t> ids;
    for (int8_t i = 0; i < count; ++i)
        ids.push_back(reader.read_int());
    // Members follow in the same order as their ids, so each id is paired with the next 37 bytes.
    for (const int32_t id : ids)
        record.members.push_back(read_guild_member(reader, id));
    record.capacity = reader.read_int();
    record.background = reader.read_short();
    // Through the unsigned cast a colour byte read as -1 is stored as 255.
    record.background_colour = static_cast<uint8_t>(reader.read_byte());
    record.mark = reader.read_short();
    record.mark_colour = static_cast<uint8_t>(reader.read_byte());
    reader.skip_string();  // the notice
    reader.skip_int();
    reader.skip_int();
    return record;
}

void parse_guild_record(PacketReader& reader) {
    // With fewer than 4 bytes there is no room for the id, and the present guild is left as it is.
    if (reader.remaining() < 4)
        return;
    const GuildWireRecord record = read_guild_record(reader);
    // The guild itself is set first, then its members are added one by one. The own player's name
    // and mark follow from the same record.
    guild_set(record.id, record.name, record.capacity);
    for (const GuildMember& member : record.members)
        guild_upsert_member(member);
    Player& player = own_player();
    player.set_guild_name(record.name);
    player.set_guild_mark(record.background, record.background_colour, record.mark, record.mark_colour);
}

// The status line is shown in any case; the guild window repeats the text only if it exists.
void guild_show_result(const std::string& text, bool is_error) {
    show_status_line(is_error ? Text::RED : Text::WHITE, text);
    if (auto* window = UI::get().get_element<UIGuild>())
        window->show_result(text, is_error);
}

// Used when the player leaves, is removed, or the guild is disbanded. State and name are cleared
// before the message, so the guild window is told of the result after the guild is gone.
void guild_left(const std::string& text, bool is_error) {
    guild_clear();
    own_player().set_guild_name("");
    guild_show_result(text, is_error);
}

// Accepting sends the guild id and the player's id; declining sends the inviter's name instead,
// which is why the object keeps all three.
void GuildInviteAnswer::operator()(bool accepted) const {
    if (accepted) {
        PacketWriter packet(GUILD_OPERATION);
        packet.write_byte(GUILD_ACCEPT_INVITE);
        packet.write_int(guild_id_);
        packet.write_int(player_id_);
        packet.dispatch();
    } else {
        PacketWriter packet(DENY_GUILD_REQUEST);
        packet.write_byte(GUILD_DENY_INVITE);
        packet.write_string(inviter_);
        packet.dispatch();
    }
}

// Inviter Kim, guild Oak and a warning W give the message "Kim invites you to the alliance Oak. W"
// and the detail "Kim: join Oak? Ends your citizenships." Without a warning the detail stays
// empty.
GuildInviteTexts guild_invite_texts(const std::string& inviter, const std::string& guild_name,
                                    const std::string& warning) {
    const std::string base = guild_name.empty() ? inviter + " invites you to their alliance."
                                                : inviter + " invites you to the alliance " + guild_name + ".";
    if (warning.empty())
        return {base, std::string()};
    return {base + " " + warning,
            inviter + ": join " + (guild_name.empty() ? std::string("their alliance") : guild_name) +
                "? Ends your citizenships."};
}

std::optional<GuildInvitation> read_guild_invitation(PacketReader& reader) {
    // With invitations switched off the body is left unread, no card appears and no refusal is
    // sent.
    if (!Configuration::get<AllowGuildInvite>().get_bool())
        return std::nullopt;
    const int32_t guild_id = reader.read_int();
    std::string inviter = reader.read_string();
    // The guild name is optional at the end of the packet; when it is absent the texts say "their
    // alliance".
    const std::string guild_name = reader.available() ? reader.read_string() : std::string();
    GuildInviteTexts texts = guild_invite_texts(inviter, guild_name, guild_join_warning_text());
    // The inviter's name is moved into the answer here, so the texts that use it must be built
    // before this line.
    return GuildInvitation{std::move(texts), GuildInviteAnswer(guild_id, own_player().get_oid(), std::move(inviter))};
}

void GuildOperationHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t op = reader.read_byte();
    // Looked up ahead of the switch; a refusal needs nothing more from the body.
    if (const char* refusal = guild_refusal_text(op)) {
        guild_show_result(refusal, true);
        return;
    }
    switch (op) {
        case GUILD_INVITE:
            // The card shows the message; the notification list, should the
            // card wait too long, the shorter detail.
            if (std::optional<GuildInvitation> invitation = read_guild_invitation(reader))
                UI::get().emplace<UIAlarmInvite>(std::move(invitation->texts.message), invitation->answer, 0,
                                                 std::move(invitation->texts.detail));
            return;
        case GUILD_INFO:
            if (!reader.available())
                return;
            // A zero byte says the player has no guild: state and name are cleared without a
            // message, unlike in guild_left(). Any other value is followed by the full record.
            if (reader.read_byte() == 0) {
                guild_clear();
                own_player().set_guild_name("");
            } else {
                parse_guild_record(reader);
            }
            return;
        case GUILD_MEMBER_JOINED: {
            reader.skip_int();
            const int32_t id = reader.read_int();
            // The id read above belongs to the member and must be taken first, or the name would
            // start 4 bytes early.
            const GuildMember member = read_guild_member(reader, id);
            guild_upsert_member(member);
            guild_show_result(member.name + " joined the alliance.", false);
            return;
        }
        case GUILD_MEMBER_LEFT:
            guild_member_gone(reader, false);
            return;
        case GUILD_MEMBER_REMOVED:
            guild_member_gone(reader, true);
            return;
        case GUILD_DISBANDED:
            reader.skip_int();
            // The byte after the guild's int is optional, so it is skipped only when present.
            if (reader.available())
                reader.skip_byte();
            guild_left("The alliance was disbanded.", false);
            return;
        case GUILD_INVITEE_BUSY:
            guild_show_result(name_or(reader, "That player") + " is answering another invite.", true);
            return;
        case GUILD_INVITE_DENIED:
            guild_show_result(name_or(reader, "The player") + " said no to your invite.", true);
            return;
        case GUILD_CAPACITY: {
            reader.skip_int();
            const int8_t capacity = reader.read_byte();
            guild_set_capacity(capacity);
            return;
        }
        case GUILD_MEMBER_LEVEL_JOB: {
            reader.skip_int();
            const int32_t id = reader.read_int();
            const int32_t level = reader.read_int();
            const int32_t job = reader.read_int();
            guild_set_member_level_job(id, static_cast<int16_t>(level), static_cast<int16_t>(job));
            return;
        }
        case GUILD_MEMBER_ONLINE:
            guild_member_online(reader);
            return;
        case GUILD_MEMBER_RANK: {
            reader.skip_int();
            const int32_t id = reader.read_int();
            // The rank is a single byte here but a 4-byte int in a member record, so the two reads
            // are not interchangeable.
            const int8_t rank = reader.read_byte();
            guild_set_member_rank(id, rank);
            return;
        }
        case GUILD_EMBLEM_CHANGED:
            reader.skip_int();
            reader.skip_short();
            reader.skip_byte();
            reader.skip_short();
            reader.skip_byte();
            return;
        // Any other operation is ignored and its body stays unread.
        default:
            return;
    }
}

}  // namespace pq
