/*
 * Fills small archives with pictures and with map records that point to them, builds MapTilesObjs
 * from the map node and checks what each layer holds and draws. The writer must be opened as the
 * shared nx_map before the scenery is built, because the paths in the records are looked up below
 * its Tile and Obj nodes. The list of drawn widths then shows both which pictures appear and in
 * what order. The atlas test compares places kept by gl() instead, state that outlives a single
 * build.
 */
#include "gameplay/map/map_tiles_objs.h"

#include "scenery_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

// Map.nx with a tile set "grass" and an object set "deco"; pictures are told
// apart by their widths.
class TilesObjsTest : public test::SceneryTest {
protected:
    NxWriter::Node& tile_picture(NxWriter& w, const char* u, int no, uint16_t width) {
        auto& node = w.root()["Tile"]["grass.img"][u][std::to_string(no)];
        node = picture(width);
        return node;
    }

    NxWriter::Node& obj_picture(NxWriter& w, const char* l2, uint16_t width) {
        auto& node = w.root()["Obj"]["deco.img"]["town"]["sign"][l2];
        node = picture(width);
        return node;
    }

    // u and no are just half of the path: the set comes from info/tS of the layer, so the same
    // record shows another picture under another tile set.
    static void place_tile(NxWriter::Node& node, const char* u, int no, int x, int y) {
        node["u"] = u;
        node["no"] = no;
        node["x"] = x;
        node["y"] = y;
    }

    // Unlike a tile, an object names its whole path, oS/l0/l1/l2, and its sort value z is stored
    // here and not at the picture.
    static void place_obj(NxWriter::Node& node, const char* l2, int z, int x = 0, int y = 0) {
        node["oS"] = "deco";
        node["l0"] = "town";
        node["l1"] = "sign";
        node["l2"] = l2;
        node["z"] = z;
        node["x"] = x;
        node["y"] = y;
    }
};

TEST_F(TilesObjsTest, ObjectsDrawBeneathEveryTileOfTheirLayerInNodeOrderForEqualZ) {
    NxWriter w;
    // The map's first tile uses picture 1 and its second picture 0, so node order would draw 11
    // before 10; the z values 0 and 2 must turn that round.
    tile_picture(w, "bsc", 0, 10)["z"] = 0;
    tile_picture(w, "bsc", 1, 11)["z"] = 2;
    obj_picture(w, "a", 20);
    obj_picture(w, "b", 21);
    obj_picture(w, "c", 22);
    auto& layer = w.root()["map"]["3"];
    layer["info"]["tS"] = "grass";
    place_tile(layer["tile"]["0"], "bsc", 1, 0, 0);
    place_tile(layer["tile"]["1"], "bsc", 0, 0, 0);
    place_obj(layer["obj"]["2"], "a", 3);   // archive order: "10" comes before "2"
    place_obj(layer["obj"]["10"], "b", 3);
    // z 200 is far above the tile keys 0 and 2, yet this object must still lie beneath both tiles.
    place_obj(layer["obj"]["0"], "c", 200);
    nx_map = open(w);

    const MapTilesObjs scenery(nx_map["map"]);
    EXPECT_EQ(widths([&] { scenery.draw(3, Point<int16_t>(0, 0), 1.0f); }),
              (std::vector<int16_t>{21, 20, 22, 10, 11}));
    // Layers 0 to 7 exist; -1 and 8 lie just outside and must draw nothing instead of reaching
    // past the ends.
    for (const int32_t other : {0, 2, 4, 7, -1, 8}) {
        EXPECT_TRUE(drawn([&] { scenery.draw(other, Point<int16_t>(0, 0), 1.0f); }).empty()) << other;
    }
}

TEST_F(TilesObjsTest, SortKeysComeFromThePictureAndTheObjectNode) {
    NxWriter w;
    auto& fallback = tile_picture(w, "edU", 0, 10);
    // A z of 0 counts as not set, so this key falls back to zM and becomes 4, while the next
    // picture's z of 6 wins over its zM of 1.
    fallback["z"] = 0;
    fallback["zM"] = 4;
    auto& own = tile_picture(w, "edU", 1, 11);
    own["z"] = 6;
    own["zM"] = 1;
    obj_picture(w, "a", 20);
    auto& layer = w.root()["map"]["0"];
    layer["info"]["tS"] = "grass";
    place_tile(layer["tile"]["0"], "edU", 0, 0, 0);
    layer["tile"]["0"]["z"] = 9;  // the map's own z of a tile is not the key
    place_tile(layer["tile"]["1"], "edU", 1, 0, 0);
    place_obj(layer["obj"]["0"], "a", 300);
    nx_map = open(w);

    const MapTilesObjs scenery(nx_map["map"]);
    const TilesObjs& built = scenery.layer(0);
    std::vector<uint8_t> tile_keys;
    for (const auto& [z, tile] : built.tiles) tile_keys.push_back(z);
    EXPECT_EQ(tile_keys, (std::vector<uint8_t>{4, 6}));
    ASSERT_EQ(built.objs.size(), 1u);
    EXPECT_EQ(built.objs.begin()->first, 44);  // 300 keeps its low byte
}

