// The languagesystem pairs of an exported feature file: gathered from the
// script lists of GSUB and GPOS, merged, compared and written.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include "featurewriterint.h"
#include "ttmessage.h"
#include "zynmalloc.h"

void feaTagText(uint32_t tag, char out[5])
{
    // Printable: a byte beyond ASCII or a control (a damaged tag, which no
    // statement writes: feaTagWritable) stands as "?" in comments.
    for (int i = 0; i < 4; i++) {
        const unsigned char c = (unsigned char)(tag >> (24 - 8 * i));
        out[i] = c >= 0x20 && c < 0x7F ? char(c) : '?';
    }
    out[4] = 0;
}

int32_t insert_script_language_pair(LANGUAGE_SYSTEM_TABLE *plst, const char *script, const char *language)
{
    for (int32_t i = 0; i < plst->num_language_systems; i++)
        if (strcmp(plst->plansys[i].script, script) == 0 && strcmp(plst->plansys[i].language, language) == 0)
            return 0;
    LANGUAGE_SYSTEM *p = static_cast<LANGUAGE_SYSTEM *>(
        realloc(plst->plansys, size_t(plst->num_language_systems + 1) * sizeof(LANGUAGE_SYSTEM)));
    if (!p) {
        feaOmitted(FEA_OMITTED_LANGSYS, 1, "no memory for the languagesystem %s %s", script, language);
        return 0;
    }
    plst->plansys = p;
    LANGUAGE_SYSTEM &n = p[plst->num_language_systems];
    memset(&n, 0, sizeof n);
    strncpy(n.script, script, 4);
    strncpy(n.language, language, 4);
    return ++plst->num_language_systems;
}

int32_t fill_language_system_table(LANGUAGE_SYSTEM_TABLE *plst, const ScriptListTable *pScriLisTab)
{
    // DFLT dflt first, when the table has the script: a feature file that
    // names it registers every feature there, so that a font without a
    // DFLT script (DejaVuMathTeXGyre's features are for 'math' only) would
    // come back with its features applying to every script.
    for (uint16_t i = 0; pScriLisTab->pScriptRec && i < pScriLisTab->ScriptCount; i++)
        if (pScriLisTab->pScriptRec[i].ScriptTag == 0x44464C54u) // 'DFLT'
            insert_script_language_pair(plst, "DFLT", "dflt");
    // A script or language whose tag a feature file cannot hold is left
    // out (FillScriptDetails warns of it).
    for (uint16_t i = 0; pScriLisTab->pScriptRec && i < pScriLisTab->ScriptCount; i++) {
        const ScriptRecord &sr = pScriLisTab->pScriptRec[i];
        if (!feaTagWritable(sr.ScriptTag))
            continue;
        char script[5], language[5];
        feaTagText(sr.ScriptTag, script);
        insert_script_language_pair(plst, script, "dflt");
        // The languages of DFLT too: both compilers take them
        // (languagesystem DFLT SAN;), and a font may have them.
        for (uint16_t k = 0; sr.ScriTab.pLangSysRec && k < sr.ScriTab.LangSysCount; k++) {
            if (!feaTagWritable(sr.ScriTab.pLangSysRec[k].LangSysTag))
                continue;
            feaTagText(sr.ScriTab.pLangSysRec[k].LangSysTag, language);
            insert_script_language_pair(plst, script, language);
        }
    }
    return 0;
}

LANGUAGE_SYSTEM_TABLE *merge_plan_sys_tables(const LANGUAGE_SYSTEM_TABLE *pgsub, const LANGUAGE_SYSTEM_TABLE *pgpos)
{
    LANGUAGE_SYSTEM_TABLE *m = static_cast<LANGUAGE_SYSTEM_TABLE *>(zynmalloc(sizeof(LANGUAGE_SYSTEM_TABLE)));
    if (!m)
        return nullptr;
    // The compilers want DFLT dflt before every other pair (and the DFLT
    // pairs before the other scripts'), also when only the second table
    // has DFLT: DFLT dflt, DFLT's other languages, then the rest in order.
    for (int pass = 0; pass < 3; ++pass)
        for (const LANGUAGE_SYSTEM_TABLE *t : {pgsub, pgpos})
            for (int32_t i = 0; t && i < t->num_language_systems; i++) {
                const LANGUAGE_SYSTEM &p = t->plansys[i];
                const bool dfltScript = strcmp(p.script, "DFLT") == 0;
                const int kind = dfltScript ? (strcmp(p.language, "dflt") == 0 ? 0 : 1) : 2;
                if (kind == pass)
                    insert_script_language_pair(m, p.script, p.language);
            }
    return m;
}

