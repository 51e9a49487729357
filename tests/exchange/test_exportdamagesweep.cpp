// The feature export of damaged copies of the setup's faces: one byte
// flipped at a time in GSUB, GPOS, GDEF, BASE or 'name' (evenly spread over
// the table; under the sanitizers every sweepStep()-th position), the
// table's block exported alone. An export that reports success holds as much
// of the table as the undamaged one, unless fontTools reads less of the
// damaged table too (the byte changed a count the file then holds) or the
// byte changed one valid value into another (fontTools reads as much of the
// table and ots-sanitize accepts the whole face with that byte flipped: the
// file says so): no export reports success with a table that lost content
// without a warning of what it left out. The counts of each outcome are
// printed. VELMO_DAMAGE_FLIPS sets the flips a table for a longer run by hand.
//
// The read-back road: every file an export writes (success, or "not
// everything was written") is imported back into its damaged copy by the
// program; the import refuses none, and the table it
// compiled holds what the export wrote: every kerning pair with its value
// and every anchor of the copy's GPOS (the pairs and points the library
// reads of both), none more, and all of them where the export said nothing
// was left out. A 'name' copy's AFM export reads back as an AFM file with
// every glyph; the face's variation sequences (the cmap no flip touches)
// go out and come back once.
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "afmcheck.h"
#include "fonttables.h"
#include "kerninfo.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffxnode.h"
#include "sfnt.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttcmap.h"
#include "ttgpos.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_exportdamagesweep {

using namespace velmotest;

namespace {

// The lines of an export that are not comments: its statements.
int statementLines(const std::string &text)
{
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            ++n;
    return n;
}

struct Export {
    bool success = false;
    bool written = false; // the file written (success, or what it left out said)
    bool lossy = false;   // "not everything was written"
    int lines = 0;
    int warnings = 0; // the warnings logged
    std::string log;
};

int warningsIn(const std::string &log)
{
    int n = 0;
    for (size_t at = log.find("[WARNING]"); at != std::string::npos; at = log.find("[WARNING]", at + 1))
        ++n;
    return n;
}

Export exportTable(const std::string &font, int mask, const std::string &out)
{
    Export e;
    QFile::remove(q(out));
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    QString error;
    e.log = captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), mask); });
    e.success = error.isEmpty();
    e.lossy = error.startsWith("not everything was written: ");
    e.written = (e.success || e.lossy) && QFile::exists(q(out));
    e.warnings = warningsIn(e.log);
    e.lines = statementLines(readFile(out));
    return e;
}

