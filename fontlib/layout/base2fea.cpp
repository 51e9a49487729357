// The BASE table as feature text: per axis the base tag list and the base
// script list (default baseline and coordinates). Coordinates of formats 2
// and 3 are written by their value, the rest of them as comments; min/max
// extents and language records are not written.
#include "featurewriterint.h"
#include "ttbase.h"
#include "ttmessage.h"

// Writes one coordinate as a number and a blank, at the end of the path base2fea,
// dumpAxisTable2fea, dumpBaseScriptTable2fea. BaseCoordFormat decides which struct pFormatStruct
// is cast to, so the two must agree.
void dumpBaseCoordFormatx2fea(const BaselineFormat *f, FILE *pDump)
{
    if (!f->pFormatStruct) {
        // A missing struct with format 0 is an unfilled entry and passes silently; any other
        // format number is reported.
        if (f->BaseCoordFormat != 0)
            ttMessage("dumpBaseCoordFormatx: UNKNOWN FORMAT for BaseCoordFormat %d\n", f->BaseCoordFormat);
        return;
    }
    switch (f->BaseCoordFormat) {
    case 1:
        fprintf(pDump, "%d ", static_cast<const BaseCoordFormat1 *>(f->pFormatStruct)->Coordinate);
        break;
    case 2: {
        const BaseCoordFormat2 *p = static_cast<const BaseCoordFormat2 *>(f->pFormatStruct);
        // The number comes first and the comment lines end in a line feed, so that the next
        // coordinate or the separator after it starts on a fresh line and is not swallowed by a
        // comment.
        fprintf(pDump, "%d \n# BaseCoordFormat 2: only the coordinate is written\n# X/Y value is %d\n"
                       "# Reference Glyph ID is %d\n# Index of contour point on the reference glyph %d\n",
                p->Coordinate, p->Coordinate, p->ReferenceGlyph, p->BaseCoordPoint);
        feaOmitted(FEA_OMITTED_VALUES, 1, "BASE coordinate %d of format 2: its reference glyph %d and point %d left out",
                   p->Coordinate,
                   p->ReferenceGlyph, p->BaseCoordPoint);
        break;
    }
    case 3: {
        const BaseCoordFormat3 *p = static_cast<const BaseCoordFormat3 *>(f->pFormatStruct);
        fprintf(pDump, "%d \n# BaseCoordFormat 3: only the coordinate is written\n# X/Y value is %d\n"
                       "# Offset to Device tagble for X or Y value is %d\n",
                p->Coordinate, p->Coordinate, p->DeviceTableOff);
        feaOmitted(FEA_OMITTED_VALUES, 1, "BASE coordinate %d of format 3: its device table left out", p->Coordinate);
        break;
    }
    default:
        ttMessage("dumpBaseCoordFormatx: UNKNOWN FORMAT for BaseCoordFormat %d\n", f->BaseCoordFormat);
        break;
    }
}

void dumpBaseScriptTable2fea(const BaseScriptTable *p, FILE *pDump)
{
    // A zero offset means the script has no values; the caller still writes its separator.
    if (p->BaseValues == 0)
        return;
    for (uint16_t k = 0; p->BVT.pBLF && k < p->BVT.BaseCoordCount; k++)
        dumpBaseCoordFormatx2fea(&p->BVT.pBLF[k], pDump);
}

void dumpAxisTable2fea(const char *prefix, const AxisTable *a, FILE *pDump)
{
    const BaseTagListTable &tags = a->BasTagLisTab;
    // A null tag array counts as 0 tags, so the loop below and the later test of the default index
    // need no null check of their own.
    const uint16_t ntags = tags.BaselineTag ? tags.BaseTagCount : 0;
    char t[5];
    if (a->BaseTagListOffset != 0) {
        fprintf(pDump, "    %s.BaseTagList ", prefix);
        for (uint16_t k = 0; k < ntags; k++) {
            feaTagText(tags.BaselineTag[k], t);
            fprintf(pDump, "%s ", t);
        }
        fputs(";\n", pDump);
    }
    if (a->BaseScriptListOffset == 0)
        return;
    fprintf(pDump, "    %s.BaseScriptList\n", prefix);
    const BaseScriptListTable &sl = a->BasScriLisTab;
    const uint16_t n = sl.BSR ? sl.BaseScriptCount : 0;
    for (uint16_t i = 0; i < n; i++) {
        const BaseScriptRecord &r = sl.BSR[i];
        feaTagText(r.tag, t);
        fprintf(pDump, "       %s ", t);
        const uint16_t d = r.BST.BVT.DefaultIndex;
        // The default baseline is an index into the axis's own tag list. With 4 tags, index 2
        // writes the third tag, while index 4 writes "unknown" and is counted as omitted.
        if (a->BaseTagListOffset != 0 && d < ntags) {
            feaTagText(tags.BaselineTag[d], t);
            fprintf(pDump, "%s ", t);
        } else {
            fputs("unknown ", pDump);
            // Without a tag list there is nothing the index could point into, so "unknown" stands
            // without a warning.
            if (a->BaseTagListOffset != 0)
                feaOmitted(FEA_OMITTED_VALUES, 1, "BASE %s script %d: default baseline index %d past the %d baseline tags",
                           prefix, (int)i, d, ntags);
        }
        dumpBaseScriptTable2fea(&r.BST, pDump);
        // Records are separated by commas and the last one closes the statement: with n = 2, i = 0
        // writes "," and i = 1 writes ";".
        fputs(i + 1 < n ? ",\n" : ";\n", pDump);
    }
}

// The glyph count and names stay unnamed because nothing here looks up a glyph name; the reference
// glyph of format 2 is written as its id.
void base2fea(const SfntBaseTable *pBase, FILE *pDump, int32_t, const char *const *)
{
    if (!pBase || !pDump)
        return;
    fputs("#\n# Export of the BASE table\n#\n\n", pDump);
    fputs("table BASE { \n\n", pDump);
    // The axis offset tells whether the table exists; a zero leaves a comment in the block instead
    // of the axis.
    if (pBase->HorizAxis != 0)
        dumpAxisTable2fea("HorizAxis", &pBase->HorAxisTable, pDump);
    else
        fputs("#   No Horizontal Axis Table found\n", pDump);
    if (pBase->VertAxis != 0)
        dumpAxisTable2fea("VertAxis", &pBase->VerAxisTable, pDump);
    else
        fputs("#   No Vertical Axis Table found\n", pDump);
    fputs("} BASE;\n\n", pDump);
}
