// Glyphs of DejaVuSans, FreeSerif and Noto Sans CJK painted by the
// character: the baseline and the hhea, typo and Windows lines found at
// their computed rows and the fill inside the glyph's path, pictures with
// every overlay under the build folder, and damaged copies painted.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainterPath>
#include <climits>
#include <cmath>
#include <functional>

#include "../common/sfntbytes.h"
#include "characterfixture.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynimage.h"
#include "recordingdevice.h"
#include "viewsapp.h"

// Loads real glyphs through the character class, paints them with a chosen placement, and compares
// the pixels with positions worked out from the same object's transform and path. The helpers set
// the order: the font, then the glyph, then its outline give a character, and one paint helper
// places it and draws it. A placement is stored in the character, so code that reads the
// transform, box or path for comparison does so after painting. Colours are told apart by exact
// equality, which is why the tests assign their own before drawing.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_characterrender {

using namespace velmotest;
using namespace charactertest;
using C = QZYNffCharacter;
using S = QZYNOutlineSelection;

namespace {

struct Face
{
    // The font to copy; tag names the one table of it that gets cut short.
    const char *file;
    const char *tag;
};

// The name is pasted between single quotes into a Python expression, so it must hold no quote.
// Output that is not a number becomes glyph 0 through atoi.
unsigned gidOf(const std::string &path, const std::string &name)
{
    return unsigned(std::atoi(fontToolsEval(path, "f.getGlyphID('" + name + "')").c_str()));
}

// The glyph of U+6C38 in font 0 of a collection, by fontTools.
unsigned cjkGid(const std::string &path)
{
    std::string text;
    // EXPECT and not ASSERT, because gtest's fatal checks return without a value and so cannot
    // stand in a function that returns one. If the command fails and text stays empty, the result
    // is glyph 0.
    EXPECT_TRUE(cachedCommandOutput("cjk-gid-6c38.txt",
                                    fontToolsPython() +
                                        " -c \"import sys; from fontTools.ttLib import TTFont; "
                                        "f = TTFont(sys.argv[1], fontNumber=0); "
                                        "print(f.getGlyphID(f.getBestCmap()[0x6c38]))\" '" +
                                        path + "'",
                                    {path}, &text));
    return unsigned(std::atoi(text.c_str()));
}

// The glyph by name, or the CJK glyph for an empty name.
unsigned glyphOf(const std::string &path, const char *name)
{
    return *name ? gidOf(path, name) : cjkGid(path);
}

std::unique_ptr<C> character(QZYNffOTF &f, unsigned font, unsigned gid)
{
    // The outline is loaded last, once font and glyph are known. The character is given the font's
    // address, and callers declare the font first so that it is destroyed after the character.
    std::unique_ptr<C> c(new C);
    captureOut([&] {
        c->setFontInfo(&f, font);
        c->setCharInfo(gid);
        c->loadOutline();
    });
    return c;
}

// Paints the character into an image of the size, placed with a margin;
// before runs after the placement.
QImage paint(C &c, int size, const std::function<void()> &before = {})
{
    QImage image = canvas(size, size);
    // The two calls belong together: the character's own placement first, then the fit into the
    // square with a margin of 10. Calling this helper again with another size places the character
    // anew.
    c.transformFB1ToCharacter();
    c.transformFB1ToRectF(QRectF(0, 0, size, size), 10);
    if (before)
        before();
    QPainter p(&image);
    captureOut([&] { c.DrawChar(&p, QPalette(), nullptr); });
    return image;
}

void saveShot(const QImage &image, const QString &name)
{
    // QImage::save does not create folders, so the folder must exist first. A failed save is
    // reported without stopping the caller's pixel checks.
    QDir().mkpath(QStringLiteral(VELMO_TEST_SHOTS));
    EXPECT_TRUE(image.save(QStringLiteral(VELMO_TEST_SHOTS) + "/" + name + ".png"));
}

} // namespace

