// The glyph data table node: one node for the 'CFF ' table ("CFF ") or for
// 'glyf' with 'loca' ("glyf"), whose internal structure is the font's glyph
// store. It reads and writes the outline tables, builds the glyph list, is
// the font's outline interface (load, store and revert outlines, changed
// glyphs, stems, CID codes) and owns the glyph-range operations of its glyph
// lists, keeping 'maxp', 'hmtx', 'vmtx', 'loca' and 'head' in step.
//
// Removed glyphs are held until the edit is complete (the glyph list
// reports its path, or the next glyph operation comes): a paste of as many
// glyphs at the same place replaces them and every reference keeps its
// glyph index; otherwise a removal that would leave a composite glyph with
// a component that is gone is undone with an error. The glyph ids of the
// other tables then follow the glyphs ('cmap', 'kern', 'VORG', 'COLR',
// 'hdmx', 'LTSH', the layout tables with their feature variations and
// GDEF's item variation store; mappings of removed glyphs are dropped);
// other tables whose ids cannot be renumbered are named in a warning. The
// variation data of the glyphs ('gvar', 'HVAR', 'VVAR') follows them too: a
// removed glyph's goes, an inserted glyph gets none. A layout or variation
// table that cannot follow is removed at the next save, with a warning
// naming it, rather than written for other glyphs than its own.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "qzynfffont.h"
#include "qzynffotftabnode.h"

struct UGL;
struct CodeGID;
struct abfStem;
class QZYNOutline;
class QZYNffPostNameList;
struct SfntPostNameIndex;

class QZYNffUGLNode : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffUGLNode(QZYNffNode *parent, const char *name, int access);
    ~QZYNffUGLNode() override;

    // Table node roads.
    void *intern() override { return m_store; }
    void loadIntern() override;
    void saveIntern() override;
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    const char *conversionStatusText(int16_t status) const override;
    void releaseIntern() override;
    void completeSave() override;
    void updateChildNodes() override;
    void updateFormat(const char *path) override;

    // Completes a glyph-range edit under way: the other tables' glyph ids
    // follow (a save does it first, apart from what it may undo).
    void settleGlyphs();
    // Whether the store would write what the font holds: every glyph the
    // font's own at its index, none changed, inserted or removed, nothing
    // below the node edited but outlines (edited and reverted since).
    bool asRead();

    // Outline interface.
    UGL *glyphlist();
    // The per-glyph calls take the glyph's index in the store (the font's
    // interface hands its ZYNGlyphIndex on); ZYNGlyphIndex::NoIndex is none.
    bool loadOutline(ZYNGlyphIndex index, int flags, int capacity, int16_t &count, float *x, float *y,
                     int16_t *types, int &autohint);
    bool setOutline(ZYNGlyphIndex index, const QZYNOutline &outline);
    bool revertOutline(ZYNGlyphIndex index);
    // The changed glyph at index (direction 0), or the next after or before
    // it (1, -1; from NoIndex the first or last); NoIndex none.
    ZYNGlyphIndex outlineChanged(ZYNGlyphIndex index, int direction);
    abfStem *loadStemInfo(ZYNGlyphIndex index);
    bool loadCIDCodeList(uint32_t &count, CodeGID *&codes, int &codeWidth, int &codeKind);
    // The CID of a glyph id of the CID-keyed font as read (its charset);
    // the glyph id itself in another font.
    int32_t gid2cid(int32_t gid);
    // The store's write flags for saving (index NoIndex, the whole font: 2
    // for "uglautohint", 64 for "cff_subrize"); 0 for a glyph index. The
    // autohinting parameters of the font are refreshed first.
    static uint32_t updatePrefs(QZYNffNode *node, ZYNGlyphIndex index);
    uint32_t uglFontType() const;
    QZYNffNode *findGlyphList();

    // Glyph-range operations of the glyph lists.
    //
    // The file preference word KeepComponentsPref makes a 'glyf' copy keep
    // a composite with its components' ids in this font (a stand-alone copy
    // otherwise keeps a composite only with all its components, else writes
    // it as an outline) and add a sixth block, KeptComponentsMarker. A paste
    // of such a clipboard takes the ids as glyph ids of the target after the
    // paste, refusing ids beyond its glyph count or naming the pasted glyphs;
    // the glyph copy between fonts patches them to the target's glyphs.
    static const char *const KeepComponentsPref;
    static const char *const KeptComponentsMarker;
    bool glyphlistLoadMetrics();
    bool glyphlistRemoveRange(int32_t first, int32_t last);
    bool glyphlistCopyRangeToClipboard(QZYNClipboard &clipboard, int32_t first, int32_t last);
    bool glyphlistPasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection);
    bool glyphlistCreateInitialItem() { return false; }
    bool glyphlistFixupNode(int) { return true; }

    // Supporting operations.
    int findHeadTableUnitsPerEm();
    int findHeadTableLocaFormat();
    void changeHeadTableUnitsPerEm(int unitsPerEm);
    void changeHeadTableLocaFormat(int format);
    QZYNffPostNameList *findPostNameList();
    SfntPostNameIndex *findPostNames();
    bool removePostNames(int32_t first, int32_t last);
    bool pastePostNames(const QZYNClipboard &clipboard, int32_t position, int32_t count, unsigned block);
    bool copyPostNames(QZYNClipboard &clipboard, int32_t first, int32_t last, const char *name, unsigned block);
    void loadGlyfLocaIntern();
    void saveGlyfLocaIntern();

