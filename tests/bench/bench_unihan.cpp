// Benchmark: the whole Unihan database of the installed Unicode data read in
// text form (all eight files into one database), written in binary form and
// read back; prints the time of each step and the record and field counts.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchtime.h"
#include "testfonts.h"
#include "unihan.h"

// Unpacks the eight text files into a temporary folder, reads them one by one into the same
// UNIHAN_INFO, writes that in binary form and reads it back into a second one. The two must agree
// in their number of records. Unpacking is done before the clock starts.
static double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int main()
{
    const char *files[] = {"DictionaryIndices", "DictionaryLikeData", "IRGSources", "NumericValues",
                           "OtherMappings",     "RadicalStrokeCounts", "Readings",  "Variants"};
    std::string dir = velmotest::tempDir();
    for (const char *f : files) {
        std::string cmd = std::string("bzcat /usr/share/unicode/Unihan_") + f + ".txt.bz2 > " + dir + "/" + f + ".txt";
        if (system(cmd.c_str()) != 0)
            return velmobench::failed("cannot unpack Unihan_%s.txt.bz2 (packages unicode-data, bzip2)", f);
    }
    UNIHAN_INFO u{};
    // Keeps the real stream while stdout is turned to /dev/null for the reading and writing. It
    // must be put back before the results are printed, also when a file fails to read.
    FILE *keep = stdout;
    double t0 = now();
    stdout = fopen("/dev/null", "w");
    for (const char *f : files)
        if (unihan_read_ascii((dir + "/" + f + ".txt").c_str(), &u)) {
            stdout = keep;
            return velmobench::failed("reading %s failed", f);
        }
    double t1 = now();
    std::string db = dir + "/unihan.db";
    int st = unihan_binarize(&u, db.c_str());
    fclose(stdout);
    stdout = keep;
    double t2 = now();
    // A failed write leaves b null, so no file is read back.
    UNIHAN_INFO *b = st ? nullptr : unihan_readbinary(db.c_str());
    double t3 = now();
    if (st || !b || b->num_unicodes != u.num_unicodes)
        return velmobench::failed("the binary form is %s", st ? "not written" : "not read back as written");
    long fields = 0, unknown = 0;
    for (int32_t i = 0; i < u.num_unicodes; ++i) {
        fields += u.ui[i].num_fields;
        // The comparison adds 1 for a tag whose number is 0 or less and 0 otherwise.
        for (int32_t f = 0; f < u.ui[i].num_fields; ++f)
            unknown += keyword2numval(u.ui[i].field[f].field_tag) <= 0;
    }
    printf("records %d, fields %ld, of them %ld with tags outside the keyword table\n", (int)u.num_unicodes,
           fields, unknown);
    printf("text form read   %.2f s\n", t1 - t0);
    printf("binary written   %.2f s\n", t2 - t1);
    printf("binary read back %.2f s (%d records)\n", t3 - t2, (int)b->num_unicodes);
    // The record from unihan_readbinary is itself on the heap and needs a free of its own; u is a
    // local variable and does not.
    unihan_free(b);
    free(b);
    unihan_free(&u);
    return 0;
}
