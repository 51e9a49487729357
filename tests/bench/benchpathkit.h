// Skia's path simplification (pathkit-wasm under node), the peer of the
// overlap removal benchmarks: where it is installed, and its processor
// seconds for a file of outlines (tests/bench/pathkit_simplify.js).
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "zqkern.h"

namespace velmobench {

// The folder of pathkit.js (VELMO_PATHKIT, default
// node_modules/pathkit-wasm/bin under /var/tmp/velmo-peers), empty where it
// or node is missing.
inline std::string pathkitDir()
{
    const char *e = std::getenv("VELMO_PATHKIT");
    std::string d = e && *e ? e : "/var/tmp/velmo-peers/node_modules/pathkit-wasm/bin";
    struct stat s;
    if (stat((d + "/pathkit.js").c_str(), &s) != 0 || stat("/usr/bin/node", &s) != 0) return "";
    return d;
}

// The line of one BE outline in the peer's file: point count, then label x y
// per point.
inline std::string pathkitLine(const std::vector<shortint> &k, const std::vector<real> &x, const std::vector<real> &y)
{
    std::string s = std::to_string(k.size());
    char buf[64];
    for (size_t i = 0; i < k.size(); ++i) {
        std::snprintf(buf, sizeof buf, " %d %.9g %.9g", (int)k[i], (double)x[i], (double)y[i]);
        s += buf;
    }
    return s + '\n';
}

// Skia's processor seconds for the outlines of the file (negative when it
// cannot run); its failures in *failed.
inline double pathkitSeconds(const std::string &dir, const std::string &file, int *failed)
{
    const std::string cmd = "node '" + std::string(VELMO_BENCH_SOURCE) + "/pathkit_simplify.js' '" + dir + "' '" +
                            file + "'";
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    double sec = -1;
    int n = 0;
    if (std::fscanf(p, "%lf %d %d", &sec, &n, failed) != 3) sec = -1;
    // A run that ended with another status than 0 gave no figure.
    if (pclose(p) != 0) sec = -1;
    return sec;
}

}  // namespace velmobench
