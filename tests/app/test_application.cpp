// Application object: logging outputs and the level gate, open and close
// notes, the message callback, identity texts, translation and the
// clipboard ring.
#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextEdit>
#include <QTest>
#include <QTextCodec>
#include <QTextDecoder>
#include <QTextEncoder>
#include <QTranslator>
#include <functional>
#include <memory>
#include <random>
#include <malloc.h>

#include "qttesthelpers.h"
#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynlocalecodec.h"
#include "qzynlogview.h"
#include "qzynmessenger.h"
#include "qzynmodal.h"
#include "qzynsettings.h"
#include "testfonts.h"
#include "ttmessage.h"
#include "util_out.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_application {

namespace {
class TestApplication : public QZYNApplication
{
public:
    TestApplication(int &argc, char **argv) : QZYNApplication(argc, argv)
    {
        progid = "velmo";
        setApplicationName("Velmo");
        setOrganizationName("ZYN++");
        version = "3.70";
    }
    void setSuffixes(const QString &a, const QString &b)
    {
        versionsuffix1 = a;
        versionsuffix2 = b;
    }
};

QZYNApplication *app()
{
    return QZYNApplication::instance();
}

std::string capture(FILE *stream, const std::function<void()> &f, bool traceLines = true)
{
    velmotest::StdCapture c(stream, traceLines);
    f();
    return c.stop();
}

int countOf(const std::string &s, const std::string &what)
{
    int n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
        ++n;
    return n;
}
} // namespace

QApplication *createTestApplication(int &argc, char **argv)
{
    return new TestApplication(argc, argv);
}

class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velmotest::isolateSettings();
        ASSERT_NE(app(), nullptr);
        app()->closeLog();
        app()->setLogLevel(2);
    }
    void TearDown() override { app()->closeLog(); }
};

TEST_F(ApplicationTest, ConstructionState)
{
    EXPECT_EQ(app()->clipRing().size(), 8u);
    EXPECT_EQ(app()->logLevel(), 2);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(app()->isValidOpenFile("/x.otf"), false);
    EXPECT_EQ(app()->openAction(), nullptr);
}

TEST_F(ApplicationTest, IdentityTexts)
{
    EXPECT_EQ(app()->fullName(), "Velmo 3.70");
    EXPECT_EQ(app()->aboutText(), "Velmo Version 3.70 by ZYN++");
    static_cast<TestApplication *>(app())->setSuffixes("b", "beta");
    EXPECT_EQ(app()->fullName(), "Velmo 3.70b beta");
    static_cast<TestApplication *>(app())->setSuffixes("", "");

    QZYNModal::Request seen;
    QZYNModal::setHandler([&](const QZYNModal::Request &r) {
        seen = r;
        return QZYNModal::Answer();
    });
    app()->showAboutMessage();
    QZYNModal::setHandler(nullptr);
    EXPECT_EQ(seen.kind, QZYNModal::Request::About);
    EXPECT_EQ(seen.title, "About Velmo");
    EXPECT_EQ(seen.text, "Velmo Version 3.70 by ZYN++");
    EXPECT_EQ(app()->logBeginMessage().left(29), "[NOTE] Open log for Velmo 3.7");
    EXPECT_TRUE(app()->logEndMessage().startsWith("[NOTE] Close log for Velmo 3.70 on "));
}

TEST_F(ApplicationTest, StreamOutputAndNotes)
{
    std::string out = capture(stdout, [] {
        app()->openLog(stdout);
        QZYNApplication::uWarning("[NOTE] hello", true);
        QZYNApplication::uWarning("a", false);
        QZYNApplication::uWarning("b", true);
        app()->openLog(stdout); // close note, then a new open note
        app()->closeLog(stdout);
        app()->closeLog(stdout); // already closed: nothing
    });
    EXPECT_EQ(countOf(out, "[NOTE] Open log for Velmo 3.70 on "), 2);
    EXPECT_EQ(countOf(out, "[NOTE] Close log for Velmo 3.70 on "), 2);
    EXPECT_NE(out.find("\n[NOTE] hello\nab\n[NOTE] Close log"), std::string::npos) << out;
    EXPECT_EQ(app()->logStream(), nullptr);
}

