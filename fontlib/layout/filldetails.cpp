// Lookup and feature details of a GSUB or GPOS table for the feature file
// writer: which feature and scripts name each lookup, which lookups each
// feature holds per script and language, and the feature blocks written
// from them.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "featurewriterint.h"
#include "glyphnames.h"
#include "ttmessage.h"
#include "ttname.h"
#include "zynmalloc.h"

namespace {

// Appends one zeroed element to a growable array; false without memory.
template <typename T> bool grow(T **arr, int32_t *count)
{
    // The result goes to a local pointer first, because on failure realloc leaves the old block
    // valid and *arr must still name it. A first call works with a null array and a count of 0.
    // Any pointer into the array held from before the call may be stale afterwards.
    T *p = static_cast<T *>(realloc(*arr, size_t(*count + 1) * sizeof(T)));
    if (!p)
        return false;
    // realloc does not clear the added bytes. Callers rely on the zeros for nested counts and
    // pointers, which must start as an empty list, and for the end of tags copied without a
    // terminator.
    memset(&p[*count], 0, sizeof(T));
    *arr = p;
    // The count rises after the element exists, so a failed call leaves array and count as they
    // were. Callers reach the new element as count - 1.
    ++*count;
    return true;
}


// Keeps each script once per lookup, in the order of first sight. A lookup reached through three
// languages of latn still gets a single latn entry.
void addScriptTag(LookupInfo *li, const char *script)
{
    for (int32_t i = 0; i < li->NumScriptTags; i++)
        if (strcmp(li->scripttags[i].tag, script) == 0)
            return;
    if (!grow(&li->scripttags, &li->NumScriptTags)) {
        feaWarning("no memory for the script list of a lookup");
        return;
    }
    // For a tag of four letters strncpy writes no terminator. The zeroed element from grow
    // supplies it, which the strcmp above depends on at the next call.
    strncpy(li->scripttags[li->NumScriptTags - 1].tag, script, 4);
}

// Follows the chain from a language system to its feature indices, then to each feature's lookup
// indices, and adds the script to every lookup reached. Both index steps are range checked, since
// the numbers come from the font.
void scriptsOfLangSys(LookupDetails *pld, const FeatureListTable *pFLT, const LangSysTable &ls, const char *script)
{
    for (uint16_t k = 0; ls.pFeatureIndex && k < ls.FeatureCount; k++) {
        const uint16_t fi = ls.pFeatureIndex[k];
        if (fi >= pFLT->FeatureCount || !pFLT->pFeatureRecord)
            continue; // warned about by the feature gathering
        const FeatureTable &ft = pFLT->pFeatureRecord[fi].FeatTable;
        // The bound is NumLookups, so FillDetails must have allocated lookupinfo and set the count
        // before this runs. An index past the end is passed over silently here, as FillDetails has
        // already reported it.
        for (uint16_t m = 0; ft.pLookupListIndex && m < ft.LookupCount; m++)
            if (ft.pLookupListIndex[m] < pld->NumLookups)
                addScriptTag(&pld->lookupinfo[ft.pLookupListIndex[m]], script);
    }
}

} // namespace

// Writes the name of a lookup type into out, which must have room for 80 bytes. Kind 2 selects the
// GPOS names and any other kind the GSUB ones. Types count from 1, so kind 2 with type 4 reads
// gpos[3], the mark to base name, while type 0 gives the unknown text.
void feaLookupTypeString(int32_t type, int32_t kind, char *out)
{
    static const char *const gpos[] = {"GPOS_LOOKUP_TYPE_SINGLE_ADJUSTMENT",
                                       "GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT",
                                       "GPOS_LOOKUP_TYPE_CURSIVE_ATTACHMENT",
                                       "GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT",
                                       "GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT",
                                       "GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT",
                                       "GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING",
                                       "GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING",
                                       "GPOS_LOOKUP_TYPE_EXTENSION"};
    static const char *const gsub[] = {"GSUB_LOOKUP_TYPE_SINGLE",    "GSUB_LOOKUP_TYPE_MULTIPLE",
                                       "GSUB_LOOKUP_TYPE_ALTERNATE", "GSUB_LOOKUP_TYPE_LIGATURE",
                                       "GSUB_LOOKUP_TYPE_CONTEXT",   "GSUB_LOOKUP_TYPE_CHAINING_CONTEXT",
                                       "GSUB_LOOKUP_TYPE_EXTENSION"};
    const char *s;
    if (kind == 2)
        s = type >= 1 && type <= 9 ? gpos[type - 1] : "UNKNOWN_lookup_type_gpos";
    else
        s = type >= 1 && type <= 7 ? gsub[type - 1] : "UNKNOWN_lookup_type_gsub";
    strncpy(out, s, 79);
    // strncpy leaves no terminator when the source fills the 79 bytes, so the last byte is set
    // here.
    out[79] = 0;
}

