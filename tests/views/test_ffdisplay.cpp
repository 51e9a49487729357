// The display window base on real font files: the close question answered
// through the modal handler, the save of every command (its question when
// another program or instance changed the file, its box when the save
// fails), captions and titles, the collection, file and
// encoding combos, line spacing, index lists and the value bindings.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "qttesthelpers.h"
#include "qzynffdisplay.h"
#include "qzynffmediator.h"
#include "qzynfffont.h"
#include "qzynffotf.h"
#include "qzynffvalue.h"
#include "qzynmodal.h"
#include "modalanswers.h"
#include "viewsapp.h"

// Calls the display base's static helpers, and a few windows of it, on real fonts, while a modal
// handler stands in for the user. In the save tests the units per em in the head table tells whose
// write is on disk: touch sets it in a node's memory, changeOnDisk lets a second node write 512,
// and unitsPerEmOf reads the file back through a fresh node. The order is open, edit, change on
// disk, save, since a node can only notice a change made after it opened the file. The tests share
// the application's file list, which the fixture empties before and after each of them.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ffdisplay {

using namespace velmotest;

namespace {

QZYNApplication *app()
{
    return QZYNApplication::instance();
}

// Edits the node in memory only; nothing reaches the disk until a save. The ASSERT ends just this
// helper when it fails, so a caller that must not go on has to look at HasFatalFailure itself.
void touch(QZYNffFile &f, const char *unitsPerEm = "1000")
{
    f.findNode("/OTF/head/Struct")->changeValue("unitsPerEm", unitsPerEm, true);
    ASSERT_TRUE(f.changed());
}

// The units per em of the font file at path as our reader reads it.
int unitsPerEmOf(const QString &path)
{
    int units = 0;
    // A new node for each call, so the number comes from the disk and not from the unsaved edits
    // of a node under test.
    captureOut([&] { units = QZYNffOTF(path, 0).findINumber("/OTF/head/Struct/unitsPerEm"); });
    return units;
}

// How another writer changes the font file at path: another instance's
// save, a rewrite in place (the same file), a new file renamed over it, a
// truncation. Each leaves a font of 512 units per em, the truncation a
// half of one.
enum class Writer { Instance, InPlace, Rename, Truncate };

// Every way starts from a second node holding 512. Instance saves it straight over path, InPlace
// and Rename save it beside path first, and Truncate drops the edit and cuts the file that is
// there. The ASSERTs need a void function, so failure is reported through the test's state and not
// by a return value.
void changeOnDisk(const QString &path, Writer how)
{
    QZYNffOTF other(path, 0);
    touch(other, "512");
    // Beside path and not in another folder, because a rename works only within one file system.
    const QString made = path + ".other.ttf";
    switch (how) {
    case Writer::Instance:
        ASSERT_EQ(other.saveAs(path), 1);
        return;
    case Writer::Truncate: {
        QFile f(path);
        ASSERT_TRUE(f.resize(f.size() / 2));
        return;
    }
    case Writer::InPlace:
    case Writer::Rename:
        ASSERT_EQ(other.saveAs(made), 1);
        break;
    }
    if (how == Writer::Rename) {
        // Puts another file under the same name, where the in-place writer below keeps the file
        // and changes its content.
        ASSERT_EQ(std::rename(QFile::encodeName(made).constData(), QFile::encodeName(path).constData()), 0);
        return;
    }
    // All bytes are in memory before path is opened, as Truncate empties it at once.
    const QByteArray bytes = QByteArray::fromStdString(readFile(made.toStdString()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
    // The count written is compared too, so a short write does not pass for a whole font.
    ASSERT_EQ(f.write(bytes), bytes.size());
    // Closing flushes what QFile still buffers; the caller reads path right after this.
    f.close();
    QFile::remove(made);
}

} // namespace

// Some tests put the addresses of nodes on their own stack into the application's file list. Those
// nodes die with the test body, before TearDown, so the list is emptied there and no later test
// meets a dead pointer.
class FFDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        viewsApp()->setFiles({});
    }
    void TearDown() override { viewsApp()->setFiles({}); }
};

