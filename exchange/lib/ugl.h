// The glyph store ("UGL glyph list"): the glyphs of one font's outline table
// ('CFF ' or 'glyf'/'loca') or of a Sorven outline font file, as an ordered
// list of entries. Each entry names a glyph of one of the store's source
// fonts (record 0 is the target, the font the store is written back into)
// and may carry an edited outline that replaces it. Glyphs are read in the
// target's outline kind and body size and written back as complete tables.
//
// Every function accepts a null store and a bad index and then answers with
// its value for none (0, -1 or null). No Qt; diagnostics are library messages (ttmessage.h).
//
// Files: the glyph store (`exchange/lib/ugl`, `exchange/lib/cffrw`, `exchange/lib/rwbsintercff`; library
// code kept beside the font exchange): `UGL` holds the glyph entries of one 'CFF ' or 'glyf' table or
// outline font file with their source fonts, metrics, names and edited outlines; `cffrw` is its CFF
// memory context (the kit's reader and writer over memory streams, the reader holding the one copy
// of the table bytes, the top dictionary copy, one loaded glyph's information, the stem passes);
// `rwbsintercff` draws CFF glyphs into the outline buffer. A store over an outline font file saves
// it through a copy beside the file, renamed over it once saved, whenever the file's handle would
// change it in place or the save goes to another file. Internals shared by its files are in
// `exchange/lib/uglint.h`. In a 'glyf' target the components of composite glyphs name glyphs of the
// store by index: taking glyphs out (`uglRangeDetach`, held to be put back with `uglRangeAttach`)
// and inserting renumber them in the source fonts' bytes; a stand-alone copy keeps a composite only
// together with its components (their places in the copy), else writes it as an outline, unless
// it keeps the ids as they are (UGL_WRITE_KEEPCOMPONENTS; the glyph copy between fonts).
// Autohinting on writing: 'CFF ' glyphs get Type 1 hints through `uglIndexRwbDataT1HintsAlloc`
// (`autohint` on a copy at body 15000; the outline written is the one before that round trip and
// the stem edges are rounded, so every operand stays on the grid; hint groups sent with the outline
// by `uglGetRwbGlyph`), 'glyf' glyphs TrueType programs through `autohintqq` and the record writer;
// a failed autohint prints a warning and the glyph is written without hints. An outline drawn for
// editing has its own smallest x as its side bearing (the writers place it by lsb - xmin), so an
// unchanged glyph is written where it is; `uglIndexWrittenLsb` gives the 'hmtx' bearing of the
// written outline (the curves' extreme in CFF, the written xMin in 'glyf'). A 'CFF ' or 'glyf'
// write refuses a glyph its table cannot hold (UGL_GLYPH_UNFIT, `uglWriteFault` names it and why):
// a point not finite or placed beyond -32,768 to 32,767, a side bearing or advance beyond 'hmtx'
// (`uglOutlineUnfit`, asked of every glyph converted, an edited one before it is hinted), a step
// between points beyond the charstring numbers (the CFF writer's `cfwFailedGlyph`), or what the
// 'glyf' record writer refuses (coordinates, deltas or box leaving the 16-bit fields, 7006).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "abf.h"
#include "ttautoh.h"
#include "ttglyf.h"
#include "util_status.h"

struct rwb_data;
struct rws_data;
struct cffrwMemoryContext;
struct abfStem;

// Source font types.
enum {
    UGL_FONT_NONE = 0,  // placeholder while a store is built
    UGL_FONT_RWS = 1,   // open Sorven outline font file (rws_data)
    UGL_FONT_RWB = 2,   // outline blob array (UGLRwbFont)
    UGL_FONT_GLYF = 3,  // 'glyf' font data (UGLGlyfFont)
    UGL_FONT_CFF = 4,   // name-keyed CFF (cffrwMemoryContext)
    UGL_FONT_CFFCID = 5 // CID-keyed CFF (cffrwMemoryContext)
};

