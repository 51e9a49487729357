// The kit's contexts, messages, files and the features-only road
// (feakit.h).
#include "feakit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

#include "hotfeat.h"
#include "name2gid.h"
#include "otflibfilter.h"
#include "lib_save.h"

// Function pointers rather than direct calls, so another glyph-name source can be put in. featFill
// goes through hotGid2Name each time the compiler asks for a name and accepts a null hook.
int (*hotName2Gid)(const char *name) = name2gid;
const char *(*hotGid2Name)(uint32_t gid) = gid2name;

namespace {
// my_fprintf_subst takes no context, so cbSetMessage keeps a second copy of the callback here.
// cbFree clears it whichever context is freed, which is one reason why only one compilation can
// run at a time.
hotMsgProc gMsgProc = nullptr; // the running compilation's callback (my_fprintf_subst)
}

// State of one compilation. cbFeatures fills sources, names and required, featFill turns the
// sources into tables, and sfntFillStub and sfntWrite read the result. hotReuse empties these
// again but keeps the filler list and the glyph entries.
struct hotCtx_ {
    cbCtx cb = nullptr;
    long convFlags = 0;
    std::vector<HotSource> sources;
    std::vector<FeaNameRec> names;
    std::vector<FeaRequired> required; // "required" language statements, set in the stub's tables
    HotTables tables;
    std::string sfnt;
    std::vector<hotTableFiller> fillers;
    // Entries ready for reuse by newNode. They are also in allNodes, which is the owning list, so
    // deletion must go through allNodes alone or an entry would be freed twice.
    std::vector<GNode *> freeNodes;
    std::vector<GNode *> allNodes;
    uint16_t tableCount = 0;
    uint32_t version = 0;
};

// The context owns its hotCtx_ (hot), which points back through cb. The record and the array
// context are borrowed: cbNew stores the pointers and cbFree does not release them.
struct cbCtx_ {
    dnaCtx dna = nullptr;
    std::string progname;
    cbConvRecord *rec = nullptr;
    std::string outdir, cmapdir, featdir;
    hotMsgProc msgproc = nullptr;
    hotProgressProc progress = nullptr;
    // Keyed by the second word of a database line, with the first word as the value.
    std::map<std::string, std::string> aliases;
    // Files opened through fileOpen, held by pointer so that cbMemFree can close them when a fatal
    // error unwinds past their users.
    std::vector<hotFile *> open;
    hotCtx hot = nullptr;
};

// ------------------------------------------------------------ memory

void *cb_manage(ctlMemoryCallbacks *, void *old, size_t size)
{
    // Size 0 is handled apart because realloc with size 0 differs between C libraries. When
    // realloc itself fails it returns null and old remains valid and still owned by the caller.
    if (size == 0) {
        free(old);
        return nullptr;
    }
    return realloc(old, size);
}

dnaCtx dnaNew(ctlMemoryCallbacks *mem, uint32_t version)
{
    if (!mem || !mem->manage || version != DNA_VERSION)
        return nullptr;
    void *p = mem->manage(mem, nullptr, sizeof(dnaCtx_));
    if (!p)
        return nullptr;
    dnaCtx h = static_cast<dnaCtx>(p);
    // The callbacks are copied, so the caller's record need not outlive this call.
    h->mem = *mem;
    return h;
}

void dnaFree(dnaCtx h)
{
    if (h) {
        // The callbacks live inside the block being freed, so they are copied out first and the
        // copy is handed to manage.
        ctlMemoryCallbacks mem = h->mem;
        mem.manage(&mem, h, 0);
    }
}

// ------------------------------------------------------------ contexts

cbCtx cbNew(const char *progname, cbConvRecord *rec, const char *outdir, const char *cmapdir, const char *featdir,
            dnaCtx dna)
{
    cbCtx h = new (std::nothrow) cbCtx_;
    if (!h) {
        fprintf(stderr, "%s [FATAL]: out of memory\n", progname ? progname : "HOT");
        throw hotFatal{1};
    }
    h->dna = dna;
    // A null or empty program name becomes HOT, so the message prefix is never blank.
    h->progname = progname && *progname ? progname : "HOT";
    h->rec = rec;
    h->outdir = outdir ? outdir : "";
    h->cmapdir = cmapdir ? cmapdir : "";
    h->featdir = featdir ? featdir : "";
    h->hot = new hotCtx_;
    h->hot->cb = h;
    return h;
}

