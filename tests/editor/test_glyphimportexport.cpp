// Glyph import and export of the glyph editor window: DejaVuSans 'A' and
// FreeSerif 'A' exported as SVG font and editable SVG (xmllint, rsvg-convert
// against FreeType's rendering of the glyph), the filter and folder keys, a
// cancelled dialog and a missing outline; imported again into a new glyph
// with the imported metrics (the contours within one unit, the advance
// rescaled between the bodies), appended to a glyph with contours as one
// undo step, and the reader's cases over small SVG fixtures (messages, the
// glyph and both stacks unchanged where the import fails); the EPS import
// confirmation dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <fstream>
#include <functional>

#include "epsimportdialog.h"
#include "ftraster.h"
#include "glyphwindowfixture.h"
#include "modalanswers.h"
#include "qzynclipboard.h"
#include "qzyncharimportdialog.h"
#include "qzyneditor.h"
#include "qzynfffuncexport.h"
#include "qzynfffuncimport.h"
#include "qzynfffunccharnew.h"
#include "qzynsettings.h"
#include "rwbdata.h"

VELMO_VIEWS_APPLICATION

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

// The log written to standard output, where the tests read it.
void logToStdout()
{
    static bool open = false;
    if (!open)
        QZYNApplication::instance()->openLog(stdout);
    open = true;
}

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
        for (const QString &filter : QZYNffFuncExport::offeredFilters()) {
            const bool editable = filter == QZYNffFuncExport::editableSvgFilter();
            const QString file = editable ? e.editable : e.plain;
            const int steps = w.window->editor()->undoStack().count(w.item()->gid);
            const Outcome r = exportAs(w, file, filter);
            ASSERT_EQ(r.requests.size(), 1u);
            EXPECT_EQ(r.requests[0].kind, QZYNModal::Request::SaveFileName);
            EXPECT_EQ(r.requests[0].title, "Select file to export");
            EXPECT_EQ(r.requests[0].filter,
                      QZYNffFuncExport::editableSvgFilter() + ";;" + QZYNffFuncExport::svgFilter());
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
    // First use: the working folder, the editable filter for a stored EPS one.
    uSet.setValue("/filter/charexport", "EPS Encapsulated PostScript file (*.eps)");
    Outcome r = exportAs(w, QString(), QString());
    ASSERT_EQ(r.requests.size(), 1u);
    EXPECT_EQ(r.requests[0].directory, QDir::current().absolutePath());
    EXPECT_EQ(r.requests[0].selectedFilter, QZYNffFuncExport::editableSvgFilter());
    EXPECT_NE(r.log.find("[NOTE] Export of character outline canceled by user."), std::string::npos) << r.log;
    EXPECT_FALSE(uSet.contains("/directory/svg")) << "cancelling stores nothing";
    EXPECT_EQ(uSet.value("/filter/charexport").toString(), "EPS Encapsulated PostScript file (*.eps)");
    // A name typed with another extension: the filter decides the content.
    r = exportAs(w, dir + "/A.eps", QZYNffFuncExport::svgFilter());
    EXPECT_NE(readText(dir + "/A.eps").find("<svg"), std::string::npos);
    // Next time: the folder and the plain filter used last.
    r = exportAs(w, QString(), QString());
    EXPECT_EQ(r.requests[0].directory, dir);
    EXPECT_EQ(r.requests[0].selectedFilter, QZYNffFuncExport::svgFilter());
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
    EXPECT_EQ(r.requests[0].filter, QZYNffFuncImport::svgFilter());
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
        {"truncated", full.substr(0, full.size() / 2), 1, "[ERROR] rwb_import_svg() failed with error code", false},
        {"empty-file", "", 1, "[ERROR] rwb_import_svg() failed with error code", false},
        // Numbers a float holds that the glyph's body (2048 against 1000)
        // makes too large; a path read up to a number SVG does not know.
        {"huge", head + "<path d=\"M0 0 L3e38 0 L3e38 3e38 Z\"/>\n</svg>\n", 1,
         "[ERROR] Refused to import outline with invalid coordinates from file \"%1\".", false},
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
