// The character view model on a font node whose answers the test sets: the
// placeholder figure and the message states, loading at the pixel sizes,
// a font without outline kinds, staleness, labels, anchors, the fix-up by
// format code, stores, reverts, undo snapshots, colours, settings and the
// supplementary data.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTransform>
#include <QWidget>
#include <climits>
#include <cmath>

#include "characterfixture.h"
#include "qttesthelpers.h"
#include "qzynvalidator.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_character {

using namespace velmotest;
using namespace charactertest;
using C = QZYNffCharacter;
using S = QZYNOutlineSelection;

namespace {

// A character bound to the font with glyph g selected.
std::unique_ptr<C> bound(FakeFont &f, unsigned g)
{
    std::unique_ptr<C> c(new C);
    c->setFontInfo(&f, 0);
    c->setCharInfo(g);
    return c;
}

} // namespace

TEST(Character, ANewCharacterShowsThePlaceholderFigure)
{
    C c;
    EXPECT_EQ(c.messageState, 1);
    EXPECT_TRUE(c.label.isEmpty());
    EXPECT_EQ(c.unitsPerEm, 1000);
    EXPECT_EQ(c.stateFlags & 0x38, 0x38);
    EXPECT_EQ(c.gid, C::NoGlyph);
    EXPECT_EQ(c.glyphId().type, UCLNoType);
    EXPECT_EQ(c.Font(), nullptr);
    // In a message state the outline is the placeholder, which outline()
    // does not hand out.
    EXPECT_EQ(c.outline(), nullptr);
    ASSERT_NE(c.glyphOutline, nullptr);
    EXPECT_EQ(c.glyphOutline->format(), 2);
    EXPECT_EQ(c.glyphOutline->numberOfPoints(), 142);
    EXPECT_EQ(c.glyphOutline->numberOfContours(), 10);
    const rwb_data *b = c.glyphOutline->buffer();
    EXPECT_NEAR(rwb_xmin(b), 0, 1e-3);
    EXPECT_NEAR(rwb_ymin(b), 0, 1e-3);
    EXPECT_NEAR(rwb_xmax(b), 666.6, 1e-3);
    EXPECT_NEAR(rwb_ymax(b), 666.6, 1e-3);
    EXPECT_NEAR(c.xMax, 666.6, 1e-9);
    EXPECT_EQ(c.lsb, 0);
    // Contour sizes: ring, mouth, two eyes, inner ring, five ellipses; every
    // contour a start point, curves of two control points and their end,
    // closed on its start.
    const int sizes[] = {13, 15, 18, 18, 13, 13, 13, 13, 13, 13};
    for (int i = 0; i < 10; ++i) {
        int first = 0, last = 0;
        ASSERT_TRUE(c.glyphOutline->getContourRange(i, first, last));
        EXPECT_EQ(last - first + 1, sizes[i]) << i;
        EXPECT_EQ(b->k[first], 12);
        EXPECT_EQ(b->x[first], b->x[last]);
        EXPECT_EQ(b->y[first], b->y[last]);
        int pending = 0;
        for (int p = first + 1; p <= last; ++p) {
            if (b->k[p] == 14) {
                ++pending;
                EXPECT_LE(pending, 2);
            } else {
                EXPECT_EQ(b->k[p], 13);
                EXPECT_TRUE(pending == 0 || pending == 2);
                pending = 0;
            }
        }
    }
    EXPECT_EQ(c.messages[0], "no font selected");
    EXPECT_EQ(c.messages[1], "no glyph selected");
    EXPECT_EQ(c.messages[2], "glyph %1 not in font");
    EXPECT_EQ(c.messages[3], "failed to load glyph %1");
}

