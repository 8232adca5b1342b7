#pragma once

// One archive of body, hair, face and equipment, written once per process and
// shared by the tests of worn equipment, the composed look and its drawing
// order: the look's sprite tables are process-wide and keyed by id, so every
// id must mean the same art in every test.
//
// Every sprite tells by its size what it is, so that the recording renderer's
// quads read back as a paint order:
//   body part   width 10 + BodyLayer (head 20)   height 1 + 4 * stance + frame
//   hair part   width 30 + HairLayer             height 1 + 4 * stance + frame
//   face        width 40                         height 1 + 4 * expression + frame
//   equipment   width 50 + ClothingLayer         height slot + 60 * frame

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "character/look/body_draw_info.h"
#include "character/look/char_look.h"
#include "character/look/look_layers.h"
#include "character/look/stance.h"
#include "look_fixture.h"

namespace pq::look_test {

namespace wardrobe {

inline constexpr int32_t SKIN = 0;
inline constexpr int32_t HAIR = 30000;
inline constexpr int32_t FACE = 20000;

inline constexpr int32_t TOP = 1040200;
inline constexpr int32_t OVERALL = 1050200;
inline constexpr int32_t PANTS = 1060200;
inline constexpr int32_t SHOES = 1070200;
inline constexpr int32_t GLOVES = 1080200;
inline constexpr int32_t CAPE = 1100200;
inline constexpr int32_t SHIELD = 1090200;
inline constexpr int32_t FACE_ACC = 1010200;
inline constexpr int32_t EYE_ACC = 1020200;
inline constexpr int32_t EARRINGS = 1030200;
inline constexpr int32_t PENDANT = 1120200;
inline constexpr int32_t BELT = 1130200;
inline constexpr int32_t CAP_PARTIAL = 1000200;  // vslot "CpH1H5"
inline constexpr int32_t CAP_BAND = 1000201;     // "CpH5"
inline constexpr int32_t CAP_FULL = 1000202;     // "CpH1As"
inline constexpr int32_t CAP_PLAIN = 1000203;    // "" (no marks)
inline constexpr int32_t CAP_AY = 1000204;       // "CpAyH5"
inline constexpr int32_t SWORD = 1302200;        // one-handed, attack 1
inline constexpr int32_t CLAYMORE = 1402200;     // two-handed: stand2, walk2
inline constexpr int32_t GUN = 1492200;          // no attack entry: type 149 gives 9
inline constexpr int32_t BOW = 1452200;          // attack 3
inline constexpr int32_t WAND = 1372200;         // type 137 gives 6
// Single images under "default": a generated cap and a generated weapon; a
// weapon with both stance frames and a "default" image.
inline constexpr int32_t CAP_IMAGE = 1000205;
inline constexpr int32_t SWORD_IMAGE = 1302201;
inline constexpr int32_t SWORD_FRAMES = 1302202;

// Stances of the base body with their frame delays.
struct WardrobeStance {
    Stance stance;
    std::vector<int> delays;
};

inline const std::vector<WardrobeStance>& wardrobe_stances() {
    static const std::vector<WardrobeStance> stances = {
        {Stance::STAND1, {100, 100, 100}}, {Stance::STAND2, {100, 100}}, {Stance::WALK1, {90, 90}},
        {Stance::WALK2, {90, 90}},         {Stance::ALERT, {200, 200, 200}}, {Stance::DEAD, {100, 100}},
        {Stance::PRONE, {100}},            {Stance::JUMP, {100}},         {Stance::LADDER, {100, 100}},
        {Stance::ROPE, {100}},             {Stance::SWINGO1, {100, 100}}, {Stance::SWINGO2, {100}},
        {Stance::SWINGT1, {100}},          {Stance::STABO1, {100}},       {Stance::SHOOT1, {100}},
        {Stance::SHOT, {30, 30}},          {Stance::PRONESTAB, {100}},
        // A frame much shorter than an update step.
        {Stance::HEAL, {10, 4}},
    };
    return stances;
}

// The body's navel per stance frame; the neck is 20 above it, the brow 12
// above the neck and 2 to the left.
inline NxVector navel_of(Stance stance, int frame) {
    return {static_cast<int32_t>(stance) % 5 - 2, -20 - frame};
}

inline const char* const BODY_Z[] = {
    "",  "body", "arm", "armBelowHead", "armBelowHeadOverMailChest", "armOverHair", "armOverHairBelowWeapon",
    "handBelowWeapon", "handOverHair", "handOverWeapon",
};

inline const char* const HAIR_NAMES[] = {
    "", "hair", "hairBelowBody", "hairOverHead", "hairShade", "backHair", "backHairBelowCap",
    "backHairBelowCapNarrow", "backHairBelowCapWide", "backHairOverCape",
};

struct Item {
    const char* folder;
    int32_t id;
    int slot;
    std::map<std::string, std::string> info;  // text entries
    std::map<std::string, int> numbers;       // integer entries
};

inline const std::vector<Item>& wardrobe_items() {
    static const std::vector<Item> items = {
        {"Coat", TOP, 5, {{"vslot", "Ma"}}, {}},
        {"Longcoat", OVERALL, 5, {{"vslot", "MaPn"}}, {}},
        {"Pants", PANTS, 6, {{"vslot", "Pn"}}, {}},
        {"Shoes", SHOES, 7, {{"vslot", "So"}}, {}},
        {"Glove", GLOVES, 8, {{"vslot", "Gv"}}, {}},
        {"Cape", CAPE, 9, {{"vslot", "Sr"}}, {}},
        {"Shield", SHIELD, 10, {{"vslot", "Si"}}, {}},
        {"Accessory", FACE_ACC, 2, {{"vslot", "Af"}}, {}},
        {"Accessory", EYE_ACC, 3, {{"vslot", "Ay"}}, {}},
        {"Accessory", EARRINGS, 4, {{"vslot", "Ae"}}, {}},
        {"Accessory", PENDANT, 17, {{"vslot", "Pe"}}, {}},
        {"Accessory", BELT, 50, {{"vslot", "Be"}}, {}},
        {"Cap", CAP_PARTIAL, 1, {{"vslot", "CpH1H5"}}, {}},
        {"Cap", CAP_BAND, 1, {{"vslot", "CpH5"}}, {}},
        {"Cap", CAP_FULL, 1, {{"vslot", "CpH1As"}}, {}},
        {"Cap", CAP_PLAIN, 1, {}, {}},
        {"Cap", CAP_AY, 1, {{"vslot", "CpAyH5"}}, {}},
        {"Weapon", SWORD, 11, {{"vslot", "Wp"}}, {{"attack", 1}}},
        {"Weapon", CLAYMORE, 11, {{"vslot", "Wp"}}, {{"attack", 5}}},
        {"Weapon", GUN, 11, {{"vslot", "Wp"}}, {}},
        {"Weapon", BOW, 11, {{"vslot", "Wp"}}, {{"attack", 3}}},
        {"Weapon", WAND, 11, {{"vslot", "Wp"}}, {}},
        {"Weapon", SWORD_FRAMES, 11, {{"vslot", "Wp"}}, {}},
    };
    return items;
}

// Writes the archive (the first call) or finds it again; mount is the test
// fixture's way to save and open an archive.
template <typename Mount>
NxNode wardrobe_archive(Mount&& mount) {
    static NxNode root;
    if (root.exists()) return root;

    NxWriter character;
    std::map<std::pair<int, int>, NxBitmapRef> pictures;
    const auto picture = [&](int width, int height) {
        auto& ref = pictures[{width, height}];
        if (ref.id == 0 && ref.width == 0) {
            ref = character.bitmap(NxPixels::solid(static_cast<uint16_t>(width), static_cast<uint16_t>(height), 90,
                                                   60, 30));
        }
        return ref;
    };
    const auto place = [&](NxWriter::Node& node, int width, int height, NxVector origin) -> NxWriter::Node& {
        node = picture(width, height);
        node["origin"] = origin;
        return node;
    };

    for (const WardrobeStance& ws : wardrobe_stances()) {
        const std::string name(stance_name(ws.stance));
        const auto s = static_cast<int>(ws.stance);
        for (std::size_t f = 0; f < ws.delays.size(); ++f) {
            const int frame = static_cast<int>(f);
            const int height = 1 + 4 * s + frame;
            const NxVector navel = navel_of(ws.stance, frame);
            const NxVector neck{navel.x, navel.y - 20};
            auto& node = character.root()["00002000.img"][name][std::to_string(f)];
            node["delay"] = ws.delays[f];
            for (int layer = 1; layer <= 9; ++layer) {
                auto& part = place(node[std::string("p") + std::to_string(layer)], 10 + layer, height, {0, 0});
                part["z"] = BODY_Z[layer];
                if (layer == 1) {
                    part["map"]["navel"] = navel;
                    part["map"]["neck"] = neck;
                } else {
                    part["map"]["navel"] = NxVector{0, 0};
                }
            }
            auto& head = place(character.root()["00012000.img"][name][std::to_string(f)]["head"], 20, height, {0, 0});
            head["map"]["neck"] = NxVector{0, 0};
            head["map"]["brow"] = NxVector{-2, -12};

            auto& hair = character.root()["Hair"]["00030000.img"][name][std::to_string(f)];
            for (int layer = 1; layer <= 9; ++layer) {
                auto& part = place(hair[HAIR_NAMES[layer]], 30 + layer, height, {0, 0});
                part["map"]["brow"] = NxVector{0, 0};
            }

            for (const Item& item : wardrobe_items()) {
                auto& frame_node = character.root()[item.folder]["0" + std::to_string(item.id) + ".img"][name]
                                                    [std::to_string(f)];
                const int item_height = item.slot + 60 * frame;
                // One part in every layer the item can reach: each z text,
                // "mailArm" and the category's own layer.
                for (const auto& [z, layer] : clothing_layer_by_z()) {
                    auto& part = place(frame_node["z_" + z], 50 + static_cast<int>(layer), item_height, {0, 0});
                    part["z"] = z;
                }
                place(frame_node["mailArm"], 50 + static_cast<int>(ClothingLayer::MAILARM), item_height, {0, 0});
                place(frame_node["own"], 50 + static_cast<int>(Clothing::default_layer(item.id)), item_height,
                      {0, 0});
            }
        }
    }

    // An action of stance frames: a swing that moves the look, then a
    // frame that is no attack frame.
    struct ActionFrame { const char* stance; int frame; int delay; NxVector move; };
    const ActionFrame slash[] = {{"swingO1", 0, 120, {10, 0}}, {"swingO1", 1, -60, {0, 0}}, {"stand1", 2, 90, {0, 0}}};
    for (std::size_t f = 0; f < std::size(slash); ++f) {
        auto& node = character.root()["00002000.img"]["slash"][std::to_string(f)];
        node["action"] = slash[f].stance;
        node["frame"] = slash[f].frame;
        node["delay"] = slash[f].delay;
        node["move"] = slash[f].move;
    }

    auto& face = character.root()["Face"]["00020000.img"];
    const auto face_frame = [&](NxWriter::Node& node, Expression expression, int frame, int delay) {
        place(node["face"], 40, 1 + 4 * static_cast<int>(expression) + frame, {0, 0});
        node["face"]["map"]["brow"] = NxVector{0, 0};
        if (delay != 0) node["delay"] = delay;
    };
    face_frame(face["default"], Expression::DEFAULT, 0, 300);
    face_frame(face["blink"]["0"], Expression::BLINK, 0, 50);
    face_frame(face["blink"]["1"], Expression::BLINK, 1, 50);
    face_frame(face["smile"]["0"], Expression::SMILE, 0, 60);
    face_frame(face["smile"]["1"], Expression::SMILE, 1, 60);

    for (const Item& item : wardrobe_items()) {
        auto& info = character.root()[item.folder]["0" + std::to_string(item.id) + ".img"]["info"];
        for (const auto& [key, text] : item.info) info[key] = text;
        for (const auto& [key, number] : item.numbers) info[key] = number;
    }

    place(character.root()["Cap"]["01000205.img"]["default"]["cap"], 25, 21, {12, 10});
    place(character.root()["Weapon"]["01302201.img"]["default"]["weapon"], 8, 40, {4, 30});
    place(character.root()["Weapon"]["01302202.img"]["default"]["weapon"], 8, 40, {4, 30});

    root = mount(character);
    return root;
}

}  // namespace wardrobe

// What one quad of the wardrobe is.
struct Piece {
    enum Kind { BODY, HAIR, FACE, EQUIP, OTHER } kind = OTHER;
    int layer = 0;  // BodyLayer, HairLayer or ClothingLayer; the expression for the face
    int slot = 0;
    int stance = 0;
    int frame = 0;
};

inline Piece piece_of(const Box& box) {
    Piece p;
    const int w = box.width < 0 ? -box.width : box.width;
    const int h = box.height;
    if (w >= 10 && w <= 20) {
        p.kind = Piece::BODY;
        p.layer = w == 20 ? static_cast<int>(BodyLayer::HEAD) : w - 10;
    } else if (w >= 31 && w <= 39) {
        p.kind = Piece::HAIR;
        p.layer = w - 30;
    } else if (w == 40) {
        p.kind = Piece::FACE;
        p.layer = (h - 1) / 4;
        p.frame = (h - 1) % 4;
        return p;
    } else if (w >= 50 && w <= 82) {
        p.kind = Piece::EQUIP;
        p.layer = w - 50;
        p.slot = h % 60;
        p.frame = h / 60;
        return p;
    }
    p.stance = (h - 1) / 4;
    p.frame = (h - 1) % 4;
    return p;
}

// A short name of a piece: "body 1", "hair 4", "face", "5:3" (slot:layer).
inline std::string name_of(const Piece& p) {
    switch (p.kind) {
        case Piece::BODY: return "body " + std::to_string(p.layer);
        case Piece::HAIR: return "hair " + std::to_string(p.layer);
        case Piece::FACE: return "face";
        case Piece::EQUIP: return std::to_string(p.slot) + ":" + std::to_string(p.layer);
        default: return "?";
    }
}

// The shared archive mounted as Character.nx, with the process-wide body
// anchors read from it.
class Wardrobe : public LookArchives {
protected:
    void SetUp() override {
        LookArchives::SetUp();
        nx_character = wardrobe::wardrobe_archive([this](const NxWriter& writer) { return mount(writer, "Character.nx"); });
        CharLook::init();
    }

    // A look with the wardrobe's body, hair and face wearing the items.
    static CharLook dressed(const std::vector<int32_t>& items) {
        CharLook look;
        look.set_body(wardrobe::SKIN);
        look.set_hair(wardrobe::HAIR);
        look.set_face(wardrobe::FACE);
        for (const int32_t id : items) look.add_equip(id);
        return look;
    }

    std::vector<Piece> pieces() {
        std::vector<Piece> all;
        for (const Box& box : drawn()) all.push_back(piece_of(box));
        return all;
    }

    std::vector<std::string> names() {
        std::vector<std::string> all;
        for (const Piece& p : pieces()) all.push_back(name_of(p));
        return all;
    }
};

}  // namespace pq::look_test