// Closes the files still open and deletes the glyph entries, but leaves the context itself in
// place, so cbFree is still due afterwards. The pointer argument is ignored. Both lists are
// cleared, which makes a second call harmless; cbFree relies on this after cbFatal has already run
// it.
void cbMemFree(cbCtx h, void *)
{
    if (!h)
        return;
    for (hotFile *f : h->open)
        if (f->fp) {
            fclose(f->fp);
            f->fp = nullptr;
        }
    h->open.clear();
    if (h->hot) {
        for (GNode *n : h->hot->allNodes)
            delete n;
        h->hot->allNodes.clear();
        h->hot->freeNodes.clear();
    }
}

void cbFree(cbCtx h)
{
    if (!h)
        return;
    cbMemFree(h, nullptr);
    delete h->hot;
    delete h;
    gMsgProc = nullptr;
}

void cbSetMessage(cbCtx h, hotMsgProc msgproc)
{
    if (h)
        h->msgproc = msgproc;
    gMsgProc = msgproc;
}

void cbSetProgress(cbCtx h, hotProgressProc progress)
{
    if (h)
        h->progress = progress;
}

int cbAliasDBRead(cbCtx h, const char *file)
{
    struct stat st;
    if (!h || !file || stat(file, &st) != 0 || !S_ISREG(st.st_mode))
        return 1;
    FILE *fp = fopen(file, "r");
    if (!fp)
        return 1;
    char line[512];
    // Each line gives two words, and further words are ignored. For example "A.alt uni0041" stores
    // A.alt under uni0041. A later line with the same second word replaces the earlier one, and
    // lines starting with # or holding fewer than two words are skipped.
    while (fgets(line, sizeof line, fp)) {
        char a[256], b[256];
        if (line[0] != '#' && sscanf(line, "%255s %255s", a, b) == 2)
            h->aliases[b] = a;
    }
    fclose(fp);
    return 0;
}

// Reports "not read" without looking at the file.
int cbFCDBRead(cbCtx, const char *)
{
    return 1;
}

// ------------------------------------------------------------ messages

void message(cbCtx h, int kind, const char *text)
{
    static const char *const kinds[] = {" [NOTE] ", " [WARNING] ", " [ERROR] ", " [FATAL] "};
    std::string t;
    // A kind outside 0 to 3 sends the text without any prefix.
    if (kind >= 0 && kind <= 3)
        t = (h ? h->progname : std::string("HOT")) + kinds[kind];
    t += text ? text : "";
    // The limit covers the prefix too: with program name HOT, " [ERROR] " and the name take 12
    // characters, leaving 243 for the text.
    if (t.size() > 255)
        t.resize(255);
    if (h && h->msgproc)
        h->msgproc(0, &t[0]);
    else
        fprintf(stderr, "%s\n", t.c_str());
}

void cbFatal(cbCtx h, const char *fmt, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    // The text is already formatted into buf, so arguments that point into kit data are no longer
    // needed when cbMemFree runs. The message goes out before the release, and the throw comes
    // last because nothing after it would run.
    message(h, 3, buf);
    cbMemFree(h, nullptr);
    throw hotFatal{1};
}

int my_fprintf_subst(FILE *stream, const char *fmt, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (gMsgProc)
        gMsgProc(1, buf);
    else if (stream)
        fputs(buf, stream);
    // The length of the whole formatted text, as fprintf would return it, even when buf held only
    // its first 1023 characters.
    return n;
}

// ------------------------------------------------------------ files

