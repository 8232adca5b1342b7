/*
 * Turns one typed chat line into the packets to send and the lines for the log, while sending and
 * printing nothing itself. ChatCommand::parse makes an empty result, and ChatLineReader fills it
 * through a reference as it reads the context. The line is tried as a slash command first; if it
 * is none, the chat target decides which packet carries it. Changes to state held elsewhere, such
 * as dropping an answered invitation, are left as flags in the result, because the context is
 * read-only here.
 */
#include "ui/windows/chat/chat_command.h"

#include "net/outgoing_opcodes.h"

#include <cctype>
#include <cstdint>
#include <cstddef>
#include <utility>

namespace pq {

namespace {

// The value is written unchanged as the operation byte of a party packet, so renumbering an entry
// changes what the server is asked to do.
enum ChatPartyMode : int8_t { CHAT_PARTY_CREATE = 1, CHAT_PARTY_LEAVE = 2, CHAT_PARTY_JOIN = 3, CHAT_PARTY_EXPEL = 5, CHAT_PARTY_MAKE_LEADER = 6 };
constexpr int8_t CHAT_GENERAL_FLAG = 1;
constexpr int8_t CHAT_DENY_INVITATION = 0;

// The cast to unsigned char is needed: std::tolower is undefined for negative values, and a UTF-8
// byte is negative where char is signed.
std::string chat_lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool chat_is_stream_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The first white-space delimited word (as a stream reads it) and what
// follows it, spaces trimmed.
std::pair<std::string, std::string_view> chat_split_word(std::string_view text) {
    // Only the word is copied and lowered; the rest stays a view into text and keeps its case.
    // "/Party  Join 12" gives "/party" and "Join 12", and splitting that rest again gives "join"
    // and "12".
    size_t begin = 0;
    while (begin < text.size() && chat_is_stream_space(text[begin]))
        ++begin;
    size_t end = begin;
    while (end < text.size() && !chat_is_stream_space(text[end]))
        ++end;
    return {chat_lower_ascii(text.substr(begin, end - begin)), trim_chat_spaces(text.substr(end))};
}

PacketWriter chat_group_packet(GroupChatKind kind, const std::string& text) {
    PacketWriter packet(GROUP_CHAT);
    packet.write_byte(static_cast<int8_t>(kind));
    packet.write_byte(0);
    packet.write_string(text);
    return packet;
}

PacketWriter chat_party_packet(ChatPartyMode mode) {
    PacketWriter packet(PARTY_OPERATION);
    packet.write_byte(mode);
    return packet;
}

// Builds on the short form, so the mode byte stays ahead of the value.
PacketWriter chat_party_packet(ChatPartyMode mode, int32_t value) {
    PacketWriter packet = chat_party_packet(mode);
    packet.write_int(value);
    return packet;
}

class ChatLineReader {
public:
    ChatLineReader(ChatCommand& out, const ChatContext& context) : out_(out), context_(context) {}

    void send(const std::string& text) {
        // An exact, case-sensitive match, unlike the slash commands: "@Auto" goes out as chat. It
        // stands before the switch so that the words work under every target.
        if (text == "@autoplay" || text == "@auto") {
            out_.toggle_autoplay = true;
            return;
        }
        switch (context_.target) {
            case ChatTarget::ALL: {
                // No log line is added here, whereas the other targets log what they send.
                PacketWriter packet(GENERAL_CHAT);
                packet.write_string(text);
                packet.write_byte(CHAT_GENERAL_FLAG);
                out_.packets.push_back(std::move(packet));
                return;
            }
            case ChatTarget::WORLD:
                group(GroupChatKind::WORLD, text);
                return;
            case ChatTarget::GUILD:
                if (context_.guild_joined) {
                    group(GroupChatKind::GUILD, text);
                } else {
                    line("[Alliance] You are not in an alliance.", ChatLineType::ERROR);
                    out_.target_to_all = true;
                }
                return;
            case ChatTarget::FRIEND:
                // The packet is built directly because the log line has its own "[To Buddy]"
                // wording; going through group would log the message a second time.
                out_.packets.push_back(chat_group_packet(GroupChatKind::FRIEND, text));
                line("[To Buddy] " + text, ChatLineType::NORMAL);
                return;
            case ChatTarget::ASSOCIATION:
                out_.packets.push_back(chat_group_packet(GroupChatKind::ASSOCIATION, text));
                line("[To Alliance] " + text, ChatLineType::NORMAL);
                return;
            default:
                // PARTY and EXPEDITION both end here.
                party_chat(text);
                return;
        }
    }

    // False when the text is no command.
    bool command(const std::string& text) {
        // True means the line is used up, even when it only produced a usage hint. An unknown
        // slash word such as "/hello" returns false, and parse then sends it as ordinary chat.
        if (text.empty() || text.front() != '/')
            return false;
        const auto [word, rest] = chat_split_word(text);
        if (word == "/pt") {
            if (rest.empty())
                notice("[Party] Usage: /pt <message>");
            else
                party_chat(std::string(rest));
            return true;
        }
        if (word == "/party" || word == "/p") {
            if (rest.empty()) {
                notice("[Party] /party create | leave | invite <name> | join <partyId>");
                notice("[Party] /party expel <name|id> | leader <name|id> | accept | deny | list");
            } else {
                // The argument is everything after the subcommand, inner spaces included: "/party
                // invite Ann Lee" invites "Ann Lee".
                const auto [sub, argument] = chat_split_word(rest);
                party_command(sub, argument);
            }
            return true;
        }
        return false;
    }

private:
    void line(std::string text, ChatLineType type) { out_.lines.push_back({std::move(text), type}); }
    void notice(std::string text) { line(std::move(text), ChatLineType::NOTICE); }