// One node goes through the answers in a fixed order: Cancel and No leave it changed, so Yes still
// has something to save at the end. Each answer has a block and a ModalAnswers of its own, so the
// requests counted are those of that step.
TEST_F(FFDisplayTest, SaveRequest)
{
    const QString path = copyFont("DejaVuSans.ttf", "save.ttf");
    QZYNffOTF f(path, 0);
    {
        ModalAnswers a(QMessageBox::Yes);
        EXPECT_TRUE(QZYNffDisplay::saveRequest(&f, nullptr));
        EXPECT_TRUE(a.requests.empty()); // unchanged: no question
        EXPECT_TRUE(QZYNffDisplay::saveRequest(nullptr, nullptr));
    }
    touch(f);
    {
        ModalAnswers a(QMessageBox::Cancel);
        EXPECT_FALSE(QZYNffDisplay::saveRequest(&f, nullptr));
        ASSERT_EQ(a.requests.size(), 1u);
        EXPECT_EQ(a.requests[0].title, "File Close");
        EXPECT_EQ(a.requests[0].text, QString("Save changes to file \"%1\"?").arg(path));
        EXPECT_EQ(a.requests[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_TRUE(f.changed());
    }
    {
        ModalAnswers a(QMessageBox::No);
        EXPECT_TRUE(QZYNffDisplay::saveRequest(&f, nullptr));
        // No lets the close go on but does not clear the changed mark; only the Yes below does, by
        // saving.
        EXPECT_TRUE(f.changed());
    }
    {
        ModalAnswers a(QMessageBox::Yes);
        EXPECT_TRUE(QZYNffDisplay::saveRequest(&f, nullptr));
        EXPECT_FALSE(f.changed());
    }
    // Read by a new node, since f would show 1000 even if nothing had been written.
    QZYNffOTF reread(path, 0);
    EXPECT_EQ(reread.findINumber("/OTF/head/Struct/unitsPerEm"), 1000);
}

TEST_F(FFDisplayTest, FailedSaveKeepsTheFileOpen)
{
    // A folder for this font alone, so that it can be removed without touching other files of the
    // test.
    const QString dir = QString::fromStdString(tempDir()) + "/gone";
    QDir().mkpath(dir);
    const QString path = dir + "/font.ttf";
    writeFile(path.toStdString(), readFile(fontPath("DejaVuSans.ttf")));
    QZYNffOTF f(path, 0);
    touch(f);
    // The folder goes away while the question is open.
    std::vector<QZYNModal::Request> asked;
    // The request is stored before the size is looked at, so size 1 means the first one, the close
    // question. The folder is removed before Yes is returned, and the save that follows finds no
    // place to write. The second request, the failure box, gets Ok.
    QZYNModal::setHandler([&](const QZYNModal::Request &r) {
        asked.push_back(r);
        if (asked.size() == 1)
            QDir(dir).removeRecursively();
        QZYNModal::Answer a;
        a.button = asked.size() == 1 ? QMessageBox::Yes : QMessageBox::Ok;
        return a;
    });
    bool closing = true;
    // The log is sent to stdout inside the capture and closed before it ends, so the error line
    // lands in the string searched below.
    const std::string log = captureOut([&] {
        velmotest::logToStdout();
        closing = QZYNffDisplay::saveRequest(&f, nullptr);
        app()->closeLog(stdout);
    });
    // The handler refers to locals of this test, so it must be gone before they are.
    QZYNModal::setHandler(nullptr);
    EXPECT_FALSE(closing);
    // A Cancel makes saveRequest return false as well; this flag tells that here it was the save
    // that failed.
    EXPECT_TRUE(QZYNffDisplay::saveRequestFailed());
    EXPECT_NE(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_TRUE(f.changed());
    // The question, then the box of the failure: the file and the reason.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].text.startsWith("Save changes"));
    EXPECT_EQ(asked[1].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(asked[1].title, "File Save");
    EXPECT_TRUE(asked[1].text.contains(path)) << asked[1].text.toStdString();
    // The expected reason is asked from the system, as its wording depends on platform and locale;
    // ENOENT is what a missing folder gives.
    EXPECT_TRUE(asked[1].text.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << asked[1].text.toStdString();
}

// Two file nodes on one copy of a font (as two instances of the program
// hold it), or one whose file another program writes: in place, by a new
// file renamed over it, by a truncation. The save of the node that did not
// write last asks, naming the file; Cancel writes nothing, Overwrite writes
// the font as the node holds it, and the next save asks nothing more.
TEST_F(FFDisplayTest, ASaveOverAnotherWritersFileAsksFirst)
{
    const struct
    {
        const char *name;
        Writer how;
    } writers[] = {{"another instance", Writer::Instance},
                   {"in place", Writer::InPlace},
                   {"by rename", Writer::Rename},
                   {"by truncation", Writer::Truncate}};
    for (const auto &w : writers) {
        SCOPED_TRACE(w.name);
        const QString path = copyFont("DejaVuSans.ttf", std::string("two-") + w.name + ".ttf");
        // Held by a pointer because the node is made inside the captured call and has to outlive
        // it.
        std::unique_ptr<QZYNffOTF> mine;
        captureOut([&] { mine.reset(new QZYNffOTF(path, 0)); });
        // From here the two sides differ: 1000 in this node's memory, 512 or half a font on disk.
        touch(*mine);
        captureOut([&] { changeOnDisk(path, w.how); });
        // A failed ASSERT in touch or changeOnDisk ended only that helper; without this the loop
        // would go on with a file nobody changed.
        if (HasFatalFailure())
            return;
        // Kept as bytes and not as a units per em, since the truncated file is no whole font to
        // read a number from.
        const std::string theirs = readFile(path.toStdString());
        {
            ModalAnswers a(QMessageBox::Cancel);
            // Starts at -1, so that the 0 of a cancelled save and the 1 of a done one are surely
            // values saveFile returned.
            int status = -1;
            captureOut([&] { status = QZYNffDisplay::saveFile(mine.get(), nullptr); });
            EXPECT_EQ(status, 0);
            ASSERT_EQ(a.requests.size(), 1u);
            const QZYNModal::Request &q = a.requests[0];
            EXPECT_EQ(q.kind, QZYNModal::Request::Question);
            EXPECT_EQ(q.title, "File Save");
            EXPECT_TRUE(q.text.contains("\"" + path + "\" was changed by another program")) << q.text.toStdString();
            // Yes and Save are only carriers here: the user reads "Overwrite" and "Save As..." on
            // them. Cancel is the default, so a hasty Return key writes nothing.
            EXPECT_EQ(q.buttons, QMessageBox::Yes | QMessageBox::Save | QMessageBox::Cancel);
            EXPECT_EQ(q.defaultButton, QMessageBox::Cancel);
            ASSERT_EQ(q.buttonTexts.size(), 2u);
            EXPECT_EQ(q.buttonTexts[0].second, "Overwrite");
            EXPECT_EQ(q.buttonTexts[1].second, "Save As...");
        }
        // Compared inside EXPECT_TRUE, as EXPECT_EQ would print two whole fonts on a failure.
        EXPECT_TRUE(readFile(path.toStdString()) == theirs) << "written without being told";
        EXPECT_TRUE(mine->changed());
        {
            ModalAnswers a(QMessageBox::Yes);
            int status = -1;
            captureOut([&] { status = QZYNffDisplay::saveFile(mine.get(), nullptr); });
            EXPECT_EQ(status, 1);
            EXPECT_EQ(a.requests.size(), 1u);
        }
        // 1000 and not 512: the node writes its own font whole, over the truncated file too.
        EXPECT_EQ(unitsPerEmOf(path), 1000);
        touch(*mine, "2048");
        {
            // Cancel is the telling answer here: if the question came again, the status would be 0
            // and the disk would stay at 1000 instead of 2048.
            ModalAnswers a(QMessageBox::Cancel);
            int status = -1;
            captureOut([&] { status = QZYNffDisplay::saveFile(mine.get(), nullptr); });
            EXPECT_EQ(status, 1);
            EXPECT_TRUE(a.requests.empty());
        }
        EXPECT_EQ(unitsPerEmOf(path), 2048);
    }
}

// "Save As..." puts the font under the name the user gives; the file the
// other writer made stays.
TEST_F(FFDisplayTest, AChangedFileCanBeLeftForAnotherName)
{
    const QString path = copyFont("DejaVuSans.ttf", "left.ttf");
    const QString other = QString::fromStdString(tempDir()) + "/taken-elsewhere.ttf";
    std::unique_ptr<QZYNffOTF> mine;
    captureOut([&] { mine.reset(new QZYNffOTF(path, 0)); });
    touch(*mine);
    captureOut([&] { changeOnDisk(path, Writer::Instance); });
    // Two requests come in turn and are told apart by kind: the question about the changed file
    // gets Save, which leads to the request for a name, and that gets the other path.
    ModalAnswers a([&](const QZYNModal::Request &r) {
        return r.kind == QZYNModal::Request::SaveFileName ? filesAnswer({other}) : buttonAnswer(QMessageBox::Save);
    });
    int status = -1;
    captureOut([&] { status = QZYNffDisplay::saveFile(mine.get(), nullptr); });
    EXPECT_EQ(status, 1);
    ASSERT_EQ(a.requests.size(), 2u);
    EXPECT_EQ(a.requests[1].kind, QZYNModal::Request::SaveFileName);
    // The node moves to the new name, so later saves go there and no longer to the file of the
    // other writer.
    EXPECT_EQ(mine->filePath(), other);
    EXPECT_FALSE(mine->changed());
    EXPECT_EQ(unitsPerEmOf(path), 512);
    EXPECT_EQ(unitsPerEmOf(other), 1000);
}

// A file nobody else wrote saves without a question, and its size, time
// and file tell so without a read of it; a file only touched (its bytes the
// same) is read once to tell, and saves without a question too.
TEST_F(FFDisplayTest, AnUnchangedFileSavesWithoutAQuestion)
{
    const QString path = copyFont("DejaVuSans.ttf", "unchanged.ttf");
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(path, 0)); });
    // Cancel stands ready for all three saves, so any question would both be counted and stop the
    // save.
    ModalAnswers a(QMessageBox::Cancel);
    // The second round matters: after its own first save the node must know the file it wrote, or
    // it would take that for another writer's.
    for (const char *units : {"1000", "512"}) {
        touch(*f, units);
        int status = -1;
        captureOut([&] { status = QZYNffDisplay::saveFile(f.get(), nullptr); });
        EXPECT_EQ(status, 1);
        EXPECT_EQ(unitsPerEmOf(path), std::atoi(units));
    }
    EXPECT_TRUE(a.requests.empty());
    EXPECT_EQ(f->diskComparisons(), 0);
    // The same bytes, another time.
    const std::string bytes = readFile(path.toStdString());
    // Removed and written anew, so the file on disk is a later one although its bytes are equal.
    QFile::remove(path);
    writeFile(path.toStdString(), bytes);
    touch(*f, "256");
    int status = -1;
    captureOut([&] { status = QZYNffDisplay::saveFile(f.get(), nullptr); });
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(a.requests.empty());
    // The count was 0 after the first two saves, so this one comparison belongs to the third.
    EXPECT_EQ(f->diskComparisons(), 1);
    EXPECT_EQ(unitsPerEmOf(path), 256);
}

TEST_F(FFDisplayTest, ReadOnlySaveRequest)
{
    // The shared test font itself and not a copy, opened read only with the 1 below. The edit
    // lives in memory alone, and no answer may write it.
    const QString path = QString::fromStdString(fontPath("DejaVuSans.ttf"));
    QZYNffOTF f(path, 1);
    touch(f);
    {
        ModalAnswers a(QMessageBox::Cancel);
        EXPECT_FALSE(QZYNffDisplay::saveRequest(&f, nullptr));
        ASSERT_EQ(a.requests.size(), 1u);
        EXPECT_EQ(a.requests[0].text, QString("Discard changes to read only file \"%1\"?").arg(path));
        // No Yes or No here: with nothing to save, the choice is only between dropping the edits
        // and staying.
        EXPECT_EQ(a.requests[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
    ModalAnswers a(QMessageBox::Ok);
    EXPECT_TRUE(QZYNffDisplay::saveRequest(&f, nullptr));
    EXPECT_TRUE(f.changed()); // nothing saved
}

TEST_F(FFDisplayTest, CaptionsAndTitles)
{
    NodeDictionary dict;
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "font.otf"), 0);
    QZYNffXNode h;
    h.moveOP(&f, "/OTF/head");
    const QString d = QZYNff::nodeDescription(h.node());
    // With an empty description the caption checks below would say nothing about it.
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(QZYNffDisplay::nodeWindowCaption(h), "Velmo - font.otf/OTF/head - " + d);
    QZYNffXNode empty;
    EXPECT_TRUE(QZYNffDisplay::nodeWindowCaption(empty).startsWith("Velmo"));

    QZYNffOTF ro(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    h.moveOP(&ro, "/OTF/head");
    // The caption joins "(read only)" to the file name without a space, while windowTitle below
    // puts one before it; both forms are expected as they are.
    EXPECT_EQ(QZYNffDisplay::nodeWindowCaption(h), "Velmo - DejaVuSans.ttf(read only)/OTF/head - " + d);

    // 0xFFFFFFFF means no glyph, so the title ends with the file; the call with 36 further down
    // adds the number and the glyph's name.
    EXPECT_EQ(QZYNffDisplay::windowTitle("Glyphs", &f, 0xFFFFFFFFu), "Velmo Glyphs - font.otf");
    EXPECT_EQ(QZYNffDisplay::windowTitle("", nullptr, 0xFFFFFFFFu), "Velmo - no file");
    EXPECT_EQ(QZYNffDisplay::windowTitle("", &ro, 0xFFFFFFFFu), "Velmo - DejaVuSans.ttf (read only)");
    const QString name = f.gid2name(zynGidNumber(36), 0);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(QZYNffDisplay::windowTitle("Glyph", &f, 36), "Velmo Glyph - font.otf - 36 - " + name);

    QZYNffDisplay w;
    w.updateDisplayTitle("Viewer", &ro);
    EXPECT_EQ(w.windowTitle(), "Velmo Viewer - DejaVuSans.ttf (read only)");
    w.updateDisplayTitle("", nullptr);
    // With neither a name nor a file the window keeps the space after "Velmo", unlike the static
    // windowTitle, which says "no file".
    EXPECT_EQ(w.windowTitle(), "Velmo ");
}

TEST_F(FFDisplayTest, FontCollectionCombo)
{
    QWidget parent;
    auto *box = new QComboBox(&parent);
    auto *label = new QLabel("Font", &parent);
    QZYNffOTF ttc(QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc")), 1);
    QZYNffDisplay::initFontCollectionCombo(box, label, &ttc, 3);
    EXPECT_EQ(box->count(), 10);
    EXPECT_EQ(box->currentIndex(), 3);
    // isHidden tells what was set on the widget itself; isVisible would be false in any case under
    // a parent that is never shown.
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(label->isHidden());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->itemText(0), ttc.fontCollectionName(0));
    // The tool tip names every face by its family and style.
    const QStringList faces = box->toolTip().split('\n');
    ASSERT_EQ(faces.size(), 10) << box->toolTip().toStdString();
    EXPECT_EQ(faces[0].toStdString(), ttc.fontCollectionName(0).toStdString() + ": Noto Sans CJK JP Regular");
    EXPECT_EQ(faces[9].toStdString(), ttc.fontCollectionName(9).toStdString() + ": Noto Sans Mono CJK HK Regular");
    // An index with no face behind it, the no-index value here and 12 of ten faces below, selects
    // the first face.
    QZYNffDisplay::initFontCollectionCombo(box, label, &ttc, 0xFFFFFFFFu);
    EXPECT_EQ(box->currentIndex(), 0);
    QZYNffDisplay::initFontCollectionCombo(box, label, &ttc, 12);
    EXPECT_EQ(box->currentIndex(), 0);

    QZYNffOTF sans(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    // The same box is used again, so entries or a tool tip left from the collection would show up
    // here.
    QZYNffDisplay::initFontCollectionCombo(box, label, &sans, 0);
    EXPECT_EQ(box->count(), 0);
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->toolTip(), "");
}

TEST_F(FFDisplayTest, FileCombo)
{
    QZYNffOTF a(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    QZYNffOTF b(QString::fromStdString(fontPath("DejaVuSerif.ttf")), 1);
    viewsApp()->setFiles({&a, &b});
    QComboBox box;
    QZYNffDisplay::initFileCombo(&box, false);
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(1), "DejaVuSerif.ttf");
    EXPECT_EQ(QZYNffDisplay::comboFileNode(&box, -1), &a);
    EXPECT_EQ(QZYNffDisplay::setComboFileNode(&box, &b), 1);
    EXPECT_EQ(QZYNffDisplay::comboFileNode(&box), &b);
    // A position past the end gives null and not the last file.
    EXPECT_EQ(QZYNffDisplay::comboFileNode(&box, 5), nullptr);
    // The current text is kept on refilling.
    QZYNffDisplay::initFileCombo(&box, true);
    // With true the entries are full paths, with false bare file names.
    EXPECT_EQ(box.itemText(0), a.filePath());
    QZYNffDisplay::initFileCombo(&box, false);
    // The second file is chosen again because the entries changed their form in between. The
    // refill below has the same form, so it has to come back to row 1 and not to row 0.
    QZYNffDisplay::setComboFileNode(&box, &b);
    QZYNffDisplay::initFileCombo(&box, false);
    EXPECT_EQ(box.currentIndex(), 1);
    // After a file left the list a stored position may be past its end.
    viewsApp()->setFiles({&a});
    // The box still has two rows with the second one current, while the list has one file left;
    // the stale row must give null.
    EXPECT_EQ(QZYNffDisplay::comboFileNode(&box), nullptr);
    EXPECT_EQ(QZYNffDisplay::setComboFileNode(&box, &b), -1);
    EXPECT_EQ(QZYNffDisplay::getFileNodeByPath(a.filePath()), &a);
    EXPECT_EQ(QZYNffDisplay::getFileNodeByPath(b.filePath()), nullptr);
}

TEST_F(FFDisplayTest, FontsLineSpacingAndLabels)
{
    double h = 0, v = 0;
    QZYNffDisplay::getHVLineSpacing(nullptr, 0, h, v);
    // Without a file both spacings fall back to 1.333.
    EXPECT_DOUBLE_EQ(h, 1.333);
    EXPECT_DOUBLE_EQ(v, 1.333);
    EXPECT_FALSE(QZYNffDisplay::getAppSingleFontInfo(nullptr, nullptr, nullptr, nullptr));
    double upm = 0;
    // A pointer to nothing, never followed here; it only shows that the call sets it to null when
    // the list has no file.
    QZYNffFile *file = reinterpret_cast<QZYNffFile *>(1);
    EXPECT_FALSE(QZYNffDisplay::getAppSingleFontInfo(&file, nullptr, nullptr, &upm));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(upm, 1000.0);

    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    viewsApp()->setFiles({&f});
    QZYNffDisplay::getHVLineSpacing(&f, 0, h, v);
    const double y0 = f.findINumber("/OTF/head/Struct/yMin"), y1 = f.findINumber("/OTF/head/Struct/yMax");
    const double x0 = f.findINumber("/OTF/head/Struct/xMin"), x1 = f.findINumber("/OTF/head/Struct/xMax");
    // The first spacing comes from the height of the font's box and the second from its width,
    // each with 5 percent added and divided by the units per em: a box 2048 units high gives 1.05.
    EXPECT_NEAR(h, (y1 - y0) * 1.05 / 2048, 1e-9);
    EXPECT_NEAR(v, (x1 - x0) * 1.05 / 2048, 1e-9);
    QZYNffFont *font = nullptr;
    // Starts at 7 so that the 0 expected below must have been written by the call.
    unsigned index = 7;
    EXPECT_TRUE(QZYNffDisplay::getAppSingleFontInfo(&file, &index, &font, &upm));
    EXPECT_EQ(file, &f);
    EXPECT_EQ(index, 0u);
    EXPECT_NE(font, nullptr);
    EXPECT_EQ(upm, 2048.0);

    QLabel gid;
    QZYNffDisplay::initGidLabel(&gid, &f, 0);
    EXPECT_EQ(gid.text(), f.codeGIDListName(0, QZYNff::NoIndex) + ":");
    QZYNffDisplay::initGidLabel(&gid, nullptr, 0);
    EXPECT_TRUE(gid.text().isEmpty());

    QComboBox enc;
    QZYNffDisplay::initFontEncodingCombo(enc, &f, 0, QString(), 0);
    ASSERT_GE(enc.count(), 1);
    EXPECT_EQ(enc.itemText(0), f.encodingName(0, QZYNff::NoIndex));
    // Entry 0 is the one named by NoIndex and the file's own encodings follow, so three encodings
    // make four entries.
    EXPECT_EQ(enc.count(), 1 + f.encodingCount(0));
}

TEST_F(FFDisplayTest, AscenderDescenderLabels)
{
    QString t[3];
    QZYNffDisplay::ascDscLabelStrings(t, QZYNff::OTFFile);
    EXPECT_EQ(t[0], "hhea asc/dsc");
    EXPECT_EQ(t[1], "typo asc/dsc");
    EXPECT_EQ(t[2], "win asc/dsc");
    QWidget w;
    auto *a = new QCheckBox(&w), *b = new QCheckBox(&w);
    auto *c = new QLabel(&w);
    // Checked beforehand, to see that hiding a box also clears it; a hidden box left checked would
    // still count as on.
    b->setChecked(true);
    QWidget *widgets[3] = {a, b, c};
    QZYNffDisplay::initAscDscWidgets(widgets, QZYNff::ZqFile);
    EXPECT_EQ(a->text(), "Font Metrics");
    EXPECT_FALSE(a->isHidden());
    EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(c->isHidden());
    // A null entry is skipped. The third label, hidden by the call before, has to come back with
    // its text.
    QObject *objects[3] = {a, nullptr, c};
    QZYNffDisplay::initAscDscObjects(objects, QZYNff::TTCFile);
    EXPECT_EQ(c->text(), "win asc/dsc");
    EXPECT_FALSE(c->isHidden());
}

TEST_F(FFDisplayTest, IndexListsAndNumbers)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    QZYNffList *list = qobject_cast<QZYNffList *>(f.findNode("/OTF/hmtx/List"));
    ASSERT_NE(list, nullptr);
    // The 99 must go: a fill replaces what the vector holds, as the size check below shows.
    std::vector<unsigned> v = {99};
    QZYNffDisplay::fillIndexList(v, list, "advanceWidth", false);
    ASSERT_EQ(v.size(), list->count());
    // The list stands on one element at a time, so element 3 is loaded before its width is read
    // for the comparison.
    list->load(3);
    EXPECT_EQ(v[3], unsigned(list->findINumber("advanceWidth")));
    QZYNffDisplay::fillIndexList(v, list, "advanceWidth", true);
    EXPECT_EQ(v.size(), 2u * list->count());
    // It stood on element 3 before this fill; afterwards no element is loaded, so a caller that
    // needs one has to load it again.
    EXPECT_FALSE(list->loaded());
    // A node that is no list gives one number, either its own with no field named or that of the
    // named field, as in the next call.
    QZYNffDisplay::fillIndexList(v, f.findNode("/OTF/head/Struct/unitsPerEm"), nullptr, false);
    EXPECT_EQ(v, std::vector<unsigned>{2048});
    QZYNffDisplay::fillIndexList(v, f.findNode("/OTF/head/Struct"), "unitsPerEm", false);
    EXPECT_EQ(v, std::vector<unsigned>{2048});

    QZYNValidator val(nullptr, 10, 1, 0);
    QLineEdit e;
    QZYNffDisplay::setEditINumber(300, val, e);
    EXPECT_EQ(e.text(), val.value(300));
    QZYNffDisplay::setEditINumber(70000, val, e);
    // 70000 empties the field; the 300 set before must not stay and pass for the new value.
    EXPECT_EQ(e.text(), "");
}

TEST_F(FFDisplayTest, ValueBindings)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "plug.ttf"), 0);
    QWidget w;
    auto *e = new QLineEdit(&w);
    QZYNffDisplay::plugNplayValue(&w, &f, "/OTF/hmtx/List#3", e);
    auto ms = w.findChildren<QZYNffValueMediator *>();
    ASSERT_EQ(ms.size(), 1);
    // The "#3" is not part of the mediator's path, which ends at the list; a list has no value of
    // its own, hence "noval".
    EXPECT_STREQ(ms[0]->xnode().path(), "/OTF/hmtx/List");
    EXPECT_EQ(e->text(), "noval");
    QZYNffDisplay::plugNplayValue(&w, nullptr, "/OTF", e);
    // Still the one mediator from before: without a file nothing is bound.
    EXPECT_EQ(w.findChildren<QZYNffValueMediator *>().size(), 1);

    QZYNffDisplay d;
    // plugInMain takes paths relative to the window's own node, so that node has to be set first.
    d.xnode().moveOP(&f, "/OTF/head");
    auto *e2 = new QLineEdit(&d);
    d.plugInMain("Struct/unitsPerEm", e2);
    EXPECT_EQ(e2->text(), "2048");
    d.plugInMain("Struct/nothing", e2);
    // A path that leads to no node adds no mediator, so only the first binding counts.
    EXPECT_EQ(d.findChildren<QZYNffValueMediator *>().size(), 1);

    // Only mediators go, those of nested children too.
    QWidget outer;
    auto *inner = new QWidget(&outer);
    // A plain object next to the nested mediator, to show that the removal goes by type and does
    // not clear all children.
    auto *kept = new QObject(inner);
    new QZYNffValueMediator(&outer);
    new QZYNffCommentMediator(inner);
    EXPECT_EQ(QZYNffDisplay::unplugNplay(&outer), nullptr);
    EXPECT_TRUE(outer.findChildren<QZYNffMediator *>().isEmpty());
    EXPECT_EQ(kept->parent(), inner);
    EXPECT_EQ(outer.findChildren<QWidget *>().size(), 1);
}