int fileExists(const char *path)
{
    struct stat st;
    // stat follows symbolic links, so a link to a regular file counts as existing; a folder or a
    // null path does not.
    return path && stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// Returns only with an open file, since every failure ends in cbFatal. The file is registered by
// address in the context, so the hotFile must stay where it is while it is open.
void fileOpen(hotFile *file, cbCtx h, const char *path, const char *mode)
{
    file->path = path ? path : "";
    file->fp = nullptr;
    // Modes such as "r+" also write and take the plain fopen branch below.
    const bool reading = mode && mode[0] == 'r' && !strchr(mode, '+');
    if (reading) {
        // Only a regular file: a FIFO or device would block or never end.
        int fd = path ? open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        struct stat st;
        if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            close(fd);
            fd = -1;
            // Set after close, which may change errno itself, so that the fatal message gives a
            // reason for a folder or device that opened without error.
            errno = EINVAL;
        }
        if (fd >= 0) {
            // O_NONBLOCK was wanted only to keep the open from waiting on a FIFO. It is removed
            // before the descriptor is handed to stdio.
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            file->fp = fdopen(fd, "rb");
        }
    } else if (path) {
        file->fp = fopen(path, mode);
    }
    if (!file->fp)
        cbFatal(h, "file error <%s> [%s]", strerror(errno), file->path.c_str());
    if (h)
        h->open.push_back(file);
}

void fileClose(hotFile *file)
{
    // The null check and the reset of fp make a repeated close harmless, and cbMemFree skips a
    // file whose fp is null.
    if (file && file->fp) {
        fclose(file->fp);
        file->fp = nullptr;
    }
}

void makeOTFPath(cbCtx h, char *buf, size_t size, const char *name)
{
    snprintf(buf, size, "%s%s.otf", h ? h->outdir.c_str() : "", name ? name : "");
}

const char *curdir()
{
    return "./";
}

char sepch()
{
    return '/';
}

// ------------------------------------------------------------ the compiler

hotCtx hotCtxOf(cbCtx h)
{
    return h ? h->hot : nullptr;
}

void setBounds(hotCtx)
{
    // No glyph outlines on the features-only road: nothing to bound.
}

void setVBounds(hotCtx)
{
}

// Runs the compiler over g->sources and leaves its result in g->tables. The result code decides
// the way out: 0 returns, 2 means cancelled and throws hotFatal with code 2 without a message, and
// anything else becomes a fatal error with code 1.
void featFill(hotCtx g)
{
    cbCtx h = g->cb;
    HotCompileOptions opt;
    opt.message = [h](int level, const std::string &text) { message(h, level, text.c_str()); };
    opt.glyphName = [](uint32_t gid) {
        const char *n = hotGid2Name ? hotGid2Name(gid) : nullptr;
        return std::string(n ? n : "name2gid_noname");
    };
    // Without a progress callback opt.progress stays unset, so the compilation cannot be cancelled
    // from here.
    if (h->progress)
        opt.progress = [h](double done) { return h->progress(done) != 0; };
    const int r = hotCompileFeatures(g->sources, opt, &g->tables);
    if (r == 2) {
        cbMemFree(h, nullptr);
        throw hotFatal{2};
    }
    if (r != 0)
        cbFatal(h, "aborting because of errors");
}

GNode *newNode(hotCtx g)
{
    // A recycled entry is taken from the end of the free list and reset in full, because its old
    // links would otherwise join the new pattern to a former one.
    if (!g->freeNodes.empty()) {
        GNode *n = g->freeNodes.back();
        g->freeNodes.pop_back();
        *n = GNode{0, 0, nullptr, nullptr};
        return n;
    }
    GNode *n = new GNode{0, 0, nullptr, nullptr};
    g->allNodes.push_back(n);
    return n;
}

