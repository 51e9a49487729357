// The glyph editor's outline tools in the window, every point selected, on
// the glyph of font 0 of NotoSansCJK-Regular.ttc with the most points and
// on the FreeSerif glyph nearest 500 points: a move of a drag of the affine
// frame's corner (the frame's matrix and the forms updated, the view
// painted), "Execute Scale" (the scaling applied, the frame rebuilt,
// painted), a Quick Mode drag move (painted), each under 50 ms, and the
// undo of one step under 5 ms. The worker tools on the same glyphs, every
// contour selected: Contouring with its defaults, Improve ... with every
// check on ("Execute"), Sense of Rotation (Reverse) and the contour sequence
// (the first contour moved to the end), each run as the page's button runs
// it and painted (goal under 50 ms where the worker alone is), beside the
// worker alone on a copy of the outline. The further parameter tools
// (Rounding and Channelize with their defaults, every point a candidate)
// the same way, and Italization, Mirror and Fold (left / right) and Hidden
// Lines (union) on every contour (workers alone beside), and the Merge tool
// placing a copy of the glyph itself by "Center Width" (beside velmo_merge
// alone). The T-, X- and I-disconnectors on FreeSerif's H and X, each given
// a selection or point where it cuts and checked to cut (one contour more).
// Best of five. A step that fails, or a modal box it opens (the warning of a
// refused action; qtbench_modal.cpp), fails the run. The smoke run
// (velmobench::smoke) takes FreeSerif's glyph alone, each step once. The SMF navigator's
// update on a glyph change: its dock shown over 20000 SMF characters of two
// elements each (one element shared by half of them) and the build's
// Unihan database, the editor loading another glyph that uses the element,
// against the same load with the dock off (goal under 30 ms for the
// navigator's share). The interpolation tool In-Glyph on the
// CJK glyph, nothing picked (the whole glyph both times): one move of the
// control dialog's x factor slider while pending (the result recomputed and
// the view painted), goal under 50 ms.
#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "benchglyphs.h"
#include "benchtime.h"
#include "libmessages.h"
#include "qzynaffinetemplate.h"
#include "qzynapplication.h"
#include "qzynffapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "contouring.h"
#include "improver.h"
#include "qzynfffunccharaffinetransform.h"
#include "qzynfffunccharcn.h"
#include "qzynfffunccharcontoursequence.h"
#include "qzynfffunccharimprove.h"
#include "qzynfffunccharsenseofrotation.h"
#include "qzynfffuncchardiscon.h"
#include "qzynfffunccharfold.h"
#include "qzynfffunccharhl.h"
#include "qzynfffunccharitalic.h"
#include "qzynfffunccharmerge.h"
#include "rwbops.h"
#include "velmotools.h"
#include "qzynfffunccharquickmode.h"
#include "qzynfffunccharrounding.h"
#include "qzynfffuncchannelize.h"
#include "qzynfffunccharconstruct.h"
#include "qzynfffunccharcrop.h"
#include "qzynfffuncgladjust.h"
#include "qzynfffuncsmf.h"
#include "qzynsettings.h"
#include "qzynsmf.h"
#include "qzynunihan.h"
#include "qzynfffuncinterpol.h"
#include "qzynffinterpolcontrol.h"
#include <QSlider>
#include "qzynguidelines.h"
#include "rwbops.h"
#include "qzynfffunccharstemadjust.h"
#include "qzynffotf.h"
#include "qzynffscalewidget.h"
#include "qzyntoolbox.h"
#include "rwbdata.h"
#include "zqkern.h"
#include "testfonts.h"
#include "velmocharactermainwindow.h"

