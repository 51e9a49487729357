// The table comparator on DejaVuSans.ttf, FreeSerif.otf and font 1 of
// NotoSansCJK-Regular.ttc: tab texts, column order and headers, every shown
// value of the eight tables against fontTools (compare_fields.py) and every
// green or red verdict against the equality of fontTools' values; columns
// following files opened and closed while shown (under
// QAbstractItemModelTester); an edit in another writable font turning its
// cell green and marking its file changed; the stored tab; the window
// without a font.
#include <gtest/gtest.h>

#include <QBrush>
#include <QDateTime>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <QTableView>
#include <map>
#include <sstream>

#include "modelcheck.h"
#include "otfdiffdisplay.h"
#include "qzynffotfmainnode.h"
#include "qzynsettings.h"
#include "toolviewfixture.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfdiffdisplay {

using namespace velmotest;
using namespace toolview;

namespace {

struct Field
{
    char kind;
    std::string value;
};
// (tab, name) -> value of one font.
typedef std::map<std::pair<int, std::string>, Field> Fields;

Fields toolFields(const std::string &path, int number)
{
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string out = toolOutput("comparefields-" + std::to_string(number) + "-" + name, "compare_fields.py",
                                       "'" + path + "' " + std::to_string(number), {path});
    Fields fields;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        const size_t a = line.find('|'), b = line.find('|', a + 1), c = line.find('|', b + 1);
        if (c == std::string::npos)
            continue;
        fields[{std::stoi(line.substr(0, a)), line.substr(a + 1, b - a - 1)}] = {line[b + 1], line.substr(c + 1)};
    }
    EXPECT_FALSE(fields.empty()) << path;
    return fields;
}

// Does the cell text show the fontTools value?
bool shows(const QString &text, const Field &f)
{
    switch (f.kind) {
    case 'i': {
        bool ok = false;
        const qlonglong v = text.startsWith("0x") ? text.mid(2).toLongLong(&ok, 16) : text.toLongLong(&ok);
        return ok && v == std::stoll(f.value);
    }
    case 'f': {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok && std::fabs(v - std::stod(f.value)) < 0.0005;
    }
    case 's': {
        QString t = text;
        if (t.size() >= 2 && t.startsWith('\'') && t.endsWith('\''))
            t = t.mid(1, t.size() - 2);
        return t == QString::fromStdString(f.value);
    }
    default:
        return text == QString::fromStdString(f.value);
    }
}

bool sameValue(const Field &a, const Field &b)
{
    if (a.kind == 'f' || b.kind == 'f')
        return std::fabs(std::stod(a.value) - std::stod(b.value)) < 0.0005;
    return a.value == b.value;
}

QStringList headers(QAbstractItemModel *m)
{
    QStringList out;
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

} // namespace

class OTFDiffDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        viewsApp()->setFiles({});
        // The tab texts are the node dictionary's descriptions in the
        // program's English texts.
        ASSERT_TRUE(english.load(":/velmo_en"));
        QCoreApplication::installTranslator(&english);
        dict.reset(new NodeDictionary);
    }
    void TearDown() override
    {
        dict.reset();
        QCoreApplication::removeTranslator(&english);
    }
    QTranslator english;
    std::unique_ptr<NodeDictionary> dict;
};

