// Glyph blob: one outline buffer flattened into a byte block (counts, flags,
// character number, body height, metrics, labels, coordinates and the
// instruction blob), in the machine's own byte order, and blob arrays (blobs
// laid end to end).  A blob comes back from the clipboard or an undo store,
// so every length in it is checked against the bytes available before
// anything is read or changed.
#include <cstring>

#include "rwbdata.h"
#include "rwbint.h"

namespace {

// Turns an outline buffer into one block of bytes and back, and finds single blobs in an array of
// them. The array has no index: a search starts at the first blob and steps on by the length
// computed from each header, so a malformed blob ends the walk. Reading goes through read_head and
// then blob_size, whose result 0 means refused. The length arguments work both ways, bytes
// available or capacity on entry and a result on return, with 0 on failure.
template <class T> void put(uint8_t *p, uint32_t off, T v)
{
    memcpy(p + off, &v, sizeof v);
}

// Copies the bytes out because a blob may start at any address, where a direct typed read could be
// misaligned.
template <class T> T get(const uint8_t *p, uint32_t off)
{
    T v;
    memcpy(&v, p + off, sizeof v);
    return v;
}

struct BlobHead {
    int32_t zqtot, lflags, zynnum, kh;
    double twid, lsb, thig, tsb;
    // Byte length of the instruction blob behind the coordinates, 0 when there is none.
    uint32_t linstr;
};

// Reads the 52 header bytes (avail must be at least 52).
BlobHead read_head(const uint8_t *p)
{
    BlobHead h;
    h.zqtot = get<int32_t>(p, 0);
    h.lflags = get<int32_t>(p, 4);
    h.zynnum = get<int32_t>(p, 8);
    h.kh = get<int32_t>(p, 12);
    h.twid = get<double>(p, 16);
    h.lsb = get<double>(p, 24);
    h.thig = get<double>(p, 32);
    h.tsb = get<double>(p, 40);
    h.linstr = get<uint32_t>(p, 48);
    return h;
}

// The blob's whole length when the header and the body it announces fit in
// avail bytes and its instruction blob is well formed; 0 otherwise.
uint32_t blob_size(const BlobHead &h, const uint8_t *p, uint32_t avail)
{
    // A negative count would turn into a huge unsigned length in the product below.
    if (h.zqtot < 0) return 0;
    if (h.linstr != 0 && h.linstr < 4) return 0;
    // Computed in 64 bits, since ten bytes a point can exceed 32 bits with a corrupt count. The
    // subtraction below relies on avail being at least the header size, otherwise it would wrap
    // around.
    const uint64_t body = uint64_t(rwb_serial_kxy_size) * uint64_t(h.zqtot) + h.linstr;
    if (body > uint64_t(avail) - rwb_serial_head_size) return 0;
    // The body is now known to fit in avail, so the 32-bit arithmetic from here on cannot
    // overflow.
    const uint32_t kxy = rwb_serial_kxy_size * static_cast<uint32_t>(h.zqtot);
    if (h.linstr && !zzi_valid(p + rwb_serial_head_size + kxy, h.linstr)) return 0;
    return rwb_serial_head_size + static_cast<uint32_t>(body);
}

}  // namespace

// With pto null only the needed length is put into plto, so a caller can ask first and allocate
// then. Otherwise plto must hold the capacity of pto on entry and gets the bytes written; a
// capacity that is too small writes nothing to pto.
int32_t rwb_deflate(rwb_data *prwb, int binstr, uint8_t *pto, uint32_t *plto)
{
    int32_t st = rwb_check_lkxy(prwb, 0, 0);
    if (st) {
        if (plto) *plto = 0;
        return st;
    }
    const uint32_t linstr = binstr ? zzi_len(prwb->zzi) : 0;
    // Three points without instructions need 52 + 30 = 82 bytes.
    const uint64_t len64 =
        rwb_serial_head_size + uint64_t(rwb_serial_kxy_size) * uint64_t(prwb->zqtot) + linstr;
    if (len64 > UINT32_MAX) {
        if (plto) *plto = 0;
        prwb->ista = RWBS_DEFLATE_ERR;
        return prwb->ista;
    }
    const uint32_t len = static_cast<uint32_t>(len64);
    if (!pto) {
        if (plto) *plto = len;
        return 0;
    }
    if (!plto || *plto < len) {
        if (plto) *plto = 0;
        prwb->ista = RWBS_DEFLATE_ERR;
        return prwb->ista;
    }
    const uint32_t n = static_cast<uint32_t>(prwb->zqtot);
    put<int32_t>(pto, 0, prwb->zqtot);
    put<int32_t>(pto, 4, prwb->lflags);
    put<int32_t>(pto, 8, prwb->zynNum);
    put<int32_t>(pto, 12, prwb->kh);
    put<double>(pto, 16, prwb->twid);
    put<double>(pto, 24, prwb->lsb);
    put<double>(pto, 32, prwb->thig);
    put<double>(pto, 40, prwb->tsb);
    put<uint32_t>(pto, 48, linstr);
    if (n > 0) {
        // Labels, x and y follow each other as whole arrays. With three points they start at bytes
        // 52, 58 and 70, and the instructions at 82.
        memcpy(pto + rwb_serial_head_size, prwb->k, 2 * size_t(n));
        memcpy(pto + rwb_serial_head_size + 2 * n, prwb->x, 4 * size_t(n));
        memcpy(pto + rwb_serial_head_size + 6 * n, prwb->y, 4 * size_t(n));
    }
    if (linstr) memcpy(pto + rwb_serial_head_size + 10 * n, prwb->zzi, linstr);
    *plto = len;
    return 0;
}

