// Applying the GSUB and GPOS lookups of an opened font to a glyph sequence
// for the layout viewer's previews: the lookups are found through node
// handles in the font's layout node tree, the subtables' flat lists go to
// the preview engine (otfapplyfuncs.h), which changes the sequence in place.
// Single, multiple and ligature substitution and single and pair
// adjustment are applied; every other type is refused with a warning, so
// nothing recurses. Lookup flags are not read.
#pragma once
#include <cstdint>

struct OTFApplySequence;
class QZYNffXNode;

namespace OTFLayoutApply {

// Every record of a rule's lookup record list in list order, each at
// position + its SequenceIndex; false at the first record that fails.
bool ApplyLookupRecordArray(QZYNffXNode &lookupList, QZYNffXNode &records, OTFApplySequence *sequence,
                            uint32_t position);
// One lookup of the list at the position, GPOS or GSUB by the list's path.
bool ApplyLookup(QZYNffXNode &lookupList, uint32_t lookupIndex, OTFApplySequence *sequence, uint32_t position);
bool ApplyGSUBLookup(QZYNffXNode &lookupList, uint32_t lookupIndex, OTFApplySequence *sequence, uint32_t position);
bool ApplyGPOSLookup(QZYNffXNode &lookupList, uint32_t lookupIndex, OTFApplySequence *sequence, uint32_t position);
// The subtables of one lookup ("SubTable" list handle) at the position.
bool ApplyGSUBLut1(QZYNffXNode &subtables, OTFApplySequence *sequence, uint32_t position);
bool ApplyGSUBLut2(QZYNffXNode &subtables, OTFApplySequence *sequence, uint32_t position);
bool ApplyGSUBLut4(QZYNffXNode &subtables, OTFApplySequence *sequence, uint32_t position);
bool ApplyGPOSLut1(QZYNffXNode &subtables, OTFApplySequence *sequence, uint32_t position);
bool ApplyGPOSLut2(QZYNffXNode &subtables, OTFApplySequence *sequence, uint32_t position);

} // namespace OTFLayoutApply
