// Builds the whole OpenType node dictionary (every table filled, English
// translation installed) and reports the time of one construction.
#include <QApplication>
#include <QTranslator>
#include <chrono>
#include <cstdio>

#include "qzynffotfnodedict.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTranslator en;
    if (en.load(":/velmo_en"))
        QCoreApplication::installTranslator(&en);
    using clock = std::chrono::steady_clock;
    const int rounds = 50;
    double best = 1e9, total = 0;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = clock::now();
        QZYNffOTFNodeDict d(nullptr);
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
        best = ms < best ? ms : best;
        total += ms;
    }
    std::printf("node dictionary construction: best %.3f ms, mean %.3f ms over %d rounds (goal: under 50 ms)\n", best,
                total / rounds, rounds);
    return 0;
}
