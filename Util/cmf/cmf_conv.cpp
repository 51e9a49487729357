// Colour model conversions.
#include "cmf_conv.h"

// Converts colours by plain arithmetic on the arguments, writing through reference parameters or
// returning a packed value or cube index; nothing is kept between calls. HLS and CNS share two
// helpers that count the hue in sectors of 60 degrees, and their public functions differ in how
// they map degrees to sectors and back. HSV has its own code with the hue as a fraction. Packing
// masks each component instead of clamping it, so 300 becomes 44 and -1 becomes 255.
CMF_RGBColorValue CMF_RGBColor(int32_t r, int32_t g, int32_t b)
{
    return (static_cast<uint32_t>(r) & 255u) + 256u * (static_cast<uint32_t>(g) & 255u) +
           65536u * (static_cast<uint32_t>(b) & 255u);
}

void CMF_CMYK_to_RGB(float c, float M, float Y, float K, float &R, float &G, float &B)
{
    // The two end cases act as a clamp: a K of 1.2 would otherwise make 1 - K negative. In
    // between, c = 0.25 and K = 0.5 give R = 0.75 * 0.5 = 0.375.
    if (K <= 0) {
        R = 1 - c;
        G = 1 - M;
        B = 1 - Y;
    } else if (K >= 1) {
        R = G = B = 0;
    } else {
        R = (1 - c) * (1 - K);
        G = (1 - M) * (1 - K);
        B = (1 - Y) * (1 - K);
    }
}

void CMF_RGB_to_HSV(float R, float G, float B, float &H, float &s, float &V)
{
    // Greys leave here because d would be 0 and the hue divides by it.
    if (R == G && G == B) {
        H = 0;
        s = 0;
        V = R;
        return;
    }
    float max = R, min = R;
    if (G > max)
        max = G;
    if (B > max)
        max = B;
    if (G < min)
        min = G;
    if (B < min)
        min = B;
    const float d = max - min;
    float h;
    if (R == max)
        h = (G - B) / d;
    else if (G == max)
        h = 2 + (B - R) / d;
    else
        h = 4 + (R - G) / d;
    // With red largest and B above G the sector is negative and wraps: 1, 0, 0.5 gives -0.5, then
    // 5.5, so H is about 0.917.
    if (h < 0)
        h += 6;
    H = h / 6;
    V = max;
    s = d / max;
}

void CMF_HSV_to_RGB(float H, float s, float V, float &R, float &G, float &B)
{
    if (s == 0) {
        R = G = B = V;
        return;
    }
    const float h = H * 6;
    // Tested before the cast, since converting a float that does not fit an int is undefined. An H
    // of 1 gives sector 6 with f = 0; t then equals p, so the default case yields the same colour
    // as H = 0.
    const int i = h > -8 && h < 8 ? static_cast<int>(h) : 0; // beyond the circle: the catch-all sector
    const float f = h - static_cast<float>(i);
    const float p = V * (1 - s), q = V * (1 - s * f), t = V + p - q;
    switch (i) {
    case 1:
        R = q, G = V, B = p;
        break;
    case 2:
        R = p, G = V, B = t;
        break;
    case 3:
        R = p, G = q, B = V;
        break;
    case 4:
        R = t, G = p, B = V;
        break;
    case 5:
        R = V, G = p, B = q;
        break;
    default:
        R = V, G = t, B = p;
        break;
    }
}

