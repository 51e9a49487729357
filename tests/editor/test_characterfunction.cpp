// The character function base of the glyph editor on a recording font:
// the outline edit bracket with its per-glyph undo and redo snapshots,
// titles, glyph loading by number, next and previous, encodings, saving,
// the display operations and the rescaling hook; the outline operations:
// selection modes, hit tests, the clip ring, paste between outline kinds,
// removing the selection and the point edits, with the edits that change
// nothing committing nothing.
#include <gtest/gtest.h>

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <map>
#include <memory>
#include <type_traits>

#include "characterfixture.h"
#include "modalanswers.h"
#include "qttesthelpers.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharacterscene.h"
#include "qzynffcharset.h"
#include "qzynfffunccharsetupdate.h"
#include "viewsapp.h"

// Drives a QZYNffCharacterFunction through its scene and item against a font in memory that counts
// the calls reaching it. Rig connects the parts and shows glyph 3 of 50; execute then runs
// MoveFunction::editOutline inside the edit bracket, which pushes a snapshot on the editor's undo
// stack under the glyph number and stores the outline in the font. An entry in FnFont::glyphStore
// is what makes a glyph count as changed, so an undo back to the start has to remove it. The clip
// ring belongs to the application and outlives a single test, so the tests that depend on its
// contents set it with resetRing first.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_characterfunction {

using namespace velmotest;
using namespace charactertest;
using S = QZYNOutlineSelection;

namespace {

// A recording font with one stored outline per glyph, glyph ids of number
// kind, font flag changes, single-glyph saves, file saves and new glyphs.
class FnFont : public FakeFont
{
    Q_OBJECT
    Q_INTERFACES(QZYNffFont)

public:
    // With the default flags a save goes to the whole file; the saving test passes 0x71, which
    // adds the bit 0x40, to get single-glyph saving.
    explicit FnFont(int flags = 0x31) : FakeFont(11, flags) {}

    // Changed outlines by glyph number, owned here. Having an entry is the changed state itself:
    // glyphChanged, glyphFlags, glyphVersionCurrent and loadOutline all decide by it.
    std::map<unsigned, std::unique_ptr<QZYNOutline>> glyphStore;
    // Outline kind of single glyphs that differ from the font's outlineKind; the paste test uses
    // it to put a quadratic glyph into a cubic font.
    std::map<unsigned, int> kinds;
    int flagChanges = 0, lastFontFlags = -1, singleSaves = 0, fileSaves = 0, newGlyphs = 0, stores = 0;
    // Set to false, it makes saveGlyph refuse, so a test can check that glyph and history survive.
    bool saveGlyphResult = true;
    int encodings = 0;

    ZYNGid index2zyngid(ZYNGlyphIndex glyph, unsigned) override
    {
        // The glyph number serves as the id as well. With 50 glyphs, index 49 gives id 49 and
        // index 50 gives none.
        return glyph.value() < unsigned(glyphs) ? zynGidNumber(glyph.value()) : zynGidNone();
    }
    QString codeGIDListName(unsigned, unsigned) override { return QStringLiteral("GID"); }
    bool changeFontFlags(unsigned, int f) override
    {
        ++flagChanges;
        lastFontFlags = f;
        flags = f;
        return true;
    }
    ZYNGlyphIndex glyphChanged(unsigned, ZYNGlyphIndex glyph, int) override
    {
        return glyphStore.count(glyph.value()) ? glyph : ZYNGlyphIndex::NoIndex;
    }
    int glyphFlags(unsigned, ZYNGlyphIndex glyph) override { return glyphStore.count(glyph.value()) ? 3 : 0; }
    // A successful save erases the copy, after which the glyph counts as unchanged; a refused one
    // is counted too but leaves the copy in place.
    bool saveGlyph(unsigned, ZYNGlyphIndex glyph) override
    {
        ++singleSaves;
        if (saveGlyphResult)
            glyphStore.erase(glyph.value());
        return saveGlyphResult;
    }
    void saveChildNodes() override { ++fileSaves; }
    // Raising the count makes the old count the index of the new glyph: 50 glyphs become 51 and
    // the new one is number 50.
    bool newGlyph(unsigned) override
    {
        ++newGlyphs;
        ++glyphs;
        return true;
    }
    int encodingCount(unsigned) override { return encodings; }
    int verticalMetricsSets = 0;
    double lastTsb = 0, lastAdh = 0;
    bool setVerticalMetrics(unsigned, ZYNGlyphIndex, double tsb, double adh) override
    {
        ++verticalMetricsSets;
        lastTsb = tsb;
        lastAdh = adh;
        return true;
    }
    // Encodings can be announced through the encodings count but fail to load, which leads to the
    // fallback to unencoded.
    bool loadEncoding(unsigned, unsigned, ZYNCodeGidList &) override { return false; }
    // A changed glyph reports -1 and thus differs from its original version 7; without a changed
    // copy both versions are 7.
    int glyphVersionCurrent(unsigned, ZYNGlyphIndex glyph) override { return glyphStore.count(glyph.value()) ? -1 : 7; }
    int glyphVersionOriginal(unsigned, ZYNGlyphIndex) override { return 7; }
    // A changed glyph comes from glyphStore, and position, scale and flags are ignored for it; any
    // other glyph is built by FakeFont in the kind chosen for it.
    QZYNOutline *loadOutline(unsigned font, ZYNGlyphIndex glyph, int px, int py, double sx, double sy, int f) override
    {
        auto it = glyphStore.find(glyph.value());
        if (it != glyphStore.end()) {
            ++outlineLoads;
            // The caller gets a copy, so editing it cannot change what the font holds until
            // setOutline stores it.
            return it->second->copy();
        }
        auto k = kinds.find(glyph.value());
        // outlineKind is replaced for this one load and put back afterwards; otherwise the glyphs
        // loaded later would take over the kind of this one.
        const int keep = outlineKind;
        if (k != kinds.end())
            outlineKind = k->second;
        // Clears the outline kept by the base class before the base loads, because changed
        // outlines are held per glyph in glyphStore here.
        stored.reset();
        QZYNOutline *o = FakeFont::loadOutline(font, glyph, px, py, sx, sy, f);
        outlineKind = keep;
        return o;
    }
    // Keeps its own copy and replaces an earlier one of the same glyph. The counter tells the
    // tests whether an edit reached the font or was dropped on the way.
    bool setOutline(unsigned, ZYNGlyphIndex glyph, const QZYNOutline &o) override
    {
        ++stores;
        glyphStore[glyph.value()].reset(o.copy());
        return true;
    }
    // Once the entry is gone, the next loadOutline builds the unchanged glyph again. Erasing a
    // glyph that has no entry does nothing.
    bool revertGlyph(unsigned, ZYNGlyphIndex glyph) override
    {
        ++reverts;
        glyphStore.erase(glyph.value());
        return true;
    }
};

// A function whose edit moves the selected points by 10 units to the right
// (or returns null when told to), counting its hooks.
class MoveFunction : public QZYNffCharacterFunction
{
public:
    // The caption names the undo step that execute takes. The item may be null; several tests
    // build such a function to check the calls without a glyph.
    MoveFunction(QZYNffCharacterItem *item, const QString &text) : QZYNffCharacterFunction(item) { caption = text; }
    bool returnNull = false;
    int updates = 0, rescales = 0;
    // Starts at -1 so that an old size of 0 passed to the hook can be told from a hook that was
    // not called.
    double lastOld = -1, lastNew = -1;