TEST(CharacterRender, PaintedLinesAndFillAtTheirComputedPlaces)
{
    struct Case
    {
        const char *file;
        int number;
        const char *glyph;
    };
    const Case cases[] = {{"DejaVuSans.ttf", 0, "A"}, {"FreeSerif.otf", 0, "g"}, {"NotoSansCJK-Regular.ttc", 0, ""}};
    for (const Case &k : cases) {
        const std::string path = fontPath(k.file);
        QZYNffOTF f(QString::fromStdString(path), 0);
        // The CJK glyph: the one of U+6C38 (eternal).
        const unsigned gid = glyphOf(path, k.glyph);
        std::unique_ptr<C> c = character(f, unsigned(k.number), gid);
        // Fatal, since the boxes, lines and path below mean nothing without a loaded glyph. The
        // damaged fonts further down reach state 4 instead.
        ASSERT_EQ(c->messageState, 0) << k.file;
        struct Line
        {
            int flag;
            int colourIndex;
            double y;
            QColor colour;
        };
        // Each line has a colour of its own, so a pixel names the line it belongs to. The y values
        // are in font units above the baseline; winDescent is counted downwards and therefore
        // negated.
        std::vector<Line> lines = {{C::ShowBaseline, QZYNCharSettings::ColBaseline, 0, QColor(255, 0, 0)},
                                   {C::ShowAscender, QZYNCharSettings::ColAscDsc, c->ascender, QColor(0, 160, 0)},
                                   {C::ShowTypoAscender, QZYNCharSettings::ColTypoAscDsc, c->typoAscender,
                                    QColor(0, 0, 255)},
                                   {C::ShowWinDescent, QZYNCharSettings::ColWinAscDsc, -c->winDescent,
                                    QColor(200, 0, 200)}};
        int show = C::ShowImage | C::ShowFilled;
        for (const Line &l : lines) {
            show |= l.flag;
            c->settings.setColor(l.colourIndex, l.colour);
        }
        c->settings.setShowflags(show);
        // The fill colour differs from the four line colours and from white, so fill, lines and
        // ground cannot be confused below.
        c->changeImageColor(QColor(40, 40, 40));
        const int size = 400;
        const QImage image = paint(*c, size);
        saveShot(image, QString("character_probe_%1").arg(k.file));
        const QRectF box = c->CharBoxRect();
        // The vertical origin line of a font with vertical metrics.
        const int originColumn = int(std::floor(c->trans.map(c->originX(), 0).x()));
        std::vector<int> lineRows;
        for (const Line &l : lines) {
            // The transform was set by paint, so this is the row in the finished image. A line
            // mapped to y 203.6 gives row 204, and rows 203 to 205 count as near, which allows for
            // rounding and pen width.
            const int row = int(std::lround(c->trans.map(0, l.y).y()));
            lineRows.push_back(row);
            // Only exact matches count, so a blended edge pixel adds to neither number.
            int near = 0, far = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (image.pixelColor(x, y) == l.colour && std::abs(x - originColumn) > 1)
                        (std::abs(y - row) <= 1 ? near : far)++;
            // The line need not be unbroken, as other parts may be painted over it: with a box 300
            // pixels wide, more than 120 matching pixels are enough. The far count has no such
            // slack, since one pixel of the colour elsewhere means a misplaced line.
            EXPECT_GT(near, box.width() * 0.4) << k.file << " line " << l.flag;
            EXPECT_EQ(far, 0) << k.file << " line " << l.flag;
        }
        // Every pixel well inside the glyph's path is filled, every pixel
        // well outside is not (rows of the lines left out).
        const QPainterPath &glyph = c->getPath(Qt::OddEvenFill).closedPath;
        int inside = 0, insideWrong = 0, outsideWrong = 0;
        for (int y = 0; y < size; ++y) {
            bool onLine = false;
            for (int r : lineRows)
                onLine = onLine || std::abs(y - r) <= 1;
            if (onLine)
                continue;
            for (int x = 0; x < size; ++x) {
                // Five probes are taken: the pixel's centre and the points one pixel left, right,
                // above and below. For pixel (10, 20) they are (10.5, 20.5), (9.5, 20.5), (11.5,
                // 20.5), (10.5, 19.5) and (10.5, 21.5). Five hits mean well inside and none means
                // well outside; one to four mean an edge, where smoothing may blend colours, and
                // the pixel is not judged.
                int hits = 0;
                for (const QPointF &d : {QPointF(0, 0), QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
                    hits += glyph.contains(QPointF(x + 0.5, y + 0.5) + d);
                const QColor px = image.pixelColor(x, y);
                if (hits == 5) {
                    ++inside;
                    insideWrong += px != QColor(40, 40, 40);
                } else if (hits == 0 && std::abs(x - originColumn) > 1) {
                    outsideWrong += px != QColor(Qt::white);
                }
            }
        }
        // Keeps the next check from passing on an empty path, where no pixel would count as
        // inside.
        EXPECT_GT(inside, 500) << k.file;
        EXPECT_EQ(insideWrong, 0) << k.file;
        EXPECT_EQ(outsideWrong, 0) << k.file;
    }
}

TEST(CharacterRender, PicturesWithEveryOverlay)
{
    struct Case
    {
        const char *file;
        const char *glyph;
        const char *name;
    };
    const Case cases[] = {{"DejaVuSans.ttf", "A", "character_A"},
                          {"FreeSerif.otf", "g", "character_g"},
                          {"NotoSansCJK-Regular.ttc", "", "character_cjk"}};
    isolateSettings();
    for (const Case &k : cases) {
        const std::string path = fontPath(k.file);
        QZYNffOTF f(QString::fromStdString(path), 0);
        const unsigned gid = glyphOf(path, k.glyph);
        std::unique_ptr<C> c = character(f, 0, gid);
        ASSERT_EQ(c->messageState, 0);
        // The CJK case has an empty glyph name, so a name is supplied for it.
        c->changeGlyphName(QString::fromLatin1(*k.glyph ? k.glyph : "uni6C38"));
        c->settings.setShowflags(C::ShowImage | C::ShowOutline | C::ShowPoints | C::ShowPointNumbers |
                                 C::ShowEmBox | C::ShowInfo | C::ShowAscender | C::ShowDescender |
                                 C::ShowSideBearings | C::ShowAnchors | C::ShowBaseline | C::ShowContourNumbers |
                                 C::ShowWinAscent | C::ShowTypoDescender);
        c->settings.setGuideflags(C::GuideLineShowHori | C::GuideLineShowVert | C::GuideLineShowGrid |
                                  C::GuideLineShowTargetOutline);
        // Must succeed before supData is used below.
        ASSERT_TRUE(c->makeSupplementaryData(false));
        HorLines h;
        for (int i = 0; i < 8; ++i)
            h.horlines[i] = INT_MAX;
        // Slots 1 to 7 keep INT_MAX; only slot 0 gets a height, cut to a whole number: an ascender
        // of 901 gives 630.
        h.horlines[0] = int(c->ascender * 0.7);
        c->supData->guideLines.changeHorLines(h);
        c->addAnchorPoint(int(c->xMin), int(c->yMax), 1, 0);
        c->addAnchorPoint(int(c->xMax), 0, 2, 0);
        // The selection is made in the hook, after the placement and before the drawing, so the
        // picture shows it.
        const QImage image = paint(*c, 600, [&] { c->outline()->setSelection(S(ZYNPointSet(0, 3))); });
        saveShot(image, k.name);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, y) != QColor(Qt::white);
        // A coarse check that much was painted: 5000 of 360000 pixels is about 1.4 percent. Which
        // overlays appear is left to the saved picture.
        EXPECT_GT(ink, 5000) << k.name;
    }
}


TEST(CharacterRender, DamagedCopiesPaintTheirMessages)
{
    for (const Face &face : {Face{"DejaVuSans.ttf", "hmtx"}, Face{"FreeSerif.otf", "CFF "}}) {
        const std::string file = readFile(fontPath(face.file));
        RawFont raw;
        ASSERT_TRUE(parseFont(file, 0, &raw));
        std::vector<std::pair<std::string, std::string>> tables;
        for (const RawTable &t : raw.tables) {
            std::string bytes = t.bytes;
            // Whole-number division keeps the first third, so 1000 bytes become 333. The other
            // tables are passed on unchanged.
            if (tagText(t.tag) == face.tag)
                bytes.resize(bytes.size() / 3);
            tables.emplace_back(tagText(t.tag), bytes);
        }
        const std::string path = tempDir() + "/painted-" + face.file;
        ASSERT_TRUE(writeFile(path, makeFont(tables, raw.version)));
        std::unique_ptr<QZYNffOTF> f;
        // The font is held by pointer so that it can be built inside the lambda, which captures
        // what the constructor prints, and still be used afterwards.
        captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 0)); });
        std::unique_ptr<C> c = character(*f, 0, 300);
        ASSERT_EQ(c->messageState, 4) << face.file;
        c->transformFB1ToCharacter();
        c->transformFB1ToRectF(QRectF(0, 0, 300, 300), 10);
        RecordingDevice d(300, 300);
        {
            // The inner scope ends the painter before the recorded texts are read.
            QPainter p(&d);
            captureOut([&] { c->DrawChar(&p, QPalette(), nullptr); });
        }
        // Fatal, because the first entry is indexed next. Exactly one text also shows that nothing
        // else was written beside the message.
        ASSERT_EQ(d.engine.texts.size(), 1u) << face.file;
        EXPECT_EQ(d.engine.texts[0].text, "failed to load glyph 300");
        EXPECT_EQ(d.engine.texts[0].colour, c->settings.color(QZYNCharSettings::ColErrorText));
        // The same failed character goes through an ordinary image at another size, which covers
        // drawing without the recording device.
        const QImage image = paint(*c, 120);
        saveShot(image, QString("character_damaged_%1").arg(face.file));
    }
}