// Each output pointer may be null. On success plfrom gets the header size, not the length of the
// whole blob.
int32_t rwb_inflate_header(int32_t *pzqtot, int32_t *plflags, int32_t *pzynnum, int32_t *pkh,
                           double *ptwid, double *plsb, double *pthig, double *ptsb,
                           uint32_t *plinstr, const uint8_t *pfrom, uint32_t *plfrom)
{
    if (!pfrom || !plfrom || *plfrom < rwb_serial_head_size) {
        if (plfrom) *plfrom = 0;
        return RWBS_INFLATE_ERR;
    }
    const BlobHead h = read_head(pfrom);
    // The outputs are filled before the body is checked, so after an error they may hold values of
    // a refused blob; only the return value tells.
    if (pzqtot) *pzqtot = h.zqtot;
    if (plflags) *plflags = h.lflags;
    if (pzynnum) *pzynnum = h.zynnum;
    if (pkh) *pkh = h.kh;
    if (ptwid) *ptwid = h.twid;
    if (plsb) *plsb = h.lsb;
    if (pthig) *pthig = h.thig;
    if (ptsb) *ptsb = h.tsb;
    if (plinstr) *plinstr = h.linstr;
    if (!blob_size(h, pfrom, *plfrom)) {
        *plfrom = 0;
        return RWBS_INFLATE_ERR;
    }
    *plfrom = rwb_serial_head_size;
    return 0;
}

// Checks the blob completely, then fills the buffer step by step; the first step that fails stops
// the ones after it. The status is returned and also kept in ista, and plfrom becomes the number
// of bytes consumed.
int32_t rwb_inflate(rwb_data *prwb, const uint8_t *pfrom, uint32_t *plfrom)
{
    if (!prwb) {
        if (plfrom) *plfrom = 0;
        return RWBS_NO_RWB_DATA;
    }
    if (!pfrom || !plfrom || *plfrom < rwb_serial_head_size) {
        if (plfrom) *plfrom = 0;
        prwb->ista = RWBS_INFLATE_ERR;
        return prwb->ista;
    }
    const BlobHead h = read_head(pfrom);
    const uint32_t size = blob_size(h, pfrom, *plfrom);
    // A blob of an unknown kind, or of another kind than the buffer already
    // holds, is refused: pasting it would mislabel every point.
    const int32_t bkind = h.lflags & RWBS_KXY_FLAGS, kind = rwb_kxytype(prwb);
    // A buffer without a kind (0) takes a blob of any known kind and adopts its flags; a buffer
    // with a kind also refuses a blob that has none.
    if (!size || bkind > RWBS_KXY_SC || (kind != 0 && bkind != kind)) {
        *plfrom = 0;
        prwb->ista = RWBS_INFLATE_ERR;
        return prwb->ista;
    }
    const uint32_t n = static_cast<uint32_t>(h.zqtot);
    const uint8_t *pk = pfrom + rwb_serial_head_size;
    const uint8_t *pinstr = h.linstr ? pfrom + rwb_serial_head_size + 10 * n : nullptr;

    int32_t st = rwb_copy_header_hv(prwb, h.zynnum, h.twid, h.lsb, h.thig, h.tsb);
    if (!st) st = rwb_copy_kh(prwb, h.kh);
    if (!st) st = rwb_copy_flags(prwb, h.lflags);
    // Room for the points must exist before the copies below, and zqtot is set only after them.
    if (!st) st = rwb_check_lkxy(prwb, 1, h.zqtot);
    if (!st) {
        // The arrays of the blob are not aligned: copied by bytes.
        if (n > 0) {
            memcpy(prwb->k, pk, 2 * size_t(n));
            memcpy(prwb->x, pk + 2 * n, 4 * size_t(n));
            memcpy(prwb->y, pk + 6 * n, 4 * size_t(n));
        }
        prwb->zqtot = h.zqtot;
        // Must follow the new coordinates and count, which the character header has to match.
        st = rwb_update_charheader(prwb, 0, 1);
    }
    if (!st) st = rwb_copy_zzi(prwb, pinstr);
    *plfrom = st ? 0 : size;
    prwb->ista = st;
    return st;
}