    // Works in place and returns the same outline. It moves selected points only, so a test has to
    // select some before execute; the null result stands for an edit that gives up, and then the
    // outline is left untouched.
    QZYNOutline *editOutline(QZYNOutline *o) override
    {
        if (returnNull)
            return nullptr;
        o->transformSelectedPoints(QTransform::fromTranslate(10, 0), 0);
        return o;
    }
    void updateCharacterFunction() override { ++updates; }
    // The overload with two numbers receives the old and the new body size, the one without
    // arguments the plain update; they are counted separately.
    void updateCharacterFunction(double o, double n) override
    {
        ++rescales;
        lastOld = o;
        lastNew = n;
    }
    void setCaption(const QString &c) { caption = c; }
};

// Font, scene, item and function connected for one test. The flags and the outline kind have to be
// chosen at construction, as glyph 3 is shown before the constructor returns.
struct Rig
{
    explicit Rig(int flags = 0x31, int kind = outlinetest::Bezier) : font(flags)
    {
        velmotest::logToStdout();
        // QSignalSpy can record the argument of characterChanged only if the pointer type is known
        // to the meta-type system.
        qRegisterMetaType<QZYNffCharacterItem *>();
        // Set before the item gets font and glyph, so that the first outline already has the
        // requested kind.
        font.outlineKind = kind;
        item = scene.item;
        scene.addFunction(new QZYNffFuncCharsetUpdate(item));
        // The rig hands the function to the scene and keeps a plain pointer that it does not
        // delete.
        fn = new MoveFunction(item, "move ten");
        scene.addFunction(fn);
        captureOut([&] {
            item->setFontInfo(&font, 0);
            item->setCharInfo(3);
        });
        // Announces the item to the functions of the scene, which runs their update hooks. The
        // counters are therefore not 0 when a test starts, and tests that count updates take the
        // current value first.
        scene.itemUpdate(item, QRectF(), false);
    }
    // Both stacks belong to the editor and are keyed by glyph number, so the tests ask for the
    // history of glyph 3 with count(3) and top(3).
    QZYNUndoStack<unsigned> &undo() { return scene.editor()->undoStack(); }
    QZYNUndoStack<unsigned> &redo() { return scene.editor()->redoStack(); }
    // Asked for anew at each use, because loading another glyph puts another outline in place of
    // the one a test may have looked at.
    QZYNOutline *outline() { return fn->itemOutline(); }
    // Selects 0 to n - 1 inclusive, directly on the outline and not through the function under
    // test. The outline needs at least one point.
    void selectAll()
    {
        QZYNOutline *o = outline();
        o->setSelection(S(ZYNPointSet(0, uint32_t(o->numberOfPoints() - 1))));
    }

    // Declared before the scene: members are destroyed in reverse order, so the scene with its
    // item goes first and the item's font pointer stays valid until then.
    FnFont font;
    QZYNffCharacterScene scene;
    QZYNffCharacterItem *item = nullptr;
    MoveFunction *fn = nullptr;
};

float X(const QZYNOutline *o, int i)
{
    return o->buffer()->x[i];
}

// Builds a release event at scenePos; down is where the button was pressed, which gives the other
// corner of a rubber band. The caller owns the event.
QGraphicsSceneMouseEvent *mouseAt(const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton,
                                  const QPointF &down = QPointF())
{
    auto *e = new QGraphicsSceneMouseEvent(QEvent::GraphicsSceneMouseRelease);
    e->setScenePos(scenePos);
    e->setButton(button);
    e->setButtonDownScenePos(button, down);
    return e;
}

QZYNClipRing &ring()
{
    return QZYNApplication::instance()->clipRing();
}

// Puts the ring into a known state by writing its members directly. The first slots, as many as
// filled says, get a dummy entry that makes them count as used, and max is the highest slot index
// in use so far. The number filled must not exceed the ring's size.
void resetRing(unsigned current, unsigned last, unsigned max, int filled)
{
    QZYNClipRing &r = ring();
    for (unsigned i = 0; i < r.size(); ++i)
        r.items[i].empty();
    for (int i = 0; i < filled; ++i)
        r.items[unsigned(i)].putdata("x", 1, "text");
    r.icurrent = current;
    r.ilast = last;
    r.imax = max;
}

} // namespace

// ---------------------------------------------------------------- the edit bracket

TEST(CharacterFunction, CommitTakesOneSnapshotUnderTheCaptionAndDropsRedo)
{
    Rig r;
    r.selectAll();
    const float x0 = X(r.outline(), 0);
    // A redo step from before the edit. A new edit makes it meaningless, so the commit has to drop
    // it.
    r.redo().push(3).text = "stale";
    r.fn->execute();
    EXPECT_EQ(r.undo().count(3), 1);
    EXPECT_EQ(r.undo().top(3).text, "move ten");
    EXPECT_EQ(r.redo().count(3), 0);
    EXPECT_FLOAT_EQ(X(r.outline(), 0), x0 + 10);
    // One edit, one store: the bracket hands the finished outline to the font a single time.
    EXPECT_EQ(r.font.stores, 1);
    EXPECT_FALSE(r.fn->isUndoPending() && r.undo().count(3) == 0);
}