// The font library's messages reach the log while the application lives.
TEST_F(ApplicationTest, LibraryMessagesGoToTheLog)
{
    std::string out = capture(stdout, [] {
        app()->openLog(stdout);
        ttMessage("Laenge der erzeugten GSUB: %d\n", 42);
        ttMessageAt(TT_SYNTAX_ERR, 12, ""); // a failed read: nothing to show
        app()->closeLog(stdout);
    });
    EXPECT_NE(out.find("\nLaenge der erzeugten GSUB: 42\n[NOTE] Close log"), std::string::npos) << out;
}

// One road under the application: texts tagged "[ERROR] ", "[WARNING] " or
// "[NOTE] " from the font library, the PostScript and geometry library and
// the application's own traces go to the log (with the pieces that complete
// their line); other texts are trace lines on standard output (the
// library's error texts on standard error), not in the log.
TEST_F(ApplicationTest, TaggedTextsToTheLogTraceLinesToStandardOutput)
{
    struct Case
    {
        const char *what;
        std::function<void()> send;
        const char *logged; // in the log window, or null
        const char *out;    // on standard output, or null
        const char *err;    // on standard error, or null
    };
    const Case cases[] = {
        {"library warning", [] { ttMessage("[WARNING] w %d\n", 1); }, "[WARNING] w 1\n", nullptr, nullptr},
        {"library trace", [] { ttMessage("Laenge der erzeugten GSUB: %d\n", 42); }, nullptr,
         "Laenge der erzeugten GSUB: 42\n", nullptr},
        {"library error text", [] { ttErrorMessage("malloc failed !\n"); }, nullptr, nullptr, "malloc failed !\n"},
        {"library tagged error text", [] { ttErrorMessage("[ERROR] %s\n", "bad"); }, "[ERROR] bad\n", nullptr,
         nullptr},
        {"a note in pieces",
         [] {
             ttMessage("[NOTE] part");
             ttMessage(" two\n");
             ttMessage("after\n");
         },
         "[NOTE] part two\n", "after\n", nullptr},
        {"failed-read report", [] { ttMessageAt(TT_SYNTAX_ERR, 12, ""); }, nullptr, nullptr, nullptr},
        {"interpreter note", [] { utilOutputText("[NOTE] from the interpreter\n"); },
         "[NOTE] from the interpreter\n", nullptr, nullptr},
        {"interpreter output", [] { utilOutput("stack: %d\n", 3); }, nullptr, "stack: 3\n", nullptr},
        {"application error", [] { QZYN::trace("[ERROR] Loading FT glyph index %u failed with error code %d.\n", 5u, 6); },
         "[ERROR] Loading FT glyph index 5 failed with error code 6.\n", nullptr, nullptr},
        {"application trace", [] { QZYN::trace("set up glyph name\n"); }, nullptr, "set up glyph name\n", nullptr},
        {"percent in a trace", [] { QZYN::trace("%s", "100% done\n"); }, nullptr, "100% done\n", nullptr},
    };
    // Trace lines reach standard output only while tracing is on
    // (VELMO_TRACE): a user's standard output holds nothing of them.
    for (bool tracing : {false, true})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (tracing ? ", tracing" : ""));
            QTextEdit edit;
            app()->openLog(&edit);
            const QString before = edit.toPlainText();
            std::string err;
            const std::string out = capture(stdout, [&] { err = capture(stderr, c.send); }, tracing);
            const QString logged = edit.toPlainText().mid(before.size());
            app()->closeLog(&edit);
            EXPECT_EQ(logged.toStdString(), c.logged ? c.logged : "");
            EXPECT_EQ(out, c.out && tracing ? c.out : "");
            EXPECT_EQ(err, c.err ? c.err : "");
        }
}

