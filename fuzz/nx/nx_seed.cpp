// Writes seed archives for the nx fuzz target into the folder argv[1].

#include <cstdio>
#include <string>

#include "nxwrite/nx_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_nx FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];

    pq::NxWriter empty;
    empty.save(folder + "/empty.nx");

    pq::NxWriter all;
    auto& info = all.root()["Item.img"]["0200"]["info"];
    info["price"] = 100;
    info["ratio"] = 1.5;
    info["name"] = "Red Potion";
    info["origin"] = pq::NxVector{3, -4};
    info["icon"] = pq::NxPixels::pattern(8, 8, 1);
    // The icon node holds a bitmap and a child at once, so a walk has to read its value and still
    // descend.
    info["icon"]["origin"] = pq::NxVector{1, 2};
    info["odd"].raw(9, {});
    all.root()["Bgm"]["Title"] = all.audio(std::string(100, 'a'));
    all.root()["\xc3\xa9"] = "";
    all.root()[""] = -1;
    all.save(folder + "/all_types.nx");

    pq::NxWriter wide;
    for (int i = 0; i < 40; ++i) {
        wide.root()["list"][std::to_string(i)] = i;
    }
    // One handle is assigned to two nodes, so a and b refer to the same bitmap instead of two
    // equal ones.
    pq::NxBitmapRef shared = wide.bitmap(pq::NxPixels::solid(4, 4, 1, 2, 3));
    wide.root()["a"] = shared;
    wide.root()["b"] = shared;
    wide.save(folder + "/wide.nx");

    pq::NxWriter deep;
    // A pointer, because a reference could not be moved down the tree: each pass steps into a new
    // child d, and the node 30 levels below the root gets the image.
    pq::NxWriter::Node* node = &deep.root();
    for (int i = 0; i < 30; ++i) {
        node = &(*node)["d"];
    }
    *node = pq::NxPixels::pattern(3, 2, 5);
    deep.save(folder + "/deep.nx");
    return 0;
}