// Write flags of one write of the store.
enum {
    UGL_WRITE_NOHINTS = 1,
    UGL_WRITE_AUTOHINT = 2,
    UGL_WRITE_NOCOMPOSITE = 4,
    UGL_WRITE_STANDALONE = 8,
    UGL_WRITE_CID = 16,
    UGL_WRITE_LONGLOCA = 32,
    UGL_WRITE_SUBRIZE = 64,
    // A stand-alone 'glyf' copy keeps every composite written from its
    // source bytes as a composite whose components name the store's glyphs
    // by index, as they are (the reader of the copy maps them; see
    // uglInsertGlyfData). UGL_WRITE_NOCOMPOSITE prevails.
    UGL_WRITE_KEEPCOMPONENTS = 128,
    // The caller has not changed the store's dictionaries or encoding since
    // it was read: a 'CFF ' save (uglIntExtCff) may then keep the bytes it
    // was read from and replace only the charstrings of the edited glyphs.
    UGL_WRITE_DICTS_AS_READ = 256,
    // A copy of glyphs to another font (the clipboard): a glyph whose source
    // does not read (uglIndexDecodeFault) is refused with UGL_GLYPH_UNFIT.
    UGL_WRITE_DECODABLE = 512
};

// Bytes of one entry in a copied block.
constexpr uint32_t UGL_ENTRY_BLOCK_SIZE = 64;

// The most glyphs a 'CFF ' or 'glyf' store holds.
constexpr uint32_t UGL_MAX_SFNT_GLYPHS = 65535;

struct UGLFont {
    uint32_t type;
    void *handle;
};

struct UGLRwbFont {
    uint32_t size;
    uint8_t *ptr; // concatenated blobs of rwb_deflate
};

struct UGLGlyfFont {
    uint16_t bodysize; // unitsPerEm (2048 when given as 0)
    SfntLocaTable loca;
    uint8_t *glyf; // owned copy
    uint32_t glyfLength;
};

// One glyph. The clipboard form of an entry is the 64-byte record of
// uglEntriesToBlock (pointers 0, metrics at bytes 24-31 in host order).
// Kept small (48 bytes): a store holds up to 65,535 of them.
struct UGLGlyphEntry {
    char *name;          // owned glyph name or null
    rwb_data *prwb;      // owned edited outline; non-null marks a change
    UGLFont *fid;        // source font record
    int32_t zynnum;      // number assigned for export, -1 none
    int32_t gid;         // glyph id in the source, -1 none
    int32_t ifd;         // FD index override for CID output, -1 none
    uint16_t aw;         // advance width (target units)
    int16_t lsb;         // left side bearing
    uint16_t ah;         // advance height
    int16_t tsb;         // top side bearing
};

// Long metric records: 16-bit advance, 16-bit side bearing, native order.
struct UGLLongMetric {
    uint16_t advance;
    int16_t bearing;
};

struct UGLWriteKeep;
struct UGLEditTracks;

struct UGL {
    int32_t windex;      // glyph passing through the CFF writer, -1 idle
    uint32_t opflags;    // write flags of the operation under way
    uint32_t fls;        // order flags: 1 ascending, 2 ascending and unique
    int32_t encoding[256];
    uint32_t nfonts;
    UGLFont *fonts;
    uint32_t nglyphs;
    UGLGlyphEntry *glyphs;
    uint8_t *tmp;        // temporary data owned by the store
    uint32_t ltmp;
    abfEncoding encpool[256];
    abfGlyphInfo *winfo; // CFF write info by entry, during a CFF write only
    AutohintParams ahp;
    // During a stand-alone write: for every store index its place in the
    // written list, -1 when not written; null otherwise.
    const int32_t *wpos;
    uint32_t nwpos;
    // During a 'glyf' write: the glyphs its sizing pass made, kept for the
    // copying pass until the write ends (all of them at once, unlike tmp:
    // see UGLWriteKeep in ugl.cpp); null otherwise.
    UGLWriteKeep *keep;
    // The glyph the last 'CFF ' or 'glyf' write refused (UGL_GLYPH_UNFIT),
    // -1 none, and why.
    int32_t wfailed;
    char wfault[160];
    // Nonzero while the entries of a store just read are implied, not yet
    // written: entry i is glyph i of the target font (no name, no outline,
    // no FD or number of its own) with the metrics of pendingMetrics
    // (horizontal, vertical; null arrays for zeros). glyphs then holds
    // room for all of them, untouched: a CJK font's 65,535 entries are
    // written (3 MB of memory) only when something needs them as entries,
    // not for its first view. uglSettleEntries writes them.
    uint32_t pending;
    UGLLongMetric *pendingMetrics[2];
    // The font program functions that autohinted 'glyf' glyphs call
    // (uglSetAutohintFunctions): their first id, -1 for none; and whether a
    // glyph made since calls them.
    int32_t ahfuncs;
    bool ahfuncsCalled;
    // The entries that are not their target glyph as read (uglAsRead), kept
    // as single entries change (an edit stored, a glyph reverted), so that
    // no question of the whole store reads every entry; -1 once entries
    // were inserted, removed or reordered, until uglAsRead counts them.
    int32_t unread;
    // Called with the entry index whenever the store reads whether an entry
    // is changed or as read (uglWatchMarks); null for none.
    void (*markWatch)(void *ctx, int32_t index);
    void *markWatchCtx;
    // The steps of the edits of 'glyf' glyphs (uglIndexEditTold), by
    // edited outline; null until the first.
    UGLEditTracks *tracks;
};