TEST_F(ApplicationTest, EveryOutputAndTheLevelGate)
{
    const std::string dir = velmotest::tempDir();
    const QString logPath = QString::fromStdString(dir) + "/velmo.log";
    QStatusBar bar;
    QTextEdit edit;
    edit.setPlainText("old text");
    QZYNMessenger messenger(nullptr, Qt::Window);
    messenger.addLine("old line");

    const std::string out = capture(stdout, [&] {
        app()->openLog(logPath);
        app()->openLog(stdout);
        app()->openLog(&bar);
        app()->openLog(&edit);
        app()->openLog(&messenger);
        EXPECT_TRUE(edit.toPlainText().startsWith("[NOTE] Open log"));
        EXPECT_TRUE(messenger.text().startsWith("[NOTE] Open log"));
        EXPECT_EQ(messenger.m_logview->lines().size(), 2);

        QZYNApplication::uWarning("[WARNING] two", true);
        EXPECT_EQ(bar.currentMessage(), "[WARNING] two");
        EXPECT_TRUE(edit.toPlainText().endsWith("[WARNING] two\n"));
        EXPECT_TRUE(messenger.text().endsWith("[WARNING] two\n"));

        QZYNApplication::uWarnGuiOff();
        EXPECT_EQ(app()->logLevel(), 1);
        QZYNApplication::uWarning("[WARNING] one", true);
        EXPECT_EQ(bar.currentMessage(), "[WARNING] two");
        EXPECT_FALSE(edit.toPlainText().contains("one"));
        EXPECT_FALSE(messenger.text().contains("one"));
        QZYNApplication::uWarnGuiOn();
        EXPECT_EQ(app()->logLevel(), 2);

        app()->setLogLevel(0);
        QZYNApplication::uWarning("[WARNING] zero", true);
        app()->setLogLevel(2);

        QZYNApplication::uWarning("a", false);
        QZYNApplication::uWarning("b", true);
        EXPECT_TRUE(edit.toPlainText().endsWith("\nab\n"));
        EXPECT_EQ(messenger.m_logview->lines().last(), "");
        EXPECT_EQ(messenger.m_logview->lines().at(messenger.m_logview->lines().size() - 2), "ab");
        app()->closeLog();
    });
    const std::string file = velmotest::readFile(logPath.toStdString());
    for (const std::string *s : {&out, &file}) {
        EXPECT_NE(s->find("[WARNING] two\n"), std::string::npos);
        EXPECT_NE(s->find("[WARNING] one\n"), std::string::npos);
        EXPECT_EQ(s->find("zero"), std::string::npos);
        EXPECT_NE(s->find("\nab\n"), std::string::npos);
        EXPECT_EQ(countOf(*s, "[NOTE] Close log for"), 1);
    }
    EXPECT_TRUE(bar.currentMessage().startsWith("[NOTE] Close log"));
    EXPECT_TRUE(edit.toPlainText().contains("[NOTE] Close log"));
    EXPECT_TRUE(messenger.text().contains("[NOTE] Close log"));
    EXPECT_EQ(app()->logFile(), nullptr);
    EXPECT_EQ(app()->messengerOutput(), nullptr);
}

TEST_F(ApplicationTest, StatusBarShowsForSixtySeconds)
{
    QStatusBar bar;
    app()->openLog(&bar);
    QZYNApplication::uWarning("[NOTE] shown", true);
    EXPECT_EQ(bar.currentMessage(), "[NOTE] shown");
    // The message is still there well before its 60 s time-out.
    QTest::qWait(50);
    EXPECT_EQ(bar.currentMessage(), "[NOTE] shown");
    // A status bar that is not the output is left alone.
    QStatusBar other;
    app()->closeLog(&other);
    EXPECT_EQ(app()->logStatusBar(), &bar);
    app()->closeLog(static_cast<QStatusBar *>(nullptr));
    EXPECT_EQ(app()->logStatusBar(), &bar);
    app()->closeLog(&bar);
    EXPECT_EQ(app()->logStatusBar(), nullptr);
}

