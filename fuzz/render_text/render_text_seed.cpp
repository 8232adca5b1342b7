// Writes the seed inputs of the text fuzzer into the folder given as argv[1].

#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        return 1;
    }
    // Option bytes: slot, alignment and markup, width, line adjust.
    const std::vector<std::string> seeds = {
        std::string("\x00\x01\x00\x00", 4) + "Hello world",
        std::string("\x02\x11\x51\x02", 4) + "#bBlue #knormal #rred\\nnext line\\rmore",
        std::string("\x04\x21\x15\x00", 4) + "an icon #i2000000# and #q5# then #e#x",
        std::string("\x00\x00\xC9\x00", 4) + "\xD7\x90\xD7\x91 (12) \xD7\x92 abc",
        std::string("\x08\x01\x07\x01", 4) + "\xF0\x9F\x98\x80 \xE2\x98\x80 emoji",
        std::string("\x01\x01\x03\x00", 4) + "\xC3\x28\xE2\x82\xFF\x80 broken",
        std::string("\x05\x11\x0B\x03", 4) + "Supercalifragilistic expialidocious words wrap",
    };
    int index = 0;
    for (const std::string& seed : seeds) {
        std::ofstream(std::string(argv[1]) + "/seed_" + std::to_string(index++), std::ios::binary) << seed;
    }
    return 0;
}