// Works in three passes over one array indexed by lookup number: features give each lookup a tag,
// scripts give it a script list, and the lookup table gives type, flag and subtable count. The
// caller must have set pld->gsub_or_gpos, which picks the type names in the last pass. The return
// value is 0 without memory too.
int32_t FillDetails(const FeatureListTable *pFeatLisTab, const LookupListTable *pLookLisTab,
                    const ScriptListTable *pScriLisTab, LookupDetails *pld)
{
    const int32_t n = pLookLisTab->pLookupTable ? pLookLisTab->LookupCount : 0;
    // The passes below give NumScriptTags and scripttags no starting value, so they count on this
    // block being zeroed. The same holds for the feature text of a lookup that no feature names.
    pld->lookupinfo = static_cast<LookupInfo *>(zynmalloc(size_t(n) * sizeof(LookupInfo)));
    if (!pld->lookupinfo) {
        feaWarning("no memory for the details of %d lookups", (int)n);
        // With a count of 0 the loops of the other functions over this structure do not touch the
        // null array.
        pld->NumLookups = 0;
        return 0;
    }
    pld->NumLookups = n;
    for (uint16_t f = 0; pFeatLisTab->pFeatureRecord && f < pFeatLisTab->FeatureCount; f++) {
        const FeatureRecord &fr = pFeatLisTab->pFeatureRecord[f];
        for (uint16_t k = 0; fr.FeatTable.pLookupListIndex && k < fr.FeatTable.LookupCount; k++) {
            const uint16_t li = fr.FeatTable.pLookupListIndex[k];
            // The index is checked against n, which is 0 when the lookup array is null, and not
            // against LookupCount, so a list without its array rejects every index.
            if (li >= n) {
                char tag[5];
                feaTagText(fr.FeatureTag, tag);
                feaOmitted(FEA_OMITTED_LOOKUPS, 1, "feature %s (record %u) names lookup %u past the %d lookups: skipped",
                           tag, f, li, (int)n);
                continue;
            }
            // One lookup holds one tag, so a later record replaces an earlier one. If record 0
            // (liga) and record 5 (rlig) both name lookup 3, lookup 3 ends up with rlig.
            pld->lookupinfo[li].lTag = int32_t(fr.FeatureTag);
            feaTagText(fr.FeatureTag, pld->lookupinfo[li].is_used_for_feature);
        }
    }
    for (uint16_t s = 0; pScriLisTab->pScriptRec && s < pScriLisTab->ScriptCount; s++) {
        const ScriptRecord &sr = pScriLisTab->pScriptRec[s];
        char script[5];
        feaTagText(sr.ScriptTag, script);
        // An offset of 0 means the script has no default language system, so DefaultLangSysTable
        // is not read then.
        if (sr.ScriTab.OffToDefLangSysTab)
            scriptsOfLangSys(pld, pFeatLisTab, sr.ScriTab.DefaultLangSysTable, script);
        for (uint16_t l = 0; sr.ScriTab.pLangSysRec && l < sr.ScriTab.LangSysCount; l++)
            scriptsOfLangSys(pld, pFeatLisTab, sr.ScriTab.pLangSysRec[l].LanSysTab, script);
    }
    for (int32_t i = 0; i < n; i++) {
        const LookupTable &lt = pLookLisTab->pLookupTable[i];
        LookupInfo &li = pld->lookupinfo[i];
        li.LookupType = lt.LookupType;
        li.LookupFlag = lt.LookupFlag;
        li.SubTableCount = lt.SubTableCount;
        feaLookupTypeString(lt.LookupType, pld->gsub_or_gpos, li.LookupTypeString);
    }
    return 0;
}

// Frees the script list of each lookup before the array that holds the pointers to them, then the
// structure itself. The pGdef pointers are left alone, as they are borrowed. A null argument or a
// null pointer behind it is accepted.
void FreeLookupDetails(LookupDetails **ppld)
{
    if (!ppld || !*ppld)
        return;
    LookupDetails *p = *ppld;
    for (int32_t i = 0; p->lookupinfo && i < p->NumLookups; i++)
        fifa(&p->lookupinfo[i].scripttags);
    fifa(&p->lookupinfo);
    fifa(ppld);
}

// Gives every lookup the same borrowed table pointer, so the table must outlive the details or be
// set anew. It has to run after FillDetails, which creates the array walked here.
void setLookupDetailsGdef(LookupDetails *pld, const SfntGdefTable *pGdef)
{
    for (int32_t i = 0; pld && pld->lookupinfo && i < pld->NumLookups; i++)
        pld->lookupinfo[i].pGdef = pGdef;
}

void dumpDetails(const LookupDetails *pld)
{
    ttMessage("Number of lookups %d\n", (int)pld->NumLookups);
    for (int32_t i = 0; i < pld->NumLookups; i++) {
        const LookupInfo &li = pld->lookupinfo[i];
        // lTag is printed as a decimal number, not as letters: liga, 0x6C696761, appears as
        // 1818847073. The readable form is the feature text at the end of the line.
        ttMessage("Lookup %05d LookupType %d LookupTypeString %s LookupFlag %d SubTableCount %d lTag %d feature %s\n",
                  (int)i, (int)li.LookupType, li.LookupTypeString, (int)li.LookupFlag, (int)li.SubTableCount,
                  (int)li.lTag, li.is_used_for_feature);
    }
}

// ---------------------------------------------------------------- features

int32_t feature_tag(const FeatureListTable *pFeatLisTab, int32_t index, char tag[5])
{
    // An index out of range yields an empty tag as well as -1, so the buffer holds a valid string
    // whichever way the call ends. The index is signed, hence the test below 0.
    if (!pFeatLisTab->pFeatureRecord || index < 0 || index >= pFeatLisTab->FeatureCount) {
        tag[0] = 0;
        return -1;
    }
    feaTagText(pFeatLisTab->pFeatureRecord[index].FeatureTag, tag);
    return 0;
}

// Returns a copy that the caller frees. Null stands for a bad index, an empty list and a lack of
// memory alike, with the count at 0 in each case, so the count alone tells how many entries can be
// read.
uint16_t *feature_lookups(const FeatureListTable *pFeatLisTab, int32_t index, int32_t *count)
{
    *count = 0;
    if (!pFeatLisTab->pFeatureRecord || index < 0 || index >= pFeatLisTab->FeatureCount)
        return nullptr;
    const FeatureTable &ft = pFeatLisTab->pFeatureRecord[index].FeatTable;
    const int32_t n = ft.pLookupListIndex ? ft.LookupCount : 0;
    if (n == 0)
        return nullptr;
    uint16_t *a = static_cast<uint16_t *>(zynmalloc(size_t(n) * sizeof(uint16_t)));
    if (!a)
        return nullptr;
    memcpy(a, ft.pLookupListIndex, size_t(n) * sizeof(uint16_t));
    *count = n;
    return a;
}