TEST(Character, MessageStatesByFontAndGlyph)
{
    struct Case
    {
        const char *what;
        int format;
        unsigned glyph;
        bool metricsFail;
        int outlineKind;
        int state;
        const char *text;
    };
    const Case cases[] = {
        {"no font interface (feature file)", 4, 3, false, 2, 1, "no font selected"},
        {"no glyph", 11, C::NoGlyph, false, 2, 2, "no glyph selected"},
        {"past the glyph count", 11, 50, false, 2, 3, "glyph 50 not in font"},
        {"glyph 700", 11, 700, false, 2, 3, "glyph 700 not in font"},
        {"metrics fail", 11, 3, true, 2, 4, "failed to load glyph 3"},
        {"outline fails", 11, 3, false, 0, 4, "failed to load glyph 3"},
        {"shown", 11, 3, false, 2, 0, ""},
        {"collection file", 15, 3, false, 2, 0, ""},
        {"Sorven container", 10, 3, false, 2, 0, ""},
    };
    for (const Case &k : cases) {
        FakeFont f(k.format);
        f.metricsFail = k.metricsFail;
        f.outlineKind = k.outlineKind;
        std::unique_ptr<C> c = bound(f, k.glyph);
        const ZYNGid id = c->glyphId();
        EXPECT_EQ(id.type, k.glyph == C::NoGlyph ? UCLNoType : UCLNumType) << k.what;
        EXPECT_EQ(uclGidNumber(&id), k.glyph) << k.what;
        c->loadOutline();
        EXPECT_EQ(c->messageState, k.state) << k.what;
        if (k.state >= 3) {
            EXPECT_EQ(c->messages[k.state - 1].arg(c->gid), k.text) << k.what;
        } else if (k.state > 0) {
            EXPECT_EQ(c->messages[k.state - 1], k.text) << k.what;
        }
        if (k.state) {
            EXPECT_EQ(c->glyphOutline->numberOfPoints(), 142) << k.what;
        } else {
            EXPECT_EQ(c->outline()->numberOfPoints(), 20) << k.what;
        }
    }
    // Binding a font always ends with no glyph selected.
    FakeFont f;
    std::unique_ptr<C> c = bound(f, 3);
    c->setFontInfo(&f, 0);
    EXPECT_EQ(c->messageState, 2);
    EXPECT_EQ(c->unitsPerEm, 1000);
    EXPECT_EQ(c->fontYMin, -300);
    EXPECT_EQ(c->winDescent, 280);
    // A destroyed file leaves the character without a font.
    {
        FakeFont gone;
        c->setFontInfo(&gone, 0);
    }
    c->setCharInfo(3);
    EXPECT_EQ(c->messageState, 1);
}

TEST(Character, PixelSizesForLoading)
{
    FakeFont f;
    std::unique_ptr<C> c = bound(f, 3);
    c->changeShowFlags(c->settings.showflags() | C::ShowImage);
    // The em in device pixels of the transform.
    c->trans.viewSizeX = 96;
    c->trans.viewSizeY = -96;
    c->trans.logPerPixelX = c->trans.logPerPixelY = 1;
    ASSERT_NE(c->outline(), nullptr);
    EXPECT_EQ(f.lastPx, 96);
    EXPECT_EQ(f.lastPy, 96);
    EXPECT_DOUBLE_EQ(f.lastSx, 1000.0 / 96);
    EXPECT_EQ(c->getImage(), nullptr);
    EXPECT_EQ(f.lastImagePx, 96);
    EXPECT_EQ(f.lastImagePy, 96);
    // Without a painter the outline takes the units per em, the image 0.
    c->trans.logPerPixelX = c->trans.logPerPixelY = 0;
    c->setCharInfo(3);
    c->outline();
    EXPECT_EQ(f.lastPx, 1000);
    EXPECT_EQ(f.lastPy, 1000);
    EXPECT_DOUBLE_EQ(f.lastSx, 1);
    c->getImage();
    EXPECT_EQ(f.lastImagePx, 0);
    // Given sizes win.
    c->setPixelSize(40, 30);
    c->outline();
    EXPECT_EQ(f.lastPx, 40);
    EXPECT_EQ(f.lastPy, 30);
    EXPECT_DOUBLE_EQ(f.lastSy, 1000.0 / 30);
    // Load flags: grid fit 2, gray 4, the saved outline 8; image flags.
    c->changeShowFlags(c->settings.showflags() | C::ShowGridFit | C::ShowGray | C::ShowEmbeddedBitmap);
    c->loadSavedOutline = true;
    c->outline();
    EXPECT_EQ(f.lastFlags, 2 | 4 | 8);
    c->getImage();
    EXPECT_EQ(f.lastImageFlags, 2 | 4 | 0x10000);
    c->changeShowFlags(c->settings.showflags() ^ (C::ShowEmbeddedBitmap | C::ShowBlocBitmap));
    c->getImage();
    EXPECT_EQ(f.lastImageFlags, 2 | 4 | 0x20000);
    // An image switched off is freed, and comes again when shown again.
    const int loads = f.imageLoads;
    c->changeShowFlags(false, C::ShowImage);
    EXPECT_EQ(c->getImage(), nullptr);
    EXPECT_EQ(f.imageLoads, loads);
    c->changeShowFlags(true, C::ShowImage);
    c->getImage();
    EXPECT_EQ(f.imageLoads, loads + 1);
}

