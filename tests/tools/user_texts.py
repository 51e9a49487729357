#!/usr/bin/env python3
"""Check of the texts the user reads: what failed, not which function.

The texts that reach the user:
- the translated messages: the source texts of the translation files
  (resources/*.ts) and of every translation call of the Qt side (tr, the tr*
  helpers of a file, QT_TR_NOOP, QT_TRANSLATE_NOOP, QCoreApplication::
  translate) and the texts of its forms (*.ui);
- the log's messages, which begin "[ERROR] ", "[WARNING] " or "[NOTE] ",
  in the Qt side and in the library: a library text with such a beginning
  goes through the message sink into the Messages window (QZYN::traceText);
  any other library text is a trace line for developers (standard output)
  or a dump, and is not checked.

A text fails when it names a function: an identifier followed by "(" and
")", by "...", by a placeholder or by an argument list ("rwb_import_eps()",
"ttdump(...", "ttdump( %1 )", "setOutline(fid=%1", "uglIndexGlyfData(pugl,");
or a placeholder followed by "()" (a function named at run time); or when it
names the temporary folder ("/tmp/"); or, in a message of the log, a class
of the code ("QZYNOutline"). A plural in brackets ("pair(s)") and
words before a bracket ("Glyph Index (GID)") pass.

Usage: user_texts.py SOURCE_FOLDER
Exit status 0 when no text fails, 1 with one line per text otherwise.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# Texts that must keep a function's name, each with its reason:
# (file or .ts context, text) -> reason. None so far.
ALLOWED = {}

FUNCTION = re.compile(r'(?<![\w%])[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*'
                      r'\((?:\)|\s*\.\.\.|\s*%[0-9A-Za-z]|\s*[A-Za-z_]\w*\s*[=,])'
                      # a name of the code (an underscore, a capital inside a
                      # word) right before its bracket: "uglRwsFontSave(pto)"
                      r'|(?<![\w%])(?=[A-Za-z_]\w*?(?:_|[a-z][A-Z]))[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*\(')
NAMED_AT_RUN_TIME = re.compile(r'%[0-9]\(\)')
TEMPORARY = re.compile(r'/tmp/')
# A class of the code in a message of the log ("QZYNOutline constructor").
CLASS = re.compile(r'\bQZYN\w*')
TAG = re.compile(r'^\s*\[(?:ERROR|WARNING|NOTE)\] ')

# The Qt side's folders and the library's; the generated node dictionary's
# texts are checked through the translation files.
QT_FOLDERS = ('app', 'model', 'views', 'editor', 'exchange')
LIBRARY_FOLDERS = ('fontlib', 'exchange/lib', 'Util')

LEXEME = re.compile(r'R"([^(\s]{0,16})\((.*?)\)\1"'        # raw string
                    r'|"((?:\\.|[^"\\\n])*)"'              # string
                    r"|'(?:\\.|[^'\\\n])*'"                # character
                    r'|//[^\n]*|/\*.*?\*/', re.S)          # comments
CALL = re.compile(r'(?<![\w.])(?:tr|tr[A-Z]\w*|QT_TR_NOOP|QT_TRANSLATE_NOOP|translate)\s*\(')
ESCAPES = {'n': '\n', 't': '\t', '"': '"', "'": "'", '\\': '\\', 'r': '\r'}


def fault(text):
    """Why a text fails, or None."""
    for pattern, why in ((FUNCTION, 'names a function'), (NAMED_AT_RUN_TIME, 'names a function'),
                         (TEMPORARY, 'names the temporary folder')):
        m = pattern.search(text)
        if m:
            return f'{why} ("{m.group(0)}")'
    m = CLASS.search(text) if TAG.match(text) else None
    return f'names a class of the code ("{m.group(0)}")' if m else None


def unescape(body):
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(0)), body)


def lexemes(source):
    """The strings of a C++ source with their offsets; comments dropped."""
    out = []
    for m in LEXEME.finditer(source):
        if m.group(2) is not None:
            out.append((m.start(), m.end(), m.group(2)))
        elif m.group(3) is not None:
            out.append((m.start(), m.end(), unescape(m.group(3))))
    return out


def joined(source, strings, i):
    """The text of string i and the strings written right after it."""
    start, end, text = strings[i]
    j = i + 1
    while j < len(strings) and not source[end:strings[j][0]].strip():
        end = strings[j][1]
        text += strings[j][2]
        j += 1
    return text, j


def source_texts(path, translated):
    """(line, text) of the tagged texts and, on the Qt side, the translated ones."""
    with open(path, encoding='utf-8', errors='replace') as f:
        source = f.read()
    # Comments out, so that a call named in one is no call.
    blank = re.sub(r'//[^\n]*|/\*.*?\*/', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), source, flags=re.S)
    strings = lexemes(source)
    starts = {s[0]: k for k, s in enumerate(strings)}
    found = []
    i = 0
    while i < len(strings):
        text, j = joined(source, strings, i)
        if TAG.match(text):
            found.append((source.count('\n', 0, strings[i][0]) + 1, text))
        i = j
    if translated:
        for m in CALL.finditer(blank):
            # The first string of the call; a context (translate,
            # QT_TRANSLATE_NOOP) is the string before the first comma.
            k = None
            at = m.end()
            while at < len(source) and source[at] in ' \t\n':
                at += 1
            if at in starts:
                k = starts[at]
                if m.group(0).startswith(('translate', 'QT_TRANSLATE_NOOP')):
                    rest = source[strings[k][1]:]
                    comma = re.match(r'\s*,\s*', rest)
                    nxt = strings[k][1] + comma.end() if comma else -1
                    k = starts.get(nxt)
            if k is not None:
                text, _ = joined(source, strings, k)
                found.append((source.count('\n', 0, strings[k][0]) + 1, text))
    return found


def files(top, folders, suffixes, skip=()):
    for folder in folders:
        for base, dirs, names in os.walk(os.path.join(top, folder)):
            rel = os.path.relpath(base, top)
            dirs[:] = sorted(d for d in dirs if os.path.join(rel, d) not in skip and d != 'generated')
            for n in sorted(names):
                if n.endswith(suffixes):
                    yield os.path.join(base, n)


# What the patterns must tell apart, checked before every run.
EXAMPLES = {
    '[ERROR] rwb_import_eps() failed with error code %1.': True,
    '[ERROR] Node "%1" : ttdump(...,"%2") failed': True,
    '[NOTE] ttdump( %1 ) not yet implemented': True,
    '[ERROR] setOutline(fid=%1,cid=%2,outline) not yet implemented.': True,
    'uglRwsFontSave(pto) failed with error code %1': True,
    "[ERROR] Failed to save '%1' table, %2() error code %3.": True,
    '[ERROR] QZYNOutline constructor failed.': True,
    'cannot read "/tmp/velmo-fea-abc/name2gid.txt"': True,
    '[WARNING] %1 pair(s) left out because of missing glyph name(s).': False,
    'Glyph Index (GID):': False,
    '(Microsoft;Unicode;English(American))': False,
    '[ERROR] The EPS file %1 cannot be imported, error code %2 (%3).': False,
    'QZYNffCharCompTool': False,
}


def main():
    for text, fails in EXAMPLES.items():
        if bool(fault(text)) != fails:
            print(f'the patterns misjudge "{text}"')
            return 1
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    top = sys.argv[1]
    faults = []
    seen = set()
    checked = [0]

    def check(where, key, text):
        checked[0] += 1
        why = fault(text)
        if why and (key, text) not in ALLOWED and (where, text) not in seen:
            seen.add((where, text))
            faults.append(f'{where}: "{text.strip()}" {why}')

    for ts in sorted(os.listdir(os.path.join(top, 'resources'))):
        if ts.endswith('.ts'):
            path = os.path.join(top, 'resources', ts)
            for context in ET.parse(path).getroot().iter('context'):
                name = context.findtext('name') or ''
                for message in context.iter('message'):
                    check(f'resources/{ts}: {name}', name, message.findtext('source') or '')
    for path in files(top, QT_FOLDERS, ('.cpp', '.h'), skip=('exchange/lib',)):
        rel = os.path.relpath(path, top)
        for line, text in source_texts(path, True):
            check(f'{rel}:{line}', rel, text)
    for path in files(top, QT_FOLDERS, ('.ui',), skip=('exchange/lib',)):
        rel = os.path.relpath(path, top)
        for string in ET.parse(path).getroot().iter('string'):
            check(rel, rel, string.text or '')
    for path in files(top, LIBRARY_FOLDERS, ('.cpp', '.c', '.h')):
        rel = os.path.relpath(path, top)
        for line, text in source_texts(path, False):
            check(f'{rel}:{line}', rel, text)
    # A tree read wrong (moved folders, a lexer gone astray) finds few.
    if checked[0] < 5000:
        faults.append(f'only {checked[0]} texts found in {top}')
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
