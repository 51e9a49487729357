// The colour glyph viewer on colr_font.py's font ("2": records with three
// and five layers, a layer with palette index 0xFFFF, a colour red 10,
// green 20, blue 30, alpha 128), alone and as the second font of a
// collection: the layers drawn and their colours against fontTools' COLR
// layer records and CPAL palette 0, layer rows of an expanded record, the
// title, redraws on 'COLR' and 'CPAL' changes of the shown font only, the
// fit with its margin, the settings, damaged tables, pictures. Also run on
// the xcb platform under xvfb-run (run_colrview.py).
#include <gtest/gtest.h>

#include <QApplication>
#include <QSplitter>
#include <map>
#include <sstream>

#include "otfcolrdisplay.h"
#include "otfcolrfunction.h"
#include "otfdisplay.h"
#include "qzynffselection.h"
#include "qzynfftextscene.h"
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
namespace test_otfcolrdisplay {

using namespace velmotest;
using namespace toolview;

namespace {

const std::string &tools()
{
    static const std::string t = fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/colr_font.py'";
    return t;
}

// The viewer's font; "single" alone, "ttc" with the plain font before it.
std::string fixture(const std::string &kind)
{
    static std::map<std::string, std::string> built;
    std::string &path = built[kind];
    if (path.empty()) {
        const std::string dir = tempDir();
        const std::string plain = dir + "/colr-plain.ttf", viewer = dir + "/colr-viewer.ttf";
        EXPECT_EQ(runCommand(tools() + " make '" + plain + "'"), 0);
        EXPECT_EQ(runCommand(tools() + " make '" + viewer + "' 2"), 0);
        path = kind == "single" ? viewer : dir + "/colr-viewer.ttc";
        if (kind != "single")
            EXPECT_EQ(runCommand(tools() + " ttc '" + path + "' '" + plain + "' '" + viewer + "'"), 0);
    }
    return path;
}

struct Layer
{
    unsigned gid, palette;
};
struct Tool
{
    std::vector<std::pair<unsigned, std::vector<Layer>>> bases;
    std::vector<QColor> palette0;
};

Tool toolDump(const std::string &path, int number)
{
    std::string out;
    EXPECT_TRUE(cachedCommandOutput("colrview-" + std::to_string(number) + path.substr(path.find_last_of('/') + 1),
                                    tools() + " dump '" + path + "' " + std::to_string(number), {path}, &out));
    Tool t;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string word;
        l >> word;
        if (word == "base") {
            unsigned gid = 0;
            char colon;
            l >> gid >> colon;
            std::vector<Layer> layers;
            unsigned g, p;
            char slash;
            while (l >> g >> slash >> p)
                layers.push_back({g, p});
            t.bases.emplace_back(gid, layers);
        } else if (word == "palette") {
            std::string index;
            l >> index;
            if (index != "0:")
                continue;
            int b, g, r, a;
            char c;
            while (l >> b >> c >> g >> c >> r >> c >> a)
                t.palette0.push_back(QColor(r, g, b, a));
        }
    }
    return t;
}

void select(OTFColrDisplay &w, const QByteArray &path, unsigned first, unsigned last)
{
    w.m_table_widget->setSelection(path.constData(), first, last);
}

// The drawn layers: one line each, glyph and colour, all at one place.
std::vector<std::pair<unsigned, QColor>> drawn(OTFColrDisplay &w)
{
    QZYNffItemText *t = w.m_text_view->itemText();
    std::vector<std::pair<unsigned, QColor>> out;
    const unsigned n = t->length(QZYNffItemText::Index());
    for (unsigned l = 0; l < n; ++l) {
        QZYNffCharacterItem *item = glyphItem(t, int(l), 0);
        if (!item) {
            ADD_FAILURE() << "line " << l << " without glyph";
            continue;
        }
        EXPECT_EQ(t->length(QZYNffItemText::Index(int(l))), 1u);
        EXPECT_EQ(item->scenePos(), QPointF(0, 0));
        EXPECT_EQ(item->settings.showflags(), 0xA6C011);
        out.emplace_back(item->gid, item->imagecolor());
    }
    return out;
}

QString titleOf(const QString &name, unsigned base, const std::vector<unsigned> &layers)
{
    QString t = QCoreApplication::applicationName() + " Color Viewer";
    if (name.isNull())
        return t;
    t += QString(" - %1 (%2)").arg(base).arg(name);
    for (unsigned g : layers)
        t += QString(", %1").arg(g);
    return t;
}

} // namespace

class OTFColrDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        viewsApp()->setFiles({});
    }
    NodeDictionary dict;
};

