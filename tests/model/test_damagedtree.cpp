// The node tree over damaged tables: every table of DejaVuSans.ttf and
// FreeSerif.otf and some tables of a CJK font get damaged copies of their
// bytes (fixed seed) under their table nodes. Each node's tree is walked as
// the views walk it (children, list elements, value texts, labels, comments,
// descriptions, the XML and text dumps), then the font is saved without
// edits: the save writes a font or fails with a status, never crashes, and
// the table comes back as it was read. Every few rounds the table is written
// from its structure instead (a forced save), which must end with a status too.
// VELMO_DAMAGED_ROUNDS sets the rounds per table (more under the sanitizers).
#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "qttesthelpers.h"
#include "dicttests.h"
#include "eblcbytes.h"
#include "fonttables.h"
#include "libmessages.h"
#include "mutate.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfnodedict.h"
#include "qzynffotftabnode.h"
#include "qzynffvalue.h"
#include "sfntbytes.h"
#include "ttgpos.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_damagedtree {

using namespace velmotest;

namespace {

int roundsPerTable(int normal)
{
    const char *e = std::getenv("VELMO_DAMAGED_ROUNDS");
    const int n = e ? std::atoi(e) : 0;
    return n > 0 ? n : normal;
}

// What one walk saw; the texts are kept so that none is skipped. A walk
// visits at most budget nodes.
struct Walk
{
    int budget = 0;
    int nodes = 0;
    size_t textLength = 0;
    bool full() const { return nodes >= budget; }
    // A part of what is left for one of `parts` subtrees still to walk.
    Walk share(size_t parts) const
    {
        Walk w;
        w.budget = std::max(8, (budget - nodes) / int(std::max<size_t>(parts, 1)));
        return w;
    }
    void add(const Walk &part)
    {
        nodes += part.nodes;
        textLength += part.textLength;
    }
};

// Every text the views show of a node (the chain of descriptions, which a
// value shares with its parent, of the structure and list nodes).
void touch(QZYNffNode *n, Walk &w)
{
    w.textLength += size_t(QZYNff::nodeLabel(n).size() + QZYNff::nodeComment(n).size() +
                           QZYNff::nodeDescription(n).size() + QZYNff::typeName(n).size());
    if (QZYNffValue *v = qobject_cast<QZYNffValue *>(n)) {
        w.textLength += size_t(v->value().size());
        w.textLength += size_t(v->inumber() != 0) + size_t(v->fnumber() != 0.0);
    } else {
        w.textLength += size_t(QZYNff::chainDescription(n).size());
    }
}

void walk(QZYNffNode *n, Walk &w, int depth, int lists);

// The children of a node (of the loaded element of a list) by the names the
// views ask for, then those that only childNodes lists; each gets its share
// of the budget.
void walkChildren(QZYNffNode *n, Walk &w, int depth, int lists)
{
    std::vector<QPointer<QZYNffNode>> children;
    auto keep = [&](QZYNffNode *c) {
        for (const QPointer<QZYNffNode> &k : children)
            if (k == c)
                return;
        children.emplace_back(c);
    };
    if (QZYNffList *l = qobject_cast<QZYNffList *>(n)) {
        const std::vector<QZYNffPath> names = l->childNames();
        for (const QZYNffPath &name : names)
            if (QZYNffNode *c = l->findNode(name, 3))
                keep(c);
    }
    for (QZYNffNode *c : n->childNodes(3))
        keep(c);
    for (size_t k = 0; k < children.size() && !w.full(); ++k)
        if (children[k]) {
            Walk part = w.share(children.size() - k);
            walk(children[k], part, depth + 1, lists);
            w.add(part);
        }
}

// A list shows its first and last elements (fewer in nested lists), each
// with its share of the budget.
void walk(QZYNffNode *n, Walk &w, int depth, int lists)
{
    if (w.full() || depth > 64)
        return;
    ++w.nodes;
    touch(n, w);
    if (QZYNff::isNodeValue(n))
        return;
    QZYNffList *l = qobject_cast<QZYNffList *>(n);
    if (!l) {
        walkChildren(n, w, depth, lists);
        return;
    }
    l->childNodes(3);
    const unsigned count = l->count();
    const unsigned first = lists == 0 ? 50 : lists == 1 ? 6 : 2;
    const unsigned last = lists == 0 ? 5 : 1;
    std::vector<unsigned> shown;
    for (unsigned i = 0; i < count; ++i) {
        if (i == first && count > first + last)
            i = count - last;
        shown.push_back(i);
    }
    for (size_t k = 0; k < shown.size() && !w.full(); ++k) {
        if (!l->load(shown[k]))
            continue;
        Walk part = w.share(shown.size() - k);
        touch(l, part);
        walkChildren(l, part, depth, lists + 1);
        w.add(part);
    }
}

// The tree of a table node, each of its children with a budget of its own.
int walkTable(QZYNffOTFTabNode *t)
{
    Walk w;
    w.budget = 1;
    walk(t, w, 0, 0);
    for (QZYNffNode *c : t->childNodes(3)) {
        Walk part;
        part.budget = 2500;
        walk(c, part, 1, 0);
        w.add(part);
    }
    return w.nodes;
}

// The table bytes of the directory entry become a heap copy of exactly the
// given length (the old ones are freed).
void install(SfntDirEntryPtr e, const uint8_t *bytes, uint32_t length)
{
    std::free(e->ExtTable);
    e->ExtTable = static_cast<uint8_t *>(std::malloc(length ? length : 1));
    if (length)
        std::memcpy(e->ExtTable, bytes, length);
    e->length = length;
}

// 'head' changes on every save in its checksum adjustment and modification date.
bool sameTable(const std::string &tag, std::string a, std::string b)
{
    if (tag == "head" && a.size() >= 36 && b.size() >= 36) {
        std::memset(&a[8], 0, 4);
        std::memset(&b[8], 0, 4);
        std::memset(&a[28], 0, 8);
        std::memset(&b[28], 0, 8);
    }
    return a == b;
}

// Where two tables part, for the failure message.
std::string difference(const std::string &saved, const std::string &read)
{
    size_t i = 0;
    while (i < saved.size() && i < read.size() && saved[i] == read[i])
        ++i;
    return "saved " + std::to_string(saved.size()) + " bytes, read " + std::to_string(read.size()) +
           ", first difference at " + std::to_string(i);
}

struct Figures
{
    int tables = 0, cases = 0, written = 0, refused = 0, nodes = 0;
};

// Tables whose nodes read another table too: the glyph outlines their
// offsets, the metrics their counts, the glyph names (comments of the
// metrics) 'post' or 'CFF ', the bitmaps their locations.
const std::pair<const char *, const char *> otherReaders[] = {
    {"loca", "glyf"}, {"hhea", "hmtx"}, {"maxp", "hmtx"}, {"maxp", "post"}, {"post", "hmtx"},
    {"CFF ", "hmtx"}, {"vhea", "vmtx"}, {"EBLC", "EBDT"},
};

// Seconds spent in each part of the rounds.
struct Clock
{
    double walk = 0, dumps = 0, save = 0;
    std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now();
    void add(double &part)
    {
        const auto now = std::chrono::steady_clock::now();
        part += std::chrono::duration<double>(now - at).count();
        at = now;
    }
};

// Sweeps the tables `tags` (every table when empty) of the single font file
// at source, copied as `as`; of them the shard-th of every `shards` (by
// their place in the list, which also gives each table its damage's seed,
// so a shard damages its tables as the whole sweep does). The library's
// messages and the node log are collected per round (they go with a
// failure).
Figures sweep(const std::string &source, const std::string &as, const std::vector<std::string> &tags, int rounds,
              size_t shard = 0, size_t shards = 1)
{
    Figures fig;
    Warnings quiet;
    LibMessages messages;
    QZYNffOTFNodeDict dict(nullptr);
    QZYNff::NodeDict = &dict;
    const QString path = QString::fromStdString(copyToTemp(source, as));
    const std::string dir = tempDir();
    const QString out = QString::fromStdString(dir + "/saved-" + as);
    const std::string dump = dir + "/dump-" + as + ".txt";
    QZYNffOTF f(path, 0);
    QZYNffOTFMainNode *m = f.mainNode(0);
    EXPECT_NE(m, nullptr);
    if (!m) {
        QZYNff::NodeDict = nullptr;
        return fig;
    }
    m->childNodes(3);
    std::vector<std::string> todo = tags;
    if (todo.empty())
        for (const auto &t : fontTables(path.toStdString(), 0))
            todo.push_back(t.first);
    const uint32_t seed = 20261216;
    for (size_t place = 0; place < todo.size(); ++place) {
        if (place % shards != shard)
            continue;
        const std::string &tagName = todo[place];
        SCOPED_TRACE(as + " '" + tagName + "'");
        Clock clock;
        const auto start = clock.at;
        const uint32_t tag = tagOf(tagName);
        SfntDirEntryPtr e = nullptr;
        if (!SfntGetTabPtr(m->fontData(), tag, &e) || !e) {
            ADD_FAILURE() << "no table";
            continue;
        }
        QZYNffOTFTabNode *t =
            qobject_cast<QZYNffOTFTabNode *>(m->getChildNode(QZYNffOTFMainNode::tableNodeName(tag)));
        if (!t) {
            ADD_FAILURE() << "no table node";
            continue;
        }
        ++fig.tables;
        // The nodes of other tables that read this one are walked too.
        std::vector<QZYNffOTFTabNode *> readers;
        for (const auto &r : otherReaders)
            if (tagName == r.first)
                if (QZYNffOTFTabNode *d = qobject_cast<QZYNffOTFTabNode *>(
                        m->getChildNode(QZYNffOTFMainNode::tableNodeName(tagOf(r.second)))))
                    readers.push_back(d);
        const std::string orig(reinterpret_cast<const char *>(e->ExtTable), e->length);
        // Undamaged, the walked table is saved unchanged.
        const int whole = walkTable(t);
        EXPECT_EQ(f.saveAs(out), 1);
        EXPECT_TRUE(sameTable(tagName, fontTables(out.toStdString(), 0)[tagName], orig));
        messages.take();
        Mutation how;
        how.seed = seed + uint32_t(place);
        how.rounds = rounds;
        how.maxChanges = 4;
        how.front = 64;
        how.fields = true;
        mutate(orig, how, [&](const uint8_t *p, uint32_t n, int round) {
            ++fig.cases;
            install(e, p, n);
            const bool forced = round % 4 == 1;
            clock.at = std::chrono::steady_clock::now();
            t->releaseChildNodes();
            fig.nodes += walkTable(t);
            for (QZYNffOTFTabNode *d : readers) {
                d->releaseChildNodes();
                fig.nodes += walkTable(d);
            }
            clock.add(clock.walk);
            QString xml;
            QTextStream stream(&xml);
            t->dumpXML(stream, 20, nullptr, nullptr);
            if (round % 3 == 0) {
                t->dumpToFile(dump.c_str());
                std::remove(dump.c_str());
            }
            clock.add(clock.dumps);
            if (forced)
                t->forceSave();
            const int status = f.saveAs(out);
            const std::string log = messages.take();
            EXPECT_TRUE(status == 1 || status == 2) << "round " << round << ": " << status << "\n" << log;
            if (status == 1) {
                ++fig.written;
                const std::string saved = fontTables(out.toStdString(), 0)[tagName];
                const std::string read(reinterpret_cast<const char *>(p), n);
                if (!forced && n > 0) {
                    EXPECT_TRUE(sameTable(tagName, saved, read))
                        << "round " << round << " lost the table as read: " << difference(saved, read) << "\n" << log;
                }
                if (forced) {
                    // What the writer made of the damaged structure is read again.
                    t->releaseChildNodes();
                    fig.nodes += walkTable(t);
                    messages.take();
                }
            } else {
                ++fig.refused;
                if (std::getenv("VELMO_DAMAGED_REFUSALS"))
                    std::printf("[ refused  ] '%s' round %d%s:\n%s", tagName.c_str(), round, forced ? " (forced)" : "",
                                log.c_str());
            }
            for (QZYNffOTFTabNode *d : readers)
                d->releaseChildNodes();
            t->releaseChildNodes();
            t->setModified(false);
            t->setSaveState(2);
            clock.add(clock.save);
        });
        install(e, reinterpret_cast<const uint8_t *>(orig.data()), uint32_t(orig.size()));
        t->releaseChildNodes();
        t->setModified(false);
        t->setSaveState(2);
        EXPECT_EQ(f.saveAs(out), 1);
        EXPECT_TRUE(sameTable(tagName, fontTables(out.toStdString(), 0)[tagName], orig));
        messages.take();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("[ sweep    ] %s '%s': %d nodes walked undamaged, %d rounds, %.2f s (walks %.2f, dumps %.2f, "
                    "saves %.2f)\n",
                    as.c_str(), tagName.c_str(), whole, rounds, s, clock.walk, clock.dumps, clock.save);
    }
    QZYNff::NodeDict = nullptr;
    return fig;
}

void report(const char *what, const Figures &fig)
{
    std::printf("[ sweep    ] %s: %d tables, %d damaged cases (%d saved, %d refused), %d nodes walked\n", what,
                fig.tables, fig.cases, fig.written, fig.refused, fig.nodes);
}

// A font of the CJK collection's first font's tables but its outlines.
std::string cjkTables()
{
    const std::string cjk = fontPath("NotoSansCJK-Regular.ttc");
    std::vector<std::pair<std::string, std::string>> tables;
    for (const char *tag : {"BASE", "GDEF", "GPOS", "GSUB", "OS/2", "VORG", "cmap", "head", "hhea", "hmtx", "maxp",
                            "name", "post", "vhea", "vmtx"})
        tables.emplace_back(tag, fontTable(cjk, tag, 0));
    const std::string path = tempDir() + "/cjk-tables.otf";
    EXPECT_TRUE(writeFile(path, makeFont(tables, tagOf("OTTO"))));
    return path;
}

// A small colour font with bitmaps: the tables of colr_font.py's font with
// 'CPAL' of version 1 (palette types and labels), 'COLR' of version 0
// (the layers a node shows) and the EBLC/EBDT pair of the bitmap tests.
std::string colourAndBitmapTables()
{
    const std::string dir = tempDir();
    const std::string tool = std::string(VELMO_TEST_TOOLS) + "/colr_font.py";
    for (const char *v : {"0", "1"})
        EXPECT_EQ(runCommand(fontToolsPython() + " '" + tool + "' make '" + dir + "/colr" + v + ".ttf' " + v), 0);
    const std::map<std::string, std::string> v0 = fontTables(dir + "/colr0.ttf", 0);
    std::map<std::string, std::string> tables = fontTables(dir + "/colr1.ttf", 0);
    tables["COLR"] = v0.count("COLR") ? v0.at("COLR") : std::string();
    const EblcPair pair;
    tables["EBLC"] = std::string(pair.eblc.begin(), pair.eblc.end());
    tables["EBDT"] = std::string(pair.ebdt.begin(), pair.ebdt.end());
    const std::string path = dir + "/colour-bitmaps.ttf";
    EXPECT_TRUE(writeFile(path, makeFont({tables.begin(), tables.end()})));
    return path;
}

} // namespace