TEST(CharacterFunction, NullEditAndEmptyCaption)
{
    struct Case
    {
        const char *what;
        bool null;
        const char *caption;
        int undoAfter, stores;
    };
    // Both cases start with one committed step, so undo and stores stand at 1. The null edit adds
    // nothing. The edit with an empty caption still reaches the font, which makes 2 stores, but
    // takes no snapshot, so the step on top stays "move ten".
    const Case cases[] = {{"null edit", true, "move ten", 1, 1}, {"empty caption", false, "", 1, 2}};
    for (const Case &c : cases) {
        Rig r;
        r.selectAll();
        r.fn->execute(); // one step to keep
        r.redo().push(3).text = "kept";
        r.fn->returnNull = c.null;
        r.fn->setCaption(c.caption);
        r.fn->execute();
        EXPECT_EQ(r.undo().count(3), c.undoAfter) << c.what;
        EXPECT_EQ(r.undo().top(3).text, "move ten") << c.what;
        // The edit with the empty caption changed the outline, so the redo step is gone although
        // no undo step was added; after the null edit it is still there.
        EXPECT_EQ(r.redo().count(3), c.null ? 1 : 0) << c.what;
        EXPECT_EQ(r.font.stores, c.stores) << c.what;
        EXPECT_FALSE(r.fn->isUndoPending()) << c.what;
    }
}

TEST(CharacterFunction, UndoThenRedoKeepCaptionsAndOutlines)
{
    Rig r;
    r.selectAll();
    // Three states are recorded: unmoved, moved by 10 and moved by 20. Each undo or redo has to
    // land exactly on one of them.
    const PointList start = pointsOf(r.outline());
    r.fn->execute();
    const PointList once = pointsOf(r.outline());
    r.fn->setCaption("second");
    r.fn->execute();
    const PointList twice = pointsOf(r.outline());
    ASSERT_EQ(r.undo().count(3), 2);
    EXPECT_EQ(r.fn->undoTitle("Undo %1"), "Undo second");
    // Without a step to name, the title ends as the bare word, with neither the placeholder nor a
    // trailing blank.
    EXPECT_EQ(r.fn->redoTitle("Redo %1"), "Redo");

    // The step changes stacks and keeps its caption: "Undo second" turns into "Redo second", and
    // the step below it names the next undo.
    r.fn->undoChanges();
    EXPECT_TRUE(pointsOf(r.outline()) == once);
    EXPECT_EQ(r.undo().count(3), 1);
    EXPECT_EQ(r.redo().count(3), 1);
    EXPECT_EQ(r.fn->redoTitle("Redo %1"), "Redo second");
    EXPECT_EQ(r.fn->undoTitle("Undo %1"), "Undo move ten");

    // The redo puts the step back on the undo stack under the same caption, so undo and redo can
    // alternate without losing it.
    r.fn->redoChanges();
    EXPECT_TRUE(pointsOf(r.outline()) == twice);
    EXPECT_EQ(r.undo().count(3), 2);
    EXPECT_EQ(r.undo().top(3).text, "second");
    EXPECT_EQ(r.redo().count(3), 0);

    r.fn->undoChanges();
    r.fn->undoChanges();
    EXPECT_TRUE(pointsOf(r.outline()) == start);
    EXPECT_FALSE(r.fn->canUndo());
    EXPECT_TRUE(r.fn->canRedo());
    EXPECT_EQ(r.fn->undoTitle("Undo %1"), "Undo");
    // The glyph went back to its saved state: no changed copy left.
    EXPECT_EQ(r.font.glyphStore.count(3), 0u);
}

TEST(CharacterFunction, TwoGlyphsKeepTheirOwnHistories)
{
    Rig r;
    r.selectAll();
    r.fn->execute();
    const PointList a1 = pointsOf(r.outline());
    // From here on snapshots go under number 5, and the step of glyph 3 has to stay where it is.
    ASSERT_TRUE(r.fn->loadCharacter(5));
    r.selectAll();
    const PointList b0 = pointsOf(r.outline());
    r.fn->setCaption("b");
    r.fn->execute();
    r.fn->execute();
    EXPECT_EQ(r.undo().count(5), 2);
    EXPECT_EQ(r.undo().count(3), 1);
    r.fn->undoChanges();
    r.fn->undoChanges();
    EXPECT_TRUE(pointsOf(r.outline()) == b0);
    r.fn->undoChanges(); // nothing left for glyph 5
    EXPECT_TRUE(pointsOf(r.outline()) == b0);
    // Glyph 3 comes back with its edit, because the font still holds its changed copy; undoing the
    // steps of glyph 5 did not touch it.
    ASSERT_TRUE(r.fn->loadCharacter(3));
    EXPECT_TRUE(pointsOf(r.outline()) == a1);
    EXPECT_EQ(r.undo().count(3), 1);
    EXPECT_EQ(r.redo().count(5), 2);
    EXPECT_EQ(r.fn->undoTitle("Undo %1"), "Undo move ten");
}

TEST(CharacterFunction, RefusedRestoreLeavesBothStacks)
{
    Rig r;
    // A snapshot of another outline kind.
    QZYNClipboard &s = r.undo().push(3);
    // The rig shows a Bezier outline, so a quadratic snapshot cannot be restored into it.
    std::unique_ptr<QZYNOutline> other(outlinetest::ring().make(outlinetest::Quadratic));
    other->copyToClipboard(s);
    s.text = "foreign";
    const PointList before = pointsOf(r.outline());
    // The refused undo must not use up the snapshot, and as nothing was restored, no redo step may
    // appear either.
    r.fn->undoChanges();
    EXPECT_EQ(r.undo().count(3), 1);
    EXPECT_EQ(r.undo().top(3).text, "foreign");
    EXPECT_EQ(r.redo().count(3), 0);
    EXPECT_TRUE(pointsOf(r.outline()) == before);
}

// ---------------------------------------------------------------- loading glyphs

