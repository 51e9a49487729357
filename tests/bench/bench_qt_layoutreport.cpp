// The HTML report of the largest lookup of NotoSansCJK-Regular.ttc's first
// font (the longest page of all its GSUB and GPOS lookups), as the layout
// viewer's Report tab builds it. Goal: under 0.5 s. Showing the page in the
// tab's text browser is measured beside it.
#include <QApplication>
#include <QTextBrowser>
#include <cstdio>

#include "benchtime.h"
#include "otfreport.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "testfonts.h"
#include "velmoapplication.h"

namespace {

QString page(QZYNffOTF &f, const char *table, unsigned lookup)
{
    QZYNffXNode main(f.findNode("/TTC/OTF1", 3));
    QZYNffXNode scripts = main.movedP(table).movedP("ScriptList");
    QZYNffXNode features = main.movedP(table).movedP("FeatureList");
    QZYNffXNode lookups = main.movedP(table).movedP("LookupList");
    QZYNffXNode langs;
    QString out;
    OTFReport::reportLayout(out, table, main, scripts, features, lookups, langs, QZYNff::NoIndex, QZYNff::NoIndex,
                            lookup, QZYNff::NoIndex);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", QByteArray::fromStdString(velmotest::tempDir()));
    int count = 1;
    VelmoApplication app(count, argv);
    (void)argc;
    QZYNffOTF f(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 1);
    const char *largestTable = "GSUB";
    unsigned largest = 0;
    int size = -1;
    for (const char *table : {"GSUB", "GPOS"}) {
        QZYNffXNode lookups(f.findNode((QByteArray("/TTC/OTF1/") + table + "/LookupList").constData(), 3));
        for (int k = 0; k < lookups.listCount(); ++k) {
            const int n = page(f, table, unsigned(k)).size();
            if (n > size) {
                size = n;
                largest = unsigned(k);
                largestTable = table;
            }
        }
    }
    std::vector<double> report, shown;
    QTextBrowser browser;
    browser.setOpenLinks(false);
    browser.resize(800, 500);
    for (int round = 0; round < 5; ++round) {
        const double t0 = velmobench::nowMs();
        const QString text = page(f, largestTable, largest);
        const double t1 = velmobench::nowMs();
        browser.setHtml(text);
        browser.show();
        QCoreApplication::processEvents();
        const double t2 = velmobench::nowMs();
        report.push_back(t1 - t0);
        shown.push_back(t2 - t1);
        std::fprintf(stderr, "round %d: report %.1f ms, text browser %.1f ms\n", round, t1 - t0, t2 - t1);
    }
    std::fprintf(stderr, "'%s' lookup %u, %d characters: best report %.1f ms (goal 500), shown in the text browser "
                         "%.1f ms\n",
                 largestTable, largest, size, velmobench::best(report), velmobench::best(shown));
    return 0;
}
