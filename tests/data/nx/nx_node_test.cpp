/*
 * Builds small trees with NxWriter, saves and opens them through the fixture's open(), and checks
 * what NxNode reports for lookups, paths, iteration, value conversion, identity and concatenation.
 * A case fills its tree before calling open(), which saves the writer as it stands at that moment.
 * The nodes stay usable to the end of a case because the fixture keeps the opened NxFile objects.
 * Misses are tested as closely as hits: a failed lookup gives an empty node that can itself be
 * searched, so lookups chain without a test between steps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "data/nx/nx_node.h"
#include "nx_test_archive.h"

namespace pq {
namespace {

// googletest makes a new fixture object for each case, so each has its own folder and its own open
// files. The files are closed before the folder object is destroyed, as members go in reverse
// order of declaration.
class NxNodeTest : public ::testing::Test, protected test::NxArchiveTest {};

// Keeps the order of iteration and does not sort, so comparing the result with a list checks the
// order of the children too. An empty node gives an empty vector.
std::vector<std::string> child_names(const NxNode& node) {
    std::vector<std::string> names;
    for (NxNode child : node) {
        names.push_back(child.name());
    }
    return names;
}

TEST_F(NxNodeTest, ChildrenComeInByteOrderAndLookupFindsEach) {
    NxWriter w;
    // Inserted out of order; non-ASCII bytes sort after every ASCII byte, a
    // prefix before its extensions, digits as text (10 before 2).
    for (const char* name : {"b", "ab", "a", "\xc3\xa9t\xc3\xa9", "z", "10", "2", ""}) {
        // The value repeats the name after "v:", so a lookup that lands on a neighbour shows up in
        // the value as well as in the name.
        w.root()["list"][name] = std::string("v:") + name;
    }
    NxNode list = open(w)["list"];

    EXPECT_EQ(child_names(list), (std::vector<std::string>{"", "10", "2", "a", "ab", "b", "z", "\xc3\xa9t\xc3\xa9"}));
    for (const std::string& name : child_names(list)) {
        NxNode found = list.child_string(name);
        ASSERT_TRUE(found.exists()) << name;
        EXPECT_EQ(found.name(), name);
        EXPECT_EQ(found.get_string(), "v:" + name);
    }
    // Three steps from "" pass "10" and "2" and stop at "a", index 3 of the sorted list.
    EXPECT_EQ(list["a"], list.begin().advance().advance().advance());
    // Near misses: "c" would sort between "b" and "z", "abc" extends the stored "ab", and "\xc3"
    // is just the first byte of a stored name.
    EXPECT_FALSE(list["c"].exists());
    EXPECT_FALSE(list["abc"].exists());
    EXPECT_FALSE(list["\xc3"].exists());
}

TEST_F(NxNodeTest, EmptyNameIsFoundOnlyWhenAChildHasIt) {
    NxWriter w;
    w.root()["with"][""] = 1;
    w.root()["with"]["a"] = 2;
    w.root()["without"]["a"] = 3;
    NxNode root = open(w);
    EXPECT_EQ(root["with"][""].to_int32(), 1);
    // Without such a child the empty name is an ordinary miss. It does not give the parent back,
    // as resolve("") does, nor the first child.
    EXPECT_FALSE(root["without"][""].exists());
}

TEST_F(NxNodeTest, LookupAmongHundredsOfChildren) {
    NxWriter w;
    for (int i = 0; i < 700; ++i) {
        // Names sort as text, so a child's position is not its number: "10" comes before "2". The
        // value i * 3 ties each record to its name.
        w.root()["many"][std::to_string(i)] = i * 3;
    }
    NxNode many = open(w)["many"];
    ASSERT_EQ(many.size(), 700);
    for (int i = 0; i < 700; ++i) {
        // Each integer type is turned into decimal text and must reach the same child: 25 looks up
        // "25" and reads 75.
        EXPECT_EQ(many[i].to_int32(), i * 3) << i;
        EXPECT_EQ(many.child_uint32(static_cast<uint32_t>(i)).to_int32(), i * 3);
        EXPECT_EQ(many.child_int64(i).to_int32(), i * 3);
        EXPECT_EQ(many.child_uint64(static_cast<uint64_t>(i)).to_int32(), i * 3);
    }
    // The number is a name and not an index: 700 is one past the largest name, and -1 looks for
    // "-1".
    EXPECT_FALSE(many[700].exists());
    EXPECT_FALSE(many[-1].exists());
    int visited = 0;
    // Children arrive in text order, so each is checked against its own name; the count catches a
    // walk that stops early or runs on.
    for (NxNode child : many) {
        EXPECT_EQ(child.to_int32(), std::stoi(child.name()) * 3);
        ++visited;
    }
    EXPECT_EQ(visited, 700);
}

// Lookups compare the first eight bytes of names before the rest: names that
// share them, differ only past them, end in zero bytes or carry high bytes
// there are all found, and their near misses are not.
TEST_F(NxNodeTest, NamesSharingTheirFirstEightBytesAreToldApart) {
    using namespace std::string_literals;
    // The s suffix keeps zero bytes: "abcdefg\0"s has eight characters, where a plain C string
    // would end after seven. Those two names would look alike if the shorter were padded with
    // zeros to eight bytes.
    std::vector<std::string> names = {"abcdefgh"s, "abcdefg"s, "abcdefg\0"s, "abcdefgh\0"s, "abcdefghi"s,
                                      "abcdefgh\xff"s, "abc"s, "abc\0\0\0\0\0x"s, "\xff\xfe"s, "\x80"s, "a"s};
    // Long runs that share eight bytes, shorter and longer than the scan
    // before the search by full names.
    for (int i = 0; i < 40; ++i) {
        // Gives sharedprefix/0 to sharedprefix/273 in steps of 7. The misses below include 1,
        // which lies between two of them, and 280, the next step after the last.
        names.push_back("sharedprefix/" + std::to_string(i * 7));
    }
    for (int i = 0; i < 5; ++i) {
        names.push_back("samehead" + std::to_string(i));
    }
    // The whole list is searched; its first eight names also make a node
    // few enough to be scanned in order.
    constexpr size_t FEW = 8;
    NxWriter w;
    for (size_t i = 0; i < names.size(); ++i) {
        // The value is the index in names, so a hit on a similar name gives the wrong number.
        w.root()["list"][names[i]] = static_cast<int64_t>(i);
        if (i < FEW) w.root()["few"][names[i]] = static_cast<int64_t>(i);
    }
    const NxNode root = open(w);
    for (const NxNode list : {root["list"], root["few"]}) {
        // names holds 11 + 40 + 5 = 56 entries, all under "list"; "few" has the first eight.
        const size_t count = list == root["few"] ? FEW : names.size();
        ASSERT_EQ(list.size(), count);
        // Twice: the first pass reads the names, the second uses what it kept.
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < count; ++i) {
                NxNode found = list.child_string(names[i]);
                ASSERT_TRUE(found.exists()) << i;
                EXPECT_EQ(found.to_int64(), static_cast<int64_t>(i)) << i;
            }
            // None of these is in names, so one set of misses serves both nodes.
            for (const std::string& miss : {"abcdefg\0\0"s, "abcdefgh\x01"s, "abcdefgha"s, "ab"s, "abc\0"s,
                                            "sharedprefix/"s, "sharedprefix/1"s, "sharedprefix/280"s, "samehead"s,
                                            "samehead5"s, "\xff"s, "\x7f"s, ""s, "b"s}) {
                EXPECT_FALSE(list.child_string(miss).exists()) << miss;
            }
        }
    }
}

// A record's properties read in one pass are the children find_child gives
// for each name: in a node of few children (scanned), of many (searched), in
// a leaf and in an empty node; hits, misses, near misses and the empty name.
TEST_F(NxNodeTest, FindChildrenGivesWhatFindChildGivesForEachName) {
    NxWriter w;
    // Six children, one with the empty name, which is also among the names asked for below.
    for (const char* name : {"next", "prev", "x", "y", "z", ""}) {
        w.root()["few"][name] = 1;
    }
    for (const char* list : {"dozen", "many"}) {
        // "dozen" gets x0 to x9 and "many" x0 to x29; with "y" and "next" that makes 12 and 32
        // children.
        for (int i = 0; i < (list[0] == 'd' ? 10 : 30); ++i) {
            w.root()[list]["x" + std::to_string(i)] = i;
        }
        w.root()[list]["y"] = 1;
        w.root()[list]["next"] = 2;
    }
    const NxNode root = open(w);
    // Out of order, one name twice.
    const NxChildNames names{"x", "next", "absent", "y", "", "x1", "prev", "x1"};
    // A repeated name keeps its own slot, so results line up with the names passed: slots 5 and 7
    // both answer for "x1".
    ASSERT_EQ(names.size(), 8u);
    // root["few"]["x"] is the leaf, root["none"] a miss that still belongs to the archive, and
    // NxNode() belongs to none.
    for (const NxNode node :
         {root["few"], root["dozen"], root["many"], root["few"]["x"], root["none"], NxNode()}) {
        const auto found = node.find_children(names);
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(found[i], node.child_string(names.name(i))) << node.name() << " " << names.name(i);
            // Misses must carry the file of the node that was searched, or root() would not lead
            // back to the archive from them.
            EXPECT_EQ(found[i].file(), node.file());
        }
    }
    // Fixed values, since the comparison above would also hold if both ways of looking up failed
    // alike. Slot 0 is "x", slots 5 and 7 are "x1", and each has the value 1.
    EXPECT_EQ(root["few"].find_children(names)[0].to_int32(), 1);
    EXPECT_EQ(root["dozen"].find_children(names)[5].to_int32(), 1);
    EXPECT_EQ(root["many"].find_children(names)[7].to_int32(), 1);
    // Names past the eighth are left out.
    EXPECT_EQ((NxChildNames{"a", "b", "c", "d", "e", "f", "g", "h", "i"}.size()), 8u);
}

TEST_F(NxNodeTest, NumberNamesAreDecimalWithoutLeadingZeros) {
    NxWriter w;
    w.root()["-5"] = 1;
    w.root()["0"] = 2;
    w.root()["007"] = 3;
    w.root()["4294967295"] = 4;
    w.root()["-9223372036854775808"] = 5;
    w.root()["18446744073709551615"] = 6;
    NxNode root = open(w);
    EXPECT_EQ(root.child_int32(-5).to_int32(), 1);
    EXPECT_EQ(root.child_int32(0).to_int32(), 2);
    // 7 is looked up as "7", which does not match the stored "007".
    EXPECT_FALSE(root.child_int32(7).exists());
    // Read as a signed 32-bit number this would become "-1", so the unsigned lookup must keep the
    // full range.
    EXPECT_EQ(root.child_uint32(4294967295u).to_int32(), 4);
    // The smallest int64 has no positive counterpart, so a conversion that negated it before
    // writing digits would overflow.
    EXPECT_EQ(root.child_int64(std::numeric_limits<int64_t>::min()).to_int32(), 5);
    EXPECT_EQ(root.child_uint64(std::numeric_limits<uint64_t>::max()).to_int32(), 6);
}

TEST_F(NxNodeTest, ChildNodeLooksUpByTheOtherNodesStringValue) {
    NxWriter w;
    w.root()["key"] = "target";
    w.root()["number"] = 12;
    w.root()["target"] = 7;
    w.root()["12"] = 8;
    w.root()["negative"] = -3;
    w.root()["-3"] = 9;
    w.root()["real"] = 1.5;
    w.root()["1.500000"] = 10;
    w.root()["vector"] = NxVector{1, 2};
    w.root()[""] = 11;
    NxNode root = open(w);
    // The value of "key" is "target", so the lookup goes on to the child of that name and reads 7.
    EXPECT_EQ(root.child_node(root["key"]).to_int32(), 7);
    EXPECT_EQ(root[root["number"]].to_int32(), 8);
    EXPECT_EQ(root[root["negative"]].to_int32(), 9);
    // A real becomes text with six decimals, so 1.5 finds "1.500000".
    EXPECT_EQ(root[root["real"]].to_int32(), 10);
    // No text: the name is empty.
    EXPECT_EQ(root[root["vector"]].to_int32(), 11);
    EXPECT_EQ(root[root["absent"]].to_int32(), 11);
    // The empty name is searched in the node on the left: root["key"] has no children, so this
    // misses although root has a child named "".
    EXPECT_FALSE(root["key"][root["absent"]].exists());
}

TEST_F(NxNodeTest, ResolveWalksSlashSeparatedPaths) {
    NxWriter w;
    w.root()["a"]["b"]["c"] = 42;
    w.root()["a"][""]["b"] = 43;
    w.root()["x"] = 1;
    NxNode root = open(w);

    struct Case {
        const char* path;
        NxNode expected;
    };
    // An empty path is the node itself, and one slash at the end adds no step. Elsewhere an empty
    // part is a real name: "a//b" goes through the child named "", while "/a" fails because root
    // has no such child.
    const Case cases[] = {
        {"", root},
        {"a", root["a"]},
        {"a/", root["a"]},
        {"a/b/c", root["a"]["b"]["c"]},
        {"a//b", root["a"][""]["b"]},
        {"/a", NxNode{}},
        {"a/missing/c", NxNode{}},
        {"x/y", NxNode{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(root.resolve(c.path), c.expected) << '"' << c.path << '"';
    }
    // Two empty nodes could also compare equal, so the value proves that the path was really
    // found.
    EXPECT_EQ(root.resolve("a/b/c").to_int32(), 42);
}

TEST_F(NxNodeTest, DeepNestingResolves) {
    NxWriter w;
    NxWriter::Node* node = &w.root();
    std::string path;
    // Each level hangs below the one before, and the first name gets no slash: the path reads
    // d0/d1 and so on to d299.
    for (int depth = 0; depth < 300; ++depth) {
        node = &(*node)["d" + std::to_string(depth)];
        path += (depth ? "/d" : "d") + std::to_string(depth);
    }
    *node = "bottom";
    NxNode root = open(w);
    EXPECT_EQ(root.resolve(path).get_string(), "bottom");
}

TEST_F(NxNodeTest, GettersConvertBetweenValueTypes) {
    NxWriter w;
    NxWriter::Node& r = w.root();
    r["int"] = 5;
    r["neg_real"] = -2.7;
    r["real"] = 1.5;
    r["text"] = " 42x";
    r["text_real"] = "  3.25e2tail";
    r["word"] = "abc";
    r["huge_text"] = "99999999999999999999";
    r["empty_text"] = "";
    r["vector"] = NxVector{-3, 9};
    // No value is assigned, so this stands for a node without data, as opposed to "missing", which
    // is not in the tree at all.
    r["none"];
    r["nan"] = std::numeric_limits<double>::quiet_NaN();
    r["big_real"] = 1e300;
    r["max"] = std::numeric_limits<int64_t>::max();
    r["min"] = std::numeric_limits<int64_t>::min();
    NxNode root = open(w);

    EXPECT_EQ(root["int"].get_integer(9), 5);
    EXPECT_EQ(root["int"].get_real(9), 5.0);
    EXPECT_EQ(root["int"].get_string("d"), "5");
    // The fraction is cut off towards zero: -2.7 gives -2, where rounding down would give -3.
    EXPECT_EQ(root["neg_real"].get_integer(9), -2);
    EXPECT_EQ(root["real"].get_string("d"), "1.500000");
    // Leading spaces are skipped and whatever follows the number is ignored, but get_string still
    // returns the text unchanged.
    EXPECT_EQ(root["text"].get_integer(9), 42);
    EXPECT_EQ(root["text"].get_string("d"), " 42x");
    EXPECT_DOUBLE_EQ(root["text_real"].get_real(9), 325.0);
    // Reading an integer stops at the decimal point, so the text that gives 325 as a real gives 3
    // here.
    EXPECT_EQ(root["text_real"].get_integer(9), 3);
    // Text that holds no number, or one too large, reads as the default.
    EXPECT_EQ(root["word"].get_integer(9), 9);
    EXPECT_EQ(root["word"].get_real(9.5), 9.5);
    EXPECT_EQ(root["huge_text"].get_integer(9), 9);
    EXPECT_EQ(root["empty_text"].get_integer(9), 9);
    EXPECT_EQ(root["empty_text"].get_string("d"), "");
    EXPECT_EQ(root["nan"].get_integer(9), 9);
    // A real above the range becomes the largest int64, unlike the digits of "huge_text", which
    // give the default.
    EXPECT_EQ(root["big_real"].get_integer(9), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(root["max"].to_int64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(root["min"].to_int64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(root["min"].get_string(), "-9223372036854775808");

    // A vector, a node without a value and a miss have nothing to convert, so each getter returns
    // the caller's default.
    for (const char* name : {"vector", "none", "missing"}) {
        NxNode n = root[name];
        EXPECT_EQ(n.get_integer(9), 9) << name;
        EXPECT_EQ(n.get_real(9.5), 9.5) << name;
        EXPECT_EQ(n.get_string("d"), "d") << name;
    }
    EXPECT_EQ(root["vector"].get_vector(), (NxNode::Vector{-3, 9}));
    EXPECT_EQ(root["vector"].x(), -3);
    EXPECT_EQ(root["vector"].y(), 9);
    EXPECT_EQ(root["int"].get_vector({1, 2}), (NxNode::Vector{1, 2}));
    // x() takes no default and gives 0 for a node that holds no vector.
    EXPECT_EQ(root["int"].x(), 0);
}

TEST_F(NxNodeTest, NarrowConversionsKeepTheLowBits) {
    NxWriter w;
    w.root()["300"] = 300;
    w.root()["minus_one"] = -1;
    w.root()["big"] = int64_t{0x1'2345'6789};
    w.root()["third"] = 1.0 / 3.0;
    NxNode root = open(w);
    // 300 is 256 + 44, so the low byte is 44, which also fits a signed byte.
    EXPECT_EQ(root["300"].to_uint8(), 44);
    EXPECT_EQ(root["300"].to_int8(), 44);
    // -1 has all bits set, so it reads as the largest value of an unsigned type and stays -1 in a
    // signed one.
    EXPECT_EQ(root["minus_one"].to_uint16(), 65535);
    EXPECT_EQ(root["minus_one"].to_int16(), -1);
    EXPECT_EQ(root["minus_one"].to_uint64(), std::numeric_limits<uint64_t>::max());
    // 0x123456789 needs 33 bits; the low 32 drop the leading 1.
    EXPECT_EQ(root["big"].to_uint32(), 0x23456789u);
    EXPECT_EQ(root["big"].to_int32(), 0x23456789);
    EXPECT_EQ(root["third"].to_float(), 1.0f / 3.0f);
    EXPECT_EQ(root["third"].to_double(), 1.0 / 3.0);
    EXPECT_EQ(root["300"].to_string(), "300");
}

TEST_F(NxNodeTest, OnlyNonZeroIntegersAreTrue) {
    NxWriter w;
    w.root()["one"] = 1;
    w.root()["zero"] = 0;
    w.root()["text_one"] = "1";
    w.root()["real_one"] = 1.0;
    NxNode root = open(w);
    EXPECT_TRUE(root["one"].get_bool());
    // The default is for nodes that are not integers: a stored 0 is false even when the default is
    // true.
    EXPECT_FALSE(root["zero"].get_bool(true));
    EXPECT_FALSE(root["text_one"].get_bool());
    EXPECT_FALSE(root["real_one"].get_bool());
    // Text is not converted, so "1" follows the default: false above, true here.
    EXPECT_TRUE(root["text_one"].get_bool(true));
    EXPECT_TRUE(root["missing"].get_bool(true));
}

TEST_F(NxNodeTest, EmptyNodesAnswerWithDefaults) {
    NxWriter w;
    w.root()["a"] = 1;
    NxNode root = open(w);
    NxNode missing = root["nope"];

    // A node without an archive, a miss, and a miss below a miss must all answer alike.
    for (NxNode empty : {NxNode{}, missing, missing["deeper"]}) {
        EXPECT_FALSE(empty.exists());
        EXPECT_FALSE(static_cast<bool>(empty));
        EXPECT_EQ(empty.name(), "");
        EXPECT_EQ(empty.size(), 0);
        EXPECT_EQ(empty.data_type(), 0);
        // Equal ends make a range loop over an empty node run zero times.
        EXPECT_EQ(empty.begin(), empty.end());
        EXPECT_EQ(child_names(empty).size(), 0u);
        EXPECT_FALSE(empty.resolve("a").exists());
        EXPECT_FALSE(empty.get_bitmap());
        EXPECT_FALSE(empty.to_audio());
    }
    // A miss stays in its archive: its root is the archive's root.
    EXPECT_EQ(missing.root(), root);
    EXPECT_EQ(missing["x"]["y"].root(), root);
    EXPECT_FALSE(NxNode{}.root().exists());
}

TEST_F(NxNodeTest, NodeIdentityAndRoot) {
    NxWriter w;
    w.root()["a"]["b"] = 1;
    // The same tree is saved under two names, so the nodes have the same places in both archives
    // and differ only in the file they belong to.
    NxNode root = open(w, "One.nx");
    NxNode other = open(w, "Two.nx");
    EXPECT_EQ(root["a"]["b"], root.resolve("a/b"));
    EXPECT_NE(root["a"], root["a"]["b"]);
    EXPECT_EQ(root["a"]["b"].root(), root);
    EXPECT_NE(other["a"].root(), root);
    EXPECT_TRUE(root["a"] < root["a"]["b"]);  // breadth-first records

    // The set orders nodes with operator< and drops the second root["a"], leaving two of three.
    std::set<NxNode> seen{root, root["a"], root["a"]};
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(NxNodeTest, IteratorSteps) {
    NxWriter w;
    w.root()["p"]["x"] = 1;
    w.root()["p"]["y"] = 2;
    NxNode p = open(w)["p"];
    // A node serves as its own iterator: begin() is the first child, and stepping moves the same
    // object to the next one.
    NxNode it = p.begin();
    NxNode before = it.post_increment();
    EXPECT_EQ(before.name(), "x");
    EXPECT_EQ(it.deref().name(), "y");
    // Reads "y" from the old position and leaves it one past the last child, where it equals
    // end().
    EXPECT_EQ((*it++).name(), "y");
    EXPECT_FALSE(it.not_equal(p.end()));
}

TEST_F(NxNodeTest, ConcatenationUsesTheStringValue) {
    NxWriter w;
    w.root()["s"] = "mid";
    w.root()["n"] = 7;
    NxNode root = open(w);
    EXPECT_EQ(nx_concat_node_cstr(root["s"], ".img"), "mid.img");
    EXPECT_EQ(nx_concat_cstr_node("pre", root["n"]), "pre7");
    // A miss adds no text, so only the other operand remains.
    EXPECT_EQ(nx_concat_node_string(root["missing"], std::string("x")), "x");
    EXPECT_EQ(nx_concat_string_node(std::string("a/"), root["s"]), "a/mid");
    // Evaluated from the left: first a node and text, then that result and a node, so both operand
    // orders are needed.
    EXPECT_EQ(root["s"] + "/" + root["n"], "mid/7");
}

TEST_F(NxNodeTest, NamesAndStringsComeBackByteForByte) {
    NxWriter w;
    // Mixes multi-byte characters with control bytes and 0xff, which cannot occur in UTF-8, so any
    // decoding or clean-up on the way would change the result.
    const std::string bytes = "\xe4\xb8\xad\xe6\x96\x87 \x01\x7f\xff";
    w.root()[bytes] = bytes;
    w.root()["empty"] = "";
    NxNode root = open(w);
    EXPECT_EQ(root[bytes].name(), bytes);
    EXPECT_EQ(root[bytes].get_string(), bytes);
    EXPECT_TRUE(root["empty"].exists());
    // An empty string is a value, so the default "d" is not used.
    EXPECT_EQ(root["empty"].get_string("d"), "");
    EXPECT_EQ(root["empty"].data_type(), NxNode::STRING);
}

}  // namespace
}  // namespace pq