TEST(CharacterFunction, LoadCharacterByNumber)
{
    Rig r;
    // Contour mode is set on glyph 3 so that the mode found after loading glyph 7 can only have
    // come from there.
    r.outline()->setSelection(S(ZYNPointSet(1, 2), S::SelContour));
    const int updates = r.fn->updates;
    EXPECT_TRUE(r.fn->loadCharacter(3));
    EXPECT_EQ(r.fn->updates, updates) << "no bracket for the glyph shown";
    EXPECT_TRUE(r.fn->loadCharacter(7));
    EXPECT_EQ(r.item->gid, 7u);
    EXPECT_EQ(r.fn->selMode(), S::SelContour) << "the selection mode carries over";
    EXPECT_GT(r.fn->updates, updates);
    // Starts as true, so the false checked below has to come from the call.
    bool ok = true;
    // The font has the glyphs 0 to 49, so 50 is the first missing number. The failed load leaves
    // glyph 7 on display.
    const std::string out = captureOut([&] { ok = r.fn->loadCharacter(50); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(out, "[ERROR] Missing GID 50.\n");
    EXPECT_EQ(r.item->gid, 7u);
}

TEST(CharacterFunction, NextAndPreviousInTheGlyphSet)
{
    Rig r;
    QZYNffCharset &cs = r.fn->itemCharset();
    // Brings the position of the set in line with the item; the search for the next glyph starts
    // there.
    r.fn->updateCharset(&cs);
    EXPECT_EQ(cs.currentIndex, 3u);
    struct Case
    {
        unsigned from;
        bool previous, wrap;
        unsigned to;
        const char *message;
    };
    // At the ends wrapping decides: from 49 forward it goes to 0, from 0 backward to 49. Without
    // wrapping the same steps log an error and leave item and position where they are.
    const Case cases[] = {{49, false, true, 0, ""},
                          {0, true, true, 49, ""},
                          {10, false, false, 11, ""},
                          {49, false, false, 49, "[ERROR] Failed to find next glyph.\n"},
                          {0, true, false, 0, "[ERROR] Failed to find previous glyph.\n"}};
    for (const Case &c : cases) {
        ASSERT_TRUE(r.fn->loadCharacter(c.from));
        r.fn->updateCharset(&cs);
        ASSERT_EQ(cs.currentIndex, c.from);
        const std::string out = captureOut([&] { r.fn->loadNextCharacter(c.previous, c.wrap); });
        EXPECT_EQ(r.item->gid, c.to) << c.from;
        EXPECT_EQ(cs.currentIndex, c.to) << c.from;
        EXPECT_EQ(out, c.message) << c.from;
    }
    ASSERT_TRUE(r.fn->loadCharacter(49));
    // gidNext only answers which glyph would come and loads nothing, so the three queries all
    // start from 49: 0 with wrapping, none without, 48 backward.
    EXPECT_EQ(r.fn->gidNext(false, true).value.number, 0u);
    EXPECT_EQ(r.fn->gidNext(false, false).type, zynGidNone().type);
    EXPECT_EQ(r.fn->gidNext(true, false).value.number, 48u);
}

TEST(CharacterFunction, LoadCharsetAndEmptyEncodings)
{
    Rig r;
    EXPECT_FALSE(r.fn->loadCharset(0)) << "unencoded already";
    // The font now announces one encoding, but FnFont::loadEncoding refuses to load it. The call
    // still answers true, because it ends in the unencoded set with glyph 3 in view.
    r.font.encodings = 1;
    bool ok = false;
    const std::string out = captureOut([&] { ok = r.fn->loadCharset(1); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(out, "[ERROR] Font encoding is empty, falling back to unencoded.\n");
    EXPECT_EQ(r.fn->itemCharset().encodingIndex(), QZYNff::NoIndex);
    EXPECT_EQ(r.fn->itemCharset().currentIndex, 3u);
    EXPECT_EQ(r.item->gid, 3u);
}

TEST(CharacterFunction, NewGlyphStartsEmpty)
{
    Rig r;
    r.fn->loadNewCharacter();
    EXPECT_EQ(r.font.newGlyphs, 1);
    // The number of glyphs before the call was 50, which is the index of the added one.
    EXPECT_EQ(r.item->gid, 50u);
    ASSERT_NE(r.outline(), nullptr);
    EXPECT_EQ(r.outline()->numberOfPoints(), 0);
    EXPECT_EQ(r.fn->itemCharset().currentIndex, 50u);
    // The emptied outline is stored at once, so the new glyph already counts as changed.
    EXPECT_EQ(r.font.glyphStore.count(50), 1u);
    // tsb + yMax - ymax of the emptied outline, tsb + bsb + yMax - yMin.
    EXPECT_EQ(r.font.verticalMetricsSets, 1);
    EXPECT_EQ(r.font.lastAdh, 1000);
}

// ---------------------------------------------------------------- saving and display

TEST(CharacterFunction, SavingAGlyphOrTheFont)
{
    {
        // Single-glyph saving: the question, the save, the history dropped.
        Rig r(0x71);
        r.selectAll();
        r.fn->execute();
        // Answers the message boxes with Yes and records them, so the test runs without a user and
        // can check title and text.
        ModalAnswers answers(QMessageBox::Yes);
        // The argument true brings the question before the save; the later calls with false ask
        // nothing.
        r.fn->saveCharacter(true);
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(answers.requests[0].title, "Save Single Character");
        EXPECT_EQ(answers.requests[0].text, "Save changes to character 3 in file \"fake-font.otf\"?");
        EXPECT_EQ(r.font.singleSaves, 1);
        // After the save the history of the glyph is dropped, and the second call finds nothing to
        // save.
        EXPECT_EQ(r.undo().count(3), 0);
        // Now unchanged: the information box.
        r.fn->saveCharacter(false);
        ASSERT_EQ(answers.requests.size(), 2u);
        EXPECT_EQ(answers.requests[1].kind, QZYNModal::Request::Information);
        EXPECT_EQ(answers.requests[1].text, "No changes need to be saved for character 3 in file \"fake-font.otf\".");
        EXPECT_EQ(r.font.singleSaves, 1);
    }
    {
        // A refused single save keeps glyph and history.
        Rig r(0x71);
        r.selectAll();
        r.fn->execute();
        r.font.saveGlyphResult = false;
        ModalAnswers answers(QMessageBox::Yes);
        // The font refuses here. Dropping the history anyway would leave the user with an unsaved
        // edit and no way back.
        r.fn->saveCharacter(false);
        EXPECT_EQ(r.undo().count(3), 1);
        EXPECT_EQ(r.font.glyphStore.count(3), 1u);
    }
    {
        // Without single-glyph saving: the file in place, only when it
        // changed; the save clears its changed flag (the marks of the
        // windows showing it follow the flag).
        Rig r(0x31);
        r.font.setChildrenBuilt(true);
        ModalAnswers answers(QMessageBox::Yes);
        r.fn->saveCharacter(false);
        // No changed flag is set yet, so the file must not be written.
        EXPECT_EQ(r.font.fileSaves, 0);
        r.font.setChangedFlag();
        // Created after the flag was set, so the one signal counted is the flag being cleared by
        // the save.
        QSignalSpy flag(&r.font, SIGNAL(changedFlagChanged()));
        r.fn->saveCharacter(false);
        EXPECT_EQ(r.font.fileSaves, 1);
        EXPECT_FALSE(r.font.changed());
        EXPECT_EQ(flag.count(), 1);
        EXPECT_TRUE(answers.requests.empty());
        r.fn->saveFont();
        EXPECT_EQ(r.font.fileSaves, 1) << "nothing left to save";
        r.font.setChangedFlag();
        r.fn->saveFont();
        EXPECT_EQ(r.font.fileSaves, 2);
        EXPECT_FALSE(r.font.changed());
    }
}

TEST(CharacterFunction, ResetAndRevert)
{
    Rig r;
    r.selectAll();
    const PointList start = pointsOf(r.outline());
    r.fn->execute();
    // The edited glyph has version -1 against the original 7; after the revert both are 7 and
    // there is nothing to revert.
    EXPECT_TRUE(r.fn->isRevertible());
    r.fn->revertCharacter();
    EXPECT_TRUE(pointsOf(r.outline()) == start);
    // The revert is an undoable step of its own: the move and "revert to saved" make 2.
    EXPECT_EQ(r.undo().count(3), 2);
    EXPECT_EQ(r.undo().top(3).text, "revert to saved");
    EXPECT_FALSE(r.fn->isRevertible());
    // In contrast to the revert, the reset empties both histories of the glyph.
    r.fn->resetCharacter();
    EXPECT_EQ(r.undo().count(3), 0);
    EXPECT_EQ(r.redo().count(3), 0);
}

TEST(CharacterFunction, GidDisplayModeAndShowFlags)
{
    struct Case
    {
        int fontFlags, mode, changes, result;
    };
    // The mode 0x80 sets its bit, 0x31 becomes 0xB1; where it is set already, the font must not be
    // called. 0x7F clears it again, 0xB1 becomes 0x31, and 0x100 turns 0x31 into 0x131.
    const Case cases[] = {{0x31, 0x80, 1, 0xB1}, {0xB1, 0x80, 0, 0xB1}, {0xB1, 0x7F, 1, 0x31}, {0x31, 0x100, 1, 0x131}};
    for (const Case &c : cases) {
        Rig r(c.fontFlags);
        r.fn->setGidDisplayMode(c.mode);
        EXPECT_EQ(r.font.flagChanges, c.changes) << c.fontFlags << " " << c.mode;
        // Without a call lastFontFlags still has its start value -1, so the result is compared
        // only after a change.
        if (c.changes) {
            EXPECT_EQ(r.font.lastFontFlags, c.result) << c.fontFlags << " " << c.mode;
        }
    }
    Rig r;
    // A copy taken before the call, to show that setting the flags leaves the 32 colours alone.
    const QZYNCharSettings before = r.item->settings;
    r.fn->setShowflags(0x3, 0x5);
    EXPECT_EQ(r.item->settings.showflags(), 0x3);
    EXPECT_EQ(r.item->settings.guideflags(), 0x5);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(r.item->settings.color(i), before.color(i)) << i;
}

TEST(CharacterFunction, BodySizeHookOnceForAFont)
{
    Rig r;
    r.font.upm = 2048;
    // Added after the font's units per em changed, so this function has not been told of a body
    // size by an update yet.
    auto *fresh = new MoveFunction(r.item, "x");
    r.scene.addFunction(fresh);
    // Calls made while the function was added are not counted; the first update afterwards has to
    // report 0 as the old size and 2048 as the new one.
    fresh->rescales = 0;
    r.scene.itemUpdate(r.item, QRectF(), false);
    EXPECT_EQ(fresh->rescales, 1);
    EXPECT_EQ(fresh->lastOld, 0);
    EXPECT_EQ(fresh->lastNew, 2048);
    EXPECT_EQ(fresh->bodySizeSeen(), 2048);
    // The size is the same as in the last update, so the hook stays quiet while the plain update
    // still runs.
    r.scene.itemUpdate(r.item, QRectF(), false);
    EXPECT_EQ(fresh->rescales, 1);
    QSignalSpy changed(fresh, SIGNAL(characterChanged(QZYNffCharacterItem *)));
    r.scene.itemUpdate(r.item, QRectF(), false);
    EXPECT_EQ(changed.count(), 1);
    // Another item's change is not this function's.
    QGraphicsRectItem other(0, 0, 1, 1);
    r.scene.addItem(&other);
    const int updates = fresh->updates;
    r.scene.itemUpdate(&other, QRectF(0, 0, 1, 1), false);
    EXPECT_EQ(fresh->updates, updates);
    // addItem made the scene the owner of an object on the stack; it is taken back before either
    // of them is destroyed.
    r.scene.removeItem(&other);
}

// The editor's glyph information hands the glyph index out in its own type,
// the id beside it as a number.
static_assert(std::is_same<decltype(&QZYNffCharacterFunction::getGlyphInfo),
                           bool (QZYNffCharacterFunction::*)(QZYNffFont **, unsigned *, ZYNGlyphNumber *,
                                                             ZYNGlyphIndex *, int *) const>::value,
              "getGlyphInfo: the glyph index as a ZYNGlyphIndex");

TEST(CharacterFunction, GlyphInfoAndPositions)
{
    Rig r;
    QZYNffFont *f = nullptr;
    // Start values that differ from the expected ones, so an output that was not written shows.
    unsigned fi = 9;
    ZYNGlyphNumber g = 9;
    ZYNGlyphIndex gi(9);
    int flags = -1;
    EXPECT_TRUE(r.fn->getGlyphInfo(&f, &fi, &g, &gi, nullptr));
    EXPECT_EQ(f, static_cast<QZYNffFont *>(&r.font));
    EXPECT_EQ(fi, 0u);
    EXPECT_EQ(g, 3u);
    EXPECT_EQ(gi, ZYNGlyphIndex(3));
    // Asking for the flags turns the answer to false, because the font has none for an unchanged
    // glyph; the call above asked for the rest and got true. After an edit the flags are 3.
    EXPECT_FALSE(r.fn->getGlyphInfo(nullptr, nullptr, nullptr, nullptr, &flags)) << "no store entry";
    EXPECT_EQ(flags, 0);
    r.selectAll();
    r.fn->execute();
    EXPECT_TRUE(r.fn->getGlyphInfo(nullptr, nullptr, nullptr, nullptr, &flags));
    EXPECT_EQ(r.fn->getGlyphflags(), 3);
    // characterPos inverts the item's transform.
    for (int i : {0, 5, 13}) {
        bool ok = false;
        // The point is mapped to the scene and back, so an error in either direction or in the
        // item's transform shows as a difference in font units.
        const QPointF v = r.fn->outlinePointScenePos(i, &ok);
        ASSERT_TRUE(ok);
        const QPointF back = r.fn->characterPos(v);
        EXPECT_NEAR(back.x(), X(r.outline(), i), 1e-3) << i;
        EXPECT_NEAR(back.y(), r.outline()->buffer()->y[i], 1e-3) << i;
    }
    bool ok = true;
    // The index equal to the number of points is one past the last. Like -1 it gives the origin,
    // and ok tells this apart from a point that lies there.
    EXPECT_EQ(r.fn->outlinePointScenePos(r.outline()->numberOfPoints(), &ok), QPointF(0, 0));
    EXPECT_FALSE(ok);
    EXPECT_EQ(r.fn->outlinePointScenePos(-1), QPointF(0, 0));
    MoveFunction none(nullptr, "none");
    // Without an item there is no transform, and the position comes back unchanged.
    EXPECT_EQ(none.characterPos(QPointF(3, 4)), QPointF(3, 4));
    EXPECT_FALSE(none.getGlyphInfo(&f, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(none.selMode(), 0);
    EXPECT_FALSE(none.loadCharacter(2));
    // Without an item a request for NoGlyph still answers true, just as a request for the glyph
    // already shown does.
    EXPECT_TRUE(none.loadCharacter(QZYNffCharacter::NoGlyph));
}

// ---------------------------------------------------------------- selection modes

TEST(CharacterFunctionOutline, SelectionModeQueriesAndChanges)
{
    struct Check
    {
        int mode;
        bool ranges;
        int min, max;
        bool need, expected;
    };
    // The mode has to lie between min and max, and with need there must be selected points too.
    // Mode 1 fails for 2 to 4 even with points selected; mode 3 without points passes only when
    // need is false.
    const Check checks[] = {{1, true, 2, 4, true, false}, {3, false, 2, 4, true, false}, {3, true, 2, 4, true, true},
                            {3, false, 2, 4, false, true}, {1, false, 0, 1, false, true}};
    for (const Check &c : checks) {
        Rig r;
        r.outline()->setSelection(S(c.ranges ? ZYNPointSet(1, 2) : ZYNPointSet(), c.mode));
        EXPECT_EQ(r.fn->checkOutlineSelection(S::SelMode(c.min), S::SelMode(c.max), c.need), c.expected)
            << c.mode << " " << c.ranges;
    }
    struct Ensure
    {
        int mode, min, max;
        bool changed;
        int after;
    };
    // A mode below the range is raised to min, 1 to 2, and one above it lowered to max, 4 to 1. If
    // min is greater than max, max wins: 1 with min 3 and max 2 ends at 2. The answer tells
    // whether the mode changed.
    const Ensure ensures[] = {{1, 2, 4, true, 2}, {3, 2, 4, false, 3}, {1, 3, 2, true, 2}, {4, 1, 1, true, 1}};
    for (const Ensure &e : ensures) {
        Rig r;
        r.outline()->setSelection(S(ZYNPointSet(), e.mode));
        EXPECT_EQ(r.fn->ensureSelMode(S::SelMode(e.min), S::SelMode(e.max), false), e.changed) << e.mode;
        EXPECT_EQ(r.fn->selMode(), e.after) << e.mode;
    }
    Rig r;
    EXPECT_FALSE(r.fn->changeSelMode(S::SelPoint, true)) << "already points";
    EXPECT_TRUE(r.fn->changeSelMode(S::SelGroup, true));
    EXPECT_EQ(r.fn->selMode(), 3);
    EXPECT_EQ(r.undo().count(3), 0) << "selection changes are not undoable";
}

TEST(CharacterFunctionOutline, EnsureSelectionAndSelectAll)
{
    Rig r;
    const int n = r.outline()->numberOfPoints();
    // The sample outline has 20 points; the numbers here and in the hit and cut tests rest on its
    // contours 0 to 9 and 10 to 19.
    ASSERT_EQ(n, 20);
    EXPECT_TRUE(r.fn->ensureOutlineSelection(S::SelPoint, S::SelPoint, true));
    ASSERT_EQ(r.outline()->selection.count(), 1u);
    EXPECT_EQ(r.outline()->selection.rangeArray()[0].last, uint32_t(n - 1));
    // The result says whether something was changed, so a second call with the same demand gives
    // false.
    EXPECT_FALSE(r.fn->ensureOutlineSelection(S::SelPoint, S::SelPoint, true)) << "holds already";

    // Two separate ranges and an anchor, so that selecting everything has to merge them into one
    // range and drop the anchor.
    r.outline()->setSelection(S(ZYNPointSet(2, 3), S::SelPoint, 2));
    r.outline()->selection.select(8, 9);
    r.fn->selectAllPoints();
    ASSERT_EQ(r.outline()->selection.count(), 1u);
    EXPECT_EQ(r.outline()->selection.rangeArray()[0].first, 0u);
    EXPECT_EQ(r.outline()->selection.rangeArray()[0].last, uint32_t(n - 1));
    EXPECT_EQ(r.outline()->selection.anchor, S::NoAnchor);
    // The update counter shows whether a bracket was opened; the selection alone would look the
    // same either way.
    const int updates = r.fn->updates;
    r.fn->selectAllPoints();
    EXPECT_EQ(r.fn->updates, updates) << "all selected already: nothing";
    r.fn->toggleSelectAllPoints();
    EXPECT_TRUE(r.outline()->selection.isEmpty());
    r.fn->toggleSelectAllPoints();
    EXPECT_TRUE(r.outline()->allPointsSelected());
    r.fn->deselectAllPoints();
    EXPECT_TRUE(r.outline()->selection.isEmpty());
    EXPECT_EQ(r.undo().count(3), 0);

    // An outline without points: nothing selected, still true.
    r.font.glyphStore.clear();
    r.fn->loadNewCharacter();
    ASSERT_EQ(r.outline()->numberOfPoints(), 0);
    // Contour mode does not meet the demand for points, so there is a mode to change even though
    // no point can be selected.
    r.outline()->setSelection(S(ZYNPointSet(), S::SelContour));
    EXPECT_TRUE(r.fn->ensureOutlineSelection(S::SelPoint, S::SelPoint, true));
    EXPECT_TRUE(r.outline()->selection.isEmpty());
    EXPECT_EQ(r.fn->selMode(), 1);
}

// ---------------------------------------------------------------- hit tests

TEST(CharacterFunctionOutline, HitTestsAtExactAndToleratedPositions)
{
    Rig r;
    bool ok = false;
    const QPointF p5 = r.fn->outlinePointScenePos(5, &ok);
    ASSERT_TRUE(ok);
    std::unique_ptr<QGraphicsSceneMouseEvent> e(mouseAt(p5));
    EXPECT_EQ(r.fn->outlinePointHit(e.get(), 0), 5);
    // The points test takes the empty rectangle at the position grown by the
    // tolerance: the point under the cursor; without tolerance it holds none,
    // and the answer still says that there is an outline.
    ZYNPointSet set(1, 2);
    EXPECT_TRUE(r.fn->outlinePointsHit(e.get(), set, 1));
    EXPECT_TRUE(set.is_selected(5));
    EXPECT_TRUE(r.fn->outlinePointsHit(e.get(), set, 0));
    EXPECT_TRUE(set.isEmpty());
    // A little off: no exact hit; the tolerance as scene units without a
    // view (the scene's pixels).
    std::unique_ptr<QGraphicsSceneMouseEvent> off(mouseAt(p5 + QPointF(0.002, 0)));
    EXPECT_EQ(r.fn->outlinePointHit(off.get(), 0), -1);
    EXPECT_EQ(r.fn->outlinePointHit(off.get(), 1), 5);
    // A rubber band over the whole glyph covers every point.
    const QPointF a = r.fn->outlinePointScenePos(0), b = r.fn->outlinePointScenePos(4);
    std::unique_ptr<QGraphicsSceneMouseEvent> band(mouseAt(b + QPointF(0.01, 0.01), Qt::LeftButton,
                                                           a - QPointF(0.01, 0.01)));
    set = ZYNPointSet();
    EXPECT_TRUE(r.fn->outlinePointsCovered(band.get(), set, Qt::LeftButton, 0));
    for (uint32_t i = 0; i < 20; ++i)
        EXPECT_TRUE(set.is_selected(i)) << i;
    set = ZYNPointSet();
    EXPECT_TRUE(r.fn->outlineContourHit(e.get(), set, 0));
    // Point 5 belongs to the first contour, 0 to 9, so point 10 is the first that must not be
    // included.
    EXPECT_TRUE(set.is_selected(0) && set.is_selected(9) && !set.is_selected(10));
    EXPECT_EQ(r.fn->relatedOutlinePointsHit(e.get(), set, 0), r.outline());
    // Without outline: -1, false, null and emptied sets.
    MoveFunction none(nullptr, "none");
    set = ZYNPointSet(1, 2);
    EXPECT_EQ(none.outlinePointHit(e.get(), 0), -1);
    EXPECT_FALSE(none.outlinePointsHit(e.get(), set, 0));
    EXPECT_TRUE(set.isEmpty());
    // Filled again because the call before emptied the set; otherwise the next check would pass by
    // itself.
    set = ZYNPointSet(1, 2);
    EXPECT_EQ(none.relatedOutlinePointsHit(e.get(), set, 0), nullptr);
    EXPECT_TRUE(set.isEmpty());
}

// ---------------------------------------------------------------- clipboard

TEST(CharacterFunctionOutline, CopyIntoTheRing)
{
    struct Case
    {
        unsigned current, last, max;
        int filled;
        unsigned written, maxAfter;
        int extentSignals;
    };
    // The columns current, last and max are the ring's indices before the copy. In the second row
    // the slots 0 to 2 are taken and the ring may still grow, so slot 3 is written, max goes from
    // 2 to 3 and the extent signal comes once. In the rows with eight used slots max stays 7, and
    // the slot after the last one is written: 3 leads to 4, 7 wraps to 0.
    const Case cases[] = {{0, 0, 2, 0, 0, 2, 0},  // current empty: written in place
                          {2, 2, 2, 3, 3, 3, 1},  // full, three of eight used: the fourth
                          {7, 7, 7, 8, 0, 7, 0},  // all used: the oldest written
                          {3, 3, 7, 8, 4, 7, 0}}; // all used: the one after the last written
    for (const Case &c : cases) {
        Rig r;
        r.selectAll();
        // Done before the spies are created, so that they see the copy and nothing of the setup.
        resetRing(c.current, c.last, c.max, c.filled);
        QSignalSpy extent(&ring(), SIGNAL(clipboardStackChanged()));
        QSignalSpy data(&ring(), SIGNAL(clipboardDataChanged()));
        r.fn->copyToClipboard();
        EXPECT_EQ(ring().icurrent, c.written) << c.current << "/" << c.filled;
        EXPECT_EQ(ring().imax, c.maxAfter) << c.current << "/" << c.filled;
        EXPECT_EQ(extent.count(), c.extentSignals);
        EXPECT_EQ(data.count(), 1);
        // The entry carries the name of format 2, the cubic one, because the rig's outline is a
        // Bezier one.
        EXPECT_STREQ(ring().items[c.written].dataname(0), QZYNOutline::FmtNames[2]);
        EXPECT_TRUE(r.fn->canPasteFromClipboard());
    }
    // Leaves the shared ring empty for the tests that run after this one.
    resetRing(0, 0, 7, 0);
}

TEST(CharacterFunctionOutline, PasteBetweenKindsAndWithMatrices)
{
    // Copied from a quadratic glyph, pasted into a cubic one.
    Rig r(0x31, outlinetest::Bezier);
    r.font.kinds[9] = outlinetest::Quadratic;
    ASSERT_TRUE(r.fn->loadCharacter(9));
    ASSERT_EQ(r.outline()->format(), 1);
    r.outline()->setSelection(S(ZYNPointSet(0, 9), S::SelContour));
    resetRing(0, 0, 7, 0);
    r.fn->copyToClipboard();
    ASSERT_TRUE(r.fn->loadCharacter(3));
    ASSERT_EQ(r.outline()->format(), 2);
    EXPECT_TRUE(r.fn->canPasteFromClipboard());
    const int n = r.outline()->numberOfPoints();
    EXPECT_TRUE(r.fn->pasteFromClipboard());
    // The contour is converted from quadratic to cubic, so the test asks for more points than
    // before and not for a fixed number.
    EXPECT_GT(r.outline()->numberOfPoints(), n);
    EXPECT_EQ(r.undo().top(3).text, "paste from clipboard");
    EXPECT_EQ(r.outline()->format(), 2);
    // The result of the plain paste is the reference for the two pastes with a matrix, which start
    // from the same undone outline.
    const PointList identity = pointsOf(r.outline());
    r.fn->undoChanges();
    EXPECT_EQ(r.outline()->numberOfPoints(), n);
    // A matrix whose dx is 1e-13 counts as the identity.
    EXPECT_TRUE(r.fn->transformPasteFromClipboard(ring().current(), QTransform(1, 0, 0, 1, 1e-13, 0)));
    EXPECT_TRUE(pointsOf(r.outline()) == identity);
    r.fn->undoChanges();
    // A translation moves the pasted points only.
    EXPECT_TRUE(r.fn->transformPasteFromClipboard(ring().current(), QTransform::fromTranslate(0, 100)));
    const PointList moved = pointsOf(r.outline());
    ASSERT_EQ(moved.x.size(), identity.x.size());
    // The outline's own points keep the indices 0 to n - 1 and the pasted ones follow, so the part
    // below n must not move.
    for (int i = 0; i < n; ++i)
        EXPECT_FLOAT_EQ(moved.y[size_t(i)], identity.y[size_t(i)]) << i;
    bool shifted = false;
    for (size_t i = size_t(n); i < moved.y.size(); ++i)
        shifted = shifted || std::fabs(moved.y[i] - identity.y[i] - 100) < 1e-3;
    EXPECT_TRUE(shifted);
    EXPECT_EQ(r.fn->selMode(), S::SelContour) << "the mode comes back";
    // No data, or data that is no outline: nothing at all.
    QZYNClipboard empty;
    const int steps = r.undo().count(3);
    EXPECT_FALSE(r.fn->transformPasteFromClipboard(empty, QTransform()));
    QZYNClipboard junk;
    // The format name is a valid one and the content is not, so the refusal has to come from
    // reading the data and not from looking at the name.
    junk.putdata("junk", 4, QZYNOutline::FmtNames[2]);
    EXPECT_FALSE(r.fn->transformPasteFromClipboard(junk, QTransform()));
    EXPECT_EQ(r.undo().count(3), steps);
    resetRing(0, 0, 7, 0);
}

TEST(CharacterFunctionOutline, RingIndexOutsideTheRingCannotPaste)
{
    Rig r;
    r.selectAll();
    resetRing(0, 0, 7, 0);
    r.fn->copyToClipboard();
    // An index beyond the ring's slots. Paste and copy have to notice it before they use it to
    // reach a slot.
    ring().icurrent = 99;
    EXPECT_FALSE(r.fn->canPasteFromClipboard());
    EXPECT_FALSE(r.fn->pasteFromClipboard());
    r.fn->copyToClipboard();
    EXPECT_EQ(r.undo().count(3), 0);
    resetRing(0, 0, 7, 0);
}

TEST(CharacterFunctionOutline, CutAndRemove)
{
    Rig r;
    resetRing(0, 0, 7, 0);
    // The second of the two contours, so 10 of the 20 points remain.
    r.outline()->setSelection(S(ZYNPointSet(10, 19), S::SelContour));
    r.fn->cutSelected();
    EXPECT_EQ(r.outline()->numberOfPoints(), 10);
    EXPECT_EQ(r.undo().top(3).text, "delete selection");
    // The cut has put the selection on the ring as well, though its undo step carries the caption
    // of a deletion.
    EXPECT_GT(ring().current().count(), 0);
    // Nothing selected: no step, nothing stored.
    const int stores = r.font.stores;
    r.fn->removeSelected();
    EXPECT_EQ(r.undo().count(3), 1);
    EXPECT_EQ(r.font.stores, stores);
    resetRing(0, 0, 7, 0);
}

TEST(CharacterFunctionOutline, PointEditsCommitOnlyWhatChanged)
{
    Rig r(0x31, outlinetest::Sorven);
    bool ok = false;
    const QPointF p0 = r.fn->outlinePointScenePos(2, &ok);
    ASSERT_TRUE(ok);
    struct Case
    {
        const char *caption;
        std::function<void(const QPointF &)> run;
        QPointF at;
        bool changes;
    };
    // Far from any point, so the deletion there finds nothing to delete.
    const QPointF far(-50, -50);
    // The cases run in this order on one outline, each on the result of the one before, but their
    // positions are worked out here from the unedited outline. The shift by 0.01 is small enough
    // for point 2 to be hit near p0 afterwards.
    const Case cases[] = {
        {"shift point", [&](const QPointF &p) { r.fn->shiftOutlinePoint(p, 0); }, p0 + QPointF(0.01, 0), true},
        {"change point label", [&](const QPointF &p) { r.fn->changeOutlinePointLabel(p); }, p0, true},
        {"insert point", [&](const QPointF &p) { r.fn->insertOutlinePoint(p, 1); },
         (r.fn->outlinePointScenePos(0) + p0) / 2, true},
        {"delete point", [&](const QPointF &p) { r.fn->deleteOutlinePoint(p); }, p0, true},
        {"delete point", [&](const QPointF &p) { r.fn->deleteOutlinePoint(p); }, far, false},
    };
    // Grows with the cases that change something, so the comparison at the end of the loop also
    // catches an undo step taken for nothing.
    int steps = 0;
    for (const Case &c : cases) {
        const PointList before = pointsOf(r.outline());
        const int stores = r.font.stores;
        captureOut([&] { c.run(c.at); });
        if (c.changes) {
            ++steps;
            EXPECT_FALSE(pointsOf(r.outline()) == before) << c.caption;
            EXPECT_EQ(r.undo().top(3).text, c.caption);
            EXPECT_EQ(r.font.stores, stores + 1) << c.caption;
        } else {
            EXPECT_TRUE(pointsOf(r.outline()) == before) << c.caption;
            EXPECT_EQ(r.font.stores, stores) << c.caption;
        }
        EXPECT_EQ(r.undo().count(3), steps) << c.caption;
    }
}

TEST(CharacterFunctionOutline, WithoutItemEverythingIsEmpty)
{
    // A function without an item has no font, glyph or outline. The first group of calls has to
    // return without effect, and the queries after it have to give their empty answers.
    MoveFunction none(nullptr, "none");
    none.selectAllPoints();
    none.deselectAllPoints();
    none.toggleSelectAllPoints();
    none.removeSelected();
    none.copyToClipboard();
    none.shiftOutlinePoint(QPointF(1, 1), 0);
    none.execute();
    none.undoChanges();
    none.redoChanges();
    none.loadNextCharacter(false, true);
    none.loadNewCharacter();
    none.resetCharacter();
    none.revertCharacter();
    none.setShowflags(1, 1);
    EXPECT_FALSE(none.canPasteFromClipboard());
    EXPECT_FALSE(none.pasteFromClipboard());
    EXPECT_FALSE(none.checkOutlineSelection(S::SelPoint, S::SelChar, false));
    // Without an item the mode is SelNone, so a range starting there is met, even with a selection
    // demanded; the range from SelPoint above is not.
    EXPECT_TRUE(none.checkOutlineSelection(S::SelNone, S::SelChar, true));
    EXPECT_FALSE(none.ensureOutlineSelection(S::SelPoint, S::SelChar, true));
    EXPECT_FALSE(none.isRevertible());
    EXPECT_FALSE(none.canUndo());
    EXPECT_EQ(none.updateCharsetIndex(nullptr), -1);
    EXPECT_FALSE(none.updateCharset(nullptr));
    // The null outline tells a caller that no bracket was opened and there is nothing to edit.
    EXPECT_EQ(none.beginEditOutline("x"), nullptr);
    EXPECT_EQ(none.undoTitle("Undo %1"), "Undo");
}

} // namespace test_characterfunction
} // namespace

#include "test_characterfunction.moc"