TEST_F(OTFColrDisplayTest, LayersAndColoursEqualFontTools)
{
    struct
    {
        const char *kind;
        unsigned font;
        const char *base;
    } cases[] = {{"single", 0, "/OTF"}, {"ttc", 1, "/TTC/OTF2"}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string path = fixture(c.kind);
        const Tool tool = toolDump(path, int(c.font));
        ASSERT_EQ(tool.bases.size(), 5u);
        ASSERT_EQ(tool.palette0.size(), 4u);
        EXPECT_EQ(tool.palette0[3], QColor(10, 20, 30, 128));
        std::unique_ptr<QZYNffOTF> f = openFont(copyOf(path, QString("colrdraw") + (c.font ? ".ttc" : ".ttf")).toStdString());
        OTFColrDisplay w;
        w.show();
        ASSERT_NE(w.colrFunction(), nullptr);
        EXPECT_EQ(w.colrFunction()->parent(), w.m_text_view->textScene()->editor());
        EXPECT_EQ(w.windowTitle(), titleOf(QString(), 0, {}));
        captureOut([&] { w.setOTF(f.get(), c.font); });
        const QByteArray records = QByteArray(c.base) + "/COLR/BaseGlyphRecords";
        EXPECT_EQ(QByteArray(w.m_table_widget->xnode.path()), records);
        // Record 0 selected and drawn.
        EXPECT_EQ(w.m_table_widget->topSelection().path, records);
        for (size_t b = 0; b < tool.bases.size(); ++b) {
            SCOPED_TRACE(b);
            select(w, records, unsigned(b), unsigned(b));
            std::vector<std::pair<unsigned, QColor>> expected;
            std::vector<unsigned> gids;
            for (const Layer &l : tool.bases[b].second) {
                // A palette index beyond palette 0 (0xFFFF) ends the drawing.
                if (l.palette >= tool.palette0.size())
                    break;
                expected.emplace_back(l.gid, tool.palette0[l.palette]);
                gids.push_back(l.gid);
            }
            EXPECT_EQ(drawn(w), expected);
            const unsigned base = tool.bases[b].first;
            QString name = f->gid2psname(zynGidNumber(base), c.font);
            if (name.isEmpty())
                name = f->gid2name(zynGidNumber(base), c.font);
            EXPECT_EQ(w.windowTitle(), titleOf(name, base, gids));
        }
        // Base 12: only its first layer, then the 0xFFFF one stops.
        select(w, records, 3, 3);
        ASSERT_EQ(drawn(w).size(), 1u);
        // Five layers, then one: exactly one line left.
        select(w, records, 4, 4);
        EXPECT_EQ(drawn(w).size(), 5u);
        EXPECT_EQ(drawn(w)[3].second, QColor(10, 20, 30, 128));
        saveShot(w, QString("otfcolrdisplay-") + c.kind);
        select(w, records, 1, 1);
        EXPECT_EQ(drawn(w).size(), 1u);
        // Several records: the lowest one.
        select(w, records, 0, 2);
        EXPECT_EQ(drawn(w).size(), tool.bases[0].second.size());
        // Layer rows of expanded record 4: only those, as lines 0 and 1.
        const QByteArray layers = records + "#4/layers";
        select(w, layers, 1, 2);
        EXPECT_EQ(drawn(w), (std::vector<std::pair<unsigned, QColor>>{
                                {tool.bases[4].second[1].gid, tool.palette0[1]},
                                {tool.bases[4].second[2].gid, tool.palette0[2]}}));
        // The layer list without a layer row: every layer.
        w.m_table_widget->setSelection(QZYNffSelection(layers.constData()));
        EXPECT_EQ(drawn(w).size(), 5u);

        // A colour of palette 0 edited redraws; another table does not.
        select(w, records, 0, 0);
        QZYNffXNode colours;
        colours.moveOP(f.get(), (QByteArray(c.base) + "/CPAL/Struct/palettes#0/colorRecords").constData());
        captureOut([&] { colours.changeListINumber(0, "red", 77, true); });
        EXPECT_EQ(drawn(w)[0].second, QColor(77, tool.palette0[0].green(), tool.palette0[0].blue(),
                                              tool.palette0[0].alpha()));
        glyphItem(w.m_text_view->itemText(), 0, 0)->changeImageColor(Qt::magenta);
        QZYNffXNode hhea;
        hhea.moveOP(f.get(), (QByteArray(c.base) + "/hhea/Struct/lineGap").constData());
        captureOut([&] { f->findNode((QByteArray(c.base) + "/hhea/Struct").constData(), 3)->changeINumber("lineGap", 12, true); });
        EXPECT_TRUE(f->changed());
        EXPECT_EQ(drawn(w)[0].second, QColor(Qt::magenta));
        if (c.font == 1) {
            // The other font's palette is not this viewer's.
            QZYNffXNode other;
            other.moveOP(f.get(), "/TTC/OTF1/CPAL/Struct/palettes#0/colorRecords");
            captureOut([&] { other.changeListINumber(0, "red", 5, true); });
            EXPECT_EQ(drawn(w)[0].second, QColor(Qt::magenta));
        }
        // A layer of 'COLR' edited redraws.
        QZYNffXNode layerList;
        layerList.moveOP(f.get(), (records + "#0/layers").constData());
        captureOut([&] { layerList.changeListINumber(0, "GID", 11, true); });
        EXPECT_EQ(drawn(w)[0].first, 11u);
        EXPECT_EQ(drawn(w)[0].second.red(), 77);
    }
}