void print_language_system_table_to_file(FILE *pDump, const LANGUAGE_SYSTEM_TABLE *plst)
{
    for (int32_t i = 0; plst && i < plst->num_language_systems; i++)
        fprintf(pDump, "languagesystem %s %s;\n", plst->plansys[i].script, plst->plansys[i].language);
}

int script_language_pair_compare(const void *a, const void *b)
{
    const LANGUAGE_SYSTEM *x = static_cast<const LANGUAGE_SYSTEM *>(a);
    const LANGUAGE_SYSTEM *y = static_cast<const LANGUAGE_SYSTEM *>(b);
    int c = strcmp(x->script, y->script);
    return c ? c : strcmp(x->language, y->language);
}

void sort_language_system_table(LANGUAGE_SYSTEM_TABLE *plst)
{
    if (plst->num_language_systems > 1)
        qsort(plst->plansys, size_t(plst->num_language_systems), sizeof(LANGUAGE_SYSTEM),
              script_language_pair_compare);
}

int32_t langsys_tables_equal(const LANGUAGE_SYSTEM_TABLE *a, const LANGUAGE_SYSTEM_TABLE *b)
{
    if (a->num_language_systems != b->num_language_systems)
        return 0;
    LANGUAGE_SYSTEM_TABLE *x = merge_plan_sys_tables(a, nullptr);
    LANGUAGE_SYSTEM_TABLE *y = merge_plan_sys_tables(b, nullptr);
    int32_t equal = x && y && x->num_language_systems == y->num_language_systems;
    if (equal) {
        sort_language_system_table(x);
        sort_language_system_table(y);
        for (int32_t i = 0; equal && i < x->num_language_systems; i++)
            equal = script_language_pair_compare(&x->plansys[i], &y->plansys[i]) == 0;
    }
    for (LANGUAGE_SYSTEM_TABLE *t : {x, y})
        if (t) {
            free_plansys_table(t);
            free(t);
        }
    return equal;
}

void free_plansys_table(LANGUAGE_SYSTEM_TABLE *plst)
{
    if (!plst)
        return;
    fifa(&plst->plansys);
    plst->num_language_systems = 0;
}

void print_language_system_table(const LANGUAGE_SYSTEM_TABLE *plst)
{
    for (int32_t i = 0; i < plst->num_language_systems; i++)
        ttMessage("%d languagesystem ---> %s / %s\n", (int)i, plst->plansys[i].script, plst->plansys[i].language);
}

void print_plansys_table(const LANGUAGE_SYSTEM_TABLE *plst)
{
    for (int32_t i = 0; i < plst->num_language_systems; i++)
        ttMessage("# %d: %s / %s\n", (int)i, plst->plansys[i].script, plst->plansys[i].language);
}

// ---------------------------------------------------------------- what a file registers

std::string feaTagName(uint32_t tag)
{
    char t[5];
    feaTagText(tag, t);
    std::string s(t);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    // A blank before the tag is lost on the way (feaTagWritable).
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    return s;
}