    // Sends and logs in one step, so the sender sees the message in the same form as
    // group_chat_line gives to any group message.
    void group(GroupChatKind kind, const std::string& text) {
        out_.packets.push_back(chat_group_packet(kind, text));
        out_.lines.push_back(group_chat_line(static_cast<uint8_t>(kind), context_.player_name, text));
    }

    void party_chat(const std::string& text) {
        // The null test must come first, since the context has no party without a player.
        if (context_.party && context_.party->has_party())
            group(GroupChatKind::PARTY, text);
        else
            line("[Party] You are not in a party.", ChatLineType::ERROR);
    }

    void party_command(const std::string& sub, std::string_view argument) {
        if (sub == "create") {
            out_.packets.push_back(chat_party_packet(CHAT_PARTY_CREATE));
            notice("[Party] Sent create request.");
        } else if (sub == "leave") {
            out_.packets.push_back(chat_party_packet(CHAT_PARTY_LEAVE));
            notice("[Party] Sent leave request.");
        } else if (sub == "join") {
            int32_t id = 0;
            if (parse_chat_int(argument, id)) {
                out_.packets.push_back(chat_party_packet(CHAT_PARTY_JOIN, id));
                notice("[Party] Sent join request.");
            } else {
                notice("[Party] Usage: /party join <partyId>");
            }
        } else if (sub == "invite") {
            if (argument.empty()) {
                notice("[Party] Usage: /party invite <name>");
            } else {
                const std::string name(argument);
                out_.packets.push_back(PartyInvitePacket(name));
                notice("[Party] Sent invite to " + name + ".");
            }
        } else if (sub == "expel" || sub == "kick") {
            // The id > 0 test covers several failures at once: an empty argument or an unknown
            // name resolves to 0, and a typed 0 or negative number comes back as it stands. A
            // positive number is not checked against the member list.
            const int32_t id = resolve_member_id(argument, context_.party);
            if (id > 0) {
                out_.packets.push_back(chat_party_packet(CHAT_PARTY_EXPEL, id));
                notice("[Party] Sent expel request.");
            } else {
                notice("[Party] Usage: /party expel <name|id>");
            }
        } else if (sub == "leader" || sub == "lead") {
            const int32_t id = resolve_member_id(argument, context_.party);
            if (id > 0) {
                out_.packets.push_back(chat_party_packet(CHAT_PARTY_MAKE_LEADER, id));
                notice("[Party] Sent leadership transfer request.");
            } else {
                notice("[Party] Usage: /party leader <name|id>");
            }
        } else if (sub == "accept") {
            // Accepting is a join with the id stored from the invitation. The context's default of
            // -1 means that none is waiting.
            if (context_.pending_party_id > 0) {
                out_.packets.push_back(chat_party_packet(CHAT_PARTY_JOIN, context_.pending_party_id));
                out_.clear_invitation = true;
                notice("[Party] Sent invitation accept request.");
            } else {
                notice("[Party] There is no pending invitation.");
            }
        } else if (sub == "deny") {
            // Tests the inviter's name and not the party id, because the name is what the refusal
            // packet carries.
            if (!context_.pending_inviter.empty()) {
                PacketWriter packet(DENY_PARTY_REQUEST);
                packet.write_byte(CHAT_DENY_INVITATION);
                packet.write_string(context_.pending_inviter);
                out_.packets.push_back(std::move(packet));
                out_.clear_invitation = true;
                notice("[Party] Declined invitation from " + context_.pending_inviter + ".");
            } else {
                notice("[Party] There is no pending invitation.");
            }
        } else if (sub == "list") {
            list_members();
        } else {
            notice("[Party] Unknown command. Use /party for help.");
        }
    }

    void list_members() {
        if (!context_.party || context_.party->get_members().empty()) {
            notice("[Party] No cached party members.");
            return;
        }
        notice("[Party] Current members:");
        for (const PartyMember& member : context_.party->get_members()) {
            std::string text = " - " + member.name + " Lv." + std::to_string(member.level);
            // The leader is recognised by id, not by name or by place in the list.
            if (member.id == context_.party->get_leader())
                text += " (leader)";
            line(std::move(text), ChatLineType::NORMAL);
        }
    }

    ChatCommand& out_;
    const ChatContext& context_;
};

}  // namespace

// The result points into the caller's text, so it must not outlive that text.
std::string_view trim_chat_spaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Writes out only on success; on failure the caller's value is untouched.
bool parse_chat_int(std::string_view text, int32_t& out) {
    if (text.empty())
        return false;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // Lets the magnitude reach 2147483648, one above INT32_MAX, so that "-2147483648" still
        // parses; the range check after the sign rejects the same digits without a minus. Stopping
        // inside the loop also keeps a long run of digits from overflowing the 64-bit value.
        if (value > int64_t{INT32_MAX} + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

int32_t resolve_member_id(std::string_view text, const Party* party) {
    int32_t id = 0;
    // Numbers win over names: "123" is taken as an id even if a member is called "123".
    if (parse_chat_int(text, id))
        return id;
    // No name names nobody, not even a member whose name is empty.
    if (!party || text.empty())
        return 0;
    // Both sides are lowered, so "ann" finds "Ann"; the first match in member order is returned.
    const std::string wanted = chat_lower_ascii(text);
    for (const PartyMember& member : party->get_members())
        if (chat_lower_ascii(member.name) == wanted)
            return member.id;
    return 0;
}

ChatCommand ChatCommand::parse(const std::string& text, const ChatContext& context) {
    ChatCommand out;
    // The reader keeps references to out and context, so out is declared before it and both
    // outlive it.
    ChatLineReader reader(out, context);
    if (!reader.command(text))
        reader.send(text);
    return out;
}

}  // namespace pq
