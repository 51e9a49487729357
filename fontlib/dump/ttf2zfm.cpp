// ZFM font metrics export (see ttf2zfm.h).
#include "ttf2zfm.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "cff_funcs.h"
#include "fondtnaming.h"
#include "lib_save.h"
#include "ttdump.h"
#include "ttglyfbridge.h"
#include "tthead.h"
#include "tthhea.h"
#include "ttmessage.h"
#include "ttname.h"
#include "ttos2.h"
#include "ttpost.h"
#include "ttutil.h"

namespace {

// Shared size of the name buffers and the output path, terminating zero included.
const size_t kNameSize = 256;

bool matches(const SfntNameRecord &r, uint16_t id)
{
    // Accepts Windows platform records with Unicode encoding in US English. A name present only in
    // another language or platform therefore counts as missing, and so does a record without text.
    return r.platformId == 3 && r.encodingId == 1 && r.languageId == 0x409 && r.nameId == id && r.nameString;
}

// The record's text with bytes from 0x80 on as blanks, cut to size bytes.
void plainText(const SfntNameRecord &r, char *out, size_t size)
{
    // The test n + 1 < size reserves the last byte for the terminator, so size must be at least 1.
    // Bytes are replaced one by one: a character stored in two bytes from 0x80 on becomes two
    // blanks.
    size_t n = 0;
    for (const uint8_t *p = r.nameString; *p && n + 1 < size; ++p)
        out[n++] = *p >= 0x80 ? ' ' : char(*p);
    out[n] = '\0';
}

// Rounded half away from zero.
int32_t rounded(double v)
{
    // The cast truncates towards zero, so the half is added with the sign of v: 2.5 becomes 3 and
    // -2.5 becomes -3. The result has to fit 32 bits.
    return v >= 0 ? (int32_t)(v + 0.5) : (int32_t)(v - 0.5);
}

bool exists(const char *path)
{
    struct stat st;
    // A path that stat can't reach for whatever reason counts as absent; the later open then has
    // to report the real problem.
    return ::stat(path, &st) == 0;
}

// The tables ttf2zfm reads, released on every path.
struct Tables {
    // The pointers stay null for tables that are missing or were never reached, and the destructor
    // hands them to the release functions all the same.
    SfntFontHeader *head = nullptr;
    SfntOS2Table *os2 = nullptr;
    SfntHorHeader *hhea = nullptr;
    SfntNamingTab *name = nullptr;
    SfntPostHeader *post = nullptr;
    ~Tables()
    {
        SfntFreeIntHead(&head);
        SfntFreeIntOS2(&os2);
        SfntFreeIntHhea(&hhea);
        SfntFreeIntName(&name);
        SfntFreeIntPost(&post);
    }
};

// Converts one table when present: its status (0 also when it is missing;
// the warning line then goes to standard output).
template <typename T>
int16_t readTable(SfntDataPtr pSfnt, const char *tag, const char *what, int16_t (*convert)(const uint8_t *, T **, uint32_t),
                  void (*release)(T **), T **out)
{
    // Looks up the directory entry, converts its data and leaves the result in *out. Since a
    // missing table also returns 0, callers must test the pointer and not the status before using
    // the table.
    SfntDirEntry *e = ttdumpFind(pSfnt, tag);
    if (!e) {
        ttMessage("Warning: cannot get %s !!!\n", what);
        return 0;
    }
    const int16_t st = convert(e->ExtTable, out, e->length);
    // A failed conversion is released at once, so *out isn't used half filled. A status that
    // TTFailed doesn't count as failure is dropped and reported as 0.
    if (TTFailed(st)) {
        release(out);
        return st;
    }
    return 0;
}

struct Box {
    // Status starts as 1, not found, so a box counts as measured only after the extrema call has
    // set it to 0.
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0, status = 1;
};

} // namespace

void printout_name_entry(const SfntNamingTab *pSfntName, uint16_t Name_ID, const char *afmtag, FILE *fpzfm)
{
    if (!pSfntName || !pSfntName->pSfntNameRecords)
        return;
    char text[kNameSize * 4];
    // Writes one line for every matching record, so duplicate records give duplicate lines, and no
    // match gives no line.
    for (uint32_t i = 0; i < pSfntName->numberOfRecords; ++i) {
        const SfntNameRecord &r = pSfntName->pSfntNameRecords[i];
        if (!matches(r, Name_ID))
            continue;
        plainText(r, text, sizeof text);
        std::fprintf(fpzfm, "%s %s\n", afmtag, text);
    }
}