TEST_F(OTFColrDisplayTest, FitMarginSettingsAndDamagedTables)
{
    std::unique_ptr<QZYNffOTF> f = openFont(fixture("single"), 1);
    QSize given;
    {
        OTFColrDisplay w;
        w.show();
        captureOut([&] { w.setOTF(f.get(), 0); });
        EXPECT_TRUE(w.m_text_view->refitOnResize());
        for (QSize size : {QSize(583, 575), QSize(300, 700), QSize(900, 400)}) {
            w.resize(size);
            QApplication::processEvents();
            const QRectF r = w.m_text_view->scene()->sceneRect();
            ASSERT_GT(r.width(), 0);
            const QRectF fit(r.x() - 0.05 * r.width(), r.y() - 0.05 * r.height(), 1.1 * r.width(), 1.1 * r.height());
            const QRectF shown = w.m_text_view->mapToScene(w.m_text_view->viewport()->rect()).boundingRect();
            // Within a pixel of rounding of the centred scroll position.
            const double px = 1.5 * shown.height() / w.m_text_view->viewport()->height();
            EXPECT_TRUE(shown.adjusted(-px, -px, px, px).contains(fit))
                << size.width() << " shown " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                << shown.height() << " fit " << fit.x() << "," << fit.y() << " " << fit.width() << "x" << fit.height();
            // Fitted: one side of the margin frame touches the view.
            EXPECT_TRUE(std::fabs(shown.width() - fit.width()) < 0.02 * fit.width()
                        || std::fabs(shown.height() - fit.height()) < 0.02 * fit.height())
                << size.width();
        }
        given = fittingSize(w, 500, 620);
        w.resize(given);
        w.m_splitter->setSizes({200, 380});
        QApplication::processEvents();
        w.settingsIO(QZYNSettings::Write);
    }
    OTFColrDisplay again;
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(again.size(), given);
    EXPECT_EQ(uSet.value("/display/colr/splitter0", 0).toInt(), again.m_splitter->sizes().at(0));
    EXPECT_EQ(uSet.value("/display/colr/splitter1", 0).toInt(), again.m_splitter->sizes().at(1));

    // Damaged tables: a 'COLR' whose layer list is cut, a 'CPAL' shorter
    // than its colour count; the title carries the table's note.
    const std::string bytes = readFile(fixture("single"));
    RawFont font;
    ASSERT_TRUE(parseFont(bytes, 0, &font));
    for (const char *tag : {"COLR", "CPAL"}) {
        SCOPED_TRACE(tag);
        std::vector<std::pair<std::string, std::string>> tables;
        for (const RawTable &t : font.tables) {
            std::string b = t.bytes;
            if (tagText(t.tag) == tag)
                b = b.substr(0, b.size() - 6);
            tables.emplace_back(tagText(t.tag), b);
        }
        const std::string cut = tempDir() + "/colrcut.ttf";
        ASSERT_TRUE(writeFile(cut, makeFont(tables, font.version)));
        std::unique_ptr<QZYNffOTF> d = openFont(cut, 1);
        OTFColrDisplay w;
        w.show();
        captureOut([&] { w.setOTF(d.get(), 0); });
        const Tool whole = toolDump(fixture("single"), 0);
        QZYNffXNode table;
        table.moveOP(d.get(), (std::string("/OTF/") + tag).c_str());
        const QString note = OTFDisplay::tableFailureText(table);
        size_t layers = 0;
        for (unsigned b = 0; b < 5; ++b) {
            select(w, "/OTF/COLR/BaseGlyphRecords", b, b);
            layers += drawn(w).size();
        }
        EXPECT_LT(layers, 12u);
        if (!note.isEmpty())
            EXPECT_TRUE(w.windowTitle().endsWith(" - " + note)) << w.windowTitle().toStdString();
        saveShot(w, QString("otfcolrdisplay-cut") + tag);
    }
}

} // namespace test_otfcolrdisplay
} // namespace
