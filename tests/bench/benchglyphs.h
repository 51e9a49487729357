// Glyphs of the benchmark fonts chosen by their point count.
#pragma once
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "qzynffotf.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "testfonts.h"

namespace velmobench {

// The glyph of font 0 whose point count is nearest the target (the most
// points for a negative target), counted over every glyph; its point count in
// points.
inline unsigned countGlyphPoints(QZYNffOTF &f, int target, int *points)
{
    const int n = f.numGlyphs(0);
    unsigned best = 0;
    int bestPoints = -1;
    for (int g = 0; g < n; ++g) {
        std::unique_ptr<QZYNOutline> o(f.loadOutline(0, ZYNGlyphIndex(unsigned(g)), 0, 0, 1.0, 1.0, 0));
        if (!o)
            continue;
        const int p = rwb_zqtot(o->buffer());
        const bool better = target < 0 ? p > bestPoints : std::abs(p - target) < std::abs(bestPoints - target);
        if (bestPoints < 0 || better) {
            best = unsigned(g);
            bestPoints = p;
        }
    }
    *points = bestPoints;
    return best;
}

// countGlyphPoints on f, the font file path opened, with the choice kept in
// the test cache (velmotest::testCacheDir()) under the file's name and the
// target: five benchmarks take the CJK font's glyph with the most points, and
// counting its 65,535 outlines was most of their smoke run. The choice is
// counted again when the font file or the program (the reader that counts) is
// newer than the kept one; side by side, the first benchmark to need it
// counts under a lock of its key while the others wait and then read it.
inline unsigned pickGlyph(QZYNffOTF &f, const std::string &path, int target, int *points)
{
    const std::string dir = velmotest::testCacheDir() + "/bench-glyphs";
    mkdir(velmotest::testCacheDir().c_str(), 0755);
    mkdir(dir.c_str(), 0755);
    const std::string kept = dir + "/" + path.substr(path.rfind('/') + 1) + "." + std::to_string(target);
    char exe[PATH_MAX];
    const ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
    const std::string program = len > 0 ? std::string(exe, size_t(len)) : std::string();
    // The kept choice when it is newer than the font file and the program.
    auto read = [&](unsigned *g) {
        struct stat ks, is;
        if (stat(kept.c_str(), &ks) != 0)
            return false;
        for (const std::string &in : {path, program})
            if (stat(in.c_str(), &is) != 0 || is.st_mtime >= ks.st_mtime)
                return false;
        FILE *in = std::fopen(kept.c_str(), "r");
        if (!in)
            return false;
        const bool ok = std::fscanf(in, "%u %d", g, points) == 2;
        std::fclose(in);
        return ok;
    };
    unsigned g = 0;
    if (read(&g))
        return g;
    const int lock = open((kept + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0)
        while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
        }
    if (!read(&g)) {
        g = countGlyphPoints(f, target, points);
        const std::string part = kept + ".part";
        if (FILE *out = std::fopen(part.c_str(), "w")) {
            const bool ok = std::fprintf(out, "%u %d\n", g, *points) > 0;
            if (std::fclose(out) == 0 && ok)
                std::rename(part.c_str(), kept.c_str());
        }
    }
    if (lock >= 0)
        close(lock);
    return g;
}

} // namespace velmobench