// Writes the implied entries of a store just read (UGL::pending); code
// that reads or writes pugl->glyphs itself calls it first (the store's own
// functions do).
void uglSettleEntries(const UGL *pugl);

// The store's own statuses with their texts:
// UGL_GLYPH_UNFIT: a 'CFF ' or 'glyf' write met a glyph its table cannot
//   hold: a point, side bearing or advance that is not finite or lies
//   beyond what the table's fields hold. Nothing is written; uglWriteFault
//   names the glyph and the reason.
// UGL_CANCELLED: its poll ended a write of the whole store (uglSetPoll):
//   nothing is written.
// UGL_CFF_GLYPHS: a 'CFF ' table read (uglExtIntCff) claims more glyphs
//   than a font holds.
// UGL_LOCA_DAMAGED: the 'loca' of 'glyf' data read (uglExtIntGlyfData,
//   uglInsertGlyfData) is no table of offsets: they run back, or its length
//   fits no offset size; no glyph can be found in the 'glyf' then.
#define UGL_STATUS_LIST(X)                                                    \
    X(UGL_GLYPH_UNFIT, 20, "a glyph its table cannot hold")                   \
    X(UGL_CANCELLED, 21, "canceled by the user")                              \
    X(UGL_CFF_GLYPHS, 23, "a 'CFF ' table of more glyphs than a font holds") \
    X(UGL_LOCA_DAMAGED, 24, "a damaged 'loca' table (its offsets run back or fit no offset size)")
UGL_STATUS_LIST(UTIL_STATUS_CONSTANT)
inline constexpr UtilStatusEntry UGL_STATUS_TABLE[] = {UGL_STATUS_LIST(UTIL_STATUS_ENTRY)};
// A 'CFF ' table the CFF reader refuses (uglExtIntCff, uglInsertCff): UGL_CFF_READ plus
// the reader's status (cfr.h: cfrErrBadHeader, cfrErrBadIndex, ...), told
// in the reader's words.
constexpr int32_t UGL_CFF_READ = 300;

// The words of a status of the store's conversions and writes: the font
// file statuses (7000 and up, ttStatusText), the store's own (UGL_GLYPH_UNFIT,
// UGL_CANCELLED, UGL_CFF_GLYPHS), the CFF reader's (from UGL_CFF_READ), and
// the outline statuses (rwb_status_text) for the rest.
const char *uglStatusText(int32_t status);

// The poll of the long writes of the store (the glyph loops of a 'CFF '
// write and of an outline font file write), for a host that shows their
// progress on its own thread: called about every 256 glyphs with the share
// of the loop done (0 to 1); a nonzero answer ends the write with
// UGL_CANCELLED. Process-wide; null (the default) for none.
typedef int (*UGLPollProc)(void *ctx, double done);
void uglSetPoll(UGLPollProc poll, void *ctx);

// ---- model -------------------------------------------------------------------

UGL *uglNew();
int32_t uglAppendFont(UGL *pugl, void *handle, uint32_t type);
int32_t uglResizeGlyphList(UGL *pugl, uint32_t position, int32_t delta);
int32_t uglRangeRemove(UGL *pugl, int32_t first, int32_t last);

