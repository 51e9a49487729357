// The lookup displays of the layout viewer on DejaVuSans.ttf, FreeSerif.otf
// and font 0 of the Noto Sans CJK collection: setLookup of the largest
// contextual lookup (by contexts) and the largest mark attachment lookup
// (by marks x bases) of each font (goal under 0.3 s), and the redraw that a
// highlighted combo item causes (the mark display's base combo, the
// contextual display's first input combo; goal under 20 ms). Best of three
// after a first binding that converts the tables.
#include <QApplication>
#include <QComboBox>
#include <cstdio>
#include <memory>

#include "benchtime.h"
#include "libmessages.h"
#include "otfcontextualdisplay.h"
#include "otfgposdisplay4.h"
#include "qzynffapplication.h"
#include "qzynffotf.h"
#include "qzynidcombobox.h"
#include "testfonts.h"

namespace {

QZYNffList *lookupList(QZYNffOTF &f, const char *table, unsigned n)
{
    const QByteArray path = QZYNffOTF::OTFMainNodePath(&f, 0) + "/" + table + "/LookupList";
    QZYNffList *l = qobject_cast<QZYNffList *>(f.findNode(path.constData(), 3));
    return l && n < l->count() && l->load(n) ? l : nullptr;
}

unsigned lookupCount(QZYNffOTF &f, const char *table)
{
    const QByteArray path = QZYNffOTF::OTFMainNodePath(&f, 0) + "/" + table + "/LookupList";
    QZYNffList *l = qobject_cast<QZYNffList *>(f.findNode(path.constData(), 3));
    return l ? l->count() : 0;
}

template <class D> double timeBinding(D &d, QZYNffOTF &f, const char *table, unsigned lookup)
{
    std::vector<double> t;
    for (int round = 0; round < 3; ++round) {
        const double t0 = velmobench::nowMs();
        d.setLookup(lookupList(f, table, lookup));
        t.push_back(velmobench::nowMs() - t0);
    }
    return velmobench::best(t);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QZYNffApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    for (const char *name : {"DejaVuSans.ttf", "FreeSerif.otf", "NotoSansCJK-Regular.ttc"}) {
        const std::string path = velmotest::fontPath(name);
        if (path.empty())
            continue;
        QZYNffOTF f(QString::fromStdString(path), 1);
        // The largest lookups, found by a first binding of each.
        OTFContextualDisplay context;
        OTFGPOSDisplay4 marks;
        marks.setGlyphMode(OTFGPOSDisplay4::AllOneByOne);
        unsigned bestContext = 0, bestMarks = 0;
        const char *contextTable = "GSUB";
        size_t contexts = 0, pairs = 0;
        for (const char *table : {"GSUB", "GPOS"})
            for (unsigned k = 0; k < lookupCount(f, table); ++k) {
                context.setLookup(lookupList(f, table, k));
                if (context.contexts().size() > contexts) {
                    contexts = context.contexts().size();
                    bestContext = k;
                    contextTable = table;
                }
            }
        for (unsigned k = 0; k < lookupCount(f, "GPOS"); ++k) {
            marks.setLookup(lookupList(f, "GPOS", k));
            const size_t n = marks.markList().size() * size_t(marks.m_base_combo->count());
            if (n > pairs) {
                pairs = n;
                bestMarks = k;
            }
        }
        if (contexts) {
            const double bind = timeBinding(context, f, contextTable, bestContext);
            std::vector<double> redraw;
            auto *combo = context.m_input_groupbox->findChild<QZYNIDComboBox *>("combo0");
            for (int round = 0; combo && round < 3; ++round) {
                const double t0 = velmobench::nowMs();
                emit static_cast<QComboBox *>(combo)->highlighted(combo->count() - 1 - round % 2);
                redraw.push_back(velmobench::nowMs() - t0);
            }
            std::printf("%s: contextual %s lookup %u (%zu contexts): setLookup %.1f ms (goal 300 ms), input combo "
                        "highlight %.2f ms (goal 20 ms)\n",
                        name, contextTable, bestContext, contexts, bind, redraw.empty() ? 0.0 : velmobench::best(redraw));
        }
        if (pairs) {
            const double bind = timeBinding(marks, f, "GPOS", bestMarks);
            std::vector<double> redraw;
            for (int round = 0; round < 3; ++round) {
                const double t0 = velmobench::nowMs();
                emit marks.m_base_combo->highlighted(marks.m_base_combo->count() - 1 - round % 2);
                redraw.push_back(velmobench::nowMs() - t0);
            }
            std::printf("%s: mark lookup %u (%zu marks x %d bases, mode %d): setLookup %.1f ms (goal 300 ms), base "
                        "combo highlight %.2f ms (goal 20 ms)\n",
                        name, bestMarks, marks.markList().size(), marks.m_base_combo->count(), int(marks.glyphMode()),
                        bind, velmobench::best(redraw));
        }
    }
    return 0;
}