// What a feature file carries of a font's GPOS, as the library reads it:
// its kerning pairs with their values (as shaping takes them, the AFM
// export's collection) and the points of its mark and cursive attachments
// (glyph and coordinates, each once), as texts. A compiler that splits or
// orders the subtables otherwise makes the same.
std::set<std::string> gposContent(SfntData *sd)
{
    std::set<std::string> out;
    if (!sd)
        return out;
    KernInfo pairs;
    kerninfoInit(&pairs);
    captureOut([&] { get_kern_values_from_gpos(sd, &pairs, nullptr); });
    for (int32_t k = 0; k < pairs.currentPairs; ++k)
        out.insert("pair " + std::to_string(pairs.ileft[k]) + " " + std::to_string(pairs.iright[k]) + " " +
                   std::to_string(pairs.iwert[k]));
    kerninfoExit(&pairs);
    SfntDirEntry *e = nullptr;
    SfntGposTable *t = nullptr;
    if (SfntGetTabPtr(sd, tagOf("GPOS"), &e) && e && e->ExtTable)
        captureOut([&] { SfntExtIntGpos(e->ExtTable, &t, e->length); });
    auto anchor = [&](const char *what, uint32_t glyph, const AnchorTable &a) {
        if (a.AnchorFormat)
            out.insert(std::string(what) + " " + std::to_string(glyph) + " " + std::to_string(a.XCoordinate) + " " +
                       std::to_string(a.YCoordinate));
    };
    auto glyphs = [](const CoverageTable *c) {
        std::vector<uint16_t> g;
        int32_t n = 0;
        if (c)
            GetNumberOfCoverageValues(c, &n);
        for (int32_t i = 0; i < n; ++i) {
            int32_t v = 0;
            GetSingleCoverageValue(c, i, &v);
            g.push_back(uint16_t(v));
        }
        return g;
    };
    for (uint16_t l = 0; t && t->LookLisTab.pLookupTable && l < t->LookLisTab.LookupCount; ++l) {
        const LookupTable &lt = t->LookLisTab.pLookupTable[l];
        for (uint16_t k = 0; lt.pSTS && k < lt.SubTableCount; ++k) {
            uint16_t type = lt.LookupType;
            const SubTableStruct *st = &lt.pSTS[k];
            if (type == 9 && st->pSubTable && st->SubstFormat == 1) {
                const auto *x = static_cast<const ExtensionSubstFormat1SubTab *>(st->pSubTable);
                type = x->ExtensionLookupType;
                st = x->pSTS;
            }
            if (!st || !st->pSubTable)
                continue;
            if (type == 3) {
                const auto *c = static_cast<const CursivePosFormat1SubTable *>(st->pSubTable);
                const std::vector<uint16_t> g = glyphs(&c->CoverageTab);
                for (size_t i = 0; c->pEntryExitRecord && i < g.size() && i < c->EntryExitCount; ++i) {
                    anchor("entry", g[i], c->pEntryExitRecord[i].EntryAnchorTab);
                    anchor("exit", g[i], c->pEntryExitRecord[i].ExitAnchorTab);
                }
            } else if (type == 4 || type == 6) {
                const auto *m = static_cast<const MarkBasePosFormat1Subtable *>(st->pSubTable);
                const std::vector<uint16_t> marks = glyphs(m->pMarkCoverageTable), bases = glyphs(m->pBaseCoverageTable);
                for (size_t i = 0; m->MAT.pMarkRecord && i < marks.size() && i < m->MAT.MarkCount; ++i)
                    anchor("mark", marks[i], m->MAT.pMarkRecord[i].Anchor);
                for (size_t i = 0; m->BAT.pBaseRecord && i < bases.size() && i < m->BAT.BaseCount; ++i)
                    for (uint16_t c = 0; m->BAT.pBaseRecord[i].pBaseAnchor && c < m->ClassCount; ++c)
                        anchor(type == 4 ? "base" : "mark2", bases[i], m->BAT.pBaseRecord[i].pBaseAnchor[c].Anchor);
            } else if (type == 5) {
                const auto *m = static_cast<const MarkLigPosFormat1Subtable *>(st->pSubTable);
                const std::vector<uint16_t> marks = glyphs(m->pMarkCoverageTable), ligs = glyphs(m->pLigCoverageTable);
                for (size_t i = 0; m->MAT.pMarkRecord && i < marks.size() && i < m->MAT.MarkCount; ++i)
                    anchor("mark", marks[i], m->MAT.pMarkRecord[i].Anchor);
                for (size_t i = 0; m->LArrT.pLigAttTab && i < ligs.size() && i < m->LArrT.LigCount; ++i) {
                    const LigAttachTable &a = m->LArrT.pLigAttTab[i];
                    for (uint16_t p = 0; a.pComponentRecord && p < a.ComponentCount; ++p)
                        for (uint16_t c = 0; a.pComponentRecord[p].pAnchor && c < m->ClassCount; ++c)
                            anchor(("ligature" + std::to_string(p)).c_str(), ligs[i], a.pComponentRecord[p].pAnchor[c]);
                }
            }
        }
    }
    SfntFreeIntGpos(&t);
    return out;
}

// A copy's export imported back into the copy (the table's mask), in
// memory: the import's error ("" none), and the GPOS content before and
// after.
std::string importBack(const std::string &font, const std::string &fea, int mask, std::set<std::string> *before,
                       std::set<std::string> *after)
{
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    QString error;
    captureOut([&] {
        QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(h.validate(), 0);
        if (before && m)
            *before = gposContent(m->fontData());
        error = ZEROzez::ImportFeatures(h, 0, q(fea), mask);
        m = QZYNffOTF::OTFMainNode(h.validate(), 0);
        if (after && m && error.isEmpty())
            *after = gposContent(m->fontData());
    });
    return error.toStdString();
}