// Component ids. In a 'glyf' target the components of the composite glyphs
// of every 'glyf' source font name glyphs of the store by index (they are
// written as they are): taking glyphs out moves later ids down, inserting
// moves them up, and a component whose glyph left the store names none
// (0xFFFF) until its glyph is put back. Other targets draw composites from
// their own fonts' glyphs and keep the ids.
constexpr uint16_t UGL_NO_COMPONENT = 0xFFFF;
// A component that named a glyph taken out: font index, glyph id in that
// font, part number and the glyph's place in the range taken out.
struct UGLHeldRef {
    uint32_t font, gid, part, offset;
};
// Glyphs taken out of the store, kept to be put back or dropped.
struct UGLHeldGlyphs {
    std::vector<UGLGlyphEntry> entries;
    std::vector<uint32_t> fonts; // source font index of each entry
    std::vector<UGLHeldRef> refs;
    std::vector<std::pair<int, int32_t>> codes; // encoding codes and places of the glyphs
};
// Takes glyphs first to last (last clipped) out into held, which must be
// empty; 0 (also for an empty range) or 1.
int32_t uglRangeDetach(UGL *pugl, int32_t first, int32_t last, UGLHeldGlyphs *held);
// Puts held glyphs back at position (-1 or past the end: at the end), the
// components that named them naming them again; held is emptied. 0 or 1.
int32_t uglRangeAttach(UGL *pugl, int32_t position, UGLHeldGlyphs *held);
// The components that named held glyphs name the glyphs now at position +
// their place (glyphs pasted over the same number of glyphs).
void uglHeldRenameComponents(UGL *pugl, const UGLHeldGlyphs *held, int32_t position);
// Frees held glyphs and empties held.
void uglHeldFree(UGLHeldGlyphs *held);
// Calls visit(ctx, store index, part, component id) for every component of
// every composite 'glyf' glyph of a 'glyf' target written from its source
// bytes (no edited outline).
void uglVisitComponents(const UGL *pugl, void (*visit)(void *ctx, int32_t index, uint32_t part, uint16_t id),
                        void *ctx);
void uglFree(UGL **ppugl);
void uglReleaseIntern(UGL **ppugl);

uint32_t uglGlyphEntrySize();
uint32_t uglNumberOfGlyphEntries(const UGL *pugl);
int32_t *uglEncoding(UGL *pugl);
UGLFont *uglTargetFid(const UGL *pugl);
int32_t uglIsTargetFid(const UGL *pugl, const UGLFont *font);
uint32_t uglTargetFontType(const UGL *pugl);
int32_t uglTargetKxytype(const UGL *pugl);
UGLGlyphEntry *uglIndexGlyphEntry(const UGL *pugl, int32_t index);
int32_t uglIndexGid(const UGL *pugl, int32_t index);
UGLFont *uglIndexFid(const UGL *pugl, int32_t index);
const char *uglIndexGlyphName(const UGL *pugl, int32_t index);
uint32_t uglIndexFontType(const UGL *pugl, int32_t index);
rwb_data *uglIndexRwbData(const UGL *pugl, int32_t index);
rws_data *uglRwsFont(const UGL *pugl);
cffrwMemoryContext *uglMemoryContext(const UGL *pugl);
abfTopDict *uglTopDict(const UGL *pugl);
int32_t uglGid2Cid(const UGL *pugl, int32_t gid);
int32_t uglIsFontTypeCff(uint32_t type);
uint32_t uglRwbFontSize(const UGLRwbFont *blobs);
const uint8_t *uglRwbFontPtr(const UGLRwbFont *blobs);

// Body sizes.
int32_t uglFidBodysize(const UGLFont *font, int32_t fd);
int32_t uglIndexFontBodysize(const UGL *pugl, int32_t index);
int32_t uglTargetBodysize(const UGL *pugl);
double uglSourceToTargetFact(const UGL *pugl, const UGLFont *font);
int32_t uglFidKxytype(const UGLFont *font);

// Character numbers and lookups.
int32_t uglGlyphEntryZynNumber(const UGLGlyphEntry *pglyph);
int uglGlyphEntryZynNumberCompare(const UGLGlyphEntry *a, const UGLGlyphEntry *b);
int uglGlyphEntryRwsCompare(const UGLGlyphEntry *a, const UGLGlyphEntry *b);
void uglUpdateFls(UGL *pugl);
int32_t uglSort(UGL *pugl, int unique);
int32_t uglIndex2Gid(const UGL *pugl, int32_t index);
int32_t uglGid2Index(const UGL *pugl, int32_t gid);
int32_t uglZyn2Index(const UGL *pugl, int32_t start, int backward, int32_t number);
int32_t uglZynNumListAlloc(const UGL *pugl, int sorted, int32_t **pplist, int32_t *pcount);
int32_t uglGidNew(const UGL *pugl);
void uglInamesAssignByIndex(UGL *pugl);
void uglInamesReset();
int32_t uglIndexIsTarget(const UGL *pugl, int32_t index);
int32_t uglIndexNewIsTarget(const UGL *pugl, int32_t index);

// For a non-empty list with first below count and last not below first:
// clamps last to count - 1 and returns the number of elements in the range;
// otherwise sets first to -1 and last to 0 and returns 0.
int32_t uglValidateRange(int32_t count, int32_t &first, int32_t &last);
void uglRangeGlyphNamesFree(UGL *pugl, int32_t first, int32_t last);
void uglSetTmpData(UGL *pugl, uint8_t *block, uint32_t length, int release);

