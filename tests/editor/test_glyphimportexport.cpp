// Glyph import and export of the glyph editor window: DejaVuSans 'A' and
// FreeSerif 'A' exported as SVG font and editable SVG (xmllint, rsvg-convert
// against FreeType's rendering of the glyph), the filter and folder keys, a
// cancelled dialog and a missing outline; imported again into a new glyph
// with the imported metrics (the contours within one unit, the advance
// rescaled between the bodies), appended to a glyph with contours as one
// undo step, and the reader's cases over small SVG fixtures (messages, the
// glyph and both stacks unchanged where the import fails); the EPS import
// confirmation dialog; DejaVuSans 'O' exported as EPS (Ghostscript renders
// it as FreeType renders the glyph), imported into a new glyph with the
// factor typed into the dialog, saved and read by fontTools and
// ots-sanitize, and the EPS reader's failures over small fixtures; a long
// EPS import cancelled from its progress dialog; the new texts in German
// and Japanese; a glyph exported after a save and after a Save As, as saved.
#include <gtest/gtest.h>

#include <QStyleOptionGroupBox>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "epsdrawings.h"
#include "epsimportdialog.h"
#include "epsmain.h"
#include "ftraster.h"
#include "glyphwindowfixture.h"
#include "modalanswers.h"
#include "outlinefonts.h"
#include "qzynclipboard.h"
#include "qzyncharimportdialog.h"
#include "qzyneditor.h"
#include "qzynfffuncexport.h"
#include "qzynfffuncimport.h"
#include "qzynfffunccharnew.h"
#include "qzynsettings.h"
#include "rwbdata.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_glyphimportexport {

using namespace velmotest;
using glyphwindow::Window;

namespace {

// Answers the next modal dialog of type D while alive (polled, since the
// command processes events before it opens its dialog).
template <class D> class DialogAnswer
{
public:
    explicit DialogAnswer(const std::function<void(D *)> &answer)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            if (auto *d = qobject_cast<D *>(QApplication::activeModalWidget())) {
                m_timer.stop();
                answered = true;
                answer(d);
            }
        });
        m_timer.start();
    }
    bool answered = false;

private:
    QTimer m_timer;
};

// The import mode dialog answered: true takes the imported metrics, false
// keeps the glyph's own; cancel rejects it.
std::unique_ptr<DialogAnswer<QZYNCharImportDialog>> answerImportMode(bool imported, bool cancel = false)
{
    return std::make_unique<DialogAnswer<QZYNCharImportDialog>>([imported, cancel](QZYNCharImportDialog *d) {
        if (cancel) {
            d->reject();
            return;
        }
        (imported ? d->m_use_imported_metrics_radio_button : d->m_keep_original_metrics_radio_button)->setChecked(true);
        d->m_button_box->button(QDialogButtonBox::Ok)->click();
    });
}

// A file dialog answered with a file and a filter.
QZYNModal::Answer fileAnswer(const QString &file, const QString &filter)
{
    QZYNModal::Answer a;
    if (!file.isEmpty())
        a.files << file;
    a.selectedFilter = filter;
    return a;
}

struct Outcome
{
    std::string log;
    std::vector<QZYNModal::Request> requests;
};

Outcome exportAs(Window &w, const QString &file, const QString &filter)
{
    logToStdout();
    Outcome r;
    ModalAnswers answers([&](const QZYNModal::Request &) { return fileAnswer(file, filter); });
    r.log = captureOut([&] { w.function<QZYNffFuncExport>()->exportCharacter(); });
    r.requests = answers.requests;
    return r;
}

Outcome importFrom(Window &w, const QString &file, const QString &filter)
{
    logToStdout();
    Outcome r;
    ModalAnswers answers([&](const QZYNModal::Request &) { return fileAnswer(file, filter); });
    r.log = captureOut([&] { w.function<QZYNffFuncImport>()->importCharacter(); });
    r.requests = answers.requests;
    return r;
}

unsigned gidOf(const std::string &path, const char *name)
{
    return unsigned(std::atoi(fontToolsEval(path, std::string("f.getGlyphID('") + name + "')").c_str()));
}

std::string readText(const QString &path)
{
    std::ifstream in(path.toStdString());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeText(const QString &path, const std::string &text)
{
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}


struct Shape
{
    int points = 0, contours = 0;
    double advance = 0, lsb = 0;
};

Shape shapeOf(QZYNOutline *o)
{
    Shape s;
    if (!o)
        return s;
    rwb_data *b = o->buffer();
    s.points = rwb_zqtot(b);
    s.contours = int(rwb_number_of_contours(b));
    s.advance = rwb_twid(b);
    s.lsb = rwb_lsb(b);
    return s;
}

// The outline's points, scaled.
std::vector<QPointF> pointsOf(QZYNOutline *o, double scale = 1)
{
    std::vector<QPointF> p;
    rwb_data *b = o->buffer();
    for (int i = 0; i < rwb_zqtot(b); ++i)
        p.emplace_back(b->x[i] * scale, b->y[i] * scale);
    return p;
}

// The largest distance from a point of one set to the nearest of the other.
double hausdorff(const std::vector<QPointF> &a, const std::vector<QPointF> &b)
{
    auto far = [](const std::vector<QPointF> &p, const std::vector<QPointF> &q) {
        double worst = 0;
        for (const QPointF &x : p) {
            double best = 1e300;
            for (const QPointF &y : q)
                best = std::min(best, std::hypot(x.x() - y.x(), x.y() - y.y()));
            worst = std::max(worst, best);
        }
        return worst;
    };
    if (a.empty() || b.empty())
        return a.empty() && b.empty() ? 0 : 1e300;
    return std::max(far(a, b), far(b, a));
}

// The outline in FreeType's terms (closing copies left out).
ftraster::Outline ftOutline(QZYNOutline *o)
{
    ftraster::Outline f;
    rwb_data *b = o->buffer();
    const bool quadratic = rwb_kxytype(b) == 4;
    const int n = rwb_zqtot(b);
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const bool last = i + 1 == n || b->k[i + 1] == 12;
        if (last && i > start && b->x[i] == b->x[start] && b->y[i] == b->y[start]) {
            f.endContour();
            start = i + 1;
            continue;
        }
        f.add(b->x[i], b->y[i],
              b->k[i] == 14 ? (quadratic ? ftraster::TagConic : ftraster::TagCubic) : ftraster::TagOn);
        if (last) {
            f.endContour();
            start = i + 1;
        }
    }
    return f;
}

// The first match of a pattern's group in text, or empty.
QString capture(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

// rsvg-convert's rendering of an SVG file at 256 x 256 (its alpha).
ftraster::Raster rsvgRender(const QString &svg, const QString &png)
{
    ftraster::Raster r;
    const std::string cmd = "rsvg-convert -w 256 -h 256 -o '" + png.toStdString() + "' '" + svg.toStdString() + "'";
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    const QImage img = QImage(png).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(img.width(), 256);
    for (int y = 0; y < img.height() && y < 256; ++y)
        for (int x = 0; x < img.width() && x < 256; ++x)
            r.px[size_t(y * 256 + x)] = uchar(qAlpha(img.pixel(x, y)));
    return r;
}

double intersectionOverUnion(const ftraster::Raster &a, const ftraster::Raster &b)
{
    int both = 0, either = 0;
    for (size_t i = 0; i < a.px.size(); ++i) {
        both += a.px[i] >= 128 && b.px[i] >= 128;
        either += a.px[i] >= 128 || b.px[i] >= 128;
    }
    return either ? double(both) / either : 0;
}

} // namespace

// The two fonts' 'A' and the file of each filter.
struct Exported
{
    std::string font;
    QString editable, plain;
};

const std::vector<Exported> &exportedA()
{
    static std::vector<Exported> files;
    if (!files.empty())
        return files;
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        const QString dir = QString::fromStdString(tempDir()) + "/export-" + font;
        QDir().mkpath(dir);
        files.push_back({font, dir + "/A-editable.svg", dir + "/A.svg"});
    }
    return files;
}

// The files of exportedA written by the export command (each test runs on
// its own, so the import tests make them too).
const std::vector<Exported> &exportedFiles()
{
    for (const Exported &e : exportedA()) {
        if (QFileInfo::exists(e.editable) && QFileInfo::exists(e.plain))
            continue;
        Window w(e.font, gidOf(fontPath(e.font), "A"));
        exportAs(w, e.editable, QZYNffFuncExport::editableSvgFilter());
        exportAs(w, e.plain, QZYNffFuncExport::svgFilter());
    }
    return exportedA();
}

