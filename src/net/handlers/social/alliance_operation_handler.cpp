/*
 * Handles the union messages, where the operation byte leads to a window update, an invitation
 * card, a chat line or a plain skip. Window operations are first decoded into an AllianceView,
 * whose flags tell which parts the packet replaces, and show_alliance_view then writes just those
 * parts. Some of them add a chat line once the window is done. The view lives only for the call,
 * so its data is dropped when there is no window to take it.
 */
#include "net/handlers/social/alliance_operation_handler.h"

#include "app/core/settings.h"
#include "net/handlers/social/guild_operation_handler.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"
#include "ui/framework/ui.h"
#include "ui/windows/chat/ui_chat_bar.h"
#include "ui/windows/guild/ui_alliance.h"
#include "ui/windows/notice/ui_alarm_invite.h"

namespace pq {

namespace {

// The titles come without a count, so this number alone keeps the reads after them aligned.
constexpr int ALLIANCE_RANK_TITLES = 5;

// The first byte of the body, which decides how the rest is laid out.
enum AllianceOp : int8_t {
    ALLIANCE_INVITE = 3,
    ALLIANCE_INFO = 12,
    ALLIANCE_GUILDS = 13,
    ALLIANCE_MEMBER_ONLINE = 14,
    ALLIANCE_GUILDS_CHANGED = 15,
    ALLIANCE_GUILD_REMOVED = 16,
    ALLIANCE_GUILD_ADDED = 18,
    ALLIANCE_MEMBER_UPDATE = 24,
    ALLIANCE_RANK_TITLES_CHANGED = 26,
    ALLIANCE_NOTICE = 28,
    ALLIANCE_DISBANDED = 29,
};

// First byte of the outgoing answer, kept apart from the incoming operations above.
enum AllianceAnswerMode : int8_t { ALLIANCE_ACCEPT_INVITE = 4 };

void alliance_line(const std::string& text, ChatLineType type = ChatLineType::NOTICE) {
    show_chat_line("[Alliance] " + text, type);
}

// Union id (dropped), name and rank titles (dropped).
std::string read_alliance_name(PacketReader& reader) {
    reader.skip_int();
    std::string name = reader.read_string();
    for (int i = 0; i < ALLIANCE_RANK_TITLES; ++i)
        reader.skip_string();
    return name;
}

// Count is bounded by the bytes read: each id is read before it is kept.
std::vector<int32_t> read_alliance_guild_ids(PacketReader& reader, int8_t count) {
    std::vector<int32_t> ids;
    // A zero or negative count gives an empty list and reads nothing.
    for (int8_t i = 0; i < count; ++i)
        ids.push_back(reader.read_int());
    return ids;
}

// Values and flag are set together, because show_alliance_view ignores a name or capacity whose
// flag is off.
void alliance_set_header(AllianceView& view, std::string name, int32_t capacity) {
    view.sets_header = true;
    view.name = std::move(name);
    view.capacity = capacity;
}

// An empty notice still sets the flag, so it overwrites the old text instead of leaving it.
void alliance_set_notice(AllianceView& view, std::string notice) {
    view.sets_notice = true;
    view.notice = std::move(notice);
}

// Rows with default labels; `named` gives one id the name the server sent.
void alliance_set_rows(AllianceView& view, const std::vector<int32_t>& ids, int32_t named_id = 0,
              const std::string* name = nullptr) {
    // Set even for an empty id list, so that the window's old rows are cleared.
    view.sets_guilds = true;
    // With ids 5 and 7, named_id 7 and the name "Foo", the rows read "Guild 5" and "Foo"; without
    // a name both get the default label.
    for (const int32_t id : ids)
        view.guilds.push_back({name != nullptr && id == named_id ? *name : alliance_guild_label(id), id});
}

// The capacity stands between the count and the ids here, while the change operations below send
// it after the ids, so their reads cannot be merged with these.
AllianceView read_alliance_info(PacketReader& reader) {
    AllianceView view;
    std::string name = read_alliance_name(reader);
    const int8_t count = reader.read_byte();
    const int32_t capacity = reader.read_int();
    const std::vector<int32_t> ids = read_alliance_guild_ids(reader, count);
    std::string notice = reader.read_string();
    view.opens_window = true;
    alliance_set_header(view, std::move(name), capacity);
    alliance_set_notice(view, std::move(notice));
    alliance_set_rows(view, ids);
    return view;
}

// Up to count whole guild records while bytes remain; a record cut in the
// middle throws, so nothing read before it is handed on.
AllianceView read_alliance_guilds(PacketReader& reader) {
    AllianceView view;
    const int32_t count = reader.read_int();
    // Set whatever the count is, so a list of no guilds empties the rows.
    view.sets_guilds = true;
    for (int32_t i = 0; i < count && reader.available(); ++i) {
        GuildWireRecord record = read_guild_record(reader);
        // The name is moved out of the record, which is not used again; the id is a plain number
        // and unaffected by that.
        view.guilds.push_back({std::move(record.name), record.id});
    }
    return view;
}

AllianceView read_alliance_guilds_changed(PacketReader& reader) {
    AllianceView view;
    std::string name = read_alliance_name(reader);
    const int8_t count = reader.read_byte();
    const std::vector<int32_t> ids = read_alliance_guild_ids(reader, count);
    const int32_t capacity = reader.read_int();
    reader.skip(2);
    // The records are read only to move past them; the rows are built from the ids and carry
    // default labels.
    for (int8_t i = 0; i < count && reader.available(); ++i)
        read_guild_record(reader);
    alliance_set_header(view, std::move(name), capacity);
    alliance_set_rows(view, ids);
    return view;
}

// Ops 16 and 18 share the head: name, ids, capacity, notice, one guild id.
AllianceView read_alliance_guild_change(PacketReader& reader, bool added) {
    AllianceView view;
    std::string name = read_alliance_name(reader);
    const int8_t count = reader.read_byte();
    const std::vector<int32_t> ids = read_alliance_guild_ids(reader, count);
    const int32_t capacity = reader.read_int();
    std::string notice = reader.read_string();
    const int32_t changed_id = reader.read_int();
    std::optional<std::string> added_name;
    // Only an addition looks for a name. When the body ends after the guild id, added_name stays
    // empty and the new row falls back to its default label.
    if (added && reader.available()) {
        reader.skip_int();
        added_name = reader.read_string();
    }
    // The tail is consumed without being decoded, so its layout does not matter here.
    reader.skip(reader.remaining());
    alliance_set_header(view, std::move(name), capacity);
    alliance_set_notice(view, std::move(notice));
    if (added) {
        // The pointer refers to the local added_name, which outlives the call; the name is copied
        // into the row.
        alliance_set_rows(view, ids, changed_id, added_name ? &*added_name : nullptr);
    } else {
        // Drops the removed guild in case the list still holds it: ids 5, 7 and 9 with 7 removed
        // leave 5 and 9. If it is not listed, all ids stay.
        std::vector<int32_t> kept;
        for (const int32_t id : ids)
            if (id != changed_id)
                kept.push_back(id);
        alliance_set_rows(view, kept);
    }
    return view;
}

// The information opens the window, or toggles an open one; every view
// then reaches the window when it exists.
void show_alliance_view(const AllianceView& view) {
    UI& ui = UI::get();
    UIAlliance* window = view.opens_window ? ui.emplace<UIAlliance>() : ui.get_element<UIAlliance>();
    // Covers both ways of getting the window; without one the view is dropped.
    if (window == nullptr)
        return;
    if (view.sets_header)
        window->set_alliance(view.name, 0, view.capacity);
    if (view.sets_notice)
        window->set_notice(view.notice);
    if (view.sets_guilds) {
        // Clearing comes first so that the new rows replace the old ones instead of joining them.
        window->clear_guilds();
        for (const AllianceGuildRow& row : view.guilds)
            window->add_guild(row.label, row.guild_id);
    }
}

}  // namespace

std::string alliance_display_name(const std::string& name) { return name.empty() ? "No Alliance" : name; }

std::string alliance_guild_label(int32_t guild_id) { return "Guild " + std::to_string(guild_id); }

std::optional<AllianceView> read_alliance_view(int8_t op, PacketReader& reader) {
    switch (op) {
        case ALLIANCE_INFO:
            if (reader.read_byte() != 1)
                return std::nullopt;
            return read_alliance_info(reader);
        case ALLIANCE_GUILDS:
            return read_alliance_guilds(reader);
        case ALLIANCE_GUILDS_CHANGED:
            return read_alliance_guilds_changed(reader);
        case ALLIANCE_GUILD_REMOVED:
            return read_alliance_guild_change(reader, false);
        case ALLIANCE_GUILD_ADDED:
            return read_alliance_guild_change(reader, true);
        case ALLIANCE_NOTICE: {
            // An int precedes the notice and is not used; only the notice flag is set, so name and
            // rows stay as they are.
            reader.skip_int();
            AllianceView view;
            alliance_set_notice(view, reader.read_string());
            return view;
        }
        case ALLIANCE_DISBANDED: {
            reader.skip_int();
            AllianceView view;
            // Empty values with all three flags set blank the window through the same path as any
            // other update.
            alliance_set_header(view, std::string(), 0);
            alliance_set_notice(view, std::string());
            view.sets_guilds = true;
            return view;
        }
        default:
            return std::nullopt;
    }
}

void AllianceInviteAnswer::operator()(bool accepted) const {
    if (!accepted)
        return;
    PacketWriter packet(ALLIANCE_OPERATION);
    // The mode byte goes before the id: accepting union 12 sends 4, then 12.
    packet.write_byte(ALLIANCE_ACCEPT_INVITE);
    packet.write_int(alliance_id_);
    packet.dispatch();
}

std::optional<AllianceInvitation> read_alliance_invitation(PacketReader& reader) {
    if (!Configuration::get<AllowAllianceInvite>().get_bool() || !reader.available())
        return std::nullopt;
    const int32_t alliance_id = reader.read_int();
    const std::string inviter = reader.read_string();
    reader.skip(2);
    return AllianceInvitation{inviter + " has invited your guild to join their alliance.",
                              AllianceInviteAnswer(alliance_id)};
}

// The first switch reads the body and updates the window, and the second picks a chat line for the
// window operations that have one.
void AllianceOperationHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int8_t op = reader.read_byte();
    switch (op) {
        case ALLIANCE_INVITE:
            if (std::optional<AllianceInvitation> invitation = read_alliance_invitation(reader))
                UI::get().emplace<UIAlarmInvite>(std::move(invitation->message), invitation->answer, 0, "");
            return;
        case ALLIANCE_GUILDS:
            // Only the count is read while the union window does not exist:
            // its guild records are read for the window alone.
            if (UI::get().get_element<UIAlliance>() == nullptr) {
                reader.skip_int();
                return;
            }
            // With a window present, the guild list takes the same path as the operations below.
            [[fallthrough]];
        case ALLIANCE_INFO:
        case ALLIANCE_GUILDS_CHANGED:
        case ALLIANCE_GUILD_REMOVED:
        case ALLIANCE_GUILD_ADDED:
        case ALLIANCE_NOTICE:
        case ALLIANCE_DISBANDED: {
            const std::optional<AllianceView> view = read_alliance_view(op, reader);
            // Operation 12 ends here when its first byte is not 1, leaving the window untouched.
            if (!view)
                return;
            show_alliance_view(*view);
            // Leaves the switch instead of returning, so that the chat lines further down are
            // reached.
            break;
        }
        case ALLIANCE_MEMBER_ONLINE: {
            // Twelve unused bytes stand before the online flag, so the line cannot say which
            // member it was.
            reader.skip(12);
            const bool online = reader.read_bool();
            alliance_line(std::string("A member has ") + (online ? "logged in" : "logged out") + ".");
            return;
        }
        case ALLIANCE_MEMBER_UPDATE:
            // Consumed without a chat line or a window update.
            reader.skip(20);
            return;
        case ALLIANCE_RANK_TITLES_CHANGED:
            // The titles themselves are dropped; the player only sees that they changed.
            reader.skip_int();
            for (int i = 0; i < ALLIANCE_RANK_TITLES; ++i)
                reader.skip_string();
            alliance_line("Rank titles have been updated.");
            return;
        default:
            // The byte is signed, so an operation sent as 200 is printed as -56; the rest of the
            // body stays unread.
            alliance_line("Operation (code: " + std::to_string(op) + ")");
            return;
    }
    // Reached only by window operations that yielded a view. The lines appear even when no window
    // exists, since show_alliance_view then simply returns.
    switch (op) {
        case ALLIANCE_GUILD_REMOVED:
            alliance_line("A guild has been removed from the alliance.");
            return;
        case ALLIANCE_GUILD_ADDED:
            alliance_line("A new guild has joined the alliance.");
            return;
        case ALLIANCE_NOTICE:
            alliance_line("Notice updated.");
            return;
        case ALLIANCE_DISBANDED:
            alliance_line("The alliance has been disbanded.", ChatLineType::ERROR);
            return;
        // Operations 12, 13 and 15 update the window without a chat line.
        default:
            return;
    }
}

}  // namespace pq
