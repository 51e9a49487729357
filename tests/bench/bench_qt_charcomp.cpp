// The side-by-side viewer over the 12 fonts of DejaVuSans.ttf, FreeSerif.otf
// and NotoSansCJK-Regular.ttc: the window built, shown and painted (goal
// under 0.5 s; the first one, which converts the tables it reads, apart,
// goal under 0.3 s); one slider step, glyphs, labels and title updated and
// the view painted (goal under 20 ms); choosing "codes mapped in all fonts"
// (goal under 50 ms). Best of five.
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <cstdio>
#include <memory>

#include "benchtime.h"
#include "libmessages.h"
#include "qzynffapplication.h"
#include "qzynffcharcompfunction.h"
#include "qzynffcharcomptool.h"
#include "qzynffotf.h"
#include "qzynfftextview.h"
#include "testfonts.h"

namespace {

// The open files of the program.
class BenchApplication : public QZYNffApplication
{
public:
    BenchApplication(int &argc, char **argv) : QZYNffApplication(argc, argv) {}
    QList<QZYNffFile *> fileNodes() override { return files; }
    QList<QZYNffFile *> files;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    std::vector<std::unique_ptr<QZYNffOTF>> fonts;
    for (const char *name : {"DejaVuSans.ttf", "FreeSerif.otf", "NotoSansCJK-Regular.ttc"}) {
        fonts.emplace_back(new QZYNffOTF(QString::fromStdString(velmotest::fontPath(name)), 0));
        app.files.append(fonts.back().get());
    }
    // The first viewer converts the fonts' tables it reads.
    double cold = velmobench::nowMs();
    {
        QZYNffCharCompTool first;
        first.show();
        first.m_text_view->viewport()->grab();
    }
    cold = velmobench::nowMs() - cold;
    std::vector<double> build, all;
    // The same ten steps in every round, each taken at its best.
    std::vector<std::vector<double>> step(10);
    for (int round = 0; round < 5; ++round) {
        double t0 = velmobench::nowMs();
        QZYNffCharCompTool w;
        w.show();
        w.m_text_view->viewport()->grab();
        build.push_back(velmobench::nowMs() - t0);
        if (w.function()->charInfo().size() != 12) {
            std::printf("expected 12 fonts, got %zu\n", w.function()->charInfo().size());
            return 1;
        }
        for (int k = 0; k < 10; ++k) {
            t0 = velmobench::nowMs();
            w.m_gid_scroll->setValue(w.m_gid_scroll->value() + 1 + 97 * k);
            w.m_text_view->viewport()->grab();
            step[size_t(k)].push_back(velmobench::nowMs() - t0);
        }
        QComboBox *sets = w.m_codeset_combo;
        // What the combo's activation runs.
        t0 = velmobench::nowMs();
        sets->setCurrentIndex(1);
        w.function()->updateDescrCodes();
        all.push_back(velmobench::nowMs() - t0);
        sets->setCurrentIndex(0);
        w.function()->updateDescrCodes();
    }
    std::printf("first viewer of 12 fonts, tables converted: %.1f ms (goal < 300)\n", cold);
    std::printf("viewer of 12 fonts built and painted: %.1f ms (goal < 500)\n", velmobench::best(build));
    double fastest = 1e9, slowest = 0;
    for (const std::vector<double> &v : step) {
        fastest = std::min(fastest, velmobench::best(v));
        slowest = std::max(slowest, velmobench::best(v));
    }
    std::printf("slider step with painting: %.2f ms to %.2f ms over ten steps (goal < 20)\n", fastest, slowest);
    std::printf("codes mapped in all fonts chosen: %.2f ms (goal < 50)\n", velmobench::best(all));
    return 0;
}