namespace {

// The features of one language system as a file registers them.
void planLangSys(const SfntLayoutTable *t, bool gsub, const LangSysTable &ls, const FeaLangSys &system,
                 FeaLayoutPlan &plan)
{
    const FeatureListTable &fl = t->FeatLisTab;
    const LookupListTable &ll = t->LookLisTab;
    auto add = [&](uint16_t index, bool required) {
        if (!fl.pFeatureRecord || index >= fl.FeatureCount)
            return;
        const FeatureRecord &fr = fl.pFeatureRecord[index];
        if (!feaTagWritable(fr.FeatureTag))
            return;
        const std::string tag = feaTagName(fr.FeatureTag);
        std::vector<uint16_t> lookups;
        for (uint16_t k = 0; fr.FeatTable.pLookupListIndex && k < fr.FeatTable.LookupCount; k++) {
            const uint16_t l = fr.FeatTable.pLookupListIndex[k];
            if (ll.pLookupTable && l < ll.LookupCount && feaLookupHasBlock(&ll.pLookupTable[l]))
                lookups.push_back(l);
        }
        const bool size = !gsub && tag == "size" && fr.FeatTable.FeatureParams != 0;
        if (lookups.empty() && !size)
            return;
        FeaPlanFeature &f = plan.systems[system][tag];
        // 'aalt' is built anew from its rules, 'size' holds no lookup.
        if (!(gsub && tag == "aalt") && !size)
            f.lookups.insert(f.lookups.end(), lookups.begin(), lookups.end());
        std::sort(f.lookups.begin(), f.lookups.end());
        f.lookups.erase(std::unique(f.lookups.begin(), f.lookups.end()), f.lookups.end());
        f.required = f.required || required;
    };
    if (ls.ReqFeatureIndex != 0xFFFF)
        add(ls.ReqFeatureIndex, true);
    for (uint16_t k = 0; ls.pFeatureIndex && k < ls.FeatureCount; k++)
        add(ls.pFeatureIndex[k], false);
}

// The systems of a script list whose tags a file holds, in list order.
template <typename F> void forEachSystem(const ScriptListTable &sl, F f)
{
    for (uint16_t i = 0; sl.pScriptRec && i < sl.ScriptCount; i++) {
        const ScriptRecord &sr = sl.pScriptRec[i];
        if (!feaTagWritable(sr.ScriptTag))
            continue;
        const std::string script = feaTagName(sr.ScriptTag);
        if (sr.ScriTab.OffToDefLangSysTab)
            f(FeaLangSys(script, "dflt"), sr.ScriTab.DefaultLangSysTable);
        for (uint16_t k = 0; sr.ScriTab.pLangSysRec && k < sr.ScriTab.LangSysCount; k++)
            if (feaTagWritable(sr.ScriTab.pLangSysRec[k].LangSysTag))
                f(FeaLangSys(script, feaTagName(sr.ScriTab.pLangSysRec[k].LangSysTag)),
                  sr.ScriTab.pLangSysRec[k].LanSysTab);
    }
}

} // namespace

FeaLayoutPlan feaFontLayoutPlan(const SfntLayoutTable *t, bool gsub, bool withCalls)
{
    FeaLayoutPlan plan;
    if (!t)
        return plan;
    forEachSystem(t->ScriLisTab,
                  [&](const FeaLangSys &system, const LangSysTable &ls) { planLangSys(t, gsub, ls, system, plan); });
    const LookupListTable &ll = t->LookLisTab;
    for (uint16_t i = 0; withCalls && ll.pLookupTable && i < ll.LookupCount; i++) {
        if (!feaLookupHasBlock(&ll.pLookupTable[i]))
            continue;
        std::vector<uint16_t> calls = feaReferencedLookups(&ll.pLookupTable[i], gsub ? 1 : 0);
        for (uint16_t j : feaRawReferencedLookups(gsub, &ll, i))
            calls.push_back(j);
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [&](uint16_t j) { return j >= ll.LookupCount || !feaLookupHasBlock(&ll.pLookupTable[j]); }),
                    calls.end());
        std::sort(calls.begin(), calls.end());
        calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
        plan.calls[i] = calls;
    }
    return plan;
}

namespace {

// The script of old whose text a new Indic script tag also shapes (a
// shaper that finds no "mlm2" takes "mlym").
const char *oldIndicTag(const std::string &script)
{
    static const char *const pairs[][2] = {{"bng2", "beng"}, {"dev2", "deva"}, {"gjr2", "gujr"}, {"gur2", "guru"},
                                           {"knd2", "knda"}, {"mlm2", "mlym"}, {"mym2", "mymr"}, {"ory2", "orya"},
                                           {"tel2", "telu"}, {"tml2", "taml"}};
    for (const auto &p : pairs)
        if (script == p[0])
            return p[1];
    return nullptr;
}

bool planHasScript(const FeaLayoutPlan &plan, const std::string &script)
{
    auto it = plan.systems.lower_bound(FeaLangSys(script, ""));
    return it != plan.systems.end() && it->first.first == script;
}

} // namespace

