"""feaLib's choice of a contextual lookup's subtable format, with each
candidate's compiled size worked out once.

For every rule set of a (chaining) contextual lookup, fontTools' builder
compiles each candidate format (1, 2 and 3) once to see whether it
overflows and again to pick the smallest, each time on a deep copy: on a
face of hundreds of contextual lookups the copies and compiles are most of
feaLib's time (300 lookups of 30 rules in GSUB and GPOS: 11 s, of which the
second round is half). Importing this module keeps the size of each
candidate from its first compile for the rest of that lookup's build, so
feaLib picks the same subtables and reports the same overflows, once.
The tests' scripts import it before they build with feaLib; the
benchmarks, which time feaLib, do not.
"""
from fontTools.otlLib import builder as _builder

_size = _builder.ChainContextualBuilder.getCompiledSize_
_build = _builder.ChainContextualBuilder.build


def _compiled_size(self, subtables):
    memo = getattr(self, "_velmo_sizes", None)
    if memo is None:
        return _size(self, subtables)
    # Keyed by the list's identity; the list is kept with its size, so that
    # no other list takes its id while the build runs.
    hit = memo.get(id(subtables))
    if hit is not None and hit[0] is subtables:
        return hit[1]
    size = _size(self, subtables)  # an overflow raises here, as before, and is not kept
    memo[id(subtables)] = (subtables, size)
    return size


def _build_once(self):
    self._velmo_sizes = {}
    try:
        return _build(self)
    finally:
        del self._velmo_sizes


_builder.ChainContextualBuilder.getCompiledSize_ = _compiled_size
_builder.ChainContextualBuilder.build = _build_once
