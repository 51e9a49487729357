#!/usr/bin/env python3
"""odr_check.py OBJECT... [--libs ARCHIVE...]: fails when two objects of one
program define the same inline function, variable or vtable with different
contents, or when one of them defines inline what an object of the program
or of the archives it links defines out of line (or the other way round).

The linker keeps one copy of a weak (inline, template, vtable) definition and
drops the others without a word, and a strong definition beats the weak ones,
so two test files of one program that each define a helper class or inline
function of the same name would run one file's code in the other's tests.
Two strong definitions are the linker's error already. Each weak definition
is compared by its bytes and its relocations (the names they point to; for a
literal in a merged constant or string section, the literal itself, so that
the same code in two objects compares equal wherever the literal landed).
The archives' weak definitions are not compared: they are built with other
flags, so their copies of the same template differ."""
import struct
import sys
from collections import defaultdict

SHT_SYMTAB, SHT_NOBITS, SHT_RELA = 2, 8, 4
SHF_MERGE, SHF_STRINGS = 0x10, 0x20
STB_LOCAL, STB_GLOBAL, STB_WEAK, STB_GNU_UNIQUE = 0, 1, 2, 10
STT_FUNC, STT_SECTION = 2, 3
# x86-64 relocations relative to the field's place: PC32, PLT32, GOTPCREL,
# GOTPCRELX, REX_GOTPCRELX.
PCREL = {2, 4, 9, 41, 42}


def cstr(data, off):
    end = data.find(b'\0', off)
    return data[off:end if end >= 0 else len(data)]


class Section:
    __slots__ = ('data', 'strtab', 'name_off', 'type', 'flags', 'off', 'size', 'link', 'info', 'entsize')

    @property
    def name(self):
        return cstr(self.data, self.strtab + self.name_off).decode()


