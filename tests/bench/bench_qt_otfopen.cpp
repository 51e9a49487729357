// Opens NotoSansCJK-Regular.ttc into its node tree (every font node and its
// table nodes, no table converted) and saves it under a new name; then the
// peak memory of the process. Goals: open into the tree under 250 ms, open
// and save under 500 ms, memory near the file size (19.5 MB).
#include <QApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "testfonts.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string font = velmotest::fontPath("NotoSansCJK-Regular.ttc");
    const QString out = QString::fromStdString(velmotest::tempDir()) + "/bench.ttc";
    using clock = std::chrono::steady_clock;
    for (int round = 0; round < 3; ++round) {
        const auto t0 = clock::now();
        QZYNffOTF f(QString::fromStdString(font), 0);
        int nodes = 0;
        for (int i = 0; i < f.fontCollectionCount(); ++i)
            nodes += f.mainNode(unsigned(i))->childNodes(3).size();
        const auto t1 = clock::now();
        f.blockSignals(true);
        const int status = f.saveAs(out);
        const auto t2 = clock::now();
        std::printf("round %d: open+tree %.1f ms (%d table nodes), save %.1f ms, status %d, %lld bytes\n", round,
                    std::chrono::duration<double, std::milli>(t1 - t0).count(), nodes,
                    std::chrono::duration<double, std::milli>(t2 - t1).count(), status,
                    (long long)QFile(out).size());
    }
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    std::printf("peak memory %.1f MB, file %.1f MB\n", ru.ru_maxrss / 1024.0,
                QFile(QString::fromStdString(font)).size() / 1048576.0);
    return 0;
}