TEST(GlyphExport, BothSvgKindsOfDejaVuAndFreeSerifA)
{
    ASSERT_EQ(runCommand("rsvg-convert --version > /dev/null 2>&1"), 0) << "rsvg-convert is needed";
    const QString shots = QString::fromStdString(VELMO_TEST_SHOTS) + "/glyphexport";
    QDir().mkpath(shots);
    for (const Exported &e : exportedA()) {
        isolateSettings();
        Window w(e.font, gidOf(fontPath(e.font), "A"));
        const ftraster::Outline glyph = ftOutline(w.outline());
        const int body = rwb_kh(w.outline()->buffer(), 15000);
        for (const QString &filter : {QZYNffFuncExport::editableSvgFilter(), QZYNffFuncExport::svgFilter()}) {
            const bool editable = filter == QZYNffFuncExport::editableSvgFilter();
            const QString file = editable ? e.editable : e.plain;
            const int steps = w.window->editor()->undoStack().count(w.item()->gid);
            const Outcome r = exportAs(w, file, filter);
            ASSERT_EQ(r.requests.size(), 1u);
            EXPECT_EQ(r.requests[0].kind, QZYNModal::Request::SaveFileName);
            EXPECT_EQ(r.requests[0].title, "Select file to export");
            EXPECT_EQ(r.requests[0].filter, QZYNffFuncExport::epsFilter() + ";;" +
                                                QZYNffFuncExport::editableSvgFilter() + ";;" +
                                                QZYNffFuncExport::svgFilter());
            EXPECT_EQ(r.log.find("[ERROR]"), std::string::npos) << r.log;
            EXPECT_EQ(w.window->editor()->undoStack().count(w.item()->gid), steps) << "the export changes nothing";
            EXPECT_EQ(runCommand("xmllint --noout '" + file.toStdString() + "'"), 0) << file.toStdString();
            EXPECT_EQ(uSet.value("/filter/charexport").toString(), filter);
            EXPECT_EQ(uSet.value("/directory/svg").toString(), QFileInfo(file).absolutePath());
            // Rendered as the file places the glyph: the glyph's path turned
            // about the ascent in a body-sized view box.
            const QString text = QString::fromStdString(readText(file));
            QString svg = file;
            if (!editable) {
                // An SVG font draws nothing by itself: its glyph's path drawn
                // as an editable file would place it.
                const QString d = capture(text, "<glyph[^>]*\\sd=\"([^\"]*)\"");
                const QString ascent = capture(text, "ascent=\"([-0-9.]+)\"");
                ASSERT_FALSE(d.isEmpty());
                svg = shots + "/" + QFileInfo(file).completeBaseName() + "-" + QString::fromStdString(e.font) +
                      "-path.svg";
                writeText(svg, QString("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %1\"><g "
                                       "transform=\"scale(1,-1) translate(0,-%2)\"><path d=\"%3\"/></g></svg>")
                                   .arg(body)
                                   .arg(ascent, d)
                                   .toStdString());
            }
            EXPECT_EQ(capture(text, "viewBox=\"0 0 ([0-9]+) ").toInt(), editable ? body : body);
            const double ascent = capture(text, editable ? "translate\\(0,-([-0-9.]+)\\)" : "ascent=\"([-0-9.]+)\"")
                                      .toDouble();
            EXPECT_GT(ascent, 0);
            const ftraster::Raster rs =
                rsvgRender(svg, shots + "/" + QString::fromStdString(e.font) + (editable ? "-editable" : "-plain") +
                                    ".png");
            const ftraster::Raster ft = ftraster::render(glyph, false, 0, ascent - body, body);
            EXPECT_GT(ft.ink(), 1000) << e.font;
            EXPECT_GT(intersectionOverUnion(rs, ft), 0.95) << e.font << " " << filter.toStdString();
        }
    }
}

TEST(GlyphExport, DialogFolderCancelAndNoOutline)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    const QString dir = QString::fromStdString(tempDir()) + "/export-folder";
    QDir().mkpath(dir);
    // First use: the working folder and the EPS filter.
    Outcome r = exportAs(w, QString(), QString());
    ASSERT_EQ(r.requests.size(), 1u);
    EXPECT_EQ(r.requests[0].directory, QDir::current().absolutePath());
    EXPECT_EQ(r.requests[0].selectedFilter, "EPS Encapsulated PostScript file (*.eps)");
    EXPECT_NE(r.log.find("[NOTE] Export of character outline canceled by user."), std::string::npos) << r.log;
    EXPECT_FALSE(uSet.contains("/directory/svg")) << "cancelling stores nothing";
    EXPECT_FALSE(uSet.contains("/directory/eps"));
    EXPECT_FALSE(uSet.contains("/filter/charexport"));
    // A stored filter the dialog does not offer: the EPS filter again.
    uSet.setValue("/filter/charexport", "Other (*)");
    r = exportAs(w, QString(), QString());
    EXPECT_EQ(r.requests[0].selectedFilter, QZYNffFuncExport::epsFilter());
    // A name typed with the other type's suffix: the filter decides the
    // content, and the name follows it.
    r = exportAs(w, dir + "/A.eps", QZYNffFuncExport::svgFilter());
    EXPECT_NE(readText(dir + "/A.svg").find("<svg"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(dir + "/A.eps"));
    // Next time: the folder and the plain filter used last.
    r = exportAs(w, QString(), QString());
    EXPECT_EQ(r.requests[0].directory, dir);
    EXPECT_EQ(r.requests[0].selectedFilter, QZYNffFuncExport::svgFilter());
    // A filter or folder stored as anything but a text is left unread.
    uSet.setValue("/filter/charexport", QStringList{"a", "b"});
    r = exportAs(w, QString(), QString());
    EXPECT_EQ(r.requests[0].selectedFilter, QZYNffFuncExport::epsFilter());
    uSet.setValue("/filter/charexport", QZYNffFuncExport::svgFilter());
    uSet.setValue("/directory/svg", QByteArray("/bytes"));
    r = exportAs(w, QString(), QString());
    EXPECT_EQ(r.requests[0].directory, QDir::current().absolutePath());
    // A window without a glyph: nothing written, the reason logged.
    VelmoCharacterMainWindow empty;
    QZYNffFuncExport *fn = nullptr;
    for (QZYNEditorFunction *f : empty.editor()->functions())
        if (auto *x = qobject_cast<QZYNffFuncExport *>(f))
            fn = x;
    ASSERT_NE(fn, nullptr);
    logToStdout();
    const QString none = dir + "/none.svg";
    ModalAnswers answers([&](const QZYNModal::Request &) { return fileAnswer(none, QZYNffFuncExport::svgFilter()); });
    const std::string log = captureOut([&] { fn->exportCharacter(); });
    EXPECT_NE(log.find("[ERROR] No character outline to export to file " + none.toStdString() + "."),
              std::string::npos)
        << log;
    EXPECT_FALSE(QFileInfo::exists(none));
}

