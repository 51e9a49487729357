// The text exports read back as they were written, on fontTools-built
// fixtures (tests/tools/export_fixture.py, tests/tools/fea_cases.py): tags
// beyond ASCII left out and named, two glyphs of one name keeping their
// pairs and sequences through the feature file, the UVS file and the AFM
// file, AFM header strings in ASCII, a face beyond the file refused, no
// text on the standard output; and a font's own feature export imported
// back into the font on both compiler roads (the built-in one and
// makeotfexe where it is installed), saved, shaping as the font with every
// feature on and keeping its GDEF.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <sstream>
#include <string>
#include <vector>

#include "feakitoracle.h"
#include "otflib.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "qzynsettings.h"
#include "testfonts.h"
#include "ttcmap.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_exportreadback {

using namespace velmotest;

namespace {

// An export of the font at path by run (handle, path of the file), with its
// result and log.
struct Exported {
    std::string result, log, text;
};

Exported exported(const std::string &font, const std::string &out,
                  const std::function<QString(QZYNffXNode &, const QString &)> &run)
{
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    Exported e;
    QString r;
    e.log = captureOut([&] { r = run(h, q(out)); });
    e.result = r.toStdString();
    e.text = readFile(out);
    return e;
}

// The file imported into the font at path by run, and the font saved as
// saved; the import's result.
std::string importedInto(const std::string &font, const std::string &saved,
                         const std::function<QString(QZYNffXNode &)> &run)
{
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    QString r;
    captureOut([&] {
        r = run(h);
        if (r.isEmpty()) {
            EXPECT_EQ(f.saveAs(q(saved)), 1) << saved;
        }
    });
    return r.toStdString();
}

bool asciiOnly(const std::string &text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

// Scripts, languages and features whose tags hold bytes beyond ASCII are
// left out, each named in a warning and counted in the result; the file is
// ASCII, feaLib compiles it, and the import into the font keeps the pairs
// and ligatures of the scripts a file holds.
TEST(ExportReadBack, TagsBeyondAsciiAreLeftOutAndNamed)
{
    isolateSettings();
    const std::string font = exportFixture("tags");
    const std::string fea = tempDir() + "/tags.fea";
    const Exported e = exported(font, fea, [](QZYNffXNode &h, const QString &p) {
        return ZEROzez::ExportFeatures(h, 0, p, 31);
    });
    EXPECT_EQ(e.result.rfind("not everything was written: ", 0), 0u) << e.result;
    EXPECT_NE(e.result.find("scripts and language systems"), std::string::npos) << e.result;
    EXPECT_NE(e.result.find("1 feature of a language system"), std::string::npos) << e.result;
    for (const char *w : {"GSUB script \"\\xFF\\xFFab\": a tag a feature file cannot hold",
                          "GPOS script \"\\xFF\\xFFab\": a tag a feature file cannot hold",
                          "GSUB feature \"\\xFF\\xFFlt\" (record 1): a tag a feature file cannot hold"})
        EXPECT_NE(e.log.find(std::string("[WARNING] ") + w), std::string::npos) << w << "\n" << e.log;
    EXPECT_TRUE(asciiOnly(e.text));
    EXPECT_NE(e.text.find("# Not everything the font holds is in this file: "), std::string::npos);
    EXPECT_EQ(e.text.find("languagesystem ??"), std::string::npos) << e.text;
    const std::string compiled =
        commandOutput(tool("fea_roundtrip.py") + " compare '" + font + "' 0 '" + fea + "' GSUB,GPOS");
    EXPECT_NE(compiled.find("\ncompiled\n"), std::string::npos) << compiled;
    const std::string saved = tempDir() + "/tags-imported.ttf";
    EXPECT_EQ(importedInto(font, saved, [&](QZYNffXNode &h) { return ZEROzez::ImportFeatures(h, 0, q(fea), 31); }),
              "");
    EXPECT_EQ(fontToolsEval(saved, "[(p.Coverage.glyphs, [r.SecondGlyph for r in p.PairSet[0].PairValueRecord]) "
                                   "for p in f['GPOS'].table.LookupList.Lookup[0].SubTable]"),
              "[(['A', 'Aring'], ['B'])]");
    EXPECT_EQ(fontToolsEval(saved, "sorted(r.FeatureTag for r in f['GSUB'].table.FeatureList.FeatureRecord)"),
              "['liga']");
}

// Two glyphs of one name (the 'post' names V as W): each file writes the
// first as W and the second as glyph00003, with a warning, and reads back
// with both: the pairs A V, A W and V X come back from the feature file,
// the sequences 0056 FE00 and 0057 FE00 from the UVS file, afmLib reads the
// AFM file with every glyph.
TEST(ExportReadBack, GlyphsOfOneNameKeepTheirPairsAndSequences)
{
    isolateSettings();
    const std::string font = exportFixture("dupnames");
    const std::string dir = tempDir();
    const char *pairs = "sorted((a, r.SecondGlyph, r.Value1.XAdvance) for l in f['GPOS'].table.LookupList.Lookup "
                        "for s in l.SubTable for a, p in zip(s.Coverage.glyphs, s.PairSet) for r in p.PairValueRecord)";
    const std::string before = fontToolsEval(font, pairs);
    EXPECT_EQ(before, "[('A', 'W', -40), ('A', 'W#1', -30), ('W', 'X', -20)]");

    const Exported fea = exported(font, dir + "/dup.fea", [](QZYNffXNode &h, const QString &p) {
        return ZEROzez::ExportFeatures(h, 0, p, 31);
    });
    EXPECT_EQ(fea.result, "");
    EXPECT_NE(fea.log.find("[WARNING] 1 glyphs are named as a glyph before them: written as generated names (the first "
                           "glyph of a name keeps it): glyph 3 \"W\" as \"glyph00003\""),
              std::string::npos)
        << fea.log;
    EXPECT_NE(fea.text.find("    pos \\A \\glyph00003 <0 0 -30 0>;\n"), std::string::npos) << fea.text;
    const std::string fromFea = dir + "/dup-fea.ttf";
    EXPECT_EQ(importedInto(font, fromFea,
                           [&](QZYNffXNode &h) { return ZEROzez::ImportFeatures(h, 0, q(dir + "/dup.fea"), 31); }),
              "");
    EXPECT_EQ(fontToolsEval(fromFea, pairs), before);

    const char *sequences = "[(c, fontGlyph) for c, fontGlyph in f['cmap'].getcmap(0, 5).uvsDict[0xFE00]]";
    const std::string uvsBefore = fontToolsEval(font, sequences);
    const Exported uvs =
        exported(font, dir + "/dup.uvs", [](QZYNffXNode &h, const QString &p) { return ZEROzez::ExportUvs(h, 0, p); });
    EXPECT_EQ(uvs.result, "");
    EXPECT_NE(uvs.text.find("\n56 FE00; Registry-Ordering; W\n57 FE00; Registry-Ordering; glyph00003\n"),
              std::string::npos)
        << uvs.text;
    EXPECT_NE(uvs.log.find("[WARNING] Export UVS: 1 glyphs are written under generated names"), std::string::npos)
        << uvs.log;
    const std::string fromUvs = dir + "/dup-uvs.ttf";
    EXPECT_EQ(importedInto(font, fromUvs,
                           [&](QZYNffXNode &h) { return ZEROzez::ImportUvsFile(h, 0, q(dir + "/dup.uvs")); }),
              "");
    // The sequences as glyph ids (a sequence of a character's own glyph
    // is a default one, None, after the import's writer).
    const char *ids = "[(c, f.getGlyphID(g) if g else f.getGlyphID(f['cmap'].getBestCmap()[c])) for c, g in "
                      "f['cmap'].getcmap(0, 5).uvsDict[0xFE00]]";
    EXPECT_EQ(fontToolsEval(fromUvs, ids), fontToolsEval(font, ids)) << uvsBefore;

    const Exported afm = exported(
        font, dir + "/dup.afm", [](QZYNffXNode &h, const QString &p) { return ZEROzez::ExportAfm(h, 0, p, false); });
    EXPECT_EQ(afm.result, "");
    EXPECT_NE(afm.text.find(" N W ;"), std::string::npos);
    EXPECT_NE(afm.text.find(" N glyph00003 ;"), std::string::npos) << afm.text;
    EXPECT_NE(afm.log.find("[WARNING] Export AFM: 1 glyphs are named as a glyph before them"), std::string::npos)
        << afm.log;
    const std::string read = commandOutput(tool("afm_read.py") + " '" + dir + "/dup.afm'");
    EXPECT_EQ(read.find("\nE "), std::string::npos) << read.substr(0, 300);
    int chars = 0;
    for (size_t at = read.find("\nC "); at != std::string::npos; at = read.find("\nC ", at + 1))
        ++chars;
    EXPECT_EQ(chars, 5);
}

// AFM header strings of a 'name' with characters beyond ASCII are written
// with "?" for them, one warning naming each key; afmLib reads the file.
TEST(ExportReadBack, AfmHeaderStringsInAscii)
{
    isolateSettings();
    const std::string font = exportFixture("namebytes");
    const std::string out = tempDir() + "/namebytes.afm";
    const Exported e =
        exported(font, out, [](QZYNffXNode &h, const QString &p) { return ZEROzez::ExportAfm(h, 0, p, false); });
    EXPECT_EQ(e.result, "");
    EXPECT_TRUE(asciiOnly(e.text));
    for (const char *line : {"\nFontName Caf?Fixture-Gr?\n", "\nFullName Caf? Fixture Gr??e\n",
                             "\nFamilyName Caf? Fixture\n"})
        EXPECT_NE(e.text.find(line), std::string::npos) << line << "\n" << e.text.substr(0, 600);
    EXPECT_NE(e.log.find("[WARNING] Export AFM: characters an AFM file cannot hold (outside printable ASCII) are "
                         "written as \"?\""),
              std::string::npos)
        << e.log;
    EXPECT_NE(e.log.find("FullName \"Caf\u00e9 Fixture Gr\u00fc\u00dfe\" as \"Caf? Fixture Gr??e\""), std::string::npos)
        << e.log;
    const std::string read = commandOutput(tool("afm_read.py") + " '" + out + "'");
    EXPECT_EQ(read.find("\nE "), std::string::npos) << read.substr(0, 300);
}

// The checks the exports run before a file is put in place tell what does
// not read back: a feature text the statement parser refuses or that names
// a glyph the font's glyph-name list lacks; a UVS file whose lines the
// import's reader rejects, reads as another glyph or as fewer sequences
// than were written.
TEST(ExportReadBack, WhatDoesNotReadBackIsNamed)
{
    isolateSettings();
    const std::string font = exportFixture("dupnames");
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    const QString fea = q(tempDir() + "/check.fea");
    const struct {
        const char *text, *result;
    } texts[] = {
        {"feature kern { pos \\A \\W -40; pos \\A \\glyph00003 -30; } kern;\n", ""},
        {"# A file of comments alone\n", ""},
        {"feature kern { pos \\A \\V -40; } kern;\n", "1 of the glyphs it names are not the font's (the first: "},
        {"feature kern { pos \\A \\W -40 } kern;\n", "check.fea:1:"},
    };
    for (const auto &t : texts) {
        QString r;
        captureOut([&] { r = ZEROzez::FeatureTextReadBack(h, 0, fea, QByteArray(t.text)); });
        if (!*t.result)
            EXPECT_EQ(r.toStdString(), "") << t.text;
        else
            EXPECT_NE(r.toStdString().find(t.result), std::string::npos) << t.text << ": " << r.toStdString();
    }
    const std::string uvs = tempDir() + "/check.uvs";
    const struct {
        const char *lines;
        std::vector<CodeGID> written;
        const char *result;
    } files[] = {
        {"56 FE00; Registry-Ordering; W\n57 FE00; Registry-Ordering; glyph00003\n",
         {{0x56, 0xFE00, 2}, {0x57, 0xFE00, 3}}, ""},
        {"56 FE00; Registry-Ordering; V\n", {{0x56, 0xFE00, 2}},
         "1 of its lines do not read back (of 1 sequences written)"},
        {"56 FE00; Registry-Ordering; X\n", {{0x56, 0xFE00, 2}},
         "sequence 56 fe00 of glyph 2 reads back as 56 fe00 of glyph 4"},
        {"56 FE00; Registry-Ordering; W\n", {{0x56, 0xFE00, 2}, {0x57, 0xFE00, 3}},
         "it reads back as 1 sequences instead of 2"},
    };
    for (const auto &u : files) {
        ASSERT_TRUE(writeFile(uvs, u.lines));
        QString r;
        captureOut([&] { r = ZEROzez::UvsFileReadBack(h, 0, q(uvs), u.written); });
        EXPECT_EQ(r.toStdString(), u.result) << u.lines;
    }
}

// A face beyond the file is an error of every text export, and leaves no
// file; the exports print nothing but the log's messages.
TEST(ExportReadBack, FaceBeyondTheFileAndNothingOnTheStandardOutput)
{
    isolateSettings();
    const std::string font = fontPath("DejaVuSans.ttf");
    const std::string dir = tempDir();
    const struct {
        const char *file;
        std::function<QString(QZYNffXNode &, unsigned, const QString &)> run;
    } exports[] = {
        {"x.cha", [](QZYNffXNode &h, unsigned face, const QString &p) { return ZEROzez::ExportCha(h, face, p); }},
        {"x.uvs", [](QZYNffXNode &h, unsigned face, const QString &p) { return ZEROzez::ExportUvs(h, face, p); }},
        {"x.afm",
         [](QZYNffXNode &h, unsigned face, const QString &p) { return ZEROzez::ExportAfm(h, face, p, false); }},
        {"x.fea",
         [](QZYNffXNode &h, unsigned face, const QString &p) { return ZEROzez::ExportFeatures(h, face, p, 31); }},
    };
    for (const auto &x : exports) {
        const std::string out = dir + "/beyond-" + x.file;
        const Exported e =
            exported(font, out, [&](QZYNffXNode &h, const QString &p) { return x.run(h, 1, p); });
        EXPECT_EQ(e.result, "the file holds no font 1 (it holds 1)") << x.file;
        EXPECT_FALSE(QFile::exists(q(out))) << x.file;
    }
    // The case font holds contextual substitutions of format 1, which the
    // layout listing once reported on the standard output as unsupported.
    // (DejaVuSans's 'aalt' differs between language systems, which one
    // 'aalt' of a feature file cannot hold.)
    for (const std::string &sound : {font, feaCaseFont("contexts") + ".ttf"})
        for (const auto &x : exports) {
            if (std::string(x.file) == "x.uvs")
                continue; // neither font has variation sequences
            const Exported e = exported(sound, dir + "/" + x.file, [&](QZYNffXNode &h, const QString &p) {
                return x.run(h, 0, p);
            });
            EXPECT_EQ(e.result, sound == font && std::string(x.file) == "x.fea"
                                    ? "not everything was written: 1 feature of a language system left out (see the "
                                      "warnings)"
                                    : "")
                << sound << " " << x.file;
            std::istringstream lines(e.log);
            for (std::string l; std::getline(lines, l);)
                EXPECT_TRUE(l.empty() || l[0] == '[') << sound << " " << x.file << ": \"" << l << "\"";
        }
}

namespace {

// The shaping of the case font's strings with every feature of the font,
// as fea_shape.py reference writes it (made once a case font).
std::string shapeReference(const std::string &font, const std::string &strings)
{
    const std::string dir = tempDir();
    const std::string ref = dir + "/reference.txt";
    EXPECT_EQ(0, runCommand(tool("fea_shape.py") + " face '" + font + "' 0 '" + dir + "/bare.ttf' '" + ref +
                            "' - 1500 '" + strings + "' > /dev/null"));
    return ref;
}

} // namespace

// A font's own feature export imported back into the font on each compiler
// road, and saved: every string shapes as in the font (every feature on),
// and the tables compare as the font's (GDEF's glyph classes, mark
// attachment classes and mark glyph sets included) but for what a feature
// file cannot hold that shaping does not see (a lookup without subtables).
TEST(OwnExport, ImportsBackWholeOnBothRoads)
{
    isolateSettings();
    std::vector<QString> roads = {QString()};
    if (QFileInfo(QString::fromLatin1(kFeatureCompilerDefault)).isExecutable())
        roads.push_back(QString::fromLatin1(kFeatureCompilerDefault));
    for (const char *name : {"emptylookup", "emptypref", "nolayout", "badnames", "shadowlig", "glyphchars", "overlap"}) {
        const std::string stem = feaCaseFont(name);
        const std::string font = stem + ".ttf";
        const std::string reference = shapeReference(font, stem + ".txt");
        const std::string dir = tempDir();
        const std::string fea = dir + "/own.fea";
        const Exported e = exported(font, fea, [](QZYNffXNode &h, const QString &p) {
            return ZEROzez::ExportFeatures(h, 0, p, 31);
        });
        EXPECT_EQ(e.result, "") << name;
        for (const QString &road : roads) {
            SCOPED_TRACE(std::string(name) + (road.isEmpty() ? " (built-in)" : " (makeotfexe)"));
            uSet.setValue(kFeatureCompilerKey, road);
            const std::string saved = dir + "/imported.ttf";
            QFile::remove(q(saved));
            const std::string r = importedInto(
                font, saved, [&](QZYNffXNode &h) { return ZEROzez::ImportFeatures(h, 0, q(fea), 31); });
            uSet.setValue(kFeatureCompilerKey, QString());
            // The export of a font without layout tables holds no rule
            // (its language systems only): its import takes nothing and
            // may say so (makeotfexe's road compiles no table of it).
            if (std::string(name) == "nolayout" && !r.empty()) {
                EXPECT_TRUE(r.rfind("no table was taken from the feature file", 0) == 0 ||
                            r.find("holds no statement, only comments: the font is unchanged") != std::string::npos)
                    << r;
                continue;
            }
            ASSERT_EQ(r, "");
            const std::string shaped = commandOutput(tool("fea_shape.py") + " check '" + reference + "' '" + saved + "' 0");
            EXPECT_EQ(shaped.rfind("same ", 0), 0u) << shaped;
            // The lookup without subtables is gone: it does nothing.
            EXPECT_EQ(commandOutput(tool("fea_roundtrip.py") + " fonts '" + font + "' 0 '" + saved +
                                    "' 0 GSUB,GPOS,GDEF"),
                      std::string(name) == "emptylookup" ? "empty-lookup: GPOS_LOOKUP_00000\ncompiled\n"
                                                         : "compiled\n");
        }
    }
}

namespace {

// The export's result: exact, or beginning with the text before "*".
void expectResult(const std::string &result, const std::string &want, const std::string &name)
{
    const size_t star = want.find('*');
    if (star == std::string::npos)
        EXPECT_EQ(result, want) << name;
    else
        EXPECT_EQ(result.compare(0, star, want, 0, star), 0) << name << ": " << result;
}

} // namespace

// Fonts built by fontTools whose export once shaped otherwise after its
// import (a language that one layout table has and the other lacks, beside
// 'size' or 'aalt'), was refused or said to fail where nothing is lost
// (self-calling and cyclic chaining lookups, Macintosh names of language
// 1033, a 'post' of empty names, a GSUB of scripts only), or is damaged (a
// ScriptList inside its header, a ligature of no components): each is
// exported, imported back on the built-in road into a copy without layout
// tables and saved, and shapes as the font under every language system
// (the defaults and each feature on) with the same features in each
// system; what the file cannot hold the result names.
TEST(OwnExport, ShapesAsTheFontInEverySystemOrNamesWhatGoes)
{
    isolateSettings();
    const struct {
        const char *name, *result;
        bool systems; // the features of each system as the font's (a damaged table reads otherwise)
    } cases[] = {
        {"langgsub", "", true},
        {"langgpos", "", true},
        // (Their 'calt' of no rules left goes: it did nothing.)
        {"selfcall", "not everything was written: 2 rules calling their own lookup left out (see the warnings)", false},
        {"cycle", "not everything was written: 1 rule of a cycle of lookups left out (see the warnings)", false},
        {"macnames", "not everything was written: 2 name records left out (see the warnings)", true},
        {"emptynames", "", true},
        {"scriptsonly", "", true},
        {"glyphclasses", "", true},
        {"headerlist", "not everything was written: the 'GSUB' table could not be read (*", false},
        {"nocomponents", "not everything was written: 1 damaged rule left out (see the warnings)", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stem = feaCaseFont(c.name), font = stem + ".ttf";
        const std::string dir = tempDir(), fea = dir + "/own.fea", ref = dir + "/ref.txt", bare = dir + "/bare.ttf";
        const Exported e =
            exported(font, fea, [](QZYNffXNode &h, const QString &p) { return ZEROzez::ExportFeatures(h, 0, p, 31); });
        expectResult(e.result, c.result, c.name);
        ASSERT_EQ(0, runCommand(tool("fea_shape.py") + " langref '" + font + "' 0 '" + ref + "' '" + stem + ".txt' '" +
                                bare + "'"));
        const std::string saved = dir + "/imported.ttf";
        ASSERT_EQ(importedInto(bare, saved, [&](QZYNffXNode &h) { return ZEROzez::ImportFeatures(h, 0, q(fea), 31); }),
                  "");
        const std::string checked =
            commandOutput(tool("fea_shape.py") + " langcheck '" + ref + "' '" + saved + "' 0");
        EXPECT_EQ(checked.rfind("same ", 0), 0u) << checked << e.text;
        if (c.systems)
            EXPECT_NE(checked.find("\nsystems same\n"), std::string::npos) << checked << e.text;
    }
}

// The export of GSUB alone, or of GPOS alone, writes the font's GDEF glyph
// classes that its lookup flags and mark rules rely on (a mark no mark
// class holds, skipped by an IgnoreMarks ligature; the bases and marks of
// mark attachment): imported with the compiled GDEF into the font, the
// glyph classes are the font's and every string shapes as in the font.
TEST(OwnExport, OneTableAloneKeepsTheGlyphClassesItReliesOn)
{
    isolateSettings();
    const std::string stem = feaCaseFont("glyphclasses"), font = stem + ".ttf";
    const std::string reference = shapeReference(font, stem + ".txt");
    const char *classes = "sorted(f['GDEF'].table.GlyphClassDef.classDefs.items())";
    const std::string want = fontToolsEval(font, classes);
    for (const int mask : {8, 4}) {
        SCOPED_TRACE(mask == 8 ? "GSUB" : "GPOS");
        const std::string dir = tempDir(), fea = dir + "/one.fea";
        const Exported e = exported(font, fea, [&](QZYNffXNode &h, const QString &p) {
            return ZEROzez::ExportFeatures(h, 0, p, mask);
        });
        EXPECT_EQ(e.result, "");
        EXPECT_NE(e.text.find("@MARKS = [\\acute \\grave \\dot ];\n"), std::string::npos) << e.text;
        EXPECT_NE(e.text.find("table GDEF {\n\n    GlyphClassDef @SIMPLE, @LIGATURES, @MARKS, ;\n\n} GDEF;\n"),
                  std::string::npos)
            << e.text;
        const std::string saved = dir + "/imported.ttf";
        ASSERT_EQ(importedInto(font, saved,
                               [&](QZYNffXNode &h) { return ZEROzez::ImportFeatures(h, 0, q(fea), mask | 2); }),
                  "");
        EXPECT_EQ(fontToolsEval(saved, classes), want);
        const std::string shaped = commandOutput(tool("fea_shape.py") + " check '" + reference + "' '" + saved + "' 0");
        EXPECT_EQ(shaped.rfind("same ", 0), 0u) << shaped;
    }
}

// What the export cannot say is left out with a comment where it stood:
// the rules of a lookup calling itself or closing a cycle, the Macintosh
// records of language 1033 (with their ids), the ligature of no
// components; the language systems of no feature are comments that lose
// nothing; the names of a 'post' of empty names are generated and read
// back; 'size' is registered in GPOS's own systems, 'aalt' in GSUB's.
TEST(OwnExport, WhatAFileCannotSayIsACommentWhereItStood)
{
    isolateSettings();
    const struct {
        const char *name;
        std::vector<std::string> texts; // the file holds each
        const char *warning;            // a warning the export writes ("" none)
    } cases[] = {
        {"selfcall",
         {"# rule calling its own lookup GSUB_LOOKUP_00001 left out (a feature file cannot hold it)\n"},
         "rule calling its own lookup GSUB_LOOKUP_00001 left out"},
        {"cycle",
         {"# rule calling lookup GSUB_LOOKUP_00001, which calls this one back, left out (a feature file cannot hold a "
          "cycle of lookups)\n"},
         "which calls this lookup back, left out"},
        {"macnames",
         {"# WARNING : left out name record #", "(name id 1, platform 1, encoding 0, language 1033): ids a feature "
                                                "file cannot hold\n"},
         "a Macintosh language is 0 to 150"},
        {"emptynames", {"    sub \\A \\glyph00002 by \\glyph00003;\n"}, ""},
        {"scriptsonly",
         {"# GSUB script DFLT (1 language systems) registers no feature: not in this file (a feature file holds a "
          "system only through a feature), nothing lost\n"},
         ""},
        {"headerlist", {"# The 'GSUB' table could not be read ("}, "its ScriptList offset 2 lies inside its 10-byte header"},
        {"nocomponents",
         {"# a ligature of no components (damaged data: its component count is 0) left out\n",
          "    sub \\f \\i by \\fi;\n"},
         "of no components (damaged data: its component count is 0) left out"},
        // (TRK by its script and language statements, not declared.)
        {"langgsub",
         {"languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n#",
          "feature locl {\n    script latn ; \n    language TRK  ; \n        lookup GSUB_LOOKUP_00001;\n} locl;\n",
          "feature size {\n    parameters 100 0;\n} size;\n"},
         ""},
        {"langgpos",
         {"languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n#",
          "    script latn ; \n        lookup GPOS_LOOKUP_00000;\n    language TRK  exclude_dflt ; \n"
          "        lookup GPOS_LOOKUP_00001;\n} kern;\n",
          "feature aalt {\n# the alternates of GSUB_LOOKUP_00000, by glyph\n    sub \\A by \\A.alt;\n} aalt;\n"},
         ""},
    };
    for (const auto &c : cases) {
        const Exported e = exported(feaCaseFont(c.name) + ".ttf", tempDir() + "/said.fea",
                                    [](QZYNffXNode &h, const QString &p) { return ZEROzez::ExportFeatures(h, 0, p, 31); });
        for (const std::string &t : c.texts)
            EXPECT_NE(e.text.find(t), std::string::npos) << c.name << ": " << t << "\n" << e.text;
        if (*c.warning)
            EXPECT_NE(e.log.find(c.warning), std::string::npos) << c.name << ": " << e.log;
        EXPECT_EQ(e.log.find("registers otherwise than the font"), std::string::npos) << c.name << ": " << e.log;
    }
}

} // namespace test_exportreadback
} // namespace