// Searches by position (ifun 0) or by character number (ifun 1, the first match wins). On success
// pid is exchanged for the other key, ppfrom points at the blob and plfrom holds the bytes from
// there to the end of the array, not the blob's length. With blobs of 52, 82 and 62 bytes, index 2
// gives offset 134 and 62 bytes left.
int32_t rwb_array_find(int ifun, int32_t *pid, const uint8_t **ppfrom, uint32_t *plfrom)
{
    if (!pid || !ppfrom || !plfrom || !*ppfrom) {
        if (ppfrom) *ppfrom = nullptr;
        if (plfrom) *plfrom = 0;
        return RWBS_INFLATE_ERR;
    }
    // Only an index or a character number that is not negative is searched;
    // any other request answers with the array start.
    if (ifun != 0 && !(ifun == 1 && *pid >= 0)) return 0;
    const uint8_t *p = *ppfrom;
    uint32_t rem = *plfrom;
    for (int32_t idx = 0;; ++idx) {
        if (rem < rwb_serial_head_size) break;
        const BlobHead h = read_head(p);
        const uint32_t size = blob_size(h, p, rem);
        // An accepted blob is at least as long as its header, so the walk moves forward on each
        // pass and must end.
        if (!size) break;
        if ((ifun == 0 && idx == *pid) || (ifun == 1 && h.zynnum == *pid)) {
            *pid = ifun == 0 ? h.zynnum : idx;
            *ppfrom = p;
            *plfrom = rem;
            return 0;
        }
        p += size;
        rem -= size;
    }
    *ppfrom = nullptr;
    *plfrom = 0;
    return RWBS_INFLATE_ERR;
}

// Finds a blob and inflates it into prwb. On success plfrom is the offset just behind that blob,
// counted from the array start: with blobs of 52 and 82 bytes, index 1 gives 52 + 82 = 134.
int32_t rwb_array_inflate(rwb_data *prwb, int ifun, int32_t id, const uint8_t *pfrom,
                          uint32_t *plfrom)
{
    if (!pfrom || !plfrom) {
        if (plfrom) *plfrom = 0;
        if (prwb) prwb->ista = RWBS_INFLATE_ERR;
        return RWBS_INFLATE_ERR;
    }
    const uint8_t *p = pfrom;
    uint32_t rem = *plfrom;
    int32_t st = rwb_array_find(ifun, &id, &p, &rem);
    // rwb_inflate replaces rem, the bytes left in the array, by the bytes it consumed, and sets
    // ista itself; only a failed search has to set it here.
    if (!st) st = rwb_inflate(prwb, p, &rem);
    else if (prwb) prwb->ista = st;
    *plfrom = st ? 0 : static_cast<uint32_t>(p - pfrom) + rem;
    return st;
}

// Like rwb_array_inflate but reads only the header, so plfrom ends just behind the header of the
// blob found. The instruction length is not handed out.
int32_t rwb_array_inflate_header(int32_t *pzqtot, int32_t *plflags, int32_t *pzynnum,
                                 int32_t *pkh, double *ptwid, double *plsb, double *pthig,
                                 double *ptsb, int ifun, int32_t id, const uint8_t *pfrom,
                                 uint32_t *plfrom)
{
    if (!pfrom || !plfrom) {
        if (plfrom) *plfrom = 0;
        return RWBS_INFLATE_ERR;
    }
    const uint8_t *p = pfrom;
    uint32_t rem = *plfrom;
    int32_t st = rwb_array_find(ifun, &id, &p, &rem);
    if (!st)
        st = rwb_inflate_header(pzqtot, plflags, pzynnum, pkh, ptwid, plsb, pthig, ptsb, nullptr,
                                p, &rem);
    *plfrom = st ? 0 : static_cast<uint32_t>(p - pfrom) + rem;
    return st;
}

// Counts the leading well-formed blobs. Counting stops at the first malformed one, and a rest
// shorter than a header is ignored.
int32_t rwb_array_count(const uint8_t *pfrom, uint32_t lfrom)
{
    if (!pfrom) return 0;
    int32_t count = 0;
    while (lfrom >= rwb_serial_head_size) {
        const uint32_t size = blob_size(read_head(pfrom), pfrom, lfrom);
        if (!size) break;
        ++count;
        pfrom += size;
        lfrom -= size;
    }
    return count;
}

int32_t rwb_array_zynnum_by_index(int32_t index, const uint8_t *pfrom, uint32_t lfrom)
{
    if (index < 0) return -1;
    int32_t id = index;
    // The search moves only the local copies of pfrom and lfrom, and leaves the character number
    // in id.
    return rwb_array_find(0, &id, &pfrom, &lfrom) ? -1 : id;
}

int32_t rwb_array_index_by_zynnum(int32_t zynnum, const uint8_t *pfrom, uint32_t lfrom)
{
    // Needed because rwb_array_find answers a negative number with status 0 and an unchanged id,
    // which would come back here as if it were an index.
    if (zynnum < 0) return -1;
    int32_t id = zynnum;
    return rwb_array_find(1, &id, &pfrom, &lfrom) ? -1 : id;
}