TEST(Character, AFontWithoutOutlineKindsShowsNoOutline)
{
    FakeFont f(11, 0x30);
    std::unique_ptr<C> c = bound(f, 3);
    EXPECT_EQ(c->outline(), nullptr);
    EXPECT_EQ(c->glyphOutline, nullptr);
    EXPECT_EQ(c->messageState, 0);
    EXPECT_EQ(f.outlineLoads, 0);
    EXPECT_EQ(c->stateFlags & C::OutlineStale, 0);
}

TEST(Character, ShowFlagsAndSettingsMarkWhatTheyChange)
{
    struct Case
    {
        int fontFlags;
        int toggled;
        bool throughSettings;
        int stale;
    };
    const Case cases[] = {
        {0x31, C::ShowGridFit, false, 0x38}, {0x11, C::ShowGridFit, false, 0},
        {0x31, C::ShowGray, false, 0x38},    {0x31, C::ShowEmbeddedBitmap, false, 0x10},
        {0x11, C::ShowBlocBitmap, false, 0x10}, {0x31, C::ShowPoints, false, 0},
        // Settings installed whole mark the same (a Gridfit toggle of the
        // glyph editor is seen).
        {0x31, C::ShowGridFit, true, 0x38},  {0x11, C::ShowGridFit, true, 0},
        {0x31, C::ShowBlocBitmap, true, 0x10},
    };
    for (const Case &k : cases) {
        FakeFont f(11, k.fontFlags);
        std::unique_ptr<C> c = bound(f, 3);
        c->outline();
        c->getImage();
        c->getPath(Qt::OddEvenFill);
        ASSERT_EQ(c->stateFlags & 0x38, 0) << k.toggled;
        if (k.throughSettings) {
            QZYNCharSettings s = c->settings;
            s.setShowflags(s.showflags() ^ k.toggled);
            EXPECT_TRUE(c->changeSettings(s));
            EXPECT_FALSE(c->changeSettings(s));
        } else {
            EXPECT_TRUE(c->changeShowFlags(c->settings.showflags() ^ k.toggled));
        }
        EXPECT_EQ(c->stateFlags & 0x38, k.stale) << std::hex << k.toggled << " font " << k.fontFlags;
    }
    // Setting and clearing bits marks nothing stale.
    FakeFont f;
    std::unique_ptr<C> c = bound(f, 3);
    c->outline();
    c->getPath(Qt::OddEvenFill);
    EXPECT_TRUE(c->changeShowFlags(true, C::ShowGridFit | C::ShowPoints));
    EXPECT_FALSE(c->changeShowFlags(true, C::ShowPoints));
    EXPECT_EQ(c->stateFlags & (C::OutlineStale | C::PathStale), 0);
    EXPECT_TRUE(c->changeShowFlags(false, C::ShowPoints));
    EXPECT_EQ(c->settings.showflags() & C::ShowPoints, 0);
    // The pixel size marks image and path, and the outline of a font whose
    // outlines depend on it.
    c->setPixelSize(20, 20);
    EXPECT_EQ(c->stateFlags & 0x38, 0x38);
    FakeFont g(11, 0x11);
    std::unique_ptr<C> d = bound(g, 3);
    d->outline();
    d->getPath(Qt::OddEvenFill);
    d->setPixelSize(20, 20);
    EXPECT_EQ(d->stateFlags & 0x38, 0x30);
}

