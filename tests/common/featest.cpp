// Feature files written for the tests (featest.h).
#include "featest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "featurewriter.h"
#include "libmessages.h"
#include "testfonts.h"
#include "ttbase.h"
#include "ttgdef.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "ttname.h"
#include "zynmalloc.h"

namespace velmotest {

namespace {

// Single quotes keep spaces and other special characters in a path from the shell; s must hold no
// single quote itself, since that would end the quoting.
std::string quoted(const std::string &s) { return "'" + s + "'"; }

std::string tool() { return quoted(std::string(VELMO_TEST_TOOLS) + "/fea_roundtrip.py"); }

// Slashes and spaces become underscores so that the whole path makes one file name: "/a b/c.ttf"
// with font 0 gives "glyphorder-_a_b_c.ttf-0.txt".
std::string keyOf(const std::string &path, int fontNumber)
{
    std::string k = "glyphorder-";
    for (char c : path)
        k += (c == '/' || c == ' ') ? '_' : c;
    return k + "-" + std::to_string(fontNumber) + ".txt";
}

} // namespace

std::string fontToolsGlyphOrderKey(const std::string &path, int fontNumber) { return keyOf(path, fontNumber); }

std::vector<std::string> fontToolsGlyphOrder(const std::string &path, int fontNumber)
{
    std::string out;
    const std::string cmd = fontToolsPython() + " " + tool() + " names " + quoted(path) + " " +
                            std::to_string(fontNumber) + " -";
    // The font is named as the input of the cached output. A failed command is recorded as a test
    // failure, but the function goes on and returns whatever lines out holds.
    EXPECT_TRUE(cachedCommandOutput(keyOf(path, fontNumber), cmd, {path}, &out)) << cmd;
    std::vector<std::string> names;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        names.push_back(line);
    return names;
}

// Reads the raw tables into the library's models, hands these to the overload below and frees them
// afterwards. A table that is missing from the map stays a null model, which that overload takes
// as absent.
FeaExport writeFeatureFile(const std::map<std::string, std::string> &tables, const std::vector<std::string> &names)
{
    int readStatus = 0;
    // The returned pointer goes straight into the map's string, so it holds only as long as tables
    // does. For a missing tag *len keeps its old value, so callers look at the pointer first.
    auto bytes = [&](const char *tag, uint32_t *len) -> const uint8_t * {
        auto it = tables.find(tag);
        if (it == tables.end())
            return nullptr;
        *len = uint32_t(it->second.size());
        return reinterpret_cast<const uint8_t *>(it->second.data());
    };
    // Keeps the first nonzero status only; a later failure does not replace it, and the remaining
    // tables are still read.
    auto status = [&](int st) {
        if (st != 0 && readStatus == 0)
            readStatus = st;
    };
    uint32_t len = 0;
    const uint8_t *p;
    SfntLayoutTable *gsub = nullptr, *gpos = nullptr;
    SfntGdefTable *gdef = nullptr;
    SfntBaseTable *base = nullptr;
    SfntNamingTab *name = nullptr;
    {
        // Lives only in this block, so it is gone before the overload sets up the collector that
        // fills the messages and errors of the result.
        LibMessages quiet;
        if ((p = bytes("GSUB", &len)) != nullptr)
            status(SfntExtIntGsub(p, &gsub, len));
        if ((p = bytes("GPOS", &len)) != nullptr)
            status(SfntExtIntGpos(p, &gpos, len));
        if ((p = bytes("GDEF", &len)) != nullptr)
            status(SfntExtIntGdef(p, &gdef, len));
        if ((p = bytes("BASE", &len)) != nullptr)
            status(SfntExtIntBase(p, &base, len));
        if ((p = bytes("name", &len)) != nullptr)
            status(SfntExtIntNameRaw(p, &name, len));
    }
    // The table bytes for the context subtables the model does not hold.
    uint32_t gsubLen = 0, gposLen = 0;
    // Looked up again because len was shared by all the reads above. Without a model the pointer
    // stays null and the length 0.
    const uint8_t *gsubBytes = gsub ? bytes("GSUB", &gsubLen) : nullptr;
    const uint8_t *gposBytes = gpos ? bytes("GPOS", &gposLen) : nullptr;
    // Named objects rather than temporaries, so that both last through the write call below.
    FeaLayoutTableBytes gsubRaw(true, gsubBytes, gsubLen), gposRaw(false, gposBytes, gposLen);
    FeaExport r = writeFeatureFile(gsub, gpos, names, gdef, base, name);
    // Set only now, because the overload returns a fresh FeaExport whose readStatus is 0.
    r.readStatus = readStatus;
    SfntFreeIntGsub(&gsub);
    SfntFreeIntGpos(&gpos);
    SfntFreeIntGdef(&gdef);
    SfntFreeIntBase(&base);
    SfntFreeIntName(&name);
    return r;
}

// Gathers the lookup and feature details of both layout tables first, then writes the sections one
// after the other to a memory stream. The details must be complete before the header, which takes
// those of both tables.
FeaExport writeFeatureFile(const SfntLayoutTable *gsub, const SfntLayoutTable *gpos,
                           const std::vector<std::string> &names, const SfntGdefTable *gdef,
                           const SfntBaseTable *base, const SfntNamingTab *name)
{
    FeaExport r;
    LibMessages msgs;
    // These pointers refer to the strings in names, which must stay unchanged until the last
    // writer has run. The glyph count passed to the writers is the length of this list, not a
    // number read from a table.
    std::vector<const char *> psnames;
    for (const std::string &n : names)
        psnames.push_back(n.c_str());
    const int32_t numGlyphs = int32_t(psnames.size());

    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    LANGUAGE_SYSTEM_TABLE lsGpos = {0, nullptr}, lsGsub = {0, nullptr};
    LookupDetails *ldGpos = nullptr, *ldGsub = nullptr;
    FeatureDetails *fdGpos = nullptr, *fdGsub = nullptr;
    // Ties each table to its own locals so that one loop can prepare both; kind is 2 for GPOS and
    // 1 for GSUB.
    struct Side {
        const SfntLayoutTable *t;
        LANGUAGE_SYSTEM_TABLE *ls;
        LookupDetails **ld;
        FeatureDetails **fd;
        int kind;
    } sides[2] = {{gpos, &lsGpos, &ldGpos, &fdGpos, 2}, {gsub, &lsGsub, &ldGsub, &fdGsub, 1}};
    for (Side &s : sides) {
        // An absent table keeps null details, and the calls below that are not guarded by gpos or
        // gsub get these nulls.
        if (!s.t)
            continue;
        // Comes first because FillScriptDetails below takes the filled language system table.
        fill_language_system_table(s.ls, &s.t->ScriLisTab);
        *s.ld = static_cast<LookupDetails *>(zynmalloc(sizeof(LookupDetails)));
        *s.fd = static_cast<FeatureDetails *>(zynmalloc(sizeof(FeatureDetails)));
        (*s.ld)->gsub_or_gpos = s.kind;
        (*s.fd)->gsub_or_gpos = s.kind;
        FillDetails(&s.t->FeatLisTab, &s.t->LookLisTab, &s.t->ScriLisTab, *s.ld);
        FillScriptDetails(*s.fd, &s.t->ScriLisTab, &s.t->FeatLisTab, s.ls, 4, nullptr);
    }
    char creator[] = "Velmo 3.70";
    WriteFeatureFileHeader(f, ldGpos, fdGpos, ldGsub, fdGsub, "font", creator, nullptr, nullptr, nullptr);
    if (gpos)
        setFeatureDetailsNames(fdGpos, &gpos->FeatLisTab, name);
    if (gsub)
        setFeatureDetailsNames(fdGsub, &gsub->FeatLisTab, name);
    // One list made from both tables, so the languagesystem lines come once, ahead of all lookups.
    // It is used again for the feature flags of each table and freed at the end.
    LANGUAGE_SYSTEM_TABLE *merged = feaWriteLanguageSystems(f, gsub, fdGsub, gpos, fdGpos);
    gdefMarkClasses2fea(gdef, f, numGlyphs, psnames.data());
    setLookupDetailsGdef(ldGpos, gdef);
    setLookupDetailsGdef(ldGsub, gdef);
    // Collected here because the feature details are freed after their table is written, while the
    // name table, which needs these ids, comes last.
    std::vector<uint16_t> featureNameIds;
    for (const FeatureDetails *d : {fdGpos, fdGsub})
        for (uint16_t id : feaFeatureNameIds(d))
            featureNameIds.push_back(id);
    if (gpos) {
        update_language_system_flag(merged, fdGpos);
        gpos2fea(gpos, f, numGlyphs, psnames.data(), ldGpos, 0);
        dumpFeatureDetails(fdGpos, &gpos->LookLisTab, psnames.data(), numGlyphs, f);
        // Nothing after this block uses the GPOS details; the language system tables stay until
        // the end.
        FreeLookupDetails(&ldGpos);
        freeFeatureDetails(&fdGpos);
    }
    if (gsub) {
        update_language_system_flag(merged, fdGsub);
        gsub2fea(gsub, f, psnames.data(), numGlyphs, ldGsub, 0);
        dumpFeatureDetails(fdGsub, &gsub->LookLisTab, psnames.data(), numGlyphs, f);
        FreeLookupDetails(&ldGsub);
        freeFeatureDetails(&fdGsub);
    }
    if (gdef)
        gdef2fea(gdef, f, numGlyphs, psnames.data());
    if (base)
        base2fea(base, f, numGlyphs, psnames.data());
    // Leaves out the name ids collected from the features above.
    if (name)
        name2feaSkipping(name, f, featureNameIds);
    // The stream must be closed before buf and size are read, since they are only brought up to
    // date by a flush or a close. The buffer then belongs to the caller and is released with free.
    fclose(f);
    r.text.assign(buf, size);
    free(buf);
    // Only messages that feaOmissionOf maps to a kind of 0 or more count as omissions; counts of
    // the same kind add up.
    for (const auto &m : msgs.marked)
        if (feaOmissionOf(m.first) >= 0)
            r.omitted[feaOmissionOf(m.first)] += m.second;
    // The merged table needs two steps, its contents and then the struct itself; the other two
    // structs are locals, so only their contents are freed.
    free_plansys_table(merged);
    free(merged);
    free_plansys_table(&lsGpos);
    free_plansys_table(&lsGsub);
    r.messages = msgs.text;
    r.errors = msgs.errors;
    return r;
}

std::vector<std::string> feaRoundTrip(const std::string &fontPath, int fontNumber, const std::string &feaText,
                                      const std::string &tables)
{
    const std::string dir = tempDir();
    const std::string fea = dir + "/roundtrip.fea", out = dir + "/roundtrip.txt";
    writeFile(fea, feaText);
    // Keeps a copy outside the temporary folder when the variable is set. The name comes from
    // keyOf, so it ends in ".txt.fea"; the folder must already exist.
    if (const char *keep = getenv("VELMO_FEA_KEEP"))
        writeFile(std::string(keep) + "/" + keyOf(fontPath, fontNumber) + ".fea", feaText);
    // The file name is the same for every call, so an old listing is removed first; otherwise a
    // command that never started could pass off earlier lines as its result.
    std::remove(out.c_str());
    const std::string cmd = fontToolsPython() + " " + tool() + " compare " + quoted(fontPath) + " " +
                            std::to_string(fontNumber) + " " + quoted(fea) + " " + tables + " > " + quoted(out);
    // The exit status is not looked at: callers judge by the lines, and no output gives an empty
    // list. The tables argument goes into the command unquoted, so it must hold no spaces or shell
    // characters.
    runCommand(cmd);
    std::vector<std::string> lines;
    std::istringstream in(readFile(out));
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// A line without a colon is its own kind: "compile-error: text" gives "compile-error", while
// "compiled" comes back whole.
std::string feaKind(const std::string &line)
{
    const size_t c = line.find(':');
    return c == std::string::npos ? line : line.substr(0, c);
}

size_t countOf(const std::string &text, const std::string &what)
{
    size_t n = 0;
    // Moves on by one character, not by the length of what, so "aa" is found twice in "aaa". An
    // empty what matches at every position and at the end, giving text.size() + 1.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

void PrintTo(const LayoutFace &f, std::ostream *os) { *os << f.file << " " << f.number; }

// Lists 34 single-font files as face 0 and 30 faces from four collections, 64 in all. The file
// names are string literals, so the pointers stay valid after the return.
std::vector<LayoutFace> layoutFaces()
{
    std::vector<LayoutFace> v;
    for (const char *f :
         {"DejaVuMathTeXGyre.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf", "DejaVuSans-ExtraLight.ttf",
          "DejaVuSans-Oblique.ttf", "DejaVuSans.ttf", "DejaVuSansCondensed-Bold.ttf",
          "DejaVuSansCondensed-BoldOblique.ttf", "DejaVuSansCondensed-Oblique.ttf", "DejaVuSansCondensed.ttf",
          "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-BoldOblique.ttf", "DejaVuSansMono-Oblique.ttf",
          "DejaVuSansMono.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-BoldItalic.ttf", "DejaVuSerif-Italic.ttf",
          "DejaVuSerif.ttf", "DejaVuSerifCondensed-Bold.ttf", "DejaVuSerifCondensed-BoldItalic.ttf",
          "DejaVuSerifCondensed-Italic.ttf", "DejaVuSerifCondensed.ttf", "FreeMono.otf", "FreeMonoBold.otf",
          "FreeMonoBoldOblique.otf", "FreeMonoOblique.otf", "FreeSans.otf", "FreeSansBold.otf",
          "FreeSansBoldOblique.otf", "FreeSansOblique.otf", "FreeSerif.otf", "FreeSerifBold.otf",
          "FreeSerifBoldItalic.otf", "FreeSerifItalic.otf"})
        v.push_back({f, 0});
    for (const auto &c : {std::make_pair("NotoSansCJK-Regular.ttc", 10), std::make_pair("NotoSansCJK-Bold.ttc", 10),
                          std::make_pair("NotoSerifCJK-Regular.ttc", 5), std::make_pair("NotoSerifCJK-Bold.ttc", 5)})
        for (int k = 0; k < c.second; ++k)
            v.push_back({c.first, k});
    return v;
}

// GoogleTest accepts only letters, digits and underscores in parameter names, hence the cut at the
// first dot and the removed hyphens: face 3 of "NotoSansCJK-Regular.ttc" becomes
// "NotoSansCJKRegular_3".
std::string layoutFaceName(const LayoutFace &f)
{
    std::string n = f.file;
    n = n.substr(0, n.find('.'));
    n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
    return n + "_" + std::to_string(f.number);
}

std::string longKernFeature(const std::function<std::string(unsigned glyph)> &name)
{
    std::string text = "languagesystem DFLT dflt;\n@B = [";
    // The backslash makes feaLib read the word as a glyph name even where it is also a keyword.
    for (unsigned g = 1; g <= 1000; ++g)
        text += " \\" + name(g);
    text += "];\nfeature kern {\n";
    // Glyph g gets the value -g against all of @B, so the rules run from -1 to -1000, and enum
    // spells each one out as 1,000 single pairs. The cast must come before the minus: negating the
    // unsigned 1 would give 4294967295.
    for (unsigned g = 1; g <= 1000; ++g)
        text += " enum pos \\" + name(g) + " @B " + std::to_string(-(int)g) + ";\n";
    return text + "} kern;\n";
}

} // namespace velmotest
