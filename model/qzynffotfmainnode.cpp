/*
 * Serves one font of an OpenType file to the rest of the program: its table nodes, glyph names,
 * Unicode values, outlines, embedded bitmaps and text exports. Most answers come from caches built
 * on the first query; updateFormat and invalidateInstantAccessData mark them stale, and the next
 * query rebuilds them. Outlines are read either from the glyph store of the 'CFF ' or 'glyf' node
 * or through a FreeType face opened on the file's held bytes. Both routes fill the same three
 * point buffers, so an outline lasts until the next load. Structural edits go into the sfnt
 * directory first, and affected nodes then drop their models.
 */
#include "qzynffotfmainnode.h"

#include "qzynffeblcnode.h"

#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <map>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "cfr.h"
#include "conic2bezier.h"
#include "featurewriter.h"
#include "name2gid.h"
#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfcffglyphlists.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfnamenode.h"
#include "qzynffotfnodedict.h"
#include "qzynffotfpostnode.h"
#include "qzynffotftabnode.h"
#include "qzynffselection.h"
#include "qzynffuglnode.h"
#include "qzynffvalue.h"
#include "qzynimage.h"
#include "qzynsavefile.h"
#include "ttdump.h"
#include "ttfuncautoh.h"
#include "ttname.h"
#include "ttpost.h"
#include "generated/ttpostlists.h"
#include "ttstat.h"
#include "ttutil.h"
#include "ugl.h"
#include "zqkern.h"
#include "zynmalloc.h"

#include <ft2build.h>
#include FT_BBOX_H

// FreeType's words for its error codes, from its own list of them.
static const char *ftErrorText(FT_Error error)
{
#undef FTERRORS_H_
// FreeType's error header is a list of macro calls. With these three definitions it expands to a
// switch that returns the text of the matching code. The guard has to be undefined first, as an
// earlier include of the header would otherwise leave this one empty, and the definitions have to
// stand before the include.
#define FT_ERRORDEF(e, v, s) \
    case v:                  \
        return s;
#define FT_ERROR_START_LIST switch (error) {
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
    // Reached when no entry of the list matches, as the generated switch has no default case.
    return "unknown error";
}

QZYNffOTFMainNode::QZYNffOTFMainNode(SfntData *data, QZYNffNode *parent, const char *name, int access)
    : QZYNffNode(parent, name, access), m_data(data)
{
    // NoIndex marks a missing cmap subtable for uniCode2GID. Zero would not do, since it is the
    // index of the first subtable.
    m_uni2Index = int(QZYNff::NoIndex);
    m_uni4Index = int(QZYNff::NoIndex);
    invalidateChildNodes();
    m_modifiedMark = false;
}

// Allocates the shared outline buffers on first use. The test looks at m_labels alone, so the
// three pointers must be set or cleared together: labels left behind without m_x or m_y would make
// the next call report success and the loaders write through a null pointer.
bool QZYNffOTFMainNode::pointBuffers() const
{
    if (m_labels)
        return true;
    m_labels = static_cast<int16_t *>(zynmalloc(PointBufferSize * sizeof(int16_t)));
    m_x = static_cast<float *>(zynmalloc(PointBufferSize * sizeof(float)));
    m_y = static_cast<float *>(zynmalloc(PointBufferSize * sizeof(float)));
    if (!m_labels || !m_x || !m_y) {
        // Without all three buffers no outline can be loaded: keep none.
        fifa(&m_labels);
        fifa(&m_x);
        fifa(&m_y);
        return false;
    }
    return true;
}

QZYNffOTFMainNode::~QZYNffOTFMainNode()
{
    fifa(&m_labels);
    fifa(&m_x);
    fifa(&m_y);
    m_pointCount = 0;
    closeFace();
    clearGlyphNameTable();
    clearUnicodeTable();
}

// Points the node at another font's data. Zero in m_outlineFlags means that the outline kind is
// not yet determined, which fontName checks before it trusts the stored flags. The face is closed
// as well, because it was opened on the bytes of the previous data.
void QZYNffOTFMainNode::reuse(SfntData *data)
{
    m_data = data;
    invalidateChildNodes();
    m_outlineFlags = 0;
    closeFace();
}

// Takes over a face: closeFace later releases it with FT_Done_Face. Passing the face already held
// leaves it open. m_faceBytes is not set here, so if the face reads from memory the caller has to
// keep that memory alive as long as the face.
void QZYNffOTFMainNode::setFace(FT_Face face)
{
    if (face != m_face)
        closeFace();
    m_face = face;
}

void QZYNffOTFMainNode::closeFace()
{
    ftDoneFace();
}

// Takes ownership of the array and of its strings, which clearGlyphNameTable releases with free,
// so both must come from the malloc family. Handing in the array already held changes just the
// count. Replacing another array also clears m_fontSpelled and m_cidNames, so those two are to be
// set after this call.
void QZYNffOTFMainNode::setGlyphNameTable(char **names, int count)
{
    if (names != m_glyphNames)
        clearGlyphNameTable();
    m_glyphNames = names;
    m_glyphNameCount = names ? count : 0;
}

// Drops the names together with what describes them: the spellings in m_fontSpelled and the CID
// mark belong to this table and would be wrong beside another one. The entries may be null where a
// glyph got no name, which free accepts.
void QZYNffOTFMainNode::clearGlyphNameTable()
{
    if (m_glyphNames) {
        for (int i = 0; i < m_glyphNameCount; ++i)
            free(m_glyphNames[i]);
        free(m_glyphNames);
    }
    m_glyphNames = nullptr;
    m_glyphNameCount = 0;
    m_fontSpelled.clear();
    m_cidNames = false;
}

// Takes ownership of a malloc-family array of one code per glyph. Replacing a different array goes
// through clearUnicodeTable, which also empties both code lookups and resets the subtable indices;
// they have to be filled again afterwards.
void QZYNffOTFMainNode::setUnicodeTable(uint32_t *codes, int count)
{
    if (codes != m_unicodes)
        clearUnicodeTable();
    m_unicodes = codes;
    m_unicodeCount = codes ? count : 0;
}

void QZYNffOTFMainNode::clearUnicodeTable()
{
    m_uni2Lookup.clear();
    m_uni4Lookup.clear();
    free(m_unicodes);
    m_unicodes = nullptr;
    m_unicodeCount = 0;
    m_uni2Index = int(QZYNff::NoIndex);
    m_uni4Index = int(QZYNff::NoIndex);
}

// Takes the zero-based font index from the digits in the node's name: "OTF1" gives 0 and "OTF3"
// gives 2. A bare "OTF", "OTF0" and a name whose rest is not a number give 0 too. FreeType
// receives this value as the face index.
int QZYNffOTFMainNode::fontindex() const
{
    const QByteArray n = name();
    if (n.startsWith("OTF") && n.size() > 3) {
        bool ok = false;
        const uint v = n.mid(3).toUInt(&ok, 10);
        if (ok)
            return v == 0 ? 0 : int(v - 1);
    }
    return 0;
}

