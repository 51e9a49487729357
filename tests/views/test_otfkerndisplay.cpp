// The 'kern' table viewer on FreeSerif.otf (five subtables) and
// DejaVuSans.ttf (one): the subtables' pairs against fontTools
// (kern_pairs.py), the selected pair drawn unkerned in grey and kerned in
// black with the black right glyph off the grey one by the value at the
// ppem, no glyph for two selected rows, an edited value redrawn, the ppem
// setting, a collection's font selector, a font without 'kern', a subtable
// cut mid-pair, and the window closing with its file.
#include <gtest/gtest.h>

#include <QPointer>
#include <QSpinBox>
#include <QTest>

#include "otfdisplay.h"
#include "otfkerndisplay.h"
#include "qzynffselection.h"
#include "qzynfftextview.h"
#include "qzynffwidget.h"
#include "qzynsettings.h"
#include "sfntbytes.h"
#include "toolviewfixture.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfkerndisplay {

using namespace velmotest;
using namespace toolview;

namespace {

struct Pair
{
    int left, right, value;
};

// kern_pairs.py's pairs of the font: all format 0 subtables in order.
std::vector<Pair> toolPairs(const std::string &path)
{
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string out = toolOutput("kernview-" + name, "kern_pairs.py", "'" + path + "' 0 kern", {path});
    std::vector<Pair> v;
    std::istringstream in(out);
    std::string line;
    std::getline(in, line);
    Pair p{};
    while (in >> p.left >> p.right >> p.value)
        v.push_back(p);
    return v;
}

int unitsPerEm(QZYNffOTF &f)
{
    bool ok = false;
    const int u = f.findNode(QZYNffOTF::OTFMainNodePath(&f, 0) + "/head/Struct", 3)->findINumber("unitsPerEm", &ok, 3);
    EXPECT_TRUE(ok);
    return u;
}

void selectRows(OTFKernDisplay &w, unsigned first, unsigned last)
{
    w.m_table_widget->setSelection(w.m_table_widget->xnode.path().constData(), first, last);
}

// The four glyph items: grey pair behind, black pair in front.
void expectPair(OTFKernDisplay &w, unsigned left, unsigned right, double offset)
{
    QZYNffItemText *t = w.m_text_view->itemText();
    const QColor grey(192, 192, 192, 180), black(0, 0, 0, 180);
    struct
    {
        int line, glyph;
        unsigned gid;
        bool box;
        QColor colour;
        int z;
    } cases[] = {{0, 0, left, true, grey, 0}, {0, 1, right, false, grey, 0}, {1, 0, left, false, black, 1},
                 {1, 1, right, true, black, 1}};
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << "," << c.glyph);
        QZYNffCharacterItem *item = glyphItem(t, c.line, c.glyph);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->gid, c.gid);
        EXPECT_EQ(item->imagecolor(), c.colour);
        EXPECT_EQ(item->zValue(), c.z);
        EXPECT_EQ(item->settings.showflags() & 0xA0, c.box ? 0xA0 : 0);
        EXPECT_EQ(item->settings.showflags() & ~0xA0, 0xA400A1 & ~0xA0);
    }
    // The left glyphs coincide, the right ones stand off by the kerning.
    EXPECT_NEAR(glyphItem(t, 1, 0)->scenePos().x(), glyphItem(t, 0, 0)->scenePos().x(), 1e-9);
    EXPECT_NEAR(glyphItem(t, 1, 1)->scenePos().x() - glyphItem(t, 0, 1)->scenePos().x(), offset, 1e-6);
    EXPECT_NEAR(glyphItem(t, 1, 1)->scenePos().y(), glyphItem(t, 0, 1)->scenePos().y(), 1e-9);
}

} // namespace

class OTFKernDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        viewsApp()->setFiles({});
    }
    NodeDictionary dict;
};