namespace {

// HLS lightness and saturation with the hue as a sector value 0..6; false
// for a grey (no hue).
bool RGB_to_HLS_Sector(uint32_t R, uint32_t G, uint32_t B, uint32_t Max_RGB, float &H6, float &L, float &s)
{
    if (Max_RGB == 0) {
        H6 = 0;
        L = 0;
        s = 0;
        return false;
    }
    const uint32_t imax = R > G ? (R > B ? R : B) : (G > B ? G : B);
    const uint32_t imin = R < G ? (R < B ? R : B) : (G < B ? G : B);
    const float m = static_cast<float>(Max_RGB);
    const float r = static_cast<float>(R) / m, g = static_cast<float>(G) / m, b = static_cast<float>(B) / m;
    const float max = static_cast<float>(imax) / m, min = static_cast<float>(imin) / m;
    L = (max + min) / 2;
    if (imax == imin) {
        H6 = 0;
        s = 0;
        return false;
    }
    const float d = max - min;
    // Past the grey exit min is below max, so for components up to Max_RGB neither divisor is 0.
    s = L <= 0.5f ? d / (max + min) : d / (2 - max - min);
    const float rs = (r - min) / d, gs = (g - min) / d, bs = (b - min) / d;
    if (R == imax)
        H6 = gs - bs;
    else if (G == imax)
        H6 = 2 + bs - rs;
    else
        H6 = 4 + rs - gs;
    if (H6 < 0)
        H6 += 6;
    return true;
}

uint32_t Scale(uint32_t Max_RGB, float Channel)
{
    const float v = static_cast<float>(Max_RGB) * Channel;
    // Written as a negated test so that NaN gives 0 as well as negative values. The cast below
    // cuts the fraction off: 255 * 0.5 gives 127.
    if (!(v > 0))
        return 0;
    return v >= 4294967295.0f ? 4294967295u : static_cast<uint32_t>(v);
}

void HLS_Sector_to_RGB(float h, float L, float s, uint32_t Max_RGB, uint32_t &R, uint32_t &G, uint32_t &B)
{
    // m2 is the largest channel and m1 the smallest: L = 0.25 and s = 0.5 give 0.375 and 0.125.
    // The sector picks which channel gets which, and F places the third between them.
    const float m2 = L <= 0.5f ? L * (1 + s) : L + s - L * s;
    const float m1 = 2 * L - m2;
    float r, g, b;
    if (s == 0) {
        r = g = b = L;
    } else {
        const int i = h > -8 && h < 8 ? static_cast<int>(h) : 6; // beyond the circle: black
        const float F = h - static_cast<float>(i), d = m2 - m1;
        switch (i) {
        case 0:
            r = m2, g = m1 + F * d, b = m1;
            break;
        case 1:
            r = m1 + (1 - F) * d, g = m2, b = m1;
            break;
        case 2:
            r = m1, g = m2, b = m1 + F * d;
            break;
        case 3:
            r = m1, g = m1 + (1 - F) * d, b = m2;
            break;
        case 4:
            r = m1 + F * d, g = m1, b = m2;
            break;
        case 5:
            r = m2, g = m1, b = m1 + (1 - F) * d;
            break;
        default:
            r = g = b = 0;
            break;
        }
    }
    R = Scale(Max_RGB, r);
    G = Scale(Max_RGB, g);
    B = Scale(Max_RGB, b);
}

} // namespace

void CMF_RGB_to_HLS(uint32_t R, uint32_t G, uint32_t B, uint32_t Max_RGB, float &H, float &L, float &s)
{
    float h6 = 0;
    RGB_to_HLS_Sector(R, G, B, Max_RGB, h6, L, s);
    H = 60 * h6;
}

void CMF_HLS_to_RGB(float H, float L, float s, uint32_t Max_RGB, uint32_t &R, uint32_t &G, uint32_t &B)
{
    HLS_Sector_to_RGB(H / 60, L, s, Max_RGB, R, G, B);
}

void CMF_RGB_to_CNS(uint32_t R, uint32_t G, uint32_t B, uint32_t Max_RGB, float &H, float &L, float &s)
{
    float h6 = 0;
    // For a grey L and s are already written at this point; only H is left alone.
    if (!RGB_to_HLS_Sector(R, G, B, Max_RGB, h6, L, s))
        return;
    // The four spans meet at their ends: sector 1 is 120 degrees, 2 is 180 and 4 is 240.
    // CMF_CNS_to_RGB must keep the exact inverse, so 150 degrees maps to sector 1.5 and back.
    if (h6 < 1)
        H = 120 * h6;
    else if (h6 < 2)
        H = 60 * h6 + 60;
    else if (h6 < 4)
        H = 30 * h6 + 120;
    else
        H = 60 * h6;
}

void CMF_CNS_to_RGB(float H, float L, float s, uint32_t Max_RGB, uint32_t &R, uint32_t &G, uint32_t &B)
{
    float h6;
    if (H < 120)
        h6 = H / 120;
    else if (H < 180)
        h6 = H / 60 - 1;
    else if (H < 240)
        h6 = H / 30 - 4;
    else
        h6 = H / 60;
    HLS_Sector_to_RGB(h6, L, s, Max_RGB, R, G, B);
}

uint32_t CMF_Reduce_RGB_8(const CMF_Color_RGB_8 &rgb, uint32_t R_Values, uint32_t G_Values, uint32_t B_Values)
{
    // The shift keeps each step below its axis size: 255 with 6 values gives 1530 >> 8 = 5. White
    // in a 6 by 6 by 6 cube is 5 + 30 + 180 = 215.
    const uint32_t r = (rgb.R * R_Values) >> 8, g = (rgb.G * G_Values) >> 8, b = (rgb.B * B_Values) >> 8;
    return r + R_Values * g + R_Values * G_Values * b;
}

uint32_t CMF_Reduce_RGB_16(const CMF_Color_RGB_16 &rgb, uint32_t R_Values, uint32_t G_Values, uint32_t B_Values)
{
    const uint32_t r = static_cast<uint32_t>((static_cast<uint64_t>(rgb.R) * R_Values) >> 16);
    const uint32_t g = static_cast<uint32_t>((static_cast<uint64_t>(rgb.G) * G_Values) >> 16);
    const uint32_t b = static_cast<uint32_t>((static_cast<uint64_t>(rgb.B) * B_Values) >> 16);
    return r + R_Values * g + R_Values * G_Values * b;
}
