// Writes seed inputs for the net fuzz target into the folder given as argv[1].
#include "net_fuzz_input.h"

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
