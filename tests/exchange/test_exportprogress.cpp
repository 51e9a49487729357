// The export command's progress on a face of 65,535 glyphs (NotoSansCJK
// font 0, every box of the export dialog checked): the progress dialog
// names each file as it is written and is polled while the outline font
// file is written; Cancel after the first file leaves that file whole and
// no other file, Cancel while the first file is written leaves no file; a
// Return cancels nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "otfexpdlg.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "qzynsettings.h"
#include "rwsdata.h"
#include "testfonts.h"
#include "zerozez.h"
#include "peers.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_exportprogress {

using namespace velmotest;

QProgressDialog *shownProgress()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "ExportProgress" && w->isVisible())
            return qobject_cast<QProgressDialog *>(w);
    return nullptr;
}

int storedCharacters(const QString &path)
{
    rws_data *h = rws_alloc(0);
    if (!h)
        return -1;
    int n = -1;
    if (rws_open(h, QFile::encodeName(path).constData(), nullptr, RWBS_OPEN_READONLY) == 0)
        n = rws_number_of_characters(h);
    rws_free(&h);
    return n;
}

// Cancel clicked at the third event loop pass while the first file is
// named (from inside its write), or as soon as the second file is named.
struct Case
{
    const char *what;
    bool cancelInFirst;
};

TEST(ExportProgress, CancelOnACjkFace)
{
    const QString font = QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc"));
    if (!QFile::exists(font))
        VELMO_SKIP_WITHOUT_PEER("no NotoSansCJK-Regular.ttc");
    QZYNffOTF f(font, 0);
    QZYNffXNode h(&f);
    const char *ext[] = {"zz", "zfm", "cha", "afm", "uvs", "fea"};
    const char *keys[] = {"/directory/zyn", "/directory/zfm", "/directory/cha",
                          "/directory/afm", "/directory/uvs", "/directory/fea"};
    for (const Case &c : {Case{"after the first file", false}, Case{"within the first file", true}}) {
        SCOPED_TRACE(c.what);
        isolateSettings();
        const QString dir = QString::fromStdString(tempDir()) + "/progress-" + (c.cancelInFirst ? "in" : "after");
        ASSERT_TRUE(QDir().mkpath(dir));
        for (const char *key : keys)
            uSet.setValue(key, dir);
        QString wanted[6];
        for (int i = 0; i < 6; ++i)
            wanted[i] = dir + "/NotoSansCJK-Regular." + ext[i];
        bool allChecked = true;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<OTFExportDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            for (int i = 0; i < OTFExportDialog::FormatCount; ++i)
                allChecked = allChecked && d->formatBox(i)->isChecked() && d->formatBox(i)->isEnabled();
            for (int t = 0; t < OTFExportDialog::TableCount; ++t)
                allChecked = allChecked && d->tableBox(t)->isChecked();
            QTest::mouseClick(d->ui.m_button_box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // Every event loop pass while the export runs: the label shown and
        // how often events came while it was shown.
        QStringList labels;
        std::vector<int> polls;
        bool shot = false, clicked = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog *p = shownProgress();
            if (!p || clicked)
                return;
            if (labels.isEmpty() || labels.back() != p->labelText()) {
                labels << p->labelText();
                polls.push_back(0);
            }
            ++polls.back();
            // A Return (the export dialog's OK pressed twice) cancels nothing.
            if (labels.size() == 1 && polls.back() == 1)
                QTest::keyClick(p, Qt::Key_Return);
            if (!shot && polls.back() == 2) {
                shot = true;
                EXPECT_FALSE(saveShot(*p, "exportprogress").isEmpty());
            }
            const bool now = c.cancelInFirst ? labels.size() == 1 && polls.back() == 3 : labels.size() == 2;
            if (now) {
                clicked = true;
                QPushButton *cancel = p->findChild<QPushButton *>();
                ASSERT_NE(cancel, nullptr);
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
        watch.start();
        const std::string log = captureOut([&] { ZEROzez::Export(h, 0); });
        watch.stop();
        EXPECT_TRUE(allChecked);
        EXPECT_TRUE(clicked);
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.front(), "Writing file 1 of 6: \"NotoSansCJK-Regular.zz\" ...");
        // Events came while the outline font file was written, not only
        // before it.
        EXPECT_GE(polls.front(), 3);
        EXPECT_EQ(shownProgress(), nullptr);
        QStringList left = QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        EXPECT_EQ(left, c.cancelInFirst ? QStringList() : QStringList{"NotoSansCJK-Regular.zz"});
        if (!c.cancelInFirst) {
            ASSERT_EQ(labels.size(), 2);
            EXPECT_EQ(labels[1], "Writing file 2 of 6: \"NotoSansCJK-Regular.zfm\" ...");
            EXPECT_EQ(storedCharacters(wanted[0]), 65535);
        }
        QStringList notWritten;
        for (int i = c.cancelInFirst ? 0 : 1; i < 6; ++i)
            notWritten << wanted[i];
        const std::string note =
            "[NOTE] Export canceled by user; not written: \"" + notWritten.join("\", \"").toStdString() + "\".";
        EXPECT_NE(log.find(note), std::string::npos) << log;
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_EQ(log.find("Export ZYN++ font metadata file"), std::string::npos) << log;
    }
}

} // namespace test_exportprogress
} // namespace
