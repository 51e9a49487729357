/*
 * Presents a 'VORG' table as a header of four fields and a list of glyph and origin pairs. The
 * header reaches its values by their offsets in SfntVorgTable, and the list works on that
 * structure's entry array and count. Fixing up the list sorts it first, then removes repeated
 * glyphs and takes the count back from the table.
 */
#include "qzynffotfvorgnode.h"

#include <cstddef>

#include "qzyn.h"
#include "qzynapplication.h"

// The list treats an entry as a pair of 16-bit words, so padding in the structure has to stop the
// build.
static_assert(sizeof(vertOriginYMetricsArray) == 4, "4-byte VORG entries");

// ---------------------------------------------------------------- header

namespace {
#define F(field, name, type, access) {name, type, false, access, offsetof(SfntVorgTable, field), 2}
const QZYNffOTFFieldStruct::Field vorgHeaderFields[] = {
    F(majorVersion, "majorVersion", 10, 2),
    F(minorVersion, "minorVersion", 10, 2),
    F(defaultVertOriginY, "defaultVerticalOrigin", 6, 2),
    F(numVertOriginYMetrics, "numVertOriginYMetrics", 10, 1),
};
#undef F
} // namespace

// The literal 4 is the number of rows in vorgHeaderFields and has to change with them.
QZYNffVORGHeader::QZYNffVORGHeader(SfntVorgTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(table, vorgHeaderFields, 4, parent, access, "Header")
{
    invalidateChildNodes();
}

// ---------------------------------------------------------------- entries

QZYNffVORGList::QZYNffVORGList(SfntVorgTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFWordPairListOf(parent, "vertOriginYMetrics", access, {"GID", 10, false}, {"Y", 6, false},
                              "VORG/Header/numVertOriginYMetrics", 0)
{
    setIntern(table);
}

void QZYNffVORGList::fixupNode(int level)
{
    // Sorting happens at each level, the removal of repeated glyphs only from level 4 up.
    sortAndReset(level, SfntVorgCompare);
    if (level >= 4 && m_table && m_table->pvertOriginYMetricsArray) {
        const int16_t status = SfntVorgRemoveMultipleEntries(m_table);
        if (status != 0)
            QZYNApplication::uWarning(tr("[ERROR] Fix up node \"%1\" failed with error code %2.")
                                          .arg(QString::fromLatin1(*nodepath()))
                                          .arg(QZYN::ttStatus(status)),
                                      true);
        // Runs after a failed removal too, so the list shows as many entries as the table then
        // has.
        reset(m_table->numVertOriginYMetrics);
    }
}

// ---------------------------------------------------------------- table node

QZYNffVORGNode::QZYNffVORGNode(QZYNffNode *parent, int access)
    : QZYNffOTFPairTableOf(parent, "VORG", "vertOriginYMetrics", access)
{
}
