#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pq {

// The nicknames and memos the user gives buddies. They live only on this
// computer, in buddymemo.txt in the working directory: one line per buddy,
// the id, "|", the nickname, "|" and the memo. The file is read at the first
// get() of the process and rewritten whole after every change.
class BuddyMemos {
public:
    static constexpr const char* FILE_NAME = "buddymemo.txt";
    static constexpr std::size_t NICKNAME_LIMIT = 13;  // bytes
    static constexpr std::size_t MEMO_LIMIT = 80;

    // The store, loaded from the file at the first call.
    static BuddyMemos& get();

    // Empty for an id that is not stored.
    const std::string& get_nickname(int32_t id) const;
    const std::string& get_memo(int32_t id) const;
    bool has_nickname(int32_t id) const;

    // Each setter drops line breaks from the texts and "|" from the nickname
    // (either would break the line format), cuts them to their byte limits
    // at a character boundary, removes the id when both end up empty, and
    // saves.
    void set(int32_t id, std::string_view nickname, std::string_view memo);
    void set_nickname(int32_t id, std::string_view nickname);
    void set_memo(int32_t id, std::string_view memo);
    // Nothing, not even a save, for an id that is not stored.
    void clear_nickname(int32_t id);

    // Replaces the store with the file's lines; a missing file gives an
    // empty store and unusable lines are skipped. Lines of the older form
    // "id=nickname" are read too.
    void load();
    // Writes a temporary file and renames it over the file, so a failed
    // write leaves the old file whole; false (with a log line) on failure.
    bool save() const;

    BuddyMemos(const BuddyMemos&) = delete;
    BuddyMemos& operator=(const BuddyMemos&) = delete;

private:
    struct BuddyMemo {
        std::string nickname;
        std::string memo;
    };

    BuddyMemos() = default;

    // Stores both texts, or removes the id when both are empty.
    void store(int32_t id, std::string nickname, std::string memo);

    std::unordered_map<int32_t, BuddyMemo> memos_;
    std::string empty_;
};

}  // namespace pq