namespace {

// The application with the benchmark fonts as its open files (the Merge
// tool takes its source from an open file).
class BenchApplication : public QZYNffApplication
{
public:
    using QZYNffApplication::QZYNffApplication;
    QList<QZYNffFile *> fileNodes() override { return files; }
    QList<QZYNffFile *> files;
};

void send(QWidget *port, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, port->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(port, &e);
}

template <class F> F *functionOf(VelmoCharacterMainWindow &w)
{
    for (QZYNEditorFunction *f : w.editor()->functions())
        if (auto *x = qobject_cast<F *>(f))
            return x;
    return nullptr;
}

// The glyph editor window (1000 x 800) on glyph g of the font, with its view
// and character function.
struct EditorWindow
{
    EditorWindow(QZYNffOTF &font, unsigned g)
    {
        w.resize(1000, 800);
        w.show();
        w.setFontInfo(&font, 0);
        w.setCharInfo(g);
        view = qobject_cast<QGraphicsView *>(w.centralWidget());
        fn = qobject_cast<QZYNffCharacterFunction *>(w.editor()->functions().at(1));
    }
    template <class F> F *tool() { return functionOf<F>(w); }
    VelmoCharacterMainWindow w;
    QGraphicsView *view = nullptr;
    QZYNffCharacterFunction *fn = nullptr;
};

// A tool's figures: in the window, its painting's share, its worker alone.
struct ParamFigures
{
    const char *name;
    std::vector<double> tool, paint, worker;
};

// One run of a tool as its page's button runs it: glyph g loaded again, the
// tool on, prepare() (the selection; false: give up), execute() timed with
// the painting of its result, the step undone, then worker(outline) (the
// worker alone on the outline, -1 for none). Where unchanged is given, a
// run that leaves no undo step (or for which changed() is false) fails with
// that message.
template <class Prepare, class Worker>
bool timeTool(EditorWindow &e, unsigned g, QZYNffFuncCharSimpleTool *tool, ParamFigures &out, Prepare prepare,
              Worker worker, const char *unchanged = nullptr, std::function<bool()> changed = {})
{
    e.fn->loadCharacter(g);
    tool->toolAction()->setChecked(true);
    if (!prepare())
        return false;
    QApplication::processEvents();
    const double t0 = velmobench::nowMs();
    tool->execute();
    const double t1 = velmobench::nowMs();
    if (unchanged && (!e.fn->canUndo() || (changed && !changed()))) {
        std::printf("%s\n", unchanged);
        return false;
    }
    e.view->viewport()->grab();
    out.tool.push_back(velmobench::nowMs() - t0);
    out.paint.push_back(velmobench::nowMs() - t1);
    if (e.fn->canUndo())
        e.fn->undoChanges();
    QZYNOutline *o = e.fn->itemOutline();
    if (!o)
        return false;
    out.worker.push_back(worker(o->buffer()));
    tool->toolAction()->setChecked(false);
    return true;
}

struct Figures
{
    std::vector<double> frame, execute, quick, undo;
};

// One font's rounds; false when something is missing.
bool run(QZYNffOTF &font, unsigned g, Figures &out)
{
    EditorWindow e(font, g);
    QGraphicsView *view = e.view;
    QZYNffCharacterFunction *fn = e.fn;
    auto *tool = e.tool<QZYNffFuncCharAffineTransform>();
    auto *quick = e.tool<QZYNffFuncCharQuickMode>();
    QZYNToolBox *box = tool ? tool->findMainWindowToolBox(&e.w, "Tools") : nullptr;
    auto *form = box ? qobject_cast<QZYNffScaleWidget *>(box->actionWidget(tool->scaleAction())) : nullptr;
    if (!view || !fn || !tool || !quick || !form)
        return false;
    QApplication::processEvents();
    QWidget *port = view->viewport();
    auto paint = [&] { port->grab(); };
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        fn->loadCharacter(g);
        fn->selectAllPoints();
        tool->scaleAction()->setChecked(true);
        if (!tool->frame())
            return false;
        const QRectF r = tool->frame()->rectangle();
        const QPoint corner = view->mapFromScene(tool->frame()->transform().map(r.topRight() + QPointF(-r.width() / 40, r.height() / 40)));
        send(port, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 5; ++i) {
            const double t0 = velmobench::nowMs();
            send(port, QEvent::MouseMove, corner + QPoint(4 * i, -3 * i), Qt::NoButton, Qt::LeftButton);
            paint();
            out.frame.push_back(velmobench::nowMs() - t0);
        }
        send(port, QEvent::MouseButtonRelease, corner + QPoint(20, -15), Qt::LeftButton, Qt::NoButton);
        double t0 = velmobench::nowMs();
        form->ui.m_exec_button->click();
        paint();
        out.execute.push_back(velmobench::nowMs() - t0);
        if (!fn->canUndo())
            return false;
        t0 = velmobench::nowMs();
        fn->undoChanges();
        out.undo.push_back(velmobench::nowMs() - t0);

        quick->quickAction()->setChecked(true);
        bool ok = false;
        const QPoint from = view->mapFromScene(fn->outlinePointScenePos(1, &ok));
        send(port, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 5; ++i) {
            t0 = velmobench::nowMs();
            send(port, QEvent::MouseMove, from + QPoint(3 * i, 2 * i), Qt::NoButton, Qt::LeftButton);
            paint();
            out.quick.push_back(velmobench::nowMs() - t0);
        }
        send(port, QEvent::MouseButtonRelease, from + QPoint(15, 10), Qt::LeftButton, Qt::NoButton);
        quick->quickAction()->setChecked(false);
        if (!fn->canUndo())
            return false;
        t0 = velmobench::nowMs();
        fn->undoChanges();
        out.undo.push_back(velmobench::nowMs() - t0);
    }
    return true;
}