// The whole-font sweeps in two halves that run side by side: the tables at
// even and at odd places of the font's directory. A font of at least 20
// (14) tables gives each half at least 10 (7).
class DamagedTreeHalf : public ::testing::TestWithParam<int>
{
};

TEST_P(DamagedTreeHalf, EveryTableOfDejaVuSans)
{
    const Figures fig =
        sweep(fontPath("DejaVuSans.ttf"), "DejaVuSans.ttf", {}, roundsPerTable(12), size_t(GetParam()), 2);
    report("DejaVuSans.ttf", fig);
    EXPECT_GE(fig.tables, 10);
}

TEST_P(DamagedTreeHalf, EveryTableOfFreeSerif)
{
    const Figures fig = sweep(fontPath("FreeSerif.otf"), "FreeSerif.otf", {}, roundsPerTable(12), size_t(GetParam()), 2);
    report("FreeSerif.otf", fig);
    EXPECT_GE(fig.tables, 7);
}

INSTANTIATE_TEST_SUITE_P(Halves, DamagedTreeHalf, ::testing::Range(0, 2));

TEST(DamagedTree, ColourAndBitmapTables)
{
    const Figures fig =
        sweep(colourAndBitmapTables(), "colour-bitmaps.ttf", {"COLR", "CPAL", "EBLC", "EBDT"}, roundsPerTable(24));
    report("colour and bitmap tables", fig);
    EXPECT_EQ(fig.tables, 4);
}