TEST(Character, LabelsOfNamesAndCodes)
{
    FakeFont f;
    std::unique_ptr<C> c = bound(f, 36);
    EXPECT_EQ(c->label, "36");
    EXPECT_TRUE(c->changeGlyphName("A"));
    EXPECT_EQ(c->label, "36 (A)");
    EXPECT_FALSE(c->changeGlyphName("A"));
    EXPECT_TRUE(c->changeGlyphCode(0x41, 0, 2, 0, true));
    const QString hex41 = QZYNValidator(nullptr, 10, 2).value(0x41);
    EXPECT_EQ(c->label, hex41 + ":36");
    EXPECT_EQ(c->label, "0x0041:36");
    EXPECT_TRUE(c->changeGlyphCode(0x41, 0xFE00, 3, 2, false));
    EXPECT_EQ(c->label, "65:65024:36");
    EXPECT_TRUE(c->changeGlyphCode(0x41, 0, 0, 0, true));
    EXPECT_EQ(c->label, "36");
    // Glyph numbers in the font's hexadecimal display mode.
    FakeFont h(11, 0x31 | 0x80);
    std::unique_ptr<C> d = bound(h, 36);
    EXPECT_EQ(d->label, QZYNValidator(nullptr, 13, 2).value(36));
    EXPECT_NE(d->label, "36");
    // Without a glyph the label is empty whatever the name.
    c->setCharInfo(C::NoGlyph);
    EXPECT_FALSE(c->changeGlyphName("A"));
    EXPECT_TRUE(c->label.isEmpty());
    C none;
    EXPECT_FALSE(none.changeGlyphName("B"));
    EXPECT_TRUE(none.label.isEmpty());
}