// Clipboard form of entries first..last (clipped): 64 bytes per entry, the
// metrics at bytes 24-31 in host order, everything else zero. A new block
// (or null for an empty range) and its length; 1 when memory runs out.
int32_t uglEntriesToBlock(const UGL *pugl, int32_t first, int32_t last, uint8_t **ppblock,
                          uint32_t *plength);

// ---- building, inserting, metrics ----------------------------------------------

// A store of the glyphs of a 'CFF ' table. Status 0; 1 no bytes or no
// store; UGL_CFF_READ plus the CFF reader's status for a table it refuses;
// UGL_CFF_GLYPHS; RWBS_NO_MEMORY; uglInsertCff gives the same for its bytes.
int32_t uglExtIntCff(const uint8_t *bytes, uint32_t length, UGL **ppugl);
// The same over a 'CFF ' table of the font directory, read in place: its
// bytes are not copied until they are about to be freed (every freeing of
// the directory's buffers calls SfntBytesLeaving, ttbytewatch.h).
int32_t uglExtIntCffInPlace(const uint8_t *bytes, uint32_t length, UGL **ppugl);
int32_t uglExtIntGlyfData(const uint8_t *glyf, uint32_t glyfLength, const uint8_t *loca, uint32_t locaLength,
                          int16_t locaFormat, uint16_t unitsPerEm, UGL **ppugl);
// entries: a block of 64-byte entries (uglEntriesToBlock) or null;
// entriesLength its length in bytes, a multiple of 64 (else status 1 and
// nothing is inserted). The components of inserted 'glyf' composites name
// the inserted glyphs (0 the first; others name none), or, with
// keepComponents, glyphs of the store as it is after the insertion: each
// must be below the glyph count then and outside the inserted glyphs, else
// status 1 and nothing is inserted.
int32_t uglInsertCff(UGL *pugl, int32_t position, const uint8_t *bytes, uint32_t length,
                     const uint8_t *entries, uint32_t entriesLength);
int32_t uglInsertGlyfData(UGL *pugl, int32_t position, const uint8_t *glyf, uint32_t glyfLength,
                          const uint8_t *loca, uint32_t locaLength, int16_t locaFormat, uint16_t unitsPerEm,
                          const uint8_t *entries, uint32_t entriesLength, int keepComponents = 0);
int32_t uglRwbFontInsert(UGL *pugl, int32_t position, uint8_t *blobs, uint32_t size, int copy);
int32_t uglGlyfDataFontNew(const uint8_t *glyf, uint32_t glyfLength, const uint8_t *loca, uint32_t locaLength,
                           int16_t locaFormat, uint16_t unitsPerEm, UGLGlyfFont **ppfont);
void uglGlyfDataFontFree(UGLGlyfFont **ppfont);

void uglReadLongHorMetrics(UGL *pugl, uint32_t first, const UGLLongMetric *records, uint32_t count);
void uglReadLongVerMetrics(UGL *pugl, uint32_t first, const UGLLongMetric *records, uint32_t count);
int32_t uglWriteLongHorMetrics(const UGL *pugl, UGLLongMetric **pprecords, uint32_t *pcount);
int32_t uglWriteLongVerMetrics(const UGL *pugl, UGLLongMetric **pprecords, uint32_t *pcount);
void uglRetrieveLongMetrics(UGL *pugl, int which);
int32_t uglLoadExtHVmtx(UGL *pugl, const uint8_t *hmtx, uint32_t hmtxLength, const uint8_t *vmtx,
                        uint32_t vmtxLength);

// ---- glyph information and compliance -------------------------------------------

void uglLoadGlyphInfo(UGL *pugl, int32_t index, int32_t *psgid, UGLFont **ppfont, const char **ppname,
                      int32_t *pcid, int32_t *pifd, int32_t *paw, int32_t *pxmin, int32_t *pymin, int32_t *pxmax,
                      int32_t *pymax);
// The name uglLoadGlyphInfo gives the glyph at index; a glyph of a CFF
// source takes it from the source's charset without running its charstring.
const char *uglGlyphName(UGL *pugl, int32_t index);
void uglUnloadGlyphInfo(UGL *pugl, int32_t index, const char *name, int32_t ifd);
int32_t uglCffEncodingCompliance(UGL *pugl);
// The name a name-keyed 'CFF ' write gives the glyph at index: its own, its
// name-keyed source's, else "CID<n>" of its CID-keyed source or "GID<index>"
// made into buf (size bytes; 32 hold every one). The write keeps made names
// in the written table only. Null for an index outside the store.
const char *uglCffWrittenName(UGL *pugl, int32_t index, char *buf, size_t size);
int32_t uglCffCharsetCompliance(UGL *pugl);

