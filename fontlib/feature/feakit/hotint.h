// What the kit's compiler (hotfeat.cpp) hands its table writers
// (hototl.cpp): the compiled layout model, glyphs as glyph ids.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace hot {

typedef std::vector<uint16_t> GS; // glyphs in order (a class or a set)

struct VR {
    int16_t v[4] = {0, 0, 0, 0}; // XPlacement, YPlacement, XAdvance, YAdvance
    uint16_t format() const
    {
        uint16_t f = 0;
        for (int i = 0; i < 4; ++i)
            if (v[i])
                f |= (uint16_t)(1u << i);
        return f;
    }
    bool operator==(const VR &o) const
    {
        return v[0] == o.v[0] && v[1] == o.v[1] && v[2] == o.v[2] && v[3] == o.v[3];
    }
};

struct Anchor {
    bool null = true;
    int16_t x = 0, y = 0;
    int32_t point = -1; // contour point, -1 none
};

struct ChainRule {
    std::vector<GS> back, in, look;                // back in text order
    std::vector<std::vector<int>> lookups;         // per input position
};

struct RevRule {
    std::vector<GS> back, look;
    GS in, repl;
};

struct ClassPair {
    GS c1, c2; // sorted, unique
    VR v1, v2;
};

// One subtable's rules (the fields of the lookup's type).
struct Sub {
    std::map<uint16_t, uint16_t> single;             // GSUB 1
    std::map<uint16_t, GS> multiple, alternate;      // GSUB 2, 3
    std::vector<std::pair<GS, uint16_t>> ligature;   // GSUB 4
    std::set<GS> ligatureKeys;
    std::vector<ChainRule> chain;                    // GSUB 6, GPOS 8 (one rule)
    std::vector<RevRule> reverse;                    // GSUB 8 (one rule)
    std::map<uint16_t, VR> pos1;                     // GPOS 1
    std::map<std::pair<uint16_t, uint16_t>, std::pair<VR, VR>> pairs; // GPOS 2 format 1
    std::vector<ClassPair> classPairs;               // GPOS 2 format 2
    // Of classPairs: the distinct first and second classes by number, each
    // glyph's class of each side, the pairs of classes given (so that a
    // new pair is checked against the classes, not every pair before).
    std::map<GS, uint32_t> firstClassIds, secondClassIds;
    std::map<uint16_t, uint32_t> firstClassOf, secondClassOf;
    std::set<std::pair<uint32_t, uint32_t>> classPairIds;
    uint16_t classFormat2 = 0; // the second value formats of classPairs, together
    std::map<uint16_t, std::pair<Anchor, Anchor>> cursive; // GPOS 3
    // GPOS 4, 5, 6: marks (glyph to class and anchor), the classes' count,
    // bases (glyph to the anchors by class; ligatures: by component).
    std::map<uint16_t, std::pair<uint16_t, Anchor>> marks;
    uint16_t markClassCount = 0;
    std::vector<std::string> markClassNames;
    std::map<uint16_t, std::vector<Anchor>> bases;
    std::map<uint16_t, std::vector<std::vector<Anchor>>> ligs;
    bool empty() const
    {
        return single.empty() && multiple.empty() && alternate.empty() && ligature.empty() && chain.empty() &&
               reverse.empty() && pos1.empty() && pairs.empty() && classPairs.empty() && cursive.empty() &&
               (bases.empty() && ligs.empty());
    }
};

struct Lookup {
    bool gpos = false;
    int type = 0;
    uint16_t flag = 0;
    int markSet = -1;
    bool useExtension = false;
    std::string name; // empty for an anonymous one
    uint32_t feature = 0; // the tag of the feature block it was made in
    std::vector<Sub> subs;
};

struct FeatParams {
    int kind = 0; // 0 none, 1 size, 2 featureNames, 3 cvParameters
    uint16_t size[4] = {0, 0, 0, 0};
    uint16_t sizeName = 0;
    uint16_t nameId = 0; // featureNames
    uint16_t cv[4] = {0, 0, 0, 0}; // label, tooltip, sample, first parameter label name ids
    uint16_t cvParamCount = 0;
    std::vector<uint32_t> cvChars;
};

// Per table: the features by tag, each with its lookups per (script,
// language) and whether it is the language system's required feature.
typedef std::pair<uint32_t, uint32_t> LangSys; // script, language tags
struct FeatureRegs {
    std::map<LangSys, std::vector<int>> lookups;
    std::map<LangSys, bool> required;
    std::set<LangSys> keepEmpty; // registered without lookups (exclude_dflt)
    FeatParams params;
};

struct NameRec {
    uint16_t platform, encoding, language, id;
    std::string bytes; // encoded
};

struct BaseAxis {
    std::vector<uint32_t> tags;
    std::vector<std::pair<uint32_t, std::pair<uint32_t, std::vector<int16_t>>>> scripts; // script, default, coords
};

struct Gdef {
    bool classesGiven = false;
    // A glyph class definition is written even without classes (empty):
    // the file gives a GlyphClassDef or names a lookup flag that needs
    // glyph classes (IgnoreBaseGlyphs, IgnoreLigatures, IgnoreMarks,
    // MarkAttachmentType, UseMarkFilteringSet), as makeotfexe writes it.
    bool classDefWanted = false;
    GS classes[4]; // base, ligature, mark, component
    std::map<uint16_t, std::vector<uint16_t>> attach;
    std::map<uint16_t, std::vector<int16_t>> caretPos;
    std::map<uint16_t, std::vector<uint16_t>> caretIdx;
    std::vector<GS> markAttach, markSets;
};

struct Model {
    std::vector<Lookup> lookups; // in final order
    std::map<uint32_t, FeatureRegs> features[2]; // GSUB, GPOS by tag
    Gdef gdef;
    bool gdefTable = false;
    bool haveBase = false;
    BaseAxis base[2]; // horizontal, vertical
    std::vector<NameRec> names;
};

// What a layout table's lookup list was written to hold, per lookup: the
// lookup type (the wrapped one for an extension lookup), whether it was
// written as an extension lookup, and each subtable's format.
struct LookupShape {
    uint16_t type;
    bool extension;
    std::vector<uint16_t> formats;
};

// The table writers (hototl.cpp): bytes, empty when there is nothing to
// write (or when it cannot be written: layoutOverflowed). shape, when
// given, gets the shape of the lookup list written.
std::string writeLayout(const Model &m, bool gpos, std::vector<LookupShape> *shape = nullptr);
std::string writeGdef(const Model &m);
// The check of a written table by the library's readers: "" when it reads
// back with a script list readers take (a DFLT script has its default
// language system) and with the lookups, types and subtable formats of
// shape (null: a table of another writer, whose shape is not known),
// otherwise why not.
std::string readBackLayout(const std::string &table, bool gpos, const std::vector<LookupShape> *shape);
std::string readBackGdef(const std::string &table);
std::string writeBase(const Model &m);
std::string writeName(const Model &m);
// Whether a table written since the last call could not hold its data (a
// subtable of one rule over 64 KB, a lookup list whose offsets cannot reach
// a lookup); resets, with the text.
bool layoutOverflowed();
// A poll the layout writer calls at each subtable it lays out (none: null);
// true cancels the write, which throws WriteCancelled.
struct WriteCancelled {
};
void setWritePoll(std::function<bool()> poll);
// Where the first overflow since the last reset was: the table and the
// lookup or list, and why ("GSUB: lookup 174 ...").
std::string layoutOverflowText();

} // namespace hot