const char *const WorkerNames[4] = {"Contouring", "Improve ... (every check)", "Sense of Rotation",
                                    "Sequence of Contours"};

// The workers alone on a copy of the outline, every contour flagged (the
// sequence: the first one).
double workerAlone(int which, const rwb_data *outline, const CN_PARAM &cn, const ImproveParam &improve)
{
    rwb_data *b = rwb_dup(outline);
    rwb_data *temp = rwb_dup(outline);
    if (!b || !temp)
        return -1;
    const int32_t contours = rwb_number_of_contours(b);
    std::vector<int32_t> all(size_t(std::max(contours, 1)), 1), first(size_t(std::max(contours, 1)), 0);
    first[0] = 1;
    std::vector<int32_t> select(size_t(rwb_zqmax(b)), 0);
    double t0 = velmobench::nowMs();
    switch (which) {
    case 0:
        velmo_contouringneu(b, rwb_kh(b, 15000), &cn, all.data());
        break;
    case 1: {
        ImproveParam p = improve;
        int32_t count = rwb_zqtot(b);
        velmo_improver(rwb_kxytype(b), rwb_head(b), &count, rwb_k(b), rwb_x(b), rwb_y(b), rwb_zqmax(b), rwb_khead(b),
                       *rwb_lkhead(b), select.data(), &p, rwb_kh(b, 15000), nullptr);
        if (rwb_kxytype(b) == RWBS_KXY_BE) {
            int32_t st = 0;
            fkhzq_(rwb_k(b), rwb_x(b), rwb_y(b), &count, rwb_khead(b), rwb_lkhead(b), &st);
            autofindsa_(rwb_k(b), rwb_x(b), rwb_y(b), rwb_khead(b));
        }
        break;
    }
    case 2:
        rwb_copy_sel(b, all.data(), RWBS_SEL_CNT);
        rwb_sense_of_rotation(b, 0);
        break;
    default:
        t0 = velmobench::nowMs();
        rwb_copy_sel(b, first.data(), RWBS_SEL_CNT);
        rwb_copy_sel(temp, first.data(), RWBS_SEL_CNT);
        rwb_remove_selected_contours(b);
        rwb_append_selected_contours(b, temp);
        break;
    }
    const double t = velmobench::nowMs() - t0;
    rwb_free(&b);
    rwb_free(&temp);
    return t;
}

bool runWorkers(QZYNffOTF &font, unsigned g, std::vector<ParamFigures> &out)
{
    EditorWindow e(font, g);
    QZYNffCharacterFunction *fn = e.fn;
    auto *cn = e.tool<QZYNffFuncCharCn>();
    auto *improve = e.tool<QZYNffFuncCharImprove>();
    auto *sor = e.tool<QZYNffFuncCharSenseOfRotation>();
    auto *csq = e.tool<QZYNffFuncCharContourSequence>();
    if (!e.view || !fn || !cn || !improve || !sor || !csq)
        return false;
    ImproveParam every = improve->parameter();
    for (int32_t *s : {&every.extrem_pnt_corr, &every.tiny_contours, &every.aligned_lines, &every.double_points,
                       &every.double_contours, &every.channelize, &every.inflections, &every.fit_conic,
                       &every.sequence_of_contours, &every.overlaps, &every.open_contours, &every.strt_pnt_corr,
                       &every.single_tangent_pnt, &every.tangent_continuity})
        *s = 1;
    every.func_exec_displayonly_clear = 0;
    improve->setParameter(every);
    sor->setParameter(0);
    csq->setParameter(1);
    QApplication::processEvents();
    QZYNffFuncCharSimpleTool *tools[4] = {cn, improve, sor, csq};
    out.clear();
    for (const char *name : WorkerNames)
        out.push_back({name, {}, {}, {}});
    for (int round = 0; round < velmobench::rounds(5); ++round) {
        for (int i = 0; i < 4; ++i) {
            auto select = [&] {
                fn->changeSelMode(QZYNOutlineSelection::SelContour, true);
                if (i != 3) {
                    fn->selectAllPoints();
                    return true;
                }
                // The first contour alone.
                QZYNOutline *o = fn->itemOutline();
                int first = 0, last = 0;
                if (!o || !o->getContourRange(0, first, last))
                    return false;
                QZYNOutlineSelection s = o->selection;
                s.rangeArray().clear();
                s.select(uint32_t(first), uint32_t(last));
                o->setSelection(s);
                return true;
            };
            auto worker = [&](const rwb_data *b) { return workerAlone(i, b, cn->parameter(), every); };
            if (!timeTool(e, g, tools[i], out[size_t(i)], select, worker))
                return false;
        }
    }
    return true;
}

