// Point lists of the stem cut: appending to the connection string and to the
// new outline, copying contour runs, the stroke environment of a cut point
// and the label of a new point at a place.
#include <cmath>

#include "zqdisco.h"

namespace {

// Assembles a new outline from pieces of existing contours and describes the directions at a cut
// point. addtocon and coptocon append to the connection string, which lives in the pfx, pfy, psk
// arrays behind licsanf, while the neu routines append to the separate pfxneu arrays. All
// appending ends in put, which checks nothing, so its callers test lmaxpkt first and return
// DISCO_FULL. Contours are closed, with likoe a copy of likoa, and a negative imode walks them
// backwards.
void put(float *x, float *y, int16_t *k, int32_t i, float px, float py, int16_t lab)
{
    x[i] = px;
    y[i] = py;
    k[i] = lab;
}

// Neighbours on the closed contour a..e (e the closing copy of a).
int32_t succOf(int32_t i, int32_t a, int32_t e) { return i >= e ? a + 1 : i + 1; }
// Start and closing copy are one place, so a step back from either leads to e - 1, while a + 1
// leads to e. With a = 0 and e = 4: 0 gives 3, 1 gives 4, 4 gives 3.
int32_t predOf(int32_t i, int32_t a, int32_t e)
{
    if (i <= a) return e - 1;
    if (i == a + 1) return e;
    return i - 1;
}

}  // namespace

