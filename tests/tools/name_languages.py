#!/usr/bin/env python3
"""Writes the Macintosh and Windows language IDs that fontTools' name module
knows, one "mac ID" or "win ID" line each, to the file named by argv[1]."""
import sys

from fontTools.ttLib.tables import _n_a_m_e as name

with open(sys.argv[1], 'w') as out:
    for i in sorted(name._MAC_LANGUAGES):
        out.write(f'mac {i}\n')
    for i in sorted(name._WINDOWS_LANGUAGES):
        out.write(f'win {i}\n')