// Finds or creates the entry at each of three levels, feature, script and language, then merges
// the lookup indices into the innermost one. Records that share a tag therefore become one
// feature. A count of 0 still creates the three levels, which records that the feature is
// registered there without lookups.
int32_t insert_feature(FeatureDetails *pfd, const char *feature, const char *script, const char *language,
                       int32_t count, const uint16_t *indices)
{
    FeatInfo *fi = nullptr;
    for (int32_t i = 0; i < pfd->NumFeatures && !fi; i++)
        if (strcmp(pfd->FeatureInfo[i].feature_tag, feature) == 0)
            fi = &pfd->FeatureInfo[i];
    if (!fi) {
        if (!grow(&pfd->FeatureInfo, &pfd->NumFeatures))
            goto nomem;
        // The pointer is taken after grow, which may have moved the array. It stays good for the
        // rest of the call because the feature array does not grow again before the return.
        fi = &pfd->FeatureInfo[pfd->NumFeatures - 1];
        strncpy(fi->feature_tag, feature, 4);
    }
    {
        // The enclosing braces close the scope of si and la before the nomem label. Without them
        // the first goto would jump past their initialisation, which C++ does not allow.
        ScriptInfo *si = nullptr;
        for (int32_t i = 0; i < fi->NumScripts && !si; i++)
            if (strcmp(fi->script_info[i].script_tag, script) == 0)
                si = &fi->script_info[i];
        if (!si) {
            if (!grow(&fi->script_info, &fi->NumScripts))
                goto nomem;
            si = &fi->script_info[fi->NumScripts - 1];
            strncpy(si->script_tag, script, 4);
        }
        LanguageInfo *la = nullptr;
        for (int32_t i = 0; i < si->NumLanguages && !la; i++)
            if (strcmp(si->language_info[i].language_tag, language) == 0)
                la = &si->language_info[i];
        if (!la) {
            if (!grow(&si->language_info, &si->NumLanguages))
                goto nomem;
            la = &si->language_info[si->NumLanguages - 1];
            strncpy(la->language_tag, language, 4);
        }
        // Adds what is not there yet and keeps the order of arrival: a list of 3, 5 merged with 5,
        // 8 becomes 3, 5, 8. The search covers entries added in this same call, so a repeat within
        // indices is dropped too.
        for (int32_t k = 0; k < count; k++) {
            bool there = false;
            for (int32_t m = 0; m < la->NumLookupIndices && !there; m++)
                there = la->LookupIndices[m] == indices[k];
            if (there)
                continue;
            if (!grow(&la->LookupIndices, &la->NumLookupIndices))
                goto nomem;
            la->LookupIndices[la->NumLookupIndices - 1] = indices[k];
        }
    }
    return 0;
// What was inserted before the failure stays, and the counts match it, so the details can still be
// written and freed. The caller learns of the failure by the warning alone, as the return value is
// the same.
nomem:
    feaWarning("no memory for feature %s in %s %s", feature, script, language);
    return 0;
}

static void insertOne(FeatureDetails *pfd, const char *script, const char *language, uint16_t index,
                      const FeatureListTable *pFeatLisTab)
{
    char tag[5];
    // The range test must come before the writable test below, which indexes the feature records
    // directly.
    if (feature_tag(pFeatLisTab, index, tag) != 0) {
        feaOmitted(FEA_OMITTED_FEATURES, 1, "language system %s %s names feature %u past the %u features: skipped",
                   script, language, index, pFeatLisTab->FeatureCount);
        return;
    }
    if (!feaTagWritable(pFeatLisTab->pFeatureRecord[index].FeatureTag))
        return; // FillScriptDetails warns of it
    int32_t n = 0;
    uint16_t *lookups = feature_lookups(pFeatLisTab, index, &n);
    insert_feature(pfd, tag, script, language, n, lookups);
    // insert_feature has copied the values it needs, so the list can go. It is null for a feature
    // without lookups, which free accepts.
    free(lookups);
}

// Marks the language of a feature as the one whose required feature it is.
static void markRequired(FeatureDetails *pfd, const FeatureListTable *pFeatLisTab, uint16_t index,
                         const char *script, const char *language)
{
    char tag[5];
    // insertOne has already reported an index past the list, so nothing is said again.
    if (feature_tag(pFeatLisTab, index, tag) != 0)
        return;
    for (int32_t f = 0; f < pfd->NumFeatures; f++) {
        FeatInfo &fi = pfd->FeatureInfo[f];
        if (strcmp(fi.feature_tag, tag) != 0)
            continue;
        // Sets the flag on an existing entry and creates none, so the feature must have been
        // inserted for this script and language first.
        for (int32_t s = 0; s < fi.NumScripts; s++)
            if (strcmp(fi.script_info[s].script_tag, script) == 0)
                for (int32_t l = 0; l < fi.script_info[s].NumLanguages; l++)
                    if (strcmp(fi.script_info[s].language_info[l].language_tag, language) == 0)
                        fi.script_info[s].language_info[l].required = 1;
    }
}

// Gathers one language system: the required feature first, then the listed ones. If the list names
// the required feature again, insert_feature merges it and the flag stays set.
int32_t FillLangSysTable(FeatureDetails *pfd, const char *script, const char *language, const LangSysTable *pLST,
                         const FeatureListTable *pFeatLisTab)
{
    // 0xFFFF is the value OpenType gives a language system without a required feature. It must not
    // reach insertOne, which would report it as an index past the list.
    if (pLST->ReqFeatureIndex != 0xFFFF) {
        insertOne(pfd, script, language, pLST->ReqFeatureIndex, pFeatLisTab);
        markRequired(pfd, pFeatLisTab, pLST->ReqFeatureIndex, script, language);
    }
    for (uint16_t k = 0; pLST->pFeatureIndex && k < pLST->FeatureCount; k++)
        insertOne(pfd, script, language, pLST->pFeatureIndex[k], pFeatLisTab);
    return 0;
}

int32_t FillDefaultLangSysTable(FeatureDetails *pfd, const char *script, const LangSysTable *pLST,
                                const FeatureListTable *pFeatLisTab)
{
    // The default language system is stored under the made-up language dflt. isDefault and
    // lacksDefault compare with this very spelling, so it has to stay the same in all three
    // places.
    return FillLangSysTable(pfd, script, "dflt", pLST, pFeatLisTab);
}