TEST_F(ApplicationTest, LogFileCannotOpenAndReset)
{
    const std::string dir = velmotest::tempDir();
    app()->openLog(QString::fromStdString(dir) + "/no/such/dir/x.log");
    EXPECT_EQ(app()->logFile(), nullptr);

    const QString logPath = QString::fromStdString(dir) + "/reset.log";
    QTextEdit edit;
    app()->openLog(logPath);
    app()->openLog(&edit);
    QZYNApplication::uWarning("before", true);
    QZYNApplication::uResetLog();
    QZYNApplication::uWarning("after", true);
    const std::string file = velmotest::readFile(logPath.toStdString());
    EXPECT_EQ(file.find("before"), std::string::npos); // truncated on reopening
    EXPECT_EQ(file.rfind("[NOTE] Open log", 0), 0u);
    EXPECT_NE(file.find("after"), std::string::npos);
    EXPECT_FALSE(edit.toPlainText().contains("before"));
    EXPECT_TRUE(edit.toPlainText().startsWith("[NOTE] Open log"));
    app()->closeLog();
}

TEST_F(ApplicationTest, DestroyedWidgetOutputsClose)
{
    {
        QTextEdit edit;
        QStatusBar bar;
        app()->openLog(&edit);
        app()->openLog(&bar);
    }
    EXPECT_EQ(app()->logTextEdit(), nullptr);
    EXPECT_EQ(app()->logStatusBar(), nullptr);
    QZYNApplication::uWarning("[NOTE] no crash", true);
}

TEST_F(ApplicationTest, MessageCallback)
{
    const std::string out = capture(stdout, [] {
        app()->openLog(stdout);
        fputs("|", stdout);
        QZYNApplication::cMsgProc("abc\n", 1);
        fputs("|", stdout);
        QZYNApplication::cMsgProc("abc\n\n", 1);
        fputs("|", stdout);
        QZYNApplication::cMsgProc("", 1);
        fputs("|", stdout);
        EXPECT_EQ(QZYNApplication::cMsgProc("abc\n", 0), 0);
        fputs("|", stdout);
        QZYNApplication::cMsgProc("\xe9", 0);
        fputs("|", stdout);
        app()->closeLog(stdout);
    });
    const std::string e = QString::fromLatin1("\xe9").toLocal8Bit().toStdString();
    EXPECT_NE(out.find("|abc\n|abc\n\n|\n|abc\n|" + e + "|"), std::string::npos) << out;
}

TEST_F(ApplicationTest, LogWindowAndMessenger)
{
    app()->createLogWindow(nullptr);
    QZYNMessenger *w = app()->logWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(w->windowFlags() & Qt::Window);
    EXPECT_EQ(app()->messengerOutput(), w);
    app()->createLogWindow(nullptr);
    EXPECT_EQ(app()->logWindow(), w);
    QZYNApplication::uWarning("[NOTE] into window", true);
    EXPECT_TRUE(w->text().contains("[NOTE] into window"));
    app()->showMessenger();
    EXPECT_TRUE(w->isVisible());
    w->hide();
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizers' count of the heap in use (their runtime's).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// The heap in use (the sanitizers' count under them, glibc's otherwise).
size_t heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// A long day's messages: the message window keeps its bound of lines, the
// first one saying how many went, while the log file keeps every line;
// 100,000 more lines take no more memory than the bound's lines do. The
// bound is a setting.
TEST_F(ApplicationTest, TheMessageWindowKeepsItsBoundAndTheLogFileEveryLine)
{
    const QString logPath = QString::fromStdString(velmotest::tempDir()) + "/day.log";
    QZYNMessenger messenger(nullptr, Qt::Window);
    const QZYNLogView &view = *messenger.m_logview;
    EXPECT_EQ(view.maxLines(), QZYNMessenger::DefaultLines);
    app()->openLog(logPath);
    app()->openLog(&messenger);
    auto write = [](int from, int to) {
        for (int i = from; i < to; ++i)
            QZYNApplication::uWarning(QString("[NOTE] Message %1 of a long day.").arg(i), true);
    };
    write(0, 20000);
    auto dropped = [&] {
        return QString("[NOTE] %1 earlier lines dropped: the message window keeps the last 10000 lines.")
            .arg(view.droppedLines());
    };
    // The open note, 20,000 messages and the empty line the next one goes into.
    EXPECT_EQ(view.lines().size(), 10000);
    EXPECT_EQ(view.droppedLines() + view.lines().size() - 1, 20002);
    EXPECT_EQ(view.lines().first(), dropped());
    EXPECT_EQ(view.lines().at(1), "[NOTE] Message 10002 of a long day.");
    EXPECT_EQ(view.lines().at(9998), "[NOTE] Message 19999 of a long day.");
    EXPECT_EQ(view.lines().last(), "");
    const size_t before = heapInUse();
    write(20000, 120000);
    const size_t after = heapInUse();
    EXPECT_EQ(view.lines().size(), 10000);
    EXPECT_EQ(view.lines().first(), dropped());
    EXPECT_EQ(view.lines().at(9998), "[NOTE] Message 119999 of a long day.");
    // 10,000 lines of about 36 characters hold some 700 KB.
    EXPECT_LT(after > before ? after - before : 0, size_t(700000)) << before << " " << after;
    app()->closeLog();
    const std::string file = velmotest::readFile(logPath.toStdString());
    EXPECT_EQ(countOf(file, " of a long day.\n"), 120000);
    EXPECT_NE(file.find("[NOTE] Message 0 of a long day.\n"), std::string::npos);
    // Cleared, the window starts again without a note.
    messenger.clear();
    EXPECT_EQ(view.droppedLines(), 0);
    messenger.addLine("one");
    EXPECT_EQ(view.lines(), (QStringList{"one", ""}));
    // The bound from the settings; one too small, or no number, is not taken.
    for (const auto &c : {std::make_pair(QVariant(500), 500), std::make_pair(QVariant(5), 10000),
                          std::make_pair(QVariant("many"), 10000)}) {
        uSet.setValue("/display/messenger/lines", c.first);
        QZYNMessenger m(nullptr, Qt::Window);
        EXPECT_EQ(m.m_logview->maxLines(), c.second) << c.first.toString().toStdString();
    }
}

