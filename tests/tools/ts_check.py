#!/usr/bin/env python3
"""Check of the translation files.

Every translation file holds the same (context, source) pairs as the first
one, each once, and no entry that Qt would not use as it stands: a
translation marked unfinished, vanished or obsolete (lupdate's marks for a
message without its translation, or whose source text the code no longer
has). An empty translation without a mark is kept: the node dictionary's
Japanese resource has such entries on purpose (Qt then shows the source
text).

Usage: ts_check.py FILE.ts FILE.ts ...
Exit status 0 when the files agree, 1 with one line per fault otherwise.
"""
import sys
import xml.etree.ElementTree as ET


def entries(path, faults):
    """The (context, source) pairs of a file, in order; faults get its bad entries."""
    pairs = []
    seen = set()
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name') or ''
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            pair = (name, source)
            if pair in seen:
                faults.append(f'{path}: {name}: "{source}" is there twice')
            seen.add(pair)
            pairs.append(pair)
            translation = message.find('translation')
            if translation is None:
                faults.append(f'{path}: {name}: "{source}" has no translation')
            elif translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                faults.append(f'{path}: {name}: "{source}" is {translation.get("type")}')
    return pairs


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    faults = []
    first = argv[1]
    reference = entries(first, faults)
    for path in argv[2:]:
        pairs = entries(path, faults)
        for name, source in sorted(set(reference) - set(pairs)):
            faults.append(f'{path}: {name}: "{source}" of {first} is missing')
        for name, source in sorted(set(pairs) - set(reference)):
            faults.append(f'{path}: {name}: "{source}" is not in {first}')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