extern "C" {

// A kennung of 0 keeps the point's own label. A full array leaves both the points and licsnum
// unchanged.
int32_t addtocon(P_ZQARP a, const ZQPOI *p, int16_t kennung)
{
    const int32_t i = a->licsanf + a->licsnum;
    if (i < 0 || i >= a->lmaxpkt) return DISCO_FULL;
    put(a->pfx, a->pfy, a->psk, i, p->fzqx, p->fzqy, kennung ? kennung : p->szqk);
    ++a->licsnum;
    return 0;
}

int32_t coptocon(P_ZQARP a, int32_t lpoint, int16_t kennung)
{
    ZQPOI p{a->pfx[lpoint], a->pfy[lpoint], a->psk[lpoint]};
    return addtocon(a, &p, kennung);
}

int32_t addtoneu(P_ZQARP a, const ZQPOI *p, int16_t kennung)
{
    if (a->lzqneu < 0 || a->lzqneu >= a->lmaxpkt) return DISCO_FULL;
    put(a->pfxneu, a->pfyneu, a->pskneu, a->lzqneu, p->fzqx, p->fzqy, kennung ? kennung : p->szqk);
    ++a->lzqneu;
    return 0;
}

// Both ends are included, and lvon above lbis copies in reverse. Room is tested for the whole run
// beforehand, so it is copied entirely or not at all: lzqneu 98 with run 5 to 7 needs slots 98 to
// 100 and fails for lmaxpkt 100.
int32_t coptoneu(P_ZQARP a, int32_t lvon, int32_t lbis)
{
    const int32_t n = lbis >= lvon ? lbis - lvon : lvon - lbis;
    if (a->lzqneu + n >= a->lmaxpkt || lvon < 0 || lbis < 0) return DISCO_FULL;
    const int32_t step = lbis >= lvon ? 1 : -1;
    for (int32_t i = lvon;; i += step) {
        put(a->pfxneu, a->pfyneu, a->pskneu, a->lzqneu++, a->pfx[i], a->pfy[i], a->psk[i]);
        if (i == lbis) break;
    }
    return 0;
}

// Copies from the point after lipkt to the one before lsuc, in walking direction. A run across the
// contour's start is split and leaves out ka, whose copy ke is already taken: with ka 0, ke 8,
// lipkt 6 and lsuc 3 it yields 7, 8, 1, 2. Backwards from 2 to 6 it yields 1, 8, 7.
int32_t ccstoneu(P_ZQARP a, const ZQLOC *l, int32_t lsuc, int32_t imode)
{
    const int32_t ka = l->likoa, ke = l->likoe;
    int32_t st = 0;
    if (imode >= 0) {
        int32_t start = succOf(l->lipkt, ka, ke);
        int32_t end = lsuc == ka ? ke - 1 : (lsuc == ka + 1 ? ke : lsuc - 1);
        if (end < start) {
            st = coptoneu(a, start, ke);
            if (st) return st;
            start = ka + 1;
        }
        if (end >= start) st = coptoneu(a, start, end);
    } else {
        int32_t start = predOf(l->lipkt, ka, ke);
        int32_t end = lsuc == ke ? ka + 1 : lsuc + 1;
        if (start < end) {
            st = coptoneu(a, start, ka + 1);
            if (st) return st;
            start = ke;
        }
        if (start >= end) st = coptoneu(a, start, end);
    }
    return st;
}

int32_t curtoneu(P_ZQARP a, const ZQLOC *l, float flim, int32_t imode)
{
    int32_t s = l->lipkt;
    // Walking backwards from an existing point, the section concerned is the one that ends there;
    // at the contour's start that is the section ending at the closing copy.
    if (imode < 0 && l->smark > 0) s = (l->lipkt == l->likoa ? l->likoe : l->lipkt) - 1;
    if (s < l->likoa || s >= l->likoe) return 0;
    float d, c, sn, d0;
    vekto_(&a->pfx[s], &a->pfy[s], &a->pfx[s + 1], &a->pfy[s + 1], &d, &c, &sn);
    float lx = l->fpktx, ly = l->fpkty;
    vekto_(&a->pfx[s], &a->pfy[s], &lx, &ly, &d0, &c, &sn);
    if (d <= 0.f) return 0;
    // Without a limit the stretch reaches to the section's end in walking direction. The new point
    // sits in its middle: forwards with d 1000 and d0 400, flim is 600 and f is 0.7. Stretches up
    // to 200 get no point, and that still returns 0.
    if (flim <= 0.f) flim = imode < 0 ? d0 : d - d0;
    if (flim <= 200.f) return 0;
    real f = imode < 0 ? (d0 - flim / 2) / d : (d0 + flim / 2) / d;
    integer i = s + 1, koanf = l->likoa + 1, koend = l->likoe + 1;
    ZQPOI p{0, 0, 14};
    real sh, ch;
    helpin_(&i, &koanf, &koend, &f, a->psk, a->pfx, a->pfy, a->pfc, a->pfs, a->pfg, a->pfc0,
            a->pfs0, a->pfds, &p.fzqx, &p.fzqy, &sh, &ch);
    return addtoneu(a, &p, 14);
}

void fzqenv(P_ZQARP a, const ZQLOC *l, P_SEPPU ev, int32_t imode)
{
    int32_t e = l->lipkt;
    const int32_t pa = e == l->likoe ? l->likoa : e;
    // pa was taken before this change on purpose: at the contour's start the label and predecessor
    // are read at the closing copy, but the successor and tangent at the start itself.
    if (e == l->likoa) e = l->likoe;
    const int16_t *k = a->psk;
    const int32_t pred = k[e - 1] == 12 ? l->likoe : e - 1;
    const int32_t succ = pa + 1;
    const bool fwd = imode >= 0;
    ev->lipre = fwd ? pred : succ;
    ev->lisuc = fwd ? succ : pred;
    ev->liact = pa;
    ev->fzqx = a->pfx[pa];
    ev->fzqy = a->pfy[pa];
    ev->szqk = k[e];
    float d;
    auto unit = [&](int32_t from, int32_t to, float *c, float *s) {
        vekto_(&a->pfx[from], &a->pfy[from], &a->pfx[to], &a->pfy[to], &d, c, s);
    };
    // These are the slots in which splin4_ keeps the arriving tangent of a corner, here for
    // 0-based e.
    const float gc = e >= 2 ? a->pfg[e - 2] : 1.f, gs = e >= 1 ? a->pfg[e - 1] : 0.f;
    // Next to a straight line a corner takes the chord direction, next to a curve the spline
    // tangent. Walking backwards swaps arriving and leaving tangents and negates them.
    if (ev->szqk == 13) {
        if (k[ev->lipre] != 14)
            unit(ev->lipre, pa, &ev->fzqic, &ev->fzqis);
        else if (!fwd) {
            ev->fzqic = -a->pfc[pa];
            ev->fzqis = -a->pfs[pa];
        } else {
            ev->fzqic = gc;
            ev->fzqis = gs;
        }
        if (k[ev->lisuc] != 14)
            unit(pa, ev->lisuc, &ev->fzqc, &ev->fzqs);
        else if (!fwd) {
            ev->fzqc = -gc;
            ev->fzqs = -gs;
        } else {
            ev->fzqc = a->pfc[pa];
            ev->fzqs = a->pfs[pa];
        }
    } else {
        const float sg = fwd ? 1.f : -1.f;
        ev->fzqc = ev->fzqic = sg * a->pfc[pa];
        ev->fzqs = ev->fzqis = sg * a->pfs[pa];
    }
    ev->sconto = ev->szqk == 14 || k[ev->lipre] == 14;
    ev->sconof = ev->szqk == 14 || k[ev->lisuc] == 14;
}

int16_t locatyp(P_ZQARP a, const ZQLOC *l)
{
    if (l->smark > 0) return l->smark;
    if (l->smark == -14 || a->psk[l->lipkt + 1] == 14) return 14;
    return 13;
}

// Sine of the turn from act to ref for unit vectors, positive when ref lies to the left: (1,0) to
// (0,1) gives 1.
float sireldir(const RICS *act, const RICS *ref)
{
    return act->fricos * ref->frisin - act->frisin * ref->fricos;
}

float coreldir(const RICS *act, const RICS *ref)
{
    return act->fricos * ref->fricos + act->frisin * ref->frisin;
}

void sicodir(const RICS *act, const RICS *ref, RICS *cosi)
{
    // fricos is written before sireldir reads its inputs, so cosi must not be the same object as
    // act or ref.
    cosi->fricos = coreldir(act, ref);
    cosi->frisin = sireldir(act, ref);
}

}  // extern "C"