// Walks the positions through nextSeq and the class members of each through nextCl. The entries
// are only put on the free list, not deleted, so the caller must drop its pointers to them.
void recycleNode(hotCtx g, GNode *node)
{
    // A whole pattern: every position and every entry of its class.
    for (GNode *seq = node; seq;) {
        GNode *nextSeq = seq->nextSeq;
        for (GNode *cl = seq; cl;) {
            GNode *nextCl = cl->nextCl;
            // An entry already on the list is not added again; otherwise newNode would hand the
            // same entry out twice. The search is linear in the length of the free list.
            if (std::find(g->freeNodes.begin(), g->freeNodes.end(), cl) == g->freeNodes.end())
                g->freeNodes.push_back(cl);
            cl = nextCl;
        }
        seq = nextSeq;
    }
}

// Compares the glyph ids in sequence, so order and repeats count: a class 3, 5 does not match a
// stored class 5, 3. A null cl gives an empty list, which matches only an empty class.
bool GPOSIsClassInMarkClassList(hotCtx g, GNode *cl)
{
    std::vector<uint16_t> want;
    for (GNode *n = cl; n; n = n->nextCl)
        want.push_back(n->gid);
    for (const std::vector<uint16_t> &c : g->tables.markClasses)
        if (c == want)
            return true;
    return false;
}

namespace {

// Says whether the table has content; sfntFillStub uses this as the mark for writing.
int fillTable(hotCtx, const std::string &t)
{
    return !t.empty();
}
int fillBASE(hotCtx g) { return fillTable(g, g->tables.BASE); }
int fillGDEF(hotCtx g) { return fillTable(g, g->tables.GDEF); }
int fillGPOS(hotCtx g) { return fillTable(g, g->tables.GPOS); }
int fillGSUB(hotCtx g)
{
    // An empty GSUB only for conversion flags 2 and 3 (never on the
    // features-only road).
    if (g->tables.GSUB.empty() && (g->convFlags == 2 || g->convFlags == 3))
        g->tables.GSUB = otlTableFillStub(g);
    return fillTable(g, g->tables.GSUB);
}
int fillName(hotCtx g) { return fillTable(g, g->tables.name); }
int fillNone(hotCtx) { return 0; }

} // namespace

const std::vector<hotTableFiller> &hotTableFillers(hotCtx g)
{
    // Built on first use and kept for the life of g. Callers get a reference to the same list,
    // which is how the write marks set by sfntFillStub reach sfntWrite.
    if (g->fillers.empty()) {
        // The kit's fill order: the tables a whole font needs, of which the
        // stub runs the layout ones and 'name'.
        const struct {
            const char *tag;
            int (*fill)(hotCtx);
        } list[] = {{"head", fillNone}, {"hhea", fillNone}, {"maxp", fillNone}, {"OS/2", fillNone},
                    {"name", fillName}, {"cmap", fillNone}, {"post", fillNone}, {"CFF ", fillNone},
                    {"BASE", fillBASE}, {"GDEF", fillGDEF}, {"GPOS", fillGPOS}, {"GSUB", fillGSUB},
                    {"hmtx", fillNone}, {"vhea", fillNone}, {"vmtx", fillNone}, {"VORG", fillNone}};
        int order = 0;
        for (auto &e : list) {
            // Packs the four characters with the first one highest, so "BASE" gives 0x42415345,
            // the value sfntFillStub and sfntWrite compare with. The casts to uint8_t keep a
            // signed char from spreading its sign bit into the upper bytes.
            uint32_t t = (uint32_t)(uint8_t)e.tag[0] << 24 | (uint32_t)(uint8_t)e.tag[1] << 16 |
                         (uint32_t)(uint8_t)e.tag[2] << 8 | (uint8_t)e.tag[3];
            g->fillers.push_back(hotTableFiller{t, order++, e.fill, 0});
        }
    }
    return g->fillers;
}

// Finds the largest power of two not above count. With unitSize 16 and count 5, es stops at 2
// because 8 exceeds 5, so searchRange is 64, entrySelector 2 and rangeShift 80 - 64 = 16. A count
// of zero or less gives 0 for all three.
void hotCalcSearchParams(unsigned unitSize, long count, unsigned short *searchRange, unsigned short *entrySelector,
                         unsigned short *rangeShift)
{
    unsigned short es = 0;
    while (count > 0 && (2L << es) <= count)
        ++es;
    const unsigned long sr = count > 0 ? (unsigned long)unitSize << es : 0;
    *searchRange = (unsigned short)sr;
    *entrySelector = es;
    *rangeShift = (unsigned short)(count > 0 ? (unsigned long)unitSize * (unsigned long)count - sr : 0);
}