TEST_F(ApplicationTest, TranslationResources)
{
    EXPECT_EQ(QZYNApplication::translationResource("velmo", QLocale::German), ":/velmo_de");
    EXPECT_EQ(QZYNApplication::translationResource("velmo", QLocale::Japanese), ":/velmo_jp");
    EXPECT_EQ(QZYNApplication::translationResource("velmo", QLocale::French), ":/velmo_en");
    for (const char *name : {":/velmo_de", ":/velmo_en", ":/velmo_jp"}) {
        QTranslator t;
        EXPECT_TRUE(t.load(name)) << name;
    }
    QTranslator de;
    ASSERT_TRUE(de.load(":/velmo_de"));
    EXPECT_EQ(de.translate("QZYNLogView", "no lines of nothing"), "keine Zeilen");

    const std::string out = capture(stdout, [] {
        app()->openLog(stdout);
        app()->initTranslator();
        app()->closeLog(stdout);
    });
    EXPECT_EQ(out.find("[ERROR]"), std::string::npos) << out;
    EXPECT_NE(app()->translator(), nullptr);
}

TEST_F(ApplicationTest, ClipboardRing)
{
    velmotest::keepClipRing();
    QZYNClipRing &ring = app()->clipRing();
    QSignalSpy changed(app(), SIGNAL(clipboardChanged()));
    QSignalSpy stack(&ring, SIGNAL(clipboardStackChanged()));

    // Right after start all eight clipboards belong to the ring, all empty.
    std::string d = capture(stdout, [&] { ring.dump(); });
    EXPECT_EQ(d.find("#0 : \"null\" + \n"), 0u) << d;
    EXPECT_EQ(countOf(d, "\"null\""), 8);
    EXPECT_EQ(ring.imax, 7u);

    app()->setCurrentClipboardIndex(8); // above the last index
    EXPECT_EQ(ring.icurrent, 0u);
    EXPECT_EQ(changed.count(), 0);

    // An empty current clipboard is reused in place.
    EXPECT_EQ(app()->beginClipboard(1), &ring.at(0));
    EXPECT_EQ(ring.icurrent, 0u);

    // A full ring: each copy goes to the next clipboard and becomes current.
    for (int i = 0; i < 8; ++i) {
        QZYNClipboard *c = app()->beginClipboard(1);
        EXPECT_EQ(c, &ring.at(unsigned(i))) << i;
        EXPECT_EQ(ring.icurrent, unsigned(i));
        c->empty();
        const QByteArray name = QByteArray("copy") + QByteArray::number(i);
        c->putdata("x", 1, name.constData());
    }
    EXPECT_EQ(ring.imax, 7u);
    EXPECT_EQ(ring.icurrent, 7u);
    EXPECT_EQ(stack.count(), 0);
    EXPECT_STREQ(ring.at(0).dataname(), "copy0");
    EXPECT_STREQ(ring.at(7).dataname(), "copy7");

    // The 9th copy overwrites the oldest.
    QZYNClipboard *ninth = app()->beginClipboard(1);
    EXPECT_EQ(ninth, &ring.at(0));
    ninth->empty();
    ninth->putdata("y", 1, "copy8");
    EXPECT_EQ(ring.icurrent, 0u);
    EXPECT_EQ(ring.ilast, 0u);
    EXPECT_EQ(app()->beginClipboard(0), &ring.at(0));
    EXPECT_STREQ(app()->beginClipboard(0)->dataname(), "copy8");
    EXPECT_EQ(app()->beginClipboard(1), &ring.at(1));

    changed.clear();
    app()->setCurrentClipboardIndex(5);
    EXPECT_EQ(ring.icurrent, 5u);
    EXPECT_EQ(changed.count(), 1);
    app()->setCurrentClipboardIndex(5);
    app()->setCurrentClipboardIndex(-1);
    app()->setCurrentClipboardIndex(8);
    EXPECT_EQ(changed.count(), 1);
    emit ring.clipboardDataChanged();
    EXPECT_EQ(changed.count(), 2);

    d = capture(stdout, [&] { ring.dump(); });
    EXPECT_NE(d.find("#5 : \"copy5\" + \n"), std::string::npos) << d;
    EXPECT_NE(d.find("#0 : \"copy8\" - \n"), std::string::npos) << d;

    ring.icurrent = 99;
    EXPECT_THROW(ring.current(), std::out_of_range);
    ring.icurrent = 0;
}