TEST(Character, AnchorsEntryExitAndLayoutMapping)
{
    FakeFont f;
    // Origin x 0, advance end 1200, vertical top 1000, bottom 0.
    std::unique_ptr<C> c = bound(f, 3);
    EXPECT_EQ(c->originX(), 0);
    EXPECT_EQ(c->advanceX(), 1200);
    struct Case
    {
        QZYN::WritingDirection d;
        int entryX, entryY, exitX, exitY;
    };
    const Case cases[] = {{QZYN::LeftToRight, 0, 0, 1200, 0},
                          {QZYN::RightToLeft, 1200, 0, 0, 0},
                          {QZYN::TopToBottom, 0, 1000, 0, 0},
                          {QZYN::NoDirection, 0, 0, 1200, 0}};
    for (const Case &k : cases) {
        EXPECT_EQ(c->entryAnchor(k.d).x, k.entryX) << k.d;
        EXPECT_EQ(c->entryAnchor(k.d).y, k.entryY) << k.d;
        EXPECT_EQ(c->exitAnchor(k.d).x, k.exitX) << k.d;
        EXPECT_EQ(c->exitAnchor(k.d).y, k.exitY) << k.d;
    }
    // Positioning adjustments move the defaults (rounded half away from 0).
    c->xPlacement = 10.5;
    c->yAdvance = 3;
    EXPECT_EQ(c->entryAnchor(QZYN::LeftToRight).x, -11);
    EXPECT_EQ(c->exitAnchor(QZYN::TopToBottom).y, -3);
    c->xPlacement = 0;
    c->yAdvance = 0;
    // The exit anchor always comes second or later.
    c->setExitAnchor(700, 400, 2, 9);
    ASSERT_EQ(c->anchors.size(), 2u);
    EXPECT_EQ(c->anchors[0].x, 0);
    EXPECT_EQ(c->anchors[1].x, 700);
    EXPECT_EQ(c->anchors[1].extra, 9);
    c->setExitAnchor(710, 410, 3, 0);
    ASSERT_EQ(c->anchors.size(), 2u);
    EXPECT_EQ(c->exitAnchor(QZYN::LeftToRight).x, 710);
    c->setEntryAnchor(5, 6, 1, 0);
    EXPECT_EQ(c->anchors[0].x, 5);
    c->clearAnchorPoints();
    c->addAnchorPoint(300, 200, 4, 0);
    // One anchor: the exit is the advance end.
    EXPECT_EQ(c->exitAnchor(QZYN::LeftToRight).x, 1200);
    EXPECT_EQ(c->entryAnchor(QZYN::LeftToRight).x, 300);
    c->setExitAnchor(C::AnchorPoint{900, 100, 5, 0});
    EXPECT_EQ(c->anchors.size(), 2u);
    // Anchors at points: inside the point range only, truncated.
    c->clearAnchorPoints();
    c->addAnchorPoint(-1, 1, 0);
    c->addAnchorPoint(20, 1, 0);
    EXPECT_TRUE(c->anchors.empty());
    c->addAnchorPoint(2, 7, 8);
    ASSERT_EQ(c->anchors.size(), 1u);
    EXPECT_EQ(c->anchors[0].x, 1100);
    EXPECT_EQ(c->anchors[0].y, 0);
    EXPECT_EQ(c->anchors[0].classValue, 7);
    // A glyph change empties the anchors.
    c->setCharInfo(4);
    EXPECT_TRUE(c->anchors.empty());
    // Layout and character coordinates, for several bearings.
    for (double d : {0.0, 0.5, -0.5, 37.25, -120.75}) {
        c->lsb = 100 + d;
        c->xMin = 100;
        for (int x : {-1000, -1, 0, 1, 333, 65535}) {
            const C::AnchorPoint a{x, 17, 3, 4};
            const C::AnchorPoint l = c->mapToLayout(a);
            EXPECT_EQ(l.y, 17);
            EXPECT_EQ(l.classValue, 3);
            EXPECT_EQ(l.extra, 4);
            EXPECT_LE(std::abs(c->mapToCharacter(l).x - x), 1) << d << " " << x;
            if (d == std::floor(d)) {
                EXPECT_EQ(c->mapToCharacter(l).x, x);
            }
        }
    }
}

