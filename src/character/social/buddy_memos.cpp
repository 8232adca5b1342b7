/*
 * Keeps a nickname and a memo per buddy id in memory, backed by a text file with one line per
 * buddy. The first get() loads the file, and each setter cleans its text, passes it to store() and
 * writes all entries out again. Cleaning protects the line format, because a line break or a bar
 * in the wrong place would be read back as something else.
 */
#include "character/social/buddy_memos.h"

#include "app/core/file_replace.h"
#include "app/string_utils.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

namespace pq {

namespace {

// Works on bytes. The dropped characters here are ASCII, which do not occur inside a longer UTF-8
// sequence, so other characters stay whole.
std::string without(std::string_view text, std::string_view dropped) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (dropped.find(c) == std::string_view::npos) out.push_back(c);
    }
    return out;
}

// The bar is dropped here because it ends the nickname in the file; a memo may keep it, being the
// last field.
std::string clean_nickname(std::string_view text) {
    return utf8_cut(without(text, "\r\n|"), BuddyMemos::NICKNAME_LIMIT);
}

std::string clean_memo(std::string_view text) {
    return utf8_cut(without(text, "\r\n"), BuddyMemos::MEMO_LIMIT);
}

// Leading blanks and a sign accepted, digits up to the first other
// character; nothing when no digit comes or the number does not fit.
std::optional<int32_t> parse_id(std::string_view text) {
    // strtoll needs a terminating zero, which a slice of a line does not have.
    const std::string copy(text);
    char* end = nullptr;
    // strtoll does not clear errno on success, so an old ERANGE would refuse a good number.
    errno = 0;
    const long long value = std::strtoll(copy.c_str(), &end, 10);
    // 3000000000 parses without ERANGE but exceeds 32 bits, so the range is tested as well.
    if (end == copy.c_str() || errno == ERANGE || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

}  // namespace

BuddyMemos& BuddyMemos::get() {
    static BuddyMemos memos;
    // The initialiser of a static runs once, so later calls do not read the file again and lose
    // nothing held in memory.
    static const bool loaded = (memos.load(), true);
    (void)loaded;
    return memos;
}

const std::string& BuddyMemos::get_nickname(int32_t id) const {
    const auto it = memos_.find(id);
    return it == memos_.end() ? empty_ : it->second.nickname;
}

const std::string& BuddyMemos::get_memo(int32_t id) const {
    const auto it = memos_.find(id);
    return it == memos_.end() ? empty_ : it->second.memo;
}

bool BuddyMemos::has_nickname(int32_t id) const {
    return !get_nickname(id).empty();
}

// The texts come by value because the setters pass references into the very entry that may be
// erased or overwritten here. An entry with both texts empty is removed, so it takes no line in
// the file.
void BuddyMemos::store(int32_t id, std::string nickname, std::string memo) {
    if (nickname.empty() && memo.empty()) {
        memos_.erase(id);
    } else {
        memos_[id] = {std::move(nickname), std::move(memo)};
    }
}

void BuddyMemos::set(int32_t id, std::string_view nickname, std::string_view memo) {
    store(id, clean_nickname(nickname), clean_memo(memo));
    save();
}

void BuddyMemos::set_nickname(int32_t id, std::string_view nickname) {
    store(id, clean_nickname(nickname), get_memo(id));
    save();
}

void BuddyMemos::set_memo(int32_t id, std::string_view memo) {
    store(id, get_nickname(id), clean_memo(memo));
    save();
}

void BuddyMemos::clear_nickname(int32_t id) {
    // An unknown id has nothing to clear, and returning here spares a write of the file.
    if (memos_.count(id) == 0) return;
    store(id, "", get_memo(id));
    save();
}

void BuddyMemos::load() {
    // Cleared before the file is opened, so a file that cannot be opened leaves no memos.
    memos_.clear();
    std::ifstream in(FILE_NAME, std::ios::binary);
    if (!in) return;
    for (std::string line; std::getline(in, line);) {
        // The file is written in text mode but read in binary, so a line may still carry the
        // carriage return of its platform's line ending.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;

        const std::size_t bar = line.find('|');
        if (bar != std::string::npos) {
            const std::optional<int32_t> id = parse_id(std::string_view(line).substr(0, bar));
            if (!id) continue;
            // Just the first two bars separate: "12|Tank|a|b" gives the nickname "Tank" and the
            // memo "a|b", while "12|Tank" gives an empty memo.
            const std::size_t second = line.find('|', bar + 1);
            std::string nickname;
            std::string memo;
            if (second != std::string::npos) {
                nickname = line.substr(bar + 1, second - bar - 1);
                memo = line.substr(second + 1);
            } else {
                nickname = line.substr(bar + 1);
            }
            nickname = utf8_cut(nickname, NICKNAME_LIMIT);
            memo = utf8_cut(memo, MEMO_LIMIT);
            if (nickname.empty() && memo.empty()) continue;
            // A later line for the same id replaces the whole entry.
            memos_[*id] = {std::move(nickname), std::move(memo)};
            continue;
        }

        // The older form: the id, "=" and the nickname.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::optional<int32_t> id = parse_id(std::string_view(line).substr(0, equals));
        if (!id) continue;
        std::string nickname = utf8_cut(std::string_view(line).substr(equals + 1), NICKNAME_LIMIT);
        if (nickname.empty()) continue;
        // Sets the nickname alone, so a memo from an earlier line for this id stays.
        memos_[*id].nickname = std::move(nickname);
    }
}

// A failed write is logged and reported, and the memos in memory stay as they are.
bool BuddyMemos::save() const {
    std::ostringstream text;
    for (const auto& [id, entry] : memos_) {
        text << id << '|' << entry.nickname << '|' << entry.memo << '\n';
    }
    // Text mode: the lines end as the platform's text files do.
    if (const std::error_code ec = replace_file(FILE_NAME, text.str(), true)) {
        std::cerr << "[BuddyMemos] Could not save " << FILE_NAME << ": " << ec.message() << '\n';
        return false;
    }
    return true;
}

}  // namespace pq
