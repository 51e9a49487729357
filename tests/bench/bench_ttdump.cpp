// Benchmark: every table dump of one font into one dump file, as the
// browser's nodes and the drivers write them (goal: NotoSansCJK-Regular.ttc
// font 0 in under 10 s).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchtime.h"
#include "dumptest.h"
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
    const int runs = argc > 3 ? atoi(argv[3]) : 3;
    velmotest::MemFont f = velmotest::MemFont::fromFile(path, font);
    const std::string out = velmotest::tempDir() + "/bench-dump.txt";
    int16_t (*const dumps[])(SfntDataPtr, const char *) = {
        ttdumpdir,  ttdumphead, ttdumphhea, ttdumphmtx,  ttdumpmaxp, ttdumploca,     ttdumpvhea, ttdumpvmtx,
        ttdumpnameraw, ttdumpname, ttdumpos2, ttdumppost, ttdumphdmx, ttdumpltsh,    ttdumpvdmx, ttdumpgasp,
        ttdumpcvt,  ttdumpcmap, ttdumpkern, ttdumpGSUB,  ttdumpGPOSOnly, ttdumpGPOS, ttdumpGDEF, ttdumpVORG,
        ttdumpfpgm, ttdumpprep, ttdumpmort, ttdumpshort, ttdumpallglyfs, ttdumpBASE};
    ttSetMessageSink(TTMessageSink{quiet, nullptr});
    std::vector<double> times;
    long bytes = 0;
    for (int r = 0; r < runs; ++r) {
        velmotest::fillGlyphNames(f.font());
        const double t0 = velmobench::nowMs();
        dumpfileheader(f.font(), out.c_str());
        for (auto dump : dumps)
            dump(f.font(), out.c_str());
        times.push_back(velmobench::nowMs() - t0);
        velmotest::freeGlyphNames();
        FILE *fp = std::fopen(out.c_str(), "rb");
        if (fp) {
            std::fseek(fp, 0, SEEK_END);
            bytes = std::ftell(fp);
            std::fclose(fp);
        }
    }
    std::printf("every dump of %s font %d: best %.0f ms of %d runs, %ld bytes of text\n", path, font, best(times), runs,
                bytes);
    return 0;
}
