/*
 * Turns labelled point arrays into a signet in two steps: labelledContours splits the list into
 * closed contours, and signetFromContours links them in input order, adding no closing points
 * itself. Each contour gets its bounds before those of the signet are computed.
 */
#include "tgfglyphs.h"

#include "tgf_bnds.h"
#include "vm_util.h"

namespace velmotest {

std::vector<std::vector<ZQ_Format_Point>> labelledContours(const int16_t *k, const float *x, const float *y, int32_t n,
                                                           bool keepSmall)
{
    std::vector<std::vector<ZQ_Format_Point>> out;
    std::vector<ZQ_Format_Point> cur;
    auto finish = [&]() {
        if (cur.empty())
            return;
        if (cur.back().X != cur.front().X || cur.back().Y != cur.front().Y)
            cur.push_back(cur.front());
        // Counts edges of non-zero length after closing, not different positions: a triangle gives
        // 3 and is kept, A B becomes A B A with 2 and is dropped, while A B A B gives 4 and is
        // kept.
        size_t distinct = 0;
        for (size_t i = 1; i < cur.size(); ++i)
            if (cur[i].X != cur[i - 1].X || cur[i].Y != cur[i - 1].Y)
                ++distinct;
        if (distinct >= 3 || keepSmall)
            out.push_back(cur);
        cur.clear();
    };
    for (int32_t i = 0; i < n; ++i) {
        if (k[i] == 12)
            finish();
        // Labels other than 12, 14 and 15, 13 among them, become Corner_Point.
        ZQ_Type kind = k[i] == 12 ? Start_Point : k[i] == 14 ? Curve_Point : k[i] == 15 ? Tangent_Point : Corner_Point;
        cur.push_back({kind, x[i], y[i]});
    }
    finish();
    return out;
}

TGF_Signet *signetFromContours(const std::vector<std::vector<ZQ_Format_Point>> &contours, TGF_Contour_Type kind)
{
    TGF_Signet *s = nullptr;
    TGF_Create_Signet(s, Varying("glyph"));
    // The place where the next contour is hooked in: first the signet's head, then the last
    // contour's Next_Contour[1], so the first contour needs no special case.
    TGF_Contour **link = &s->Contours;
    intptr_t label = 0;
    for (const std::vector<ZQ_Format_Point> &pts : contours) {
        TGF_Contour *c = nullptr;
        TGF_Create_Contour(c, kind, s->VM_Zone);
        if (kind == ZQ_Format) {
            TGF_Create_ZQ_Data(s, c, static_cast<int32_t>(pts.size()));
            for (size_t i = 0; i < pts.size(); ++i)
                c->UU.ZQ_Data[i] = pts[i];
        } else {
            LC_Format_Decl **e = &c->UU.LC_Data;
            for (const ZQ_Format_Point &p : pts) {
                VM_Get(sizeof(LC_Format_Decl), *e, s->VM_Zone);
                (*e)->L_C = LC_Line;
                (*e)->UU.U0.Dx = p.X;
                (*e)->UU.U0.Dy = p.Y;
                e = &(*e)->Link;
                ++c->N;
            }
        }
        c->Closed = TGF_Contour_Closed(c);
        c->User_Info = label++;
        TGF_MinMax_Contour(c);
        *link = c;
        link = &c->Next_Contour[1];
    }
    TGF_MinMax_Signet(s);
    return s;
}

} // namespace velmotest