TEST_F(TilesObjsTest, PlacesPicturesAtViewPlusPositionAndMirrorsFlippedObjects) {
    NxWriter w;
    tile_picture(w, "bsc", 0, 10);
    obj_picture(w, "a", 20);
    auto& layer = w.root()["map"]["7"];
    layer["info"]["tS"] = "grass";
    place_tile(layer["tile"]["0"], "bsc", 0, 100, 200);
    place_obj(layer["obj"]["0"], "a", 0, 300, 50);
    // Mirroring turns the picture about its origin: the 20 px reach from 250 to the left, so right
    // ends up below left, 250 - 20 = 230.
    layer["obj"]["0"]["f"] = 1;
    nx_map = open(w);

    const MapTilesObjs scenery(nx_map["map"]);
    // The object comes first, being beneath the tile. It lands at -50 + 300 = 250 and 10 + 50 =
    // 60, the tile at -50 + 100 = 50 and 10 + 200 = 210.
    const auto quads = drawn([&] { scenery.draw(7, Point<int16_t>(-50, 10), 1.0f); });
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].left, 250);
    EXPECT_EQ(quads[0].right, 230);  // mirrored
    EXPECT_EQ(quads[0].top, 60);
    EXPECT_EQ(quads[1].left, 50);
    EXPECT_EQ(quads[1].top, 210);
}

TEST_F(TilesObjsTest, LayerWithoutTileSetStillLoadsItsObjects) {
    NxWriter w;
    tile_picture(w, "bsc", 0, 10);
    obj_picture(w, "a", 20);
    auto& layer = w.root()["map"]["1"];
    place_tile(layer["tile"]["0"], "bsc", 0, 0, 0);  // no info/tS
    place_obj(layer["obj"]["0"], "a", 0);
    nx_map = open(w);

    const MapTilesObjs scenery(nx_map["map"]);
    // The tile record keeps its entry although no picture can be found without a tile set; it just
    // adds nothing to the drawing.
    EXPECT_EQ(scenery.layer(1).tiles.size(), 1u);
    EXPECT_EQ(widths([&] { scenery.draw(1, Point<int16_t>(0, 0), 1.0f); }), std::vector<int16_t>{20});
    // An empty map has eight empty layers.
    EXPECT_TRUE(drawn([&] { MapTilesObjs().draw(1, Point<int16_t>(0, 0), 1.0f); }).empty());
}

TEST_F(TilesObjsTest, UpdateStepsObjectAnimations) {
    NxWriter w;
    auto& frames = w.root()["Obj"]["deco.img"]["town"]["sign"]["flag"];
    frames["0"] = picture(20);
    frames["0"]["delay"] = 16;
    frames["1"] = picture(21);
    frames["1"]["delay"] = 16;
    place_obj(w.root()["map"]["0"]["obj"]["0"], "flag", 0);
    nx_map = open(w);

    MapTilesObjs scenery(nx_map["map"]);
    EXPECT_EQ(widths([&] { scenery.draw(0, Point<int16_t>(0, 0), 1.0f); }), std::vector<int16_t>{20});
    // Frame 0 has a delay of 16, which two updates use up, so the second frame shows at the next
    // draw.
    scenery.update();
    scenery.update();
    EXPECT_EQ(widths([&] { scenery.draw(0, Point<int16_t>(0, 0), 1.0f); }), std::vector<int16_t>{21});
}

