#include "render/quad_tree.h"

#include "render/graphics_gl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace pq {
namespace {

using Leftover = GraphicsGL::Leftover;
using Tree = QuadTree<Leftover, GraphicsGL::LeftoverDirection>;

Leftover box(int16_t width, int16_t height) {
    return Leftover{0, width, 0, height};
}

bool fits(const Leftover& request, const Leftover& candidate) {
    return candidate.width() >= request.width() && candidate.height() >= request.height();
}

// The value the tree finds for a request of width x height; an empty box
// when nothing fits.
Leftover found(const Tree& tree, int16_t width, int16_t height) {
    const Tree::Key key = tree.find(box(width, height), fits);
    return key == 0 ? Leftover{} : *tree.value(key);
}

std::vector<Leftover> in_size_order(std::vector<Leftover> values) {
    std::sort(values.begin(), values.end(), [](const Leftover& a, const Leftover& b) {
        return std::tie(a.right, a.bottom) < std::tie(b.right, b.bottom);
    });
    return values;
}

// Erased values give their slots to later ones: a reused slot starts with no
// links of its own, so the values held before and after an erase, at the
// root or inside the tree, are all found and none twice.
TEST(QuadTree, ErasedSlotsServeLaterValuesWithoutStaleLinks) {
    Tree tree;
    const Tree::Key root = tree.insert(box(100, 100));
    const Tree::Key wide = tree.insert(box(200, 40));   // below the root, wider and shorter
    const Tree::Key small = tree.insert(box(30, 30));   // narrower and shorter than both
    const Tree::Key tall = tree.insert(box(40, 300));   // narrower and taller than the root
    tree.insert(box(150, 20));                          // below the wide one
    ASSERT_EQ(tree.size(), 5u);
    EXPECT_EQ(found(tree, 180, 30), box(200, 40));

    tree.erase(wide);  // its child hangs below the root again
    EXPECT_EQ(tree.value(wide), nullptr);
    EXPECT_EQ(found(tree, 180, 30), Leftover{});
    EXPECT_EQ(found(tree, 140, 10), box(150, 20));

    const Tree::Key big = tree.insert(box(500, 500));
    EXPECT_EQ(big, wide) << "the erased slot is given to the next value";
    EXPECT_EQ(found(tree, 400, 400), box(500, 500));
    EXPECT_EQ(found(tree, 35, 250), box(40, 300));

    tree.erase(root);
    tree.erase(small);
    EXPECT_EQ(in_size_order(tree.values()), in_size_order({box(40, 300), box(150, 20), box(500, 500)}));
    EXPECT_EQ(tree.size(), 3u);
    EXPECT_EQ(found(tree, 35, 250), box(40, 300));
    EXPECT_EQ(found(tree, 140, 10), box(150, 20));
    EXPECT_EQ(found(tree, 90, 90), box(500, 500));

    tree.erase(tall);
    tree.erase(tall);  // a second erase of the same key changes nothing
    EXPECT_EQ(tree.size(), 2u);
    EXPECT_EQ(found(tree, 35, 250), box(500, 500));

    tree.clear();
    EXPECT_TRUE(tree.empty());
    EXPECT_TRUE(tree.values().empty());
    EXPECT_EQ(found(tree, 1, 1), Leftover{});
    EXPECT_EQ(tree.insert(box(10, 10)), 1u);
}

}  // namespace
}  // namespace pq
