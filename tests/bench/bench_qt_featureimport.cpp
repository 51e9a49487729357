// The whole feature file import into NotoSansCJK-Regular.ttc's first font
// (65,535 glyphs): a feature text of about 1 MB (featuretext.h; glyphs by
// CID, 1 to 65,535, of which only 65,535 is missing) through
// ZEROzez::ImportFeatures with the feature compiler, GSUB and GPOS (goal
// under 10 s). Best of three rounds, and the first; with any argument the
// import's messages are shown.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchtime.h"
#include "featuretext.h"
#include "libmessages.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "testfonts.h"
#include "zerozez.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto quiet = argc > 1 ? nullptr : std::make_unique<velmotest::LibMessages>();
    const std::string dir = velmotest::tempDir();
    const std::string fea = dir + "/bench.fea";
    velmotest::writeFile(fea, velmobench::featureText("\\%u", 65535));
    std::vector<double> times;
    QString error;
    for (int round = 0; round < 3 && error.isEmpty(); ++round) {
        const std::string copy = dir + "/cjk" + std::to_string(round) + ".ttc";
        velmotest::writeFile(copy, velmotest::readFile(velmotest::fontPath("NotoSansCJK-Regular.ttc")));
        QZYNffOTF f(QString::fromStdString(copy), 0);
        QZYNffXNode h(&f);
        const double t = velmobench::nowMs();
        error = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(fea), 12);
        times.push_back(velmobench::nowMs() - t);
    }
    quiet.reset();
    if (!error.isEmpty()) {
        std::printf("failed: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("feature import of a 1 MB feature file into NotoSansCJK font 0, GSUB and GPOS (best of 3, first): "
                "%.0f ms, %.0f ms\n",
                velmobench::best(times), times.front());
    return 0;
}