// An image the character holds is drawn in the image colour in place of the
// filled outline; each analysis overlay shows only while its guide flag is
// on, in its own colour.
TEST(CharacterRender, TheImageAndTheOverlaysByTheirFlags)
{
    struct Case
    {
        const char *file;
        const char *glyph;
        int flags;
        // An index of -1 stands for the stems, whose three colours are all set to the mark.
        int colourIndex;
    };
    const Case cases[] = {{"FreeSerif.otf", "S", C::GuideLineShowInflections, QZYNCharSettings::ColInflection},
                          {"FreeSerif.otf", "P", C::GuideLineShowFlatCurves, QZYNCharSettings::ColFlatCurve},
                          {"DejaVuSans.ttf", "H", C::GuideLineShowStemsH | C::GuideLineShowStemsV, -1}};
    const QColor mark(250, 0, 130);
    for (const Case &k : cases) {
        const std::string file = fontPath(k.file);
        QZYNffOTF face(QString::fromStdString(file), 0);
        std::unique_ptr<C> c = character(face, 0, gidOf(file, k.glyph));
        ASSERT_EQ(c->messageState, 0) << k.glyph;
        c->settings.setShowflags(C::ShowOutline);
        if (k.colourIndex >= 0) {
            c->settings.setColor(k.colourIndex, mark);
        } else {
            for (int i : {QZYNCharSettings::ColStemsL, QZYNCharSettings::ColStemsD, QZYNCharSettings::ColStemsG})
                c->settings.setColor(i, mark);
        }
        int counts[2] = {0, 0};
        // The same character is painted twice, flag off and then on. The first pass must give no
        // marked pixel, which proves that those in the second come from the overlay.
        for (int on = 0; on < 2; ++on) {
            c->settings.setGuideflags(on ? k.flags : 0);
            const QImage image = paint(*c, 400);
            if (on)
                saveShot(image, QString("character_overlay_%1_%2").arg(k.glyph).arg(k.flags));
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    counts[on] += image.pixelColor(x, y) == mark;
        }
        EXPECT_EQ(counts[0], 0) << k.glyph << " " << k.flags;
        EXPECT_GT(counts[1], 20) << k.glyph << " " << k.flags;
    }

    // A 3 x 3 image of full ink, a tenth of the em a pixel, its top-left
    // corner two pixels right of the origin and five up, set after the
    // placement (which asks for an image of the view's size).
    const std::string path = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    std::unique_ptr<C> c = character(f, 0, gidOf(path, "A"));
    ASSERT_EQ(c->messageState, 0);
    c->settings.setShowflags(C::ShowImage);
    c->changeImageColor(QColor(40, 90, 160));
    // Nine bytes for 3 x 3 pixels. They are declared outside the lambda, so they are still valid
    // while the image is drawn and examined.
    std::vector<unsigned char> ink(9, 255);
    const QImage image = paint(*c, 400, [&] {
        c->setImage(new QZYNImage(c->unitsPerEm, 700, 10, 10, 2, 5, 3, 3, 8, 8, 24, 1, ink.data()));
    });
    saveShot(image, "character_image");
    const QZYNImage *im = c->getImage();
    ASSERT_NE(im, nullptr);
    // The middle of the image falls in its middle pixel, away from the edges, so the colour there
    // is unblended.
    const QPointF centre = c->trans.map((im->left() + im->right()) / 2, (im->top() + im->bottom()) / 2);
    EXPECT_EQ(image.pixelColor(int(centre.x()), int(centre.y())), QColor(40, 90, 160));
    // The outline is not filled in its place: a pixel inside the glyph's
    // path but outside the image stays white.
    const QPainterPath &glyph = c->getPath(Qt::OddEvenFill).closedPath;
    // The corners must be put in order before the rectangle grows. With top 160 and bottom 100,
    // the adjustment alone would give 158 and 102, a smaller band; normalised first, it gives 98
    // to 162. The two extra pixels keep the image's edges out of the check.
    const QRectF drawn = QRectF(c->trans.map(im->left(), im->top()), c->trans.map(im->right(), im->bottom()))
                             .normalized()
                             .adjusted(-2, -2, 2, 2);
    int inside = 0, filled = 0;
    // Every third row and column is enough here, one pixel in nine.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const QPointF p(x + 0.5, y + 0.5);
            if (drawn.contains(p) || !glyph.contains(p))
                continue;
            ++inside;
            filled += image.pixelColor(x, y) != QColor(Qt::white);
        }
    // Without enough samples the zero below would prove nothing.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(filled, 0);
}

} // namespace test_characterrender
} // namespace
