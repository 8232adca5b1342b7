#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "character/stats/char_stats.h"
#include "character/stats/exp_table.h"
#include "character/stats/stat_balance_mode.h"
#include "character/stats/stat_tables.h"
#include "data/nx/nx_files.h"
#include "../../support/records_archives.h"

namespace pq::test {

// Resets the balance values that are read once per run (EXP table, speed
// cap, hit spread, balance mode) and unmounts Etc.nx around each test, so a
// test mounts the balance node it needs.
class BalanceArchives : public RecordArchives {
protected:
    void SetUp() override {
        RecordArchives::SetUp();
        forget();
    }
    void TearDown() override {
        forget();
        RecordArchives::TearDown();
    }

    // Mounts Etc.nx with QuillBalance.img holding these integer keys.
    void mount_balance(const std::vector<std::pair<std::string, int64_t>>& keys) {
        NxWriter etc;
        auto& balance = etc.root()["QuillBalance.img"];
        balance["unrelated"] = 1;
        for (const auto& [key, value] : keys) {
            balance[key] = value;
        }
        mount(etc, "Etc" + std::to_string(++mounted_) + ".nx", nx_etc);
    }

private:
    static void forget() {
        ExpTable::reset();
        reset_speed_cap();
        reset_hit_spread();
        stat_balance_mode = 0;
        nx_etc = NxNode();
    }

    int mounted_ = 0;
};

}  // namespace pq::test
