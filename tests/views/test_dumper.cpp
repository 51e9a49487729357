// The node dump window on a copy of DejaVuSans: XML and text dumps, refresh
// on related edits in XML mode only, the remembered mode, lists dumped as a
// whole, closing with the file, focus signals and no temporary file left.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "qzynffdumper.h"
#include "qzynffotf.h"
#include "qzynffvalue.h"
#include "qzynlogview.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_dumper {

using namespace velmotest;

namespace {

QString shown(QZYNffDumper &d)
{
    return d.m_logview->lines().join("\n");
}

// Files of the dump template in the temporary folder.
QStringList leftovers()
{
    return QDir(QDir::tempPath()).entryList({"velmo??????"}, QDir::Files);
}

} // namespace

class DumperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        // A temporary folder of this test's own, so dumps of tests running
        // beside it do not count as left behind.
        ASSERT_TRUE(tmp.isValid());
        oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        before = leftovers();
        file = std::make_unique<QZYNffOTF>(copyFont("DejaVuSans.ttf", "dump.ttf"), 0);
    }
    void edit(const char *table, const char *field, const char *value)
    {
        file->findNode(QByteArray("/OTF/") + table + "/Struct")->changeValue(field, value, true);
    }
    // Dump files that appeared since the test began.
    QStringList left() const
    {
        QStringList out;
        for (const QString &f : leftovers())
            if (!before.contains(f))
                out << f;
        return out;
    }
    void TearDown() override
    {
        file.reset();
        if (oldTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
    }
    QTemporaryDir tmp;
    QByteArray oldTmp;
    std::unique_ptr<QZYNffOTF> file;
    QStringList before;
};

TEST_F(DumperTest, Form)
{
    NodeDictionary dict;
    QZYNffDumper d;
    EXPECT_EQ(d.objectName(), "QZYNffDumper");
    EXPECT_EQ(d.size(), QSize(629, 638));
    EXPECT_EQ(d.m_xml_checkbox->text(), "XML");
    EXPECT_FALSE(d.m_xml_checkbox->isChecked());
    EXPECT_EQ(d.m_button_save->text(), "Save As Text File ...");
    EXPECT_EQ(d.m_button_find->text(), "Find");
    d.setNode(nullptr);
    EXPECT_EQ(d.windowTitle(), "Velmo");
}

TEST_F(DumperTest, XmlDumpFollowsRelatedEdits)
{
    QZYNffDumper d;
    d.m_xml_checkbox->setChecked(true);
    d.setNode(file->findNode("/OTF/head"));
    EXPECT_TRUE(d.windowTitle().startsWith("Velmo - dump.ttf/OTF/head"));
    EXPECT_TRUE(shown(d).contains("<unitsPerEm>2048</unitsPerEm>")) << shown(d).left(400).toStdString();
    edit("head", "unitsPerEm", "1000");
    EXPECT_TRUE(shown(d).contains("<unitsPerEm>1000</unitsPerEm>"));
    d.m_logview->setText("marker", 4);
    edit("hhea", "ascender", "1900");
    EXPECT_EQ(shown(d), "marker");
    // Text mode: no edit refreshes it.
    d.m_xml_checkbox->setChecked(false);
    EXPECT_FALSE(shown(d).contains("<unitsPerEm>"));
    d.m_logview->setText("marker", 4);
    edit("head", "unitsPerEm", "1024");
    EXPECT_EQ(shown(d), "marker");
    // A node gone keeps the old text.
    d.setNode(nullptr);
    EXPECT_EQ(shown(d), "marker");
    EXPECT_TRUE(left().isEmpty()) << left().join(" ").toStdString();
}

TEST_F(DumperTest, ModeIsRememberedAndToggledByTheUser)
{
    {
        QZYNffDumper d;
        d.setNode(file->findNode("/OTF/head"));
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const QString text = shown(d);
        clickCheckBox(d.m_xml_checkbox);
        EXPECT_TRUE(d.m_xml_checkbox->isChecked());
        EXPECT_NE(shown(d), text);
        EXPECT_TRUE(shown(d).contains("<head>"));
        saveShot(d, "dumper_head_xml");
        d.settingsIO(QZYNSettings::Write);
    }
    QZYNffDumper again;
    EXPECT_TRUE(again.m_xml_checkbox->isChecked());
}

TEST_F(DumperTest, ListDumpedWhole)
{
    QZYNffDumper d;
    auto *list = qobject_cast<QZYNffList *>(file->findNode("/OTF/hmtx/List"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->load(5));
    d.setNode(list);
    EXPECT_FALSE(list->loaded());
    EXPECT_FALSE(shown(d).isEmpty());
    EXPECT_TRUE(left().isEmpty());
    // The XML dump has every element.
    ASSERT_TRUE(list->load(5));
    d.m_xml_checkbox->setChecked(true);
    EXPECT_TRUE(shown(d).contains(QString("index=\"%1\"").arg(list->count() - 1)));
}

TEST_F(DumperTest, ClosingTheFileClosesTheWindow)
{
    QPointer<QZYNffDumper> d = new QZYNffDumper;
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setNode(file->findNode("/OTF/head"));
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    file.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
}

TEST_F(DumperTest, FocusSignals)
{
    QWidget w;
    auto *d = new QZYNffDumper(&w);
    auto *other = new QLineEdit(&w);
    d->setFocusPolicy(Qt::StrongFocus);
    QSignalSpy spy(d, SIGNAL(focusChanged(bool)));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    d->setFocus();
    other->setFocus();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

} // namespace test_dumper
} // namespace