void get_name_entry(const SfntNamingTab *pSfntName, uint16_t Name_ID, const char *, char *name_entry, size_t size)
{
    if (!pSfntName || !pSfntName->pSfntNameRecords || size == 0)
        return;
    // There is no early exit, so the last matching record wins. Without a match name_entry stays
    // untouched, which is why the caller must initialise it.
    for (uint32_t i = 0; i < pSfntName->numberOfRecords; ++i)
        if (matches(pSfntName->pSfntNameRecords[i], Name_ID))
            plainText(pSfntName->pSfntNameRecords[i], name_entry, size);
}

// Opens the output, loads five tables, prints the metrics in a fixed order and commits the file.
// The result goes to pIsta: 0, 1 when the file can't be opened or saved, or the status of the
// table that failed to convert.
void ttf2zfm(int32_t is_otf_file, const char *szFileTT, SfntDataPtr pSfnt, const char *pZFMName, int16_t *pIsta)
{
    int16_t dummy = 0;
    // Binding to a local when pIsta is null lets the rest of the function set the status without
    // testing the pointer.
    int16_t &ista = pIsta ? *pIsta : dummy;
    ista = 0;
    // The path, with "_1" when the file exists; an existing "_1" file is
    // never overwritten.
    char path[kNameSize];
    // Leaves room for the suffix "_1" and the terminator: 253 characters pass (253 + 2 + 1 = 256),
    // 254 are refused. The unchecked strcpy and strcat below depend on this.
    if (!pZFMName || std::strlen(pZFMName) + 2 >= sizeof path) {
        ttErrorMessage(" ttf2zfm: failed to open %s\n", pZFMName ? pZFMName : "");
        ista = 1;
        return;
    }
    std::strcpy(path, pZFMName);
    // One alternative is tried: "a.zfm" becomes "a.zfm_1", and if that exists too, the open below
    // is skipped and the call ends with status 1.
    if (exists(path)) {
        std::strcat(path, "_1");
        ttErrorMessage("ttf2zfm: %s exists already, trying to create %s\n", pZFMName, path);
    }
    // Written beside the target, renamed at the end; an existing file is
    // never replaced, not even one made meanwhile.
    LIB_Save_File out(path);
    out.Set_No_Replace(true);
    FILE *fp = !exists(path) && out.Open() ? out.File() : nullptr;
    if (!fp) {
        ttErrorMessage(" ttf2zfm: failed to open %s\n", path);
        if (!out.Reason().empty())
            ttSaveFailure(out);
        ista = 1;
        return;
    }
    ttErrorMessage("\n\nttf2zfm: created zfm file %s\n", path);
    std::fputs("StartFontMetrics\n", fp);

    Tables t;
    // The tables are read in turn until one fails to convert. A missing table yields 0 and lets
    // the chain go on; its lines are then left out below.
    int16_t st = readTable(pSfnt, "head", "Font Header Table", SfntExtIntHead, SfntFreeIntHead, &t.head);
    if (!st)
        st = readTable(pSfnt, "OS/2", "OS/2 Table", SfntExtIntOS2, SfntFreeIntOS2, &t.os2);
    if (!st)
        st = readTable(pSfnt, "hhea", "HHEA Table", SfntExtIntHhea, SfntFreeIntHhea, &t.hhea);
    if (!st)
        st = readTable(pSfnt, "name", "NAME Table", SfntExtIntName, SfntFreeIntName, &t.name);
    if (!st)
        st = readTable(pSfnt, "post", "POST Table", SfntExtIntPost, SfntFreeIntPost, &t.post);
    if (st) {
        // Only statuses 1 to 57 are used as an index into TL_Error_Text; others, negative ones
        // included, are printed as numbers.
        if (st >= 1 && st <= 57)
            ttMessage(">>> ERROR: %s\n\n", TL_Error_Text[st]);
        else
            ttMessage(">>> ERROR: during processing ! (%d) \n\n", (int)st);
        // The function doesn't return here: the file still gets its end line and is committed,
        // holding just the start and end lines.
        ista = st;
    } else {
        // Scale to the body size 15000 (a head without units per em scales
        // by 1, as a missing head does).
        const float f = t.head && t.head->unitsPerEm ? 15000.0f / t.head->unitsPerEm : 1.0f;
        // Scales in double and rounds once at the end. With 2048 units per em f is 7.32421875, so
        // 1434 gives 10502.93 and prints as 10503. Without a usable head the values stay in font
        // units.
        auto scaled = [&](double v) { return rounded(v * (double)f); };
        auto measure = [&](uint16_t unicode) {
            Box b;
            // Exactly 1 selects the OTF variant, which also needs the font's file name; any other
            // value measures through pSfnt alone.
            if (is_otf_file == 1)
                get_character_extrema_otf(szFileTT, pSfnt, unicode, &b.xmin, &b.xmax, &b.ymin, &b.ymax, &b.status);
            else
                get_character_extrema(pSfnt, unicode, &b.xmin, &b.xmax, &b.ymin, &b.ymax, &b.status);
            return b;
        };
        // Prints the scaled top edge of one character's box. When the character can't be measured,
        // the line carries a literal 10000 that isn't scaled, so the key is still present.
        auto measured = [&](const char *key, uint16_t unicode) {
            const Box b = measure(unicode);
            if (b.status == 0)
                std::fprintf(fp, "%s %d\n", key, (int)scaled(b.ymax));
            else
                std::fprintf(fp, "%s 10000\n", key);
        };
        // The underscore lines: offset or width of the underscore's box.
        enum Kind { Offset, Width, LowerOffset };
        auto underscore = [&](const char *key, Kind kind, int fallback) {
            const Box b = measure(0x5F);
            // The fallback is printed as it stands, so it must already be in output units and not
            // in font units.
            if (b.status != 0) {
                ttErrorMessage("underscore not found, using default %s\n", key);
                std::fprintf(fp, "%s %d\n", key, fallback);
                return;
            }
            // Example with ymax -100, ymin -200 and f 15: Offset is the middle of the box, -300 *
            // 15 / 2 = -2250; Width is its height, 100 * 15 = 1500; LowerOffset lies three heights
            // below the middle, (-150 - 300) * 15 = -6750. LowerOffset halves the sum in integers,
            // so an odd sum loses its half unit before scaling.
            int32_t v = 0;
            if (kind == Offset)
                v = rounded((double)(b.ymax + b.ymin) * (double)f / 2);
            else if (kind == Width)
                v = scaled(b.ymax - b.ymin);
            else
                v = rounded(((double)((b.ymax + b.ymin) / 2) - 3.0 * (b.ymax - b.ymin)) * (double)f);
            std::fprintf(fp, "%s %d\n", key, (int)v);
        };
        // Start empty because get_name_entry leaves a buffer alone when no record matches; the
        // lines built from them then print blanks instead of stray memory.
        char id1[kNameSize] = "", id2[kNameSize] = "", id6[kNameSize] = "", mac[kNameSize] = "";
        const SfntNamingTab *nm = t.name;
        const SfntOS2Table *os2 = t.os2;
        if (nm) {
            get_name_entry(nm, 1, nullptr, id1, sizeof id1);
            get_name_entry(nm, 2, nullptr, id2, sizeof id2);
            get_name_entry(nm, 6, nullptr, id6, sizeof id6);
            // Has to follow the lookup of name 6, from which the short name is made; the result is
            // held until the MacFileName line.
            GetMacShortName(mac, id6);
            printout_name_entry(nm, 0, "Copyright", fp);
            printout_name_entry(nm, 0, "Notice", fp);
        }
        if (t.head) {
            double rev = 0;
            // Turns the 16.16 fixed-point revision into a decimal number: 0x00018000 prints as
            // 1.5000.
            fixed2double(t.head->fontRevision, &rev);
            std::fprintf(fp, "Version %6.4f\n", rev);
        }
        if (nm) {
            printout_name_entry(nm, 6, "FontName", fp);
            std::fprintf(fp, "FullName %s %s\n", id1, id2);
            std::fprintf(fp, "Weight %s \n", id2);
        }
        if (t.post)
            std::fprintf(fp, "IsFixedPitch %s\n", t.post->isFixedPitch ? "true" : "false");
        // The top of the letter H serves as ascender here and as CapHeight below, so both lines
        // carry the same number. FigureSize is measured on the digit 5 and XHeight on the letter
        // x.
        measured("Ascender", 0x48);
        if (os2)
            std::fprintf(fp, "Descender %d\n", (int)scaled(os2->sTypoDescender));
        if (t.post) {
            std::fprintf(fp, "UnderlinePosition %d\n", (int)scaled(t.post->underlinePosition));
            std::fprintf(fp, "UnderlineThickness %d\n", (int)scaled(t.post->underlineThickness));
        }
        // Must agree with the 15000 in the scale factor; changing one without the other would make
        // every scaled value wrong for the stated body size.
        std::fputs("Bodysize 15000\n", fp);
        measured("CapHeight", 0x48);
        measured("FigureSize", 0x35);
        measured("XHeight", 0x78);
        if (nm) {
            std::fprintf(fp, "MacFileName %s\n", mac);
            std::fprintf(fp, "FondName %s%s\n", id1, id2);
        }
        if (t.head)
            std::fprintf(fp, "MacStyle %d\n", (int)t.head->macStyle);
        if (os2) {
            std::fprintf(fp, "FondAscender %d\n", (int)scaled(os2->sTypoAscender));
            std::fprintf(fp, "FondDescender %d\n", (int)scaled(os2->sTypoDescender));
            std::fprintf(fp, "FondLeading %d\n", (int)scaled(os2->sTypoLineGap));
        }
        if (nm)
            printout_name_entry(nm, 1, "FaceName", fp);
        // Integer division reduces the class to its hundreds: 700 prints 7 and 350 prints 3.
        if (os2)
            std::fprintf(fp, "PCWeight %d\n", (int)(os2->usWeightClass / 100));
        std::fputs("PitchAndFamily Dontcare\n", fp);
        if (os2) {
            std::fprintf(fp, "SubScript %d\n", (int)scaled(os2->ySubscriptYOffset));
            std::fprintf(fp, "SubScriptSize %d\n", (int)scaled(os2->ySubscriptYSize));
            std::fprintf(fp, "SubscriptXSize %d\n", (int)scaled(os2->ySubscriptXSize));
            std::fprintf(fp, "SuperScript %d\n", (int)scaled(os2->ySuperscriptYOffset));
            std::fprintf(fp, "SuperScriptSize %d\n", (int)scaled(os2->ySuperscriptYSize));
            std::fprintf(fp, "SuperscriptXSize %d\n", (int)scaled(os2->ySuperscriptXSize));
        }
        // These six lines come from the underscore glyph's outline, unlike UnderlinePosition and
        // UnderlineThickness, which come from 'post'. They appear even when every table is
        // missing, thanks to the fallbacks.
        underscore("UnderlineOffset", Offset, 10000);
        underscore("UnderlineWidth", Width, 100);
        underscore("DoubleUpperUnderlineOffset", Offset, -1591);
        underscore("DoubleUpperUnderlineWidth", Width, 792);
        underscore("DoubleLowerUnderlineOffset", LowerOffset, -5103);
        underscore("DoubleLowerUnderlineWidth", Width, 100);
        if (os2) {
            std::fprintf(fp, "StrikeOutOffset %d\n", (int)scaled(os2->yStrikeoutPosition));
            std::fprintf(fp, "StrikeOutWidth %d\n", (int)scaled(os2->yStrikeoutSize));
            // Both leadings repeat the typographic line gap, the value also printed as FondLeading
            // and TypoLineGap.
            std::fprintf(fp, "InternalLeading %d\n", (int)scaled(os2->sTypoLineGap));
            std::fprintf(fp, "ExternalLeading %d\n", (int)scaled(os2->sTypoLineGap));
        }
        // The angle is 16.16 fixed-point degrees and is printed in tenths of a degree, without the
        // body scale: -12.5 degrees is stored as -819200 and prints as -125.
        if (t.post)
            std::fprintf(fp, "Slant %d\n", (int)rounded((double)t.post->italicAngle / 65536.0 * 10.0));
        if (nm) {
            printout_name_entry(nm, 1, "FontFamilyName", fp);
            printout_name_entry(nm, 1, "FamilyName", fp);
            printout_name_entry(nm, 2, "SubfamilyName", fp);
            printout_name_entry(nm, 3, "TrueTypeID", fp);
        }
        if (os2) {
            const TT_PANOSE &p = os2->panose;
            std::fprintf(fp, "WidthClass %d\n", (int)os2->usWidthClass);
            // The class is the high byte and the subclass the low one: 0x0805 prints as 8 5.
            // Masking after the shift keeps a negative stored value from printing a negative
            // class.
            std::fprintf(fp, "FamilyClass %d %d\n", (os2->sFamilyClass >> 8) & 0xFF, os2->sFamilyClass & 0xFF);
            std::fprintf(fp, "Panose %d %d %d %d %d %d %d %d %d %d\n", p.bFamilyType, p.bSerifStyle, p.bWeight,
                         p.bProportion, p.bContrast, p.bStrokeVariation, p.bArmStyle, p.bLetterform, p.bMidline,
                         p.bXHeight);
            // The four characters have no guaranteed terminator, so the precision stops the read
            // after them.
            std::fprintf(fp, "VendID %.4s\n", os2->achVendID);
            std::fprintf(fp, "TypoAscender %d\n", (int)scaled(os2->sTypoAscender));
            std::fprintf(fp, "TypoDescender %d\n", (int)scaled(os2->sTypoDescender));
            std::fprintf(fp, "TypoLineGap %d\n", (int)scaled(os2->sTypoLineGap));
        }
        if (t.hhea) {
            std::fprintf(fp, "AscenderHHEA %d\n", (int)scaled(t.hhea->ascender));
            std::fprintf(fp, "DescenderHHEA %d\n", (int)scaled(t.hhea->descender));
            std::fprintf(fp, "LineGapHHEA %d\n", (int)scaled(t.hhea->lineGap));
        }
        if (t.head)
            std::fprintf(fp, "LowestRecPpem %d\n", (int)t.head->lowestRecPPEM);
        if (os2) {
            // The usWin fields are unsigned, so WinDescent comes out as a positive distance,
            // whereas the typographic and hhea descenders keep their sign.
            std::fprintf(fp, "XavgCharWidth %d\n", (int)scaled(os2->xAvgCharWidth));
            std::fprintf(fp, "WinAscent %d\n", (int)scaled(os2->usWinAscent));
            std::fprintf(fp, "WinDescent %d\n", (int)scaled(os2->usWinDescent));
            std::fprintf(fp, "FsType %d\n", (int)os2->fsType);
        }
    }
    std::fputs("EndFontMetrics\n", fp);
    // A failed commit overwrites an earlier table status with 1.
    if (!out.Commit()) {
        ttErrorMessage(" ttf2zfm: failed to open %s\n", path);
        ttSaveFailure(out);
        ista = 1;
    }
}

