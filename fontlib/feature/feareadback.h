// The read-back of an exported feature file before it is put in place:
// what the text's statements register, resolved without a compilation as
// the compiler kit registers them (languagesystem, feature blocks with
// their script and language statements, exclude_dflt, required, lookup
// blocks and references, the systems where 'aalt', 'size' and UI names
// register their feature), and the lookups each lookup's contextual rules
// call; compared with what the font's tables give a feature file to
// register (feaFontLayoutPlan of layout/featurewriter.h).
//
// The writer names its lookups "GSUB_LOOKUP_%05d" and "GPOS_LOOKUP_%05d"
// after their lookup list index (the blocks of what one lookup's block
// cannot hold "..._%05d_%d"): the text's lookups are the font's by their
// names.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "featurewriter.h"
#include "pedfeat.h"

// What a text registers: by table (0 GSUB, 1 GPOS) the language systems
// with their features, lookups as lookup list indexes of the names (the
// follow-up blocks as their lookup's), and the lookups each lookup's rules
// call; what a compiler refuses (a lookup named before its block, one
// calling itself: the text does not import); lookups of other names.
struct FeaTextLayout {
    FeaLayoutPlan plans[2];
    std::vector<std::string> refusals;
    std::vector<std::string> otherLookups;
};

// Resolves the statements of a parsed text (psl as the parser reports
// them, psi its strings).
FeaTextLayout feaTextLayout(const PedStmtList &psl, const SITable *psi);

// The differences between the text's registrations and the font's tables
// (null: not exported; a text that registers something in such a table
// differs), one text each ("GPOS: language system latn TRK, which the
// font's GPOS lacks (features size)"). What the text registers beyond the
// font's is always a difference; what it lacks (systems, features,
// lookups of a feature, calls of a lookup's rules) only where explained[t]
// is false: where the writers left something out of that table (and said
// so), that explains it.
std::vector<std::string> feaLayoutDifferences(const FeaTextLayout &text, const SfntLayoutTable *gsub,
                                              const SfntLayoutTable *gpos, const bool explained[2]);
