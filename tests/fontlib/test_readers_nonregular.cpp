// Every reader of a file a user names, over what is not a regular file: a
// FIFO without a writer (which would block an open for ever), /dev/zero
// (which never ends) and a folder. Each reader refuses each at once with
// its failure, holding nothing; a regular file of the same reader still
// reads.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "chafun.h"
#include "libmessages.h"
#include "pedfeat.h"
#include "rwbdata.h"
#include "rwbeps.h"
#include "rwbsvg.h"
#include "smf.h"
#include "tablefile.h"
#include "testfonts.h"
#include "ttcmap.h"
#include "unihan.h"
#include "zynmalloc.h"
#include "zynstring.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_readers_nonregular {

using namespace velmotest;

struct Reader
{
    const char *name;
    // True when the reader read the file; frees what it got.
    std::function<bool(const std::string &)> read;
    // A small regular file it reads.
    std::string good;
};

std::vector<Reader> readers()
{
    return {
        {"fileintobuffer (SVG, Unihan binary)",
         [](const std::string &p) {
             char *buf = nullptr;
             int32_t len = 0, st = 0;
             fileintobuffer(p.c_str(), &buf, &len, &st);
             if (st == 0)
                 free(buf);
             return st == 0;
         },
         "some bytes"},
        {"zynstrLoad (feature files, texts)",
         [](const std::string &p) {
             ZynString *s = zynstrLoad(nullptr, p.c_str(), 0);
             const bool ok = s && zynstrStatus(s) == ZYNSTR_OK && zynstrSize(s) > 0;
             zynstrFree(&s);
             return ok;
         },
         "feature liga { sub f i by f_i; } liga;\n"},
        {"feature statement parser",
         [](const std::string &p) {
             PedFctx *c = ped_ctx_alloc();
             const bool ok = ped_ctx_file_push(c, p.c_str()) == 0;
             ped_ctx_free(&c);
             return ok;
         },
         "languagesystem DFLT dflt;\n"},
        {"readtable (SMF, Unihan text)",
         [](const std::string &p) {
             TABELLE *t = nullptr;
             const bool ok = readtable(&t, p.c_str(), ",") == 0 && t;
             freetable(&t);
             return ok;
         },
         "a,b\n1,2\n"},
        {"chaopen",
         [](const std::string &p) {
             CHALIST l;
             memset(&l, 0, sizeof l);
             const bool ok = chaopen(p.c_str(), &l) == 0;
             chaclose(&l);
             return ok;
         },
         "Version 002.000\nStarttable\nGlyInd;Unicode\n1;0041\nEndtable\n"},
        {"variation sequences",
         [](const std::string &p) {
             CodeGIDList l = {0, 0, nullptr};
             uint32_t rejected = 0, bad = 0;
             const int16_t st = ttcmapUvsAllocCodeGidList(p.c_str(), nullptr, nullptr, &l, &rejected, &bad);
             CodeGIDListFree(&l);
             return st != TT_OPEN_ERR;
         },
         "4E00 E0100; X; CID+1\n"},
        {"SVG import",
         [](const std::string &p) {
             rwb_data *b = rwb_import_svg(p.c_str());
             const bool ok = b && rwb_other_error(b) != 11 && rwb_other_error(b) != 10;
             rwb_free(&b);
             return ok;
         },
         "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0L100 0L100 100Z\"/></svg>"},
        {"EPS import",
         [](const std::string &p) {
             rwb_data *b = rwb_import_eps(p.c_str(), 1000);
             const bool ok = b && rwb_ista(b) == 0;
             rwb_free(&b);
             return ok;
         },
         "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\nnewpath 0 0 moveto 100 0 lineto 100 100 lineto "
         "closepath fill\n"},
        {"Unihan binary",
         [](const std::string &p) {
             UNIHAN_INFO *u = unihan_readbinary(p.c_str());
             if (u) {
                 unihan_free(u);
                 free(u);
             }
             return u != nullptr;
         },
         ""},
    };
}

TEST(ReadersNonRegular, FifoDeviceAndFolderRefusedAtOnce)
{
    const std::string dir = tempDir();
    const std::string fifo = dir + "/pipe", folder = dir + "/folder";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    alarm(30); // a reader that blocks would hold the test for ever: the alarm ends it
    LibMessages messages;
    const std::vector<Reader> all = readers();
    for (size_t i = 0; i < all.size(); ++i) {
        const Reader &r = all[i];
        for (const std::string &path : {fifo, std::string("/dev/zero"), folder}) {
            SCOPED_TRACE(std::string(r.name) + " on " + path);
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(r.read(path));
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
        }
        if (!r.good.empty()) {
            const std::string file = dir + "/good-" + std::to_string(i);
            writeFile(file, r.good);
            EXPECT_TRUE(r.read(file)) << r.name << "\n" << messages.take();
        }
    }
    alarm(0);
    // The refusals name the reason where the reader reports one.
    const std::string text = messages.errors;
    EXPECT_NE(text.find("it is a FIFO (named pipe), not a regular file"), std::string::npos) << text;
}

} // namespace test_readers_nonregular
} // namespace