// Writes the metrics of a CFF font, with pMerkFontInfo supplying lines the font itself can't.
// Returns 999 without a context or path, 6 when the font information can't be loaded, 18 when the
// file can't be opened or saved, and otherwise the status of the string lookups.
int32_t cff_make_zfm(cffuncCtx *pc, const char *zfmpath, int32_t ibody, const MerkFontInfo *pMerkFontInfo)
{
    if (!pc)
        return 999;
    if (!zfmpath || !*zfmpath) {
        cff_message(pc, "[ERROR] no ZFM file path specified\n");
        return 999;
    }
    // Zero or a negative size would give zero or mirrored metrics, so it is replaced with a
    // warning rather than refused.
    if (ibody <= 0) {
        cff_message(pc, "[WARNING] invalid bodysize %d, using 1000 instead\n", (int)ibody);
        ibody = 1000;
    }
    // Cleared first, so that the status read after the name lookups doesn't carry an error from an
    // earlier call on the same context.
    pc->ista = 0;
    // The font information is loaded only when the context doesn't hold it yet. The reference
    // taken next depends on pCFFF being set once this test has passed.
    if (!pc->pCFFF && !cff_get_finf(pc))
        return 6;
    const cffFontInfo &fi = *pc->pCFFF;
    // A font without units per em is read as 1000 units, as its glyphs are.
    const float fact = (float)ibody / (float)(fi.unitsPerEm ? fi.unitsPerEm : 1000);
    ttMessage("[ZFM] bodysize %d, fact %f\n", (int)ibody, (double)fact);
    // Uses the path as given: there is no existence test and no "_1" alternative as in ttf2zfm.
    LIB_Save_File out(zfmpath);
    if (!out.Open()) {
        cff_message(pc, "[ERROR] cannot open ZFM file \"%s\"\n", zfmpath);
        ttSaveFailure(out);
        return 18;
    }
    FILE *fp = out.File();
    cff_message(pc, "[NOTE] writing ZFM data to \"%s\n", zfmpath);
    const MerkFontInfo *m = pMerkFontInfo;
    std::fputs("StartFontMetrics\n", fp);
    std::fprintf(fp, "FontName %s\n", off_to_name(pc, fi.FontName.length, fi.FontName.offset));
    // A failing lookup doesn't stop the output. Each string found through a SID replaces this
    // value, so the function returns the context's status after the last such lookup.
    int32_t status = pc->ista;
    // A string of the top dictionary, or the record's line when the font
    // has none.
    auto stringLine = [&](const char *key, uint16_t sid, const char *field) {
        // 0xFFFF marks a string the font doesn't have. The record's field is then printed without
        // the key, so it must hold the complete line, of which at most 255 characters are written.
        // If that is empty too, a warning is issued and the line is left out.
        if (sid != 0xFFFF) {
            const char *text = cff_sid_to_name(pc, sid);
            status = pc->ista;
            std::fprintf(fp, "%s %s\n", key, text);
        } else if (field && *field) {
            std::fprintf(fp, "%.*s\n", 255, field);
        } else {
            cff_message(pc, "[WARNING] %s entry missing in ZFM output\n", key);
        }
    };
    stringLine("FamilyName", fi.FamilyName, m ? m->FamilyName : nullptr);
    stringLine("FullName", fi.FullName, m ? m->FullName : nullptr);
    stringLine("Copyright", fi.Copyright, m ? m->Copyright : nullptr);
    // The record isn't consulted for Notice, so a font without that string goes straight to the
    // warning.
    stringLine("Notice", fi.Notice, nullptr);
    stringLine("Version", fi.version, m ? m->Version : nullptr);
    std::fprintf(fp, "IsFixedPitch %s\n", fi.isFixedPitch ? "true" : "false");
    std::fprintf(fp, "Slant %d\n", (int)rounded((double)fi.ItalicAngle / 65536.0 * 10.0));
    std::fprintf(fp, "Bodysize %d\n", (int)ibody);
    // Font units times fact: with body size 15000 and 1000 units per em, -100 becomes -1500.
    std::fprintf(fp, "UnderlinePosition %d\n", (int)rounded((double)fi.UnderlinePosition * (double)fact));
    std::fprintf(fp, "UnderlineThickness %d\n", (int)rounded((double)fi.UnderlineThickness * (double)fact));
    if (m) {
        // The order of this array is the order of lines in the file. Each field is a complete line
        // with its own key, already in output units, since nothing is scaled or labelled here. The
        // loop reads the first character of every field, so none may be null; empty ones are
        // skipped.
        const char *const fields[] = {
            m->Weight, m->Descender, m->MacFileName, m->FondName, m->MacStyle, m->FondAscender, m->FondDescender,
            m->FondLeading, m->FaceName, m->PCWeight, m->PitchAndFamily, m->SubScript, m->SubScriptSize,
            m->SubscriptXSize, m->SuperScript, m->SuperScriptSize, m->SuperscriptXSize, m->StrikeOutOffset,
            m->StrikeOutWidth, m->InternalLeading, m->ExternalLeading, m->FontFamilyName, m->SubfamilyName,
            m->TrueTypeID, m->WidthClass, m->FamilyClass, m->Panose, m->VendID, m->TypoAscender, m->TypoDescender,
            m->TypoLineGap, m->AscenderHHEA, m->DescenderHHEA, m->LineGapHHEA, m->LowestRecPpem,
            m->XavgCharWidth, m->WinAscent, m->WinDescent, m->FsType};
        for (const char *f : fields)
            if (*f)
                std::fprintf(fp, "%.*s\n", 255, f);
    }
    std::fputs("EndFontMetrics\n", fp);
    // Failing to save takes precedence: 18 is returned whatever status the string lookups left
    // behind.
    if (!out.Commit()) {
        cff_message(pc, "[ERROR] cannot open ZFM file \"%s\"\n", zfmpath);
        ttSaveFailure(out);
        return 18;
    }
    return status;
}