// The further parameter tools, run as their pages run them on the whole
// glyph, beside their workers alone on a copy of the outline.

// A worker alone on a copy of the outline, every point a candidate: 0
// Rounding, 1 Channelize, 2 Stem Adjustment, 3 Crop (no worker: -1).
double paramWorkerAlone(int which, const rwb_data *outline, const RoundingParam &rounding,
                        const channelize_parameter &channelize, const StemAdjustParam &stem)
{
    if (which == 3)
        return -1;
    rwb_data *b = rwb_dup(outline);
    if (!b)
        return -1;
    std::vector<int32_t> select(size_t(std::max(rwb_zqmax(b), 1)), 0);
    RoundingParam r = rounding;
    const double t0 = velmobench::nowMs();
    rwb_save_origin(b);
    if (which == 0)
        velmo_rounding(b, select.data(), &r);
    else if (which == 2) {
        // Every contour a candidate, as in the window without a selection.
        std::vector<int32_t> none(size_t(std::max(rwb_number_of_contours(b), 1)), 0);
        rwb_copy_sel(b, none.data(), RWBS_SEL_CNT);
        rwb_stem_adjust(b, &stem);
    }
    else
        velmo_channelize(rwb_kxytype(b), rwb_head(b), rwb_khead(b), rwb_zqtot(b), rwb_k(b), rwb_x(b), rwb_y(b),
                         rwb_zqmax(b), channelize.tolerance, channelize.italic_angle, select.data());
    rwb_restore_origin(b);
    const double t = velmobench::nowMs() - t0;
    rwb_free(&b);
    return t;
}

bool runParamTools(QZYNffOTF &font, unsigned g, std::vector<ParamFigures> &out)
{
    EditorWindow e(font, g);
    QGraphicsView *view = e.view;
    QZYNffCharacterFunction *fn = e.fn;
    auto *round = e.tool<QZYNffFuncCharRounding>();
    auto *chan = e.tool<QZYNffFuncChannelize>();
    auto *stem = e.tool<QZYNffFuncCharStemAdjust>();
    auto *crop = e.tool<QZYNffFuncCharCrop>();
    auto *construct = e.tool<QZYNffFuncCharConstruct>();
    auto *gladjust = e.tool<QZYNffFuncGlAdjust>();
    if (!view || !fn || !round || !chan || !stem || !crop || !construct || !gladjust)
        return false;
    StemAdjustParam sp = stem->parameter();
    sp.type = STEM_ADJUST_ABSOLUTE;
    sp.absolute.vertical_straight = 20;
    sp.absolute.horizontal_straight = 20;
    stem->setParameter(sp);
    QWidget *port = view->viewport();
    QZYNffFuncCharSimpleTool *tools[] = {round, chan, stem, crop};
    out = {{"Rounding", {}, {}, {}},
           {"Channelize", {}, {}, {}},
           {"Stem Adjustment (+20 units)", {}, {}, {}},
           {"Crop (em square)", {}, {}, {}},
           {"Construction drag move (star of 5)", {}, {}, {}},
           {"Adjust to Guidelines (every point, one vertical glyph guideline)", {}, {}, {}}};
    for (int i = 0; i < velmobench::rounds(5); ++i) {
        for (size_t t = 0; t + 2 < out.size(); ++t) {
            auto worker = [&](const rwb_data *b) {
                return paramWorkerAlone(int(t), b, round->parameter(), chan->parameter(), stem->parameter());
            };
            if (!timeTool(e, g, tools[t], out[t], [] { return true; }, worker))
                return false;
        }
        // A construction drag: every move rebuilds the shape and repaints.
        fn->loadCharacter(g);
        construct->toolAction()->setChecked(true);
        ConstructParam cp = construct->parameter();
        cp.shape = ConstructShapeStar;
        construct->setParameter(cp);
        QApplication::processEvents();
        const QPoint from = view->mapFromScene(fn->characterItem()->mapToScene(fn->characterItem()->trans.map(0, 0)));
        send(port, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int m = 1; m <= 5; ++m) {
            const double t0 = velmobench::nowMs();
            send(port, QEvent::MouseMove, from + QPoint(20 * m, -15 * m), Qt::NoButton, Qt::LeftButton);
            const double t1 = velmobench::nowMs();
            port->grab();
            out[4].tool.push_back(velmobench::nowMs() - t0);
            out[4].paint.push_back(velmobench::nowMs() - t1);
        }
        send(port, QEvent::MouseButtonRelease, from + QPoint(100, -75), Qt::LeftButton, Qt::NoButton);
        if (fn->canUndo())
            fn->undoChanges();
        QZYNOutline *o = fn->itemOutline();
        if (!o)
            return false;
        rwb_data *b = rwb_dup(o->buffer());
        cp = construct->parameter();
        const double t0 = velmobench::nowMs();
        rwb_construct(b, &cp);
        out[4].worker.push_back(velmobench::nowMs() - t0);
        rwb_free(&b);
        construct->toolAction()->setChecked(false);
        // Every point snapped horizontally onto one vertical guideline.
        ZynGuidelines *gl = nullptr;
        ZynGlAdjustParam gp = gladjust->parameter();
        auto onGuideline = [&] {
            gl = &fn->itemGuideLines().guidelines();
            if (numofcharguidelines(gl) == 0)
                zynguidelines_addVCharLine(gl, 100.0f);
            gp = gladjust->parameter();
            gp.flags = 1;
            gladjust->setParameter(gp);
            fn->changeSelMode(QZYNOutlineSelection::SelPoint, true);
            fn->selectAllPoints();
            return true;
        };
        auto adjustAlone = [&](const rwb_data *outline) {
            rwb_data *c = rwb_dup(outline);
            std::vector<int32_t> all(size_t(std::max(rwb_zqmax(c), 1)), 1);
            rwb_copy_sel(c, all.data(), RWBS_SEL_PNT);
            gp.selection_mode = QZYNOutlineSelection::SelPoint;
            const double g0 = velmobench::nowMs();
            rwb_adjust_to_guidelines(c, gl, &gp);
            const double t = velmobench::nowMs() - g0;
            rwb_free(&c);
            return t;
        };
        if (!timeTool(e, g, gladjust, out[5], onGuideline, adjustAlone))
            return false;
    }
    return true;
}

