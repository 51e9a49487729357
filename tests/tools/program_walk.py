#!/usr/bin/python3
"""Walks the bytes of a font's 'fpgm' or 'prep' program with fontTools'
opcode table and writes one line per byte: "I <mnemonic>" where an
instruction starts, "D" for a byte that belongs to the instruction before.

usage: program_walk.py FONTFILE TAG > out.txt
"""
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.ttProgram import opcodeDict


# Every opcode (fontTools lists each flag variant) to its mnemonic.
NAMES = {op: entry[0] for op, entry in opcodeDict.items()}
# fontTools keeps the push instructions apart from its table.
NAMES.update({0x40: "NPUSHB", 0x41: "NPUSHW"})
NAMES.update({op: "PUSHB" for op in range(0xB0, 0xB8)})
NAMES.update({op: "PUSHW" for op in range(0xB8, 0xC0)})


def walk(code):
    out = []
    i, n = 0, len(code)
    while i < n:
        op = code[i]
        out.append("I " + NAMES.get(op, "?"))
        j = i + 1
        if op == 0x40 and j < n:
            j += 1 + code[j]
        elif op == 0x41 and j < n:
            j += 1 + 2 * code[j]
        elif 0xB0 <= op <= 0xB7:
            j += op - 0xAF
        elif 0xB8 <= op <= 0xBF:
            j += 2 * (op - 0xB7)
        j = min(j, n)
        out += ["D"] * (j - i - 1)
        i = j
    return out


if __name__ == "__main__":
    f = TTFont(sys.argv[1])
    data = f.reader[sys.argv[2]]
    sys.stdout.write("\n".join(walk(data)) + "\n")