def sections(data):
    if data[:4] != b'\x7fELF' or data[4] != 2 or data[5] != 1:
        raise ValueError('not a little-endian ELF64 object')
    shoff, = struct.unpack_from('<Q', data, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from('<HHH', data, 0x3A)
    if shentsize != 64:
        raise ValueError('unexpected section header size')
    secs = []
    for name, typ, flags, _addr, off, size, link, info, _align, entsize in struct.iter_unpack(
            '<IIQQQQIIQQ', data[shoff:shoff + shnum * 64]):
        s = Section()
        s.data, s.name_off, s.type, s.flags, s.off, s.size, s.link, s.info, s.entsize = (
            data, name, typ, flags, off, size, link, info, entsize)
        secs.append(s)
    strtab = secs[shstrndx].off
    for s in secs:
        s.strtab = strtab
    return secs


def members(path):
    """(name, bytes) of the objects of an ar archive."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'!<arch>\n':
        raise ValueError(path + ': not an archive')
    pos, names = 8, b''
    while pos + 60 <= len(data):
        head = data[pos:pos + 60]
        name, size = head[:16].strip(), int(head[48:58])
        body = data[pos + 60:pos + 60 + size]
        if name == b'//':
            names = body
        elif name.startswith(b'/') and name[1:].isdigit():
            off = int(name[1:])
            yield path + '(' + names[off:names.index(b'/\n', off)].decode() + ')', body
        elif name not in (b'/', b'/SYM64/'):
            yield path + '(' + name.rstrip(b'/').decode() + ')', body
        pos += 60 + size + (size & 1)


def strong_names(data):
    """Names of the object's global definitions."""
    secs = sections(data)
    symtab = next((s for s in secs if s.type == SHT_SYMTAB), None)
    if symtab is None:
        return set()
    strs = secs[symtab.link]
    out = set()
    raw = data[symtab.off:symtab.off + symtab.size]
    for name, info, _other, shndx, _value, _size in struct.iter_unpack('<IBBHQQ', raw):
        if info >> 4 == STB_GLOBAL and shndx != 0:
            out.add(cstr(data, strs.off + name))
    return out


def definitions(path, data=None):
    """{symbol: signature} of the object's weak and unique definitions."""
    if data is None:
        with open(path, 'rb') as f:
            data = f.read()
    secs = sections(data)
    symtab = next((s for s in secs if s.type == SHT_SYMTAB), None)
    if symtab is None:
        return {}
    strs = secs[symtab.link]
    raw = data[symtab.off:symtab.off + symtab.size]
    syms = [(cstr(data, strs.off + name), info >> 4, info & 15, shndx, value, size)
            for name, info, _other, shndx, value, size in struct.iter_unpack('<IBBHQQ', raw)]
    # Only the relocations of the sections that hold a weak definition (not
    # those of the debug information, most of an object).
    wanted = {shndx for _n, bind, _t, shndx, _v, _s in syms if bind in (STB_WEAK, STB_GNU_UNIQUE)}
    relocs = defaultdict(list)
    for s in secs:
        if s.type == SHT_RELA and s.info in wanted and s.link < len(secs) and secs[s.link] is symtab:
            for off, info, addend in struct.iter_unpack('<QQq', data[s.off:s.off + s.size]):
                relocs[s.info].append((off, info & 0xffffffff, info >> 32, addend))

    # The object's local functions by place: the assembler may point a call
    # to one at its section (.text plus the offset) rather than at its name,
    # as it did for Qt's static inline qFuzzyCompare in one object of two.
    local_funcs = {(shndx, value): name for name, bind, typ, shndx, value, _s in syms
                   if name and bind == STB_LOCAL and typ == STT_FUNC}

    def target(symidx, addend, pcrel):
        name, bind, typ, shndx, value, _size = syms[symidx]
        # Globals, and the object's own local functions, by name; sections
        # and local labels (.LC0) by what they point to.
        if name and (bind != STB_LOCAL or typ == STT_FUNC):
            return name
        if typ != STT_SECTION:
            addend += value
        func = local_funcs.get((shndx, addend + 4 if pcrel else addend))
        if func is not None:
            return func
        sec = secs[shndx] if 0 < shndx < len(secs) else None
        if sec is None:
            return b'?'
        # A literal of a merged section: its bytes (a PC-relative field's
        # addend is the literal's offset less the field's 4 bytes).
        if sec.flags & SHF_MERGE and sec.type != SHT_NOBITS:
            at = addend + 4 if pcrel else addend
            if not 0 <= at < sec.size:
                return b'literal?' + str(at).encode()
            if sec.flags & SHF_STRINGS:
                lit = cstr(data, sec.off + at)
            else:
                lit = data[sec.off + at:sec.off + at + max(sec.entsize, 1)]
            # (by value: the section's name is the function's own in one
            # object and the object's in another)
            return b'literal:' + lit
        # Other local data by its section alone: the sanitizers' descriptors
        # of the object (source places, types) lie at offsets of their own
        # in each object.
        return sec.name.encode()

    out = {}
    for name, bind, _typ, shndx, value, size in syms:
        if bind not in (STB_WEAK, STB_GNU_UNIQUE) or not name or not 0 < shndx < len(secs):
            continue
        sec = secs[shndx]
        if sec.type == SHT_NOBITS:
            sig = (b'nobits', size)
        else:
            body = data[sec.off + value:sec.off + value + size]
            rel = tuple((off - value, rtype, target(symidx, addend, rtype in PCREL) if rtype else b'')
                        for off, rtype, symidx, addend in relocs.get(shndx, ())
                        if value <= off < value + max(size, 1))
            sig = (body, rel)
        out[name] = sig
    return out


def main(args):
    libs = args[args.index('--libs') + 1:] if '--libs' in args else []
    paths = args[:args.index('--libs')] if '--libs' in args else args
    seen = defaultdict(dict)
    strong = defaultdict(list)
    for p in paths:
        with open(p, 'rb') as f:
            data = f.read()
        for name, sig in definitions(p, data).items():
            seen[name].setdefault(sig, []).append(p)
        for name in strong_names(data):
            strong[name].append(p)
    for lib in libs:
        for member, data in members(lib):
            for name in strong_names(data):
                strong[name].append(member)
    bad = {n: [objs[0] + (' (and %d more)' % (len(objs) - 1) if len(objs) > 1 else '') for objs in v.values()]
           for n, v in seen.items() if len(v) > 1}
    for n, v in seen.items():
        if n in strong:
            bad.setdefault(n, [objs[0] + ' (inline)' for objs in v.values()])
            bad[n] = bad[n] + [where + ' (out of line)' for where in strong[n]]
    if not bad:
        return 0
    try:
        import subprocess
        names = subprocess.run(['c++filt'], input='\n'.join(n.decode() for n in bad), capture_output=True,
                               text=True).stdout.split('\n')
    except OSError:
        names = [n.decode() for n in bad]
    for where, shown in zip(bad.values(), names):
        print('odr_check: %s is defined differently in:' % shown, file=sys.stderr)
        for w in where:
            print('  ' + w, file=sys.stderr)
    print('odr_check: give file-local classes and functions an anonymous namespace', file=sys.stderr)
    return 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