// ---- outlines and change tracking -------------------------------------------------

// Flags of uglIndexRwbDataAlloc. Without UGL_DRAW_SOURCE an entry's edited
// outline is handed out as it is (uglIndexRwbDataCheckFree leaves it to the
// entry); else, and for an unedited entry, the source glyph is drawn into a
// new buffer in the target's kind and body size. UGL_DRAW_ANCHORS then
// makes the implied on-curve points of quadratic outlines explicit and
// marks the smooth points of cubic ones, as the editor wants them.
enum { UGL_DRAW_ANCHORS = 0x1, UGL_DRAW_SOURCE = 0x2 };
rwb_data *uglIndexRwbDataAlloc(UGL *pugl, int32_t index, int flags);
void uglIndexRwbDataCheckFree(const UGL *pugl, int32_t index, rwb_data **pprwb);
int32_t uglIndexRwbDrawGlyph(UGL *pugl, int32_t index, rwb_data *prwb);
// Draws glyph gid of the context into the begun drawing of prwb: 0, the
// reader's status, or the drawing's own failure (as rwb_ista gives it:
// RWBS_DRAW_ERR for a drawing not begun, RWBS_NO_MEMORY); RWBS_NO_RWB_DATA
// without a buffer, cfrErrNoFont without a context. A path operator before
// the charstring's first moveto starts a contour at (0, 0), as FreeType
// draws it.
int32_t rwb_cff_draw(cffrwMemoryContext *ctx, int32_t gid, rwb_data *prwb);
// rwb_cff_draw followed by rwb_draw_end, with the same outline, header and
// status, the character header made once.
int32_t rwb_cff_draw_end(cffrwMemoryContext *ctx, int32_t gid, rwb_data *prwb);
int32_t uglRwbFontReadHeader(const UGL *pugl, int32_t index, int32_t *pzqtot, int32_t *plflags, int32_t *pzynnum,
                             int32_t *pkh, double *ptwid, double *plsb, double *pthig, double *ptsb);
// reference: for a glyph not edited yet, the outline its edit starts from
// (the glyph as the editor loaded it), from which the steps of its edit
// are followed (uglIndexEditTold); null: they are not.
int32_t uglIndexSetRwb(UGL *pugl, int32_t index, const rwb_data *prwb, int keepNumber,
                       const rwb_data *reference = nullptr);
// What the store knows of the edit of a glyph of a 'glyf' target, for the
// variations in 'gvar' (ttglyfgvar.h): TT_GVAR_TOLD_PASTED for a glyph of
// another font pasted or copied over it; for an edited glyph, what its
// steps through uglIndexSetRwb did (TT_GVAR_TOLD_ADDED, _REMOVED,
// _PERMUTED, by the record each step writes; a step back to an outline
// the edit had before, as an undo, tells what that outline told) and
// UGL_EDIT_TRACKED when every step was followed. 0 for other targets.
enum { UGL_EDIT_TRACKED = 0x80 };
uint8_t uglIndexEditTold(const UGL *pugl, int32_t index);
// The 'glyf' record of the outline a followed edit started from, as the
// store writes an edited outline (converted, its implied on-curve points
// left out): 0, 1 for a glyph whose edit was not followed.
int32_t uglIndexEditSource(const UGL *pugl, int32_t index, std::string *record);
int32_t uglIndexGlyphChanged(const UGL *pugl, int32_t index, int direction);
int32_t uglIndexRevertGlyph(UGL *pugl, int32_t index);
// 1 when a 'glyf' or 'CFF ' store holds its target font as read: every
// entry the target's own glyph at its index, unedited, and held by the
// target; else 0 (other targets, a null store). Costs what the entries
// changed since the last insertion, removal or reordering cost, not a
// reading of every entry.
int32_t uglAsRead(const UGL *pugl);
// Code that changes entries' sources or edited outlines other than through
// the store's functions calls it: uglAsRead counts them again.
void uglEntriesMoved(UGL *pugl);
// Watches the change marks the store reads (uglIndexGlyphChanged,
// uglIndexRevertGlyph, uglIndexSetRwb, uglAsRead): watch(ctx, index) for
// each entry whose mark is read; null to end. For a caller that checks what
// an operation looks at.
void uglWatchMarks(UGL *pugl, void (*watch)(void *ctx, int32_t index), void *ctx);
int32_t uglAnySingleAutohint(const UGL *pugl);

