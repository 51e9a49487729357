// Colour model conversions: CMYK, HSV, HLS and CNS (HLS with a warped hue
// circle) to and from RGB, the packed RGB value of the colour signets, and
// colour-cube reductions. Float components are in 0..1; HSV hue is a fraction
// of the circle, HLS and CNS hue are degrees.
#pragma once

#include <cstdint>

// Red in bits 0-7, green 8-15, blue 16-23.
typedef uint32_t CMF_RGBColorValue;

struct CMF_Color {
    uint32_t pix;
    CMF_RGBColorValue rgbVal;
    CMF_Color(CMF_RGBColorValue rgb = 0, uint32_t pixel = 0) : pix(pixel), rgbVal(rgb) {}
};
struct CMF_Color_RGB_8 {
    uint8_t R, G, B;
};
struct CMF_Color_RGB_16 {
    uint16_t R, G, B;
};

// (r & 255) + 256 (g & 255) + 65536 (b & 255).
CMF_RGBColorValue CMF_RGBColor(int32_t r, int32_t g, int32_t b);

void CMF_CMYK_to_RGB(float c, float M, float Y, float K, float &R, float &G, float &B);
void CMF_RGB_to_HSV(float R, float G, float B, float &H, float &s, float &V);
void CMF_HSV_to_RGB(float H, float s, float V, float &R, float &G, float &B);
// Integer components scaled by Max_RGB (a maximum of 0 gives black, hue 0).
void CMF_RGB_to_HLS(uint32_t R, uint32_t G, uint32_t B, uint32_t Max_RGB, float &H, float &L, float &s);
void CMF_HLS_to_RGB(float H, float L, float s, uint32_t Max_RGB, uint32_t &R, uint32_t &G, uint32_t &B);
// A grey leaves H as it was.
void CMF_RGB_to_CNS(uint32_t R, uint32_t G, uint32_t B, uint32_t Max_RGB, float &H, float &L, float &s);
void CMF_CNS_to_RGB(float H, float L, float s, uint32_t Max_RGB, uint32_t &R, uint32_t &G, uint32_t &B);

// Index r + R_Values g + R_Values G_Values b of the colour cube, each
// component scaled to its axis: (C * C_Values) >> 8 (>> 16 for 16 bits).
uint32_t CMF_Reduce_RGB_8(const CMF_Color_RGB_8 &rgb, uint32_t R_Values, uint32_t G_Values, uint32_t B_Values);
uint32_t CMF_Reduce_RGB_16(const CMF_Color_RGB_16 &rgb, uint32_t R_Values, uint32_t G_Values, uint32_t B_Values);