TEST(GlyphExport, TheFileNameFollowsTheChosenType)
{
    using F = QZYNffFuncExport;
    const struct
    {
        const char *typed;
        F::FileType type;
        const char *written;
    } cases[] = {
        {"/d/A.svg", F::SvgType, "/d/A.svg"},       {"/d/A.eps", F::SvgType, "/d/A.svg"},
        {"/d/A.EPS", F::EditableSvgType, "/d/A.svg"}, {"/d/A.SVG", F::EpsType, "/d/A.eps"},
        {"/d/A.Eps", F::EpsType, "/d/A.Eps"},       {"/d/A", F::EpsType, "/d/A.eps"},
        {"/d/A.v2", F::SvgType, "/d/A.v2.svg"},     {"/d.eps/A", F::SvgType, "/d.eps/A.svg"},
        {"/d/.eps", F::SvgType, "/d/.svg"},     {"", F::SvgType, ""},
        {"/d/A.eps", F::NoType, "/d/A.eps"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(F::fileNameForType(c.typed, c.type), c.written) << c.typed << " " << c.type;

    // A changed name that exists is replaced only when the user says so.
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    const QString dir = QString::fromStdString(tempDir()) + "/export-suffix";
    QDir().mkpath(dir);
    writeText(dir + "/B.svg", "old");
    logToStdout();
    for (const QMessageBox::StandardButton b : {QMessageBox::No, QMessageBox::Yes}) {
        ModalAnswers answers([&](const QZYNModal::Request &q) {
            return q.kind == QZYNModal::Request::Question ? buttonAnswer(b)
                                                          : fileAnswer(dir + "/B.eps", F::svgFilter());
        });
        const std::string log = captureOut([&] { w.function<F>()->exportCharacter(); });
        ASSERT_EQ(answers.requests.size(), 2u);
        EXPECT_EQ(answers.requests[1].kind, QZYNModal::Request::Question);
        EXPECT_NE(answers.requests[1].text.indexOf(dir + "/B.svg"), -1) << answers.requests[1].text.toStdString();
        EXPECT_EQ(readText(dir + "/B.svg") == "old", b == QMessageBox::No);
        EXPECT_EQ(log.find("[NOTE] Export of character outline canceled by user.") != std::string::npos,
                  b == QMessageBox::No)
            << log;
        EXPECT_FALSE(QFileInfo::exists(dir + "/B.eps"));
    }
    EXPECT_NE(readText(dir + "/B.svg").find("<svg"), std::string::npos);
}

// ---------------------------------------------------------------- import

TEST(GlyphImport, ExportedAIntoANewGlyphWithItsMetrics)
{
    // Both files of each font into a new glyph of the same font, and
    // DejaVuSans' (2048 units) into a new glyph of FreeSerif (1000 units).
    const std::vector<Exported> &files = exportedFiles();
    struct Case
    {
        const Exported &from;
        std::string into;
    };
    const std::vector<Case> cases = {{files[0], "DejaVuSans.ttf"}, {files[1], "FreeSerif.otf"},
                                     {files[0], "FreeSerif.otf"}};
    for (const Case &c : cases) {
        isolateSettings();
        const unsigned a = gidOf(fontPath(c.from.font), "A");
        std::vector<QPointF> original;
        double advance = 0;
        int body = 0;
        {
            Window source(c.from.font, a);
            original = pointsOf(source.outline());
            advance = rwb_twid(source.outline()->buffer());
            body = rwb_kh(source.outline()->buffer(), 15000);
        }
        for (const QString &file : {c.from.editable, c.from.plain}) {
            Window w(c.into, a);
            captureOut([&] { w.function<QZYNffFuncCharNew>()->newCharacter(); });
            const unsigned gid = w.item()->gid;
            ASSERT_NE(gid, a);
            ASSERT_EQ(shapeOf(w.outline()).points, 0);
            const int into = rwb_kh(w.outline()->buffer(), 15000);
            const double f = double(into) / body;
            const auto mode = answerImportMode(true);
            const Outcome r = importFrom(w, file, QZYNffFuncImport::svgFilter());
            const std::string where = c.into + " <- " + file.toStdString();
            EXPECT_EQ(r.log.find("[ERROR]"), std::string::npos) << r.log;
            ASSERT_EQ(w.item()->gid, gid);
            EXPECT_LE(hausdorff(pointsOf(w.outline()), [&] {
                          std::vector<QPointF> p;
                          for (const QPointF &q : original)
                              p.push_back(q * f);
                          return p;
                      }()),
                      1.0)
                << where;
            EXPECT_NEAR(shapeOf(w.outline()).advance, advance * f, 0.5) << where;
            EXPECT_EQ(w.window->editor()->undoStack().count(gid), 1) << where;
            EXPECT_EQ(w.window->editor()->undoStack().top(gid).text, "import SVG") << where;
            EXPECT_EQ(uSet.value("/filter/charimport").toString(), QZYNffFuncImport::svgFilter());
            EXPECT_EQ(uSet.value("/directory/svg").toString(), QFileInfo(file).absolutePath());
        }
    }
}

// A glyph edited through the font and saved, then edited again and saved
// under another name: the glyph window opened on it after each save exports
// the outline as saved, and the exported SVG, imported into a new glyph,
// gives the saved points back.
TEST(GlyphExport, WritesTheGlyphAsSaved)
{
    isolateSettings();
    const unsigned b = gidOf(fontPath("DejaVuSans.ttf"), "B");
    Window w("DejaVuSans.ttf", b, "export-saved-DejaVuSans.ttf");
    const QString dir = QString::fromStdString(tempDir());
    const QString paths[] = {QString::fromStdString(w.path), dir + "/export-saved-as-DejaVuSans.ttf"};
    int from = 1;
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        // A corner point (no implied point moves with it) up by 40 units.
        std::unique_ptr<QZYNOutline> o;
        captureOut([&] { o.reset(w.file->loadOutline(0, ZYNGlyphIndex(b), 0, 0, 1.0, 1.0, 0)); });
        ASSERT_NE(o, nullptr);
        rwb_data *d = o->buffer();
        int p = from;
        while (p + 1 < rwb_zqtot(d) && (d->k[p] != 13 || d->k[p - 1] == 14 || d->k[p + 1] == 14 || d->k[p + 1] == 12))
            ++p;
        ASSERT_LT(p + 1, rwb_zqtot(d));
        d->y[p] += 40;
        rwb_update_charheader(d, 0, 1);
        const std::vector<QPointF> saved = pointsOf(o.get());
        int status = 0;
        captureOut([&] {
            ASSERT_TRUE(w.file->setOutline(0, ZYNGlyphIndex(b), *o));
            status = w.file->saveAs(path);
        });
        ASSERT_EQ(status, 1);
        from = p + 1;
        w.open(b);
        EXPECT_LE(hausdorff(pointsOf(w.outline()), saved), 0.0);
        const QString file = dir + "/export-saved-" + QFileInfo(path).completeBaseName() + ".svg";
        const Outcome r = exportAs(w, file, QZYNffFuncExport::editableSvgFilter());
        EXPECT_EQ(r.log.find("[ERROR]"), std::string::npos) << r.log;
        captureOut([&] { w.function<QZYNffFuncCharNew>()->newCharacter(); });
        ASSERT_NE(w.item()->gid, b);
        const auto mode = answerImportMode(true);
        const Outcome in = importFrom(w, file, QZYNffFuncImport::svgFilter());
        EXPECT_EQ(in.log.find("[ERROR]"), std::string::npos) << in.log;
        EXPECT_LE(hausdorff(pointsOf(w.outline()), saved), 1.0);
    }
}

TEST(GlyphImport, AppendsToContoursAsOneUndoStep)
{
    const Exported &e = exportedFiles()[0];
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    int aPoints = 0;
    {
        Window a(font, gidOf(fontPath(font), "A"));
        aPoints = shapeOf(a.outline()).points;
    }
    Window w(font, gidOf(fontPath(font), "B"));
    const Shape before = shapeOf(w.outline());
    const std::vector<QPointF> points = pointsOf(w.outline());
    const unsigned gid = w.item()->gid;
    // The glyph keeps its metrics; the stored folder is offered next time.
    auto mode = answerImportMode(false);
    Outcome r = importFrom(w, e.editable, QZYNffFuncImport::svgFilter());
    EXPECT_EQ(r.requests[0].kind, QZYNModal::Request::OpenFileName);
    EXPECT_EQ(r.requests[0].title, "Select file to import");
    EXPECT_EQ(r.requests[0].filter, "EPS Encapsulated PostScript file (*.eps);;" + QZYNffFuncImport::svgFilter());
    const Shape after = shapeOf(w.outline());
    EXPECT_EQ(after.points, before.points + aPoints);
    EXPECT_GT(after.contours, before.contours);
    EXPECT_EQ(after.advance, before.advance);
    EXPECT_EQ(w.window->editor()->undoStack().count(gid), 1);
    captureOut([&] { w.fn()->undoChanges(); });
    EXPECT_EQ(pointsOf(w.outline()), points) << "one undo removes the whole import";
    EXPECT_EQ(w.window->editor()->undoStack().count(gid), 0);
    EXPECT_EQ(w.window->editor()->redoStack().count(gid), 1);
    mode = answerImportMode(false, true);
    r = importFrom(w, QString(), QString());
    EXPECT_EQ(r.requests[0].directory, QFileInfo(e.editable).absolutePath());
    // A filter stored as anything but a text is left unread: the first one.
    uSet.setValue("/filter/charimport", QStringList{"a", "b"});
    r = importFrom(w, QString(), QString());
    EXPECT_EQ(r.requests[0].selectedFilter, "EPS Encapsulated PostScript file (*.eps)");
}

// The reader's cases, over small files: the message logged, and whether the
// glyph changes (else its outline block and both stacks stay as they were).
TEST(GlyphImport, SvgFixturesAsATable)
{
    const std::string head = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                             "viewBox=\"0 0 1000 1000\">\n";
    const std::string square = "<path d=\"M100 100 L400 100 L400 400 L100 400 Z\"/>\n";
    const std::string full = head + square + "</svg>\n";
    struct Case
    {
        const char *name;
        std::string text;
        int mode;            // 2 imported metrics, 1 the glyph's, 0 cancelled
        const char *message; // logged ("%1" the file name), or empty
        bool changes;
        double width = 0; // of the imported outline, if not the square's times the factor
        bool asked = false; // the dialog answered although the glyph stays
    };
    const std::vector<Case> cases = {
        {"square", full, 1, "", true},
        {"no-path-own-metrics", head + "</svg>\n", 1, "[NOTE] Refused to import empty outline from file \"%1\".",
         false},
        {"no-path-imported-metrics", head + "</svg>\n", 2, "", true},
        {"mixed", head + "<path d=\"M0 0 C100 0 200 100 200 200 Q300 300 400 200 Z\"/>\n</svg>\n", 2,
         "[ERROR] Cannot import mixed path types in SVG file \"%1\".", false},
        {"unknown-element", head + "<path d=\"M0 0 L500 0 A100 100 0 0 1 500 500 L0 500 Z\"/>\n</svg>\n", 1,
         "[WARNING] Left out some unknown path elements in SVG file \"%1\".", true},
        {"truncated", full.substr(0, full.size() / 2), 1, "[ERROR] The SVG file \"%1\" cannot be imported, error code",
         false},
        {"empty-file", "", 1, "[ERROR] The SVG file \"%1\" cannot be imported, error code", false},
        // Numbers a float holds beyond what a font table holds (the file's
        // own coordinates, before any scaling to the glyph's body); a path
        // read up to a number SVG does not know.
        {"huge", head + "<path d=\"M0 0 L3e38 0 L3e38 3e38 Z\"/>\n</svg>\n", 1,
         "[ERROR] The outline of SVG file \"%1\" lies beyond -32767 to 32767 units, which no font table holds; it is "
         "not imported.",
         false},
        {"beyond-16-bits", head + "<path d=\"M 1e30 1e30 l 1e30 0 l 0 1e30 z\"/>\n</svg>\n", 1,
         "[ERROR] The outline of SVG file \"%1\" lies beyond -32767 to 32767 units, which no font table holds; it is "
         "not imported.",
         false},
        {"non-finite", head + "<path d=\"M0 0 L10 0 L10 10 L nan 0 L inf inf Z\"/>\n</svg>\n", 1, "", true},
        {"cancelled", full, 0, "[NOTE] Character import canceled by user.", false},
    };
    isolateSettings();
    const QString dir = QString::fromStdString(tempDir()) + "/import-fixtures";
    QDir().mkpath(dir);
    Window w("DejaVuSans.ttf", gidOf(fontPath("DejaVuSans.ttf"), "B"));
    const unsigned gid = w.item()->gid;
    for (const Case &c : cases) {
        const QString file = dir + "/" + c.name + ".svg";
        writeText(file, c.text);
        QZYNEditor *ed = w.window->editor();
        const int undo = ed->undoStack().count(gid), redo = ed->redoStack().count(gid);
        const std::vector<QPointF> points = pointsOf(w.outline());
        const Shape before = shapeOf(w.outline());
        const auto mode = answerImportMode(c.mode == 2, c.mode == 0);
        const Outcome r = importFrom(w, file, QZYNffFuncImport::svgFilter());
        const QString message = QString(c.message).contains("%1") ? QString(c.message).arg(file) : c.message;
        if (*c.message)
            EXPECT_NE(r.log.find(message.toStdString()), std::string::npos)
                << c.name << ": " << r.log;
        else
            EXPECT_EQ(r.log.find("[ERROR]"), std::string::npos) << c.name << ": " << r.log;
        const bool changed = pointsOf(w.outline()) != points || shapeOf(w.outline()).advance != before.advance;
        EXPECT_EQ(changed, c.changes) << c.name << ": " << r.log;
        for (const QPointF &p : pointsOf(w.outline()))
            ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << c.name;
        if (!changed) {
            EXPECT_EQ(ed->undoStack().count(gid), undo) << c.name;
            EXPECT_EQ(ed->redoStack().count(gid), redo) << c.name;
        } else {
            EXPECT_EQ(ed->undoStack().count(gid), undo + 1) << c.name;
        }
        // Every chosen file stores the filter and the folder.
        EXPECT_EQ(uSet.value("/directory/svg").toString(), dir) << c.name;
    }
}

// Failures of the imports and exports the user asked for: the line in the
// message window names the status with its words, and a warning box titled
// with the action shows the same line (the file dialog is the only other
// question).
TEST(GlyphImportExport, FailuresCarryTheirWordsIntoTheMessageWindowAndABox)
{
    isolateSettings();
    QZYNApplication *app = QZYNApplication::instance();
    app->createLogWindow(nullptr);
    ASSERT_NE(app->logWindow(), nullptr);
    velmotest::atTestEnd([app] { app->closeLog(app->logWindow()); });
    const QString dir = QString::fromStdString(tempDir()) + "/failures";
    QDir().mkpath(dir);
    writeText(dir + "/nothing.eps", "%!PS-Adobe-2.0 EPSF-3.0\n%%BoundingBox: 0 0 400 400\nnewpath 0 0 moveto\n");
    writeText(dir + "/truncated.svg", "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" <path d=\"M");
    const QString gone = dir + "/no-such-folder/";
    struct Case
    {
        const char *name;
        bool import;
        QString file, filter;
        QString line; // the whole line, "%1" the file name
        const char *title;
    };
    const std::vector<Case> cases = {
        {"eps-import-missing", true, dir + "/missing.eps", QZYNffFuncImport::epsFilter(),
         "[ERROR] The EPS file %1 cannot be imported, error code 1018 (the file cannot be read).", "Import"},
        {"svg-import-truncated", true, dir + "/truncated.svg", QZYNffFuncImport::svgFilter(),
         "[ERROR] The SVG file \"%1\" cannot be imported, error code 1014 (the document is not valid SVG).",
         "Import"},
        {"svg-export-no-folder", false, gone + "A.svg", QZYNffFuncExport::svgFilter(),
         "[ERROR] SVG file %1 not written, error code 1 (the file cannot be written, or a point cannot be "
         "written).",
         "Export"},
        {"eps-export-no-folder", false, gone + "A.eps", QZYNffFuncExport::epsFilter(),
         "[ERROR] Failed to open EPS file %1.", "Export"},
        // Nothing imported: the warning comes in the box too.
        {"eps-import-paints-nothing", true, dir + "/nothing.eps", QZYNffFuncImport::epsFilter(),
         "[WARNING] EPS file %1 paints nothing.", "Import"},
    };
    Window w("DejaVuSans.ttf", gidOf(fontPath("DejaVuSans.ttf"), "A"));
    for (const Case &c : cases) {
        const int before = app->logWindow()->text().size();
        const Outcome r = c.import ? importFrom(w, c.file, c.filter) : exportAs(w, c.file, c.filter);
        const QString line = c.line.contains("%1") ? c.line.arg(c.file) : c.line;
        const QString shown = app->logWindow()->text().mid(before);
        EXPECT_TRUE(shown.contains(line)) << c.name << ": " << shown.toStdString();
        // Every status shown comes with its words.
        const QRegularExpression bare("error code \\d+\\.");
        EXPECT_FALSE(bare.match(shown).hasMatch()) << c.name << ": " << shown.toStdString();
        ASSERT_EQ(r.requests.size(), 2u) << c.name;
        EXPECT_EQ(r.requests[1].kind, QZYNModal::Request::Warning) << c.name;
        EXPECT_EQ(r.requests[1].title, c.title) << c.name;
        // The box holds the action's error lines, the one above among them.
        const QString box = r.requests[1].text;
        EXPECT_TRUE(box.split('\n').contains(line)) << c.name << ": " << box.toStdString();
        for (const QString &l : box.split('\n'))
            EXPECT_TRUE((l.startsWith("[ERROR] ") || l.startsWith("[WARNING] ")) && shown.contains(l))
                << c.name << ": " << l.toStdString();
    }
    // A cancelled import is no failure: no box.
    EXPECT_EQ(importFrom(w, QString(), QString()).requests.size(), 1u);
}

TEST(GlyphImport, NoGlyphRunsTheDialogsAndChangesNothing)
{
    isolateSettings();
    logToStdout();
    const QString file = QString::fromStdString(tempDir()) + "/no-glyph.svg";
    writeText(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 1000\"><path d=\"M0 0 L10 0 "
                    "L10 10 Z\"/></svg>");
    VelmoCharacterMainWindow empty;
    QZYNffFuncImport *fn = nullptr;
    for (QZYNEditorFunction *f : empty.editor()->functions())
        if (auto *x = qobject_cast<QZYNffFuncImport *>(f))
            fn = x;
    ASSERT_NE(fn, nullptr);
    DialogAnswer<QZYNCharImportDialog> mode([&](QZYNCharImportDialog *d) { d->accept(); });
    ModalAnswers answers([&](const QZYNModal::Request &) { return fileAnswer(file, QZYNffFuncImport::svgFilter()); });
    const std::string log = captureOut([&] { fn->importCharacter(); });
    EXPECT_TRUE(mode.answered);
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(uSet.value("/filter/charimport").toString(), QZYNffFuncImport::svgFilter());
    EXPECT_EQ(fn->undoCaption(), "import SVG");
    // A filter the command does not know: nothing, no message, no caption.
    ModalAnswers other([&](const QZYNModal::Request &) { return fileAnswer(file, "Other (*)"); });
    const std::string quiet = captureOut([&] { fn->importCharacter(); });
    EXPECT_EQ(quiet.find("[ERROR]"), std::string::npos) << quiet;
    EXPECT_TRUE(fn->undoCaption().isEmpty());
}

// ---------------------------------------------------------------- the EPS import confirmation

TEST(EpsImportDialog, FormValuesAndFactor)
{
    EpsImportDialog d;
    EXPECT_EQ(d.objectName(), "EpsImportDialog");
    EXPECT_EQ(d.windowTitle(), "EPS Import");
    EXPECT_TRUE(d.m_charmetrics_groupbox->isHidden());
    EXPECT_TRUE(d.m_keep_radio->isChecked());
    EXPECT_FALSE(d.m_scale_edit->isEnabled());
    d.init(1.5f, -20, 300, 700.25f, 0, 298.5f, 0, 0, 15000, 0, 1.0f);
    EXPECT_EQ(d.m_xmin_edit->text(), "1.5");
    EXPECT_EQ(d.m_ymin_edit->text(), "-20");
    EXPECT_EQ(d.m_ymax_edit->text(), "700.25");
    EXPECT_EQ(d.m_adh_edit->text(), "15000");
    EXPECT_EQ(d.m_scale_edit->text(), "1");
    for (QLineEdit *e : {d.m_xmin_edit, d.m_ymin_edit, d.m_xmax_edit, d.m_ymax_edit, d.m_lsb_edit})
        EXPECT_FALSE(e->isEnabled());
    EXPECT_EQ(d.scalingFactor(), 1.0);
    d.m_scale_radio->setChecked(true);
    EXPECT_TRUE(d.m_scale_edit->isEnabled());
    EXPECT_FALSE(d.m_keep_radio->isChecked()) << "the two choices exclude each other";
    struct
    {
        const char *text;
        double factor;
    } factors[] = {{"0.1365333", double(0.1365333f)}, {"2", 2.0}, {"", 1.0}, {"x", 1.0}};
    for (const auto &f : factors) {
        d.m_scale_edit->setText(f.text);
        EXPECT_EQ(d.scalingFactor(), f.factor) << f.text;
    }
    d.m_keep_radio->setChecked(true);
    d.m_scale_edit->setText("3");
    EXPECT_EQ(d.scalingFactor(), 1.0) << "keep original size";
}

// The group box title whole: the rectangle the style draws it clipped to is
// at least as wide as the title's advance (the style's own sized it by the
// text's ink and cut the closing bracket), at the tests' font and at a
// larger desktop font, and inside the box at the dialog's size.
TEST(EpsImportDialog, GroupBoxTitleShownWhole)
{
    for (int points : {9, 13}) {
        SCOPED_TRACE(points);
        const QFont before = QApplication::font();
        QFont f = before;
        f.setPointSize(points);
        QApplication::setFont(f);
        {
            EpsImportDialog d;
            d.show();
            QApplication::processEvents();
            QGroupBox *box = d.m_bbox_groupbox;
            EXPECT_EQ(box->title(), "EPS Bounding Box in Font Units [1/100 mm]");
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            const QRect plain =
                QApplication::style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            const int advance = box->fontMetrics().horizontalAdvance(box->title());
            EXPECT_GE(label.width(), advance) << "the application style's: " << plain.width();
            EXPECT_LE(label.right(), box->width());
            if (points == 13)
                saveShot(d, "eps_import_dialog_13pt");
        }
        QApplication::setFont(before);
    }
}

TEST(EpsImportDialog, ConfirmImportAcceptedOrCancelled)
{
    float factor = 1.0f;
    auto accept = std::make_unique<DialogAnswer<EpsImportDialog>>([](EpsImportDialog *d) {
        EXPECT_EQ(d->m_xmax_edit->text(), "300");
        d->m_scale_radio->setChecked(true);
        d->m_scale_edit->setText("0.5");
        d->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(EpsImportDialog::confirmImport(0, 0, 300, 600, 0, 300, 0, 0, 15000, 0, factor));
    EXPECT_EQ(factor, 0.5f);
    accept.reset();
    DialogAnswer<EpsImportDialog> reject([](EpsImportDialog *d) {
        d->m_scale_radio->setChecked(true);
        d->m_scale_edit->setText("4");
        d->reject();
    });
    EXPECT_FALSE(EpsImportDialog::confirmImport(0, 0, 300, 600, 0, 300, 0, 0, 15000, 0, factor));
    EXPECT_EQ(factor, 0.5f) << "a cancelled dialog leaves the factor";
}

TEST(QZYNCharImportDialog, FormAndModes)
{
    QZYNCharImportDialog d;
    EXPECT_EQ(d.windowTitle(), "Character Import Dialog");
    EXPECT_TRUE(d.m_use_imported_metrics_radio_button->isChecked());
    EXPECT_EQ(d.label->text(), "Choose treatment of character metrics.");
    for (int expected : {2, 1, 0}) {
        const auto mode = answerImportMode(expected == 2, expected == 0);
        EXPECT_EQ(QZYNCharImportDialog::getImportMode(), expected);
    }
}

// ---------------------------------------------------------------- EPS

namespace {

// The contours of an outline in FreeType's terms as polylines (16 pieces a
// curve), moved by (dx, dy).
std::vector<std::vector<QPointF>> flatten(const ftraster::Outline &o, double dx, double dy)
{
    std::vector<std::vector<QPointF>> lines;
    size_t start = 0;
    for (short end : o.ends) {
        const size_t n = size_t(end) + 1 - start;
        auto at = [&](size_t i) { return QPointF(o.x[start + i % n] + dx, o.y[start + i % n] + dy); };
        auto tag = [&](size_t i) { return o.tags[start + i % n]; };
        std::vector<QPointF> line{at(0)};
        QPointF cur = at(0);
        for (size_t i = 1; i <= n;) {
            if (tag(i) == ftraster::TagOn) {
                cur = at(i);
                line.push_back(cur);
                ++i;
            } else if (tag(i) == ftraster::TagConic) {
                const QPointF c = at(i);
                const QPointF to = tag(i + 1) == ftraster::TagConic ? (c + at(i + 1)) / 2 : at(i + 1);
                for (int t = 1; t <= 16; ++t) {
                    const double u = t / 16.0;
                    line.push_back(cur * (1 - u) * (1 - u) + c * 2 * u * (1 - u) + to * u * u);
                }
                cur = to;
                i += tag(i + 1) == ftraster::TagConic ? 1 : 2;
            } else {
                const QPointF c1 = at(i), c2 = at(i + 1), to = at(i + 2);
                for (int t = 1; t <= 16; ++t) {
                    const double u = t / 16.0, v = 1 - u;
                    line.push_back(cur * v * v * v + c1 * 3 * u * v * v + c2 * 3 * u * u * v + to * u * u * u);
                }
                cur = to;
                i += 3;
            }
        }
        lines.push_back(line);
        start = size_t(end) + 1;
    }
    return lines;
}

double segmentDistance(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    const double len = QPointF::dotProduct(d, d);
    const double t = len > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len, 0.0, 1.0) : 0;
    const QPointF q = a + d * t - p;
    return std::hypot(q.x(), q.y());
}

// The largest distance of a vertex of one set of polylines from the other
// set, both ways.
double curveDistance(const std::vector<std::vector<QPointF>> &a, const std::vector<std::vector<QPointF>> &b)
{
    auto far = [](const std::vector<std::vector<QPointF>> &p, const std::vector<std::vector<QPointF>> &q) {
        double worst = 0;
        for (const auto &line : p)
            for (const QPointF &x : line) {
                double best = 1e300;
                for (const auto &other : q)
                    for (size_t i = 0; i + 1 < other.size(); ++i)
                        best = std::min(best, segmentDistance(x, other[i], other[i + 1]));
                worst = std::max(worst, best);
            }
        return worst;
    };
    if (a.empty() || b.empty())
        return 1e300;
    return std::max(far(a, b), far(b, a));
}

QPointF lowerLeft(QZYNOutline *o)
{
    const std::vector<QPointF> p = pointsOf(o);
    QPointF m(1e300, 1e300);
    for (const QPointF &q : p)
        m = QPointF(std::min(m.x(), q.x()), std::min(m.y(), q.y()));
    return m;
}

// The EPS confirmation answered: "scale by factor of:" with the text typed,
// or "keep original size" with an empty text; cancel rejects it.
std::unique_ptr<DialogAnswer<EpsImportDialog>> answerEps(const QString &factor, bool cancel = false)
{
    return std::make_unique<DialogAnswer<EpsImportDialog>>([factor, cancel](EpsImportDialog *d) {
        if (cancel) {
            d->reject();
            return;
        }
        if (!factor.isEmpty()) {
            d->m_scale_radio->setChecked(true);
            d->m_scale_edit->clear();
            QTest::keyClicks(d->m_scale_edit, factor);
        }
        d->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
}

// DejaVuSans 'O' exported as EPS by the command (once).
QString exportedO()
{
    static QString file;
    if (!file.isEmpty())
        return file;
    const QString dir = QString::fromStdString(tempDir()) + "/eps-export";
    QDir().mkpath(dir);
    Window w("DejaVuSans.ttf", gidOf(fontPath("DejaVuSans.ttf"), "O"));
    const Outcome r = exportAs(w, dir + "/O.eps", QZYNffFuncExport::epsFilter());
    EXPECT_EQ(r.log.find("[ERROR]"), std::string::npos) << r.log;
    file = dir + "/O.eps";
    return file;
}

} // namespace

TEST(GlyphEps, ExportRendersInGhostscriptAsTheGlyph)
{
    ASSERT_EQ(runCommand("gs --version > /dev/null 2>&1"), 0) << "Ghostscript is needed";
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    Window w(font, gidOf(fontPath(font), "O"));
    const QString dir = QString::fromStdString(tempDir()) + "/eps-render";
    QDir().mkpath(dir);
    // Typed with the other suffix: the filter decides the content and the name.
    const QString file = dir + "/O.eps";
    const int steps = w.window->editor()->undoStack().count(w.item()->gid);
    const Outcome r = exportAs(w, dir + "/O.svg", QZYNffFuncExport::epsFilter());
    EXPECT_FALSE(QFileInfo::exists(dir + "/O.svg"));
    ASSERT_EQ(r.requests.size(), 1u);
    EXPECT_EQ(r.requests[0].filter, QZYNffFuncExport::offeredFilters().join(";;"));
    EXPECT_EQ(r.log.find("[ERROR]"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("[WARNING]"), std::string::npos) << r.log;
    EXPECT_EQ(w.window->editor()->undoStack().count(w.item()->gid), steps) << "the export changes nothing";
    EXPECT_EQ(uSet.value("/filter/charexport").toString(), "EPS Encapsulated PostScript file (*.eps)");
    EXPECT_EQ(uSet.value("/directory/eps").toString(), dir);
    EXPECT_FALSE(uSet.contains("/directory/svg"));
    const std::string text = readText(file);
    ASSERT_EQ(text.rfind("%!PS-Adobe-2.0 EPSF-3.0\n", 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.find("%%Creator: " + QZYNApplication::instance()->fullName().toStdString() + "\n"),
              std::string::npos);
    EXPECT_NE(text.find("%%Title: " + QFileInfo(QString::fromStdString(w.path)).fileName().toStdString() + ", O\n"),
              std::string::npos);
    // Ghostscript's render at 50 dpi of the cropped page against FreeType's
    // of the glyph over the same area (150 mm body: 425.19684 points).
    int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + text.find("%%BoundingBox:"), "%%%%BoundingBox: %d %d %d %d", &bx0, &by0,
                          &bx1, &by1),
              4);
    const QString png = QString::fromStdString(VELMO_TEST_SHOTS) + "/glyphexport/O-eps-gs.png";
    QDir().mkpath(QFileInfo(png).absolutePath());
    const std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=pngalpha -r50 -o '" +
                            png.toStdString() + "' '" + file.toStdString() + "'";
    ASSERT_EQ(runCommand(cmd), 0) << cmd;
    const QImage img = QImage(png).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull());
    EXPECT_NEAR(img.width(), (bx1 - bx0) * 50 / 72.0, 1.5);
    ftraster::Raster gs;
    for (int y = 0; y < img.height() && y < 256; ++y)
        for (int x = 0; x < img.width() && x < 256; ++x)
            gs.px[size_t(y * 256 + x)] = uchar(qAlpha(img.pixel(x, y)));
    const double body = rwb_kh(w.outline()->buffer(), 15000);
    const double unitsPerPoint = body / 425.19684;
    const double span = 256 * 72 / 50.0 * unitsPerPoint;
    const ftraster::Raster ft =
        ftraster::render(ftOutline(w.outline()), false, bx0 * unitsPerPoint, by1 * unitsPerPoint - span, span);
    EXPECT_GT(ft.ink(), 5000);
    EXPECT_GT(intersectionOverUnion(gs, ft), 0.97) << ft.ink() << " " << gs.ink();
    // A folder that does not exist: the message, no file.
    const QString missing = dir + "/no-such-folder/O.eps";
    const Outcome bad = exportAs(w, missing, QZYNffFuncExport::epsFilter());
    EXPECT_NE(bad.log.find("[ERROR] Failed to open EPS file " + missing.toStdString() + "."), std::string::npos)
        << bad.log;
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(GlyphEps, ExportedOImportedWithTheFactorSavedAndReadBack)
{
    const QString eps = exportedO();
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    const unsigned o = gidOf(fontPath(font), "O");
    Window w(font, o, "eps-import-DejaVuSans.ttf");
    const ftraster::Outline original = ftOutline(w.outline());
    const QPointF originalCorner = lowerLeft(w.outline());
    captureOut([&] { w.function<QZYNffFuncCharNew>()->newCharacter(); });
    const unsigned gid = w.item()->gid;
    ASSERT_NE(gid, o);
    ASSERT_EQ(shapeOf(w.outline()).points, 0);
    const double advance = shapeOf(w.outline()).advance;
    // The box in the dialog is in 1/100 mm (a 15000-unit body): the factor
    // 2048/15000 brings the glyph back to its own size.
    QString shownWidth;
    auto confirm = std::make_unique<DialogAnswer<EpsImportDialog>>([&](EpsImportDialog *d) {
        shownWidth = d->m_xmax_edit->text();
        d->m_scale_radio->setChecked(true);
        d->m_scale_edit->clear();
        QTest::keyClicks(d->m_scale_edit, QString::number(2048.0 / 15000.0, 'g', 9));
        d->buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    const Outcome r = importFrom(w, eps, QZYNffFuncImport::epsFilter());
    ASSERT_TRUE(confirm->answered);
    EXPECT_EQ(r.log.find("[ERROR]"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("EpsImportDialog::confirmImport() -> fact=0.136533"), std::string::npos) << r.log;
    ASSERT_EQ(w.item()->gid, gid);
    QZYNEditor *ed = w.window->editor();
    EXPECT_EQ(ed->undoStack().count(gid), 1);
    EXPECT_EQ(ed->undoStack().top(gid).text, "import EPS");
    EXPECT_EQ(shapeOf(w.outline()).advance, advance) << "an EPS import keeps the glyph's metrics";
    EXPECT_EQ(shapeOf(w.outline()).contours, 2);
    EXPECT_EQ(uSet.value("/filter/charimport").toString(), QZYNffFuncImport::epsFilter());
    EXPECT_EQ(uSet.value("/directory/eps").toString(), QFileInfo(eps).absolutePath());
    // 'O' about 1,300 units wide: some 9,500 hundredths of a millimetre.
    EXPECT_GT(shownWidth.toDouble(), 8000) << shownWidth.toStdString();
    // The contours, moved onto the original's box, within one unit.
    const QPointF shift = originalCorner - lowerLeft(w.outline());
    EXPECT_LE(curveDistance(flatten(original, 0, 0), flatten(ftOutline(w.outline()), shift.x(), shift.y())), 1.0);
    // Through the real save path: fontTools reads the imported contours.
    const std::vector<QPointF> imported = pointsOf(w.outline());
    const std::string log = captureOut([&] { w.fn()->saveFont(); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_TRUE(otsSanitizes(w.path));
    const FontGlyph g = toolGlyph(w.path, gid);
    ASSERT_FALSE(g.x.empty());
    std::vector<QPointF> saved;
    for (size_t i = 0; i < g.x.size(); ++i)
        saved.emplace_back(g.x[i], g.y[i]);
    EXPECT_LE(hausdorff(saved, imported), 0.75) << "glyf rounds to whole units";
    // One undo takes the whole import back.
    captureOut([&] { w.fn()->undoChanges(); });
    EXPECT_EQ(shapeOf(w.outline()).points, 0);
    EXPECT_EQ(ed->undoStack().count(gid), 0);
    EXPECT_EQ(ed->redoStack().count(gid), 1);
}

// The EPS reader's cases over small files: the message logged, and whether
// the glyph changes (else its outline and both stacks stay as they were).
TEST(GlyphEps, ImportFixturesAsATable)
{
    const std::string head = "%!PS-Adobe-2.0 EPSF-3.0\n%%BoundingBox: 0 0 400 400\n";
    const std::string square = head + "newpath 100 100 moveto 300 100 lineto 300 300 lineto 100 300 lineto "
                                      "closepath fill\n";
    const QString dir = QString::fromStdString(tempDir()) + "/eps-fixtures";
    QDir().mkpath(dir);
    const std::string victim = dir.toStdString() + "/O.eps";
    writeText(dir + "/O.eps", square);
    const auto rect = [](int w, int h) {
        const std::string W = std::to_string(w), H = std::to_string(h);
        return "%!PS-Adobe-2.0 EPSF-3.0\n%%BoundingBox: 0 0 " + W + " " + H + "\nnewpath 0 0 moveto " + W +
               " 0 lineto " + W + " " + H + " lineto 0 " + H + " lineto closepath fill\n";
    };
    struct Case
    {
        const char *name;
        std::string text;  // empty for no file at all
        const char *factor; // typed into the dialog; null cancels it
        const char *message; // logged ("%1" the file name), or empty
        bool changes;
        double width = 0; // of the imported outline, if not the square's times the factor
        bool asked = false; // the dialog answered although the glyph stays
        int64_t budget = 0;  // operations of the run's budget, 0 the default
    };
    const std::vector<Case> cases = {
        {"square", square, "", "", true},
        {"square-scaled", square, "0.5", "", true},
        {"factor-not-a-number", square, "x", "", true},
        {"cancelled", square, nullptr, "[NOTE] EPS import canceled by user.", false},
        {"missing", "", "", "[ERROR] The EPS file %1 cannot be imported, error code 1018 (the file cannot be read).",
         false},
        {"paints-nothing", head + "newpath 0 0 moveto 100 100 lineto\n", "", "[WARNING] EPS file %1 paints nothing.",
         false},
        {"file-access", head + "(x) (w) file\n" + square.substr(head.size()), "",
         "[ERROR] The EPS file %1 cannot be imported, error code 1019 (stopped by the import mode: invalidfileaccess "
         "in file at line 3, column 9).",
         false},
        {"deletefile", head + "(" + victim + ") deletefile\n", "",
         "cannot be imported, error code 1019 (stopped by the import mode", false},
        // One point over the driver's 30,000: a glyph cut short is refused.
        {"too-many-points", head + "newpath 0 0 moveto 1 1 30000 { dup 2 mod 10 mul lineto } for closepath fill\n", "",
         "[ERROR] The EPS file %1 cannot be imported, error code 1001 (more than 30000 points or 5000 contours on "
         "one level).",
         false},
        {"undefined", head + "100 100 moveto nosuchoperator\n", "",
         "[ERROR] The EPS file %1 cannot be imported, error code 1020 (the program ended on an error: undefined in "
         "nosuchoperator at line 3, column 16).",
         false},
        // An SVG file chosen under the EPS filter goes to the EPS reader
        // (for the interpreter a hex string and names); bytes that are no
        // PostScript paint nothing either.
        {"svg-as-eps", "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0 L10 0 L10 10 Z\"/></svg>\n", "",
         "[WARNING] EPS file %1 paints nothing.", false},
        {"binary", std::string("\x00\x01\xff\xfe%!PS\x80\x81", 10), "", "[WARNING] EPS file %1 paints nothing.",
         false},
        // Text in a font the file does not embed is left out, the square comes in.
        {"missing-font", head + "/Helvetica findfont 20 scalefont setfont 100 100 moveto (A) show\n" +
                             square.substr(head.size()),
         "", "[WARNING] Left out the text in fonts that EPS file %1 does not embed: Helvetica.", true},
        // Wider than a font holds at its own size: offered at the scale
        // that fits, or at one the user types; refused only where the
        // chosen scale cannot hold it, with its extent and the scale.
        {"wide-fitted", rect(2000, 1000), "", "", true, 0.4644 * 2000 * 2540 / 72},
        {"wide-scaled", rect(10000, 5000), "0.003", "", true, 0.003 * 10000 * 2540 / 72},
        {"wide-at-own-size", rect(40000, 20000), "1",
         "[ERROR] EPS file %1 spans 40000.0 by 20000.0 pt: at the scale 1 its outline reaches 1411111 font units, "
         "beyond the 32767 a font holds; it is not imported.",
         false, 0, true},
        {"truncated", square.substr(0, square.size() - 12), "",
         "cannot be imported, error code 1020 (the program ended on an error: undefined in clo).", false},
        // What the import leaves out is said: an image beside the square.
        {"image", square + "2 2 8 [2 0 0 2 0 0] {<00ff00ff>} image\n", "",
         "[WARNING] EPS file %1: not everything was imported: 1 image left out.", true},
        // A hairline alone encloses nothing: no outline, and why.
        {"hairline", head + "0 setlinewidth 0 0 moveto 100 0 lineto stroke\n", "",
         "[ERROR] The EPS file %1 cannot be imported, error code 1023 (the outline encloses no area).", false},
        // A budget refusal names the budget, the operator and the place.
        {"budget", head + "{} loop\n", "",
         "[ERROR] The EPS file %1 cannot be imported, error code 1019 (the drawing passes the work budget of 100000 "
         "operations in loop at line 3, column 4).",
         false, 0, false, 100000},
        {"level2", head + "<< /A 1 >> pop\n", "",
         "cannot be imported, error code 1020 (the program ended on an error: Level 2 dictionary syntax is not "
         "supported at line 3, column 1).",
         false},
    };
    isolateSettings();
    Window w("DejaVuSans.ttf", gidOf(fontPath("DejaVuSans.ttf"), "B"));
    const unsigned gid = w.item()->gid;
    QZYNEditor *ed = w.window->editor();
    // First use: the EPS filter in the working folder; cancelling stores
    // nothing.
    Outcome first = importFrom(w, QString(), QString());
    ASSERT_EQ(first.requests.size(), 1u);
    EXPECT_EQ(first.requests[0].directory, QDir::current().absolutePath());
    EXPECT_EQ(first.requests[0].selectedFilter, "EPS Encapsulated PostScript file (*.eps)");
    EXPECT_NE(first.log.find("[NOTE] Character import canceled by user."), std::string::npos) << first.log;
    EXPECT_FALSE(uSet.contains("/filter/charimport"));
    EXPECT_FALSE(uSet.contains("/directory/eps"));
    for (const Case &c : cases) {
        const QString file = dir + "/" + c.name + ".eps";
        if (!c.text.empty())
            writeText(file, c.text);
        const int undo = ed->undoStack().count(gid), redo = ed->redoStack().count(gid);
        const std::vector<QPointF> points = pointsOf(w.outline());
        auto confirm = answerEps(c.factor ? c.factor : "", !c.factor);
        eps2be_set_budget(c.budget, 0);
        const Outcome r = importFrom(w, file, QZYNffFuncImport::epsFilter());
        eps2be_set_budget(0, 0);
        const QString message = QString(c.message).contains("%1") ? QString(c.message).arg(file) : c.message;
        if (*c.message)
            EXPECT_NE(r.log.find(message.toStdString()), std::string::npos) << c.name << ": " << r.log;
        else
            EXPECT_EQ(r.log.find("[ERROR]"), std::string::npos) << c.name << ": " << r.log;
        const std::vector<QPointF> after = pointsOf(w.outline());
        EXPECT_EQ(after != points, c.changes) << c.name << ": " << r.log;
        if (c.changes) {
            EXPECT_EQ(ed->undoStack().count(gid), undo + 1) << c.name;
            // The square (200 points, 7055.6 hundredths of a millimetre)
            // in the font's 2048 units, times the factor typed.
            const double factor = QString(c.factor).toDouble() > 0 ? QString(c.factor).toDouble() : 1.0;
            double x0 = 1e300, x1 = -1e300;
            for (size_t i = points.size(); i < after.size(); ++i) {
                x0 = std::min(x0, after[i].x());
                x1 = std::max(x1, after[i].x());
            }
            EXPECT_NEAR(x1 - x0, c.width > 0 ? c.width : 200 * 2540 / 72.0 * factor, 1.0) << c.name;
            captureOut([&] { w.fn()->undoChanges(); });
            ASSERT_EQ(pointsOf(w.outline()), points) << c.name;
        } else {
            EXPECT_EQ(ed->undoStack().count(gid), undo) << c.name;
            EXPECT_EQ(ed->redoStack().count(gid), redo) << c.name;
        }
        EXPECT_EQ(confirm->answered, c.changes || c.asked || !c.factor) << c.name;
        // Every chosen file stores the filter and the folder.
        EXPECT_EQ(uSet.value("/directory/eps").toString(), dir) << c.name;
        EXPECT_EQ(uSet.value("/filter/charimport").toString(), QZYNffFuncImport::epsFilter()) << c.name;
    }
    // Next time: the folder of the last EPS file.
    EXPECT_EQ(importFrom(w, QString(), QString()).requests[0].directory, dir);
    EXPECT_TRUE(QFileInfo::exists(dir + "/O.eps")) << "deletefile is refused";
    EXPECT_FALSE(QFileInfo::exists(dir + "/x")) << "no file written";
}

// An EPS import of the text (as name in a folder of its own) under the
// budget into B of DejaVu Sans, its progress dialog's Cancel clicked as soon
// as the dialog shows: the import says it was cancelled, the glyph and its
// stacks as they were, no dialog left behind. The milliseconds until the
// dialog showed (-1 for never) and until the import ended.
struct Cancelled {
    qint64 shown = -1, took = 0;
};
Cancelled cancelledImport(const QString &name, const std::string &text, int64_t budget)
{
    Cancelled c;
    const QString dir = QString::fromStdString(tempDir()) + "/eps-cancel-" + QFileInfo(name).baseName();
    QDir().mkpath(dir);
    const QString file = dir + "/" + name;
    writeText(file, text);
    isolateSettings();
    Window w("DejaVuSans.ttf", gidOf(fontPath("DejaVuSans.ttf"), "B"));
    const unsigned gid = w.item()->gid;
    QZYNEditor *ed = w.window->editor();
    const int undo = ed->undoStack().count(gid), redo = ed->redoStack().count(gid);
    const std::vector<QPointF> points = pointsOf(w.outline());
    eps2be_set_budget(budget, 0);
    QElapsedTimer clock;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<QProgressDialog *>(top);
            if (!d || d->objectName() != "EpsImportProgress" || !d->isVisible() || c.shown >= 0)
                continue;
            c.shown = clock.elapsed();
            EXPECT_EQ(d->windowTitle(), "EPS Import");
            EXPECT_EQ(d->labelText(), "Importing EPS file " + file + " ...");
            QPushButton *cancel = d->findChild<QPushButton *>();
            ASSERT_TRUE(cancel);
            EXPECT_EQ(cancel->text(), "Cancel");
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    clock.start();
    watch.start();
    const Outcome r = importFrom(w, file, QZYNffFuncImport::epsFilter());
    c.took = clock.elapsed();
    watch.stop();
    eps2be_set_budget(0, 0);
    EXPECT_NE(r.log.find("[NOTE] EPS import of " + file.toStdString() + " canceled by user: the glyph is unchanged."),
              std::string::npos)
        << r.log;
    EXPECT_EQ(r.log.find("[ERROR]"), std::string::npos) << r.log;
    EXPECT_EQ(pointsOf(w.outline()), points);
    EXPECT_EQ(ed->undoStack().count(gid), undo);
    EXPECT_EQ(ed->redoStack().count(gid), redo);
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QProgressDialog *>(top) && top->isVisible());
    return c;
}

// An EPS import that runs long shows a progress dialog after half a second;
// its Cancel ends the import, the glyph and its stacks as they were.
TEST(GlyphEps, ImportCancelledFromTheProgressDialog)
{
    // About ten seconds of work at the most, should Cancel not work.
    const Cancelled c = cancelledImport(
        "endless.eps", "%!PS-Adobe-2.0 EPSF-3.0\n0 0 moveto 100 0 lineto 100 100 lineto closepath fill {} loop\n",
        200000000);
    EXPECT_GE(c.shown, 450) << "not before half a second";
    EXPECT_LT(c.took, 8000) << "Cancel ends the import";
}

// One stroke of a scribble of 2,000 lines crossing each other (its pen's
// outline and the region of its crossings: seconds of work, within a raised
// budget) shows the progress dialog within a second, and its Cancel ends
// the import within a second, the glyph and its stacks as they were (every
// step of the region and pen work polls the progress).
TEST(GlyphEps, AScribbleStrokeCancelledWithinASecond)
{
    // (the default budget refuses it in a third of a second)
    const Cancelled c = cancelledImport("scribble.eps", velmotest::scribbleStroke(2000), 1000000000);
    ASSERT_GE(c.shown, 0) << "the dialog is shown";
    std::printf("the dialog shown after %lld ms, the import ended %lld ms after Cancel\n",
                static_cast<long long>(c.shown), static_cast<long long>(c.took - c.shown));
    EXPECT_LT(c.shown, 1000) << "within a second";
    EXPECT_LT(c.took - c.shown, 1000) << "Cancel ends the import within a second";
}

// The EPS filters, captions and messages in German and Japanese.
TEST(GlyphEps, GermanAndJapanese)
{
    struct Case
    {
        const char *file, *filter, *caption, *paintsNothing, *unknown;
    };
    const Case cases[] = {
        {":/velmo_de", "EPS-Datei (Encapsulated PostScript) (*.eps)", "EPS importieren",
         "[WARNING] EPS-Datei %1 zeichnet nichts.", "Unbekannt"},
        {":/velmo_jp", "EPS Encapsulated PostScript \u30d5\u30a1\u30a4\u30eb (*.eps)",
         "EPS \u3092\u30a4\u30f3\u30dd\u30fc\u30c8", "[WARNING] EPS \u30d5\u30a1\u30a4\u30eb %1 \u306f\u4f55\u3082\u63cf\u753b\u3057\u307e\u305b\u3093\u3002",
         "\u4e0d\u660e"},
    };
    for (const Case &c : cases) {
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file)) << c.file;
        QCoreApplication::installTranslator(&tr);
        EXPECT_EQ(QZYNffFuncImport::epsFilter(), QString::fromUtf8(c.filter)) << c.file;
        EXPECT_EQ(QZYNffFuncExport::epsFilter(), QString::fromUtf8(c.filter)) << c.file;
        EXPECT_EQ(QZYNffFuncImport::offeredFilters().first(), QString::fromUtf8(c.filter));
        EXPECT_EQ(QCoreApplication::translate("QZYNffFuncImport", "import EPS"), QString::fromUtf8(c.caption));
        EXPECT_EQ(QCoreApplication::translate("QZYNffFuncImport", "[WARNING] EPS file %1 paints nothing."),
                  QString::fromUtf8(c.paintsNothing));
        EXPECT_EQ(QCoreApplication::translate("QZYNffFuncExport", "Unknown"), QString::fromUtf8(c.unknown));
        for (const char *export_ : {"[ERROR] Failed to open EPS file %1.", "[ERROR] Failed to finish EPS file %1.",
                                    "[WARNING] Invalid path element(s) found during export of EPS file %1.",
                                    "[ERROR] EPS file %1 not written, error code %2.",
                                    "[ERROR] EPS file %1 not written: the outline has a coordinate that is not finite."})
            EXPECT_NE(QCoreApplication::translate("QZYNffFuncExport", export_), QString(export_)) << export_;
        for (const char *import_ : {"[NOTE] EPS import canceled by user.",
                                    "[ERROR] The EPS file %1 cannot be imported, error code %2 (%3).",
                                    "[ERROR] The EPS file %1 cannot be imported, error code %2.",
                                    "[WARNING] Left out the text in fonts that EPS file %1 does not embed: %2.",
                                    "[WARNING] EPS file %1: %2.",
                                    "Importing EPS file %1 ...", "Cancel", "EPS Import",
                                    "[NOTE] EPS import of %1 canceled by user: the glyph is unchanged."})
            EXPECT_NE(QCoreApplication::translate("QZYNffFuncImport", import_), QString(import_)) << import_;
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_glyphimportexport
} // namespace
