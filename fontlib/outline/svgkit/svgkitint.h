// Internals of the SVG layer.
#pragma once

namespace svgkit {

// Numbers and flags of SVG attribute texts (path data, points, transforms,
// view boxes), separated by blanks or commas; p moves past what was read.
struct NumberReader {
    const char *p;
    void skipSeparators();
    // A finite decimal number (sign, digits, fraction, exponent).
    bool number(double *v);
    // An arc flag: a single 0 or 1.
    bool flag(int *f);
    // Whether a number starts here (after separators).
    bool atNumber();
};

} // namespace svgkit