// ---------------------------------------------------------------- locale codec

namespace {

QString utf16Hex(const QString &s)
{
    QString out;
    for (QChar c : s)
        out += QString("%1 ").arg(c.unicode(), 4, 16, QChar('0'));
    return out.trimmed();
}

} // namespace

// The application makes the locale codec keep bytes that are not UTF-8 (the
// tests run under C.UTF-8): every byte string turns into a text and back
// into the same bytes, valid UTF-8 reads as the toolkit's own UTF-8 reads
// it, and the texts of damaged sequences are those of Python's
// "surrogateescape" handler.
TEST(LocaleCodec, BytesTurnIntoTextsAndBack)
{
    QTextCodec *codec = QTextCodec::codecForLocale();
    ASSERT_NE(codec, nullptr);
    ASSERT_EQ(codec->name(), QByteArray("x-UTF-8-bytes"));
    // Every string of one and two bytes, and random strings up to 12 bytes.
    for (int a = 0; a < 256; ++a) {
        const QByteArray one(1, char(a));
        ASSERT_EQ(codec->fromUnicode(codec->toUnicode(one)), one) << a;
        for (int b = 0; b < 256; ++b) {
            const QByteArray two = one + char(b);
            ASSERT_EQ(codec->fromUnicode(codec->toUnicode(two)), two) << a << " " << b;
        }
    }
    std::mt19937 random(67);
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes(int(random() % 13), '\0');
        for (char &c : bytes)
            c = char(random() % 4 == 0 ? random() % 128 : 0x80 + random() % 128);
        ASSERT_EQ(codec->fromUnicode(codec->toUnicode(bytes)), bytes) << bytes.toHex().constData();
    }
    // Valid UTF-8 of every code point but the surrogates reads and writes as
    // the toolkit's UTF-8.
    for (uint u = 1; u <= 0x10FFFF; u += (u < 0x3000 ? 1 : 61)) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const QString text = QString::fromUcs4(&u, 1);
        const QByteArray utf8 = text.toUtf8();
        ASSERT_EQ(QString::fromLocal8Bit(utf8), text) << u;
        ASSERT_EQ(text.toLocal8Bit(), utf8) << u;
    }
    // Damaged sequences against Python.
    const std::vector<std::string> cases = {
        "ff fe 2e 74 74 66", "c0 80", "c1 bf", "e0 80 80", "e0 9f bf", "ed a0 80", "ed bf bf", "ed 9f bf",
        "f0 80 80 80", "f0 8f bf bf", "f4 90 80 80", "f5 80 80 80", "e2 82", "e2 82 41", "f0 9f 98", "80",
        "bf 80 c3", "c3 a9 ff c3", "e2 82 ac e2", "f0 9f 98 80 9f", "41 fe 42 ff 43", "ef bb bf 41"};
    const std::string folder = velmotest::tempDir();
    std::string input;
    for (const std::string &c : cases)
        input += c + "\n";
    ASSERT_TRUE(velmotest::writeFile(folder + "/bytes.txt", input));
    const std::string script =
        "import sys\n"
        "for line in open(sys.argv[1]):\n"
        "    s = bytes.fromhex(line).decode('utf-8', 'surrogateescape').encode('utf-16-be', 'surrogatepass')\n"
        "    print(' '.join(s[i:i + 2].hex() for i in range(0, len(s), 2)))\n";
    ASSERT_TRUE(velmotest::writeFile(folder + "/escape.py", script));
    ASSERT_EQ(velmotest::runCommand(velmotest::fontToolsPython() + " '" + folder + "/escape.py' '" + folder +
                                    "/bytes.txt' > '" + folder + "/texts.txt'"),
              0);
    const QStringList expected = QString::fromStdString(velmotest::readFile(folder + "/texts.txt")).split('\n');
    ASSERT_GE(expected.size(), int(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const QByteArray bytes = QByteArray::fromHex(QByteArray::fromStdString(cases[i]));
        EXPECT_EQ(utf16Hex(QString::fromLocal8Bit(bytes)), expected.at(int(i))) << cases[i];
        EXPECT_EQ(QString::fromLocal8Bit(bytes).toLocal8Bit(), bytes) << cases[i];
    }
}