TEST(DamagedTree, TablesOfACJKFont)
{
    const Figures fig = sweep(cjkTables(), "cjk.otf", {"BASE", "VORG", "vhea", "vmtx", "GSUB", "GPOS", "cmap"},
                              roundsPerTable(12));
    report("NotoSansCJK-Regular.ttc font 0", fig);
    EXPECT_EQ(fig.tables, 7);
}

// ---------------------------------------------------------------- mended faults

namespace {

// A copy of DejaVuSans.ttf whose tables are changed by `damage`.
std::string damagedCopy(const std::function<void(const std::string &tag, std::string &bytes)> &damage,
                        const std::string &as)
{
    RawFont raw;
    EXPECT_TRUE(parseFont(readFile(fontPath("DejaVuSans.ttf")), 0, &raw));
    std::vector<std::pair<std::string, std::string>> tables;
    for (const RawTable &t : raw.tables) {
        std::string bytes = t.bytes;
        damage(tagText(t.tag), bytes);
        tables.emplace_back(tagText(t.tag), bytes);
    }
    const std::string path = tempDir() + "/" + as;
    EXPECT_TRUE(writeFile(path, makeFont(tables, raw.version)));
    return path;
}

} // namespace

// The writer stores the glyph count and the modification date into 'maxp'
// and 'head' from their nodes; tables too short to convert have no values
// there and keep what they hold (the count was written as 0).
TEST(DamagedTree, UnreadableMaxpAndHeadAreSavedAsRead)
{
    const std::string path = damagedCopy(
        [](const std::string &tag, std::string &bytes) {
            if (tag == "maxp")
                bytes.resize(22);
            else if (tag == "head")
                bytes.resize(40);
        },
        "cut-maxp-head.ttf");
    const std::map<std::string, std::string> before = fontTables(path, 0);
    QZYNffOTF f(QString::fromStdString(path), 0);
    const std::string log = captureOut([&] {
        QZYNffOTFMainNode *m = f.mainNode(0);
        ASSERT_NE(m, nullptr);
        m->childNodes(3);
        EXPECT_NE(m->findNode("hhea/Struct/numberLongMetrics"), nullptr);
        EXPECT_EQ(m->findNode("maxp/Struct/numGlyphs"), nullptr);
        EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1);
    });
    EXPECT_NE(log.find("[ERROR] Extern to intern conversion of 'maxp' table failed"), std::string::npos) << log;
    const std::map<std::string, std::string> after = fontTables(path, 0);
    EXPECT_EQ(be16(after.at("maxp"), 4), 6253);
    EXPECT_TRUE(after.at("maxp") == before.at("maxp"));
    EXPECT_TRUE(sameTable("head", after.at("head"), before.at("head")));
    EXPECT_EQ(after.at("head").substr(28, 8), before.at("head").substr(28, 8));
}