// A copy of a store's glyph name as the glyph node's text gives it (Latin-1
// read, written in the local encoding); "" for none.
static char *ownGlyphName(const char *name)
{
    // Results are made with strdup even when empty, so that the name table can free its entries
    // alike. The scan avoids two string conversions for plain ASCII names.
    if (!name)
        return strdup("");
    for (const char *p = name; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return strdup(QString::fromLatin1(name).toLocal8Bit().constData());
    return strdup(name);
}

// Fills the name table from the first source found, the 'CFF ' glyph list or else the 'post' list,
// for as many glyphs as maxp counts. When the list is shorter the remaining entries stay null from
// calloc, and otfGlyphName returns null for them. For 'post' names it also notes where the font's
// spelling differs from the name shown.
void QZYNffOTFMainNode::buildGlyphNames()
{
    clearGlyphNameTable();
    bool ok = false;
    const int n = findINumber("maxp/Struct/numGlyphs", &ok);
    QZYNffList *list = nullptr;
    if (ok && n > 0) {
        list = qobject_cast<QZYNffList *>(findNode("CFF /GlyphInfo"));
        if (!list)
            list = qobject_cast<QZYNffList *>(findNode("post/List"));
    }
    if (list) {
        const bool cff = list->name() == "GlyphInfo";
        const char *field = cff ? "id" : "names";
        char **names = static_cast<char **>(std::calloc(size_t(n), sizeof(char *)));
        if (names) {
            std::vector<std::pair<unsigned, const char *>> spelled;
            // A CFF font's names come from its store (the charset, and the
            // names given since), not from loading each glyph's node, which
            // runs its charstring for the metrics.
            auto *info = cff ? qobject_cast<QZYNffCffGlyphInfoList *>(list) : nullptr;
            UGL *store = info ? static_cast<UGL *>(info->intern()) : nullptr;
            // A 'post' table's names come from its name index in one pass
            // (an element edited in its node written back first), not from
            // loading each glyph's element and reading its values.
            auto *post = cff ? nullptr : qobject_cast<QZYNffPostNameList *>(list);
            // Values edited in the list's element nodes reach the name index by this save. Without
            // it the pass below would read the names as they were before the edit.
            if (post && post->childrenBuilt())
                post->saveChildNodes();
            const SfntPostNameIndex *index = post ? static_cast<const SfntPostNameIndex *>(post->intern()) : nullptr;
            for (int j = 0; j < n && unsigned(j) < list->count(); ++j) {
                if (store) {
                    names[j] = ownGlyphName(uglGlyphName(store, int32_t(j)));
                    continue;
                }
                if (index) {
                    if (j >= int(ttpostNameIndexCount(index)))
                        break;
                    const int32_t nid = ttpostNameIndexIndex(index, int32_t(j));
                    names[j] = ownGlyphName(ttpostNameByIndex(index, nid, ".notdef"));
                    const char *font = ttpostFontNameByIndex(nid);
                    // Only differing spellings are kept. As the loop runs through the glyphs in
                    // ascending order, the pairs come out sorted by glyph, and fontGlyphName
                    // depends on that for its binary search.
                    if (font && names[j] && std::strcmp(font, names[j]) != 0)
                        spelled.emplace_back(unsigned(j), font);
                    continue;
                }
                // The slow way, for a list whose model is not at hand: loading an element fills
                // the value nodes that the list shares between its elements, so the value has to
                // be read before the next load.
                if (!list->load(unsigned(j)))
                    break;
                names[j] = strdup(list->value(unsigned(j), field).toLocal8Bit().constData());
                if (!cff) {
                    bool ok = false;
                    const int nid = list->value(unsigned(j), "glyphNameIndex").toInt(&ok);
                    const char *font = ok ? ttpostFontNameByIndex(nid) : nullptr;
                    if (font && names[j] && std::strcmp(font, names[j]) != 0)
                        spelled.emplace_back(unsigned(j), font);
                }
            }
            // The table is installed before the spellings and the CID mark, since installing it
            // clears both.
            setGlyphNameTable(names, n);
            m_fontSpelled = std::move(spelled);
            m_cidNames = cff && (updateTypeFlags() & 4) != 0;
        }
    }
    // Set even when no names were found. A font without names is then searched once and not again
    // for each glyph asked, until invalidateInstantAccessData clears the mark.
    m_namesBuilt = true;
}

// Gives the font's own name from the table, building it on the first call. The result is null for
// a font without names, a glyph without one or an index past the table. The pointer belongs to the
// table and ends with the next rebuild.
const char *QZYNffOTFMainNode::otfGlyphName(unsigned glyph)
{
    if (!m_namesBuilt)
        buildGlyphNames();
    return m_glyphNames && glyph != 0xFFFFFFFFu && glyph < unsigned(m_glyphNameCount) ? m_glyphNames[glyph] : nullptr;
}

// Picks the name to show in a fixed order: the conversion table's PostScript name where the file
// names glyphs that way, the font's own name, a name made from the Unicode value, then the index.
// Code 0x41 gives "uni0041", 0x1F600 gives "uni0001F600", and glyph 12 without a code gives
// "GID12". Made names share one buffer, which the next made name overwrites, so a caller that
// keeps a name must copy it.
const char *QZYNffOTFMainNode::gid2name(unsigned glyph)
{
    if (glyph == 0xFFFFFFFFu) {
        std::strcpy(m_generatedName, ".noindex.");
        return m_generatedName;
    }
    const QZYNffOTF *file = QZYNffOTF::OTFNode(this);
    if (file && file->chaNamesGlyphs())
        if (const char *ps = chaPSName(glyph))
            return ps;
    if (const char *own = otfGlyphName(glyph))
        return own;
    const int32_t code = uniCode(glyph);
    if (code > 0xFFFF)
        std::snprintf(m_generatedName, sizeof m_generatedName, "uni%08X", unsigned(code));
    else if (code > 0)
        std::snprintf(m_generatedName, sizeof m_generatedName, "uni%04X", unsigned(code));
    else
        std::snprintf(m_generatedName, sizeof m_generatedName, "GID%d", int(glyph));
    return m_generatedName;
}

// Gives the name used for feature files and glyph-name lists. Unlike gid2name it uses the font's
// own spelling from m_fontSpelled, "cid" names for CID-keyed fonts and fontTools' names for fonts
// without any. With given set, store is taken as the glyph store even when null, which spares a
// loop over the glyphs one node lookup each.
const char *QZYNffOTFMainNode::fontGlyphName(unsigned glyph, QZYNffNode *store, bool given)
{
    const char *own = otfGlyphName(glyph);
    if (!own) {
        // A font without names (post format 3): the names fontTools makes
        // from the cmap (gid2name's "uni%08X" would read as two characters,
        // and "GID%d" no other tool knows).
        if (glyph == 0xFFFFFFFFu)
            return gid2name(glyph);
        const QZYNffOTF *file = QZYNffOTF::OTFNode(this);
        if (file && file->chaNamesGlyphs())
            if (const char *ps = chaPSName(glyph))
                return ps;
        return fontToolsGlyphName(glyph);
    }
    if (m_cidNames) {
        auto *u = qobject_cast<QZYNffUGLNode *>(given ? store : uglNode());
        const int32_t cid = u ? u->gid2cid(int32_t(glyph)) : -1;
        if (cid == 0)
            return ".notdef";
        if (cid > 0) {
            // "cid%05d", formatted by hand: the glyph-name list asks this
            // for every glyph of a CID-keyed font.
            char digits[12];
            int n = 0;
            // Digits are collected from the lowest up, at least five of them, and written out in
            // reverse: 42 gives "cid00042" and 123456 gives "cid123456". A 32-bit number has at
            // most ten digits, so digits cannot overflow.
            for (uint32_t v = uint32_t(cid); v || n < 5; v /= 10)
                digits[n++] = char('0' + v % 10);
            char *out = m_generatedName;
            *out++ = 'c', *out++ = 'i', *out++ = 'd';
            while (n)
                *out++ = digits[--n];
            *out = '\0';
            return m_generatedName;
        }
        return own;
    }
    auto at = std::lower_bound(m_fontSpelled.begin(), m_fontSpelled.end(), glyph,
                               [](const std::pair<unsigned, const char *> &e, unsigned g) { return e.first < g; });
    return at != m_fontSpelled.end() && at->first == glyph ? at->second : own;
}

// Builds the whole list on the first call, because a repeated name gets a suffix that depends on
// the glyphs before it. An empty vector means not built. An index past the list falls back to
// gid2name.
const char *QZYNffOTFMainNode::fontToolsGlyphName(unsigned glyph)
{
    if (m_fontToolsNames.empty()) {
        // For each glyph the lowest code over the accepted subtables is kept, with 0xFFFFFFFF for
        // none. A glyph reached by 0x20 and 0xA0 is thus named after 0x20, whichever subtable or
        // order the two come in.
        const int n = std::max(0, findINumber("maxp/Struct/numGlyphs"));
        std::vector<uint32_t> lowest(size_t(n), 0xFFFFFFFFu);
        const SfntFullCmapTable *t = cmaptable();
        for (uint32_t s = 0; t && t->pSfntFullCmapSubtbl && s < t->NumTables; ++s) {
            const SfntFullCmapSubtbl &sub = t->pSfntFullCmapSubtbl[s];
            // The subtables fontTools takes as Unicode (a format 14 maps
            // sequences, no characters).
            if (sub.format == 14 || !(sub.platID == 0 || (sub.platID == 3 && (sub.encoID == 0 || sub.encoID == 1 ||
                                                                                sub.encoID == 10))))
                continue;
            const CodeGIDList &l = sub.glyphMapping;
            for (uint32_t i = 0; l.pCode && i < l.numCodes; ++i)
                if (l.pCode[i].gid != 0 && l.pCode[i].gid < n)
                    lowest[l.pCode[i].gid] = std::min(lowest[l.pCode[i].gid], l.pCode[i].code);
        }
        // At least one entry is made even for a font with no glyphs: the next line writes entry 0,
        // and an empty vector would count as not yet built.
        m_fontToolsNames.resize(size_t(std::max(1, n)));
        m_fontToolsNames[0] = ".notdef";
        std::map<std::string, int> uses;
        char made[32];
        for (int g = 1; g < n; ++g) {
            const uint32_t code = lowest[size_t(g)];
            if (code == 0xFFFFFFFFu) {
                std::snprintf(made, sizeof made, "glyph%05d", g);
                m_fontToolsNames[size_t(g)] = made;
                continue;
            }
            // The codes are searched by bisection, so the table must stay in ascending order and
            // its names in the same order, as the position in one is used as the index in the
            // other.
            const uint16_t *agl = std::lower_bound(ttpost_aglfn_codes, ttpost_aglfn_codes + TTPOST_NUM_AGLFN, code);
            if (agl != ttpost_aglfn_codes + TTPOST_NUM_AGLFN && *agl == code)
                m_fontToolsNames[size_t(g)] = ttpost_aglfn_names[agl - ttpost_aglfn_codes];
            else {
                std::snprintf(made, sizeof made, code > 0xFFFF ? "u%X" : "uni%04X", unsigned(code));
                m_fontToolsNames[size_t(g)] = made;
            }
            // Two glyphs can share their lowest code when different subtables map it differently.
            // The first keeps the plain name and the later ones are numbered from 1: "A",
            // "A.alt1", "A.alt2". The count is kept under the unsuffixed name, as it is taken
            // before the suffix is added.
            const int use = ++uses[m_fontToolsNames[size_t(g)]];
            if (use > 1)
                m_fontToolsNames[size_t(g)] += ".alt" + std::to_string(use - 1);
        }
    }
    return glyph < m_fontToolsNames.size() ? m_fontToolsNames[glyph].c_str() : gid2name(glyph);
}

// Looks up a PostScript name in the file's conversion table, by glyph index if the table has a
// column for that, otherwise by the glyph's Unicode value. Key ids count as present when above
// zero. Null means that there is no name or no usable column.
const char *QZYNffOTFMainNode::chaPSName(unsigned glyph)
{
    QZYNffOTF *file = QZYNffOTF::OTFNode(this);
    if (!file || file->chaPSNameKeyId() <= 0)
        return nullptr;
    CHALIST *table = file->chaList();
    const char *gidKey = file->chaGidKey();
    const int32_t gidKeyId = table && gidKey ? chakeyid(*table, gidKey) : -1;
    if (gidKeyId > 0)
        return file->chaConvertNumber(gidKeyId, file->chaPSNameKeyId(), glyph);
    if (file->chaUnicodeKeyId() > 0) {
        const int32_t code = uniCode(glyph);
        return code > 0 ? file->chaConvertNumber(file->chaUnicodeKeyId(), file->chaPSNameKeyId(), uint32_t(code))
                        : nullptr;
    }
    return nullptr;
}

// Searches the table from the front, so of several glyphs with one name the lowest index is
// returned. The wanted name is turned into the local 8-bit encoding first, because the table's
// names are held in that form.
ZYNGid QZYNffOTFMainNode::otfGlyphName2gid(const QString &name)
{
    if (!m_namesBuilt)
        buildGlyphNames();
    const QByteArray wanted = name.toLocal8Bit();
    for (int i = 0; m_glyphNames && i < m_glyphNameCount; ++i)
        if (m_glyphNames[i] && wanted == m_glyphNames[i])
            return zynGidNumber(unsigned(i));
    return zynGidNone();
}

// Appends the shown name and, on request, a remark on where it comes from. The origin is told by
// comparing pointers, not text: a name in m_generatedName is a different address from the table
// entry even if it reads the same.
void QZYNffOTFMainNode::printGlyphName(QString &text, unsigned glyph, bool remark)
{
    const char *name = gid2name(glyph);
    text += QString::fromLatin1(name);
    if (!remark)
        return;
    const QZYNffOTF *file = QZYNffOTF::OTFNode(this);
    if (file && file->chaNamesGlyphs()) {
        text += name == chaPSName(glyph) ? tr(", PSName") : tr(", PSName missing");
        return;
    }
    // Names built from the Unicode value or the index get no remark.
    if (name != otfGlyphName(glyph))
        return;
    // The font's own name, checked against the predefined charsets.
    const int32_t set = ttpostCharSet(int32_t(glyph), name);
    static const char *const sets[] = {nullptr,
                                       QT_TR_NOOP(", ISOAdobe"),
                                       QT_TR_NOOP(", Expert"),
                                       QT_TR_NOOP(", ISOAdobe or Expert"),
                                       QT_TR_NOOP(", Expert Subset"),
                                       QT_TR_NOOP(", ISOAdobe or Expert Subset"),
                                       QT_TR_NOOP(", Expert or Expert Subset"),
                                       QT_TR_NOOP(", ISOAdobe or Expert or Expert Subset")};
    if (set == 0) {
        text += tr(", GID %1 out of charset range").arg(glyph);
    } else if (set >= 1 && set <= 7) {
        // Sets 1 to 7 have a ready text at their own index. For 8 the branch below names instead
        // what each predefined charset holds at this glyph index, leaving out those without a name
        // there.
        text += tr(sets[set]);
    } else if (set == 8) {
        const int32_t g = int32_t(glyph);
        if (const char *n = ttpostISOAdobeName(g))
            text += tr(", iso=%1").arg(QString::fromLatin1(n));
        if (const char *n = ttpostExpertName(g))
            text += tr(", exp=%1").arg(QString::fromLatin1(n));
        if (const char *n = ttpostExpertSubsetName(g))
            text += tr(", sub=%1").arg(QString::fromLatin1(n));
    }
}

// Returns a separate copy of each name, to be released with freeCStringNameList and the same
// count. Copies are needed because consecutive names may share m_generatedName. If memory runs
// out, the copies made so far are freed and the caller gets null with a count of 0.
char **QZYNffOTFMainNode::allocCStringNameList(int32_t &count, bool fontNames)
{
    count = findINumber("maxp/Struct/numGlyphs");
    if (count < 0)
        count = 0;
    char **names = static_cast<char **>(zynmalloc(size_t(count) * sizeof(char *)));
    if (!names) {
        count = 0;
        return nullptr;
    }
    // (The glyph store node once, not a lookup a glyph.)
    if (fontNames && !m_namesBuilt)
        buildGlyphNames();
    // m_cidNames is valid only after the name table is built, hence the build just before. The
    // store is looked up here once and marked as given in the loop.
    QZYNffNode *store = fontNames && m_cidNames ? uglNode() : nullptr;
    for (int32_t i = 0; i < count; ++i) {
        names[i] = strdup(fontNames ? fontGlyphName(unsigned(i), store, store != nullptr) : gid2name(unsigned(i)));
        if (!names[i]) {
            freeCStringNameList(names, i);
            count = 0;
            return nullptr;
        }
    }
    return names;
}

void QZYNffOTFMainNode::freeCStringNameList(char **names, int32_t count)
{
    if (!names)
        return;
    for (int32_t i = 0; i < count; ++i)
        free(names[i]);
    free(names);
}

// Marks the derived data stale without rebuilding it. The name and Unicode tables stay allocated
// until their next build frees them, so pointers handed out earlier end there. The fontTools names
// are swapped with an empty vector, which returns their memory and also marks them as not built.
void QZYNffOTFMainNode::invalidateInstantAccessData()
{
    std::vector<std::string>().swap(m_fontToolsNames);
    m_namesBuilt = false;
    m_unicodeBuilt = false;
    m_complianceKnown = false;
}

// Labels ask for the compliance on every repaint; the walk over the glyph
// list is made once.
int32_t QZYNffOTFMainNode::cffCharsetCompliance()
{
    // Both compliance values are worked out in one go and share one mark, so they become stale
    // together. Without a glyph store both are -1, and that answer is kept too.
    if (!m_complianceKnown) {
        UGL *glyphs = glyphlist();
        m_charsetCompliance = glyphs ? uglCffCharsetCompliance(glyphs) : -1;
        m_encodingCompliance = glyphs ? uglCffEncodingCompliance(glyphs) : -1;
        m_complianceKnown = true;
    }
    return m_charsetCompliance;
}

int32_t QZYNffOTFMainNode::cffEncodingCompliance()
{
    // Called for its effect: it refreshes both stored values when they are stale, and its own
    // result is not needed here.
    cffCharsetCompliance();
    return m_encodingCompliance;
}

// Gives the path step under which a table's node is found. Known tags take the name from the tag
// table, which can differ from the tag's text. For others the four characters are used, with '/',
// '#' and NUL replaced by '_': a tag reading "a/b " becomes "a_b ". The replacement keeps such a
// name from being split as a path or read as an element index.
QByteArray QZYNffOTFMainNode::tableNodeName(uint32_t tag)
{
    if (const QZYNffOTFTabNode::TagEntry *row = QZYNffOTFTabNode::tagEntry(tag))
        return row->nodeName;
    char buf[5] = {0, 0, 0, 0, 0};
    int32ToStr(int32_t(tag), buf);
    // A '/' or NUL in a damaged tag cannot be a path step.
    for (int i = 0; i < 4; ++i)
        if (buf[i] == '/' || buf[i] == '#' || buf[i] == '\0')
            buf[i] = '_';
    return QByteArray(buf, 4);
}

// Brings the children in line with the directory. Nodes that exist are refreshed, which keeps
// pointers held elsewhere usable, and the missing ones are created as children of this node. The
// header and entry lists come first, then one node per directory entry.
void QZYNffOTFMainNode::updateChildNodes()
{
    prepareUpdate();
    if (m_data && m_data->SDHead) {
        if (QZYNffOTFDirHeader *h = getChildNode<QZYNffOTFDirHeader>("TDHeader")) {
            h->setHeader(m_data->SDHead);
            h->invalidateChildNodes();
            updateChild(h);
        } else {
            new QZYNffOTFDirHeader(m_data->SDHead, this, "TDHeader", 0);
        }
        if (QZYNffOTFTDList *l = getChildNode<QZYNffOTFTDList>("TDEntry")) {
            l->setIntern(m_data);
            updateChild(l);
        } else {
            new QZYNffOTFTDList(m_data, this, 0);
        }
        const uint32_t n = SfntNumEntries(m_data);
        for (uint32_t i = 0; i < n; ++i)
            loadTableNode(&m_data->SDHead->SDEntries[i]);
    }
    finishUpdate();
}

// Saves children whose own nodes are built, and also table nodes that are marked modified though
// they have no built children, as an edit can sit in the table node itself.
void QZYNffOTFMainNode::saveChildNodes()
{
    for (QZYNffNode *c : childNodes(2))
        if (c->childrenBuilt() || (c->isModified() && qobject_cast<QZYNffOTFTabNode *>(c)))
            c->saveChildNodes();
}

// Ensures that the entry's table has a node. An existing child counts only if it really is a table
// node; another kind of child of the same name does not stop a table node from being created.
void QZYNffOTFMainNode::loadTableNode(SfntDirEntry *entry)
{
    if (!entry)
        return;
    const QZYNffOTFTabNode::TagEntry *row = QZYNffOTFTabNode::tagEntry(entry->tag);
    const QByteArray n = row ? QByteArray(row->nodeName) : tableNodeName(entry->tag);
    if (QZYNffNode *c = getChildNode(n.constData())) {
        if (qobject_cast<QZYNffOTFTabNode *>(c)) {
            updateChild(c);
            return;
        }
    }
    QZYNffOTFTabNode::createTableNode(entry->tag, this, 0);
}

// Works out the outline kind and stores it: 1 for 'glyf', 2 for name-keyed CFF, 6 for CID-keyed
// CFF, 8 for CFF2 and the top bit alone when there is none. Six contains the CFF bit, so a test
// for 2 covers both CFF kinds and a test for 4 picks out the CID-keyed ones.
int QZYNffOTFMainNode::updateTypeFlags()
{
    // The glyph store decides once it is read. Before, a 'CFF ' table's
    // header and first Top DICT tell name-keyed from CID-keyed (the store is
    // read for it only when they cannot); a 'glyf' node always holds 'glyf'
    // outlines, so its store is not read just for the flags.
    QZYNffUGLNode *u = qobject_cast<QZYNffUGLNode *>(m_data ? uglNode() : nullptr);
    uint32_t type = u && u->intern() ? u->uglFontType() : 0;
    if (!type && u && u->tag() == 0x43464620u) { // 'CFF '
        SfntDirEntryPtr e = nullptr;
        const int kind = SfntGetTabPtr(m_data, 0x43464620u, &e) && e ? cfrFontKind(e->ExtTable, e->length) : 0;
        type = kind == 2 ? UGL_FONT_CFFCID : kind == 1 ? UGL_FONT_CFF : uglTargetFontType(u->glyphlist());
    }
    if (type == UGL_FONT_GLYF) {
        m_outlineFlags = 1;
    } else if (type == UGL_FONT_CFF) {
        m_outlineFlags = 2;
    } else if (type == UGL_FONT_CFFCID) {
        m_outlineFlags = 6;
    } else if (!m_data) {
        m_outlineFlags = int(0x80000000u);
    } else {
        SfntDirEntryPtr e = nullptr;
        if (SfntGetTabPtr(m_data, 0x676C7966u, &e)) // 'glyf'
            m_outlineFlags = 1;
        else if (SfntGetTabPtr(m_data, 0x43464620u, &e) && !u) // 'CFF ' without its node
            m_outlineFlags = 2;
        else if (SfntGetTabPtr(m_data, 0x43464632u, &e)) // 'CFF2': shown through FreeType, not edited
            m_outlineFlags = 8;
        else
            m_outlineFlags = int(0x80000000u);
    }
    return m_outlineFlags;
}

// 'CFF ' is tried before 'glyf', so a font that has both is handled as a CFF font wherever this
// node is asked for.
QZYNffNode *QZYNffOTFMainNode::uglNode()
{
    if (QZYNffUGLNode *cff = qobject_cast<QZYNffUGLNode *>(findNode("CFF ", 3)))
        return cff;
    return qobject_cast<QZYNffUGLNode *>(findNode("glyf", 3));
}

// Explains why the outline table could not be read. An empty string means that it was read, or
// that the font has neither table. The first table found decides, in the same order as in uglNode.
// A table not yet converted is converted here, because its status means nothing before that.
QString QZYNffOTFMainNode::outlinesUnread()
{
    for (const char *tag : {"CFF ", "glyf"}) {
        auto *table = qobject_cast<QZYNffOTFTabNode *>(findNode(tag, 3));
        if (!table)
            continue;
        if (!table->intern() && table->loadStatus() == 0)
            table->updateChildNodes();
        const int16_t status = table->loadStatus();
        if (status == 0)
            return QString();
        return tr("its '%1' table cannot be read: %2 (%3)")
            .arg(QString::fromLatin1(tag), QString::fromLatin1(table->conversionStatusText(status)))
            .arg(status);
    }
    return QString();
}

UGL *QZYNffOTFMainNode::glyphlist()
{
    QZYNffUGLNode *u = qobject_cast<QZYNffUGLNode *>(uglNode());
    return u ? u->glyphlist() : nullptr;
}

// Recomputes the checksums and lays the tables out in directory order. The first one starts after
// the 12-byte header and 16 bytes per entry, at 172 for ten tables. Each takes its length rounded
// up to a multiple of four, so one of 5 bytes moves the next by 8, while the length field keeps
// the 5.
void QZYNffOTFMainNode::calctablechecksums()
{
    const uint32_t n = SfntNumEntries(m_data);
    if (!n)
        return;
    uint32_t offset = 12 + 16 * n;
    for (uint32_t i = 0; i < n; ++i) {
        SfntDirEntry &e = m_data->SDHead->SDEntries[i];
        e.checkSum = e.ExtTable ? CalcTableChecksum(e.ExtTable, e.length) : 0;
        e.offset = offset;
        offset += (e.length + 3) & ~3u;
    }
}

void QZYNffOTFMainNode::fixupNode(int mode)
{
    if (mode > 0)
        calctablechecksums();
}

// Spreads a change notice to the caches and the child nodes. A path equal to this node's own, or
// no path where the node's own is empty, makes everything stale. A change below the cmap subtable
// list affects the Unicode tables alone.
void QZYNffOTFMainNode::updateFormat(const char *path)
{
    // The caller may pass a pointer into a node's own path, as removeChildNode does, so the text
    // is copied before anything is invalidated. Null is kept apart from an empty path, since the
    // copy of null is empty too.
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    const QByteArray own = *nodepath();
    if ((path && own == path) || (!path && own.isEmpty())) {
        invalidateChildNodes();
        invalidateInstantAccessData();
    }
    if (path && std::strstr(path, "cmap/List"))
        m_unicodeBuilt = false;
    QZYNffNode::updateFormat(path);
}

// Removes a table from the directory for a table node, and leaves other children to the base
// class. Offsets and checksums are then renewed for a mode above 0, and the notice with this
// node's path makes the children and caches follow the changed directory.
void QZYNffOTFMainNode::removeChildNode(const char *path, int mode, bool notify)
{
    const char *n = QZYNff::nodeName(path);
    QZYNffOTFTabNode *t = qobject_cast<QZYNffOTFTabNode *>(getChildNode(n));
    if (!t) {
        QZYNffNode::removeChildNode(path, mode, notify);
        return;
    }
    if (m_data) {
        // Fonts of a collection can share one table buffer. While another font still holds it, the
        // entry alone is removed; freeing the bytes would leave that font with a dangling pointer.
        SfntDirEntryPtr e = nullptr;
        if (SfntGetTabPtr(m_data, t->tag(), &e) && TTCBufferHolders(QZYNffOTF::collectionOf(this), e->ExtTable) > 1)
            SfntRemoveTableNoFreeExtTable(m_data, t->tag());
        else
            SfntRemoveTable(m_data, t->tag());
    }
    fixupNode(mode);
    if (notify && mode > 0)
        updateFormat(nodepath()->constData());
}

// Accepts a clipboard block if this node may be changed and the block was copied from under a node
// of the same kind. The key paths are compared and not the paths themselves, because source and
// target can be different nodes.
bool QZYNffOTFMainNode::canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &)
{
    if (!clipboard || clipboard->count() == 0 || !(access() & 2))
        return false;
    const QByteArray blockParent = QZYNff::parentPathBA(clipboard->dataname(), true);
    return QZYNffOTF::otfkeypath(blockParent.constData()) == QZYNffOTF::otfkeypath(nodepath()->constData());
}