// The variation sequences of a font's format 14 subtable, in order.
std::vector<std::string> sequencesOf(const std::string &font)
{
    std::vector<std::string> out;
    SfntData *sd = nullptr;
    captureOut([&] { SfntRead(&sd, font.c_str()); });
    SfntDirEntry *e = nullptr;
    SfntFullCmapTable *c = nullptr;
    if (sd && SfntGetTabPtr(sd, tagOf("cmap"), &e) && e && e->ExtTable)
        captureOut([&] { SfntExtIntCmapFull(e->ExtTable, &c, e->length); });
    const uint32_t uvs = c ? SfntCmapFindUvsSubtable(c) : 0xFFFFFFFFu;
    if (c && uvs < c->NumTables) {
        const CodeGIDList &l = c->pSfntFullCmapSubtbl[uvs].glyphMapping;
        for (uint32_t i = 0; l.pCode && i < l.numCodes; ++i)
            out.push_back(std::to_string(l.pCode[i].code) + " " + std::to_string(l.pCode[i].varsel) + " " +
                          std::to_string(l.pCode[i].gid));
    }
    SfntFreeIntCmapFull(&c);
    SfntDispos(&sd);
    return out;
}

// fontTools' XML line counts of FILE:TAG arguments ("ERR" -1, "NONE" -2).
std::map<std::string, int> toolsLines(const std::vector<std::string> &args)
{
    std::map<std::string, int> m;
    if (args.empty())
        return m;
    std::string cmd = fontToolsPython() + " '" VELMO_TEST_TOOLS "/table_xml_lines.py'";
    for (const std::string &a : args)
        cmd += " '" + a + "'";
    std::istringstream in(commandOutput(cmd));
    for (std::string line; std::getline(in, line);) {
        const size_t sp = line.rfind(' ');
        if (sp == std::string::npos)
            continue;
        const std::string v = line.substr(sp + 1);
        m[line.substr(0, sp)] = v == "ERR" ? -1 : v == "NONE" ? -2 : std::stoi(v);
    }
    return m;
}

class ExportDamageSweep : public testing::TestWithParam<FontFace> {};

} // namespace