// Italization, mirror left / right, hidden lines union alone on a copy of the
// outline, every point or contour selected, and the merge (6); -1 for a tool
// without one here.
double outlineWorkerAlone(int which, const rwb_data *outline)
{
    if (which == 6) {
        // The merge of the glyph with a copy of itself, as the tool runs it:
        // an edit bracket of the default room around the worker.
        std::unique_ptr<QZYNOutline> base(QZYNOutline::rwboutline(const_cast<rwb_data *>(outline)));
        if (!base)
            return -1;
        const double t0 = velmobench::nowMs();
        if (!base->beginEditXYKSel(-1, -1, false))
            return -1;
        const int32_t status = velmo_merge(base->buffer(), outline, 4, 0, 0, 0, 0, 0);
        base->endEditXYKSel(0, -1, false);
        const double t = velmobench::nowMs() - t0;
        // A refused merge is no figure.
        return status == 0 && rwb_zqtot(base->buffer()) == 2 * rwb_zqtot(outline) ? t : -1;
    }
    rwb_data *b = rwb_dup(outline);
    if (!b)
        return -1;
    const int32_t contours = std::max(rwb_number_of_contours(b), 1);
    std::vector<int32_t> all(size_t(std::max(rwb_zqmax(b), contours)), 1);
    const double t0 = velmobench::nowMs();
    rwb_save_origin(b);
    if (which == 0) {
        italic(rwb_zqtot(b), rwb_x(b), rwb_y(b), 11 * 3.141592653589793 / 180);
    } else if (which == 1) {
        FoldParam f{FoldModeMirrorLeftRight};
        rwb_copy_sel(b, all.data(), RWBS_SEL_PNT);
        rwb_mirror_or_fold(b, &f);
    } else if (which == 2) {
        rwb_copy_sel(b, all.data(), RWBS_SEL_CNT);
        hidden_lines(b, 3);
    } else {
        rwb_free(&b);
        return -1;
    }
    rwb_restore_origin(b);
    const double t = velmobench::nowMs() - t0;
    rwb_free(&b);
    return t;
}

