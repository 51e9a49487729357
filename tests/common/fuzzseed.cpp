/*
 * Writes test inputs as seed files for the fuzz targets; table inputs first get a three-byte
 * prefix naming the reader and its parameter.
 */
#include "fuzzseed.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmotest {

namespace {
// Built from the shared reader list, so a reader's index here is its position there. Reordering
// that list changes the meaning of the seeds already written.
const char *const kReaderNames[] = {
#define FUZZ_READER(tag, fn) #fn,
#include "../fuzz/fuzz_readers.h"
#undef FUZZ_READER
};
const size_t kMaxSeed = 64 * 1024;
} // namespace

void fuzzSeed(const std::string &target, const std::string &name, const std::string &bytes)
{
    const char *dir = getenv("VELMO_FUZZ_SEEDS");
    if (!dir || !*dir || bytes.size() > kMaxSeed)
        return;
    std::string folder = std::string(dir) + "/" + target;
    mkdir(dir, 0777);
    mkdir(folder.c_str(), 0777);
    std::string path = folder + "/" + name;
    FILE *fp = fopen(path.c_str(), "wb");
    // On failure this returns from fuzzSeed at once, which GoogleTest allows only in functions
    // returning void.
    ASSERT_NE(fp, nullptr) << path;
    fwrite(bytes.data(), 1, bytes.size(), fp);
    fclose(fp);
}

void fuzzTableSeed(const std::string &name, const char *reader, uint16_t param, const std::string &table)
{
    for (size_t i = 0; i < sizeof kReaderNames / sizeof kReaderNames[0]; i++)
        if (strcmp(kReaderNames[i], reader) == 0) {
            // The prefix is the reader index, then the parameter with its high byte first: 258
            // gives the bytes 1 and 2.
            std::string in;
            in += (char)i;
            in += (char)(param >> 8);
            in += (char)(param & 0xFF);
            fuzzSeed("tables", name, in + table);
            return;
        }
    ADD_FAILURE() << "no fuzz reader " << reader;
}

} // namespace velmotest
