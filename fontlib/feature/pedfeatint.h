// What the statement parser's files share: token numbers, the scanner state
// that a parse state saves, and the process-wide parser state (one parse at a
// time). Not for clients: pedfeat.h is the interface.
#pragma once
#include <cstddef>
#include <cstdint>

#include "pedfeat.h"

// Token numbers.
enum PedTok {
    TK_Invalid = 0,
    TK_Eof = 1,
    TK_TagWs = 2,
    TK_TagCrLf = 3,
    TK_TagNl = 4,
    TK_include = 5,
    TK_TagSemi = 6,
    TK_T_TAG = 7,
    TK_LabelWs = 8,
    TK_LabelCrLf = 9,
    TK_LabelNl = 10,
    TK_T_LABEL = 11,
    TK_InclWs = 12,
    TK_InclCrLf = 13,
    TK_InclNl = 14,
    TK_INCLFILE = 15,
    TK_Anon1Ws = 16,
    TK_Anon1CrLf = 17,
    TK_Anon1Nl = 18,
    TK_Anon1Brace = 19,
    TK_Anon2Comment = 20,
    TK_Anon2Ws = 21,
    TK_Anon2CrLf = 22,
    TK_Anon2Nl = 23,
    TK_AnonBodyCrLf = 24,
    TK_AnonBodyNl = 25,
    TK_AnonBodyByte = 26,
    TK_StrQuote = 27,
    TK_StrCrLf = 28,
    TK_StrNl = 29,
    TK_StrChar = 30,
    TK_Comment = 31,
    TK_Ws = 32,
    TK_CrLf = 33,
    TK_Nl = 34,
    TK_feature = 35,
    TK_table,
    TK_script,
    TK_language,
    TK_languagesystem,
    TK_subtable,
    TK_lookup,
    TK_lookupflag,
    TK_RightToLeft,
    TK_IgnoreBaseGlyphs,
    TK_IgnoreLigatures,
    TK_IgnoreMarks,
    TK_UseMarkFilteringSet,
    TK_MarkAttachmentType,
    TK_anon,
    TK_includeDFLT,
    TK_excludeDFLT,
    TK_include_dflt,
    TK_exclude_dflt,
    TK_useExtension,
    TK_BeginValue,
    TK_EndValue,
    TK_enumerate,
    TK_except,
    TK_ignore,
    TK_substitute,
    TK_reverse,
    TK_by,
    TK_from,
    TK_position,
    TK_parameters,
    TK_feat_names,
    TK_sizemenuname,
    TK_contourpoint,
    TK_device,
    TK_anchor,
    TK_anchordef,
    TK_valueRecordDef,
    TK_mark,
    TK_markClass,
    TK_cursive,
    TK_markBase,
    TK_markLigature,
    TK_LigatureComponent,
    TK_caret,
    TK_NULL,
    TK_BASE,
    TK_HorizAxis_BaseTagList,
    TK_HorizAxis_BaseScriptList,
    TK_VertAxis_BaseTagList,
    TK_VertAxis_BaseScriptList,
    TK_GDEF,
    TK_GlyphClassDef,
    TK_Attach,
    TK_GDEFMarkAttachClass,
    TK_LigatureCaret1,
    TK_LigatureCaret2,
    TK_LigatureCaret3,
    TK_head,
    TK_FontRevision,
    TK_hhea,
    TK_Ascender,
    TK_Descender,
    TK_LineGap,
    TK_CaretOffset,
    TK_name,
    TK_nameid,
    TK_OS_2,
    TK_FSType,
    TK_FSType2,
    TK_Panose,
    TK_TypoAscender,
    TK_TypoDescender,
    TK_TypoLineGap,
    TK_winAscent,
    TK_winDescent,
    TK_XHeight,
    TK_CapHeight,
    TK_UnicodeRange,
    TK_CodePageRange,
    TK_WeightClass,
    TK_WidthClass,
    TK_Vendor,
    TK_vhea,
    TK_VertTypoAscender,
    TK_VertTypoDescender,
    TK_VertTypoLineGap,
    TK_vmtx,
    TK_VertOriginY,
    TK_VertAdvanceY, // 124
    TK_T_FONTREV = 125,
    TK_T_NUMEXT,
    TK_T_NUM,
    TK_T_GCLASS,
    TK_T_CID,
    TK_T_GNAME,
    TK_T_STRING,
    TK_LBracket,
    TK_Hyphen,
    TK_RBracket,
    TK_Quote,
    TK_Comma,
    TK_Equals,
    TK_Semicolon,
    TK_LBrace,
    TK_RBrace // 140
};
static_assert(TK_VertAdvanceY == 124, "keyword numbering");
static_assert(TK_RBrace == 140, "token numbering");