void QZYNffOTFMainNode::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &)
{
    const char *blockName = clipboard.dataname();
    if (!blockName)
        return;
    const QByteArray last = QZYNff::nodeName(blockName);
    QZYNffOTFTabNode *existing = qobject_cast<QZYNffOTFTabNode *>(getChildNode(last.constData()));
    const char *data = nullptr;
    unsigned len = 0;
    clipboard.getdata(&data, &len);
    const uint32_t tag = QZYNffOTF::tableTag(blockName);
    if (tag == 0 || (!data && len > 0))
        return;
    // The buffer is rounded up to a multiple of four, so 5 bytes get a buffer of 8, while the
    // table is still registered with its real length. An empty table gets one byte, so that null
    // means nothing but a lack of memory.
    const uint32_t padded = (len + 3) & ~3u;
    uint8_t *bytes = static_cast<uint8_t *>(zynmalloc(padded ? padded : 1));
    if (!bytes) {
        QZYNApplication::uWarning(
            tr("[ERROR] Not enough memory to paste clipboard data \"%1\".").arg(QString::fromLatin1(blockName)), true);
        return;
    }
    if (len)
        std::memcpy(bytes, data, len);
    // The new table goes in before the old one is released: a failure keeps it.
    const int16_t status = m_data ? QZYNffOTFTabNode::putFontTable(this, m_data, tag, bytes, len) : int16_t(TT_SYNTAX_ERR);
    // On success the directory has taken over the buffer, so the function returns before the free
    // at its end. An open node of the table still holds a model made from the replaced bytes; it
    // is dropped along with the node's children and modified mark, so that the node reads the new
    // table.
    if (status == 0) {
        if (existing) {
            existing->releaseIntern();
            existing->invalidateChildNodes();
            existing->setModified(false);
        }
        return;
    }
    QZYNApplication::uWarning(tr("[ERROR] The '%1' table cannot be pasted into the font, error code %2.")
                                  .arg(QString::fromLatin1(last), QZYN::ttStatus(int16_t(status))),
                              true);
    // A refused buffer still belongs to this function.
    std::free(bytes);
}