// Streams cut anywhere give the texts and bytes of the whole, and a lone
// surrogate outside U+DC80 to U+DCFF cannot be encoded.
TEST(LocaleCodec, StreamsCutAnywhereAndWhatCannotBeEncoded)
{
    QTextCodec *codec = QTextCodec::codecForLocale();
    ASSERT_EQ(codec->name(), QByteArray("x-UTF-8-bytes"));
    const QByteArray bytes("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xff\xe2\x82z\xf0\x9f\x98", 17);
    const QString whole = QString::fromLocal8Bit(bytes);
    for (int cut = 0; cut <= bytes.size(); ++cut) {
        std::unique_ptr<QTextDecoder> d(codec->makeDecoder());
        QString text = d->toUnicode(bytes.constData(), cut);
        text += d->toUnicode(bytes.constData() + cut, bytes.size() - cut);
        // The three bytes at the end wait for more; a last empty call
        // without them is what a reader at its end sees.
        EXPECT_EQ(text + QString::fromLocal8Bit(bytes.right(3)), whole) << cut;
    }
    for (int cut = 0; cut <= whole.size(); ++cut) {
        std::unique_ptr<QTextEncoder> e(codec->makeEncoder());
        QByteArray out = e->fromUnicode(whole.constData(), cut);
        out += e->fromUnicode(whole.constData() + cut, whole.size() - cut);
        EXPECT_EQ(out, bytes) << cut;
    }
    const QChar lone[] = {QChar(0x41), QChar(0xDC7F), QChar(0xD800), QChar(0x42), QChar(0xDCFF)};
    QTextCodec::ConverterState state;
    EXPECT_EQ(codec->fromUnicode(lone, 5, &state), QByteArray("A??B\xff"));
    EXPECT_EQ(state.invalidChars, 2);
    EXPECT_FALSE(codec->canEncode(QString(lone, 5)));
    EXPECT_TRUE(codec->canEncode(QString::fromLocal8Bit("\xff\xfe")));
}

