#!/usr/bin/python3
"""Answers fontToolsEval (tests/common/testfonts.cpp) for the life of one
test process: each question is what

  python3 -c "import sys; from fontTools.ttLib import TTFont;
              f=TTFont(sys.argv[1]); print(EXPR)" FONT

would print, run in the asker's working folder, with the font opened anew
(an expression may change the font object, or save it), in a namespace of
its own; starting Python and importing fontTools once a process instead of
once a question. Questions come on standard input, answers go to standard
output (tracebacks to standard error, as from the command):

  question: "<folder bytes> <font bytes> <expression bytes>\\n" and the three
  answer:   "<status> <output bytes>\\n" and the output (status 0 when the
            command would have ended with 0)

The program ends at the end of its input.

usage: fonttools_eval.py
"""
import io
import os
import sys
import traceback

from fontTools.ttLib import TTFont


def answer(folder, font, expr):
    """Status and printed text of one question."""
    out = io.StringIO()
    real = sys.stdout
    status = 0
    try:
        os.chdir(folder)
        sys.argv[1:] = [font]
        sys.stdout = out
        code = compile("f=TTFont(sys.argv[1]); print(" + expr + ")", "<string>", "exec")
        exec(code, {"__name__": "__main__", "sys": sys, "TTFont": TTFont})
    except SystemExit as e:
        status = 0 if e.code is None else e.code if isinstance(e.code, int) else 1
        if not isinstance(e.code, int) and e.code is not None:
            sys.stderr.write(str(e.code) + "\n")
    except BaseException:
        status = 1
        traceback.print_exc()
    finally:
        sys.stdout = real
    sys.stderr.flush()
    return status, out.getvalue().encode("utf-8", "surrogateescape")


def main():
    questions, answers = sys.stdin.buffer, sys.stdout.buffer
    while True:
        head = questions.readline()
        if not head:
            return
        sizes = [int(v) for v in head.split()]
        if len(sizes) != 3:
            return
        folder, font, expr = (questions.read(n).decode("utf-8", "surrogateescape") for n in sizes)
        status, text = answer(folder, font, expr)
        answers.write(b"%d %d\n" % (status & 255, len(text)) + text)
        answers.flush()


if __name__ == "__main__":
    main()
