// SMF element and stroke data: CJK characters as arrangements of elements in
// boxes, elements as sequences of strokes, and characters assembled from them.
#pragma once
#include <cstdint>

struct SMFElement {
    int32_t number;
    int16_t xmin, xmax, ymin, ymax;
};

struct SMFChar {
    int32_t charnumber;
    int32_t num_elements;
    SMFElement *smfelement;
};

struct SMF_CharElement {
    int32_t num_chars;
    SMFChar *smfchar;
};

struct Stroke {
    int32_t strokenumber;
    int32_t number_digs;
    int16_t *k;
    int16_t *x;
    int16_t *y;
};

struct Element {
    int32_t elementnumber;
    char *elementname;
    int32_t number_of_strokes;
    Stroke *stroke;
    int32_t how_often_used;
};

struct SMF_ElementStroke {
    int32_t num_elements;
    Element *element;
};

struct SMF_data {
    char *elementsmfname;
    SMF_CharElement CharElement;
    char *strokesmfname;
    SMF_ElementStroke ElementStroke;
};

// An assembled character: all points of all elements in element order.
struct SMFCHAR {
    int32_t zqtot;
    int16_t *k;
    float *x, *y;
    int32_t num_elements;
    int32_t *element_anf, *element_end, *element_number;
    char **element_name;
    float *xmin, *xmax, *ymin, *ymax;
};

#define SMF_MAX_DIGS 500

SMF_data *opensmfc_(const char *elementsmf, const char *strokesmf, int len1, int len2);
SMF_data *getsmfdataptr_(int32_t *ifunc);
int openelementsmffor_(SMF_data **pp, const char *filename);
int openelementsmf(SMF_data *psmf, const char *filename);
int openstrokesmf(SMF_data *psmf, const char *filename);
void freeelementsmf(SMF_CharElement *pce);
void freestrokesmf(SMF_ElementStroke *pes);
void freeelementstrokesmf_(SMF_data **pp);

int iselementinchar_(SMF_data **pp, int32_t *charnum, int32_t *elemnum, int32_t *dxlimit, int32_t *dylimit,
                     int32_t *ista);
// Stroke numbers of character inumb; 0, or 1 when liste is full (the count
// then equals maxlist).
int get_stroke_list(SMF_data *psmf, int32_t inumb, int32_t *liste, int32_t *llist, int32_t maxlist);
void sortelementsmf(SMF_CharElement *pce);
void sortstrokesmf(SMF_ElementStroke *pes);
int buchnum_compare(const void *a, const void *b);
int element_compare(const void *a, const void *b);

// Debug outputs "e.new" and "s.new" go into the folder the caller names
// (nothing is written for a null folder); 0, or 1 when nothing was written.
int printelementsmf(SMF_data *psmf, const char *folder);
int printstrokesmf(SMF_data *psmf, const char *folder);
int printelementsmfnew(SMF_data *psmf, const char *filename);
int printstrokesmfnew(SMF_data *psmf, const char *filename);

SMFCHAR *getsmfchar(SMF_data *psmf, int32_t charnumber, int32_t *status);
SMFCHAR *getsmfchar_(SMF_data **pp, int32_t *charnumber, int32_t *status);
void freesmfchar(SMFCHAR **pp);
void scalesmfc(int mode, int32_t n, float *x, float *y, float xmin, float xmax, float ymin, float ymax);