void QZYNffOTFMainNode::dumpToFile(const char *name)
{
    int16_t status = TT_SYNTAX_ERR;
    if (m_data) {
        status = dumpfileheader(m_data, name);
        if (status == 0)
            status = ttdumpdir(m_data, name);
    }
    if (status != 0)
        QZYNApplication::uWarning(tr("[ERROR] The text dump of node \"%1\" failed, error code %2.")
                                      .arg(QString::fromLatin1(*nodepath()), QZYN::ttStatus(status)),
                                  true);
}

bool QZYNffOTFMainNode::exportFile(const QString &path, const char *format)
{
    if (format && std::strcmp(format, "cha") == 0)
        return writeCHAFile(path);
    if (format && std::strcmp(format, "n2g") == 0)
        return writeN2GFile(path);
    return false;
}

// Writes a header, one line per glyph and a footer through a temporary file
// beside the target, which replaces the target only when all was written.
template <typename Line>
static bool writeGlyphLines(const QString &path, const char *header, int count, const char *footer, Line line)
{
    QZYNSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QZYNApplication::uWarning(QStringLiteral("[ERROR] %1.").arg(file.failure()), true);
        return false;
    }
    QTextStream out(&file);
    out << header;
    QString text;
    for (int i = 0; i < count; ++i) {
        text.clear();
        line(unsigned(i), text);
        out << text << '\n';
    }
    out << footer;
    // Text still waiting in the stream is pushed out before the status is checked. A full disk may
    // show up only at this point, and the file must not be committed then.
    out.flush();
    if (out.status() != QTextStream::Ok)
        file.cancelWriting();
    if (!file.commit()) {
        QZYNApplication::uWarning(QStringLiteral("[ERROR] %1.").arg(file.failure()), true);
        return false;
    }
    return true;
}

// Writes a character table of one line per glyph: index, code in hexadecimal, shown name and, for
// codes 1 to 255, the decimal code. Glyph 36 with code 0x41 and the name A gives "36;x0041;A;65;",
// and glyph 45 with code 0x3B1 named alpha gives "45;x03b1;alpha;". A code of 0 or -1 means none
// and leaves its field empty.
bool QZYNffOTFMainNode::writeCHAFile(const QString &path)
{
    const int n = std::max(0, findINumber("maxp/Struct/numGlyphs"));
    return writeGlyphLines(path, "Version 002.000\nStarttable\nGlyInd;UNINum;PSName;ANNum\n", n, "Endtable\n",
                           [this](unsigned i, QString &text) {
                               const int32_t code = uniCode(i);
                               text += QString::number(i) + ';';
                               if (code != 0 && code != -1)
                                   text += 'x' + QString("%1").arg(uint32_t(code), 4, 16, QChar('0'));
                               text += ';' + QString::fromLatin1(gid2name(i)) + ';';
                               if (code >= 1 && code <= 255)
                                   text += QString::number(code) + ';';
                           });
}

// Appends a glyph name as the list's text stream writes it: the name read
// as Latin-1, written in the local encoding (plain ASCII as it is).
static void appendListName(QByteArray &out, const char *name)
{
    if (!name)
        return;
    for (const char *p = name; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80) {
            out += QString::fromLatin1(name).toLocal8Bit();
            return;
        }
    out += name;
}

namespace {

// Whether the list's text holds a name as it is (ASCII: the local 8-bit
// form of the Latin-1 reading is the name itself).
bool asciiName(const char *n)
{
    for (; *n; ++n)
        if (static_cast<unsigned char>(*n) >= 0x80)
            return false;
    return true;
}

// The lines of the glyph-name list of the font node's glyphs (own names,
// written names, shown names), each handed to line without its line end;
// with entry, a line of names that are one word each of ASCII handed to it
// as names instead (line when it takes them not).
template <typename Own, typename Shown, typename Line, typename Entry>
void n2gLines(int n, Own own, const GlyphNameSubstitutes &written, Shown shown, Line line, Entry entry)
{
    QByteArray out;
    for (int i = 0; i < n; ++i) {
        const std::string &font = own[size_t(i)], &feature = written.names[size_t(i)];
        // The pointer can refer to the node's shared name buffer, so it is used within this round
        // of the loop and not kept. The font's names must already be copied in own before the loop
        // starts.
        const char *seen = shown(unsigned(i));
        {
            // The first name is the font's own unless it is empty or too long, in which case the
            // feature name takes its place. Aliases are added only where they differ from the
            // names before them, so there are at most two and the array cannot overflow.
            const bool longName = font.size() > kFeaMaxGlyphName || font.empty();
            const char *first = longName ? feature.c_str() : font.c_str();
            const char *aliases[2];
            size_t count = 0;
            if (!longName && feature != font)
                aliases[count++] = feature.c_str();
            if (seen && *seen && std::strlen(seen) <= kFeaMaxGlyphName && font != seen && feature != seen)
                aliases[count++] = seen;
            bool ascii = asciiName(first);
            for (size_t k = 0; k < count; ++k)
                ascii = ascii && asciiName(aliases[k]);
            // The direct way spares building and parsing a line. If entry declines the names, or
            // one of them is not ASCII, the same choice is written as text below. The two ways
            // therefore have to follow the same rules, or a glyph's names would depend on which
            // one was taken.
            if (ascii && entry(uint16_t(i), first, aliases, count))
                continue;
        }
        out.clear();
        out += QByteArray::number(i);
        out += "; ";
        // A name longer than a feature file holds (the statement scanner
        // cuts it) gives way to the written one, and the list's lines stay
        // within the 255 characters its reader takes. An empty name ('post'
        // of empty names) gives way to the written one too: a line without
        // a first name is no entry of the list.
        const bool longName = font.size() > kFeaMaxGlyphName || font.empty();
        appendListName(out, longName ? feature.c_str() : font.c_str());
        if (!longName && feature != font) {
            out += "; ";
            appendListName(out, feature.c_str());
        }
        if (seen && *seen && std::strlen(seen) <= kFeaMaxGlyphName && font != seen && feature != seen) {
            out += "; ";
            appendListName(out, seen);
        }
        line(out);
    }
}

} // namespace

// The font's own name, the name the feature export writes for it where
// that differs (a name the syntax cannot hold, a glyph after the first of a
// repeated name: feaGlyphNameSubstitutes, the export's function), then the
// one the program shows where it differs, so that a feature file may name a
// glyph either way. The lines are made as bytes (a CJK font's list is
// 65,535 lines): the font's names are copied first, as a name and the one
// shown may come from one buffer.
QByteArray QZYNffOTFMainNode::n2gText()
{
    const int n = std::max(0, findINumber("maxp/Struct/numGlyphs"));
    std::vector<std::string> own(static_cast<size_t>(n));
    std::vector<const char *> ownNames(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const char *name = fontGlyphName(unsigned(i));
        own[size_t(i)] = name ? name : "";
        // The stored pointers stay valid because own has its full size from the start: no string
        // in it is moved or changed again before the substitutes are made.
        ownNames[size_t(i)] = own[size_t(i)].c_str();
    }
    const GlyphNameSubstitutes written = feaGlyphNameSubstitutes(ownNames.data(), n);
    QByteArray out;
    out.reserve(n * 24);
    // The last function declines each entry, so all glyphs go through the text form and the result
    // holds one line per glyph.
    n2gLines(
        n, own, written, [this](unsigned i) { return gid2name(i); },
        [&out](const QByteArray &l) {
            out += l;
            out += '\n';
        },
        [](uint16_t, const char *, const char *const *, size_t) { return false; });
    return out;
}

// Fills a glyph-name list in memory, without a file or its text in between. Callers that already
// have the own and written names can pass them to save the work. Both are used only if they have
// one entry per glyph.
int QZYNffOTFMainNode::n2gList(N2GList *list, const std::vector<std::string> *own,
                               const GlyphNameSubstitutes *written)
{
    const int n = std::max(0, findINumber("maxp/Struct/numGlyphs"));
    std::vector<std::string> names;
    if (!own || own->size() != size_t(n)) {
        names.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            const char *name = fontGlyphName(unsigned(i));
            names[size_t(i)] = name ? name : "";
        }
        own = &names;
        // Written names passed along with rejected own names belong to those and not to the ones
        // just made, so they are dropped and worked out again.
        written = nullptr;
    }
    GlyphNameSubstitutes made;
    if (!written || written->names.size() != size_t(n)) {
        std::vector<const char *> ownNames(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            ownNames[size_t(i)] = (*own)[size_t(i)].c_str();
        made = feaGlyphNameSubstitutes(ownNames.data(), n);
        written = &made;
    }
    N2GListReader reader(list);
    n2gLines(
        n, *own, *written, [this](unsigned i) { return gid2name(i); },
        [&reader](const QByteArray &l) { reader.line(l.constData(), size_t(l.size())); },
        [&reader](uint16_t gid, const char *name, const char *const *aliases, size_t count) {
            return reader.entry(gid, name, aliases, count);
        });
    return reader.finish();
}

