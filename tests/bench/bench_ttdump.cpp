// Benchmark: every table dump of one font into one dump file, as the
// browser's nodes and the drivers write them (goal: NotoSansCJK-Regular.ttc
// font 0 in under 10 s).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchtime.h"
#include "dumptest.h"
#include "fonttables.h"
#include "testfonts.h"
#include "ttdump.h"
#include "ttdumpglyf.h"
#include "ttdumpgx.h"
#include "ttmessage.h"

using velmobench::best;

namespace {
void quiet(void *, int16_t, uint32_t, const char *) {}
} // namespace

int main(int argc, char **argv)
{
    const char *path = argc > 1 ? argv[1] : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    const int font = argc > 2 ? atoi(argv[2]) : 0;
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    // The font's tables as the file holds them: none for a missing,
    // damaged or cut file (whose dumps would dump nothing, quickly).
    const auto tables = velmotest::fontTables(path, font);
    if (tables.empty())
        return velmobench::failed("%s font %d: no font read (a missing, damaged or cut file)", path, font);
    velmotest::MemFont f = velmotest::MemFont::fromFile(path, font);
    const std::string out = velmotest::tempDir() + "/bench-dump.txt";
    // Each dump with the table it dumps (null: every font has what it
    // needs); a dump of a table the font holds must succeed.
    const struct {
        int16_t (*dump)(SfntDataPtr, const char *);
        const char *tag;
    } dumps[] = {{ttdumpdir, nullptr},      {ttdumphead, "head"},    {ttdumphhea, "hhea"},    {ttdumphmtx, "hmtx"},
                 {ttdumpmaxp, "maxp"},      {ttdumploca, "loca"},    {ttdumpvhea, "vhea"},    {ttdumpvmtx, "vmtx"},
                 {ttdumpnameraw, "name"},   {ttdumpname, "name"},    {ttdumpos2, "OS/2"},     {ttdumppost, "post"},
                 {ttdumphdmx, "hdmx"},      {ttdumpltsh, "LTSH"},    {ttdumpvdmx, "VDMX"},    {ttdumpgasp, "gasp"},
                 {ttdumpcvt, "cvt "},       {ttdumpcmap, "cmap"},    {ttdumpkern, "kern"},    {ttdumpGSUB, "GSUB"},
                 {ttdumpGPOSOnly, "GPOS"},  {ttdumpGPOS, "GPOS"},    {ttdumpGDEF, "GDEF"},    {ttdumpVORG, "VORG"},
                 {ttdumpfpgm, "fpgm"},      {ttdumpprep, "prep"},    {ttdumpmort, "mort"},    {ttdumpshort, "glyf"},
                 {ttdumpallglyfs, "glyf"},  {ttdumpBASE, "BASE"}};
    ttSetMessageSink(TTMessageSink{quiet, nullptr});
    std::vector<double> times;
    long bytes = 0;
    for (int r = 0; r < runs; ++r) {
        velmotest::fillGlyphNames(f.font());
        std::vector<int16_t> status;
        const double t0 = velmobench::nowMs();
        status.push_back(dumpfileheader(f.font(), out.c_str()));
        for (const auto &d : dumps)
            status.push_back(d.dump(f.font(), out.c_str()));
        times.push_back(velmobench::nowMs() - t0);
        velmotest::freeGlyphNames();
        if (TTFailed(status[0]))
            return velmobench::failed("%s font %d: the dump file's header is not written (status %d)", path, font,
                                      status[0]);
        for (size_t i = 0; i < sizeof dumps / sizeof dumps[0]; ++i)
            if (TTFailed(status[i + 1]) && (!dumps[i].tag || tables.count(dumps[i].tag)))
                return velmobench::failed("%s font %d: dump %zu ('%s') failed with status %d", path, font, i,
                                          dumps[i].tag ? dumps[i].tag : "directory", status[i + 1]);
        FILE *fp = std::fopen(out.c_str(), "rb");
        if (!fp)
            return velmobench::failed("%s font %d: no dump file written", path, font);
        std::fseek(fp, 0, SEEK_END);
        bytes = std::ftell(fp);
        std::fclose(fp);
    }
    std::printf("every dump of %s font %d: best %.0f ms of %d runs (goal under 10 s for NotoSansCJK font 0: %s), "
                "%ld bytes of text\n",
                path, font, best(times), runs, velmobench::goalMark(best(times) < 10000), bytes);
    return 0;
}
