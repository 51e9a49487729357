// The HTML report of the largest lookup of NotoSansCJK-Regular.ttc's first
// font (the longest page of all its GSUB and GPOS lookups), as the layout
// viewer's Report tab builds it. Goal: under 0.5 s. Showing the whole page
// in a text browser is measured beside it, then the viewer's Report tab
// itself, made and shown (its first page of a long report): the tab shown
// within 0.3 s of the report being made.
#include <QApplication>
#include <QTextBrowser>
#include <cstdio>

#include "benchtime.h"
#include "otflayoutdisplay.h"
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
    // The largest page as the search made it, and its time: the smoke run's
    // report (the same call on the same lookup, not made a second time).
    QString largestPage;
    double largestMs = 0;
    for (const char *table : {"GSUB", "GPOS"}) {
        QZYNffXNode lookups(f.findNode((QByteArray("/TTC/OTF1/") + table + "/LookupList").constData(), 3));
        for (int k = 0; k < lookups.listCount(); ++k) {
            const double t0 = velmobench::nowMs();
            const QString text = page(f, table, unsigned(k));
            const double ms = velmobench::nowMs() - t0;
            if (text.size() > size) {
                size = text.size();
                largest = unsigned(k);
                largestTable = table;
                if (velmobench::smoke())
                    largestPage = text;
                largestMs = ms;
            }
        }
    }
    if (size <= 0)
        return velmobench::failed("no lookup of NotoSansCJK font 1 gave a report");
    std::vector<double> report, shown;
    QTextBrowser browser;
    browser.setOpenLinks(false);
    browser.resize(800, 500);
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        const bool made = round == 0 && velmobench::smoke();
        double t0 = velmobench::nowMs();
        const QString text = made ? largestPage : page(f, largestTable, largest);
        const double t1 = velmobench::nowMs();
        if (text.size() != size)
            return velmobench::failed("the report of '%s' lookup %u came out otherwise (%d characters, %d before)",
                                      largestTable, largest, int(text.size()), size);
        if (made)
            t0 = t1 - largestMs;
        browser.setHtml(text);
        browser.show();
        QCoreApplication::processEvents();
        const double t2 = velmobench::nowMs();
        report.push_back(t1 - t0);
        shown.push_back(t2 - t1);
        std::fprintf(stderr, "round %d: report %.1f ms, text browser %.1f ms\n", round, t1 - t0, t2 - t1);
    }
    std::fprintf(stderr, "'%s' lookup %u, %d characters: best report %.1f ms (goal 500), shown whole in a text "
                         "browser %.1f ms\n",
                 largestTable, largest, size, velmobench::best(report), velmobench::best(shown));
    // The viewer's Report tab on that lookup: the tab chosen after the
    // lookup (on the Data tab), until it has painted; the report's share is
    // the best report time above.
    OTFLayoutDisplay w(nullptr, Qt::WindowFlags());
    w.resize(900, 700);
    w.setOTF(&f, 0);
    w.show();
    QCoreApplication::processEvents();
    const int layout = w.m_layout_combo->findText(QStringLiteral("'%1'").arg(QString::fromLatin1(largestTable)),
                                                  Qt::MatchStartsWith);
    std::vector<double> tab;
    int pages = 0;
    for (int round = 0; round < velmobench::rounds(5) && layout >= 0; ++round) {
        w.m_subtable_tab->setCurrentIndex(0);
        w.m_layout_combo->setCurrentIndex(layout);
        emit w.m_layout_combo->activated(layout);
        // <any> script and feature list every lookup.
        w.m_script_combo->setCurrentIndex(0);
        emit w.m_script_combo->activated(0);
        w.m_feature_combo->setCurrentIndex(0);
        emit w.m_feature_combo->activated(0);
        int item = -1;
        for (int i = 0; i < w.m_lookup_combo->count() && item < 0; ++i)
            if (w.m_lookup_combo->itemText(i).startsWith(QStringLiteral("(%1) ").arg(largest)))
                item = i;
        if (item < 0)
            break;
        w.m_lookup_combo->setCurrentIndex(item);
        emit w.m_lookup_combo->activated(item);
        QCoreApplication::processEvents();
        const double t0 = velmobench::nowMs();
        w.m_subtable_tab->setCurrentIndex(1);
        w.m_subtable_browser->repaint();
        QCoreApplication::processEvents();
        tab.push_back(velmobench::nowMs() - t0);
        pages = w.reportPages().size();
        std::fprintf(stderr, "round %d: Report tab made and shown %.1f ms\n", round, tab.back());
    }
    if (tab.empty() || pages <= 0)
        return velmobench::failed("the lookup was not found in the viewer, or its Report tab shows no page");
    const double made = velmobench::best(report), both = velmobench::best(tab);
    std::fprintf(stderr, "Report tab of that lookup (%d pages): made and shown %.1f ms, first %.1f ms; shown %.1f ms "
                         "after the report was made (goal 300)\n",
                 pages, both, tab.front(), both - made);
    return 0;
}