TEST(Character, TheFixUpFollowsTheFormatCode)
{
    // Points off the grid and a box that does not start at the side
    // bearing tell the fix-ups apart ('CFF ' and 'glyf' are fixed up alike).
    outlinetest::Points p = outlinetest::ring();
    for (float &x : p.x)
        x += 30.3f;
    for (float &y : p.y)
        y += 0.4f;
    struct Case
    {
        int format, flags, mode;
    };
    const Case cases[] = {{5, 0x31, 0}, {6, 0x32, 0}, {7, 0x31, 0}, {9, 0x31, 0}, {10, 0x31, 0},
                          {11, 0x31, 2}, {11, 0x32, 1}, {12, 0x31, 2}, {15, 0x32, 1}, {8, 0x31, -1}, {13, 0x11, 2}};
    for (const Case &k : cases) {
        FakeFont f(k.format, k.flags);
        std::unique_ptr<C> c = bound(f, 3);
        c->outline();
        QZYNOutline *o = p.make(outlinetest::Bezier);
        std::unique_ptr<QZYNOutline> expected(o->copy());
        if (k.mode >= 0)
            expected->fixupExtern(k.mode);
        c->setOutline(o);
        c->saveOutline();
        ASSERT_EQ(f.stores, 1) << k.format;
        EXPECT_EQ(f.lastGlyph, 3u);
        EXPECT_TRUE(pointsOf(f.stored.get()) == pointsOf(expected.get())) << k.format << " " << k.mode;
        EXPECT_DOUBLE_EQ(rwb_lsb(f.stored->buffer()), rwb_lsb(expected->buffer())) << k.format;
        // The character's metrics follow the fixed outline.
        EXPECT_DOUBLE_EQ(c->xMin, rwb_xmin(expected->buffer())) << k.format;
        EXPECT_DOUBLE_EQ(c->rsb, rwb_twid(expected->buffer()) - c->lsb - c->xMax + c->xMin);
    }
    // Nothing is stored without a font, or from a message state.
    FakeFont f;
    std::unique_ptr<C> c = bound(f, 70);
    c->saveOutline();
    c->setCharInfo(C::NoGlyph);
    c->saveOutline();
    EXPECT_EQ(f.stores, 0);
}

TEST(Character, InstallingAnOutlineTakesItsMetrics)
{
    FakeFont f;
    std::unique_ptr<C> c = bound(f, 3);
    // Width 1300 with lsb 50, height 1100 with tsb 40, box 100..1100 x 0..1000.
    QZYNOutline *o = outlinetest::ring().make(outlinetest::Quadratic, 1300, 50, 1100, 40);
    c->setOutline(o);
    EXPECT_EQ(c->outline(), o);
    EXPECT_EQ(c->xMin, 100);
    EXPECT_EQ(c->xMax, 1100);
    EXPECT_EQ(c->lsb, 50);
    EXPECT_EQ(c->rsb, 1300 - 50 - 1000);
    EXPECT_EQ(c->tsb, 40);
    EXPECT_EQ(c->bsb, 1100 - 40 - 1000);
    EXPECT_TRUE(c->stateFlags & C::PathStale);
    EXPECT_FALSE(c->stateFlags & C::OutlineStale);
    // The same object again is kept.
    c->setOutline(o);
    EXPECT_EQ(c->glyphOutline, o);
    // None: the box goes, the advances stay.
    c->setOutline(nullptr);
    EXPECT_EQ(c->xMin, 0);
    EXPECT_EQ(c->xMax, 0);
    EXPECT_EQ(c->lsb + c->rsb, 1300);
    EXPECT_EQ(c->tsb + c->bsb, 1100);
}

TEST(Character, RevertReadsTheGlyphAgain)
{
    FakeFont f;
    std::unique_ptr<C> c = bound(f, 3);
    c->outline()->shiftPoints(5, 0);
    c->saveOutline();
    int result = 0;
    const std::string out = captureOut([&] { result = c->revertOutline(); });
    EXPECT_EQ(out, "restore original glyph, fontindex=0, charindex=3\n");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(f.reverts, 1);
    EXPECT_TRUE(pointsOf(c->outline()) == pointsOf(outlinetest::ringOutline(outlinetest::Bezier).get()));
    c->setCharInfo(C::NoGlyph);
    EXPECT_EQ(c->revertOutline(), 0);
    EXPECT_EQ(f.reverts, 1);
}