std::string otlTableFillStub(hotCtx)
{
    // Version 1.0; script, feature and lookup lists of no entries.
    static const unsigned char t[] = {0, 1, 0, 0, 0, 10, 0, 12, 0, 14, 0, 0, 0, 0, 0, 0};
    // The length is passed explicitly, since the data holds zero bytes that would end a C string
    // at once.
    return std::string(reinterpret_cast<const char *>(t), sizeof t);
}

// Runs the fill functions of the stub's five tables and marks those with content. It must come
// after featFill, which produces the tables, and before sfntWrite, which copies only marked ones.
void sfntFillStub(hotCtx g)
{
    std::vector<hotTableFiller> &f = const_cast<std::vector<hotTableFiller> &>(hotTableFillers(g));
    std::stable_sort(f.begin(), f.end(), [](const hotTableFiller &a, const hotTableFiller &b) { return a.order < b.order; });
    g->version = 0x4F54544F; // 'OTTO'
    g->tableCount = 0;
    static const uint32_t stubTags[] = {0x42415345, 0x47444546, 0x47504F53, 0x47535542, 0x6E616D65};
    for (hotTableFiller &t : f) {
        // Cleared for every entry, including those skipped below, so no mark survives from an
        // earlier run.
        t.write = 0;
        if (std::find(std::begin(stubTags), std::end(stubTags), t.tag) == std::end(stubTags))
            continue;
        if (t.fill(g)) {
            t.write = 1;
            ++g->tableCount;
        }
    }
}

void sfntWrite(hotCtx g, hotFile *file)
{
    // The tables marked for writing, through the compiler's sfnt writer;
    // the 'name' table keeps the records the feature text defines.
    HotTables t;
    for (const hotTableFiller &f : hotTableFillers(g)) {
        if (!f.write)
            continue;
        switch (f.tag) {
        case 0x42415345: t.BASE = g->tables.BASE; break;
        case 0x47444546: t.GDEF = g->tables.GDEF; break;
        case 0x47504F53: t.GPOS = g->tables.GPOS; break;
        case 0x47535542: t.GSUB = g->tables.GSUB; break;
        case 0x6E616D65: t.name = g->tables.name; break;
        }
    }
    const std::string sfnt = hotSfntOf(t);
    std::string stub;
    std::vector<std::string> requiredWarnings;
    // Rebuilds the sfnt into the final stub with the name records and the "required" language
    // statements that the filter collected. Any nonzero result is fatal, and in that case the
    // collected warnings are not shown.
    if (feaStubFile(reinterpret_cast<const uint8_t *>(sfnt.data()), sfnt.size(), g->names, &stub, g->required,
                    &requiredWarnings) != 0)
        cbFatal(g->cb, "the compiled tables do not hold together");
    for (const std::string &w : requiredWarnings)
        message(g->cb, 1, w.c_str());
    // The flush is part of the check: a full disk may show only when buffered data is written out,
    // and here it can still be reported as a fatal error.
    if (fwrite(stub.data(), 1, stub.size(), file->fp) != stub.size() || fflush(file->fp) != 0)
        cbFatal(g->cb, "file error <%s> [%s]", strerror(errno), file->path.c_str());
}

// Drops everything that belongs to one feature file so the same context can compile another. The
// filler list is kept and only its marks are cleared.
void hotReuse(hotCtx g)
{
    g->sources.clear();
    g->names.clear();
    g->required.clear();
    g->tables = HotTables();
    g->convFlags = 0;
    for (hotTableFiller &f : g->fillers)
        f.write = 0;
}

// ------------------------------------------------------------ the road

void hfeatConvert(hotCtx g, long convFlags, hotFile *stub)
{
    g->convFlags = convFlags;
    setBounds(g);
    featFill(g);
    setVBounds(g);
    sfntFillStub(g);
    sfntWrite(g, stub);
    hotReuse(g);
}