// A creation date beyond the dates a value node holds (after the year 9999,
// or before 1970) stays as read through a save, which writes 'head' anew
// with the modification date.
TEST(DamagedTree, CreationDateOutOfRangeSurvivesTheSave)
{
    for (const uint64_t created : {uint64_t(291048938904), uint64_t(89496)}) {
        SCOPED_TRACE(created);
        const std::string path = damagedCopy(
            [&](const std::string &tag, std::string &bytes) {
                if (tag == "head") {
                    put32(bytes, 20, uint32_t(created >> 32));
                    put32(bytes, 24, uint32_t(created));
                }
            },
            "far-date.ttf");
        const std::string before = fontTables(path, 0).at("head");
        QZYNffOTF f(QString::fromStdString(path), 0);
        const std::string log = captureOut([&] {
            ASSERT_NE(f.findNode("/OTF/head/Struct/created"), nullptr);
            EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1);
        });
        const std::string after = fontTables(path, 0).at("head");
        EXPECT_EQ(after.substr(20, 8), before.substr(20, 8)) << log;
        EXPECT_NE(after.substr(28, 8), before.substr(28, 8)) << "the modification date is new";
    }
}

// A table whose conversion fails says where: after the error line the log
// has a note with the table, the offset of the first failed read (the one the
// reader reports by itself), the table's length and the status in words.
TEST(DamagedTree, FailedConversionLogsTableOffsetAndStatus)
{
    struct Case
    {
        const char *what;
        std::function<void(std::string &)> damage;
        const char *note; // empty: at the offset the reader reports
    };
    const Case cases[] = {
        {"cut inside the header", [](std::string &b) { b.resize(6); },
         "[NOTE] 'GPOS' data ends at offset 6 of 6: bad table data (7006)."},
        {"script list beyond the end", [](std::string &b) { put16(b, 4, 0xFFFF); },
         "[NOTE] 'GPOS' data points to offset 65535, beyond its end at 40586: bad table data (7006)."},
        {"cut in the lookups", [](std::string &b) { b.resize(20000); }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string gpos;
        const std::string path = damagedCopy(
            [&](const std::string &tag, std::string &bytes) {
                if (tag == "GPOS") {
                    c.damage(bytes);
                    gpos = bytes;
                }
            },
            "damaged-gpos.ttf");
        std::string note = c.note;
        if (note.empty()) {
            LibMessages m;
            SfntGposTable *t = nullptr;
            EXPECT_EQ(SfntExtIntGpos(reinterpret_cast<const uint8_t *>(gpos.data()), &t, uint32_t(gpos.size())),
                      TT_SYNTAX_ERR);
            EXPECT_EQ(t, nullptr);
            ASSERT_FALSE(m.failedAt.empty());
            const std::string at = std::to_string(m.failedAt[0]), length = std::to_string(gpos.size());
            note = m.failedAt[0] <= gpos.size() ? "[NOTE] 'GPOS' data ends at offset " + at + " of " + length
                                                : "[NOTE] 'GPOS' data points to offset " + at + ", beyond its end at " + length;
            note += ": bad table data (7006).";
        }
        QZYNffOTF f(QString::fromStdString(path), 0);
        const std::string log = captureOut([&] {
            QZYNffOTFMainNode *root = f.mainNode(0);
            ASSERT_NE(root, nullptr);
            QZYNffNode *table = root->findNode("GPOS");
            ASSERT_NE(table, nullptr);
            table->childNodes(1);
        });
        const std::string error = "[ERROR] Extern to intern conversion of 'GPOS' table failed with error code 7006 (bad table data).\n";
        const size_t at = log.find(error);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.compare(at + error.size(), note.size() + 1, note + "\n"), 0) << log;
        std::printf("%s%s\n", error.c_str(), note.c_str());
    }
}

} // namespace test_damagedtree
} // namespace