bool runOutlineTools(QZYNffOTF &font, unsigned g, std::vector<ParamFigures> &out)
{
    EditorWindow e(font, g);
    QZYNffCharacterFunction *fn = e.fn;
    auto *it = e.tool<QZYNffFuncCharItalic>();
    auto *fold = e.tool<QZYNffFuncCharFold>();
    auto *hl = e.tool<QZYNffFuncCharHl>();
    auto *merge = e.tool<QZYNffFuncCharMerge>();
    if (!e.view || !fn || !it || !fold || !hl || !merge)
        return false;
    QZYNffFuncCharMergeParameter mp = merge->parameter();
    mp.file = &font;
    mp.fontIndex = 0;
    mp.gid = g;
    mp.adjustment = 4;
    merge->setParameter(mp);
    QZYNffFuncCharSimpleTool *tools[] = {it, fold, hl, merge};
    out = {{"Italization", {}, {}, {}},
           {"Mirror and Fold", {}, {}, {}},
           {"Hidden Lines", {}, {}, {}},
           {"Merge (the glyph with itself, Center Width)", {}, {}, {}}};
    for (int i = 0; i < velmobench::rounds(5); ++i) {
        for (size_t t = 0; t < out.size(); ++t) {
            auto select = [&] {
                if (t < 3) {
                    fn->changeSelMode(QZYNOutlineSelection::SelContour, true);
                    fn->selectAllPoints();
                }
                return true;
            };
            // The merge is the worker alone's case 6.
            auto worker = [&](const rwb_data *b) { return outlineWorkerAlone(t == 3 ? 6 : int(t), b); };
            if (!timeTool(e, g, tools[t], out[t], select, worker,
                          tools[t] == merge ? "the merge changed nothing" : nullptr))
                return false;
            if (tools[t] == merge && out[t].worker.back() < 0) {
                std::printf("velmo_merge alone refused the merge\n");
                return false;
            }
        }
    }
    return true;
}

// The T-, X- and I-disconnectors of FreeSerif, each where it cuts: T between
// the two inner corners of H's crossbar at the right stem (selected), X at
// the crossing of X (its point, nothing selected), I through the crossbar's
// upper right and lower left corners of H (selected, no overlap). Each run
// must cut (a step to undo, one contour more); false otherwise.
bool runDisconnectors(QZYNffOTF &serif, unsigned h, unsigned x, std::vector<ParamFigures> &out)
{
    EditorWindow e(serif, h);
    QZYNffCharacterFunction *fn = e.fn;
    auto *td = e.tool<QZYNffFuncCharTDiscon>();
    auto *xd = e.tool<QZYNffFuncCharXDiscon>();
    auto *id = e.tool<QZYNffFuncCharIDiscon>();
    if (!e.view || !fn || !td || !xd || !id)
        return false;
    xd->setParameter(midpoint{356.5f, 346.25f});
    idisconnector_parameter ip = id->parameter();
    ip.overlap = 0;
    id->setParameter(ip);
    // The point of the loaded glyph at (px, py); -1 when there is none.
    auto pointAt = [&](float px, float py) {
        const rwb_data *b = fn->itemOutline() ? fn->itemOutline()->buffer() : nullptr;
        for (int k = 0; b && k < b->zqtot; ++k)
            if (std::fabs(b->x[k] - px) < 0.01f && std::fabs(b->y[k] - py) < 0.01f)
                return k;
        return -1;
    };
    auto selectPoints = [&](const std::vector<int> &points) {
        QZYNOutline *o = fn->itemOutline();
        if (!o)
            return false;
        QZYNOutlineSelection s;
        s.mode = QZYNOutlineSelection::SelPoint;
        for (int p : points) {
            if (p < 0)
                return false;
            s.select(uint32_t(p), uint32_t(p));
        }
        fn->characterItem()->beginEdit();
        o->setSelection(s);
        fn->characterItem()->endEdit();
        QApplication::processEvents();
        return true;
    };
    struct Cut
    {
        QZYNffFuncCharSimpleTool *tool;
        unsigned glyph;
        std::vector<std::pair<float, float>> points;
        const char *unchanged;
    } const cuts[] = {{td, h, {{508, 315}, {508, 359}}, "the T-Disconnector cut nothing"},
                      {xd, x, {}, "the X-Disconnector cut nothing"},
                      {id, h, {{508, 359}, {205, 315}}, "the I-Disconnector cut nothing"}};
    out = {{"T-Disconnector (H, two corners selected)", {}, {}, {}},
           {"X-Disconnector (X, at its crossing)", {}, {}, {}},
           {"I-Disconnector (H, two corners selected)", {}, {}, {}}};
    for (int i = 0; i < velmobench::rounds(5); ++i) {
        for (size_t t = 0; t < out.size(); ++t) {
            const Cut &c = cuts[t];
            int contours = 0;
            auto select = [&] {
                std::vector<int> points;
                for (const auto &p : c.points)
                    points.push_back(pointAt(p.first, p.second));
                contours = fn->itemOutline() ? fn->itemOutline()->numberOfContours() : 0;
                return selectPoints(points);
            };
            auto worker = [&](const rwb_data *) { return -1.0; };
            // One contour more before the step is undone.
            auto cut = [&] { return fn->itemOutline() && contours > 0 && fn->itemOutline()->numberOfContours() > contours; };
            if (!timeTool(e, c.glyph, c.tool, out[t], select, worker, c.unchanged, cut))
                return false;
        }
    }
    return true;
}

