// Parsed feature statements as lists: selections (inline store and growth),
// filters, searches and the structural questions on one parsed file; glyph
// class elements and their expansion through ranges and references with
// the result codes; class and pair-positioning lists (order, search, trim,
// merge, copy, writing) and pair-positioning runs with their class numbers,
// glyph lists and dump.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "libmessages.h"
#include "pedfeat.h"
#include "peddoc.h"
#include "pedmessages.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_pedlists {

namespace {

using Doc = velmotest::PedDoc;

// Joins the statement indexes of a selection with single spaces, in the order in which they are
// stored, so a test can compare them with one string. An empty selection gives "".
std::string indexes(const pslsel *sel)
{
    std::string r;
    for (uint32_t k = 0; k < PedStmtList_sel_count(sel); ++k)
        r += (r.empty() ? "" : " ") + std::to_string(PedStmtList_sel_at(sel, k));
    return r;
}

// ---------------------------------------------------------------------------
// Selections

TEST(PedSelection, ListGrowsInSteps)
{
    // The selection starts on storage inside the object, l.array, and moves to the heap only when
    // that is full. The pushed values are three times their position, so reading back a position
    // instead of the stored value would show up.
    pslsel_list l;
    EXPECT_TRUE(PedStmtList_sel_check(&l.sel));
    for (uint32_t i = 0; i < 1024; ++i)
        ASSERT_EQ(0, PedStmtList_sel_push(&l.sel, i * 3));
    // After 1024 pushes the inline array is exactly full: begin still points into it and no heap
    // block exists yet.
    EXPECT_EQ(l.array, l.begin);
    EXPECT_EQ(nullptr, l.list.entries);
    EXPECT_EQ(1024u, PedStmtList_sel_count(&l.sel));
    // The 1025th push forces the move to the heap. list.count is then the capacity, not the number
    // of indexes held: 2048 places for 1025 values, with begin and end spanning the whole block.
    ASSERT_EQ(0, PedStmtList_sel_push(&l.sel, 1024 * 3));
    EXPECT_EQ(l.list.entries, l.begin);
    EXPECT_EQ(2048u, l.list.count);
    EXPECT_EQ(l.begin + 2048, l.end);
    // Adds 1024 more values, for 2049 in all, so the last push finds the 2048 places taken and
    // capacity grows by another 1024 to 3072. The values stored before must survive both moves,
    // which the loop below reads back.
    for (uint32_t i = 1025; i < 2049; ++i)
        ASSERT_EQ(0, PedStmtList_sel_push(&l.sel, i * 3));
    EXPECT_EQ(3072u, l.list.count);
    EXPECT_EQ(2049u, PedStmtList_sel_count(&l.sel));
    for (uint32_t i = 0; i < 2049; ++i)
        ASSERT_EQ(i * 3, PedStmtList_sel_at(&l.sel, i)) << i;
    // Position 2049 is the first unused place inside the allocated block and 3072 the first place
    // past it. Both must give kPedNoIndex, so the check goes by the number of values held and not
    // by capacity.
    EXPECT_EQ(kPedNoIndex, PedStmtList_sel_at(&l.sel, 2049));
    EXPECT_EQ(kPedNoIndex, PedStmtList_sel_at(&l.sel, 3072));
    EXPECT_EQ(kPedNoIndex, PedStmtList_sel_at(&l.sel, 1u << 31));
    EXPECT_EQ(0u, PedStmtList_sel_front(&l.sel));
    EXPECT_EQ(2048u * 3, PedStmtList_sel_back(&l.sel));
    // Clearing gives up the heap block and goes back to the inline array, so a cleared selection
    // is in the same state as a new one and can be filled again.
    PedStmtList_sel_clear(&l.sel);
    EXPECT_EQ(0u, PedStmtList_sel_count(&l.sel));
    EXPECT_EQ(kPedNoIndex, PedStmtList_sel_front(&l.sel));
    EXPECT_EQ(l.array, l.begin);
    EXPECT_EQ(nullptr, l.list.entries);
}

// Covers the selection that holds nothing and refuses every push, and the conditions under which a
// selection counts as valid. Callers can hand over the dummy where a selection is required, but
// must expect result 3 once something is pushed into it.
TEST(PedSelection, DummyAndValidity)
{
    pslsel d;
    PedStmtList_sel_init(&d);
    EXPECT_TRUE(PedStmtList_sel_check(&d));
    EXPECT_EQ(3, PedStmtList_sel_push(&d, 1));
    EXPECT_EQ(0u, PedStmtList_sel_count(&d));
    EXPECT_EQ(kPedNoIndex, PedStmtList_sel_at(&d, 0));
    EXPECT_EQ(kPedNoIndex, PedStmtList_sel_back(&d));
    EXPECT_FALSE(PedStmtList_sel_check(nullptr));
    // Validity depends on the function pointers: a copy of the valid dummy without its count
    // function is refused.
    pslsel bad = d;
    bad.fcnt = nullptr;
    EXPECT_FALSE(PedStmtList_sel_check(&bad));
    pslsel_list l;
    // The copy shares the list object of l.sel. Taking out one function, or below the object the
    // functions work on, makes it invalid, although the rest is still that of a working selection.
    pslsel half = l.sel;
    half.fsat = nullptr;
    EXPECT_FALSE(PedStmtList_sel_check(&half));
    half = l.sel;
    half.sel = nullptr; // list functions without object
    EXPECT_FALSE(PedStmtList_sel_check(&half));
    velmotest::LibMessages m;
    PedStmtList_sel_push(&l.sel, 4);
    PedStmtList_sel_push(&l.sel, 9);
    // The dump returns the number of indexes and writes each one with a space in front, hence the
    // leading space in the text taken from the messages.
    EXPECT_EQ(2u, PedStmtList_sel_dump(&l.sel));
    EXPECT_EQ(" 4 9", m.take());
}

// Statements are stored when they are complete, so the parts of a statement come before it: the
// tags 0 and 1 before their language system 2, the glyphs a and b (10, 11) before their rule 12
// and that before its lookup 13. SHARED is used by three features; INNER is defined in liga and
// used again in kern. The tests below depend on this order and on these uses, so a change here
// changes their expected values.
const char *kFile = "languagesystem DFLT dflt;\n"         // tags 0 1, langsys 2
                    "languagesystem latn DEU;\n"          // 3 4 5
                    "@UC = [A B];\n"                      // 6 7 8 9
                    "lookup SHARED { sub a by b; } SHARED;\n" // 10 11 12 13
                    "feature liga { script latn; language DEU exclude_dflt; lookup SHARED; "
                    "lookup INNER { lookupflag 8; sub f by g; } INNER; } liga;\n"
                    "feature kern { lookup SHARED; lookup INNER; pos a b -50; } kern;\n"
                    "feature calt { lookup SHARED; } calt;\n";

// Runs each filter over the whole file through PedStmtList_select and compares the kinds of the
// statements that pass. Kinds are easier to keep right than indexes, but they still show both the
// choice and the order, for instance that INNER comes before liga because it ends first.
TEST(PedSelection, FiltersOnOneFile)
{
    Doc d(kFile);
    ASSERT_EQ("", d.msgs);
    SISid liga = d.sid("liga"), inner = d.sid("INNER");
    // The context of the language system filter is a pair of ids, script then language. The
    // three-letter language tag is looked up with its padding space, as "DEU ".
    SISid both[2] = {d.sid("latn"), d.sid("DEU ")};
    // SI_NO_SID in the second place stands for any language, so this pair matches the DFLT
    // language system whatever its language is.
    SISid anyLang[2] = {d.sid("DFLT"), SI_NO_SID};
    // Two filters below take a statement index as context instead of a name id, so the rule is
    // looked up by kind and by the start of its text.
    uint32_t rule = d.find(PED_SUBST_BY, "sub f");
    struct Case {
        const char *what;
        psl_fflt filter;
        const void *cntx;
        std::vector<int> types; // kinds of the statements selected, in order
    };
    // A null context means any name where the filter takes one: feablock gives three blocks
    // without it and one with liga. For fealangsys the name restricts the lookups but not the
    // script and language statements: with INNER the four uses and one definition shrink to the
    // definition and the one use in kern, while both others stay.
    const Case cases[] = {
        {"scripttag", PedStmtList_scripttag_filter, nullptr, {PED_TAG, PED_TAG, PED_SCRIPT}},
        {"languagetag", PedStmtList_languagetag_filter, nullptr, {PED_TAG, PED_TAG, PED_LANGUAGE}},
        {"feablock any", PedStmtList_feablock_filter, nullptr, {PED_FEATURE, PED_FEATURE, PED_FEATURE}},
        {"feablock liga", PedStmtList_feablock_filter, &liga, {PED_FEATURE}},
        {"lookup", PedStmtList_lookup_filter, nullptr, {PED_LOOKUP_STANDALONE, PED_LOOKUP_FEATURE}},
        {"topblock", PedStmtList_topblock_filter, nullptr,
         {PED_LOOKUP_STANDALONE, PED_FEATURE, PED_FEATURE, PED_FEATURE}},
        {"ruleblock", PedStmtList_ruleblock_filter, nullptr,
         {PED_LOOKUP_STANDALONE, PED_LOOKUP_FEATURE, PED_FEATURE, PED_FEATURE, PED_FEATURE}},
        {"lookupflag", PedStmtList_lookupflag_filter, nullptr, {PED_LOOKUPFLAG}},
        {"fealangsys INNER", PedStmtList_fealangsys_filter, &inner,
         {PED_SCRIPT, PED_LANGUAGE, PED_LOOKUP_FEATURE, PED_LOOKUP_USE}},
        {"fealangsys any", PedStmtList_fealangsys_filter, nullptr,
         {PED_SCRIPT, PED_LANGUAGE, PED_LOOKUP_USE, PED_LOOKUP_FEATURE, PED_LOOKUP_USE, PED_LOOKUP_USE,
          PED_LOOKUP_USE}},
        {"toplangsys any", PedStmtList_toplangsys_filter, nullptr, {PED_LANGSYS, PED_LANGSYS}},
        {"toplangsys latn DEU", PedStmtList_toplangsys_filter, both, {PED_LANGSYS}},
        {"toplangsys DFLT *", PedStmtList_toplangsys_filter, anyLang, {PED_LANGSYS}},
        {"sid INNER", PedStmtList_sid_filter, &inner, {PED_LOOKUP_FEATURE, PED_LOOKUP_USE}},
        {"stmt rule", PedStmtList_stmt_filter, &rule, {PED_SUBST_BY}},
        {"index rule", PedStmtList_index_filter, &rule, {PED_SUBST_BY}},
        {"stop", PedStmtList_stop_filter, nullptr, {}},
    };
    for (const Case &c : cases) {
        // A new output for each case, since selecting adds to what the selection already holds.
        pslsel_list out;
        EXPECT_EQ(0, PedStmtList_select(&d.list, nullptr, c.cntx, c.filter, &out.sel)) << c.what;
        std::vector<int> got;
        for (uint32_t k = 0; k < PedStmtList_sel_count(&out.sel); ++k)
            got.push_back(d.list.entries[PedStmtList_sel_at(&out.sel, k)].type);
        // The stop filter passes nothing, so its expected list is empty while the call itself
        // still succeeds.
        EXPECT_EQ(c.types, got) << c.what;
    }
    // The tags found by the tag filters are those of the language systems.
    pslsel_list out;
    PedStmtList_select(&d.list, nullptr, nullptr, PedStmtList_scripttag_filter, &out.sel);
    // Only the first two indexes are compared, DFLT at 0 and latn at 3. The third selected
    // statement is the script statement in liga, whose index is left open.
    EXPECT_EQ("0 3", indexes(&out.sel).substr(0, 3));
    // A language system with fewer than two statements before it.
    Doc e("languagesystem;\n");
    // The filter takes the script and language from the two statements before the language system,
    // as 0 and 1 for statement 2. At index 0 there are none, so it has to answer no instead of
    // reading before the list.
    EXPECT_FALSE(PedStmtList_toplangsys_filter(&e.list, both, 0));
}

// Checks what a null or dummy selection means as input and as output, and how the search functions
// differ: some return a position within the input selection, others the index of a statement in
// the list.
TEST(PedSelection, SearchesAndSelections)
{
    Doc d(kFile);
    pslsel dummy;
    PedStmtList_sel_init(&dummy);
    pslsel_list all, out;
    // The dummy selection as input selects nothing; no input selects all.
    EXPECT_EQ(0, PedStmtList_select(&d.list, &dummy, nullptr, nullptr, &out.sel));
    EXPECT_EQ(0u, PedStmtList_sel_count(&out.sel));
    // A null input stands for the whole list and a null filter lets each statement through, so the
    // count equals that of the list.
    EXPECT_EQ(0, PedStmtList_select(&d.list, nullptr, nullptr, nullptr, &all.sel));
    EXPECT_EQ(d.list.count, PedStmtList_sel_count(&all.sel));
    // As output, the dummy gives 3 at the first statement that passes.
    EXPECT_EQ(3, PedStmtList_select(&d.list, nullptr, nullptr, PedStmtList_lookup_filter, &dummy));
    // With a filter that passes nothing the dummy is never pushed to, and the call ends with 0.
    // Result 3 comes from the push, not from the mere use of a dummy.
    EXPECT_EQ(0, PedStmtList_select(&d.list, nullptr, nullptr, PedStmtList_stop_filter, &dummy));
    // A selection without its push function is invalid and is refused with 2, a different result
    // from the 3 of a valid selection that takes nothing.
    pslsel bad = dummy;
    bad.fpsh = nullptr;
    EXPECT_EQ(2, PedStmtList_select(&d.list, nullptr, nullptr, nullptr, &bad));
    // Searches: positions in the input, indexes of statements.
    pslsel_list feats;
    PedStmtList_select(&d.list, nullptr, nullptr, PedStmtList_feablock_filter, &feats.sel);
    SISid kern = d.sid("kern");
    // kern is the second of the three feature blocks, so its position in feats is 1. The search
    // starting at position 2 is already past it and finds nothing.
    EXPECT_EQ(1u, PedStmtList_sel_find(&d.list, &feats.sel, &kern, PedStmtList_feablock_filter, 0));
    EXPECT_EQ(kPedNoIndex, PedStmtList_sel_find(&d.list, &feats.sel, &kern, PedStmtList_feablock_filter, 2));
    // PedStmtList_sel_find needs an input selection: null gives no match here, although null means
    // the whole list for PedStmtList_find_next below.
    EXPECT_EQ(kPedNoIndex, PedStmtList_sel_find(&d.list, nullptr, &kern, PedStmtList_feablock_filter, 0));
    EXPECT_EQ(kPedNoIndex, PedStmtList_sel_find(&d.list, &feats.sel, nullptr, PedStmtList_stop_filter, 0));
    // Turns the position 1 within feats into the index of the kern block in the statement list,
    // the value the searches without an input selection must return.
    uint32_t kernBlock = PedStmtList_sel_at(&feats.sel, 1);
    EXPECT_EQ(kernBlock, PedStmtList_select_next(&d.list, nullptr, &kern, PedStmtList_feablock_filter, 0));
    EXPECT_EQ(kernBlock, PedStmtList_find_next(&d.list, nullptr, &kern, PedStmtList_feablock_filter, 0));
    // The same search as above but over feats, so the result is the position 1 and no longer the
    // statement index. Code that uses the result as an index has to pass it through
    // PedStmtList_sel_at first.
    EXPECT_EQ(1u, PedStmtList_find_next(&d.list, &feats.sel, &kern, PedStmtList_feablock_filter, 0));
    EXPECT_EQ(kPedNoIndex, PedStmtList_find_next(nullptr, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(kPedNoIndex, PedStmtList_find_next(&d.list, nullptr, nullptr, PedStmtList_stop_filter, 0));
    EXPECT_EQ(kPedNoIndex, PedStmtList_select_next(&d.list, &dummy, nullptr, nullptr, 0));
    // A selection holding indexes past the list passes nothing.
    pslsel_list odd;
    // Neither 100000 nor kPedNoIndex is a statement of this list. The search below has no filter
    // that could reject them, so only the range check keeps them from being taken as matches.
    PedStmtList_sel_push(&odd.sel, 100000);
    PedStmtList_sel_push(&odd.sel, kPedNoIndex);
    EXPECT_EQ(kPedNoIndex, PedStmtList_find_next(&d.list, &odd.sel, nullptr, nullptr, 0));
}

// Follows the nesting in both directions: down from a block to its statements, up from a statement
// to its blocks, and across from a lookup to the features that use it.
TEST(PedSelection, ContainedContainerAndFeatures)
{
    Doc d(kFile);
    uint32_t rule = d.find(PED_SUBST_BY, "sub f"), inner = d.find(PED_LOOKUP_FEATURE, "lookup INNER");
    uint32_t liga = d.find(PED_FEATURE, "feature liga"), shared = d.find(PED_LOOKUP_STANDALONE, "lookup SHARED");
    uint32_t shrule = d.find(PED_SUBST_BY, "sub a");
    // Contained statements of INNER: lookupflag, f, g, the rule; then itself.
    pslsel_list out;
    // The 1 includes the block itself, which comes last because a block is stored after its
    // contents. With 0, as in the glyph selection below, only the contents are looked at.
    EXPECT_EQ(0, PedStmtList_select_contained(&d.list, inner, nullptr, nullptr, 1, &out.sel));
    std::vector<int> kinds;
    for (uint32_t k = 0; k < PedStmtList_sel_count(&out.sel); ++k)
        kinds.push_back(d.list.entries[PedStmtList_sel_at(&out.sel, k)].type);
    EXPECT_EQ((std::vector<int>{PED_LOOKUPFLAG, PED_GLYPH, PED_GLYPH, PED_SUBST_BY, PED_LOOKUP_FEATURE}), kinds);
    PedStmtList_sel_clear(&out.sel);
    // Of the contents of INNER only the glyphs f and g pass this filter. The selection was cleared
    // first because the functions append to it.
    EXPECT_EQ(0, PedStmtList_select_contained(&d.list, inner, nullptr, PedGlyphClassRange_filter, 0, &out.sel));
    EXPECT_EQ(2u, PedStmtList_sel_count(&out.sel));
    PedStmtList_sel_clear(&out.sel);
    // An index that names no statement is not an error here: the call gives 0 and selects nothing.
    // The count after the three calls covers them together.
    EXPECT_EQ(0, PedStmtList_select_contained(&d.list, kPedNoIndex, nullptr, nullptr, 1, &out.sel));
    EXPECT_EQ(0, PedStmtList_select_contained(&d.list, 100000, nullptr, nullptr, 1, &out.sel));
    EXPECT_EQ(0, PedStmtList_select_contained(&d.list, inner, nullptr, PedStmtList_stop_filter, 1, &out.sel));
    EXPECT_EQ(0u, PedStmtList_sel_count(&out.sel));
    // Containers.
    EXPECT_EQ(inner, PedStmtList_select_container(&d.list, rule, nullptr, PedStmtList_ruleblock_filter, 0));
    // The rule lies in INNER and INNER in liga. The search passes over the lookup, which the
    // filter rejects, and goes on outward to the feature.
    EXPECT_EQ(liga, PedStmtList_select_container(&d.list, rule, nullptr, PedStmtList_feablock_filter, 0));
    // The last argument decides whether the starting statement may be its own answer. INNER is not
    // inside another lookup, so with 1 it finds itself and with 0 nothing.
    EXPECT_EQ(inner, PedStmtList_select_container(&d.list, inner, nullptr, PedStmtList_lookup_filter, 1));
    EXPECT_EQ(kPedNoIndex, PedStmtList_select_container(&d.list, inner, nullptr, PedStmtList_lookup_filter, 0));
    EXPECT_EQ(kPedNoIndex, PedStmtList_select_container(&d.list, kPedNoIndex, nullptr, nullptr, 1));
    EXPECT_EQ(kPedNoIndex, PedStmtList_select_container(nullptr, 0, nullptr, nullptr, 1));
    // Uses of SHARED, and the feature blocks its rule belongs to (once each,
    // in the order of the use statements).
    PedStmtList_sel_clear(&out.sel);
    EXPECT_EQ(0, PedStmtList_select_lkprefs(&d.list, shared, &out.sel));
    EXPECT_EQ(3u, PedStmtList_sel_count(&out.sel));
    // References can be asked only for a lookup: a rule as starting point gives 2.
    EXPECT_EQ(2, PedStmtList_select_lkprefs(&d.list, rule, &out.sel));
    PedStmtList_sel_clear(&out.sel);
    // The rule sub a belongs to SHARED, which stands outside the features, so its features come
    // only from the three use statements.
    EXPECT_EQ(0, PedStmtList_select_features(&d.list, shrule, &out.sel));
    std::string names;
    for (uint32_t k = 0; k < PedStmtList_sel_count(&out.sel); ++k)
        names += d.name(d.list.entries[PedStmtList_sel_at(&out.sel, k)].sid) + " ";
    EXPECT_EQ("liga kern calt ", names);
    // A rule of a feature lookup: its feature, then the features using it.
    PedStmtList_sel_clear(&out.sel);
    // INNER is defined inside liga, which therefore comes first without a use statement; kern
    // follows through its lookup INNER, and calt, which uses only SHARED, is missing.
    EXPECT_EQ(0, PedStmtList_select_features(&d.list, rule, &out.sel));
    names.clear();
    for (uint32_t k = 0; k < PedStmtList_sel_count(&out.sel); ++k)
        names += d.name(d.list.entries[PedStmtList_sel_at(&out.sel, k)].sid) + " ";
    EXPECT_EQ("liga kern ", names);
    // A top-level statement belongs to no feature.
    PedStmtList_sel_clear(&out.sel);
    // Statement 2 is the first language system of kFile.
    EXPECT_EQ(0, PedStmtList_select_features(&d.list, 2, &out.sel));
    EXPECT_EQ(0u, PedStmtList_sel_count(&out.sel));
    pslsel dummy;
    PedStmtList_sel_init(&dummy);
    // The rule does belong to features, so the first one found is pushed into the dummy, and the 3
    // of that push becomes the result of the whole call.
    EXPECT_EQ(3, PedStmtList_select_features(&d.list, rule, &dummy));
}

// The comparison gives -1, 0 or 1 by content, including the statements contained in the two
// compared, and not by their place in the file.
TEST(PedSelection, Compare)
{
    Doc d("feature a { lookup L; lookup L; pos x y 5; pos x y 7; } a;\n"
          "@C = [p q];\n@D = [p q r];\n@C = [p q];\n");
    // The second search begins one past the first match, which is how the two identical use
    // statements are told apart.
    uint32_t u1 = d.find(PED_LOOKUP_USE, "lookup L;"), u2 = d.find(PED_LOOKUP_USE, "lookup L;", u1 + 1);
    EXPECT_EQ(0, PedStmtList_compare(&d.list, u1, u2));
    uint32_t p5 = d.find(PED_POS_PAIR, "pos x y 5"), p7 = d.find(PED_POS_PAIR, "pos x y 7");
    // The pairs have the same glyphs and differ only in the value, 5 against 7, so the smaller
    // value decides and swapping the arguments swaps the sign.
    EXPECT_EQ(-1, PedStmtList_compare(&d.list, p5, p7));
    EXPECT_EQ(1, PedStmtList_compare(&d.list, p7, p5));
    // The metric is stored two places before the pair it belongs to. That distance depends on how
    // the parser splits a value into statements, so the assertion below checks the kind before the
    // values are compared.
    uint32_t m5 = p5 - 2, m7 = p7 - 2; // the metrics differ in value only
    ASSERT_EQ(PED_METRIC, d.list.entries[m5].type);
    EXPECT_EQ(1, PedStmtList_compare(&d.list, m7, m5));
    // Class assignments: the same content compares equal; a longer run is greater.
    uint32_t c1 = d.find(PED_GCLASS_ASSIGN, "@C"), dd = d.find(PED_GCLASS_ASSIGN, "@D");
    uint32_t c2 = d.find(PED_GCLASS_ASSIGN, "@C", c1 + 1);
    EXPECT_EQ(0, PedStmtList_compare(&d.list, c1, c2));
    EXPECT_NE(0, PedStmtList_compare(&d.list, c1, dd));
    // An index outside the list sorts after each valid one, and two such indexes are equal
    // whatever their numbers. This gives a consistent order even with bad indexes; a missing list
    // makes everything equal.
    EXPECT_EQ(1, PedStmtList_compare(&d.list, kPedNoIndex, 0));
    EXPECT_EQ(-1, PedStmtList_compare(&d.list, 0, kPedNoIndex));
    EXPECT_EQ(0, PedStmtList_compare(&d.list, 100000, 200000));
    EXPECT_EQ(1, PedStmtList_compare(&d.list, 100000, 0));
    EXPECT_EQ(-1, PedStmtList_compare(&d.list, 0, 100000));
    EXPECT_EQ(0, PedStmtList_compare(nullptr, 0, 1));
    // A run reaching the first statement of the list: the feature block
    // holds every statement before it.
    uint32_t fa = d.find(PED_FEATURE, "feature a");
    EXPECT_EQ(0u, PedStmtList_contained_first(&d.list, fa));
    Doc e("feature a { lookup L; lookup L; pos x y 5; pos x y 7; } a;\n");
    EXPECT_EQ(0, PedStmtList_compare(&d.list, fa, fa));
    // Same block in another file: equal by content.
    PedStmtList both;
    PedStmtList_init(&both);
    // Builds one list out of two files: statements 0 to fa of the first, which are its block a and
    // contents, then the whole second file, which is the same block again. The second block is
    // therefore the last statement, at both.count - 1.
    for (size_t i = 0; i <= fa; ++i)
        ped_stmt_select(&both, &d.list.entries[i]);
    for (size_t i = 0; i < e.list.count; ++i)
        ped_stmt_select(&both, &e.list.entries[i]);
    EXPECT_EQ(0, PedStmtList_compare(&both, fa, (uint32_t)both.count - 1));
    // Only a contained statement is changed, the block's own entry is not. The blocks must now
    // differ, which shows that the comparison goes through the contents.
    both.entries[2].value = 99; // inside the first block's run
    EXPECT_NE(0, PedStmtList_compare(&both, fa, (uint32_t)both.count - 1));
    // This list was filled by hand and is not owned by a Doc, so it is released here.
    PedStmtList_exit(&both);
}

// ---------------------------------------------------------------------------
// Glyph classes

struct Collect {
    // Glyphs in the order of the expansion, with repeated ones kept, so tests can check both order
    // and duplicates.
    std::vector<SISid> sids;
    size_t stopAt = 0; // stop (result 7) at this many glyphs, 0 never
};
// Callback for the class expansion: records the glyph, then returns 0 to go on or 7 to stop. The
// glyph that reaches stopAt is recorded before the stop, so with stopAt 4 exactly four glyphs are
// held.
int collectGlyph(void *cntx, SISid sid)
{
    Collect *c = static_cast<Collect *>(cntx);
    c->sids.push_back(sid);
    return c->stopAt && c->sids.size() == c->stopAt ? 7 : 0;
}

// Expands a named class and returns its glyphs as text, with the result code in *result. On an
// error the text holds the glyphs delivered before it. With cid set the values are CID numbers and
// not name ids, so they are printed as they are and not looked up.
std::string expandNames(Doc &d, const char *cls, int *result, bool cid = false)
{
    Collect c;
    *result = PedGlyphClassLoopN(&d.list, nullptr, d.si(), d.sid(cls), &c, collectGlyph);
    std::string r;
    for (SISid s : c.sids)
        r += (r.empty() ? "" : " ") + (cid ? std::to_string(s) : d.name(s));
    return r;
}

TEST(PedGlyphClass, Ranges)
{
    struct Case {
        const char *range;
        int result;
        const char *glyphs;
    };
    // A name range needs ends of equal length that differ in one place: a single letter of the
    // same case or one number of at most three digits. So a08 - a12 works while a8 - a12 has
    // unequal lengths, and b99c - c01c differs in letter and number; these give 101, as do equal
    // ends. A letter range running backwards, e - a, is empty with result 0, but a number or CID
    // range running backwards is an error.
    const Case cases[] = {
        {"a - e", 0, "a b c d e"},
        {"A - e", 101, ""},
        {"a - E", 101, ""},
        {"a - x5", 101, ""},
        {"e - a", 0, ""},
        {"a8 - a12", 101, ""},
        {"a08 - a12", 0, "a08 a09 a10 a11 a12"},
        {"x1 - x9", 0, "x1 x2 x3 x4 x5 x6 x7 x8 x9"},
        {"a090 - a099", 0, "a090 a091 a092 a093 a094 a095 a096 a097 a098 a099"},
        {"a1000 - a1009", 101, ""},
        {"ab1 - cd1", 101, ""},
        {"a_1 - a_1", 101, ""},
        {"a_ - a.", 101, ""},
        {"A.sc - C.sc", 0, "A.sc B.sc C.sc"},
        {"uni0041 - uni0043", 101, ""}, // a four-digit field
        {"g09 - g07", 101, ""},
        {"x8y - x9z", 101, ""},
        {"b99c - c01c", 101, ""},
        {"w7 - y7", 0, "w7 x7 y7"},
        {"\\3 - \\5", 0, "3 4 5"},
        {"\\5 - \\3", 101, ""},
    };
    for (const Case &c : cases) {
        std::string text = std::string("@R = [") + c.range + "];\n";
        Doc d(text);
        // Starts at -1, a value no case expects, so a result that was not written would be
        // noticed.
        int r = -1;
        // A range written with a backslash holds CIDs, which decides how the expanded values are
        // turned into text.
        bool cid = c.range[0] == '\\';
        std::string got = expandNames(d, "@R", &r, cid);
        EXPECT_EQ(c.result, r) << c.range;
        EXPECT_EQ(c.glyphs, got) << c.range;
    }
}

TEST(PedGlyphClass, ReferencesFindAndBudget)
{
    // The classes are chosen for one situation each: @B uses a class twice, @U refers to an
    // unknown one in the middle, @CY refers to itself, @X1 and @X2 to each other, and @S is an
    // assignment without brackets.
    Doc d("@A = [a b c];\n@B = [@A d - f @A];\n@U = [x @NONE y];\n@CY = [@CY];\n"
          "@X1 = [@X2];\n@X2 = [@X1 q];\n@S = @A;\n");
    int r;
    // A reference is expanded where it stands and as often as it is written, so a b c appears
    // before and after d - f without duplicates being removed.
    EXPECT_EQ("a b c d e f a b c", expandNames(d, "@B", &r));
    EXPECT_EQ(0, r);
    EXPECT_EQ("a b c", expandNames(d, "@S", &r));
    // The unknown @NONE ends the expansion with 100: x has been delivered, y after it has not.
    EXPECT_EQ("x", expandNames(d, "@U", &r));
    EXPECT_EQ(100, r);
    EXPECT_EQ("", expandNames(d, "@NOWHERE", &r));
    EXPECT_EQ(100, r);
    // Both the class that refers to itself and the pair that refers to each other end with 102
    // instead of running on.
    expandNames(d, "@CY", &r);
    EXPECT_EQ(102, r);
    expandNames(d, "@X1", &r);
    EXPECT_EQ(102, r);
    // Tells problems of the class text from failures that must stop the caller: 100 and 103 become
    // 0, while 1 and a callback result such as 10001 are passed on unchanged.
    EXPECT_EQ(0, PedGlyphClassFatal(100));
    EXPECT_EQ(0, PedGlyphClassFatal(103));
    EXPECT_EQ(1, PedGlyphClassFatal(1));
    EXPECT_EQ(10001, PedGlyphClassFatal(10001));
    // Find: positions in the expansion.
    EXPECT_EQ(2, PedGlyphClassFind(&d.list, nullptr, d.si(), d.sid("@A"), d.sid("c")));
    // @B expands to a b c d e f a b c, so e stands at position 4, counted in glyphs and not in the
    // elements of the class.
    EXPECT_EQ(4, PedGlyphClassFind(&d.list, nullptr, d.si(), d.sid("@B"), d.sid("e")));
    EXPECT_EQ(-1, PedGlyphClassFind(&d.list, nullptr, d.si(), d.sid("@A"), d.sid("d")));
    // y is written in @U, but behind the unknown reference where the expansion ends, so the search
    // doesn't reach it and answers not found.
    EXPECT_EQ(-1, PedGlyphClassFind(&d.list, nullptr, d.si(), d.sid("@U"), d.sid("y")));
    // The callback's result comes back plus 10000 and ends the expansion.
    Collect c;
    c.stopAt = 4;
    // The fourth glyph of @B makes the callback return 7, and 7 plus 10000 gives 10007. The offset
    // keeps callback results apart from the codes 100 to 103 of the expansion itself.
    EXPECT_EQ(10007, PedGlyphClassLoopN(&d.list, nullptr, d.si(), d.sid("@B"), &c, collectGlyph));
    EXPECT_EQ(4u, c.sids.size());
    // With an assignment selection: only @A and @B are known.
    pslsel_list asg;
    // The selection limits which assignments can be found, also for references inside a class: @B
    // works since @A is selected too, while @S is unknown, result 100, although the file assigns
    // it.
    PedStmtList_sel_push(&asg.sel, d.find(PED_GCLASS_ASSIGN, "@A"));
    PedStmtList_sel_push(&asg.sel, d.find(PED_GCLASS_ASSIGN, "@B"));
    EXPECT_EQ(d.find(PED_GCLASS_ASSIGN, "@B"), PedGlyphClassByRef(&d.list, &asg.sel, d.sid("@B")));
    EXPECT_EQ(kPedNoIndex, PedGlyphClassByRef(&d.list, &asg.sel, d.sid("@S")));
    // Starts with an empty collector again; the one before still holds the four glyphs and the
    // stop at four.
    c = Collect();
    EXPECT_EQ(0, PedGlyphClassLoopN(&d.list, &asg.sel, d.si(), d.sid("@B"), &c, collectGlyph));
    EXPECT_EQ(100, PedGlyphClassLoopN(&d.list, &asg.sel, d.si(), d.sid("@S"), &c, collectGlyph));
    // RangeCheck and LoopS on single elements.
    PedGlyphClassRange bad{0, d.sid("a"), d.sid("f")}, ref{0, SI_NO_SID, d.sid("@CY")}, one{0, d.sid("q"), SI_NO_SID};
    PedGlyphClassRange e2{0, SI_NO_SID, SI_NO_SID};
    EXPECT_EQ(0, PedGlyphClassRangeCheck(&d.list, nullptr, d.si(), &bad));
    bad.last = d.sid("@A");
    EXPECT_EQ(101, PedGlyphClassRangeCheck(&d.list, nullptr, d.si(), &bad));
    EXPECT_EQ(102, PedGlyphClassRangeCheck(&d.list, nullptr, d.si(), &ref));
    EXPECT_EQ(0, PedGlyphClassRangeCheck(&d.list, nullptr, d.si(), &one));
    // An element with neither first nor last is accepted as empty.
    EXPECT_EQ(0, PedGlyphClassRangeCheck(&d.list, nullptr, d.si(), &e2));
    c = Collect();
    // The only range in this document is d - f, so expanding that one statement by its index gives
    // three glyphs.
    uint32_t range = d.find(PED_GRANGE, "-");
    EXPECT_EQ(0, PedGlyphClassLoopS(&d.list, nullptr, d.si(), range, &c, collectGlyph));
    EXPECT_EQ(3u, c.sids.size());
}

TEST(PedGlyphClass, ReferenceDepth)
{
    // @K0 = [k]; @Kn = [@Kn-1]: @K32 expands through 33 levels of
    // references, @K33 would need 34.
    std::string text = "@K0 = [k];\n";
    // Writes @K1 to @K33, each with one reference to the class before. There is no cycle and just
    // one glyph, so the depth of the references is the only limit that can be reached.
    for (int i = 1; i <= 33; ++i)
        text += "@K" + std::to_string(i) + " = [@K" + std::to_string(i - 1) + "];\n";
    Doc d(text);
    int r;
    EXPECT_EQ("k", expandNames(d, "@K32", &r));
    EXPECT_EQ(0, r);
    EXPECT_EQ("", expandNames(d, "@K33", &r));
    // A chain that is too deep gives the same code as a cycle, so 102 alone does not prove that a
    // class refers to itself.
    EXPECT_EQ(102, r);
    // A name range of a letter and a digit (a glyph named 5 can't be
    // written in a class, so the element is made directly).
    PedGlyphClassRange r5{0, d.sid("k"), siAssignSid(d.si(), "5")};
    EXPECT_EQ(101, PedGlyphClassRangeCheck(&d.list, nullptr, d.si(), &r5));
}

// A short text can describe a huge class, so the expansion needs a limit on its work besides the
// one on depth. This test checks that the limit is reached in bounded time and that large but
// reasonable classes still expand.
TEST(PedGlyphClass, DoublingChainEndsAtTheBudget)
{
    std::string text = "@C0 = [a b];\n";
    // Each class names the one before twice, so @Cn has 2 to the power n+1 glyphs: @C1 has 4, @C20
    // about two million and @C32 would have 2^33. The 33 levels up to @C32 are still within the
    // depth limit, so only the budget can stop it.
    for (int i = 1; i <= 32; ++i)
        text += "@C" + std::to_string(i) + " = [@C" + std::to_string(i - 1) + " @C" + std::to_string(i - 1) + "];\n";
    Doc d(text);
    auto t0 = std::chrono::steady_clock::now();
    size_t n = 0;
    // Counts glyphs without storing them, so the test's own memory doesn't grow with the
    // expansion. A lambda without captures can be passed as the plain callback, and the counter
    // travels through the context pointer.
    int r = PedGlyphClassLoopN(&d.list, nullptr, d.si(), d.sid("@C32"), &n, [](void *c, SISid) {
        ++*static_cast<size_t *>(c);
        return 0;
    });
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(103, r);
    // The number of glyphs delivered before the stop is only bounded, not fixed: below the visit
    // limit but over a quarter of it, so a limit that cuts in far too early would fail as well.
    EXPECT_LT(n, (size_t)kPedGclMaxVisits);
    EXPECT_GT(n, (size_t)kPedGclMaxVisits / 4);
    EXPECT_LT(s, 20.0);
    // Twenty levels stay below it: 2^21 glyphs.
    n = 0;
    r = PedGlyphClassLoopN(&d.list, nullptr, d.si(), d.sid("@C20"), &n, [](void *c, SISid) {
        ++*static_cast<size_t *>(c);
        return 0;
    });
    EXPECT_EQ(0, r);
    EXPECT_EQ((size_t)1 << 21, n);
}

// Follows class elements from the parsed statements into lists and back to text, with the
// ownership rules: lists and the output string are allocated for the caller, who frees them, and
// freeing sets the pointer to null.
TEST(PedGlyphClass, ElementsListsAndWriting)
{
    Doc d("@X = [x];\n@K = [a b - d @X \\7 \\9 - \\11];\n@E = @X;\n"
          "feature f { sub [p q] by r; } f;\n");
    uint32_t k = d.find(PED_GCLASS_ASSIGN, "@K");
    PedGlyphClassRangeList *l = nullptr;
    // Gives the elements as written, not expanded: a, b - d, @X, \7 and \9 - \11 make five
    // entries.
    ASSERT_EQ(0, PedGlyphClassRangeListAlloc(&d.list, k, &l));
    ASSERT_EQ(5u, l->count);
    EXPECT_EQ(d.sid("a"), l->entries[0].first);
    // SI_NO_SID in last marks a single glyph and in first a reference, whose class name is then in
    // last.
    EXPECT_EQ(SI_NO_SID, l->entries[0].last);
    EXPECT_EQ(d.sid("b"), l->entries[1].first);
    EXPECT_EQ(d.sid("d"), l->entries[1].last);
    EXPECT_EQ(SI_NO_SID, l->entries[2].first);
    EXPECT_EQ(d.sid("@X"), l->entries[2].last);
    // Flag 1 marks a CID element: first and last then hold the numbers themselves and must not be
    // looked up as names.
    EXPECT_EQ(1, l->entries[3].flags);
    EXPECT_EQ(7u, l->entries[3].first);
    EXPECT_EQ(1, l->entries[4].flags);
    EXPECT_EQ(9u, l->entries[4].first);
    EXPECT_EQ(11u, l->entries[4].last);
    ZynString *out = zynstrAlloc();
    // The format string decides how a CID is written, here with a backslash. The text comes back
    // just as it was in the source, without a line end.
    EXPECT_EQ(0, PedGlyphClassRangeListWrite(d.si(), "\\%d", 0, d.sid("@K"), l, out));
    EXPECT_EQ("@K = [a b - d @X \\7 \\9 - \\11];", std::string(zynstrPtr(out), zynstrSize(out)));
    // Sorted: names, then CIDs, then references.
    ste_info info;
    // The sort works through the info structure, which describes the list to ste_sort and lets it
    // reorder the entries in place. Names then hold places 0 and 1, CIDs 2 and 3, and the
    // reference 4.
    PedGlyphClassRangeList_info(l, 0, &info, 0);
    ste_sort(&info, d.si());
    EXPECT_EQ(d.sid("@X"), l->entries[4].last);
    EXPECT_EQ(1, l->entries[2].flags);
    PedGlyphClassRangeListFree(&l);
    EXPECT_EQ(nullptr, l);
    // An index that is no statement gives 2 and leaves the pointer null, so nothing is left to
    // free.
    EXPECT_EQ(2, PedGlyphClassRangeListAlloc(&d.list, 100000, &l));
    EXPECT_EQ(nullptr, l);
    // An empty class, an unknown name, missing arguments.
    PedGlyphClassRangeList empty{0, nullptr};
    // The writers append to the string, so it is emptied first. The two calls that follow show
    // this: their texts stand one behind the other in a single result.
    zynstrResize(out, 0);
    EXPECT_EQ(0, PedGlyphClassRangeListWrite(d.si(), "\\%d", 0, 999999, &empty, out));
    // A class with no elements is still written with one glyph. With the argument 0 above that is
    // .notdef; with 1 it is CID 0 in the given format, cid00000.
    EXPECT_EQ(0, PedGlyphClassRangeListWrite(d.si(), "cid%05d", 1, d.sid("@X"), &empty, out));
    EXPECT_EQ("@UNKNOWN = [.notdef];@X = [cid00000];", std::string(zynstrPtr(out), zynstrSize(out)));
    EXPECT_EQ(2, PedGlyphClassRangeListWrite(nullptr, "\\%d", 0, 1, &empty, out));
    EXPECT_EQ(2, PedGlyphClassRangeListWrite(d.si(), nullptr, 0, 1, &empty, out));
    // Thirty elements: line breaks once a line passes 72 characters.
    std::string many = "@M = [";
    // Each name has four characters, so the places of the line breaks can be counted by hand.
    for (int i = 0; i < 30; ++i)
        many += "gl" + std::to_string(10 + i) + " ";
    many += "];\n";
    Doc m(many);
    ASSERT_EQ(0, PedGlyphClassRangeListAlloc(&m.list, m.find(PED_GCLASS_ASSIGN, "@M"), &l));
    zynstrResize(out, 0);
    EXPECT_EQ(0, PedGlyphClassRangeListWrite(m.si(), "\\%d", 0, m.sid("@M"), l, out));
    // The break comes after the element that passes the limit. Up to gl22 the first line has 70
    // characters, gl23 brings it to 75, and the line ends there. The next line starts with two
    // spaces: gl37 brings it to 71 and gl38 to 76, so gl39 is left for the third.
    std::string want = "@M = [gl10 gl11 gl12 gl13 gl14 gl15 gl16 gl17 gl18 gl19 gl20 gl21 gl22 gl23\n  "
                       "gl24 gl25 gl26 gl27 gl28 gl29 gl30 gl31 gl32 gl33 gl34 gl35 gl36 gl37 gl38\n  gl39];";
    EXPECT_EQ(want, std::string(zynstrPtr(out), zynstrSize(out)));
    PedGlyphClassRangeListFree(&l);
    // The class list: one class per assignment, written one a line.
    PedGlyphClassList *cl = nullptr;
    // Without a selection the whole file is taken. There are three assignments; the bracketed
    // class [p q] inside the rule has no name and is not in the list.
    ASSERT_EQ(0, PedGlyphClassListAlloc(&d.list, nullptr, &cl));
    ASSERT_EQ(3u, cl->count);
    EXPECT_EQ(d.sid("@E"), cl->entries[2].name);
    zynstrResize(out, 0);
    EXPECT_EQ(0, PedGlyphClassListWrite(d.si(), "\\%d", 0, cl, out));
    // @E = @X comes back as [@X]: the list keeps the elements and not whether the source had
    // brackets.
    EXPECT_EQ("@X = [x];\n@K = [a b - d @X \\7 \\9 - \\11];\n@E = [@X];", std::string(zynstrPtr(out), zynstrSize(out)));
    PedGlyphClassListFree(&cl);
    EXPECT_EQ(2, PedGlyphClassListWrite(d.si(), "\\%d", 0, nullptr, out));
    pslsel_list sel;
    PedStmtList_sel_push(&sel.sel, d.find(PED_GCLASS_ASSIGN, "@E"));
    ASSERT_EQ(0, PedGlyphClassListAlloc(&d.list, &sel.sel, &cl));
    EXPECT_EQ(1u, cl->count);
    PedGlyphClassListFree(&cl);
    // One bad index in the selection fails the whole call with 2, even though @E before it is
    // fine, and no partial list is returned.
    PedStmtList_sel_push(&sel.sel, 100000);
    EXPECT_EQ(2, PedGlyphClassListAlloc(&d.list, &sel.sel, &cl));
    EXPECT_EQ(nullptr, cl);
    EXPECT_EQ(2, PedGlyphClassListAlloc(nullptr, nullptr, &cl));
    // The dump: every bracketed class.
    velmotest::LibMessages msg;
    PedGlyphClassDump(&d.list, d.si());
    // The dump goes by brackets and not by assignments: [p q] from the rule is printed, while @E,
    // assigned without brackets, is not.
    EXPECT_EQ("[ x ]\n[ a b-d @X \\7 \\9-\\11 ]\n[ p q ]\n", msg.take());
    // One string served all the writers above, so it is freed once at the end.
    zynstrFree(&out);
}

TEST(PedGlyphClass, PlaceForDefinitions)
{
    // A top-level first assignment alone on its line: the start of its line.
    std::string t1 = "languagesystem DFLT dflt;\n   @A = [a];  \nfeature f { sub a by b; } f;\n";
    // The three spaces before @A and the two after it test that white space on the line does not
    // count as other text.
    Doc d1(t1);
    pslsel_list asg;
    PedStmtList_select(&d1.list, nullptr, nullptr, PedGlyphClassAssign_filter, &asg.sel);
    ZynCursor c = PedGlyphClassMoveFirst(ped_ctx_file_string_at(d1.fcx, 0), &d1.list, &asg.sel);
    EXPECT_EQ(t1.find("   @A"), c.pos);
    // The size of 0 makes the cursor a place between characters, not a piece of text that is
    // selected.
    EXPECT_EQ(0u, c.size);
    // No valid selection: the first table, feature, lookup, class or mark statement.
    c = PedGlyphClassMoveFirst(ped_ctx_file_string_at(d1.fcx, 0), &d1.list, nullptr);
    // Without a selection the place is the start of the statement, behind its indent, and not the
    // start of the line.
    EXPECT_EQ(t1.find("@A"), c.pos);
    // The first assignment inside a block: the first block statement.
    std::string t2 = "languagesystem DFLT dflt;\nfeature f { @A = [a]; sub a by b; } f;\n";
    Doc d2(t2);
    pslsel_list a2;
    PedStmtList_select(&d2.list, nullptr, nullptr, PedGlyphClassAssign_filter, &a2.sel);
    c = PedGlyphClassMoveFirst(ped_ctx_file_string_at(d2.fcx, 0), &d2.list, &a2.sel);
    EXPECT_EQ(t2.find("@A"), c.pos) << "the assignment in the block comes first in index order";
    // Nothing of those kinds: the end of the text.
    std::string t3 = "languagesystem DFLT dflt;\n";
    Doc d3(t3);
    c = PedGlyphClassMoveFirst(ped_ctx_file_string_at(d3.fcx, 0), &d3.list, nullptr);
    EXPECT_EQ(t3.size(), c.pos);
    EXPECT_EQ(ped_ctx_file_string_at(d3.fcx, 0), c.pstr);
    // Without a statement list there is nothing to look for, and the end of the text is the answer
    // as well.
    c = PedGlyphClassMoveFirst(ped_ctx_file_string_at(d3.fcx, 0), nullptr, nullptr);
    EXPECT_EQ(t3.size(), c.pos);
}

// ---------------------------------------------------------------------------
// Pair lists

std::string pairText(Doc &d, const PedPair &p)
{
    // Writes one position of the pair: a dash when it is unset, a backslash and the number in a
    // CID pair, otherwise the name. The CID property belongs to the pair, so both positions are
    // written in the same form.
    auto pos = [&](int g) {
        if (p.sid[g] == SI_NO_SID)
            return std::string("-");
        return PedPairIsCid(&p, g) ? "\\" + std::to_string(p.sid[g]) : d.name(p.sid[g]);
    };
    return std::to_string(p.flags) + " " + pos(0) + " " + pos(1) + " " + std::to_string(p.xplc) + " " +
           std::to_string(p.yplc) + " " + std::to_string(p.xadv) + " " + std::to_string(p.yadv);
}

// Joins the pairs in list order, which makes the sort order part of what is compared. A null list
// gives "", the same as an empty one.
std::string pairsText(Doc &d, const PedPairList *l)
{
    std::string r;
    for (size_t i = 0; l && i < l->count; ++i)
        r += (r.empty() ? "" : " | ") + pairText(d, l->entries[i]);
    return r;
}

TEST(PedPairs, AssignFromStatements)
{
    struct Case {
        const char *rule;
        int vkrn;
        const char *pair; // "" when the statement is no pair
    };
    // The leading number is the sum of the pair's flags: 1 for CIDs, 2 for a class in second
    // position, 4 for one in first, so @L @R gives 6. With vkrn 1 a single value goes to yadv
    // instead of xadv. An unnamed class, a single glyph, three glyphs or a value behind the first
    // glyph make no pair here.
    const Case cases[] = {
        {"pos a b -50;", 0, "0 a b 0 0 -50 0"},
        {"pos a b -50;", 1, "0 a b 0 0 0 -50"},
        {"pos a b <1 2 3 4>;", 0, "0 a b 1 2 3 4"},
        {"pos @L b -5;", 0, "4 @L b 0 0 -5 0"},
        {"pos a @R -5;", 0, "2 a @R 0 0 -5 0"},
        {"pos @L @R -5;", 0, "6 @L @R 0 0 -5 0"},
        {"pos a \\17 -5;", 0, "1 \\0 \\17 0 0 -5 0"},
        {"pos [a c] b -5;", 0, ""},
        {"pos a -5;", 0, ""},
        {"pos a b c -5;", 0, ""},
        {"pos a <1 2 3 4> b;", 0, ""},
        // Device tables count for nothing in the pair; a null value record
        // is a pair of zeros; a named one is no pair here.
        {"pos a b <1 2 3 4 <device 11 -1> <device NULL> <device NULL> <device NULL>>;", 0, "0 a b 1 2 3 4"},
        {"pos a b < NULL >;", 0, "0 a b 0 0 0 0"},
        {"pos a b <KA>;", 0, ""},
    };
    for (const Case &c : cases) {
        Doc d(std::string("feature kern { ") + c.rule + " } kern;");
        std::vector<std::string> got;
        // Tries each statement of the document and not just the rule, so a glyph or metric wrongly
        // taken for a pair would raise the count above one.
        for (uint32_t i = 0; i < d.list.count; ++i)
            if (PedPairPos_filter(&d.list, nullptr, i)) {
                PedPair p;
                PedPairAssign(&p, &d.list, i, c.vkrn);
                got.push_back(pairText(d, p));
            }
        if (!*c.pair) {
            EXPECT_TRUE(got.empty()) << c.rule;
            continue;
        }
        ASSERT_EQ(1u, got.size()) << c.rule;
        std::string want = c.pair;
        if (want.find("\\0") != std::string::npos) // a glyph name beside a CID counts as a CID too
            want.replace(want.find("\\0"), 2, "\\" + std::to_string(d.sid("a")));
        EXPECT_EQ(want, got[0]) << c.rule;
    }
    PedPair p;
    // Without a list the pair is still initialised, with no glyph set, so it can be read
    // afterwards.
    PedPairAssign(&p, nullptr, 0, 0);
    EXPECT_EQ(SI_NO_SID, p.sid[0]);
    EXPECT_FALSE(PedPairIsCid(nullptr, 0));
}

TEST(PedPairs, GatherSortFindAndWrite)
{
    // Holds pairs of the four flag kinds 0, 2, 4 and 6 in mixed order, one pair twice, one in a
    // nested lookup and one in a lookup of its own, so that gathering, sorting and removing
    // duplicates each have something to do.
    Doc d("@L = [A B];\n@R = [x y];\n"
          "feature kern { pos @L @R -10; pos A @R -20; pos @L x -30; pos b a -40; pos a b -50; pos a b -50;"
          " lookup IN { pos c d <1 2 3 4>; } IN; } kern;\n"
          "lookup KRN { pos e f 5; } KRN;\n");
    uint32_t kern = d.find(PED_FEATURE, "feature kern");
    PedPairList *l = nullptr;
    // Gathers the pairs contained in the block, including c d in the nested lookup, in source
    // order and with the repeated a b. The pair e f is outside the feature and missing.
    ASSERT_EQ(0, PedPairListAlloc(&d.list, kern, 0, &l));
    EXPECT_EQ("6 @L @R 0 0 -10 0 | 2 A @R 0 0 -20 0 | 4 @L x 0 0 -30 0 | 0 b a 0 0 -40 0 | 0 a b 0 0 -50 0 | "
              "0 a b 0 0 -50 0 | 0 c d 1 2 3 4",
              pairsText(d, l));
    PedPairListFree(&l);
    EXPECT_EQ(nullptr, l);
    EXPECT_EQ(0, PedPairListAlloc(&d.list, kern, 0, nullptr));
    pslsel_list sel;
    // Two blocks are gathered into one list this time. The 2 in the call sorts the pairs and drops
    // duplicates: eight pairs give seven, with a b once.
    PedStmtList_sel_push(&sel.sel, kern);
    PedStmtList_sel_push(&sel.sel, d.find(PED_LOOKUP_STANDALONE, "lookup KRN"));
    ASSERT_EQ(0, PedPairListAllocS(&d.list, d.si(), &sel.sel, 0, 2, &l));
    EXPECT_EQ("0 a b 0 0 -50 0 | 0 b a 0 0 -40 0 | 0 c d 1 2 3 4 | 0 e f 0 0 5 0 | 2 A @R 0 0 -20 0 | "
              "4 @L x 0 0 -30 0 | 6 @L @R 0 0 -10 0",
              pairsText(d, l));
    // Find: glyph pairs first, then class pairs through the classes.
    const PedStmtList *psl = &d.list;
    // The results are positions in the sorted list above. B y is in neither A @R nor @L x, so it
    // ends at @L @R, position 6. A y would fit there as well, but A @R at 4 comes first; the sort
    // order therefore decides which value applies.
    EXPECT_EQ(0, PedPairListFind(l, psl, nullptr, d.si(), d.sid("a"), d.sid("b")));
    EXPECT_EQ(4, PedPairListFind(l, psl, nullptr, d.si(), d.sid("A"), d.sid("y")));
    EXPECT_EQ(5, PedPairListFind(l, psl, nullptr, d.si(), d.sid("B"), d.sid("x")));
    EXPECT_EQ(6, PedPairListFind(l, psl, nullptr, d.si(), d.sid("B"), d.sid("y")));
    // The positions are not interchangeable: x is only in the class for the second glyph and B
    // only in the one for the first.
    EXPECT_EQ(-1, PedPairListFind(l, psl, nullptr, d.si(), d.sid("x"), d.sid("B")));
    EXPECT_EQ(-1, PedPairListFind(nullptr, psl, nullptr, d.si(), 1, 2));
    ZynString *out = zynstrAlloc();
    EXPECT_EQ(0, PedPairListWrite(d.si(), PED_FEATURE, d.sid("kern"), 0, l, out));
    // Values are written with four numbers even where the source had one, and the lookup flag
    // comes from the argument after the name.
    EXPECT_EQ("feature kern {\n  lookupflag 0;\n  pos a b <0 0 -50 0>;\n  pos b a <0 0 -40 0>;\n"
              "  pos c d <1 2 3 4>;\n  pos e f <0 0 5 0>;\n  pos A @R <0 0 -20 0>;\n  pos @L x <0 0 -30 0>;\n"
              "  pos @L @R <0 0 -10 0>;\n} kern;",
              std::string(zynstrPtr(out), zynstrSize(out)));
    PedPairListFree(&l);
    // An invalid selection gives an empty list; the empty list written as KRN.
    pslsel bad;
    PedStmtList_sel_init(&bad);
    bad.fclr = nullptr;
    ASSERT_EQ(0, PedPairListAllocS(&d.list, d.si(), &bad, 0, 1, &l));
    EXPECT_EQ(0u, l->count);
    zynstrResize(out, 0);
    EXPECT_EQ(0, PedPairListWrite(d.si(), PED_LOOKUP_STANDALONE, d.sid("KRN"), 0, l, out));
    // An empty list still gives a block with one rule, a pair of .notdef with zero values.
    EXPECT_EQ("lookup KRN {\n  lookupflag 0;\n  pos .notdef .notdef <0 0 0 0>;\n} KRN;",
              std::string(zynstrPtr(out), zynstrSize(out)));
    EXPECT_EQ(2, PedPairListWrite(nullptr, 4, 1, 0, l, out));
    EXPECT_EQ(2, PedPairListWrite(d.si(), 4, 1, 0, nullptr, out));
    PedPairListFree(&l);
    // A CID pair is written with backslashes; an unknown id as the placeholder.
    PedPairList one{0, nullptr};
    PedPair p;
    PedPairInit(&p);
    p.flags = 1;
    p.sid[0] = 5;
    p.sid[1] = 70;
    p.xadv = -3;
    PedPairListPush(&one, &p);
    zynstrResize(out, 0);
    PedPairListWrite(d.si(), 4, 999999, 8, &one, out);
    EXPECT_EQ(std::string("lookup ") + siStringUndef + " {\n  lookupflag 8;\n  pos \\5 \\70 <0 0 -3 0>;\n} " +
                  siStringUndef + ";",
              std::string(zynstrPtr(out), zynstrSize(out)));
    free(one.entries);
    // PedPairLoop: the selection's statements, a callback's result plus 10000.
    int n = 0;
    EXPECT_EQ(0, PedPairLoop(&d.list, nullptr, 0, &n, [](void *c, PedPair *) {
                  ++*static_cast<int *>(c);
                  return 0;
              }));
    // Six pairs directly in kern, one in the nested lookup and one in KRN make eight. A null
    // selection stands for the whole file, and the nested pair is not visited a second time
    // through its blocks.
    EXPECT_EQ(8, n) << "every pair statement once";
    EXPECT_EQ(10005, PedPairLoop(&d.list, &sel.sel, 0, &n, [](void *, PedPair *) { return 5; }));
    zynstrFree(&out);
}

TEST(PedPairs, SortOrderOfKinds)
{
    // The six rules are almost the reverse of the expected order, so a sort that did nothing would
    // fail.
    Doc d("feature kern { pos @L @R 1; pos @L b 2; pos a @R 3; pos a b 4; pos \\3 \\1 5; pos \\2 \\9 6; } kern;"
          "@L = [a];\n@R = [b];\n");
    PedPairList *l = nullptr;
    ASSERT_EQ(0, PedPairListAlloc(&d.list, d.find(PED_FEATURE, "feature"), 0, &l));
    ste_info info;
    // PedPairListAlloc keeps the source order; the sorting is this separate step through the info
    // structure.
    PedPairList_info(l, 0, &info, 0);
    ste_sort(&info, d.si());
    std::vector<int> flags;
    for (size_t i = 0; i < l->count; ++i)
        flags.push_back(l->entries[i].flags);
    EXPECT_EQ((std::vector<int>{0, 1, 1, 2, 4, 6}), flags);
    // The rule \3 \1 stands first in the source, so 2 in front shows that pairs of the same kind
    // are ordered too.
    EXPECT_EQ(2u, l->entries[1].sid[0]) << "CIDs by number";
    PedPairListFree(&l);
}

// Makes a list in the given order, which the caller frees with PedPairListFree. The value tells
// where a pair came from: (2,1) has 21. Lists that are to be merged need the same string table,
// because pairs are matched by the ids it assigns. The merge tests rely on the pairs being passed
// in sorted order.
PedPairList *makeList(std::initializer_list<std::pair<int, int>> pairs, SITable *si)
{
    // Pairs of the glyphs g<first> g<second>; xadv = first * 10 + second.
    PedPairList *l = static_cast<PedPairList *>(calloc(1, sizeof(PedPairList)));
    for (auto &q : pairs) {
        PedPair p;
        PedPairInit(&p);
        p.sid[0] = siAssignSid(si, ("g" + std::to_string(q.first)).c_str());
        p.sid[1] = siAssignSid(si, ("g" + std::to_string(q.second)).c_str());
        p.xadv = (int16_t)(q.first * 10 + q.second);
        PedPairListPush(l, &p);
    }
    return l;
}

// The horizontal advances alone, in list order. With the values from makeList this also shows
// which pairs are present.
std::string advances(const PedPairList *l)
{
    std::string r;
    for (size_t i = 0; i < l->count; ++i)
        r += (r.empty() ? "" : " ") + std::to_string(l->entries[i].xadv);
    return r;
}

// Trimming removes pairs whose value is smaller in size than a minimum and cuts larger ones to a
// maximum, within a part of the list. The result is the number of pairs removed or cut.
TEST(PedPairs, Trim)
{
    SITable *si = siAlloc();
    PedPairList *l = makeList({{1, 1}}, si);
    const int16_t vals[] = {-150, -5, -4, 0, 4, 5, 100, 150, 3};
    // Setting the count to 0 keeps the allocated entries and lets the pushes below fill the list
    // from the start.
    l->count = 0;
    for (int16_t v : vals) {
        PedPair p;
        PedPairInit(&p);
        p.xadv = v;
        p.yadv = 1;
        PedPairListPush(l, &p);
    }
    l->entries[8].xadv = 3;
    EXPECT_EQ(5u, PedPairListTrimm(l, 0, 8, 5, 100, 0)); // the last pair stays outside the range
    // With minimum 5 and maximum 100 the values -4, 0 and 4 go and -150 and 150 become -100 and
    // 100, which makes the 5 counted above. Both limits are themselves allowed. The 3 would be too
    // small, but it lies behind the range and only moves up.
    EXPECT_EQ("-100 -5 5 100 100 3", advances(l));
    // The list now has six pairs, so a start of 6 is already past its end and nothing is done.
    EXPECT_EQ(0u, PedPairListTrimm(l, 6, 1, 5, 100, 0));
    EXPECT_EQ(0u, PedPairListTrimm(nullptr, 0, 1, 5, 100, 0));
    EXPECT_EQ(0u, PedPairListTrimm(l, 0, 0, 5, 100, 0));
    // Vertical: yadv 1 is small; minval -3 counts as 0 (off).
    EXPECT_EQ(0u, PedPairListTrimm(l, 0, 100, -3, 0, 1));
    // The last argument 1 makes yadv count, which is 1 in each pair. Against a minimum of 2 all
    // six go. The maximum 0 sets no limit, as the call before shows, and the length 100 is cut at
    // the end of the list.
    EXPECT_EQ(6u, PedPairListTrimm(l, 0, 100, 2, 0, 1));
    EXPECT_EQ(0u, l->count);
    EXPECT_TRUE(trimminval(0, 1));
    // The limit applies to the size and keeps the sign. A limit beyond the 16-bit range, as in the
    // next line, leaves the value as it is.
    EXPECT_EQ(-7, trimmaxval(-9, 7));
    EXPECT_EQ(32767, trimmaxval(32767, 100000));
    PedPairListFree(&l);
    siFree(&si);
}

// Merges two sorted lists, each given with a start and a length where -1 reaches to the end. One
// mode chooses the pairs, the other the values.
TEST(PedPairs, MergeAndCopy)
{
    SITable *si = siAlloc();
    PedPairList *a = makeList({{1, 1}, {1, 2}, {2, 1}, {3, 3}}, si);
    PedPairList *b = makeList({{1, 2}, {2, 1}, {4, 4}}, si);
    b->entries[0].xadv = 99; // (1,2) differs, (2,1) agrees
    PedPairList *out = static_cast<PedPairList *>(calloc(1, sizeof(PedPairList)));
    // Begins at a value no case expects, so a call that leaves it unset is noticed.
    size_t changed = 7;
    struct Case {
        int mode, valuemode;
        const char *result;
        size_t changed;
    };
    // Mode 0 keeps the pairs of a, 1 those of b, 2 those of either, 3 those of both and 4 none.
    // Value mode 0 prefers the value from a, 1 the one from b, and 2 takes b's or 0 if b lacks the
    // pair. The count covers pairs of a that are dropped or get a new value, not those added: mode
    // 1 with values 1 drops 11 and 33 and changes 12 to 99, so 3.
    const Case cases[] = {
        {0, 0, "11 12 21 33", 0}, {0, 1, "11 99 21 33", 1}, {0, 2, "0 99 21 0", 3},
        {1, 0, "12 21 44", 2},    {1, 1, "99 21 44", 3},    {2, 0, "11 12 21 33 44", 0},
        {2, 1, "11 99 21 33 44", 1}, {2, 2, "0 99 21 0 44", 3}, {3, 0, "12 21", 2},
        {3, 1, "99 21", 3},       {4, 1, "", 0},
    };
    for (const Case &c : cases) {
        out->count = 0;
        free(out->entries);
        // The pointer must be cleared with the count, because the next merge works on the same
        // list object.
        out->entries = nullptr;
        EXPECT_EQ(0, PedPairListMerge(si, a, -1, -1, b, 0, -1, c.mode, c.valuemode, out, &changed));
        EXPECT_EQ(c.result, advances(out)) << c.mode << " " << c.valuemode;
        EXPECT_EQ(c.changed, changed) << c.mode << " " << c.valuemode;
    }
    // Mode 3 with range 2 empty: empty, nothing counted.
    EXPECT_EQ(0, PedPairListMerge(si, a, 0, -1, b, 3, -1, 3, 1, out, &changed));
    EXPECT_EQ(0u, out->count);
    EXPECT_EQ(0u, changed);
    EXPECT_EQ(0, PedPairListMerge(si, a, 0, -1, nullptr, 0, -1, 3, 1, out, &changed));
    // The output is replaced and not extended by each merge, so the calls from here on need no
    // reset in between.
    EXPECT_EQ(0u, out->count);
    // Mode 2 with an empty range works as mode 0 or 1.
    EXPECT_EQ(0, PedPairListMerge(si, a, 0, -1, b, 0, 0, 2, 1, out, &changed));
    EXPECT_EQ("11 12 21 33", advances(out));
    // Now the first range is empty, with length 0, and the pairs of b remain, just as mode 1 would
    // give them.
    EXPECT_EQ(0, PedPairListMerge(si, a, 0, 0, b, 0, -1, 2, 1, out, &changed));
    EXPECT_EQ("99 21 44", advances(out));
    // Ranges cut at the end; a start past the end is the end.
    EXPECT_EQ(0, PedPairListMerge(si, a, 1, 2, b, 0, 100, 0, 0, out, &changed));
    EXPECT_EQ("12 21", advances(out));
    EXPECT_EQ(0, PedPairListMerge(si, a, 100, 2, b, 0, 100, 2, 0, out, &changed));
    EXPECT_EQ("99 21 44", advances(out));
    // In place.
    EXPECT_EQ(2, PedPairListMerge(si, a, 0, -1, b, 0, -1, 2, 1, a, &changed));
    // The output may be one of the inputs only in suitable cases. Refused with 2 are the union,
    // which can need more room, a range that doesn't start at the beginning, and writing over b
    // while the pairs come from a.
    EXPECT_EQ(2, PedPairListMerge(si, a, 1, -1, b, 0, -1, 0, 1, a, &changed));
    EXPECT_EQ(2, PedPairListMerge(si, a, 0, -1, b, 0, -1, 0, 1, b, &changed));
    // Without an output list the call succeeds and reports no changes.
    EXPECT_EQ(0, PedPairListMerge(si, a, 0, -1, b, 0, -1, 0, 1, nullptr, &changed));
    EXPECT_EQ(0u, changed);
    // A fresh copy, because the merge in place overwrites its input and the unchanged a is still
    // needed for the copy tests below.
    PedPairList *a2 = makeList({{1, 1}, {1, 2}, {2, 1}, {3, 3}}, si);
    EXPECT_EQ(0, PedPairListMerge(si, a2, 0, -1, b, 0, -1, 0, 2, a2, &changed));
    EXPECT_EQ("0 99 21 0", advances(a2));
    EXPECT_EQ(3u, changed);
    PedPairList *b2 = makeList({{1, 2}, {2, 1}, {4, 4}}, si);
    // The counterpart for the second list: mode 1 keeps exactly the pairs of b2, so the result
    // fits where they are. The pair (4,4) isn't in a and keeps its own value 44.
    EXPECT_EQ(0, PedPairListMerge(si, a, 0, -1, b2, 0, -1, 1, 0, b2, &changed));
    EXPECT_EQ("12 21 44", advances(b2)) << "the pairs of range 2 with the values of range 1";
    EXPECT_EQ(2u, changed);
    // Copy: values from a sorted list, pairs it lacks cleared.
    EXPECT_EQ(3u, PedPairListCopy(si, a2, 0, 100, a));
    // a2 held 0 99 21 0 before. Three values change and 21 is already right, which is why the copy
    // returned 3 and not 4.
    EXPECT_EQ("11 12 21 33", advances(a2));
    PedPairList *c = makeList({{1, 1}, {5, 5}}, si);
    // Only the one pair from position 1 is handled. a has no (5,5), so its value becomes 0 and
    // counts as a change; (1,1) before it is left alone.
    EXPECT_EQ(1u, PedPairListCopy(si, c, 1, 1, a));
    EXPECT_EQ("11 0", advances(c));
    EXPECT_EQ(0u, PedPairListCopy(si, c, 2, 1, a));
    EXPECT_EQ(0u, PedPairListCopy(nullptr, c, 0, 1, a));
    // The merged and copied lists own their entries separately, so each of the six is freed.
    for (PedPairList *x : {a, b, out, a2, b2, c})
        PedPairListFree(&x);
    siFree(&si);
}

// ---------------------------------------------------------------------------
// Pair runs

struct Runs {
    // Owned by this struct: the destructor frees the runs even when a failed ASSERT leaves the
    // test early.
    PedPairRunList *runs = nullptr;
    ~Runs() { PedPairRunsFree(&runs); }
};

// Turns a list of glyph numbers back into names. The numbers are 16 bits wide while name ids can
// be larger, so this works only in documents whose ids fit, as the small ones here do.
std::string listOf(const LayoutIndexList &l, Doc &d)
{
    std::string r;
    for (uint16_t k = 0; k < l.count; ++k)
        r += (r.empty() ? "" : " ") + d.name(l.pIndex[k]);
    return r;
}

// Runs group neighbouring pairs of the same kind and turn them into the records of a GPOS pair
// lookup, where classes are numbers with glyph lists. @R2 is assigned but not used by a pair and
// must not get a number.
TEST(PedRuns, KindsClassesAndNumbers)
{
    Doc d("@LEFT1 = [A B];\n@LEFT2 = [C];\n@RIGHT = [x - z];\n@R2 = [w];\n"
          "feature kern { pos a b -1; pos @LEFT1 @RIGHT -2; pos @LEFT2 @RIGHT -3; pos @LEFT1 @RIGHT -4;"
          " pos c d -5; } kern;\n");
    pslsel_list asg;
    PedStmtList_select(&d.list, nullptr, nullptr, PedGlyphClassAssign_filter, &asg.sel);
    PedPairList *l = nullptr;
    ASSERT_EQ(0, PedPairListAllocS(&d.list, d.si(), nullptr, 0, 0, &l));
    pslsel_list sel;
    PedStmtList_sel_push(&sel.sel, d.find(PED_FEATURE, "feature"));
    // The list from the call without a selection is released before l is used again; only the list
    // from the feature block is examined.
    PedPairListFree(&l);
    // The 1 sorts but keeps repeated pairs, unlike the 2 used in the pair tests, so both @LEFT1
    // @RIGHT pairs reach the runs.
    ASSERT_EQ(0, PedPairListAllocS(&d.list, d.si(), &sel.sel, 0, 1, &l));
    Runs r;
    ASSERT_EQ(0, PedPairRunsAlloc(l, &d.list, &asg.sel, d.si(), &r.runs));
    ASSERT_EQ(2u, r.runs->count);
    const PedPairRun &g = r.runs->entries[0], &c = r.runs->entries[1];
    EXPECT_EQ(0, g.flags);
    EXPECT_EQ(6, c.flags);
    ASSERT_EQ(2u, g.glyphpairs.numpairs);
    // Glyph numbers in the records have 16 bits, so the id is cut to the same width before
    // comparing.
    EXPECT_EQ(d.sid("a") & 0xFFFF, g.glyphpairs.pairs[0].glyph1);
    EXPECT_EQ(-1, g.glyphpairs.pairs[0].value1.XAdvance);
    EXPECT_EQ(0u, g.glyphclasses[0].count);
    // Sorted class pairs: LEFT1 RIGHT -2, LEFT1 RIGHT -4, LEFT2 RIGHT -3.
    ASSERT_EQ(3u, c.glyphpairs.numpairs);
    // Classes are numbered in order of use, from 0 for the first glyph and from 1 for the second.
    // In second position 0 is left for the glyphs that are in none of the classes.
    EXPECT_EQ(0, c.glyphpairs.pairs[0].glyph1);
    EXPECT_EQ(1, c.glyphpairs.pairs[0].glyph2);
    EXPECT_EQ(0, c.glyphpairs.pairs[1].glyph1) << "a reused class keeps its number";
    EXPECT_EQ(1, c.glyphpairs.pairs[2].glyph1);
    EXPECT_EQ(1, c.glyphpairs.pairs[2].glyph2);
    ASSERT_EQ(2u, c.glyphclasses[0].count);
    // List 0 of the first position is not class 0 but the coverage, the glyphs of all its classes
    // together. A and B belong to class 0 because they are covered and not listed in another
    // class, while C is also in list 1.
    EXPECT_EQ("A B C", listOf(c.glyphclasses[0].pIndexList[0], d));
    EXPECT_EQ("C", listOf(c.glyphclasses[0].pIndexList[1], d));
    ASSERT_EQ(2u, c.glyphclasses[1].count);
    // Class 0 of the second position needs no glyphs of its own, so its list stays empty and
    // @RIGHT follows as class 1.
    EXPECT_EQ(0u, c.glyphclasses[1].pIndexList[0].count);
    EXPECT_EQ("x y z", listOf(c.glyphclasses[1].pIndexList[1], d));
    // The dump.
    velmotest::LibMessages m;
    PedPairRunsDump(r.runs);
    char want[1024];
    // The glyph numbers depend on the string table, so the expected text is built from the ids of
    // the document. C appears twice in the arguments, once in the coverage and once as class 1.
    snprintf(want, sizeof want,
             "Begin pair positioning run list dump with 2 entries:\n begin run 0:\n  glyphpairs: (%u,%u) (%u,%u)\n"
             "  begin first glyph class information:\n  end first glyph class information:\n"
             "  begin second glyph class information:\n  end second glyph class information.\n end run 0.\n"
             " begin run 1:\n  glyphpairs: (0,1) (0,1) (1,1)\n  begin first glyph class information:\n"
             "   coverage: %u %u %u\n   class[1]: %u\n  end first glyph class information:\n"
             "  begin second glyph class information:\n   class[1]: %u %u %u\n"
             "  end second glyph class information.\n end run 1.\n"
             "End pair positioning run list dump with 2 entries.\n",
             d.sid("a"), d.sid("b"), d.sid("c"), d.sid("d"), d.sid("A"), d.sid("B"), d.sid("C"), d.sid("C"),
             d.sid("x"), d.sid("y"), d.sid("z"));
    EXPECT_EQ(want, m.take());
    // A null list is dumped like an empty one, with the opening and closing lines.
    PedPairRunsDump(nullptr);
    EXPECT_EQ("Begin pair positioning run list dump with 0 entries:\n"
              "End pair positioning run list dump with 0 entries.\n",
              m.take());
    PedPairListFree(&l);
}

// Checks runs from an unsorted list, classes that have no assignment, and the one-pair form that
// allocates nothing.
TEST(PedRuns, UnsortedKindsMissingClassAndSingle)
{
    // The kinds come in the order 4, 0, 4, 4, 2, 2, 2, 2, which gives four runs. @NONE and @NOPE
    // are used but not assigned anywhere.
    Doc d("@L = [A];\n@R = [x];\n@S = [y];\n"
          "feature kern { pos @L x -1; pos a b -2; pos @L x -3; pos @NONE x -4; pos a @R -5; pos a @NOPE -6;"
          " pos a @S -7; pos b @R -8; } kern;\n");
    pslsel_list sel;
    PedStmtList_sel_push(&sel.sel, d.find(PED_FEATURE, "feature"));
    PedPairList *l = nullptr;
    // The 0 before the output leaves the pairs in source order. Sorting would join the separated
    // @L pairs into one run.
    ASSERT_EQ(0, PedPairListAllocS(&d.list, d.si(), &sel.sel, 0, 0, &l));
    Runs r;
    // With null instead of a selection of assignments the classes are looked up in the whole file.
    ASSERT_EQ(0, PedPairRunsAlloc(l, &d.list, nullptr, d.si(), &r.runs));
    ASSERT_EQ(4u, r.runs->count);
    std::vector<int> flags;
    for (size_t i = 0; i < r.runs->count; ++i)
        flags.push_back(r.runs->entries[i].flags);
    EXPECT_EQ((std::vector<int>{4, 0, 4, 2}), flags);
    // Run 3 after a change of kind: @L numbered 0 again; @NONE adds no record.
    const PedPairRun &k4 = r.runs->entries[2];
    ASSERT_EQ(1u, k4.glyphpairs.numpairs);
    EXPECT_EQ(0, k4.glyphpairs.pairs[0].glyph1);
    EXPECT_EQ(-3, k4.glyphpairs.pairs[0].value1.XAdvance);
    // Second-position classes numbered from 1; a class without assignment
    // (@NOPE) adds no record and does not take the class selected last.
    const PedPairRun &k2 = r.runs->entries[3];
    // Four pairs give three records because @NOPE is left out. The last, b @R, gets the number 1
    // that @R received for the first record.
    ASSERT_EQ(3u, k2.glyphpairs.numpairs);
    EXPECT_EQ(1, k2.glyphpairs.pairs[0].glyph2);
    EXPECT_EQ(-5, k2.glyphpairs.pairs[0].value1.XAdvance);
    EXPECT_EQ(2, k2.glyphpairs.pairs[1].glyph2);
    EXPECT_EQ(-7, k2.glyphpairs.pairs[1].value1.XAdvance);
    EXPECT_EQ(1, k2.glyphpairs.pairs[2].glyph2);
    // Three lists for two classes: the empty class 0, then x for @R and y for @S.
    ASSERT_EQ(3u, k2.glyphclasses[1].count);
    EXPECT_EQ("x", listOf(k2.glyphclasses[1].pIndexList[1], d));
    EXPECT_EQ("y", listOf(k2.glyphclasses[1].pIndexList[2], d));
    // The one-pair run list in caller storage.
    PedPairRunList prl;
    PedPairRun prn;
    GPOSLut2ValuePair pvp;
    // Links the three structs of the caller into a run list with a single pair, here a b -2. The
    // list points into them, so they must outlive its use, and it must not be handed to
    // PedPairRunsFree.
    EXPECT_EQ(&prl, PedPairRunsSingle(&prl, &prn, &pvp, &l->entries[1]));
    EXPECT_EQ(1u, prl.count);
    EXPECT_EQ(&prn, prl.entries);
    EXPECT_EQ(0, prn.flags);
    EXPECT_EQ(&pvp, prn.glyphpairs.pairs);
    EXPECT_EQ(-2, pvp.value1.XAdvance);
    EXPECT_EQ(0u, prn.glyphclasses[0].count);
    // A null pair gives an empty list in the same storage.
    PedPairRunsSingle(&prl, &prn, &pvp, nullptr);
    EXPECT_EQ(0u, prl.count);
    // Without ppr the list is released; a class that can't be expanded keeps
    // the glyphs found so far.
    EXPECT_EQ(0, PedPairRunsAlloc(l, &d.list, nullptr, d.si(), nullptr));
    PedPairListFree(&l);
    // @GONE is not assigned, so the expansion of @L ends with an error after A, and the run is
    // still built with that one glyph.
    Doc e("@L = [A @GONE];\nfeature kern { pos @L x -1; } kern;\n");
    pslsel_list s2;
    PedStmtList_sel_push(&s2.sel, e.find(PED_FEATURE, "feature"));
    ASSERT_EQ(0, PedPairListAllocS(&e.list, e.si(), &s2.sel, 0, 0, &l));
    // A second owner, since r still holds the runs of the first document until the end of the
    // test.
    Runs r2;
    ASSERT_EQ(0, PedPairRunsAlloc(l, &e.list, nullptr, e.si(), &r2.runs));
    ASSERT_EQ(1u, r2.runs->count);
    EXPECT_EQ("A", listOf(r2.runs->entries[0].glyphclasses[0].pIndexList[0], e));
    PedPairListFree(&l);
}

} // namespace

} // namespace test_pedlists
} // namespace
