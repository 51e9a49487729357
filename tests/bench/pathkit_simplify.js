// Skia's path simplification (pathkit-wasm) of the outlines in a file, the
// peer of the overlap removal benchmark.  One outline a line: point count,
// then label x y per point (12 contour start, 13 on-curve, 14 control, the
// two controls of a cubic before its end).  Prints the processor seconds of
// building and simplifying the paths (loading and parsing left out), the
// outline count and the number of failures.
//   node pathkit_simplify.js <pathkit folder> <outline file>
'use strict';
const fs = require('fs');
const path = require('path');
const dir = process.argv[2];
const PathKitInit = require(path.join(dir, 'pathkit.js'));
const lines = fs.readFileSync(process.argv[3], 'utf8').split('\n').filter((l) => l.length > 0);
const outlines = lines.map((l) => {
    const v = l.split(' ').map(Number);
    return { n: v[0], p: v.slice(1) };
});
PathKitInit({ wasmBinary: fs.readFileSync(path.join(dir, 'pathkit.wasm')) }).then((PK) => {
    let failed = 0;
    const t0 = process.cpuUsage();
    for (const o of outlines) {
        const p = PK.NewPath();
        const a = o.p;
        let open = false;
        for (let i = 0; i < o.n; ++i) {
            const k = a[3 * i], x = a[3 * i + 1], y = a[3 * i + 2];
            if (k === 12) {
                if (open) p.close();
                p.moveTo(x, y);
                open = true;
            } else if (k === 14) {
                p.cubicTo(x, y, a[3 * i + 4], a[3 * i + 5], a[3 * i + 7], a[3 * i + 8]);
                i += 2;
            } else {
                p.lineTo(x, y);
            }
        }
        if (open) p.close();
        if (!p.simplify()) ++failed;
        p.delete();
    }
    const u = process.cpuUsage(t0);
    const sec = (u.user + u.system) / 1e6;
    console.log(sec.toFixed(4) + ' ' + outlines.length + ' ' + failed);
});