private:
    // The 'gvar' beside the new 'glyf' and 'loca' of a save (their buffers
    // replaced where glyphs keep their stored points): the new 'gvar', or
    // null when it stays; checkGvar warns when they do not hold together.
    uint8_t *followGvar(SfntData *s, SfntDirEntryPtr oldLoca, uint8_t **glyf, uint32_t *glyfLength, uint8_t **loca,
                        uint32_t *locaLength, int16_t *locaFormat);
    void checkGvar(SfntData *s, int16_t locaFormat);
    // The advance and side-bearing items of glyphs whose metrics vary no
    // more made items without deltas in 'HVAR' and 'VVAR'.
    void unvaryMetrics(SfntData *s, const std::vector<uint32_t> &glyphs);
    // After the write: the advances 'HVAR' and 'VVAR' give are those of
    // the phantom points of 'gvar', or a warning names the glyphs.
    void checkMetricsVariations(SfntData *s, int16_t locaFormat);
    std::vector<uint32_t> m_unvaried;
    // 'maxp' raised to the outline maxima of the 'glyf' written (glyphs
    // written with their stored points may hold more than the store wrote).
    void raiseMaxp(const uint8_t *glyf, uint32_t glyfLength, const uint8_t *loca, uint32_t locaLength,
                   int16_t locaFormat);
    // Removes the tables of m_unfollowed from the font being saved.
    void removeUnfollowedTables();
    uint32_t m_gvarLength = 0;
    // For each glyph of the store, the glyph of 'glyf' as the store read it
    // that it was before glyphs were removed or inserted, -1 for one
    // inserted since; empty while every glyph keeps its id.
    std::vector<int32_t> m_origin;
    // Variation and layout tables whose glyph data could not follow the
    // glyphs removed or inserted: the next save removes them. Those it
    // removed, for the font node to show once the file is written.
    std::set<uint32_t> m_unfollowed;
    std::vector<uint32_t> m_removedAtSave;
    bool isGlyf() const { return m_tag == 0x676C7966u; }
    bool isCff() const { return m_tag == 0x43464620u; }
    // The path of a glyph list element: "/List#index" or "/GlyphInfo#index".
    QByteArray elementPath(ZYNGlyphIndex index);
    // The loca node forgets the store this node releases.
    void forgetLocaStore();
    // After a write of the store that met a glyph the table cannot hold
    // (UGL_GLYPH_UNFIT): logs which glyph (index and name) and why; of a
    // copy, that it cannot be copied.
    void reportUnfitGlyph(int32_t status, bool copy = false);
    // 'maxp', 'hmtx', 'vmtx' and 'loca' after the glyph count changed.
    void keepTablesInStep();
    // Completes the glyph-range edit under way: held glyphs are dropped or,
    // when a kept composite still uses one, put back (logged); the other
    // tables' glyph ids follow. True when held glyphs were put back.
    bool settleGlyphEdits();
    // The edit under way, begun over the store's glyphs when none is.
    struct GlyphEdits;
    GlyphEdits &beginGlyphEdits();
    // Drops the edit under way without touching the tables (the store goes).
    void dropGlyphEdits();
    // Maps the glyph ids of the other tables of the font.
    void renumberTables(const std::vector<int32_t> &map, uint32_t newCount);

    // The first edit below the node of a table that several fonts of a
    // collection share says once that it applies to all of them.
    void noteSharedEdit();

    UGL *m_store = nullptr;
    std::unique_ptr<GlyphEdits> m_edits;
    // The store's dictionaries or encoding were edited since it was read:
    // a save writes the whole 'CFF ' table anew.
    bool m_dictsEdited = false;
    bool m_sharingSaid = false;
    // An outline is being stored or reverted (its own announcement), and
    // something else below the node was edited since the store was read.
    bool m_outlineEdit = false;
    bool m_otherEdits = false;
};