// An action the user asked for: the error lines it logs (warnings too where
// it says so) come in one warning box at its end, titled with the action;
// nested actions show one box; a line another box of the action showed is
// not shown again; a line logged in pieces is taken whole.
TEST_F(ApplicationTest, UserActionsShowTheirFailuresInOneBox)
{
    struct Case
    {
        const char *name;
        bool warnings;
        std::function<void()> run;
        QStringList boxes; // the texts of the boxes asked, in order
    };
    const auto log = [](const char *text) { QZYNApplication::uWarning(QString::fromUtf8(text), true); };
    const std::vector<Case> cases = {
        {"notes only", false, [&] { log("[NOTE] fine."); }, {}},
        {"an error", false, [&] { log("[NOTE] start."); log("[ERROR] It failed with error code 7 (words)."); },
         {"[ERROR] It failed with error code 7 (words)."}},
        {"warnings left out", false, [&] { log("[WARNING] Odd."); }, {}},
        {"warnings taken", true, [&] { log("[WARNING] Odd."); log("[ERROR] Bad."); },
         {"[WARNING] Odd.\n[ERROR] Bad."}},
        {"nested", false,
         [&] {
             QZYNUserAction inner("Inner");
             log("[ERROR] One.");
         },
         {"[ERROR] One."}},
        {"in pieces", false,
         [&] {
             QZYNApplication::uWarning("[ERROR] Split ", false);
             QZYNApplication::uWarning("line.", true);
         },
         {"[ERROR] Split line."}},
        {"own box first", false,
         [&] {
             QZYNModal::Request r;
             r.kind = QZYNModal::Request::Warning;
             r.text = "[ERROR] Shown.";
             QZYNModal::ask(r);
             log("[ERROR] Shown.");
             log("[ERROR] Other.");
         },
         {"[ERROR] Shown.", "[ERROR] Other."}},
        {"own box after", false,
         [&] {
             log("[ERROR] Shown.");
             QZYNModal::Request r;
             r.kind = QZYNModal::Request::Critical;
             r.text = "[ERROR] Shown.";
             QZYNModal::ask(r);
         },
         {"[ERROR] Shown."}},
    };
    for (const Case &c : cases) {
        std::vector<QZYNModal::Request> asked;
        const QZYNModal::Handler old = QZYNModal::setHandler([&](const QZYNModal::Request &r) {
            asked.push_back(r);
            return QZYNModal::Answer();
        });
        {
            QZYNUserAction action("Tool", c.warnings);
            c.run();
        }
        QZYNModal::setHandler(old);
        QStringList texts;
        for (const QZYNModal::Request &r : asked)
            texts << r.text;
        EXPECT_EQ(texts, c.boxes) << c.name;
        // The action's box comes last: a warning titled with the outer action.
        if (!asked.empty() && std::string(c.name) != "own box after") {
            EXPECT_EQ(asked.back().kind, QZYNModal::Request::Warning) << c.name;
            EXPECT_EQ(asked.back().title, "Tool") << c.name;
        }
    }
    // More than twelve lines: the first twelve and how many more.
    std::vector<QZYNModal::Request> asked;
    const QZYNModal::Handler old = QZYNModal::setHandler([&](const QZYNModal::Request &r) {
        asked.push_back(r);
        return QZYNModal::Answer();
    });
    {
        QZYNUserAction action("Many");
        for (int i = 0; i < 15; ++i)
            QZYNApplication::uWarning(QString("[ERROR] Line %1.").arg(i), true);
    }
    QZYNModal::setHandler(old);
    ASSERT_EQ(asked.size(), 1u);
    const QStringList lines = asked[0].text.split('\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[11], "[ERROR] Line 11.");
    EXPECT_EQ(lines[12], "(3 more in the message window)");
    // Outside an action nothing is asked.
    asked.clear();
    QZYNModal::setHandler([&](const QZYNModal::Request &r) {
        asked.push_back(r);
        return QZYNModal::Answer();
    });
    QZYNApplication::uWarning("[ERROR] Alone.", true);
    QZYNModal::setHandler(old);
    EXPECT_TRUE(asked.empty());
}

} // namespace test_application
} // namespace

// The program's application object (see tests/qtmain).
QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    return test_application::createTestApplication(argc, argv);
}
