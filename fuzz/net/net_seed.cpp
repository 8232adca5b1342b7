// Writes seed inputs for the net fuzz target into the folder given as argv[1].
#include "net_fuzz_input.h"
#include "testserver/field_wire.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        return 1;
    }
    using Body = std::vector<uint8_t>;
    const uint8_t ex_low = pq::fuzz::EXERCISE_OPCODE & 0xFF;
    const uint8_t ex_high = pq::fuzz::EXERCISE_OPCODE >> 8;
    const std::vector<std::vector<Body>> seeds = {
        {{17, 0}},                                               // ping
        {{1, 0}, {0xF3, 0x01}, {0xFF, 0xFF}, {17, 0, 1, 2, 3}},  // unhandled, large, ping with fields
        {{ex_low, ex_high, 5, 3, 0, 'a', 'b', 'c', 2, 1, 0, 0, 0, 4, 1, 0, 2, 0}},
        {{ex_low, ex_high, 6, 4, 0, 'n', 'a', 'm', 'e', 9, 0xFF, 0xFF}},
        {{ex_low, ex_high, 11, 200, 1, 2, 3}, {ex_low, ex_high, 3, 1, 2, 3, 4, 5, 6, 7, 8}},
        // Name check, a cut new character, sign-up and recovery answers.
        {{13, 0, 2, 0, 'A', 'b', 1}, {14, 0, 0, 1, 0}, {0xAD, 0x01, 0, 0, 0}, {0xAE, 0x01, 0, 0, 2, 0, 'o', 'k'}},
    };
    int index = 0;
    // Map entry: a character block with items, skills and quests, a map
    // change with its whole tail, and the same block cut before its tail.
    {
        pq::testserver::WireCharBlock block;
        block.stats.name = "Seed";
        block.equipped = {{5, pq::testserver::wire_equip(1040002)}};
        block.tabs[0] = {{1, pq::testserver::wire_stack(2070000, 100)}};
        block.tabs[3] = {{1, pq::testserver::wire_pet(5000000, "Pet", true)}};
        block.skills = {{1000000, 1, -1, 0}, {2120021, 1, 0, 10}};
        block.cooldowns = {{1000000, 5}};
        block.quests = {{2, "1"}, {2, "2"}};
        block.completed_quests = {{3, 0}};
        const Body entry = pq::testserver::set_field_enter(block).body();
        const Body change = pq::testserver::set_field_change(100000001, 1, 12, true, true).body();
        for (const Body& body : {entry, change, Body(entry.begin(), entry.end() - 20)}) {
            std::vector<uint8_t> input;
            pq::fuzz::append_record(input, body);
            std::ofstream out(std::filesystem::path(argv[1]) / ("seed_field_" + std::to_string(index++)),
                              std::ios::binary);
            out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        }
    }
    for (const auto& bodies : seeds) {
        std::vector<uint8_t> input;
        for (const auto& body : bodies) {
            pq::fuzz::append_record(input, body);
        }
        std::ofstream out(std::filesystem::path(argv[1]) / ("seed_" + std::to_string(index++)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    return 0;
}