// Writes the list as the bytes of n2gText. The file is opened without text mode, so line ends stay
// single line feeds on each platform, unlike those of the character table. A short write cancels
// the file before the commit.
bool QZYNffOTFMainNode::writeN2GFile(const QString &path, bool sync)
{
    const QByteArray out = n2gText();
    QZYNSaveFile file(path);
    file.setSync(sync);
    if (!file.open(QIODevice::WriteOnly)) {
        QZYNApplication::uWarning(QStringLiteral("[ERROR] %1.").arg(file.failure()), true);
        return false;
    }
    if (file.write(out) != out.size())
        file.cancelWriting();
    if (!file.commit()) {
        QZYNApplication::uWarning(QStringLiteral("[ERROR] %1.").arg(file.failure()), true);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- directory header

QZYNffOTFDirHeader::QZYNffOTFDirHeader(SfntDirHeader *header, QZYNffNode *parent, const char *name, int access)
    : QZYNffStruct(parent, name, access), m_header(header)
{
}

void QZYNffOTFDirHeader::updateChildNodes()
{
    prepareUpdate();
    if (m_header) {
        updateINumber("version", 15, int(m_header->version), true, 1);
        updateINumber("numTables", 10, m_header->numTables, false, 1);
        updateINumber("searchRange", 10, m_header->searchRange, false, 1);
        updateINumber("entrySelector", 10, m_header->entrySelector, false, 1);
        updateINumber("rangeShift", 10, m_header->rangeShift, false, 1);
    }
    finishUpdate();
}

// Empty because the header's values follow the directory: the nodes show them, and nothing is
// written back.
void QZYNffOTFDirHeader::saveChildNodes()
{
}

void QZYNffOTFDirHeader::dumpToFile(const char *name)
{
    if (m_parent)
        m_parent->dumpToFile(name);
}

// ---------------------------------------------------------------- directory entries

QZYNffOTFTDList::QZYNffOTFTDList(SfntData *data, QZYNffNode *parent, int access)
    : QZYNffList(parent, "TDEntry", access)
{
    m_childNames = {QZYNffPath("tag"), QZYNffPath("checkSum"), QZYNffPath("offset"), QZYNffPath("length")};
    // The value nodes have to exist before setIntern, since loading an element fills them.
    buildChildNodes();
    setIntern(data);
}

// One set of four value nodes serves all directory entries. loadItem puts the chosen entry's
// fields into them, so they hold one entry at a time. Nodes that are already there are kept, which
// makes a repeated call harmless.
void QZYNffOTFTDList::buildChildNodes()
{
    if (!getChildNode("tag"))
        new QZYNffValue(this, 14, 0, false, "tag", 1);
    if (!getChildNode("checkSum"))
        new QZYNffValue(this, 17, 0, true, "checkSum", 1);
    if (!getChildNode("offset"))
        new QZYNffValue(this, 17, 0, false, "offset", 1);
    if (!getChildNode("length"))
        new QZYNffValue(this, 17, 0, false, "length", 1);
}

void QZYNffOTFTDList::setIntern(void *data)
{
    // The list borrows the font data and does not own it. The count is taken once here, so a
    // change of the directory needs another call, which the font node makes in updateChildNodes.
    m_data = static_cast<SfntData *>(data);
    reset(SfntNumEntries(m_data));
}

// Copies one directory entry into the shared value nodes and refuses an index outside the
// directory, which may have shrunk since the count was taken. The fields are unsigned 32-bit
// numbers passed as int, so those above 0x7FFFFFFF travel as negative numbers with the same bits.
bool QZYNffOTFTDList::loadItem(unsigned index)
{
    if (index >= SfntNumEntries(m_data))
        return false;
    const SfntDirEntry &e = m_data->SDHead->SDEntries[index];
    if (QZYNffValue *v = getChildNode<QZYNffValue>("tag"))
        v->setINumber(int(e.tag));
    if (QZYNffValue *v = getChildNode<QZYNffValue>("checkSum"))
        v->setINumber(int(e.checkSum));
    if (QZYNffValue *v = getChildNode<QZYNffValue>("offset"))
        v->setINumber(int(e.offset));
    if (QZYNffValue *v = getChildNode<QZYNffValue>("length"))
        v->setINumber(int(e.length));
    return true;
}

void QZYNffOTFTDList::dumpToFile(const char *name)
{
    if (m_parent)
        m_parent->dumpToFile(name);
}

// ---------------------------------------------------------------- names

const char *QZYNffOTFMainNode::weightWord(int weightClass)
{
    // The OS/2 weight class printer's words, for the classes 100 to 900.
    static const QByteArray *const words = [] {
        // The words are made on the first call and kept in static storage, so the returned pointer
        // stays valid for the rest of the run.
        static QByteArray w[9];
        for (int i = 0; i < 9; i++) {
            QString text;
            QZYNffOTFNodeDict::printUsWeightClassDescription(text, (i + 1) * 100);
            w[i] = text.toLatin1();
        }
        return w;
    }();
    // Rounded in 64 bits: weightClass + 50 would overflow near the largest int.
    const int64_t hundreds = (int64_t(weightClass) + 50) / 100;
    // Rounds to the nearest hundred and clamps to the nine classes. 449 gives 4 and so the word
    // for 400, 450 gives 5 and the word for 500; values below 150 use the first word, and values
    // from 850 up use the last.
    return words[hundreds <= 1 ? 0 : hundreds >= 9 ? 8 : hundreds - 1].constData();
}

// Collects a font name from several sources, later ones replacing earlier ones. The file's general
// answer or the fallback comes first, then the entry of a CFF font, then the 'name', OS/2 or
// 'head' table. A CFF font stops as soon as it has an answer; 'glyf' and CFF2 fonts go on to the
// tables.
QString QZYNffOTFMainNode::fontName(QZYNffFont::FontNameId id, const QString *fallback)
{
    QZYNffOTF *file = QZYNffOTF::OTFNode(this);
    QString answer = file ? file->QZYNffFont::fontName(unsigned(fontindex()), id, fallback)
                          : (fallback ? *fallback : QString());
    if (id == QZYNffFont::EncodingName)
        return uglCffEncodingCompliance(glyphlist()) == 1 ? QStringLiteral("AdobeStandardEncoding")
                                                          : QStringLiteral("FontSpecific");
    int flags = m_outlineFlags ? m_outlineFlags : updateTypeFlags();
    if (flags & 2) {
        // Indexed by the name id, so the order has to match the values of FontNameId. A null slot
        // means that there is no CFF entry for that id. The PostScript name is chosen separately,
        // as its entry differs between CID-keyed and name-keyed fonts.
        static const char *const entries[] = {nullptr,  "FullName", "FamilyName", "Weight",
                                              "version", "Notice",   nullptr,      "Copyright"};
        const char *entry = id == QZYNffFont::PostScriptName ? ((flags & 4) ? "CIDFontName" : "FontName")
                            : unsigned(id) < 8                ? entries[id]
                                                              : nullptr;
        if (entry) {
            bool ok = false;
            const QString text = findValue(("CFF /FontInfo/" + QByteArray(entry)).constData(), &ok);
            if (ok)
                answer = text;
        }
    }
    // A CFF font's own entry stands; a 'glyf' or 'CFF2' font's names are in 'name'.
    if (!(flags & (1 | 8)) && !answer.isEmpty())
        return answer;
    switch (id) {
    case QZYNffFont::PostScriptName:
    case QZYNffFont::FullName:
    case QZYNffFont::FamilyName:
    case QZYNffFont::CopyrightName: {
        const int nameId = id == QZYNffFont::PostScriptName ? 6
                           : id == QZYNffFont::FullName     ? 4
                           : id == QZYNffFont::FamilyName   ? 1
                                                            : 0;
        auto *list = qobject_cast<QZYNffNameRecordList *>(findNode("name/List", 3));
        const SfntNamingTab *t = list ? static_cast<const SfntNamingTab *>(list->intern()) : nullptr;
        // The particular record, platform 3, encoding 1 and language 0x409, is preferred. If it is
        // absent, a second search passes -1 for all three and goes by the name id. A negative
        // result leaves the answer as it was, and in that case t is not touched.
        int32_t i = NameTableFindRecordIndex(t, 0, 3, 1, 0x409, nameId);
        if (i < 0)
            i = NameTableFindRecordIndex(t, 0, -1, -1, -1, nameId);
        if (i >= 0) {
            const SfntNameRecord &r = t->pSfntNameRecords[i];
            answer = QZYNffNameRecordList::nameString2QString(r.nameString, r.length, r.platformId, r.encodingId,
                                                              r.languageId);
        }
        break;
    }
    case QZYNffFont::WeightName: {
        bool ok = false;
        const int w = findINumber("OS2/Struct/usWeightClass", &ok, 3);
        if (ok)
            answer = QString::fromLatin1(weightWord(w));
        break;
    }
    case QZYNffFont::VersionName: {
        bool ok = false;
        const QString text = findValue("head/Struct/fontRevision", &ok);
        if (ok)
            answer = text;
        break;
    }
    case QZYNffFont::NoticeName:
        answer = fontName(QZYNffFont::CopyrightName, fallback);
        break;
    default:
        break;
    }
    return answer;
}

// Kind 1 tries "EBDT" and then "bdat", kind 3 takes "EBDT" alone and kind 5 takes "bdat" alone;
// other kinds give null. getBitmapLocationNode follows the same rule for "EBLC" and "bloc", and
// the two have to agree so that locations and image data come from matching tables.
QZYNffEBDTNode *QZYNffOTFMainNode::getBitmapDataNode(int kind)
{
    QZYNffEBDTNode *ebdt = kind == 1 || kind == 3 ? getChildNode<QZYNffEBDTNode>("EBDT") : nullptr;
    if (ebdt || kind == 3)
        return ebdt;
    return kind == 1 || kind == 5 ? getChildNode<QZYNffEBDTNode>("bdat") : nullptr;
}

SfntEbdtTable *QZYNffOTFMainNode::getBitmapDataIntern(int kind)
{
    QZYNffEBDTNode *n = getBitmapDataNode(kind);
    return n ? static_cast<SfntEbdtTable *>(n->intern()) : nullptr;
}

QZYNffEBLCNode *QZYNffOTFMainNode::getBitmapLocationNode(int kind)
{
    // The lookups below see only children that exist, so the table nodes are created first if this
    // has not been done yet.
    if (!childrenBuilt())
        updateChildNodes();
    QZYNffEBLCNode *eblc = kind == 1 || kind == 3 ? getChildNode<QZYNffEBLCNode>("EBLC") : nullptr;
    if (!eblc && kind != 3 && (kind == 1 || kind == 5))
        eblc = getChildNode<QZYNffEBLCNode>("bloc");
    if (!eblc)
        return nullptr;
    // Edits in the strike nodes go into the model first.
    QZYNffNode *sizes = eblc->childrenBuilt() ? eblc->getChildNode("bitmapSizeTable") : nullptr;
    if (sizes && sizes->childrenBuilt())
        sizes->saveChildNodes();
    return eblc;
}

// Returns the location model, converting the table if its node has none yet. It can still be null
// afterwards if the conversion gave no model.
SfntFullEblcTable *QZYNffOTFMainNode::getBitmapLocationIntern(int kind)
{
    QZYNffEBLCNode *n = getBitmapLocationNode(kind);
    if (n && !n->intern())
        n->updateChildNodes();
    return n ? static_cast<SfntFullEblcTable *>(n->intern()) : nullptr;
}

SfntEblcStrikeGlyph *QZYNffOTFMainNode::getBitmapGlyph(unsigned glyph, int ppemX, int ppemY,
                                                       SfntFullEblcSizeTable **sizeTable, int kind)
{
    // Cleared before the checks, so that a caller who ignores a null result does not go on with
    // the size table of an earlier query.
    if (sizeTable)
        *sizeTable = nullptr;
    // A record holds a 16-bit glyph id: a larger index is no glyph of a strike.
    if (glyph == QZYNff::NoIndex || glyph > 0xFFFF)
        return nullptr;
    SfntFullEblcTable *t = getBitmapLocationIntern(kind);
    return t ? SfntFindEBGlyphByGIDAndSize(t, sizeTable, uint16_t(glyph), ppemX, ppemY) : nullptr;
}

QZYNffEBLCNode *QZYNffOTFMainNode::makeBitmapLocationNode(int kind, QZYNffSelection &selection)
{
    if (QZYNffEBLCNode *n = getBitmapLocationNode(kind))
        return n;
    return createBitmapLocationNode(kind, selection);
}

// Puts an empty pair of bitmap tables into the font and returns the location node. Both buffers
// are made before the font is touched, and each belongs to this function until putFontTable
// accepts it. An empty selection is set to this node, so that the caller knows what has to be
// refreshed.
QZYNffEBLCNode *QZYNffOTFMainNode::createBitmapLocationNode(int kind, QZYNffSelection &selection)
{
    const bool apple = kind == 5;
    const QByteArray at = *nodepath() + "/";
    const uint32_t dataTag = QZYNffOTF::tableTag((at + (apple ? "bdat" : "EBDT")).constData());
    const uint32_t locationTag = QZYNffOTF::tableTag((at + (apple ? "bloc" : "EBLC")).constData());
    static const uint8_t dataBytes[4] = {0, 2, 0, 0}, locationBytes[8] = {0, 2, 0, 0, 0, 0, 0, 0};
    uint8_t *data = static_cast<uint8_t *>(std::malloc(sizeof dataBytes));
    uint8_t *location = static_cast<uint8_t *>(std::malloc(sizeof locationBytes));
    int16_t st = 0;
    if (!data || !location)
        st = TT_NO_MEM_AVAIL;
    else if (!m_data || !m_data->SDHead || !dataTag || !locationTag)
        st = TT_SYNTAX_ERR;
    if (st == 0) {
        std::memcpy(data, dataBytes, sizeof dataBytes);
        std::memcpy(location, locationBytes, sizeof locationBytes);
        // Tables of those tags are replaced, which cannot fail; a new one is
        // added first, so that a failure to add leaves the font as it was.
        SfntDirEntryPtr e = nullptr;
        // Which tables exist decides the order. New entries can fail and are put in first;
        // replacing existing ones follows, when nothing is left that could fail. A font that has
        // just the data table, for example, gets the location table added before its data table is
        // replaced.
        const bool hadData = SfntGetTabPtr(m_data, dataTag, &e) == 1;
        const bool hadLocation = SfntGetTabPtr(m_data, locationTag, &e) == 1;
        bool dataPut = false, locationPut = false;
        if (!hadData) {
            st = QZYNffOTFTabNode::putFontTable(this, m_data, dataTag, data, sizeof dataBytes);
            dataPut = st == 0;
        }
        if (st == 0 && !hadLocation) {
            st = QZYNffOTFTabNode::putFontTable(this, m_data, locationTag, location, sizeof locationBytes);
            locationPut = st == 0;
            // Half a pair must not remain: a data table added a moment ago is taken out again when
            // the location table fails. The removal frees the buffer, so the pointer is cleared to
            // keep the free below from doing it a second time.
            if (st != 0 && dataPut) {
                SfntRemoveTable(m_data, dataTag); // frees the new data table's bytes
                data = nullptr;
                dataPut = false;
            }
        }
        if (st == 0 && !dataPut)
            dataPut = QZYNffOTFTabNode::putFontTable(this, m_data, dataTag, data, sizeof dataBytes) == 0;
        if (st == 0 && !locationPut)
            locationPut = QZYNffOTFTabNode::putFontTable(this, m_data, locationTag, location,
                                                         sizeof locationBytes) == 0;
        // Buffers that the directory accepted are cleared here, so the two frees below release
        // just what was not handed over.
        if (dataPut)
            data = nullptr;
        if (locationPut)
            location = nullptr;
    }
    std::free(data);
    std::free(location);
    QZYNffEBLCNode *node = nullptr;
    if (st == 0) {
        // Nodes of replaced tables read their new bytes; the others keep
        // their nodes and unsaved edits, and the new tables get theirs.
        for (const char *name : {apple ? "bloc" : "EBLC", apple ? "bdat" : "EBDT"})
            if (QZYNffOTFTabNode *t = getChildNode<QZYNffOTFTabNode>(name)) {
                t->releaseIntern();
                t->invalidateChildNodes();
                t->setModified(false);
            }
        invalidateInstantAccessData();
        updateChildNodes();
        node = getChildNode<QZYNffEBLCNode>(apple ? "bloc" : "EBLC");
        if (!node)
            st = TT_TAB_NOT_FOUND;
        else if (selection.path.isEmpty())
            selection = QZYNffSelection(nodepath()->constData());
    }
    if (st != 0)
        QZYNApplication::uWarning(tr("[ERROR] Create embedded bitmap tables failed with error code %1.").arg(QZYN::ttStatus(st)), true);
    return node;
}

// Stores an image as a glyph of a strike and creates the bitmap tables if the font has none. The
// selection gathers what was changed; the fix-up runs even if storing failed, because tables
// created on the way have to be brought in order too.
bool QZYNffOTFMainNode::setImage(const ZYNGid &gid, const QZYNImage &image, int kind)
{
    QZYNffSelection selection;
    QZYNffEBLCNode *n = makeBitmapLocationNode(kind, selection);
    if (!n)
        return false;
    const bool stored = n->makeStrikeGlyph(gid, image, selection);
    if (!selection.path.isEmpty())
        n->fixupSelection(selection, 1, true);
    return stored;
}

QZYNImage *QZYNffOTFMainNode::loadFTImage(unsigned glyph, int pixelWidth, int pixelHeight, bool gray, bool hinted)
{
    if (glyph == QZYNff::NoIndex || pixelWidth < 0 || pixelHeight < 0)
        return nullptr;
    FT_Face face = ftFace();
    if (!face)
        return nullptr;
    // The sizes FreeType takes for 0: the other one, at least 1.
    if (pixelWidth == 0)
        pixelWidth = pixelHeight;
    else if (pixelHeight == 0)
        pixelHeight = pixelWidth;
    // If both sizes are 0, each still is 0 at this point and becomes 1. This also keeps the
    // division by pixelWidth further down from dividing by zero.
    pixelWidth = std::max(pixelWidth, 1);
    pixelHeight = std::max(pixelHeight, 1);
    FT_Int32 flags = hinted ? 0x800C : 0x800E;
    if (!gray)
        flags |= 0x1000;
    const unsigned index = gid2FTGlyphIndex(glyph);
    FT_Error e = FT_Set_Pixel_Sizes(face, FT_UInt(pixelWidth), FT_UInt(pixelHeight));
    if (e) {
        QZYNApplication::uWarning(tr("[ERROR] Setting FT char size to %1,%2 failed with error code %3.")
                                      .arg(pixelWidth)
                                      .arg(pixelHeight)
                                      .arg(QZYN::statusText(int(e), ftErrorText(e))),
                                  true);
        return nullptr;
    }
    e = FT_Load_Glyph(face, index, flags);
    if (e) {
        QZYN::trace("[ERROR] Loading FT glyph index %u failed with error code %d (%s).\n", index, int(e),
                    ftErrorText(e));
        return nullptr;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap &b = slot->bitmap;
    // The bits are read as the depth asked for: a bitmap of another kind
    // would be read past its rows.
    const int depth = gray ? 8 : 1;
    if (b.pixel_mode != (gray ? FT_PIXEL_MODE_GRAY : FT_PIXEL_MODE_MONO))
        return nullptr;
    bool ok = false;
    const int upm = findINumber("head/Struct/unitsPerEm", &ok, 3);
    const double unitsPerEm = ok ? upm : 0;
    // FreeType gives the advance in 64ths of a pixel, and the image wants font units. With 1000
    // units per em, a width of 20 pixels and an advance of 640, which is 10 pixels, the result is
    // 500.
    const double advance = unitsPerEm * double(slot->advance.x) / pixelWidth / 64.0;
    // A negative pitch means that the rows are stored from bottom to top. The row length is passed
    // on as a positive number of bits, and the direction goes separately as -1 or 1.
    const int pitch = b.pitch < 0 ? -b.pitch : b.pitch;
    return new QZYNImage(unitsPerEm, advance, pixelWidth, pixelHeight, slot->bitmap_left, slot->bitmap_top,
                         int(b.width), int(b.rows), depth, depth, pitch * 8, b.pitch < 0 ? -1 : 1, b.buffer);
}

// Makes an image from an embedded bitmap. For a glyph still linked to its table bytes, the metrics
// stand before the pixels and are skipped, so the image must be at least that long. Otherwise the
// pixels come from the model's own data, with a depth of one bit and rows padded to whole bytes.
QZYNImage *QZYNffOTFMainNode::loadEBImage(unsigned glyph, int pixelWidth, int pixelHeight, int kind)
{
    SfntFullEblcSizeTable *size = nullptr;
    const SfntEblcStrikeGlyph *g = getBitmapGlyph(glyph, pixelWidth, pixelHeight, &size, kind);
    if (!g || !size)
        return nullptr;
    const uint8_t *pixels = nullptr;
    uint64_t available = 0;
    int depth = 1, alignment = 8;
    if (g->pImageData) {
        if (g->indexFormat != 1 && g->indexFormat != 2 && g->indexFormat != 3 && g->indexFormat != 5)
            QZYNApplication::uWarning(
                tr("[ERROR] embedded bitmap index format %1 not supported (gid=%2,xem=%3,yem=%4).")
                    .arg(g->indexFormat)
                    .arg(glyph)
                    .arg(pixelWidth)
                    .arg(pixelHeight),
                true);
        depth = size->bitDepth;
        alignment = SfntEbdtAlignmentByFormat(g->imageFormat);
        const uint32_t metrics = uint32_t(SfntEbdtMetricsSizeByFlags(g->flags));
        if (g->imageSize < metrics)
            return nullptr;
        pixels = g->pImageData + metrics;
        available = g->imageSize - metrics;
    } else {
        pixels = g->ImageData.entries;
        available = pixels ? g->ImageData.count : 0;
    }
    const bigGlyphMetrics &m = g->BGM;
    // A record whose image could not be linked to its bytes (its metrics
    // unread with them) has none.
    if (!pixels)
        return nullptr;
    int bitsPerRow = 0;
    // Rounds a row up to the alignment: 10 pixels at one bit with an alignment of 8 take 16 bits,
    // so 12 rows need 192 bits or 24 bytes. The size check multiplies in 64 bits, so that a large
    // height and row length cannot wrap round and pass.
    if (pixels && alignment > 0)
        bitsPerRow = (m.width * depth + alignment - 1) / alignment * alignment;
    // Every row must lie in the glyph's bytes.
    if ((uint64_t(m.height) * uint64_t(bitsPerRow) + 7) / 8 > available)
        return nullptr;
    bool ok = false;
    const int upm = findINumber("head/Struct/unitsPerEm", &ok, 3);
    const double unitsPerEm = ok ? upm : 0;
    const double advance = pixelWidth > 0 ? unitsPerEm * m.horiAdvance / pixelWidth : 0;
    return new QZYNImage(unitsPerEm, advance, pixelWidth, pixelHeight, m.horiBearingX, m.horiBearingY, m.width,
                         m.height, depth, depth, bitsPerRow, 1, bitsPerRow > 0 ? pixels : nullptr);
}

// ---------------------------------------------------------------- FreeType and outlines

namespace {
FT_Library g_freeType = nullptr;
} // namespace

// One library serves the font nodes together and is opened on first use. A failed start leaves
// null behind, so the next call tries again.
FT_Library QZYNffOTFMainNode::freeTypeLibrary()
{
    if (!g_freeType && FT_Init_FreeType(&g_freeType) != 0)
        g_freeType = nullptr;
    return g_freeType;
}

// Closing the library also destroys the faces that are still open in it. Font nodes must have
// closed theirs before this, or their own closeFace would release a face that no longer exists.
void QZYNffOTFMainNode::releaseFreeTypeLibrary()
{
    if (g_freeType)
        FT_Done_FreeType(g_freeType);
    g_freeType = nullptr;
}

// Opens a fresh face and returns FreeType's error code, 0 for success. The old face is closed
// first, so after a failure the node has none. Without held bytes it reports that the resource
// cannot be opened.
int QZYNffOTFMainNode::ftNewFace()
{
    closeFace();
    QZYNffOTF *file = QZYNffOTF::OTFNode(this);
    FT_Library lib = freeTypeLibrary();
    if (!file || !lib)
        return FT_Err_Invalid_Library_Handle;
    // The bytes as last read or saved, never the file as it is now: after a
    // save the path names other bytes (after Save As another file), and
    // glyphs without unsaved changes must load as saved.
    const std::shared_ptr<const QByteArray> bytes = file->faceBytes();
    FT_Face face = nullptr;
    const FT_Error e = bytes && !bytes->isEmpty()
                           ? FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte *>(bytes->constData()),
                                                FT_Long(bytes->size()), FT_Long(fontindex()), &face)
                           : FT_Error(FT_Err_Cannot_Open_Resource);
    if (e) {
        QZYNApplication::uWarning(tr("[ERROR] The font cannot be opened to render its glyphs, error code %1.")
                                      .arg(QZYN::statusText(int(e), ftErrorText(e))),
                                  true);
        return int(e);
    }
    m_face = face;
    // FreeType reads a memory face from the given buffer and makes no copy. Sharing ownership of
    // the bytes keeps them alive as long as the face, even if the file replaces its own after a
    // save.
    m_faceBytes = bytes;
    return 0;
}

FT_Face QZYNffOTFMainNode::ftFace()
{
    if (!m_face)
        ftNewFace();
    return m_face;
}

int QZYNffOTFMainNode::ftDoneFace()
{
    // The face is closed before its bytes are let go, as closing may still use them.
    const int e = m_face ? int(FT_Done_Face(m_face)) : 0;
    m_face = nullptr;
    m_faceBytes.reset();
    return e;
}

// Gives the glyph's box in font units, without scaling or hinting. The box is that of the curves
// themselves, not of their control points. An empty outline such as a space succeeds with a box of
// zeros, whereas a glyph that is no outline fails.
bool QZYNffOTFMainNode::ftBounds(unsigned glyph, int box[4])
{
    FT_Face face = ftFace();
    if (!face || glyph >= unsigned(face->num_glyphs) ||
        FT_Load_Glyph(face, gid2FTGlyphIndex(glyph), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    FT_BBox b;
    if (face->glyph->outline.n_points == 0) {
        box[0] = box[1] = box[2] = box[3] = 0;
        return true;
    }
    if (FT_Outline_Get_BBox(&face->glyph->outline, &b) != 0)
        return false;
    box[0] = int(b.xMin);
    box[1] = int(b.yMin);
    box[2] = int(b.xMax);
    box[3] = int(b.yMax);
    return true;
}

unsigned QZYNffOTFMainNode::gid2FTGlyphIndex(unsigned glyph)
{
    return glyph;
}

// Loads an outline through FreeType into the shared buffers, each contour starting with label 12,
// with 13 for on-curve and 14 for off-curve points. Coordinates come in 64ths of a pixel, so with
// a scale of 1 a value of 640 becomes 10. A width of 0 uses the units per em, which makes one
// pixel one font unit.
bool QZYNffOTFMainNode::ftXYK(unsigned glyph, int pixelWidth, int pixelHeight, double xScale, double yScale,
                              bool hinted)
{
    m_pointCount = 0;
    FT_Face face = ftFace();
    if (!face || !pointBuffers())
        return false;
    const FT_Int32 flags = hinted ? 0x8008 : 0x800A;
    if (pixelWidth == 0)
        pixelWidth = face->units_per_EM;
    if (pixelHeight == 0)
        pixelHeight = pixelWidth;
    const double fx = xScale / 64.0, fy = yScale / 64.0;
    const unsigned index = gid2FTGlyphIndex(glyph);
    FT_Error e = FT_Set_Pixel_Sizes(face, FT_UInt(pixelWidth), FT_UInt(pixelHeight));
    if (e) {
        QZYN::trace("[ERROR] Setting FT pixel sizes to %d,%d failed with error code %d (%s).\n", pixelWidth,
                    pixelHeight, int(e), ftErrorText(e));
        return false;
    }
    e = FT_Load_Glyph(face, index, flags);
    if (e) {
        QZYN::trace("[ERROR] Loading FT glyph index %u failed with error code %d (%s).\n", index, int(e),
                    ftErrorText(e));
        return false;
    }
    const FT_Outline &o = face->glyph->outline;
    // Every contour starts on its first on-curve point; one without any
    // starts on the implied point between its last and first points, which
    // then closes it too (one entry more).
    int needed = int(o.n_contours) + int(o.n_points);
    for (int c = 0, first = 0; c < o.n_contours; ++c) {
        // The contour ends come from the font and must rise and stay below the point count. This
        // is checked for the whole outline before anything is written, and the writing loop below
        // relies on it.
        const int last = o.contours[c];
        if (last < first || last >= o.n_points)
            return false;
        bool on = false;
        for (int i = first; i <= last && !on; ++i)
            on = o.tags[i] & 1;
        if (!on)
            ++needed;
        first = last + 1;
    }
    // Nothing is written unless the whole outline fits with one entry to spare. A contour of four
    // points needs five entries, since its start is repeated at the end, or six if none of its
    // points is on the curve.
    if (needed > PointBufferSize - 1)
        return false;
    if (o.n_contours <= 0) {
        m_pointCount = int16_t(needed);
        return true;
    }
    int j = 0;
    auto put = [&](double px, double py, int16_t label) {
        m_x[j] = float(px * fx);
        m_y[j] = float(py * fy);
        m_labels[j] = label;
        ++j;
    };
    for (int c = 0, first = 0; c < o.n_contours; ++c) {
        const int last = o.contours[c];
        const int n = last - first + 1;
        int start = first;
        // Skips to the first on-curve point; ending past last means that the contour has none.
        while (start <= last && !(o.tags[start] & 1))
            ++start;
        if (start > last) {
            const double mx = (double(o.points[last].x) + o.points[first].x) / 2;
            const double my = (double(o.points[last].y) + o.points[first].y) / 2;
            put(mx, my, 12);
            for (int i = first; i <= last; ++i)
                put(o.points[i].x, o.points[i].y, 14);
            put(mx, my, 13);
        } else {
            // Goes once round the contour and back to its start, hence n + 1 steps. With four
            // points, off, on, off, on, the start is point 1, and the order is 1, 2, 3, 0, 1 with
            // the labels 12, 14, 13, 14, 13.
            for (int s = 0; s <= n; ++s) {
                const int p = first + (start - first + s) % n;
                put(o.points[p].x, o.points[p].y, s == 0 ? 12 : (o.tags[p] & 1) ? 13 : 14);
            }
        }
        first = last + 1;
    }
    m_pointCount = int16_t(j);
    return true;
}

// Marks the tangent points of a CFF outline (labels 12 start, 13 on, 14
// off). They need the contour header: 6 words a contour and 2 (8 for a
// single point), sized to the glyph (a fixed 20 KB block, zeroed for every
// glyph, cost more than the header); a glyph with more contours than 10,000
// words hold keeps its labels.
static void markTangents(int16_t *labels, float *x, float *y, int count)
{
    constexpr int32_t maxHeaderWords = 10000;
    int32_t contours = 0;
    for (int i = 0; i < count; ++i)
        contours += labels[i] == 12;
    // Three contours need 20 words, and a single one gets the minimum of 8. The limit is reached
    // at 1,667 contours, which would need 10,004. The sum is done in 64 bits before it is limited.
    const int32_t words = int32_t(std::min<int64_t>(maxHeaderWords, std::max<int64_t>(8, 6 * int64_t(contours) + 2)));
    std::vector<int16_t> khead(size_t(words), 0);
    integer n = count, lk = words, st = 0;
    fkhzq_(labels, x, y, &n, khead.data(), &lk, &st);
    if (st == 0)
        autofindsa_(labels, x, y, khead.data());
}

// Loads an outline through FreeType and finishes it by kind: 'glyf' outlines pass through
// reinsertanchor, others get their tangents marked. The returned pointers lead into the node's
// buffers and hold until the next outline is loaded. Fonts without a known outline kind are
// refused at the start.
bool QZYNffOTFMainNode::ftOutline(unsigned glyph, int pixelWidth, int pixelHeight, double xScale, double yScale,
                                  bool hinted, int &count, const float *&x, const float *&y, const short *&labels)
{
    count = 0;
    x = y = nullptr;
    labels = nullptr;
    const int flags = typeflags();
    if (!(flags & (1 | 2 | 8)) || (flags & 0x80000000))
        return false;
    bool ok = ftXYK(glyph, pixelWidth, pixelHeight, xScale, yScale, hinted);
    if (ok && m_pointCount != 0) {
        if (flags & 1) {
            int32_t n = m_pointCount;
            // This step can change the number of points, so the buffer size is passed along, and
            // the new count is checked against the 16-bit range before it is stored. On failure
            // the count is cleared, so that half-converted points are not shown.
            if (reinsertanchor(&n, m_labels, m_x, m_y, PointBufferSize) != 0 || n < 0 || n > 32767) {
                m_pointCount = 0;
                ok = false;
            } else {
                m_pointCount = int16_t(n);
            }
        } else {
            markTangents(m_labels, m_x, m_y, m_pointCount);
        }
    }
    count = m_pointCount;
    x = m_x;
    y = m_y;
    labels = m_labels;
    return ok;
}

bool QZYNffOTFMainNode::cffOutline(unsigned glyph, int &count, const float *&x, const float *&y, const short *&labels)
{
    int autohinting = 0;
    if (!uglOutline(glyph, UGL_DRAW_SOURCE, count, x, y, labels, autohinting))
        return false;
    // A moveto that another follows draws nothing: FreeType leaves out such
    // a contour of a single point, and so does this load.
    int kept = 0;
    // Closes the gaps in place, which works because kept never runs ahead of i. A start is dropped
    // if another start or the end of the points follows it: the labels 12, 12, 13, 14 become 12,
    // 13, 14.
    for (int i = 0; i < m_pointCount; ++i) {
        if (m_labels[i] == 12 && (i + 1 == m_pointCount || m_labels[i + 1] == 12))
            continue;
        m_x[kept] = m_x[i];
        m_y[kept] = m_y[i];
        m_labels[kept] = m_labels[i];
        ++kept;
    }
    m_pointCount = int16_t(kept);
    count = kept;
    // Done after the lone starts are gone, because the contour header is sized and filled from the
    // points that remain.
    markTangents(m_labels, m_x, m_y, m_pointCount);
    return true;
}

// Loads an outline from the glyph store into the shared buffers. The output values are cleared
// first, so a caller sees no points after a failure, and the count is reset to keep the buffers
// from passing as a loaded glyph.
bool QZYNffOTFMainNode::uglOutline(unsigned glyph, int mode, int &count, const float *&x, const float *&y,
                                   const short *&labels, int &autohinting)
{
    count = 0;
    x = y = nullptr;
    labels = nullptr;
    autohinting = 0;
    QZYNffUGLNode *u = qobject_cast<QZYNffUGLNode *>(uglNode());
    if (!u || !pointBuffers())
        return false;
    int16_t n = 0;
    if (!u->loadOutline(ZYNGlyphIndex(glyph), mode, PointBufferSize, n, m_x, m_y, m_labels, autohinting)) {
        m_pointCount = 0;
        return false;
    }
    m_pointCount = n;
    count = int(n);
    x = m_x;
    y = m_y;
    labels = m_labels;
    return true;
}

// Chooses where an outline comes from. Glyphs that the store reports as its target come from the
// store for CFF fonts without grid fitting, and from FreeType otherwise; the remaining glyphs are
// drawn from the store. LoadSaved selects which of the two store tests applies and adds the source
// mode.
bool QZYNffOTFMainNode::loadOutline(unsigned glyph, int pixelWidth, int pixelHeight, double xScale, double yScale,
                                    int loadFlags, int &count, const float *&x, const float *&y, const short *&labels,
                                    int &autohinting)
{
    count = 0;
    autohinting = 0;
    UGL *store = glyphlist();
    // A CFF2 font has no store: its outlines come from FreeType.
    if (!store)
        return (typeflags() & 8) && !(typeflags() & 0x80000000) &&
               ftOutline(glyph, pixelWidth, pixelHeight, xScale, yScale, loadFlags & QZYNffFont::LoadGridFit, count, x,
                         y, labels);
    const int32_t g = int32_t(glyph);
    const bool source = loadFlags & QZYNffFont::LoadSaved;
    if (source ? uglIndexNewIsTarget(store, g) : uglIndexIsTarget(store, g)) {
        if ((typeflags() & 2) && !(typeflags() & 0x80000000) && !(loadFlags & QZYNffFont::LoadGridFit))
            return cffOutline(glyph, count, x, y, labels);
        // The store's index can differ from the glyph id in the bytes that FreeType reads, so it
        // is translated first.
        return ftOutline(unsigned(uglIndexGid(store, g)), pixelWidth, pixelHeight, xScale, yScale,
                         loadFlags & QZYNffFont::LoadGridFit, count, x, y, labels);
    }
    return uglOutline(glyph, source ? UGL_DRAW_ANCHORS | UGL_DRAW_SOURCE : UGL_DRAW_ANCHORS, count, x, y, labels,
                      autohinting);
}

// The font program as the directory holds it (null, 0 without one).
static const uint8_t *fontProgram(SfntData *s, uint32_t *length)
{
    SfntDirEntryPtr e = nullptr;
    *length = 0;
    if (!s || !SfntGetTabPtr(s, 0x6670676Du, &e) || !e || !e->ExtTable)
        return nullptr;
    *length = e->length;
    return e->ExtTable;
}

// Finds the first function id for the autohinter, or -1 if it cannot be used here: for fonts other
// than 'glyf' ones, in a collection, or while the font program has edits in its node that the
// directory's bytes do not show. Definitions already in the font program are found and used again.
int32_t QZYNffOTFMainNode::autohintFunctionBase()
{
    if (!m_data || uglTargetFontType(glyphlist()) != UGL_FONT_GLYF || QZYNffOTF::collectionOf(this))
        return -1;
    if (QZYNffOTFTabNode *t = getChildNode<QZYNffOTFTabNode>("fpgm"))
        if (t->isModified() && t->intern())
            return -1;
    uint32_t length = 0;
    const uint8_t *fpgm = fontProgram(m_data, &length);
    const int32_t defined = SfntAutohFunctionBase(fpgm, length);
    if (defined >= 0)
        return defined;
    // Above every id the font program defines (where it can be told) and
    // every one maxp counts.
    const int32_t own = SfntFontProgramFunctionEnd(fpgm, length);
    bool ok = false;
    const int counted = findINumber("maxp/Struct/maxFunctionDefs", &ok, 3);
    if (own < 0 || !ok || counted < 0)
        return -1;
    // With functions up to 39 in the program, so an end of 40, and 64 counted by maxp, the base is
    // 64 and no existing id is taken. The block of ids must still end within 32767.
    const int32_t base = std::max(own, int32_t(counted));
    return base <= 32767 - kAutohFunctionCount ? base : -1;
}

// Adds the autohinter's functions to the font program at the given base and returns the program's
// length, or -1 on failure. The first call without a buffer just asks for the size. If the
// functions are already there at this base, the program stays as it is and only maxp is checked.
int32_t QZYNffOTFMainNode::defineAutohintFunctions(int32_t base)
{
    QZYNffNode *maxp = findNode("maxp/Struct", 3);
    const uint32_t block = SfntAutohFunctions(base, nullptr);
    if (!m_data || !maxp || block == 0)
        return -1;
    uint32_t length = 0;
    const uint8_t *fpgm = fontProgram(m_data, &length);
    if (SfntAutohFunctionBase(fpgm, length) != base) {
        // The definitions go after the font's own, whose functions keep their ids.
        const uint32_t total = length + block;
        uint8_t *bytes = static_cast<uint8_t *>(zynmalloc((total + 3) & ~3u));
        if (!bytes)
            return -1;
        // The old program is copied before putFontTable replaces the table, since fpgm points into
        // the directory's own bytes.
        if (length)
            std::memcpy(bytes, fpgm, length);
        SfntAutohFunctions(base, bytes + length);
        QZYNffOTFTabNode *existing = getChildNode<QZYNffOTFTabNode>("fpgm");
        if (QZYNffOTFTabNode::putFontTable(this, m_data, 0x6670676Du, bytes, total) != 0) {
            std::free(bytes);
            return -1;
        }
        if (existing) {
            existing->releaseIntern();
            existing->invalidateChildNodes();
            existing->setModified(false);
        }
        length = total;
    }
    // The count is raised but not lowered. It has to cover the highest id in use plus one, so a
    // font that already allows more keeps its value.
    if (maxp->findINumber("maxFunctionDefs") < base + kAutohFunctionCount)
        maxp->changeINumber("maxFunctionDefs", base + kAutohFunctionCount, true);
    return int32_t(length);
}

bool QZYNffOTFMainNode::hasComponent(unsigned a, unsigned b)
{
    UGL *store = glyphlist();
    return uglTargetFontType(store) == UGL_FONT_GLYF && uglHasGlyfComponent(store, int32_t(a), int32_t(b)) == 1;
}

// ---------------------------------------------------------------- encodings and Unicode values

QZYNffCmapNode *QZYNffOTFMainNode::cmapNode()
{
    return qobject_cast<QZYNffCmapNode *>(findNode("cmap", 3));
}

// Returns the converted cmap model, or null if the font has no such table or its node got no
// children. Asking for the children is what starts the conversion, so that call must come before
// intern is read.
SfntFullCmapTable *QZYNffOTFMainNode::cmaptable()
{
    QZYNffCmapNode *c = cmapNode();
    if (!c)
        return nullptr;
    // Building the children converts the table.
    return !c->childNodes(3).empty() ? static_cast<SfntFullCmapTable *>(c->intern()) : nullptr;
}

// A copy of count mappings as an array the caller deletes with delete[].
static CodeGID *arrayCopy(const CodeGID *from, unsigned count)
{
    // At least one element is allocated, so an empty subtable gives a valid pointer with a count
    // of 0, and null is left to mean that memory ran out.
    CodeGID *to = new (std::nothrow) CodeGID[count ? count : 1];
    if (to && count)
        std::memcpy(to, from, size_t(count) * sizeof(CodeGID));
    return to;
}

// Hands out a copy of one subtable's mappings, which the caller releases with delete[]. The path
// "cmap/List#2" loads subtable 2, and the check of the loaded index makes sure that the list did
// not stay on another one.
bool QZYNffOTFMainNode::loadCmapSubtable(unsigned subtable, unsigned &count, CodeGID *&codes, int &codeBytes,
                                         int &varselBytes, int &gidBytes)
{
    count = 0;
    codes = nullptr;
    codeBytes = 4;
    varselBytes = 0;
    gidBytes = 2;
    const QByteArray path = "cmap/List#" + QByteArray::number(subtable);
    QZYNffCmapSubList *list = qobject_cast<QZYNffCmapSubList *>(findNode(path.constData(), 3));
    if (!list || list->loadedIndex() != subtable) {
        QZYNApplication::uWarning(tr("[ERROR] 'cmap' table not found."), true);
        return false;
    }
    uint32_t n = 0;
    CodeGID *copy = list->loadCodeList(n);
    // The list's array is released with free, while callers of this function use delete[]. The
    // mappings are therefore copied into an array of the right kind, and the first one is freed
    // whether or not the copy succeeded.
    codes = copy ? arrayCopy(copy, n) : nullptr;
    std::free(copy);
    if (!codes) {
        QZYNApplication::uWarning(tr("[ERROR] Failed to load cmap subtable %1.").arg(subtable), true);
        return false;
    }
    count = n;
    codeBytes = int(list->codeBytes());
    varselBytes = int(list->varselBytes());
    gidBytes = list->findINumber("format") == 0 ? 1 : 2;
    return true;
}

bool QZYNffOTFMainNode::loadCIDCodeList(unsigned &count, CodeGID *&codes, int &codeBytes, int &gidBytes)
{
    count = 0;
    codes = nullptr;
    codeBytes = 2;
    gidBytes = 2;
    QZYNffUGLNode *u = qobject_cast<QZYNffUGLNode *>(uglNode());
    if (!u)
        return false;
    uint32_t n = 0;
    int width = 2, kind = 2;
    if (!u->loadCIDCodeList(n, codes, width, kind))
        return false;
    count = n;
    return codes != nullptr;
}

void QZYNffOTFMainNode::clearUnicodes()
{
    clearUnicodeTable();
}

// Code to glyph of a subtable, ordered by code, the first mapping of each code.
static std::vector<std::pair<uint32_t, uint16_t>> codeLookup(const SfntFullCmapSubtbl &sub)
{
    // The sort has to be stable, so that of several mappings of one code the first in the subtable
    // remains after unique: 0x41 to glyph 5 followed by 0x41 to glyph 9 keeps glyph 5. uniCode2GID
    // bisects the result and needs it in code order.
    std::vector<std::pair<uint32_t, uint16_t>> v;
    const CodeGIDList &l = sub.glyphMapping;
    if (!l.pCode)
        return v;
    v.reserve(l.numCodes);
    for (uint32_t i = 0; i < l.numCodes; ++i)
        v.emplace_back(l.pCode[i].code, l.pCode[i].gid);
    const auto byCode = [](const std::pair<uint32_t, uint16_t> &a, const std::pair<uint32_t, uint16_t> &b) {
        return a.first < b.first;
    };
    // The subtables' pairs come in code order as a rule: sorted only when not.
    if (!std::is_sorted(v.begin(), v.end(), byCode))
        std::stable_sort(v.begin(), v.end(), byCode);
    v.erase(std::unique(v.begin(), v.end(),
                        [](const std::pair<uint32_t, uint16_t> &a, const std::pair<uint32_t, uint16_t> &b) {
                            return a.first == b.first;
                        }),
            v.end());
    return v;
}

// Builds both directions in one pass: one code per glyph for uniCode and code-ordered lists for
// uniCode2GID. Two subtables are used at most, one with 2-byte and one with 4-byte codes. The mark
// is set at the end even if nothing was found, so a font without them is not searched at each
// query.
void QZYNffOTFMainNode::buildUnicodes()
{
    clearUnicodeTable();
    SfntFullCmapTable *t = cmaptable();
    if (t && t->pSfntFullCmapSubtbl && t->NumTables) {
        uint32_t two = SfntCmapFind2ByteUnicodeSubtable(t);
        uint32_t four = SfntCmapFind4ByteUnicodeSubtable(t);
        if (two >= t->NumTables)
            two = QZYNff::NoIndex;
        if (four >= t->NumTables)
            four = QZYNff::NoIndex;
        if (two != QZYNff::NoIndex || four != QZYNff::NoIndex) {
            setUnicodeSubtableIndices(int(two), int(four));
            bool ok = false;
            const int n = findINumber("maxp/Struct/numGlyphs", &ok, 3);
            // Zeroed memory lets 0 stand for a glyph without a code, and the loops below rely on
            // it to tell whether a glyph already has one.
            uint32_t *codes = ok && n > 0 ? static_cast<uint32_t *>(std::calloc(size_t(n), sizeof(uint32_t))) : nullptr;
            if (codes) {
                // A code the subtable gives glyph 0 is a missing glyph, not a
                // mapping (format 4's closing segment, or an empty slot of a
                // range): '.notdef' gets no code from it.
                if (two != QZYNff::NoIndex) {
                    const CodeGIDList &l = t->pSfntFullCmapSubtbl[two].glyphMapping;
                    // The first code listed for a glyph wins, so with 0x20 and 0xA0 both leading
                    // to one glyph in this order, it keeps 0x20. Glyph ids beyond maxp's count are
                    // passed over, as they would be written past the end of the array.
                    for (uint32_t i = 0; l.pCode && i < l.numCodes; ++i)
                        if (l.pCode[i].gid != 0 && l.pCode[i].gid < n && !codes[l.pCode[i].gid])
                            codes[l.pCode[i].gid] = l.pCode[i].code & 0xFFFF;
                }
                if (four != QZYNff::NoIndex) {
                    const CodeGIDList &l = t->pSfntFullCmapSubtbl[four].glyphMapping;
                    // Adds only codes above 0xFFFF, and only for glyphs still without one, so a
                    // code from the 2-byte subtable takes precedence.
                    for (uint32_t i = 0; l.pCode && i < l.numCodes; ++i)
                        if (l.pCode[i].gid != 0 && l.pCode[i].gid < n && !codes[l.pCode[i].gid] &&
                            l.pCode[i].code > 0xFFFF)
                            codes[l.pCode[i].gid] = l.pCode[i].code;
                }
                // Assigned directly and not through setUnicodeTable, which would clear the
                // subtable indices that were set just above.
                m_unicodes = codes;
                m_unicodeCount = n;
            }
            if (two != QZYNff::NoIndex)
                m_uni2Lookup = codeLookup(t->pSfntFullCmapSubtbl[two]);
            if (four != QZYNff::NoIndex)
                m_uni4Lookup = codeLookup(t->pSfntFullCmapSubtbl[four]);
        }
    }
    m_unicodeBuilt = true;
}

// Returns 0 for a glyph without a code and -1 for an index out of range or a font without a table.
// Callers have to treat both as no code.
int32_t QZYNffOTFMainNode::uniCode(unsigned glyph)
{
    if (!m_unicodeBuilt)
        buildUnicodes();
    return m_unicodes && glyph < unsigned(m_unicodeCount) ? int32_t(m_unicodes[glyph]) : -1;
}

uint32_t *QZYNffOTFMainNode::uniCodeList()
{
    if (!m_unicodeBuilt)
        buildUnicodes();
    return m_unicodes;
}

// Finds the glyph of a code by bisection. Codes below 0x10000 use the 2-byte subtable if there is
// one and otherwise the 4-byte one; larger codes need the 4-byte one. If the 2-byte subtable lacks
// a code, the other is not tried. A mapping to glyph 0 counts as missing and gives NoIndex.
unsigned QZYNffOTFMainNode::uniCode2GID(int32_t code)
{
    if (!m_unicodeBuilt)
        buildUnicodes();
    const uint32_t c = uint32_t(code);
    const bool two = unsigned(m_uni2Index) != QZYNff::NoIndex;
    const bool four = unsigned(m_uni4Index) != QZYNff::NoIndex;
    const std::vector<std::pair<uint32_t, uint16_t>> *v =
        c < 0x10000 ? (two ? &m_uni2Lookup : four ? &m_uni4Lookup : nullptr) : (four ? &m_uni4Lookup : nullptr);
    if (!v)
        return QZYNff::NoIndex;
    auto it = std::lower_bound(v->begin(), v->end(), c,
                               [](const std::pair<uint32_t, uint16_t> &e, uint32_t k) { return e.first < k; });
    return it != v->end() && it->first == c && it->second != 0 ? unsigned(it->second) : QZYNff::NoIndex;
}

// ---------------------------------------------------------------- statistics

bool QZYNffOTFMainNode::statistics(int32_t *values, int32_t *glyphs)
{
    // The file's "uglautohint" preference counts by being present, whatever its value, and
    // switches the statistics to mode 2.
    QZYNffOTF *file = QZYNffOTF::OTFNode(this);
    const uint32_t mode = file && file->prefs().contains("uglautohint") ? 2 : 0;
    uglStatistics(glyphlist(), mode, values, glyphs);
    // A font program longer than every glyph's instructions is the longest.
    const struct
    {
        const char *name;
        int32_t mark;
        uint32_t tag;
    } programs[] = {{"fpgm", -2, 0x6670676Du}, {"prep", -3, 0x70726570u}};
    for (const auto &p : programs) {
        // The program as its node holds it, else as the font holds it (a
        // node converts its table only when first shown).
        QZYNffOTFExtTable *t = getChildNode<QZYNffOTFExtTable>(p.name);
        const QZYNffOTFExtTable::Raw *raw = t ? static_cast<const QZYNffOTFExtTable::Raw *>(t->intern()) : nullptr;
        int32_t length = raw && raw->data ? raw->length : 0;
        SfntDirEntryPtr e = nullptr;
        if (!raw && m_data && SfntGetTabPtr(m_data, p.tag, &e) && e && e->ExtTable)
            length = int32_t(std::min<uint32_t>(e->length, 0x7FFFFFFFu));
        // Both arrays must already hold the glyph results, since a program takes the place only if
        // it is longer. It is then marked with a negative number in place of a glyph index, -2 for
        // "fpgm" and -3 for "prep". "prep" comes second and has to exceed "fpgm" as well.
        if (length > values[TTSTAT_MAX_INSTRUCTIONS]) {
            values[TTSTAT_MAX_INSTRUCTIONS] = length;
            glyphs[TTSTAT_MAX_INSTRUCTIONS] = p.mark;
        }
    }
    return true;
}
