// Editable byte strings with a sticky status (ZynString), cursors naming a
// range of bytes in a string (ZynCursor) and an edit stack that collects
// replacements of cursor ranges and applies them at once
// (ZynStringEditStack). Strings hold no terminating zero; positions and sizes
// count bytes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "structedit.h"

enum { ZYNSTR_OK = 0, ZYNSTR_MEM_ERROR = 1, ZYNSTR_FILE_ERROR = 2, ZYNSTR_DATA_ERROR = 3 };
enum { ZYNCRS_POS = 0, ZYNCRS_BEGIN = 1, ZYNCRS_END = 2, ZYNCRS_SELECT = 4 };

struct ZynString {
    size_t size;
    char *ptr; // null when size is 0
    int ista;  // status of the last operation that sets it
};

struct ZynCursor {
    size_t pos;
    size_t size;
    ZynString *pstr; // not owned
};

struct ZynSec {
    int prio;              // stack size when pushed
    ZynCursor original;    // range to replace
    ZynCursor replacement; // new text, inside the stack's clipboard
};

struct ZynSecList {
    size_t count;
    ZynSec *entries;
};

struct ZynStringEditStack {
    ZynSecList cmdlist;
    ZynString clipboard;
};

// Struct-array callbacks.
ste_info *ZynString_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *ZynSecList_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
ste_info *ZynStringEditStack_info(void *pstruct, size_t index, ste_info *pinfo, int fl);
int ZynCursor_comp(const void *a, const void *b);
int ZynSec_comp(const void *a, const void *b);

// Status.
int zynstrStatus(const ZynString *pstr);
int zynstrStatusSet(ZynString *pstr, int ista);
int zynstrStatusClear(ZynString *pstr);
bool zynstrStatusOk(const ZynString *pstr);

// Life cycle.
void zynstrInit(ZynString *pstr);
void zynstrExit(ZynString *pstr);
ZynString *zynstrAlloc();
void zynstrFree(ZynString **ppstr);
void zyncrsInit(ZynCursor *pcrs);
void zyncrsExit(ZynCursor *pcrs);
ZynCursor *zyncrsAlloc();
void zyncrsFree(ZynCursor **ppcrs);
void zynsesInit(ZynStringEditStack *pses);
void zynsesExit(ZynStringEditStack *pses);
ZynStringEditStack *zynsesAlloc();
void zynsesFree(ZynStringEditStack **ppses);

// Strings.
char *zynstrPtr(const ZynString *pstr);
size_t zynstrSize(const ZynString *pstr);
int zynstrAt(const ZynString *pstr, size_t pos);
ZynString *zynstrResize(ZynString *pstr, size_t size);
ZynString *zynstrTidy(ZynString *pstr);
ZynString *zynstrAppend(ZynString *pstr, const ZynCursor *pcrs);
ZynString *zynstrAppendC(ZynString *pstr, const char *cstr);
ZynString *zynstrAppendS(ZynString *pstr, const ZynString *ustr);
ZynString *zynstrAttach(ZynString *pstr, char *ptr, size_t size);
void zynstrDetach(ZynString *pstr, char **pptr, size_t *psize);
ZynString *zynstrLoad(ZynString *pstr, const char *fname, int tidy);
int zynstrSave(const ZynString *pstr, const char *fname);
void zynstrDump(const ZynString *pstr);

// Cursors.
size_t zyncrsPos(const ZynCursor *pcrs);
size_t zyncrsSize(const ZynCursor *pcrs);
size_t zyncrsEnd(const ZynCursor *pcrs);
ZynString *zyncrsString(const ZynCursor *pcrs);
char *zyncrsPtr(const ZynCursor *pcrs);
int zyncrsAt(const ZynCursor *pcrs, size_t pos);
ZynCursor *zyncrsMovePF(ZynCursor *pcrs, ptrdiff_t pos, int flags);
ZynCursor *zyncrsMoveS(ZynCursor *pcrs, ZynString *pstr);
ZynCursor *zyncrsMoveSF(ZynCursor *pcrs, ZynString *pstr, int flags);
ZynCursor *zyncrsMoveSBE(ZynCursor *pcrs, ZynString *pstr, size_t posBegin, size_t posEnd);
ZynCursor *zyncrsMoveBracket(ZynCursor *pcrs, int cleft, int cright);
ZynCursor *zyncrsMoveSpace(ZynCursor *pcrs);
ZynCursor *zyncrsMoveSpaceBefore(ZynCursor *pcrs);
bool zyncrsContains(const ZynCursor *pcontainer, const ZynCursor *pcontained);
ZynCursor *zyncrsIntersect(const ZynCursor *pcrs1, const ZynCursor *pcrs2, ZynCursor *result);
ZynCursor *zyncrsCopy(ZynString *pclipboard, ZynCursor *pcrs);
ZynCursor *zyncrsCopyC(ZynString *pclipboard, const char *cstr, ZynCursor *result);
int zyncrsReplace(ZynCursor *pcrsold, ZynCursor *pcrsnew);
void zyncrsDump(const ZynCursor *pcrs);

// Edit stack.
size_t zynsesSize(const ZynStringEditStack *pses);
int zynsesPush(ZynStringEditStack *pses, const ZynCursor *porig, const ZynCursor *prepl);
int zynsesPushS(ZynStringEditStack *pses, const ZynCursor *porig, ZynString *prepl);
int zynsesPushC(ZynStringEditStack *pses, const ZynCursor *porig, const char *prepl);
int zynsesExec(ZynStringEditStack *pses);
void zynsecSet(ZynSec *psec, const ZynCursor *porig, const ZynCursor *prepl, int prio);
