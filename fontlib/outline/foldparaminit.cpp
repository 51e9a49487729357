// Defaults of the fold and construct tool parameters.
#include "foldparaminit.h"

void FoldParamInit(FoldParam *p)
{
    if (!p) return;
    p->mode = FoldModeMirrorLeftRight;
}

void ConstructParamInit(ConstructParam *p)
{
    if (!p) return;
    p->shape = ConstructShapeRectangle;
    p->npoly = 4;
    p->nstar = 5;
    p->xstart = p->ystart = 0.f;
    p->xend = p->yend = 0.f;
}