TEST_P(ExportDamageSweep, NoSuccessWithATableThatLostContent)
{
    const FontFace &face = GetParam();
    const bool collection = face.number >= 0;
    // The face's tables that the export reads, without its outlines (the
    // export of these blocks needs none; the files stay small).
    const auto all = fontTables(fontPath(face.file), collection ? face.number : 0);
    std::map<std::string, std::string> kept;
    for (const char *tag : {"head", "hhea", "maxp", "post", "cmap", "OS/2", "name", "GDEF", "GPOS", "GSUB", "BASE"})
        if (all.count(tag))
            kept[tag] = all.at(tag);
    const std::string dir = tempDir();
    const std::string sound = dir + "/sound.ttf";
    ASSERT_TRUE(writeFile(sound, makeFont(std::vector<std::pair<std::string, std::string>>(kept.begin(), kept.end()))));
    const struct
    {
        const char *tag;
        int mask;
    } tables[] = {{"GSUB", 8}, {"GPOS", 4}, {"GDEF", 2}, {"BASE", 1}, {"name", 16}};
    // Flips a table: collections (large tables, slow to read) fewer.
    size_t flips = (collection ? 4 : 16) / sweepStep();
    if (const char *n = getenv("VELMO_DAMAGE_FLIPS"))
        flips = std::max<size_t>(1, size_t(std::max(1, atoi(n))) / (collection ? 4 : 1));
    struct Case {
        std::string file, tag;
        int mask;
        size_t at;
        Export got;
    };
    // The read-back road's counts.
    int importedBack = 0, refused = 0, changed = 0, afms = 0, afmsRead = 0;
    size_t pairsAndAnchors = 0;
    auto readBack = [&](const std::string &file, const std::string &tag, int mask, const Export &e,
                        const std::string &fea) {
        if (!e.written)
            return;
        std::set<std::string> before, after;
        const bool gpos = tag == "GPOS";
        const std::string error = importBack(file, fea, mask, gpos ? &before : nullptr, gpos ? &after : nullptr);
        ++importedBack;
        // A file of no lookup or feature block (the table it was to hold
        // could not be read) takes nothing, and its import says so.
        const std::string text = readFile(fea);
        const bool nothing = text.find("\nfeature ") == std::string::npos && text.find("\nlookup ") == std::string::npos;
        if (nothing && (error.rfind("no table was taken from the feature file", 0) == 0 ||
                        error.find("holds no statement, only comments: the font is unchanged") != std::string::npos))
            return;
        if (!error.empty()) {
            ++refused;
            ADD_FAILURE() << file << ": the import refuses the export: " << error << "\n" << readFile(fea).substr(0, 2000);
            return;
        }
        if (!gpos)
            return;
        // The compiled GPOS holds what the export wrote: no pair or point
        // the copy lacks, and all of them where nothing was left out.
        std::vector<std::string> extra, lacking;
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(extra));
        std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(lacking));
        pairsAndAnchors += after.size();
        if (!extra.empty() || (!e.lossy && !lacking.empty())) {
            ++changed;
            ADD_FAILURE() << file << ": the import of its export changes the GPOS: " << extra.size() << " pairs or points "
                          << (extra.empty() ? "" : extra[0]) << " more, " << lacking.size() << " "
                          << (lacking.empty() ? "" : lacking[0]) << " lacking" << (e.lossy ? " (lossy)" : "");
        }
    };
    std::vector<Case> cases;
    std::vector<std::string> args;
    std::map<std::string, Export> soundExport;
    for (const auto &t : tables) {
        if (!kept.count(t.tag))
            continue;
        soundExport[t.tag] = exportTable(sound, t.mask, dir + "/sound.fea");
        // The sound face's export is written, and names no damage; it may
        // leave out what a feature file cannot hold.
        ASSERT_TRUE(soundExport[t.tag].written) << t.tag << soundExport[t.tag].log;
        EXPECT_EQ(soundExport[t.tag].log.find("is damaged"), std::string::npos) << t.tag;
        EXPECT_EQ(soundExport[t.tag].log.find("could not be read"), std::string::npos) << t.tag;
        readBack(sound, t.tag, t.mask, soundExport[t.tag], dir + "/sound.fea");
        args.push_back(sound + ":" + t.tag);
        const std::string &bytes = kept[t.tag];
        for (size_t i = 0; i < flips; ++i) {
            auto damaged = kept;
            const size_t at = bytes.size() * (2 * i + 1) / (2 * flips);
            damaged[t.tag][at] = char(damaged[t.tag][at] ^ 0xFF);
            const std::string file = dir + "/" + t.tag + "-" + std::to_string(at) + ".ttf";
            ASSERT_TRUE(
                writeFile(file, makeFont(std::vector<std::pair<std::string, std::string>>(damaged.begin(), damaged.end()))));
            cases.push_back({file, t.tag, t.mask, at, exportTable(file, t.mask, dir + "/damaged.fea")});
            args.push_back(file + ":" + t.tag);
            readBack(file, t.tag, t.mask, cases.back().got, dir + "/damaged.fea");
            if (t.mask == 16) {
                // The AFM export of a copy of a damaged 'name': written only
                // as an AFM file that reads back with every glyph.
                QZYNffOTF f(q(file), 0);
                QZYNffXNode h(&f);
                QString error;
                const std::string afm = dir + "/damaged.afm";
                captureOut([&] { error = ZEROzez::ExportAfm(h, 0, q(afm), false); });
                ++afms;
                if (error.isEmpty()) {
                    const std::string text = readFile(afm);
                    AfmRead read;
                    EXPECT_TRUE(afmCheck(text.data(), text.size(), &read)) << file << ": " << read.error;
                    EXPECT_EQ(read.glyphs.size(), size_t(f.numGlyphs(0))) << file;
                    ++afmsRead;
                } else {
                    EXPECT_NE(error.indexOf("is not written"), -1) << file << ": " << error.toStdString();
                }
            }
        }
    }
    const std::map<std::string, int> tools = toolsLines(args);
    // Whether ots-sanitize accepts the whole face with the case's byte
    // flipped.
    auto otsTakesWholeFace = [&](const Case &c) {
        auto damaged = all;
        damaged[c.tag][c.at] = char(damaged[c.tag][c.at] ^ 0xFF);
        const std::string file = dir + "/whole.ttf";
        const uint32_t version = all.count("CFF ") ? 0x4F54544F : 0x00010000;
        return writeFile(file, makeFont(std::vector<std::pair<std::string, std::string>>(damaged.begin(), damaged.end()),
                                        version)) &&
               otsSanitizes(file);
    };
    int reported = 0, whole = 0, asTheFileSays = 0, valid = 0, warned = 0, lost = 0, refusedByTools = 0;
    for (const Case &c : cases) {
        const Export &s = soundExport[c.tag];
        const int before = tools.count(sound + ":" + c.tag) ? tools.at(sound + ":" + c.tag) : -1;
        const int after = tools.count(c.file + ":" + c.tag) ? tools.at(c.file + ":" + c.tag) : -1;
        if (!c.got.success) {
            ++reported;
        } else if (c.got.lines >= s.lines) {
            ++whole;
        } else if (after >= 0 && after < before) {
            ++asTheFileSays;
        } else if (c.got.warnings > s.warnings) {
            ++warned; // a warning of the writer says what it left out
        } else if (after == before && otsTakesWholeFace(c)) {
            ++valid; // another valid value: the export follows it
        } else {
            ++lost;
            if (after < 0)
                ++refusedByTools;
            ADD_FAILURE() << c.file << ": success with " << c.got.lines << " of " << s.lines
                          << " statement lines; fontTools reads " << after << " of " << before << " lines\n"
                          << c.got.log;
        }
    }
    // The face's variation sequences out and back (no flip touches the
    // cmap: the same for every copy).
    QZYNffOTF uvsFont(q(sound), 0);
    QZYNffXNode uvsHandle(&uvsFont);
    size_t sequences = 0;
    if (ZEROzez::hasUvsCmapSubtable(uvsHandle, 0)) {
        const std::string uvs = dir + "/sound.uvs", saved = dir + "/sound-uvs.ttf";
        QString error;
        captureOut([&] {
            error = ZEROzez::ExportUvs(uvsHandle, 0, q(uvs));
            if (error.isEmpty())
                error = ZEROzez::ImportUvsFile(uvsHandle, 0, q(uvs));
            if (error.isEmpty() && uvsFont.saveAs(q(saved)) != 1)
                error = "not saved";
        });
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        const std::vector<std::string> before = sequencesOf(sound), after = sequencesOf(saved);
        EXPECT_EQ(before, after);
        sequences = after.size();
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(changed, 0);
    std::cout << face.file << " " << face.number << ": read back: " << importedBack << " exports imported, " << refused
              << " refused, " << changed << " changed (" << pairsAndAnchors << " pairs and points), " << afmsRead
              << " of " << afms << " AFM exports written and read, " << sequences << " sequences out and back\n";
    std::cout << face.file << " " << face.number << ": " << cases.size() << " damaged copies, " << reported
              << " reported, " << whole << " whole, " << asTheFileSays << " less as fontTools reads it too, " << valid << " less as a valid value changed, " << warned
              << " less with a warning, " << lost << " lost without a word (" << refusedByTools
              << " of them refused by fontTools)\n";
}

// The setup's faces: every single font, and the first face of each
// collection (the others share most of its layout tables).
std::vector<FontFace> faces()
{
    std::vector<FontFace> v;
    for (const char *file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                             "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "FreeSerif.otf", "FreeSerifBold.otf",
                             "FreeSerifItalic.otf", "FreeSerifBoldItalic.otf", "FreeSans.otf", "FreeSansBold.otf",
                             "FreeSansOblique.otf", "FreeSansBoldOblique.otf", "FreeMono.otf", "FreeMonoBold.otf",
                             "FreeMonoOblique.otf", "FreeMonoBoldOblique.otf"})
        v.push_back({file, -1});
    v.push_back({"NotoSansCJK-Regular.ttc", 0});
    v.push_back({"NotoSansCJK-Bold.ttc", 0});
    return v;
}

INSTANTIATE_TEST_SUITE_P(SetupFonts, ExportDamageSweep, testing::ValuesIn(faces()));

} // namespace test_exportdamagesweep
} // namespace