TEST_F(FFDisplayTest, WatchFormatFollowsTheHandle)
{
    // Counts the calls of the virtual function, so the test sees how often an edit reaches the
    // window.
    struct Watcher : QZYNffDisplay
    {
        int calls = 0;
        void watchFormat() override { ++calls; }
    } w;
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "watch.ttf"), 0);
    w.xnode().moveOP(&f, "/OTF/head");
    f.findNode("/OTF/head/Struct")->changeValue("unitsPerEm", "1000", true);
    EXPECT_EQ(w.calls, 0);
    w.activateWatchFormat();
    // Switching on twice must not connect twice: the next edit has to give one call, not two.
    w.activateWatchFormat(true);
    f.findNode("/OTF/head/Struct")->changeValue("unitsPerEm", "1001", true);
    EXPECT_EQ(w.calls, 1);
    w.activateWatchFormat(false);
    f.findNode("/OTF/head/Struct")->changeValue("unitsPerEm", "1002", true);
    EXPECT_EQ(w.calls, 1);
}

// The test application offers no action to open files, so the button would do nothing and is
// hidden; a null button is accepted as well.
TEST_F(FFDisplayTest, FileOpenButtonWithoutOpenAction)
{
    QWidget w;
    auto *b = new QPushButton(&w);
    QZYNffDisplay::connectFileOpenButton(b);
    EXPECT_TRUE(b->isHidden());
    QZYNffDisplay::connectFileOpenButton(nullptr);
}

} // namespace test_ffdisplay
} // namespace