std::vector<FeaFeatureless> feaFeaturelessSystems(const SfntLayoutTable *t, const FeaLayoutPlan &plan)
{
    std::vector<FeaFeatureless> out;
    if (!t)
        return out;
    forEachSystem(t->ScriLisTab, [&](const FeaLangSys &system, const LangSysTable &) {
        if (plan.systems.count(system))
            return;
        for (const FeaFeatureless &f : out)
            if (f.system == system)
                return;
        FeaFeatureless f;
        f.system = system;
        // A table of no feature does nothing, with or without the system.
        if (!plan.systems.empty()) {
            const std::string &script = system.first, &language = system.second;
            if (planHasScript(plan, script)) {
                // The script stays: its text of this language takes the
                // script's default system.
                f.loss = language != "dflt" && plan.systems.count(FeaLangSys(script, "dflt"));
            } else {
                // The script goes: its text takes the first script a
                // shaper falls back to that the table still has.
                std::vector<std::string> fallback;
                if (const char *old = oldIndicTag(script))
                    fallback.push_back(old);
                for (const char *s : {"DFLT", "dflt", "latn"})
                    if (script != s)
                        fallback.push_back(s);
                for (const std::string &x : fallback)
                    if (planHasScript(plan, x)) {
                        f.loss = plan.systems.count(FeaLangSys(x, language)) || plan.systems.count(FeaLangSys(x, "dflt"));
                        break;
                    }
            }
        }
        out.push_back(f);
    });
    return out;
}