// Pictures shared by many tiles and objects are built once per load, yet the
// atlas ends up as when every tile and object built its own picture in node
// order: the same pictures at the same places.
TEST_F(TilesObjsTest, SharedPicturesLandInTheAtlasAsWhenEachItemBuiltItsOwn) {
    NxWriter w;
    for (int no = 0; no < 3; ++no) tile_picture(w, "bsc", no, static_cast<uint16_t>(10 + no));
    for (const char* l2 : {"a", "b"}) obj_picture(w, l2, l2[0] == 'a' ? 30 : 31);
    auto& frames = w.root()["Obj"]["deco.img"]["town"]["sign"]["flag"];
    for (int f = 0; f < 3; ++f) frames[std::to_string(f)] = picture(static_cast<uint16_t>(40 + f));
    for (int layer = 0; layer < 3; ++layer) {
        auto& node = w.root()["map"][std::to_string(layer)];
        node["info"]["tS"] = "grass";
        for (int i = 0; i < 12; ++i) {
            // 7 leaves 1 when divided by 3, so by i the tiles run through the three pictures in
            // turn, starting at the layer's number: layer 1 begins 1, 2, 0.
            place_tile(node["tile"][std::to_string(i)], "bsc", (i * 7 + layer) % 3, i, 0);
            // i = 0, 3, 6, 9 give the animated flag, other odd numbers a and even ones b. z runs
            // from 0 to 3, so draw order differs from node order, and the atlas must follow node
            // order.
            place_obj(node["obj"][std::to_string(i)], i % 3 == 0 ? "flag" : (i % 2 ? "a" : "b"), i % 4, i, 0);
        }
    }
    // A tile and an object whose pictures are missing.
    place_tile(w.root()["map"]["0"]["tile"]["20"], "bsc", 9, 0, 0);
    place_obj(w.root()["map"]["0"]["obj"]["20"], "none", 0);
    nx_map = open(w);

    // Every picture's place, by its bitmap id.
    std::vector<std::pair<uint64_t, AtlasRect>> places;
    // Notes a picture only when the atlas holds a place for it, and copies the rectangle because
    // the atlas is cleared later. The flag node is a mere folder and adds none, so its frames are
    // visited one level deeper.
    const auto record = [&](NxNode picture) {
        const uint64_t id = picture.get_bitmap().id();
        if (const AtlasRect* at = gl().find_offset(id)) places.emplace_back(id, *at);
    };
    // Refills one shared list and returns a copy, so the expected places survive the second call.
    const auto all_places = [&] {
        places.clear();
        for (NxNode set : nx_map["Tile"]["grass.img"]["bsc"]) record(set);
        for (NxNode sign : nx_map["Obj"]["deco.img"]["town"]["sign"]) {
            record(sign);
            for (NxNode frame : sign) record(frame);
        }
        return places;
    };

    // Places depend on the order in which pictures enter the atlas, so both builds must start from
    // an empty one.
    gl().clear_atlas();
    // Follows the load without any sharing: layer by layer, first the tiles, then the objects.
    std::vector<Animation> each_own;
    for (int layer = 0; layer < 3; ++layer) {
        const NxNode node = nx_map["map"][layer];
        for (NxNode tile : node["tile"]) {
            const Texture own(nx_map["Tile"]["grass.img"][tile["u"]][tile["no"]]);
        }
        for (NxNode obj : node["obj"])
            each_own.emplace_back(nx_map["Obj"]["deco.img"][obj["l0"]][obj["l1"]][obj["l2"]]);
    }
    const auto expected = all_places();
    // Three tile pictures, the signs a and b and three flag frames make 8; the two records with
    // absent pictures must add nothing.
    ASSERT_EQ(expected.size(), 8u);

    gl().clear_atlas();
    const MapTilesObjs scenery(nx_map["map"]);
    EXPECT_EQ(all_places(), expected);
    EXPECT_EQ(scenery.layer(0).tiles.size(), 13u);
    EXPECT_EQ(scenery.layer(0).objs.size(), 13u);
}

// Records that store the same path values are followed once per load, yet
// each still finds its own picture: the same values below another layer's
// tile set, a number stored as an integer or as a string, and a path with
// a value missing.
TEST_F(TilesObjsTest, RecordsWithEqualPathValuesFindTheirOwnPictures) {
    NxWriter w;
    tile_picture(w, "bsc", 0, 10);
    tile_picture(w, "bsc", 1, 11);
    // The stone set has a 0 of its own width and no 1, so a lookup remembered by u and no alone
    // would show up in layer 1 as a 10 or 11.
    w.root()["Tile"]["stone.img"]["bsc"]["0"] = picture(12);
    obj_picture(w, "7", 20);
    obj_picture(w, "a", 21);
    auto& grass = w.root()["map"]["0"];
    grass["info"]["tS"] = "grass";
    place_tile(grass["tile"]["0"], "bsc", 0, 0, 0);
    place_tile(grass["tile"]["1"], "bsc", 1, 0, 0);
    place_tile(grass["tile"]["2"], "bsc", 0, 0, 0);
    grass["tile"]["3"]["u"] = "bsc";  // no "no"
    place_obj(grass["obj"]["0"], "a", 0);
    place_obj(grass["obj"]["1"], "7", 1);
    grass["obj"]["2"]["oS"] = "deco";  // "l2" 7 as an integer
    grass["obj"]["2"]["l0"] = "town";
    grass["obj"]["2"]["l1"] = "sign";
    grass["obj"]["2"]["l2"] = 7;
    grass["obj"]["2"]["z"] = 2;
    place_obj(grass["obj"]["3"], "a", 3);
    auto& stone = w.root()["map"]["1"];
    stone["info"]["tS"] = "stone";
    place_tile(stone["tile"]["0"], "bsc", 0, 0, 0);
    place_tile(stone["tile"]["1"], "bsc", 1, 0, 0);  // stone has no 1
    nx_map = open(w);

    const MapTilesObjs scenery(nx_map["map"]);
    // Objects by z: a, sign 7 named by a string, the same sign named by an integer, a again. The
    // tile pictures have no z, so tiles 0 to 2 keep node order, and tile 3 draws nothing.
    EXPECT_EQ(widths([&] { scenery.draw(0, Point<int16_t>(0, 0), 1.0f); }),
              (std::vector<int16_t>{21, 20, 20, 21, 10, 11, 10}));
    EXPECT_EQ(widths([&] { scenery.draw(1, Point<int16_t>(0, 0), 1.0f); }), std::vector<int16_t>{12});
}

}  // namespace
}  // namespace pq
