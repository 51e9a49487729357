// The glyph program of the TrueType autohinter. The instruction generator is
// not built yet: every glyph gets an empty program.
#include "ttautoh.h"

int16_t SfntInstructionsAutoh(ZZ_TABLES *, ZZ_FORMAT *, uint8_t **pInstr, Ucode *pUC)
{
    if (pInstr)
        *pInstr = nullptr;
    if (pUC) {
        pUC->SizeOfInstructions = 0;
        pUC->StackElements = 0;
    }
    return 0;
}
