// Fuzz target "fea": the feature file statement parser. The input is a text
// parsed as a feature file; every feature block, stand-alone lookup and
// positioning statement it reports is parsed again from its own range; then
// the includes are resolved in a scratch folder that holds the input as
// "top.fea" and "inc.fea" (so an input can include itself, through cycles
// and nesting). The statements then become lists: the glyph class list with
// every class expanded (each up to 100,000 glyphs), the pair list sorted and
// unique with its runs, both written as text, and the feature blocks of
// every rule; what the statements register is resolved (the export's
// read-back) and compared with the input read as a GSUB and a GPOS table.
// The text is also reduced for the feature compilation against a
// small glyph-name list (and against the input read as a list), its lines
// turned into compiler messages, and the input read as compiler output;
// the built-in compiler compiles both reduced texts and the input itself
// (glyph ids of a 9-glyph font). Messages go nowhere.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "feareadback.h"
#include "fuzz_scratch.h"
#include "hotfeat.h"
#include "otflibfilter.h"
#include "pedfeat.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "ttmessage.h"

namespace {

int silent(const char *, int)
{
    return 0;
}

bool writeFile(const std::string &path, const uint8_t *data, size_t size)
{
    FILE *fp = fopen(path.c_str(), "wb");
    if (!fp)
        return false;
    bool ok = fwrite(data, 1, size, fp) == size;
    return fclose(fp) == 0 && ok;
}

void checkRanges(const PedStmtList &l, const ZynString *text)
{
    for (size_t i = 0; i < l.count; ++i) {
        const PedStmt &s = l.entries[i];
        if (s.crs.pstr == text && s.crs.pos + s.crs.size > text->size)
            abort();
    }
}

int countGlyphs(void *cntx, SISid)
{
    return ++*static_cast<size_t *>(cntx) >= 100000 ? 1 : 0;
}

void lists(PedFctx *fcx, const PedStmtList &l)
{
    SITable *si = ped_ctx_strings(fcx);
    TTMessageSink quiet{[](void *, int16_t, uint32_t, const char *) {}, nullptr};
    TTMessageSink old = ttSetMessageSink(quiet);
    pslsel_list asg;
    PedStmtList_select(&l, nullptr, nullptr, PedGlyphClassAssign_filter, &asg.sel);
    PedGlyphClassList *cl = nullptr;
    ZynString *out = zynstrAlloc();
    if (PedGlyphClassListAlloc(&l, &asg.sel, &cl) == 0) {
        for (size_t i = 0; i < cl->count; ++i) {
            size_t n = 0;
            PedGlyphClassLoopN(&l, &asg.sel, si, cl->entries[i].name, &n, countGlyphs);
        }
        PedGlyphClassListWrite(si, "\\%d", 0, cl, out);
        PedGlyphClassListFree(&cl);
    }
    PedGlyphClassDump(&l, si);
    pslsel_list blocks;
    PedStmtList_select(&l, nullptr, nullptr, PedStmtList_topblock_filter, &blocks.sel);
    PedPairList *pl = nullptr;
    if (PedPairListAllocS(&l, si, &blocks.sel, 0, 2, &pl) == 0) {
        PedPairListWrite(si, PED_FEATURE, 1, 0, pl, out);
        PedPairRunList *runs = nullptr;
        if (PedPairRunsAlloc(pl, &l, &asg.sel, si, &runs) == 0)
            PedPairRunsDump(runs);
        PedPairRunsFree(&runs);
        if (pl->count)
            PedPairListFind(pl, &l, &asg.sel, si, pl->entries[0].sid[0], pl->entries[pl->count - 1].sid[1]);
        PedPairListFree(&pl);
    }
    zynstrFree(&out);
    for (size_t i = 0; i < l.count && i < 2000; ++i) {
        if (!ped_type_is_subst(l.entries[i].type) && !ped_type_is_pos(l.entries[i].type))
            continue;
        pslsel_list feats;
        PedStmtList_select_features(&l, (uint32_t)i, &feats.sel);
        PedStmtList_compare(&l, (uint32_t)i, (uint32_t)(l.count - 1));
    }
    ttSetMessageSink(old);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ped_init(silent);
    PedFctx *fcx = ped_ctx_alloc();
    if (!fcx)
        return 0;
    PedStmtList l;
    PedStmtList_init(&l);
    ped_ctx_parse_text(fcx, "fuzz.fea", reinterpret_cast<const char *>(data), size, &l, ped_stmt_select);
    checkRanges(l, ped_ctx_file_string_at(fcx, 0));
    size_t n = l.count;
    for (size_t i = 0; i < n; ++i) {
        int t = l.entries[i].type;
        if (t != PED_FEATURE && t != PED_LOOKUP_STANDALONE && t != PED_POS && t != PED_POS_PAIR)
            continue;
        PedStmtList again;
        PedStmtList_init(&again);
        PedStmt st = l.entries[i];
        ped_ctx_parse_stmt(fcx, &st, &again, ped_stmt_select);
        for (size_t k = 0; k < again.count; ++k)
            if (!zyncrsContains(&st.crs, &again.entries[k].crs) && again.entries[k].type != PED_INCLUDE)
                abort();
        PedStmtList_exit(&again);
    }
    lists(fcx, l);
    {
        const FeaTextLayout layout = feaTextLayout(l, ped_ctx_strings(fcx));
        SfntLayoutTable *gsub = nullptr, *gpos = nullptr;
        TTMessageSink quiet{[](void *, int16_t, uint32_t, const char *) {}, nullptr};
        TTMessageSink old = ttSetMessageSink(quiet);
        SfntExtIntGsub(data, &gsub, uint32_t(size));
        SfntExtIntGpos(data, &gpos, uint32_t(size));
        const bool explained[2] = {false, size % 2 == 1};
        feaLayoutDifferences(layout, gsub, gpos, explained);
        SfntFreeIntGsub(&gsub);
        SfntFreeIntGpos(&gpos);
        ttSetMessageSink(old);
    }
    char buf[256];
    for (size_t i = 0; i < ped_ctx_error_count(fcx); ++i)
        ped_error_format(fcx, ped_ctx_error_at(fcx, i), buf, sizeof buf);
    PedStmtList_exit(&l);
    ped_ctx_free(&fcx);

    // The reductions of the feature compilation.
    {
        static const char kList[] = "0; .notdef\n1; a\n2; b\n3; f\n4; i\n5; f_f_i\n6; V\n7; acute\n8; CID5\n";
        N2GList small, own;
        n2gListRead(&small, kList, sizeof kList - 1);
        n2gListRead(&own, reinterpret_cast<const char *>(data), size);
        TTMessageSink quiet{[](void *, int16_t, uint32_t, const char *) {}, nullptr};
        TTMessageSink old = ttSetMessageSink(quiet);
        FeaFilterOut fo;
        feaFilterText("fuzz.fea", reinterpret_cast<const char *>(data), size, &small, &fo);
        FeaFilterOut fo2;
        feaFilterText("fuzz.fea", reinterpret_cast<const char *>(data), size, &own, &fo2);
        std::string text(reinterpret_cast<const char *>(data), size);
        size_t p = 0;
        for (int k = 0; k < 64 && p < text.size(); ++k) {
            size_t e = text.find('\n', p);
            if (e == std::string::npos)
                e = text.size();
            feaCompilerMessage(text.substr(p, e - p), fo, &small);
            p = e + 1;
        }
        std::string stub;
        feaStubFile(data, size, fo.names, &stub, fo.required);
        // The bytes as a compiled GSUB or GPOS whose required features are set.
        std::string table(reinterpret_cast<const char *>(data), size);
        const std::vector<FeaRequired> required = {{"latn", "DEU ", "liga", ""}, {"DFLT", "dflt", "ccmp", ""}};
        std::vector<bool> set(required.size(), false);
        feaSetRequiredFeatures(&table, required, &set);
        // The same bytes as another compiler's tables, read back.
        HotTables other;
        other.GSUB = other.GPOS = other.GDEF = table;
        hotReadBack(other);
        // The built-in compiler on what the reductions made, and on the
        // input as it is.
        HotCompileOptions opt;
        opt.glyphCount = 9;
        for (const FeaFilterOut *o : {&fo, &fo2}) {
            std::vector<HotSource> src;
            for (const FeaFilterFile &f : o->files)
                src.push_back(HotSource{f.copyName, f.path, f.text});
            HotTables t;
            if (!src.empty() && hotCompileFeatures(src, opt, &t) == 0) {
                const std::string sfnt = hotSfntOf(t);
                feaStubFile(reinterpret_cast<const uint8_t *>(sfnt.data()), sfnt.size(), o->names, &stub, o->required);
            }
        }
        HotTables raw;
        hotCompileFeatures({HotSource{"f0.fea", "fuzz.fea", text}}, opt, &raw);
        ttSetMessageSink(old);
    }

    // Includes, resolved in the scratch folder.
    const fuzzscratch::Folder folder("fuzzfea");
    const std::string &dir = folder.path();
    const std::string top = dir + "/top.fea", inc = dir + "/inc.fea";
    if (!dir.empty() && writeFile(top, data, size) && writeFile(inc, data, size)) {
        fcx = ped_ctx_alloc();
        if (fcx) {
            PedStmtList_init(&l);
            ped_ctx_parse_file(fcx, top.c_str(), &l, ped_stmt_select);
            ped_ctx_parse_includes(fcx, dir.c_str(), &l, ped_stmt_select);
            PedStmtList_exit(&l);
            ped_ctx_free(&fcx);
        }
    }
    return 0;
}
