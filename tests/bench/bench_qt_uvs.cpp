// Exchange files of NotoSansCJK-Regular.ttc's first font: the export of its
// 14,787 variation sequences (goal under 0.3 s) and their import back over
// the (0,5,14) subtable's mappings (goal under 1 s), and the AFM export of
// its 65,535 glyphs (goal under 2 s). The file is opened
// and its 'cmap' converted before (timed on its own). Best of three rounds,
// and the first.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchtime.h"
#include "libmessages.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "testfonts.h"
#include "zerozez.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Table conversions and the import log notes; they are collected, not
    // printed or measured.
    auto quiet = std::make_unique<velmotest::LibMessages>();
    const std::string copy = velmotest::tempDir() + "/cjk.ttc";
    velmotest::writeFile(copy, velmotest::readFile(velmotest::fontPath("NotoSansCJK-Regular.ttc")));
    QZYNffOTF f(QString::fromStdString(copy), 0);
    QZYNffXNode h(&f);
    const double c0 = velmobench::nowMs();
    f.cmaptable(0);
    const double cmapMs = velmobench::nowMs() - c0;
    const QString file = QString::fromStdString(velmotest::tempDir() + "/cjk.uvs");
    std::vector<double> exports, imports, afms;
    const QString afm = QString::fromStdString(velmotest::tempDir() + "/cjk.afm");
    QString error;
    for (int round = 0; round < velmobench::rounds(3) && error.isEmpty(); ++round) {
        const double e0 = velmobench::nowMs();
        error = ZEROzez::ExportUvs(h, 0, file);
        exports.push_back(velmobench::nowMs() - e0);
        const double i0 = velmobench::nowMs();
        if (error.isEmpty())
            error = ZEROzez::ImportUvsFile(h, 0, file);
        imports.push_back(velmobench::nowMs() - i0);
        const double a0 = velmobench::nowMs();
        if (error.isEmpty())
            error = ZEROzez::ExportAfm(h, 0, afm, false);
        afms.push_back(velmobench::nowMs() - a0);
    }
    quiet.reset();
    if (!error.isEmpty())
        return velmobench::failed("%s", error.toLocal8Bit().constData());
    std::printf("NotoSansCJK font 0, variation sequences: export %.1f ms (best of 3), first %.1f ms; import %.1f ms "
                "(best of 3), first %.1f ms; AFM export %.1f ms (best of 3), first %.1f ms; the 'cmap' conversion before "
                "%.1f ms\n",
                velmobench::best(exports), exports.front(), velmobench::best(imports), imports.front(),
                velmobench::best(afms), afms.front(), cmapMs);
    return 0;
}
