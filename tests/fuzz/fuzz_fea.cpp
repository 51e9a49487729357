// Fuzz target "fea": the feature file statement parser. The input is a text
// parsed as a feature file; every feature block, stand-alone lookup and
// positioning statement it reports is parsed again from its own range; then
// the includes are resolved in a scratch folder that holds the input as
// "top.fea" and "inc.fea" (so an input can include itself, through cycles
// and nesting). Messages go nowhere.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "pedfeat.h"

namespace {

int silent(const char *, int)
{
    return 0;
}

const std::string &scratch()
{
    static std::string dir;
    if (dir.empty()) {
        char tmpl[] = "/tmp/fuzzfeaXXXXXX";
        const char *d = mkdtemp(tmpl);
        dir = d ? d : "/tmp";
    }
    return dir;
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
    char buf[256];
    for (size_t i = 0; i < ped_ctx_error_count(fcx); ++i)
        ped_error_format(fcx, ped_ctx_error_at(fcx, i), buf, sizeof buf);
    PedStmtList_exit(&l);
    ped_ctx_free(&fcx);

    // Includes, resolved in the scratch folder.
    const std::string &dir = scratch();
    std::string top = dir + "/top.fea", inc = dir + "/inc.fea";
    if (writeFile(top, data, size) && writeFile(inc, data, size)) {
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
