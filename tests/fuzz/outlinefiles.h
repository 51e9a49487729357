// Readers of Sorven outline font files for the fuzz target and its seed
// replay: byte 0 of an input selects the reader, the rest is the file.
//   0  record file (.be, .zq, .qq, .sc, ...): opened read-only and for
//      update in both modes, every character read, one written, saved
//   1  container (.zz, .zb): opened read-only and for update, in file and
//      memory mode, every character read through the bridge and as a
//      container character, saved
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "rwbzzc.h"
#include "rwsfile.h"

namespace velmofuzz {

// Runs four passes over one path, in the order 4/s, 4/b, 1/s, 1/b. The passes that save come last,
// so both read-only passes see the input as it arrived, while 1/b may read what 1/s saved.
inline void recordFile(const char *path)
{
    const integer lbuf = 100000, lkh = 6002, lbody = 70000, lkxy = 30000;
    std::vector<shortint> buf(lbuf), kh(lkh), body(lbody), k(lkxy), isc(2 * lkxy);
    std::vector<real> x(lkxy), y(lkxy);
    std::vector<integer> zei(lkxy);
    // The trailing arguments of the calls below are string lengths passed by value, which is why
    // op and bs need no terminating zero.
    const ftnlen plen = (ftnlen)strlen(path);
    for (integer ifun : {4, 1})
        for (char mode : {'s', 'b'}) {
            rws_reset();
            // Fresh copies of the capacities for each pass, since the calls take them by address
            // and could change them.
            integer lun = 3, st = 0, lb = lbuf, lk = lkh, lbo = lbody, lp = lkxy, lis = 2 * lkxy, lz = lkxy;
            char bs[1] = {mode};
            rws_(&ifun, &lun, path, buf.data(), &lb, bs, &st, plen, 1);
            if (st == 0) {
                char kind[3] = {0, 0, 0};
                // The kind is two characters held in element 49 of buf, filled by the open. SC
                // goes to rwbsc_, BE and QQ to rwbbe_ by their first letter, and the rest, such as
                // ZQ, to rwbzq_.
                memcpy(kind, &buf[49], 2);
                bool sc = (kind[0] == 'S' || kind[0] == 's') && (kind[1] == 'C' || kind[1] == 'c');
                bool bez = (kind[0] == 'B' || kind[0] == 'b' || kind[0] == 'Q' || kind[0] == 'q');
                real head[100] = {};
                integer n = -1;
                // The guard bounds the walk at 3000 characters, so a file that never reports an
                // end cannot hang the run. n lives outside the loop and carries over from call to
                // call.
                for (int guard = 0; guard < 3000; ++guard) {
                    char op[5] = {'n', 'e', 'x', 't', ' '};
                    if (sc)
                        rwbsc_(op, &lun, &n, bs, buf.data(), &lb, head, kh.data(), &lk, body.data(), &lbo,
                               isc.data(), &lis, zei.data(), &lz, &st, 5, 1);
                    else if (bez) {
                        integer nr = 0;
                        rwbbe_(op, &lun, &n, bs, "be ", &nr, buf.data(), &lb, head, kh.data(), &lk, body.data(),
                               &lbo, k.data(), x.data(), y.data(), &lp, &st, 5, 1, 3);
                    } else
                        rwbzq_(op, &lun, &n, bs, kind, buf.data(), &lb, head, kh.data(), &lk, body.data(), &lbo,
                               k.data(), x.data(), y.data(), &lp, &st, 5, 1, 2);
                    if (st == 18 || (st && st != 17 && st != 3 && st != 21))
                        break;
                    if (st)
                        break;
                }
                if (ifun == 1) {
                    real h[100] = {};
                    // The header has to agree with the outline below: h[3] repeats num, 77, and
                    // h[7] is the number of points, 5.
                    h[2] = 3;
                    h[3] = 77;
                    h[5] = 12;
                    h[6] = 1;
                    h[7] = 5;
                    h[16] = 1;
                    const shortint kk[5] = {12, 13, 13, 13, 13};
                    // A closed square: (0,0), (10,0), (10,10), (0,10) and back to (0,0). Its
                    // extent is what h[12] to h[15] hold: 0, 10, 0, 10.
                    const real xx[5] = {0, 10, 10, 0, 0}, yy[5] = {0, 0, 10, 10, 0};
                    memcpy(k.data(), kk, sizeof kk);
                    memcpy(x.data(), xx, sizeof xx);
                    memcpy(y.data(), yy, sizeof yy);
                    h[13] = h[15] = 10;
                    integer num = 77;
                    rwbzq_("write", &lun, &num, bs, "zq", buf.data(), &lb, h, kh.data(), &lk, body.data(), &lbo,
                           k.data(), x.data(), y.data(), &lp, &st, 5, 1, 2);
                    integer three = 3;
                    rws_(&three, &lun, path, buf.data(), &lb, bs, &st, plen, 1);
                }
            }
            integer five = 5;
            rws_(&five, &lun, path, buf.data(), &lb, bs, &st, plen, 1);
        }
    rws_reset();
}

inline void containerFile(const char *path)
{
    // As in recordFile, the passes that save follow the read-only ones.
    for (int32_t fun : {4, 1})
        for (int32_t mem : {0, 300000}) {
            ZZ_TYPE *t = nullptr;
            int32_t st = 0, m = mem;
            rwszzc_(&fun, &t, path, &m, &st);
            if (st || !t)
                continue;
            std::vector<float> head(100);
            std::vector<int16_t> kh(6002), k(30000);
            std::vector<float> x(30000), y(30000);
            int32_t lkh = 6002, cap = 30000, two = 2;
            uint32_t name = 0;
            for (int guard = 0; guard < 3000; ++guard) {
                rwbzzc_(&two, &t, &name, head.data(), kh.data(), &lkh, k.data(), x.data(), y.data(), &cap, &st);
                // Other nonzero statuses do not end the walk, so one unreadable character does not
                // hide those after it.
                if (st == 18 || st == 50)
                    break;
            }
            ZZ_FORMAT *f = AllocFORMAT(0, 0);
            if (f) {
                // The first walk has moved name on; zero starts the second walk from the
                // beginning.
                name = 0;
                // The body is empty because the call in the condition does the work, refilling the
                // same f until it returns nonzero.
                for (int guard = 0; guard < 3000 && rwczz(2, t, f, &name) == 0; ++guard) {
                }
                // FreeFORMAT must come first, as it still needs the struct that free then
                // releases.
                FreeFORMAT(f);
                free(f);
            }
            if (fun == 1) {
                int32_t three = 3;
                rwszzc_(&three, &t, path, &m, &st);
            }
            int32_t six = 6;
            rwszzc_(&six, &t, path, &m, &st);
        }
}

inline void outlineFile(const char *path, uint8_t selector)
{
    // The remainder makes every byte value valid: even selectors such as 6 read records, odd ones
    // such as 7 containers.
    switch (selector % 2) {
    case 0:
        recordFile(path);
        break;
    default:
        containerFile(path);
        break;
    }
}

} // namespace velmofuzz