namespace {

// The language systems of a feature of the details.
std::set<FeaLangSys> systemsOf(const FeatInfo &fi)
{
    std::set<FeaLangSys> s;
    for (int32_t k = 0; k < fi.NumScripts; k++) {
        const ScriptInfo &si = fi.script_info[k];
        std::string script = si.script_tag;
        while (!script.empty() && script.back() == ' ')
            script.pop_back();
        for (int32_t l = 0; l < si.NumLanguages; l++) {
            std::string language = si.language_info[l].language_tag;
            while (!language.empty() && language.back() == ' ')
                language.pop_back();
            s.insert(FeaLangSys(script, language));
        }
    }
    return s;
}

std::string trimmed(const char *tag)
{
    std::string t = tag;
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

std::string padded(const std::string &tag)
{
    std::string t = tag;
    t.resize(4, ' ');
    return t;
}

} // namespace

LANGUAGE_SYSTEM_TABLE *feaWriteLanguageSystems(FILE *pDump, const SfntLayoutTable *gsub, const FeatureDetails *gsubFeatures,
                                               const SfntLayoutTable *gpos, const FeatureDetails *gposFeatures)
{
    LANGUAGE_SYSTEM_TABLE *declared = static_cast<LANGUAGE_SYSTEM_TABLE *>(zynmalloc(sizeof(LANGUAGE_SYSTEM_TABLE)));
    if (!declared)
        return nullptr;
    const FeaLayoutPlan plans[2] = {feaFontLayoutPlan(gsub, true, false), feaFontLayoutPlan(gpos, false, false)};
    // The systems the features register, in the order of the tables'
    // script lists (GSUB's first), DFLT's first: the candidates.
    LANGUAGE_SYSTEM_TABLE pairs[2] = {{0, nullptr}, {0, nullptr}};
    const SfntLayoutTable *tables[2] = {gsub, gpos};
    for (int t = 0; t < 2; t++)
        if (tables[t])
            forEachSystem(tables[t]->ScriLisTab, [&](const FeaLangSys &system, const LangSysTable &) {
                if (plans[t].systems.count(system))
                    insert_script_language_pair(&pairs[t], padded(system.first).c_str(), padded(system.second).c_str());
            });
    LANGUAGE_SYSTEM_TABLE *candidates = merge_plan_sys_tables(gsub ? &pairs[0] : nullptr, gpos ? &pairs[1] : nullptr);
    free_plansys_table(&pairs[0]);
    free_plansys_table(&pairs[1]);
    // The features a compiler registers in every declared system: only the
    // systems every one of them holds are declared.
    bool constrained = false;
    std::set<FeaLangSys> common;
    const FeatureDetails *details[2] = {gsubFeatures, gposFeatures};
    for (int t = 0; t < 2; t++)
        for (int32_t f = 0; details[t] && f < details[t]->NumFeatures; f++) {
            const FeatInfo &fi = details[t]->FeatureInfo[f];
            const char *tag = fi.feature_tag;
            // (UI names stand after the first script and language
            // statements of a feature not registered in every declared
            // system, which they register it in alone.)
            const bool everywhere = (t == 0 && strcmp(tag, "aalt") == 0) ||
                                    (t == 1 && strcmp(tag, "size") == 0 && feaFeatureHasParameters(details[t], tag));
            if (!everywhere)
                continue;
            const std::set<FeaLangSys> s = systemsOf(fi);
            if (!constrained) {
                common = s;
                constrained = true;
            } else {
                std::set<FeaLangSys> both;
                for (const FeaLangSys &x : common)
                    if (s.count(x))
                        both.insert(x);
                common.swap(both);
            }
        }
    bool dfltOther = false; // a feature registered under DFLT with a language other than dflt
    for (int32_t i = 0; candidates && i < candidates->num_language_systems; i++) {
        const LANGUAGE_SYSTEM &p = candidates->plansys[i];
        const FeaLangSys system(trimmed(p.script), trimmed(p.language));
        if (system.first == "DFLT" && system.second != "dflt")
            dfltOther = true;
        if (!constrained || common.empty() || common.count(system))
            insert_script_language_pair(declared, p.script, p.language);
    }
    // A DFLT script of other languages needs its default system declared
    // (the compilers give DFLT dflt to no table otherwise, and refuse the file).
    bool hasDfltDflt = false;
    for (int32_t i = 0; i < declared->num_language_systems; i++)
        hasDfltDflt = hasDfltDflt || (strcmp(declared->plansys[i].script, "DFLT") == 0 &&
                                      strcmp(declared->plansys[i].language, "dflt") == 0);
    // The table with a pair in front of its others.
    auto inFront = [&declared](const char *script) {
        LANGUAGE_SYSTEM_TABLE first = {0, nullptr};
        insert_script_language_pair(&first, script, "dflt");
        LANGUAGE_SYSTEM_TABLE *both = merge_plan_sys_tables(&first, declared);
        free_plansys_table(&first);
        if (both) {
            free_plansys_table(declared);
            free(declared);
            declared = both;
        }
    };
    if (dfltOther && !hasDfltDflt)
        inFront("DFLT");
    if (candidates) {
        free_plansys_table(candidates);
        free(candidates);
    }
    // A feature block starts in the first declared system, which the
    // compilers then take as one its script and language statements have
    // named (so that they refuse the same script again after another,
    // and that language after its script): the first is a script's default
    // system, whose script the feature blocks name first.
    if (declared->num_language_systems > 0 && strcmp(declared->plansys[0].language, "dflt") != 0) {
        int32_t d = -1;
        for (int32_t i = 0; i < declared->num_language_systems && d < 0; i++)
            if (strcmp(declared->plansys[i].language, "dflt") == 0)
                d = i;
        LANGUAGE_SYSTEM first = declared->plansys[0];
        if (d >= 0) {
            first = declared->plansys[d];
            memmove(&declared->plansys[1], &declared->plansys[0], size_t(d) * sizeof(LANGUAGE_SYSTEM));
            declared->plansys[0] = first;
        } else {
            inFront(first.script);
        }
    }
    print_language_system_table_to_file(pDump, declared);
    // The systems no feature registers, which no feature file holds: a
    // script of none as one, else each language system.
    for (int t = 0; t < 2; t++) {
        const char *table = t == 0 ? "GSUB" : "GPOS";
        const std::vector<FeaFeatureless> none = feaFeaturelessSystems(tables[t], plans[t]);
        for (size_t i = 0; i < none.size(); i++) {
            const std::string &script = none[i].system.first;
            std::string what;
            if (!planHasScript(plans[t], script)) {
                if (i > 0 && none[i - 1].system.first == script)
                    continue;
                size_t n = 0;
                while (i + n < none.size() && none[i + n].system.first == script)
                    n++;
                feaAppendf(what, "script %s (%zu language systems)", script.c_str(), n);
            } else {
                feaAppendf(what, "language system %s %s", script.c_str(), none[i].system.second.c_str());
            }
            const bool whole = what.compare(0, 6, "script") == 0;
            const char *instead = whole ? "the features of another script" : "the script's default features";
            fprintf(pDump,
                    "# %s %s registers no feature: not in this file (a feature file holds a system only through a "
                    "feature)%s%s\n",
                    table, what.c_str(), none[i].loss ? "; its text takes " : ", nothing lost",
                    none[i].loss ? instead : "");
            if (none[i].loss)
                feaOmitted(FEA_OMITTED_LANGSYS, 1,
                           "%s %s registers no feature: a feature file cannot hold it (a shaper then takes %s for its "
                           "text)",
                           table, whole ? ("script " + script).c_str() : what.c_str(), instead);
        }
    }
    return declared;
}