// Scanner modes.
enum { PED_MODE_START = 0, PED_MODE_TAG = 1, PED_MODE_LABEL = 2, PED_MODE_INCLUDE = 3, PED_MODE_STRING = 7 };

// The scanner's state, saved and restored by value around every parse.
struct pedlg_state {
    uint32_t lineStartOffset; // offset at which the current line starts
    int mode;
    int ch;            // next unread character, -1 at the end
    uint32_t chOffset; // its offset
    uint32_t begin;    // current token: first byte
    uint32_t end;      // one past its last byte
    int32_t line;      // from 1
    uint32_t textlen;  // bytes in text (at most kPedTokenBuffer - 1)
    char text[kPedTokenBuffer];
};

// A token as the grammar sees it: number, attribute, range, line.
struct PedToken {
    int tok;
    int32_t ival;  // numbers, CIDs
    uint32_t uval; // tags, extended numbers
    char text[kPedAttrText];
    uint32_t begin, end;
    int32_t line;
    uint32_t lineStart;
};

// Process-wide parser state.
struct PedGlobal {
    PedMsgProc msgproc;
    PedFcb fcb;
    void (*perror)(const char *text);
    PedFctx *fcx;           // context of the running parse
    bool initialised;       // ped_init has run
    pedlg_state lex;        // scanner
    PedToken la;            // look-ahead token
    bool laValid;           // la holds the next token (false: read on demand)
    bool resynchConsumed;   // recovery flag of the resynchronisation
    bool aborted;           // a budget ended the parse
    size_t nstatements;     // statements reported by this parse
    size_t nerrors;         // errors recorded by this parse
    uint64_t ntok;          // tokens consumed by the grammar
    bool quiet;             // a parse that reports and records no errors
    // Where the parsed range lies in its text, for the positions of errors:
    SISid fileSid;          // name of the text
    bool baseKnown;         // baseLine and baseLineStart computed
    int32_t baseLine;       // line of the range's first byte
    size_t baseLineStart;   // offset in the text at which that line starts
    // Where an include statement read now stands (PedIncludeContext): the
    // value of its statement, and the grammar an included file is read with.
    int32_t incContext;
};
extern PedGlobal ped_g;

// Scanner entries for the grammar and the context.
void ped_scan_begin();               // fresh scanner at offset 0, line 1, start mode
int ped_scan_token(PedToken *tok);   // the next token for the grammar, with its attribute
void ped_scan_mode(int mode);
void ped_zzcr_attr(PedToken *t, int tok, const char *text, size_t len);        // selects the mode of the next token
bool ped_scan_exhausted();           // no character left to read
uint32_t ped_scan_anon(const char *tag); // an anonymous block's body (see the scanner)
// Reports an error at the current token (counts and records it).
void ped_error_record(const char *text, int token, uint32_t offset, int32_t line, uint32_t lineStart,
                      const char *token_text);
// Ends the running parse at a budget ("[ERROR] Parser message: too many %s").
void ped_abort(const char *what);
// Sends one message piece.
void ped_msg(const char *text, int newline);

// Grammar entries.
void ped_featureFile();
// An included file read as the body of the block its include stands in
// (PedIncludeContext; top level: ped_featureFile).
void ped_includedFile(int32_t context);
void ped_featureBlock();
void ped_lookupBlockStandAlone();
int ped_position();
