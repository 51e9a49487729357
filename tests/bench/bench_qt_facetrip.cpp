// One face of a font through what the exchange sweeps run of our own code
// (tests/exchange): "afm" writes the face's AFM file twice, pairs from
// 'kern' and from GPOS (ZEROzez::ExportAfm); "fea" exports the face's
// features (ZEROzez::ExportFeatures, mask 31), imports that file into the
// face of a second font file (ZEROzez::ImportFeatures, mask 31; the sweep
// takes the face without its layout tables) and saves that font beside.
// Arguments: afm|fea FONT FACE [TARGET] (TARGET defaults to FONT; it is
// copied first, never changed). Prints each step's time in ms; the whole
// process is what a paired timing measures. With BENCH_KEEP naming a
// folder, the files written go there (to compare two builds' output).
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "benchtime.h"
#include "libmessages.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "testfonts.h"
#include "zerozez.h"

int main(int argc, char **argv)
{
    if (argc < 4 || (std::strcmp(argv[1], "afm") != 0 && std::strcmp(argv[1], "fea") != 0)) {
        std::fprintf(stderr, "usage: %s afm|fea FONT FACE [TARGET]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    const char *keep = getenv("BENCH_KEEP");
    const std::string font = argv[2], dir = keep && *keep ? std::string(keep) : velmotest::tempDir();
    const unsigned face = unsigned(std::atoi(argv[3]));
    QString error;
    double t = velmobench::nowMs();
    if (!std::strcmp(argv[1], "afm")) {
        QZYNffOTF f(QString::fromStdString(font), 0);
        QZYNffXNode h(&f);
        error = ZEROzez::ExportAfm(h, face, QString::fromStdString(dir + "/kern.afm"), false);
        const double kern = velmobench::nowMs() - t;
        t = velmobench::nowMs();
        if (error.isEmpty())
            error = ZEROzez::ExportAfm(h, face, QString::fromStdString(dir + "/gpos.afm"), true);
        const double gpos = velmobench::nowMs() - t;
        quiet.reset();
        if (error.isEmpty())
            std::printf("AFM export, pairs from 'kern' %.1f ms, from GPOS %.1f ms\n", kern, gpos);
    } else {
        const std::string fea = dir + "/face.fea";
        {
            QZYNffOTF f(QString::fromStdString(font), 0);
            QZYNffXNode h(&f);
            error = ZEROzez::ExportFeatures(h, face, QString::fromStdString(fea), 31);
        }
        const double exported = velmobench::nowMs() - t;
        const std::string target = argc > 4 ? argv[4] : font;
        const std::string copy = dir + "/target" + target.substr(target.size() - 4);
        velmotest::writeFile(copy, velmotest::readFile(target));
        double imported = 0, saved = 0;
        if (error.isEmpty()) {
            QZYNffOTF g(QString::fromStdString(copy), 0);
            QZYNffXNode h(&g);
            t = velmobench::nowMs();
            error = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(fea), 31);
            imported = velmobench::nowMs() - t;
            // Taken, with what the font loses beyond the tables named (a
            // collection's fonts sharing them, variation data).
            if (error.startsWith(QLatin1String("the tables are imported, but "))) {
                std::printf("%s\n", error.toLocal8Bit().constData());
                error.clear();
            }
            t = velmobench::nowMs();
            if (error.isEmpty() && g.saveAs(QString::fromStdString(dir + "/saved" + target.substr(target.size() - 4))) != 1)
                error = "save failed";
            saved = velmobench::nowMs() - t;
        }
        quiet.reset();
        if (error.isEmpty())
            std::printf("feature export %.1f ms, import %.1f ms, save %.1f ms\n", exported, imported, saved);
    }
    // A step that failed: no figures, and the status says so.
    if (!error.isEmpty())
        return velmobench::failed("%s", error.toLocal8Bit().constData());
    return 0;
}