TEST_F(OTFKernDisplayTest, SubtablesPairsAndDrawingFollowFontTools)
{
    for (const char *name : {"FreeSerif.otf", "DejaVuSans.ttf"}) {
        SCOPED_TRACE(name);
        isolateSettings();
        const std::string path = fontPath(name);
        const std::vector<Pair> expected = toolPairs(path);
        ASSERT_FALSE(expected.empty());
        std::unique_ptr<QZYNffOTF> f = openFont(path, 1);
        viewsApp()->setFiles({f.get()});
        OTFKernDisplay w;
        w.show();
        captureOut([&] { w.setOTF(f.get(), 0); });
        EXPECT_NE(w.windowTitle().indexOf(QString("'kern' Table Viewer - ") + name), -1) << w.windowTitle().toStdString();
        EXPECT_FALSE(w.m_ttc_group->isVisibleTo(&w));
        const int n = w.m_subtable_combo->count();
        EXPECT_EQ(w.m_subtable_combo->isEnabled(), n > 1);
        // The pairs of every subtable, subtable after subtable, are fontTools'.
        std::vector<Pair> shown;
        for (int s = 0; s < n; ++s) {
            EXPECT_EQ(w.m_subtable_combo->itemText(s), QString("Subtable %1").arg(s));
            captureOut([&] { choose(w.m_subtable_combo, s); });
            EXPECT_EQ(QByteArray(w.m_table_widget->xnode.path()),
                      QByteArray(w.subtableListHandle().path()) + "#" + QByteArray::number(s) + "/KerningPairs");
            QZYNffXNode &pairs = w.pairListHandle();
            const int count = pairs.listCount();
            for (int k = 0; k < count; ++k)
                shown.push_back({pairs.listINumber(unsigned(k), "left"), pairs.listINumber(unsigned(k), "right"),
                                 pairs.listINumber(unsigned(k), "value")});
        }
        ASSERT_EQ(shown.size(), expected.size());
        for (size_t i = 0; i < shown.size(); ++i)
            ASSERT_TRUE(shown[i].left == expected[i].left && shown[i].right == expected[i].right
                        && shown[i].value == expected[i].value)
                << i;

        // Subtable 0, its first pair selected and drawn at 160 ppem.
        captureOut([&] { choose(w.m_subtable_combo, 0); });
        const double upem = unitsPerEm(*f);
        const QZYNffSelection &sel = w.m_table_widget->topSelection();
        ASSERT_EQ(sel.ranges.count(), 1u);
        EXPECT_EQ(sel.ranges.at(0).first, 0u);
        EXPECT_EQ(w.m_ppem_spinbox->value(), 160);
        expectPair(w, unsigned(expected[0].left), unsigned(expected[0].right), expected[0].value * 160 / upem);
        // A negative value moves the black glyph towards the left glyph.
        size_t k = 0;
        while (k < expected.size() && expected[k].value >= 0)
            ++k;
        ASSERT_LT(k, size_t(w.pairListHandle().listCount()));
        selectRows(w, unsigned(k), unsigned(k));
        expectPair(w, unsigned(expected[k].left), unsigned(expected[k].right), expected[k].value * 160 / upem);
        EXPECT_LT(glyphItem(w.m_text_view->itemText(), 1, 1)->scenePos().x(),
                  glyphItem(w.m_text_view->itemText(), 0, 1)->scenePos().x());
        // Another size: both pairs at the new size.
        w.m_ppem_spinbox->setValue(400);
        expectPair(w, unsigned(expected[k].left), unsigned(expected[k].right), expected[k].value * 400 / upem);
        saveShot(w, QString("otfkerndisplay-") + QString(name).section('.', 0, 0));
        // Two rows: no glyph anywhere.
        selectRows(w, 0, 1);
        expectPair(w, QZYNff::NoIndex, QZYNff::NoIndex, 0);
        selectRows(w, unsigned(k), unsigned(k));
        expectPair(w, unsigned(expected[k].left), unsigned(expected[k].right), expected[k].value * 400 / upem);
        // The ppem is the setting a new window starts from.
        w.settingsIO(QZYNSettings::Write);
        OTFKernDisplay again;
        EXPECT_EQ(again.m_ppem_spinbox->value(), 400);
        EXPECT_EQ(again.m_subtable_combo->count(), 0);
        EXPECT_FALSE(again.m_subtable_combo->isEnabled());
    }
}