// The SMF files: characters 20000 to 39999 (CJK code points, glyph
// numbers of the CJK font), elements 11 and 12 for the even, 10 and 12 for
// the odd ones. False when they cannot be written.
bool writeBenchSmf(const std::string &dir, std::string &element, std::string &stroke)
{
    element = dir + "/bench-e.smf";
    stroke = dir + "/bench-s.smf";
    std::string e;
    for (int c = 20000; c < 40000; ++c)
        e += std::to_string(c) + (c % 2 ? ",2,10,0,0,100,50,12,0,50,100,100\n" : ",2,11,0,0,100,50,12,0,50,100,100\n");
    const std::string s = "10,ten,1\n3,2,5,5,20,20\n11,eleven,2\n1,2,12,0,0,13,10,0\n2,1,7,3\n12,flat,1\n"
                          "1,3,5,0,20,10,10,5\n";
    return velmotest::writeFile(element, e) && velmotest::writeFile(stroke, s);
}

// Loads of glyphs a and b in turn (both use element 11) with the SMF dock
// on and off; the best of each.
bool runSmf(QZYNffOTF &font, double &on, double &off)
{
    std::string element, stroke;
    if (!writeBenchSmf(velmotest::tempDir(), element, stroke))
        return false;
    uSet.setValue("/tool/gedt/func/smf/element", QByteArray(element.c_str()));
    uSet.setValue("/tool/gedt/func/smf/stroke", QByteArray(stroke.c_str()));
    uSet.setValue("/tool/gedt/func/smf/flags", 1);
    uSmf.checkPrefs();
    VelmoCharacterMainWindow w;
    w.resize(1000, 800);
    w.show();
    w.setFontInfo(&font, 0);
    w.setCharInfo(30000);
    auto *fn = qobject_cast<QZYNffCharacterFunction *>(w.editor()->functions().at(1));
    auto *smf = functionOf<QZYNffFuncSmf>(w);
    if (!fn || !smf || !smf->widget(&w))
        return false;
    std::vector<double> shown, hidden;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 6; ++i) {
            QApplication::processEvents();
            const double t0 = velmobench::nowMs();
            fn->loadCharacter(i % 2 ? 30000 : 30002);
            const double t = velmobench::nowMs() - t0;
            if (i > 0)
                (pass == 0 ? shown : hidden).push_back(t);
        }
        uSet.setValue("/tool/gedt/func/smf/flags", 0);
        uSmf.checkPrefs();
        if (smf->widget(&w))
            return false;
    }
    on = velmobench::best(shown);
    off = velmobench::best(hidden);
    return true;
}

// A line for each tool: its best figures.
void printFigures(const char *font, unsigned g, const std::vector<ParamFigures> &figures)
{
    for (const ParamFigures &p : figures) {
        std::printf("%s glyph %u: %s %.3f ms in the window (of which painting the result %.3f ms)", font, g, p.name,
                    velmobench::best(p.tool), velmobench::best(p.paint));
        if (velmobench::best(p.worker) >= 0)
            std::printf(", the worker alone %.3f ms", velmobench::best(p.worker));
        std::printf("\n");
    }
}