TEST_F(OTFDiffDisplayTest, ValuesAndVerdictsEqualFontTools)
{
    const std::string dejavu = fontPath("DejaVuSans.ttf"), serif = fontPath("FreeSerif.otf"),
                      cjk = fontPath("NotoSansCJK-Regular.ttc");
    std::unique_ptr<QZYNffOTF> a = openFont(dejavu, 1), b = openFont(serif, 1), c = openFont(cjk, 1);
    viewsApp()->setFiles({a.get(), b.get(), c.get()});
    // The columns: the window's font, then every font in file list order.
    std::vector<Fields> fields = {toolFields(cjk, 1), toolFields(dejavu, 0), toolFields(serif, 0)};
    QStringList expectedHeaders = {"NotoSansCJK-Regular.ttc#1", "DejaVuSans.ttf", "FreeSerif.otf"};
    const int cjkFonts = c->fontCollectionCount();
    ASSERT_GT(cjkFonts, 2);
    for (int i = 0; i < cjkFonts; ++i)
        if (i != 1) {
            fields.push_back(toolFields(cjk, i));
            expectedHeaders << QString("NotoSansCJK-Regular.ttc#%1").arg(i);
        }
    expectedHeaders << "Description";

    OTFDiffDisplay w;
    auto tester = checkModel(&w.diffModel());
    w.show();
    EXPECT_EQ(w.windowTitle(), QCoreApplication::applicationName() + " Table Comparator");
    EXPECT_EQ(w.m_diff_table->model()->rowCount(), 0);
    captureOut([&] { w.setFontinfo(c.get(), 1); });
    EXPECT_EQ(w.windowTitle(),
              QCoreApplication::applicationName() + " Table Comparator - NotoSansCJK-Regular.ttc (read only)");
    const QStringList tabs = {"'head' entries", "'hhea' entries", "'vhea' entries", "'OS/2' entries",
                              "'maxp' entries", "'post' header", "'CFF ' top dictionary", "'PCLT' entries"};
    ASSERT_EQ(w.m_table_tabbar->count(), 8);
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(w.m_table_tabbar->tabText(t), tabs[t]);
    const char *tags[8] = {"head", "hhea", "vhea", "OS/2", "maxp", "post", "CFF ", "PCLT"};
    QAbstractItemModel *m = w.m_diff_table->model();
    int checked = 0, green = 0, red = 0;
    for (int t = 0; t < 8; ++t) {
        SCOPED_TRACE(tags[t]);
        captureOut([&] { w.m_table_tabbar->setCurrentIndex(t); });
        EXPECT_EQ(headers(m), expectedHeaders);
        for (int r = 0; r < m->rowCount(); ++r) {
            const std::string name = m->headerData(r, Qt::Vertical).toString().toStdString();
            bool known = false;
            for (const Fields &f : fields)
                known = known || f.count({t, name});
            for (int col = 0; col < int(fields.size()); ++col) {
                SCOPED_TRACE(name + " in " + expectedHeaders[col].toStdString());
                const QString text = m->index(r, col).data().toString();
                auto it = fields[size_t(col)].find({t, name});
                if (it != fields[size_t(col)].end()) {
                    EXPECT_TRUE(shows(text, it->second)) << text.toStdString() << " != " << it->second.value;
                    ++checked;
                } else if (known) {
                    EXPECT_TRUE(text.isEmpty() || text.endsWith("list entries") || text.endsWith("child nodes"))
                        << text.toStdString();
                }
                if (col == 0)
                    continue;
                auto base = fields[0].find({t, name});
                if (base == fields[0].end() || it == fields[size_t(col)].end())
                    continue;
                const QColor colour = m->index(r, col).data(Qt::BackgroundRole).value<QBrush>().color();
                const bool equal = sameValue(base->second, it->second);
                EXPECT_EQ(colour, equal ? QColor(Qt::green) : QColor(Qt::red));
                ++(equal ? green : red);
            }
        }
    }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(green, 500);
    EXPECT_GT(red, 50);
    saveShot(w, "otfdiffdisplay-cjk");

    // A file closed and opened again while shown: its column goes and comes
    // back at the end of the list.
    captureOut([&] { w.m_table_tabbar->setCurrentIndex(1); });
    captureOut([&] { viewsApp()->setFiles({a.get(), c.get()}); });
    EXPECT_FALSE(headers(m).contains("FreeSerif.otf"));
    EXPECT_EQ(headers(m).size(), expectedHeaders.size() - 1);
    captureOut([&] { viewsApp()->setFiles({a.get(), c.get(), b.get()}); });
    EXPECT_EQ(headers(m).at(headers(m).size() - 2), "FreeSerif.otf");
    b.reset();
    viewsApp()->setFiles({a.get(), c.get()});
    EXPECT_EQ(headers(m).size(), expectedHeaders.size() - 1);
}

TEST_F(OTFDiffDisplayTest, EditInAnotherFontTurnsGreenAndStoredTab)
{
    const QString path = copyFont("FreeSerif.otf", "compareedit.otf");
    std::unique_ptr<QZYNffOTF> own = openFont(copyFont("DejaVuSans.ttf", "compareown.ttf").toStdString(), 2);
    std::unique_ptr<QZYNffOTF> other = openFont(path.toStdString(), 2);
    viewsApp()->setFiles({own.get()});
    {
        OTFDiffDisplay w;
        captureOut([&] { w.setFontinfo(own.get(), 0); });
        // One font alone: its column and "Description", in the base colour.
        EXPECT_EQ(headers(w.m_diff_table->model()), QStringList({"compareown.ttf", "Description"}));
        EXPECT_EQ(w.windowTitle(), QCoreApplication::applicationName() + " Table Comparator - compareown.ttf");
    }
    OTFDiffDisplay w;
    auto tester = checkModel(&w.diffModel());
    w.show();
    captureOut([&] { w.setFontinfo(own.get(), 0); });
    // Opening a file adds its column at once.
    captureOut([&] { viewsApp()->setFiles({own.get(), other.get()}); });
    QAbstractItemModel *m = w.m_diff_table->model();
    EXPECT_EQ(headers(m), QStringList({"compareown.ttf", "compareedit.otf", "Description"}));
    captureOut([&] { w.m_table_tabbar->setCurrentIndex(1); });
    int row = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->headerData(r, Qt::Vertical).toString() == "ascender")
            row = r;
    ASSERT_GE(row, 0);
    const QModelIndex cell = m->index(row, 1);
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_TRUE(m->flags(cell) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(row, 2)) & Qt::ItemIsEnabled);
    // The user types the own font's value into the other font's cell.
    w.m_diff_table->setCurrentIndex(cell);
    w.m_diff_table->edit(cell);
    QWidget *editor = QApplication::focusWidget();
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line) {
        line->selectAll();
        QTest::keyClicks(line, "1901");
        captureOut([&] { QTest::keyClick(line, Qt::Key_Return); });
    } else {
        captureOut([&] { m->setData(cell, "1901", Qt::EditRole); });
    }
    EXPECT_EQ(m->index(row, 1).data().toString(), "1901");
    EXPECT_EQ(m->index(row, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::green));
    EXPECT_TRUE(other->changed());
    EXPECT_FALSE(own->changed());
    // The tab is stored; a value beyond the tabs leaves a new window on tab 0.
    captureOut([&] { w.m_table_tabbar->setCurrentIndex(4); });
    w.settingsIO(QZYNSettings::Write);
    {
        OTFDiffDisplay again;
        EXPECT_EQ(again.m_table_tabbar->currentIndex(), 4);
        EXPECT_EQ(again.m_diff_table->model()->rowCount(), 0);
    }
    uSet.setValue("/display/otfdiff/itable", 9);
    OTFDiffDisplay beyond;
    EXPECT_EQ(beyond.m_table_tabbar->currentIndex(), 0);
    viewsApp()->setFiles({});
}

} // namespace test_otfdiffdisplay
} // namespace