int32_t FillScriptTable(FeatureDetails *pfd, const ScriptRecord *pSR, const FeatureListTable *pFeatLisTab)
{
    // What a feature file cannot name is left out (FillScriptDetails warns).
    if (!feaTagWritable(pSR->ScriptTag))
        return 0;
    char script[5], language[5];
    feaTagText(pSR->ScriptTag, script);
    if (pSR->ScriTab.OffToDefLangSysTab)
        FillDefaultLangSysTable(pfd, script, &pSR->ScriTab.DefaultLangSysTable, pFeatLisTab);
    // DFLT's other languages too ("script DFLT; language SAN;").
    for (uint16_t l = 0; pSR->ScriTab.pLangSysRec && l < pSR->ScriTab.LangSysCount; l++) {
        if (!feaTagWritable(pSR->ScriTab.pLangSysRec[l].LangSysTag))
            continue;
        feaTagText(pSR->ScriTab.pLangSysRec[l].LangSysTag, language);
        FillLangSysTable(pfd, script, language, &pSR->ScriTab.pLangSysRec[l].LanSysTab, pFeatLisTab);
    }
    return 0;
}

// The warnings of the scripts, languages and features whose tags a feature
// file cannot hold (\xNN for a byte outside printable ASCII): each is left
// out, a script with its language systems.
static void unwritableTags(const FeatureDetails *pfd, const ScriptListTable *pScriLisTab,
                           const FeatureListTable *pFeatLisTab)
{
    const char *table = pfd->gsub_or_gpos == 2 ? "GPOS" : "GSUB";
    // Takes the tag apart from the high byte down, so 0x6C61746E gives latn. The bytes go to
    // glyphNameShown unchanged. It returns a string object, and the c_str pointers taken from it
    // below stay valid until the feaOmitted call they are passed to is over.
    auto shown = [](uint32_t tag) {
        const char raw[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
        return glyphNameShown(raw);
    };
    for (uint16_t s = 0; pScriLisTab->pScriptRec && s < pScriLisTab->ScriptCount; s++) {
        const ScriptRecord &sr = pScriLisTab->pScriptRec[s];
        const uint16_t languages = sr.ScriTab.pLangSysRec ? sr.ScriTab.LangSysCount : 0;
        // The count reported as lost includes the default system: three language records and a
        // default make 4. A script without either reports 0.
        const int systems = languages + (sr.ScriTab.OffToDefLangSysTab ? 1 : 0);
        if (!feaTagWritable(sr.ScriptTag)) {
            feaOmitted(FEA_OMITTED_LANGSYS, uint32_t(systems),
                       "%s script \"%s\": a tag a feature file cannot hold, left out with its %d language systems",
                       table, shown(sr.ScriptTag).c_str(), systems);
            continue;
        }
        for (uint16_t l = 0; l < languages; l++)
            if (!feaTagWritable(sr.ScriTab.pLangSysRec[l].LangSysTag)) {
                char script[5];
                feaTagText(sr.ScriptTag, script);
                feaOmitted(FEA_OMITTED_LANGSYS, 1,
                           "%s script %s language \"%s\": a tag a feature file cannot hold, left out", table, script,
                           shown(sr.ScriTab.pLangSysRec[l].LangSysTag).c_str());
            }
    }
    for (uint16_t f = 0; pFeatLisTab->pFeatureRecord && f < pFeatLisTab->FeatureCount; f++)
        if (!feaTagWritable(pFeatLisTab->pFeatureRecord[f].FeatureTag))
            feaOmitted(FEA_OMITTED_FEATURES, 1, "%s feature \"%s\" (record %u): a tag a feature file cannot hold, left out",
                       table, shown(pFeatLisTab->pFeatureRecord[f].FeatureTag).c_str(), f);
}

int32_t FillScriptDetails(FeatureDetails *pfd, const ScriptListTable *pScriLisTab, const FeatureListTable *pFeatLisTab,
                          LANGUAGE_SYSTEM_TABLE *, int32_t, FILE *)
{
    // The warnings about tags come from this one place. The gathering below skips the same tags
    // silently, so each is reported once and not again for every language system that names it.
    unwritableTags(pfd, pScriLisTab, pFeatLisTab);
    for (uint16_t s = 0; pScriLisTab->pScriptRec && s < pScriLisTab->ScriptCount; s++) {
        const ScriptRecord &sr = pScriLisTab->pScriptRec[s];
        if (!feaTagWritable(sr.ScriptTag))
            continue;
        FillScriptTable(pfd, &sr, pFeatLisTab);
        // A system without any feature is one a feature file cannot hold:
        // feaWriteLanguageSystems says so where it is a loss.
    }
    return 0;
}

// Decides for each feature whether bare lookup lines can express it. That needs the same lookups
// in the same order in all its language systems, and a set of systems equal to the declared one.
// It must run after the gathering and before dumpFeatureDetails, which reads both the flag and
// pDeclared.
int32_t update_language_system_flag(const LANGUAGE_SYSTEM_TABLE *pmerged, FeatureDetails *pfd)
{
    // The table is borrowed, and featureBlock reads it later, so it must live until the features
    // are written. Null is allowed and leaves every flag at 0.
    pfd->pDeclared = pmerged;
    for (int32_t f = 0; f < pfd->NumFeatures; f++) {
        FeatInfo &fi = pfd->FeatureInfo[f];
        fi.is_registered_in_all_languagesystems = 0;
        if (fi.NumScripts == 0 || fi.script_info[0].NumLanguages == 0)
            continue;
        // The first language system is the measure for all others. With 3, 5 here, a language
        // holding 5, 3 counts as different, because the order of the references is part of the
        // comparison.
        const LanguageInfo &ref = fi.script_info[0].language_info[0];
        // Every language system of the file must register the feature, DFLT
        // dflt too: bare lookup lines register it there as well (a feature
        // the font has not under DFLT, DejaVuSans ExtraLight's mkmk, would
        // apply to marks of common text).
        LANGUAGE_SYSTEM_TABLE seen = {0, nullptr};
        bool same = true;
        for (int32_t s = 0; s < fi.NumScripts && same; s++) {
            const ScriptInfo &si = fi.script_info[s];
            for (int32_t l = 0; l < si.NumLanguages && same; l++) {
                const LanguageInfo &la = si.language_info[l];
                insert_script_language_pair(&seen, si.script_tag, la.language_tag);
                // Equal lengths are checked first, so the loop below can index ref with the
                // positions of la.
                if (la.NumLookupIndices != ref.NumLookupIndices) {
                    ttMessage("feature %s IS NOT reg. in all langsystems -> different Num LookupIndices:\n",
                              fi.feature_tag);
                    same = false;
                    break;
                }
                for (int32_t k = 0; k < la.NumLookupIndices && same; k++)
                    same = la.LookupIndices[k] == ref.LookupIndices[k];
            }
        }
        if (same && pmerged)
            fi.is_registered_in_all_languagesystems = langsys_tables_equal(&seen, pmerged);
        // seen is built anew for each feature, so it is released on every round, whether or not
        // the comparison ended early.
        free_plansys_table(&seen);
    }
    return 0;
}

// Writes the reference to one lookup. An index outside the list, or a lookup without a block, gets
// a comment instead, since a reference to a block that is not defined would not compile.
// holdsStatement later passes over such comments when it looks for content.
static void lookupLine(FILE *pDump, const FeatureDetails *pfd, const LookupListTable *pLookLisTab, const char *tag,
                       uint16_t index)
{
    if (!pLookLisTab || index >= pLookLisTab->LookupCount) {
        fprintf(pDump, "        # lookup %u outside the lookup list left out\n", index);
        feaOmitted(FEA_OMITTED_LOOKUPS, 1, "feature %s names lookup %u outside the lookup list: left out", tag, index);
        return;
    }
    if (pLookLisTab->pLookupTable && !feaLookupHasBlock(&pLookLisTab->pLookupTable[index])) {
        fprintf(pDump, "        # lookup %u has no subtables: no reference\n", index);
        return;
    }
    fprintf(pDump, pfd->gsub_or_gpos == 2 ? "        lookup GPOS_LOOKUP_%05d;\n" : "        lookup GSUB_LOOKUP_%05d;\n",
            index);
    // Its follow-up blocks apply right after it.
    const int32_t k = pLookLisTab->pLookupTable ? feaFollowUps(&pLookLisTab->pLookupTable[index], pfd->gsub_or_gpos != 2) : 0;
    // Follow-ups are numbered from 1 with the lookup's own number in front. For GPOS lookup 7 with
    // two follow-ups the lines name GPOS_LOOKUP_00007, GPOS_LOOKUP_00007_1 and
    // GPOS_LOOKUP_00007_2, in that order.
    for (int32_t j = 1; j <= k; j++)
        fprintf(pDump, pfd->gsub_or_gpos == 2 ? "        lookup GPOS_LOOKUP_%05d_%d;\n" : "        lookup GSUB_LOOKUP_%05d_%d;\n",
                index, (int)j);
}

static bool isDefault(const char *t) { return strcmp(t, "DFLT") == 0 || strcmp(t, "dflt") == 0; }

// A language whose list lacks one of its script's default lookups must not
// inherit them.
static bool lacksDefault(const ScriptInfo &si, const LanguageInfo &la)
{
    // With default lookups 1, 2 a language holding 1, 3 lacks 2, so the answer is true. One
    // holding 1, 2, 3 lacks nothing and may inherit. A script without a dflt entry gives false, as
    // there is nothing to inherit.
    for (int32_t l = 0; l < si.NumLanguages; l++) {
        const LanguageInfo &d = si.language_info[l];
        if (strcmp(d.language_tag, "dflt") != 0)
            continue;
        for (int32_t k = 0; k < d.NumLookupIndices; k++) {
            bool there = false;
            for (int32_t m = 0; m < la.NumLookupIndices && !there; m++)
                there = la.LookupIndices[m] == d.LookupIndices[k];
            if (!there)
                return true;
        }
    }
    return false;
}

// Stores two borrowed pointers from which parameters and UI names are later read. Without this
// call paramsOf may find nothing, and then a size feature is written as ignored and the ss and cv
// features get no names block.
void setFeatureDetailsNames(FeatureDetails *pfd, const FeatureListTable *pFeatLisTab, const SfntNamingTab *pName)
{
    if (!pfd)
        return;
    pfd->pFeatLisTab = pFeatLisTab;
    pfd->pName = pName;
}

// The parameters of the first record of the list with the tag that has
// them; null for none.
static const FeatureParameters *paramsOf(const FeatureDetails *pfd, const char *tag)
{
    // The result points into the feature list itself, so it is valid as long as that list is.
    // Records with the right tag but a parameter offset of 0 are passed over, and a later record
    // of the same tag can still answer.
    const FeatureListTable *fl = pfd->pFeatLisTab;
    for (uint16_t i = 0; fl && fl->pFeatureRecord && i < fl->FeatureCount; i++) {
        char t[5];
        feaTagText(fl->pFeatureRecord[i].FeatureTag, t);
        if (strcmp(t, tag) == 0 && fl->pFeatureRecord[i].FeatTable.FeatureParams != 0)
            return &fl->pFeatureRecord[i].FeatTable.Parameters;
    }
    return nullptr;
}

// Compares the first two letters only, so ss and cv stand for whole families such as ss01 or cv12.
// Both strings need at least two readable bytes.
static bool isTagOf(const char *tag, const char *two) { return tag[0] == two[0] && tag[1] == two[1]; }

// Declared ahead because uiNameIds uses it to count. The default keyword belongs on this first
// declaration and may not be repeated at the definition.
static int32_t nameStatements(FILE *pDump, const SfntNamingTab *pName, uint16_t id, const char *indent,
                              const char *keyword = "name");

// The name IDs of a feature's UI names, in the order of the cvParameters
// block (label, tooltip, sample text, parameter labels) or the UINameID.
static std::vector<uint16_t> uiNameIds(const FeatureDetails *pfd, const char *tag)
{
    std::vector<uint16_t> ids;
    const FeatureParameters *p = paramsOf(pfd, tag);
    if (!p || !pfd->pName)
        return ids;
    // Names without records are not written (a block needs a string).
    auto add = [&](uint16_t id) {
        // The null file makes this a counting run, which writes nothing and reports nothing. An id
        // of 0 means no name was given.
        if (id && nameStatements(nullptr, pfd->pName, id, "") > 0)
            ids.push_back(id);
    };
    if (isTagOf(tag, "ss"))
        add(p->UINameID);
    if (strcmp(tag, "size") == 0)
        add(p->subfamily_name_id);
    if (isTagOf(tag, "cv")) {
        for (uint16_t id : {p->featUiLabelNameId, p->featUiTooltipTextNameId, p->sampleTextNameId})
            add(id);
        // Parameter labels use consecutive ids from the first one: a first id of 260 with three
        // parameters gives 260, 261 and 262. A first id of 0 means there are none.
        for (uint16_t k = 0; p->firstParamUiLabelNameId && k < p->numNamedParameters; k++)
            add(uint16_t(p->firstParamUiLabelNameId + k));
    }
    return ids;
}

bool feaFeatureHasParameters(const FeatureDetails *pfd, const char *tag)
{
    return pfd && paramsOf(pfd, tag) != nullptr;
}

// Collects the ids in feature order, and an id shared by two features appears twice. Because
// uiNameIds filters them, each has at least one record that can be written.
std::vector<uint16_t> feaFeatureNameIds(const FeatureDetails *pfd)
{
    std::vector<uint16_t> out;
    for (int32_t f = 0; pfd && f < pfd->NumFeatures; f++)
        for (uint16_t id : uiNameIds(pfd, pfd->FeatureInfo[f].feature_tag))
            out.push_back(id);
    return out;
}

// The Macintosh and Windows records of name id as "name" statements (with
// a null file only counted).
static int32_t nameStatements(FILE *pDump, const SfntNamingTab *pName, uint16_t id, const char *indent,
                              const char *keyword)
{
    int32_t n = 0;
    // Goes through all records, since one name id usually has several, by platform and language.
    // The return value counts the records that can be written, and it is the same with or without
    // a file.
    for (uint16_t i = 0; pName && pName->pSfntNameRecords && i < pName->numberOfRecords; i++) {
        const SfntNameRecord &r = pName->pSfntNameRecords[i];
        if (r.nameId != id || (r.platformId != 1 && r.platformId != 3))
            continue;
        if (!feaNameRecordWritable(r)) {
            // The omission is reported only when writing. A counting run over the same id would
            // otherwise repeat the message.
            if (pDump)
                feaOmitted(FEA_OMITTED_NAMES, 1,
                           "name record #%u (name id %d, platform %d, encoding %d, language %d) of a feature's UI "
                           "names left out: ids a feature file cannot hold",
                           i, r.nameId, r.platformId, r.encodingId, r.languageId);
            continue;
        }
        n++;
        if (!pDump)
            continue;
        fprintf(pDump, "%s%s %d %d %d ", indent, keyword, r.platformId, r.encodingId, r.languageId);
        if (r.platformId == 1)
            write_macintosh_string(&r, pDump);
        else
            write_windows_string(&r, pDump);
    }
    return n;
}

// The featureNames or cvParameters block of a feature, first in its block.
static void uiNames(FILE *pDump, const FeatureDetails *pfd, const char *tag)
{
    const std::vector<uint16_t> ids = uiNameIds(pfd, tag);
    // No usable name means no block at all, Character lines included.
    if (ids.empty())
        return;
    const FeatureParameters *p = paramsOf(pfd, tag);
    if (isTagOf(tag, "ss")) {
        fputs("    featureNames {\n", pDump);
        // An ss feature has a single name id, so ids holds just that one here.
        nameStatements(pDump, pfd->pName, ids[0], "        ");
        fputs("    };\n", pDump);
        return;
    }
    // Only cv tags get this far: uiNameIds gives ids for ss, size and cv, ss has returned above,
    // and dumpFeatureDetails writes size without coming here.
    fputs("    cvParameters {\n", pDump);
    // Writes a sub-block if its id passed the filter of uiNameIds. An id whose records cannot be
    // written is left out instead of leaving an empty pair of braces.
    auto block = [&](const char *what, uint16_t id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            return;
        fprintf(pDump, "        %s {\n", what);
        nameStatements(pDump, pfd->pName, id, "            ");
        fputs("        };\n", pDump);
    };
    if (p->featUiLabelNameId)
        block("FeatUILabelNameID", p->featUiLabelNameId);
    if (p->featUiTooltipTextNameId)
        block("FeatUITooltipTextNameID", p->featUiTooltipTextNameId);
    if (p->sampleTextNameId)
        block("SampleTextNameID", p->sampleTextNameId);
    for (uint16_t k = 0; p->firstParamUiLabelNameId && k < p->numNamedParameters; k++)
        block("ParamUILabelNameID", uint16_t(p->firstParamUiLabelNameId + k));
    for (uint16_t k = 0; p->character && k < p->charCount; k++)
        fprintf(pDump, "        Character 0x%X;\n", unsigned(p->character[k]));
    fputs("    };\n", pDump);
}

// The block of feature fi (not 'size') into pDump.
static void featureBlock(const FeatureDetails *pfd, const FeatInfo &fi, const LookupListTable *pLookLisTab,
                         const char *const *psnames, int32_t NumGlyphs, FILE *pDump)
{
    // The block takes one of three forms: merged rules for a GSUB aalt, script and language
    // statements where the systems differ or a feature is required, and bare lookup lines where
    // every declared system holds the same list.
    const char *tag = fi.feature_tag;
    fprintf(pDump, "feature %s {\n", tag);
    const bool aalt = strcmp(tag, "aalt") == 0 && pfd->gsub_or_gpos == 1;
    // A required feature names the language systems it is required in.
    bool required = false;
    for (int32_t s = 0; s < fi.NumScripts; s++)
        for (int32_t l = 0; l < fi.script_info[s].NumLanguages; l++)
            required = required || fi.script_info[s].language_info[l].required;
    // Whether a language's lookups do something (a lookup of subtables).
    auto acts = [&](const LanguageInfo &la) {
        // An index outside the list, or a missing list, counts as acting. The system is then
        // written and lookupLine can leave its comment and report there.
        for (int32_t k = 0; k < la.NumLookupIndices; k++)
            if (!pLookLisTab || !pLookLisTab->pLookupTable || la.LookupIndices[k] >= pLookLisTab->LookupCount ||
                feaLookupHasBlock(&pLookLisTab->pLookupTable[la.LookupIndices[k]]))
                return true;
        return false;
    };
    // The UI names register the feature where they stand, without
    // lookups too: first in a block of bare lookups (every declared
    // system), after the first system's script and language statements in
    // one of those (not in systems the font's feature lacks).
    const bool stated = !aalt && (fi.is_registered_in_all_languagesystems != 1 || required);
    if (!stated)
        uiNames(pDump, pfd, tag);
    // Tracks whether the UI names are out. It starts true when they were written just above, so no
    // second block follows.
    bool named = !stated;
    if (aalt) {
        // The compilers register 'aalt' in every declared language system:
        // its rules are those of the font's 'aalt' there.
        std::vector<uint16_t> list;
        std::vector<std::vector<uint16_t>> systems;
        for (int32_t s = 0; s < fi.NumScripts; s++)
            for (int32_t l = 0; l < fi.script_info[s].NumLanguages; l++) {
                const LanguageInfo &la = fi.script_info[s].language_info[l];
                // Without declared systems there is nothing to filter by, and every system of the
                // feature takes part.
                if (pfd->pDeclared && pfd->pDeclared->num_language_systems > 0) {
                    bool declared = false;
                    for (int32_t d = 0; d < pfd->pDeclared->num_language_systems && !declared; d++)
                        declared = strcmp(pfd->pDeclared->plansys[d].script, fi.script_info[s].script_tag) == 0 &&
                                   strcmp(pfd->pDeclared->plansys[d].language, la.language_tag) == 0;
                    if (!declared)
                        continue;
                }
                // A copy is sorted, so the stored order of the lookups stays untouched. Sorting
                // makes the later comparison ignore order: 7, 2 and 2, 7 count as the same list.
                std::vector<uint16_t> mine(la.LookupIndices, la.LookupIndices + la.NumLookupIndices);
                std::sort(mine.begin(), mine.end());
                systems.push_back(mine);
                for (uint16_t L : mine)
                    if (std::find(list.begin(), list.end(), L) == list.end())
                        list.push_back(L);
            }
        // Lookup order in the list is what the rules are merged by. Systems holding 2, 7 and 2, 9
        // give the list 2, 7, 9 and count as different. With no system at all the search below
        // calls its lambda not once, so front is not reached on an empty vector.
        std::sort(list.begin(), list.end());
        // (A glyph of one system's 'aalt' in the text of another, as a
        // mark or a letter of another script in a run, takes its
        // alternates there too once they are one.)
        if (std::find_if(systems.begin(), systems.end(),
                         [&](const std::vector<uint16_t> &v) { return v != systems.front(); }) != systems.end()) {
            fputs("# 'aalt' of every language system: the font's differs between them\n", pDump);
            feaOmitted(FEA_OMITTED_FEATURES, 1,
                       "feature aalt: its lookups differ between language systems, the rules of all of them are "
                       "written as one 'aalt' for every language system (a compiler builds one)%s",
                       feaAaltAlternatesDiffer(pLookLisTab, systems)
                           ? ": a glyph gets other alternates in some system than the font gives it there"
                           : ": a system's text takes the alternates of glyphs the font gives alternates in other "
                             "systems only");
        }
        feaWriteAaltRules(pLookLisTab, list.data(), list.size(), psnames, NumGlyphs, pDump);
        if (feaAaltOrderDiffers(pLookLisTab, list.data(), list.size()))
            fputs("# The alternates of a glyph stand here in the font's order, which is not glyph id order:\n"
                  "# makeotfexe keeps it, feaLib puts them in glyph id order (its first alternate may differ)\n",
                  pDump);
        if (feaAaltChainDiffers(pLookLisTab, list.data(), list.size())) {
            fputs("# The font applies these rules one lookup after the other; the compilers (makeotfexe, feaLib)\n"
                  "# substitute the glyphs of one alternate first, then the others: an alternate with an alternate\n"
                  "# of its own makes a glyph shape otherwise under the compiled 'aalt'\n",
                  pDump);
            feaWarning("feature aalt: an alternate has an alternate of its own, and the compilers apply the rules in "
                       "another order than the font (the glyphs of one alternate first): a glyph shapes otherwise");
        }
    } else if (fi.is_registered_in_all_languagesystems != 1 || required) {
        // The script of the first declared system first: the block starts
        // in it, and a compiler refuses it named again after another.
        std::vector<int32_t> order;
        // With scripts cyrl, latn, grek and latn declared first, cyrl is appended, latn is put in
        // front and grek is appended, which gives latn, cyrl, grek. The other scripts keep their
        // order among themselves.
        for (int32_t s = 0; s < fi.NumScripts; s++)
            if (pfd->pDeclared && pfd->pDeclared->num_language_systems > 0 &&
                strcmp(fi.script_info[s].script_tag, pfd->pDeclared->plansys[0].script) == 0)
                order.insert(order.begin(), s);
            else
                order.push_back(s);
        for (int32_t s : order) {
            const ScriptInfo &si = fi.script_info[s];
            // A language whose lookups do nothing is not written: a
            // language statement would register the feature there (and
            // the system, with exclude_dflt) where the font's does nothing.
            bool any = false;
            for (int32_t l = 0; l < si.NumLanguages; l++)
                any = any || acts(si.language_info[l]);
            // Skipping the whole script here avoids a script line with nothing below it.
            if (!any)
                continue;
            // Lookups before the first script line would be registered
            // for every language system of the file: the lookups of
            // the default script get its script line too.
            fprintf(pDump, "    script %s ; \n", si.script_tag);
            for (int32_t l = 0; l < si.NumLanguages; l++) {
                const LanguageInfo &la = si.language_info[l];
                if (!acts(la))
                    continue;
                // A language statement inherits the script's default lookups unless exclude_dflt
                // is given, so it is added where the font's list lacks one of them. The default
                // language needs no statement of its own unless it must carry the word required.
                if (la.required)
                    fprintf(pDump, lacksDefault(si, la) && !isDefault(la.language_tag)
                                       ? "    language %s exclude_dflt required ; \n"
                                       : "    language %s required ; \n",
                            la.language_tag);
                else if (!isDefault(la.language_tag))
                    fprintf(pDump, lacksDefault(si, la) ? "    language %s exclude_dflt ; \n"
                                                        : "    language %s ; \n",
                            la.language_tag);
                // The names follow the first script and language statements that are written, and
                // named keeps them from being repeated for the next system.
                if (!named) {
                    uiNames(pDump, pfd, tag);
                    named = true;
                }
                for (int32_t k = 0; k < la.NumLookupIndices; k++)
                    lookupLine(pDump, pfd, pLookLisTab, tag, la.LookupIndices[k]);
            }
        }
        // No system acted, so no script line was written and the names stand in the block by
        // themselves.
        if (!named)
            uiNames(pDump, pfd, tag);
    } else if (fi.NumScripts > 0 && fi.script_info[0].NumLanguages > 0) {
        // Registered with one list of lookups in every declared system.
        const LanguageInfo &ref = fi.script_info[0].language_info[0];
        // The flag guarantees that every other system has this same list in this same order, so
        // writing the first one covers them all.
        for (int32_t k = 0; k < ref.NumLookupIndices; k++)
            lookupLine(pDump, pfd, pLookLisTab, tag, ref.LookupIndices[k]);
    }
    fprintf(pDump, "} %s;\n\n", tag);
}

// Whether a block's text holds a statement: a line between its first and
// last that is neither blank nor a comment.
static bool holdsStatement(const char *text, size_t length)
{
    // Skips the opening line by starting after its newline. Text without a newline has no inner
    // lines, and the scan then starts at the end and finds nothing.
    const char *p = static_cast<const char *>(memchr(text, '\n', length));
    const char *end = text + length;
    // Drops the blank lines after the closing brace, so that the step back below finds the line of
    // the brace and not an empty one.
    while (end > text && (end[-1] == '\n' || end[-1] == ' '))
        --end;
    const char *last = end;
    while (last > text && last[-1] != '\n')
        --last;
    // Looks at the lines between the first and the last. A block of kern whose inner lines are all
    // comments about lookups without subtables gives false, while a single script or lookup line
    // gives true.
    for (p = p ? p + 1 : end; p < last;) {
        const char *e = static_cast<const char *>(memchr(p, '\n', size_t(last - p)));
        if (!e)
            e = last;
        const char *c = p;
        while (c < e && (*c == ' ' || *c == '\t'))
            ++c;
        if (c < e && *c != '#')
            return true;
        p = e + 1;
    }
    return false;
}

void dumpFeatureDetails(const FeatureDetails *pfd, const LookupListTable *pLookLisTab, const char *const *psnames,
                        int32_t NumGlyphs, FILE *pDump)
{
    for (int32_t f = 0; f < pfd->NumFeatures; f++) {
        const FeatInfo &fi = pfd->FeatureInfo[f];
        const char *tag = fi.feature_tag;
        if (strcmp(tag, "size") == 0) {
            // Its parameters (sizes in decipoints) and the names of its
            // subfamily; a compiler registers it where the file's language
            // systems are (it takes no script or language in it).
            const FeatureParameters *p = paramsOf(pfd, tag);
            // Without parameters the feature has nothing a feature file could state, so a comment
            // takes its place.
            if (!p) {
                fputs("#\n# feature size ignored.\n#\n", pDump);
                ttMessage("feature size ignored.\n");
                continue;
            }
            fprintf(pDump, "feature size {\n    parameters %u %u", p->design_size, p->subfamily_id);
            // The range is left out when it and the subfamily are all 0. A design size of 100
            // alone gives "parameters 100 0;", and with subfamily 1 and the range 80 to 120 it
            // gives "parameters 100 1 80 120;".
            if (p->subfamily_id || p->min_size || p->max_size)
                fprintf(pDump, " %u %u", p->min_size, p->max_size);
            fputs(";\n", pDump);
            if (p->subfamily_name_id)
                nameStatements(pDump, pfd->pName, p->subfamily_name_id, "    ", "sizemenuname");
            fputs("} size;\n\n", pDump);
            continue;
        }
        // Written aside first: a block without a statement (a feature
        // without lookups, or only of lookups without subtables) is no
        // block a feature file holds; a comment stands for it.
        char *text = nullptr;
        size_t length = 0;
        FILE *block = open_memstream(&text, &length);
        if (!block) {
            // Without a memory stream the block goes straight to the file, and the test for an
            // empty block is skipped.
            featureBlock(pfd, fi, pLookLisTab, psnames, NumGlyphs, pDump);
            continue;
        }
        featureBlock(pfd, fi, pLookLisTab, psnames, NumGlyphs, block);
        // text and length are settled once the stream is closed or flushed, so the close must come
        // before both are read. The buffer outlives the stream and is freed at the end of the
        // round.
        fclose(block);
        if (holdsStatement(text, length)) {
            fwrite(text, 1, length, pDump);
        } else {
            fprintf(pDump, "# feature %s holds no lookup: no block (a feature file holds no empty one)\n\n", tag);
            feaWarning("feature %s holds no lookup (or only lookups without subtables): a comment stands for it (a "
                       "feature file holds no empty feature block)",
                       tag);
        }
        free(text);
    }
}

void freeFeatureDetails(FeatureDetails **ppfd)
{
    if (!ppfd || !*ppfd)
        return;
    FeatureDetails *p = *ppfd;
    // Frees from the inside out, lookup indices, languages, scripts and then features, because
    // each array holds the only pointers to the level below. The name, feature list and declared
    // system tables are borrowed and stay.
    for (int32_t f = 0; p->FeatureInfo && f < p->NumFeatures; f++) {
        FeatInfo &fi = p->FeatureInfo[f];
        for (int32_t s = 0; fi.script_info && s < fi.NumScripts; s++) {
            ScriptInfo &si = fi.script_info[s];
            for (int32_t l = 0; si.language_info && l < si.NumLanguages; l++)
                fifa(&si.language_info[l].LookupIndices);
            fifa(&si.language_info);
        }
        fifa(&fi.script_info);
    }
    fifa(&p->FeatureInfo);
    fifa(ppfd);
}
