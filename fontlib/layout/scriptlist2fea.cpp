// The languagesystem pairs of an exported feature file: gathered from the
// script lists of GSUB and GPOS, merged, compared and written.
#include <cstdlib>
#include <cstring>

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