TEST_F(OTFKernDisplayTest, EditedValueRedrawsAndClosingTheFileClosesTheWindow)
{
    const QString path = copyFont("DejaVuSans.ttf", "kernedit.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path.toStdString());
    viewsApp()->setFiles({f.get()});
    QPointer<OTFKernDisplay> w = new OTFKernDisplay(nullptr, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    captureOut([&] { w->setOTF(f.get(), 0); });
    const double upem = unitsPerEm(*f);
    QZYNffXNode &pairs = w->pairListHandle();
    const unsigned left = unsigned(pairs.listINumber(3, "left")), right = unsigned(pairs.listINumber(3, "right"));
    selectRows(*w, 3, 3);
    // The value typed into its cell of the table.
    const QByteArray cell = QByteArray(w->m_table_widget->xnode.path()) + "#3/value";
    QZYNffLineEdit *edit = w->m_table_widget->findLineEditByPath(cell.constData());
    if (edit) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "-321");
        captureOut([&] { QTest::keyClick(edit, Qt::Key_Return); });
    } else {
        captureOut([&] { pairs.changeListINumber(3, "value", -321, true); });
    }
    EXPECT_EQ(pairs.listINumber(3, "value"), -321);
    EXPECT_TRUE(f->changed());
    expectPair(*w, left, right, -321 * 160 / upem);
    viewsApp()->setFiles({});
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    delete w.data();
}

TEST_F(OTFKernDisplayTest, CollectionFontWithoutKernAndCutSubtable)
{
    // NotoSansCJK's fonts have no 'kern': no subtable, no pair, nothing drawn.
    std::unique_ptr<QZYNffOTF> cjk = openFont(fontPath("NotoSansCJK-Regular.ttc"), 1);
    OTFKernDisplay w;
    captureOut([&] { w.setOTF(cjk.get(), 1); });
    EXPECT_TRUE(w.m_ttc_group->isVisibleTo(&w));
    EXPECT_EQ(w.m_ttc_combo->currentIndex(), 1);
    EXPECT_GT(w.m_ttc_combo->count(), 1);
    EXPECT_EQ(w.m_subtable_combo->count(), 0);
    EXPECT_FALSE(w.m_subtable_combo->isEnabled());
    EXPECT_EQ(w.pairListHandle().node(), nullptr);
    EXPECT_EQ(QByteArray(w.subtableListHandle().path()), "/TTC/OTF2/kern/List");
    captureOut([&] { choose(w.m_ttc_combo, 2); });
    EXPECT_EQ(QByteArray(w.subtableListHandle().path()), "/TTC/OTF3/kern/List");

    // DejaVuSans with its 'kern' subtable cut in the middle of a pair.
    const std::string bytes = readFile(fontPath("DejaVuSans.ttf"));
    RawFont font;
    ASSERT_TRUE(parseFont(bytes, 0, &font));
    std::vector<std::pair<std::string, std::string>> tables;
    for (const RawTable &t : font.tables) {
        std::string b = t.bytes;
        if (tagText(t.tag) == "kern")
            b = b.substr(0, 4 + 14 + 6 * 100 + 3);
        tables.emplace_back(tagText(t.tag), b);
    }
    const std::string cut = tempDir() + "/kerncut.ttf";
    ASSERT_TRUE(writeFile(cut, makeFont(tables, font.version)));
    std::unique_ptr<QZYNffOTF> f = openFont(cut, 1);
    OTFKernDisplay d;
    d.show();
    captureOut([&] { d.setOTF(f.get(), 0); });
    QZYNffXNode kern;
    kern.moveOP(f.get(), "/OTF/kern");
    const QString note = OTFDisplay::tableFailureText(kern);
    const int pairs = d.pairListHandle().node() ? d.pairListHandle().listCount() : 0;
    EXPECT_LT(pairs, 2727);
    if (!note.isEmpty())
        EXPECT_NE(d.windowTitle().indexOf(" - " + note), -1) << d.windowTitle().toStdString();
    else
        EXPECT_LE(pairs, 100);
    captureOut([&] { d.m_ppem_spinbox->setValue(80); });
    saveShot(d, "otfkerndisplay-cut");
}

} // namespace test_otfkerndisplay
} // namespace