TEST(Character, UndoSnapshotsOfAnUnchangedAndAChangedGlyph)
{
    FakeFont f;
    std::unique_ptr<C> c = bound(f, 3);
    QZYNUndoStack<unsigned> stack;
    c->outline()->setSelection(S(ZYNPointSet(2, 4), S::SelContour, 3));
    ASSERT_TRUE(c->saveForUndo(stack, "Shift"));
    ASSERT_EQ(stack.count(3), 1);
    QZYNClipboard &e = stack.top(3);
    EXPECT_EQ(e.text, "Shift");
    ASSERT_EQ(e.count(), 2);
    EXPECT_STREQ(e.dataname(0), "BezierOutline");
    EXPECT_STREQ(e.dataname(1), "version");
    const char *data = nullptr;
    unsigned length = 0;
    e.getdata(&data, &length, 0);
    EXPECT_EQ(std::string(data, length), outlinetest::block(*c->outline()));
    e.getdata(&data, &length, 1);
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(std::string(data, 4), std::string("\x07\x00\x00\x00", 4));

    // An edit stored into the font, then the snapshot of the saved glyph:
    // the glyph reverts, and the selection stays (without its anchor).
    c->outline()->shiftPoints(40, 0);
    c->setOutline(c->glyphOutline);
    c->saveOutline();
    EXPECT_EQ(f.versionCurrent, -1);
    bool ok = false;
    const std::string out = captureOut([&] { ok = c->restoreForUndo(stack); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(out, "restore original glyph, fontindex=0, charindex=3\n");
    EXPECT_EQ(f.reverts, 1);
    ASSERT_NE(c->outline(), nullptr);
    EXPECT_TRUE(pointsOf(c->outline()) == pointsOf(outlinetest::ringOutline(outlinetest::Bezier).get()));
    EXPECT_TRUE(c->outline()->selection.sameAs(S(ZYNPointSet(2, 4), S::SelContour)));
    // The entry stays: removing it is the stack's business.
    EXPECT_EQ(stack.count(3), 1);

    // A snapshot of a glyph changed since the last save is stored back.
    c->outline()->shiftPoints(0, 25);
    c->setOutline(c->glyphOutline);
    c->saveOutline();
    const PointList changed = pointsOf(c->outline());
    ASSERT_TRUE(c->saveForUndo(stack, "Rotate"));
    stack.top(3).getdata(&data, &length, 1);
    EXPECT_EQ(std::string(data, 4), std::string("\xff\xff\xff\xff", 4));
    c->outline()->shiftPoints(0, 25);
    c->setOutline(c->glyphOutline);
    c->saveOutline();
    const int stores = f.stores;
    EXPECT_TRUE(c->restoreForUndo(stack));
    EXPECT_EQ(f.reverts, 1);
    EXPECT_EQ(f.stores, stores + 1);
    EXPECT_TRUE(pointsOf(c->outline()) == changed);
    EXPECT_TRUE(pointsOf(f.stored.get()) == changed);

    // Without history: the spare, emptied; false.
    stack.remove(3);
    EXPECT_FALSE(c->restoreForUndo(stack));
    EXPECT_EQ(stack.spare().count(), 0);
}

TEST(Character, UndoRefusesOtherKindsAndMessageStates)
{
    FakeFont f;
    f.outlineKind = outlinetest::Quadratic;
    std::unique_ptr<C> c = bound(f, 3);
    QZYNUndoStack<unsigned> stack;
    ASSERT_TRUE(c->saveForUndo(stack, "Edit"));
    EXPECT_STREQ(stack.top(3).dataname(0), "QuadraticSplineOutline");
    // The same glyph now as a Bezier outline: the quadratic snapshot is
    // refused and nothing changes.
    f.outlineKind = outlinetest::Bezier;
    c->setCharInfo(3);
    const PointList before = pointsOf(c->outline());
    EXPECT_FALSE(c->restoreForUndo(stack));
    EXPECT_TRUE(pointsOf(c->outline()) == before);
    EXPECT_EQ(f.stores, 0);
    EXPECT_EQ(f.reverts, 0);
    // A damaged block is refused too, the outline kept.
    QZYNClipboard &e = stack.push(3);
    e.putdata("\x01\x02\x03", 3, "BezierOutline");
    EXPECT_FALSE(c->restoreForUndo(stack));
    EXPECT_TRUE(pointsOf(c->outline()) == before);
    // Message states save and restore nothing.
    for (unsigned g : {C::NoGlyph, 60u}) {
        c->setCharInfo(g);
        EXPECT_FALSE(c->saveForUndo(stack, "Edit"));
        EXPECT_FALSE(c->restoreForUndo(stack));
    }
    C none;
    EXPECT_FALSE(none.saveForUndo(stack, "Edit"));
    EXPECT_EQ(stack.keys(), QList<unsigned>{3});
}

TEST(Character, ColoursSettingsAndPalette)
{
    isolateSettings();
    C c;
    EXPECT_EQ(c.imagecolor(), QColor(Qt::black));
    EXPECT_TRUE(c.changeImageColor(QColor(10, 20, 30)));
    EXPECT_FALSE(c.changeImageColor(QColor(10, 20, 30)));
    EXPECT_TRUE(c.changeCharOpacity(128));
    EXPECT_EQ(c.imagecolor(), QColor(10, 20, 30, 128));
    EXPECT_FALSE(c.changeCharOpacity(128));
    // The colour keeps the alpha; only red, green and blue count.
    EXPECT_FALSE(c.changeCharColor(QColor(10, 20, 30, 255)));
    EXPECT_TRUE(c.changeCharColor(QColor(40, 50, 60, 255)));
    EXPECT_EQ(c.imagecolor(), QColor(40, 50, 60, 128));

    // Settings written and read under a key prefix; a given record is the
    // default of a read.
    c.settings.setShowflags(0x1234);
    c.settingsIO("/test/char", QZYNSettings::Write);
    C d;
    d.settingsIO("/test/char", QZYNSettings::Read);
    EXPECT_TRUE(d.settings == c.settings);
    QZYNCharSettings given(2);
    given.setGuideflags(0x44);
    C e;
    e.settingsIO("/test/other", QZYNSettings::Read, &given);
    EXPECT_TRUE(e.settings == given);
    e.settingsIO("/test/char", QZYNSettings::Read, &given);
    EXPECT_EQ(e.settings.showflags(), 0x1234);

    QWidget w;
    C::setupCharPalette(&w);
    C::setupCharPalette(nullptr);
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(w.palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::white));
}

TEST(Character, SupplementaryData)
{
    C c;
    EXPECT_EQ(c.supData, nullptr);
    EXPECT_TRUE(c.makeSupplementaryData(false));
    ASSERT_NE(c.supData, nullptr);
    C::SupData *s = c.supData;
    EXPECT_TRUE(c.makeSupplementaryData(false));
    EXPECT_EQ(c.supData, s);
    EXPECT_EQ(s->marks.maxMarks, 1000);
    EXPECT_EQ(s->marks.numMarks, 0);
    EXPECT_EQ(s->marks.px, s->markX);
    EXPECT_EQ(s->marks.py, s->markY);
    EXPECT_EQ(s->marks.pid, s->markId);
    EXPECT_TRUE(s->extraSelections.empty());
    // Guide lines in their initial state.
    EXPECT_EQ(s->guideLines.guidelines().vlines.FrameSize, 90);
    EXPECT_EQ(s->guideLines.guidelines().vlines.DispLsb, 1);
    EXPECT_EQ(s->guideLines.guidelines().hlines.horlines[0], INT_MAX);
    EXPECT_EQ(s->guideLines.guidelines().clines.count, 0);
    // The supplementary data stays when another glyph is selected.
    c.setCharInfo(5);
    EXPECT_EQ(c.supData, s);
    EXPECT_FALSE(c.makeSupplementaryData(true));
    EXPECT_EQ(c.supData, nullptr);
    EXPECT_EQ(C::SupDataDefaultObject.marks.maxMarks, 1000);
    EXPECT_EQ(C::SupDataDefaultObject.marks.px, C::SupDataDefaultObject.markX);
}

} // namespace test_character
} // namespace
