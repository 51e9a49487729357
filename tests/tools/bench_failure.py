#!/usr/bin/python3
"""A benchmark whose timed step fails must say so: it exits with a status
other than 0 and prints no ratio, however quickly the failed step returned.

  bench_failure.py eps BENCH_EPSVSGS WORKDIR
      runs bench_epsvsgs on an EPS file that the import refuses (it calls an
      operator that does not exist);
  bench_failure.py exports BENCH_QT_EXPORTS WORKDIR
      runs bench_qt_exports' feature export on a copy of DejaVu Sans without
      'GPOS', where fontTools' load of GSUB and GPOS (its peer) fails.

Prints the benchmark's output; exits 0 when the benchmark failed as it must.
"""
import os
import re
import subprocess
import sys

DEJAVU = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'

# A ratio as the benchmarks print them: "0.02 x gs", "1.79 times".
RATIO = re.compile(r'\d\s*x\s+gs|\d\s+times\b')


def fonttools_python():
    try:
        import fontTools  # noqa: F401
        return sys.executable
    except ImportError:
        return '/usr/bin/python3'


def refused_eps(work):
    path = os.path.join(work, 'refused.eps')
    with open(path, 'w') as f:
        f.write('%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\n'
                'newpath 10 10 moveto 90 10 lineto 50 90 lineto closepath fill\n'
                'velmo_no_such_operator\n%%EOF\n')
    return path


def font_without_gpos(work):
    path = os.path.join(work, 'nogpos.ttf')
    if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(DEJAVU):
        subprocess.run([fonttools_python(), '-c',
                        'import sys\nfrom fontTools.ttLib import TTFont\n'
                        'f = TTFont(sys.argv[1])\ndel f["GPOS"]\nf.save(sys.argv[2])\n',
                        DEJAVU, path], check=True)
    return path


def main():
    mode, bench, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, VELMO_BENCH_SMOKE='1')
    if mode == 'eps':
        cmd = [bench, '1', refused_eps(work)]
    elif mode == 'exports':
        env['BENCH_FONT'] = font_without_gpos(work)
        cmd = [bench, 'fea']
    else:
        sys.exit('unknown mode ' + mode)
    run = subprocess.run(cmd, env=env, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         universal_newlines=True, timeout=300)
    print(run.stdout)
    bad = []
    if run.returncode == 0:
        bad.append('the benchmark exited 0')
    if run.returncode < 0:
        bad.append('the benchmark was ended by signal %d' % -run.returncode)
    for line in run.stdout.splitlines():
        if RATIO.search(line):
            bad.append('a ratio was printed: ' + line)
    for b in bad:
        print('FAILED: ' + b)
    sys.exit(1 if bad else 0)


if __name__ == '__main__':
    main()