// ---- hinting decision and parameters ------------------------------------------------

int32_t uglIndexAutohint(UGL *pugl, int32_t index);
int32_t uglIndexIsHinted(UGL *pugl, int32_t index);
// 1 when a 'glyf' glyph, or one of its components at any depth, carries
// instructions.
int32_t uglIndexCheckGlyfDataInstructions(UGL *pugl, int32_t index);
void uglSetSimpleAutohintingParameters(UGL *pugl, float bodysize, int32_t flags, float stemTolerance,
                                       float stemLength, float referenceSize);
// The autohinted programs of 'glyf' glyphs call the autohinter's font
// program functions (SfntAutohFunctions in ttfuncautoh.h) defined from id
// base, which the font's 'fpgm' must then define; -1 (the default): they
// call none and hold every instruction themselves. A stand-alone write
// (write flag 8) calls none whatever is set. Forgets earlier calls.
void uglSetAutohintFunctions(UGL *pugl, int32_t base);
// 1 when a glyph made since uglSetAutohintFunctions calls the functions.
int32_t uglAutohintFunctionsCalled(const UGL *pugl);
void uglEvalAutohintingGuidelines(UGL *pugl, float bodysize, const int32_t *keyGlyphs, float *heights);
int32_t uglLoadStemInfo(UGL *pugl, int32_t index, abfStem **ppstems);
// Type 1 autohinting of one glyph of a BE target: *ppo the hinted outline
// (its contours reordered) and *ppah its hints; for a glyph not to be
// autohinted 0 with the edited outline (or null) and no hints. On failure
// the code (1 record, 2 outline, 3 and 5 body conversion, 4 autohint) with
// the edited outline and no hints. Free releases the hints and the outline
// unless it is the entry's edited outline.
int32_t uglIndexRwbDataT1HintsAlloc(UGL *pugl, int32_t index, rwb_data **ppo, Autohint_T1_Hints **ppah);
void uglIndexRwbDataT1HintsFree(UGL *pugl, int32_t index, rwb_data **ppo, Autohint_T1_Hints **ppah);

// ---- what a write refuses ------------------------------------------------------------------

// Why an outline in the target's units cannot be written as a glyph of a
// 'CFF ' (targetType 4 or 5) or 'glyf' (3) table, or null when it can: a
// point that is not finite, or one whose written position (x moved by lsb -
// xmin, as the writers place it; rounded for 'glyf') lies beyond -32,768 to
// 32,767; a left side bearing beyond that range or an advance width beyond
// 0 to 65,535 ('hmtx'), or either not finite. The text is made into buf.
const char *uglOutlineUnfit(const rwb_data *o, uint32_t targetType, char *buf, size_t size);
// The glyph the last 'CFF ' or 'glyf' write of the store refused with
// UGL_GLYPH_UNFIT (an entry index), -1 when it refused none; *pwhy the
// reason (empty with -1).
int32_t uglWriteFault(const UGL *pugl, const char **pwhy);
// Why the source glyph of an entry does not read as its font's reader
// reads it: a 'glyf' record (its components too) that lies outside its
// table or does not decode, a charstring the CFF reader refuses. Null when
// it reads, and for an edited outline or a source of another kind. The text
// is made into buf. A copy of glyphs (UGL_WRITE_DECODABLE) refuses such a
// glyph with UGL_GLYPH_UNFIT, which writes nothing a reader cannot decode.
const char *uglIndexDecodeFault(UGL *pugl, int32_t index, char *buf, size_t size);

// ---- 'CFF ' writing -----------------------------------------------------------------------

// The glyphs listed (count entry indexes; all for a null list, none for a
// zero count with a list) as a 'CFF ' table: 0 and an allocated block whose
// length is a multiple of 4, else a status and null, 0.
int32_t uglWriteCff(UGL *pugl, uint32_t count, const int32_t *list, uint32_t flags, uint8_t **ppbytes,
                    uint32_t *plength);
int32_t uglIntExtCff(UGL *pugl, uint32_t flags, uint8_t **ppbytes, uint32_t *plength);
// Sends a cubic outline through glyph callbacks (begin, width, path, end),
// with the hints of each hint group before its first path element.
int32_t uglGetRwbGlyph(rwb_data *prwb, abfGlyphCallbacks *cb, abfGlyphInfo *info,
                       const Autohint_T1_Hints *hints = nullptr);