// One x factor slider move of the pending In-Glyph interpolation, painted;
// a negative figure when the window, tool or dialog is missing.
double runInterpol(QZYNffOTF &font, unsigned g)
{
    VelmoCharacterMainWindow w;
    w.resize(1000, 800);
    w.show();
    w.setFontInfo(&font, 0);
    w.setCharInfo(g);
    auto *view = qobject_cast<QGraphicsView *>(w.centralWidget());
    auto *tool = functionOf<QZYNffFuncCharInterpol>(w);
    if (!view || !tool)
        return -1;
    tool->toolAction()->setChecked(true);
    QZYNffInterpolParameter p = tool->parameter();
    p.flags |= QZYNffInterpolParameter::InGlyph;
    tool->setParameter(p);
    QApplication::processEvents();
    tool->execute();
    QZYNffInterpolControl *dialog = tool->controlDialog(&w);
    if (!tool->isPending() || !dialog)
        return -1;
    QWidget *port = view->viewport();
    std::vector<double> move;
    for (int i = 0; i < velmobench::rounds(5); ++i) {
        const double t0 = velmobench::nowMs();
        dialog->ui.m_fx_slider->setValue(1000 + 1000 * i);
        port->grab();
        move.push_back(velmobench::nowMs() - t0);
    }
    tool->cancel();
    return velmobench::best(move);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The SMF settings the run stores stay out of the user's own.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(velmotest::tempDir()));
    BenchApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 0);
    QZYNffOTF serif(QString::fromStdString(velmotest::fontPath("FreeSerif.otf")), 0);
    app.files = {&cjk, &serif};
    struct Font
    {
        const char *name;
        QZYNffOTF *font;
        const char *file;
        int target;
    } const fonts[] = {{"NotoSansCJK font 0", &cjk, "NotoSansCJK-Regular.ttc", -1},
                       {"FreeSerif", &serif, "FreeSerif.otf", 500}};
    {
        // The build's unihan.db lies beside velmo, one folder above.
        QZYNUnihanInfo::setProgramFolder(QCoreApplication::applicationDirPath() + "/..");
        double on = 0, off = 0;
        if (!runSmf(cjk, on, off)) {
            std::printf("SMF navigator: no window, tool or dock\n");
            return 1;
        }
        std::printf("NotoSansCJK font 0, 20000 SMF characters: a glyph change in the glyph editor window (1000 x 800) "
                    "%.3f ms with the SMF dock, %.3f ms without: the navigator's update %.3f ms (goal under 30 ms)\n",
                    on, off, on - off);
    }
    {
        const unsigned h = unsigned(std::atoi(velmotest::fontToolsEval(velmotest::fontPath("FreeSerif.otf"),
                                                                       "f.getGlyphID('H')").c_str()));
        const unsigned x = unsigned(std::atoi(velmotest::fontToolsEval(velmotest::fontPath("FreeSerif.otf"),
                                                                       "f.getGlyphID('X')").c_str()));
        std::vector<ParamFigures> df;
        if (!h || !x || !runDisconnectors(serif, h, x, df)) {
            std::printf("FreeSerif: no window or disconnector, or a cut that did not cut\n");
            return 1;
        }
        printFigures("FreeSerif", h, df);
    }
    // The smoke run (velmobench::smoke) takes FreeSerif's glyph alone.
    for (const Font &f : fonts) {
        if (velmobench::smoke() && f.target < 0)
            continue;
        int points = 0;
        const unsigned g = velmobench::pickGlyph(*f.font, velmotest::fontPath(f.file), f.target, &points);
        Figures fig;
        if (!run(*f.font, g, fig)) {
            std::printf("%s: no window, tool or undo step\n", f.name);
            return 1;
        }
        std::printf("%s glyph %u (%d points, all selected) in the glyph editor window (1000 x 800): a frame corner "
                    "drag move %.3f ms, Execute Scale %.3f ms, a Quick Mode drag move %.3f ms (goals under 50 ms), "
                    "one undo %.3f ms (goal under 5 ms)\n",
                    f.name, g, points, velmobench::best(fig.frame), velmobench::best(fig.execute),
                    velmobench::best(fig.quick), velmobench::best(fig.undo));
        std::vector<ParamFigures> wf;
        if (!runWorkers(*f.font, g, wf)) {
            std::printf("%s: no window or worker tool\n", f.name);
            return 1;
        }
        printFigures(f.name, g, wf);
        std::vector<ParamFigures> pf;
        if (!runParamTools(*f.font, g, pf)) {
            std::printf("%s: no window or parameter tool\n", f.name);
            return 1;
        }
        std::vector<ParamFigures> of;
        if (!runOutlineTools(*f.font, g, of)) {
            std::printf("%s: no window or outline tool\n", f.name);
            return 1;
        }
        pf.insert(pf.end(), of.begin(), of.end());
        if (f.target < 0) {
            const double move = runInterpol(*f.font, g);
            if (move < 0) {
                std::printf("%s: no window, interpolation tool or control dialog\n", f.name);
                return 1;
            }
            std::printf("%s glyph %u: Interpolation In-Glyph, one x factor slider move while pending (recomputed "
                        "and painted) %.3f ms (goal under 50 ms)\n",
                        f.name, g, move);
        }
        printFigures(f.name, g, pf);
    }
    return 0;
}