void cbFeatures(cbCtx h, long flags, const char *listFile, const char *outName, const char *featureFile,
                long otherflags)
{
    long conv = 0;
    // Bit 0x20 alone gives 1, 0x80 alone gives 2, and both together (0xA0) give 3. The value ends
    // up in convFlags, where fillGSUB tests for 2 and 3.
    if (otherflags & 0x20)
        conv = 1;
    if (otherflags & 0x80)
        conv = (otherflags & 0x20) ? 3 : 2;
    (void)flags;
    // A missing file is an ordinary error with a plain return: nothing is thrown, and the
    // glyph-name list is still the previous one. A null featureFile passes this test and skips the
    // filter step, so the run goes on without sources.
    if (featureFile && !fileExists(featureFile)) {
        message(h, 2, (std::string("Specifed feature file not found: ") + featureFile + " \n").c_str());
        return;
    }
    // The list is process-wide, so names from an earlier run are dropped before the new list is
    // loaded.
    unload_name2gid_list();
    if (!listFile || load_name2gid_list(listFile) != 0)
        cbFatal(h, "could not read name to gid info from file \"%s\"", listFile ? listFile : "");
    if ((flags & 0x1000) && h->aliases.empty())
        cbFatal(h, "Glyph renaming is requested, but the Glyph Alias And Order DB file was not specified.");
    hotCtx g = h->hot;
    if (featureFile) {
        // Included files are looked up in the feature file's folder.
        std::string f = featureFile;
        const size_t slash = f.rfind('/');
        // The slash is kept, as folders in this context end with one: "/a/b.fea" gives "/a/", and
        // "b.fea" without a folder gives "./".
        h->featdir = slash == std::string::npos ? std::string(curdir()) : f.substr(0, slash + 1);
        FeaFilterOut filter;
        const int st = feaFilterRun(featureFile, h->featdir.c_str(), name2gid_list(), &filter, h->progress);
        if (st == 4) {
            // Cancelled while the text was parsed.
            h->featdir.clear();
            cbMemFree(h, nullptr);
            throw hotFatal{2};
        }
        // Notes and warnings go out before the status is checked, so they are also seen when the
        // filter failed.
        for (const std::string &n : filter.notes)
            message(h, 0, n.c_str());
        for (const std::string &w : filter.warnings)
            message(h, 1, w.c_str());
        if (st != 0) {
            for (const std::string &l : feaErrorLines(filter.error))
                message(h, 2, l.c_str());
            cbFatal(h, "aborting because of errors");
        }
        // The compiler gets the text the filter produced, with one source per file the filter
        // lists, in the filter's order.
        for (const FeaFilterFile &ff : filter.files)
            g->sources.push_back(HotSource{ff.copyName, ff.path, ff.text});
        g->names = filter.names;
        g->required = filter.required;
    }
    char path[4200];
    if (outName && *outName)
        snprintf(path, sizeof path, "%s%s", h->outdir.c_str(), outName);
    else
        makeOTFPath(h, path, sizeof path, "features");
    LIB_Save_File out(path);
    // The stub goes to the caller's private folder, which reads and removes
    // it: no sync.
    out.Set_Sync(false);
    if (!out.Open())
        cbFatal(h, "file error <%s> [%s]", out.Reason().c_str(), path);
    // Borrows the handle that out opened. It is not registered through fileOpen, so cbMemFree does
    // not close it after a fatal error and out remains in charge of it.
    hotFile stub;
    stub.fp = out.File();
    stub.path = path;
    hfeatConvert(g, conv, &stub);
    // Reached only after the whole stub was written and flushed, since every failure in
    // hfeatConvert throws. The success note follows the commit for the same reason.
    if (!out.Commit())
        cbFatal(h, "file error <%s> [%s]", out.Reason().c_str(), path);
    h->featdir.clear();
    message(h, 0, (std::string("Wrote new feature stub file '") + path + "'.").c_str());
}
