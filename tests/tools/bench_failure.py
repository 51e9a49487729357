#!/usr/bin/python3
"""A benchmark whose timed step fails must say so: it exits with a status
other than 0 and prints no ratio, however quickly the failed step returned.

  bench_failure.py eps BENCH_EPSVSGS WORKDIR
      runs bench_epsvsgs on an EPS file that the import refuses (it calls an
      operator that does not exist);
  bench_failure.py exports BENCH_QT_EXPORTS WORKDIR
      runs bench_qt_exports' feature export on a copy of DejaVu Sans without
      'GPOS', where fontTools' load of GSUB and GPOS (its peer) fails.
  bench_failure.py featurewriter|ttdump|autohint|epsimport BENCH WORKDIR
      runs bench_featurewriter, bench_ttdump, bench_autohint --ours or
      bench_epsimport on a garbage file, a font (an EPS file) cut in half
      and a file that is not there, each of which must fail so; and on the
      sound input (DejaVu Sans, a small EPS file), which must end with
      status 0 and print its time.

Prints the benchmarks' output; exits 0 when each failed as it must and each
control ran.
"""
import os
import re
import subprocess
import sys

DEJAVU = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'

# A ratio as the benchmarks print them: "0.02 x gs", "1.79 times".
RATIO = re.compile(r'\d\s*x\s+gs|\d\s+times\b')
# A time as they print them: "12.5 ms", "0.83 s".
TIME = re.compile(r'\d(\.\d+)?\s*(ms|s)\b')

# A small EPS file that the import takes: two filled shapes.
SOUND_EPS = ('%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 200 200\n'
             'newpath 10 10 moveto 190 10 lineto 100 190 lineto closepath fill\n'
             'newpath 50 50 moveto 150 50 lineto 150 90 lineto 50 90 lineto closepath fill\n'
             '%%EOF\n')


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


def bad_inputs(work, sound, name):
    """A garbage file, the sound file cut in half, a file not there."""
    garbage = os.path.join(work, 'garbage-' + name)
    with open(garbage, 'wb') as f:
        f.write(bytes((i * 131 + 7) % 256 for i in range(20000)))
    cut = os.path.join(work, 'cut-' + name)
    with open(sound, 'rb') as f:
        data = f.read()
    with open(cut, 'wb') as f:
        f.write(data[:len(data) // 2])
    missing = os.path.join(work, 'missing-' + name)
    if os.path.exists(missing):
        os.remove(missing)
    return [('a garbage file', garbage), ('a cut file', cut), ('a missing file', missing)]


def run_bench(cmd, env, work):
    run = subprocess.run(cmd, env=env, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         universal_newlines=True, timeout=300)
    print('$ ' + ' '.join(cmd))
    print(run.stdout)
    return run


def must_fail(run, what):
    bad = []
    if run.returncode == 0:
        bad.append(what + ': the benchmark exited 0')
    if run.returncode < 0:
        bad.append(what + ': the benchmark was ended by signal %d' % -run.returncode)
    for line in run.stdout.splitlines():
        if RATIO.search(line):
            bad.append(what + ': a ratio was printed: ' + line)
        elif TIME.search(line):
            bad.append(what + ': a time was printed: ' + line)
    return bad


def must_run(run, what):
    bad = []
    if run.returncode != 0:
        bad.append(what + ': the benchmark exited %d' % run.returncode)
    if not any(TIME.search(line) for line in run.stdout.splitlines()):
        bad.append(what + ': no time was printed')
    return bad


def main():
    mode, bench, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, VELMO_BENCH_SMOKE='1')
    bad = []
    if mode in ('eps', 'exports'):
        if mode == 'eps':
            cmd = [bench, '1', refused_eps(work)]
        else:
            env['BENCH_FONT'] = font_without_gpos(work)
            cmd = [bench, 'fea']
        run = run_bench(cmd, env, work)
        bad = must_fail(run, 'the refused input')
        bad = [b for b in bad if 'a time was printed' not in b]
    elif mode in ('featurewriter', 'ttdump', 'autohint', 'epsimport'):
        if mode == 'epsimport':
            sound = os.path.join(work, 'sound.eps')
            with open(sound, 'w') as f:
                f.write(SOUND_EPS)
        else:
            sound = DEJAVU
        args = {
            'featurewriter': lambda f: [bench, f, '0', '1'],
            'ttdump': lambda f: [bench, f, '0', '1'],
            'autohint': lambda f: [bench, '--ours', '1', f],
            'epsimport': lambda f: [bench, '1', f],
        }[mode]
        for what, path in bad_inputs(work, sound, os.path.basename(sound)):
            bad += must_fail(run_bench(args(path), env, work), what)
        bad += must_run(run_bench(args(sound), env, work), 'the sound input')
    else:
        sys.exit('unknown mode ' + mode)
    for b in bad:
        print('FAILED: ' + b)
    sys.exit(1 if bad else 0)


if __name__ == '__main__':
    main()