// ---- 'glyf' and 'loca' writing ----------------------------------------------------------

int32_t uglWriteGlyfData(UGL *pugl, uint32_t count, const int32_t *list, uint32_t flags, uint8_t **ppglyf,
                         uint32_t *pglyfLength, uint8_t **pploca, uint32_t *plocaLength, int16_t *plocaFormat,
                         uint16_t *punitsPerEm);
int32_t uglIntExtGlyfData(UGL *pugl, uint32_t flags, uint8_t **ppglyf, uint32_t *pglyfLength, uint8_t **pploca,
                          uint32_t *plocaLength, int16_t *plocaFormat, uint16_t *punitsPerEm);
int32_t uglLoadGlyfIntern(UGL *pugl, int32_t index, SfntGlyph *pglyph);
// The left side bearing a glyph has as written, for its 'hmtx' entry: the
// smallest x of the written outline, floored ('glyf': the written xMin; CFF:
// the extreme of the curves sent for an edited outline); the entry's own
// bearing for an unedited CFF glyph, 0 for an empty one. 0, else the status
// of the glyph's bytes (1 for a bad index or another target).
int32_t uglIndexWrittenLsb(UGL *pugl, int32_t index, int32_t *plsb);
int32_t uglLoadGlyfLocation(UGL *pugl, int32_t index, uint32_t *poffset, uint32_t *plength);

// ---- outline font files ----------------------------------------------------------------

// Opens a Sorven outline font file (rws_open with the mode) as the target of
// a new store: one entry per character in file order, sorted by number with
// duplicates reduced. 0, 1 when no store can be made, else the file's status;
// on failure nothing is left open.
int32_t uglRwsFontOpen(const char *path, int mode, UGL **ppugl);
// Writes every glyph into a font file, removes the characters the store no
// longer holds and saves it. A null path or the target's own name saves the
// target (1 when the target is no file); another path gets the target's font
// header and the whole store. A file the handle would change in place, and
// every other path, is written as a copy beside it that is renamed over it
// once saved. 0, the file's status, or 17 (a full file: the glyphs up to it
// are saved) when the save itself succeeds.
int32_t uglRwsFontSave(UGL *pugl, const char *path);
// Writes the listed glyphs (count entry indexes; all for a null list) into an
// open font file, stopping at the first nonzero status.
int32_t uglRwsFontWrite(UGL *pugl, uint32_t count, const int32_t *list, rws_data *file);
// Writes one glyph into the target file, saves it and reverts the glyph to
// the saved character. 1 when the target is no file.
int32_t uglIndexRwsGlyphSave(UGL *pugl, int32_t index);
// Glyphs first..last (clipped) as a new blob array (rwb_deflate blobs back to
// back); flags 1 leaves out hint instructions. An empty range gives no array
// and 0; 1 when memory runs out; a glyph without valid number gives 1.
int32_t uglRangeRwbFontWrite(UGL *pugl, int32_t first, int32_t last, uint32_t flags, UGLRwbFont **ppblobs);

// ---- statistics and AFM -------------------------------------------------------------------

// The 25 font statistics (ttstat order and start values) and the glyph that
// set each; the flags are the write flags while it runs. 0, or 1 when the
// work buffer cannot be made.
int32_t uglStatistics(UGL *pugl, uint32_t flags, int32_t *stats, int32_t *gids);
// 1 when the 'glyf' glyph uses the component glyph at any depth.
int32_t uglHasGlyfComponent(UGL *pugl, int32_t glyph, int32_t component);
// The component tree of a 'glyf' glyph: 0 when it is finite and no deeper
// than TTGLYF_MAX_DEPTH composite levels (also for a simple glyph, another
// target or a bad index), 1 when a component uses a glyph above it (a
// cycle), 2 when it is deeper.
int32_t uglCheckGlyfComponents(UGL *pugl, int32_t glyph);
// The glyphs a copy of a 'glyf' glyph's components appends, its components
// going along at every level: one for each use of a component at any depth
// (0 for a simple glyph, another target or a bad index). Counted to at most
// limit; a tree uglCheckGlyfComponents refuses is not followed past its
// cycle or depth.
int64_t uglGlyfComponentUses(UGL *pugl, int32_t glyph, int64_t limit);
// An AFM 4.1 file of the store's glyphs, written beside the path and renamed
// over it: 0, the statistics' status, or 1 when it cannot be written.
int32_t uglAfmSave(UGL *pugl, const char *path);
