// Writes seed inputs for the movements fuzz target into the folder argv[1].
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Builds five movement lists and writes each to its own file, seed_0 to seed_4. A list is a count
// byte, then per fragment a command byte and its body; these sizes shape only the first list, as
// the others are spelled out by hand.
int fragment_size(int command) {
    switch (command) {
        case 0: case 5: case 17: return 13;
        case 3: case 4: case 7: case 8: case 9: case 11: case 14: return 9;
        case 15: return 15;
        case 10: return 1;
        case 21: return 3;
        default: return 7;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 1;
    }
    std::vector<std::vector<uint8_t>> seeds;
    // Every command once.
    std::vector<uint8_t> all = {23};
    for (int command = 0; command <= 22; ++command) {
        all.push_back(static_cast<uint8_t>(command));
        for (int i = 0; i < fragment_size(command); ++i) {
            all.push_back(static_cast<uint8_t>(command * 7 + i));
        }
    }
    seeds.push_back(all);
    seeds.push_back({0});
    seeds.push_back({3, 10, 0, 30, 1, 2});             // stops at command 30
    seeds.push_back({1, 0, 1, 0, 2, 0, 3, 0});         // cut inside a fragment
    // Two whole fragments: command 3 with nine bytes, up to the 5, then command 1 with the last
    // seven.
    seeds.push_back({2, 3, 1, 0, 2, 0, 3, 0, 4, 0, 5, 1, 9, 0, 7, 0, 4, 4, 0});
    int index = 0;
    for (const auto& seed : seeds) {
        // The folder must already exist, as opening a stream creates no directories.
        std::ofstream out(std::filesystem::path(argv[1]) / ("seed_" + std::to_string(index++)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
    return 0;
}
