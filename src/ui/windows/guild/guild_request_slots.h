#pragma once

#include <cstdint>
#include <string>

namespace pq {

// A city request the server has not yet shown done is dropped after this
// long: its progress line goes and its buttons come back.
constexpr int64_t CITY_REQUEST_TIMEOUT_MS = 3000;
// Data requests of the city tabs go out at most this often.
constexpr int64_t CITY_DATA_REQUEST_INTERVAL_MS = 3000;

// The one request of the bank and emblem tabs in flight. The outcome is read
// from the next alliance data by comparing them with what was sent, so an
// equal change by another member in the same moment reads as ours.
struct AllianceRequest {
    enum Kind : uint8_t { NONE = 0, DEPOSIT = 1, SIEGE = 2, EMBLEM = 3 };

    bool pending = false;
    int64_t sent_at = 0;
    uint8_t kind = NONE;
    int64_t gold_before = 0;  // the bank's gold when a deposit went out
    int64_t amount = 0;  // gold of the deposit
    uint8_t siege_level_sent = 0;
    uint8_t symbol = 0;
    uint8_t colour = 0;
    std::string deposit_text_sent;  // the amount field when the deposit went out
    std::string progress_text;  // the line written when it went out
};

// The one request of the towns tab in flight, recognised in the next town
// list like the alliance request.
struct TownRequest {
    enum Kind : uint8_t { NONE = 0, FEE = 1, LEAVE_TOWN = 2, REMOVE_CITIZEN = 3 };

    bool pending = false;
    int64_t sent_at = 0;
    uint8_t kind = NONE;
    int32_t value = 0;  // the new fee, or the town or citizen id
    std::string name;  // the town or citizen
    std::string fee_text_sent;  // the fee field when the fee went out
    std::string progress_text;
};

}  // namespace pq
