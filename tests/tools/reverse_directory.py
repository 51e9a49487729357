#!/usr/bin/python3
# Copies an sfnt font or collection with the table directory records of each
# font in reverse order (the tables stay where they are): a valid file whose
# directories are not sorted by tag. Usage: reverse_directory.py IN OUT
import struct, sys

data = bytearray(open(sys.argv[1], 'rb').read())
bases = [0]
if data[:4] == b'ttcf':
    count = struct.unpack('>I', data[8:12])[0]
    bases = list(struct.unpack('>%dI' % count, data[12:12 + 4 * count]))
for base in bases:
    n = struct.unpack('>H', data[base + 4:base + 6])[0]
    at = base + 12
    recs = [bytes(data[at + 16 * i:at + 16 * i + 16]) for i in range(n)]
    data[at:at + 16 * n] = b''.join(reversed(recs))
open(sys.argv[2], 'wb').write(data)
