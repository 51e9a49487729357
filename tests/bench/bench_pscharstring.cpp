// Benchmark: decoding every glyph of NimbusSans-Regular through the
// charstring interpreter (identity matrix, the default fill), and the whole
// font reading into a typeface through the ZQ converter's single-signet
// fill (PS_To_ZQ_Fill); the font program is run once per round.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchtime.h"
#include "ps_charstring.h"
#include "ps_dict.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_gstate.h"
#include "ps_init.h"
#include "ps_pathop.h"
#include "ps_stack.h"
#include "ps_t1font.h"
#include "ps_to_zq.h"
#include "testfonts.h"
#include "tgf_model.h"
#include "util_out.h"

using velmobench::best;
using velmobench::nowMs;

namespace {
// Reads the font file once, then in each round builds a new interpreter environment, runs the font
// program in it, decodes all its charstrings and finally reads the font into a typeface. The two
// timed parts share the environment and must run in this order, because the second replaces the
// fill operator. Output messages are swallowed by a sink that has to be put back before anything
// is reported.
void silent(void *, const char *) {}
} // namespace

int main(int argc, char **argv)
{
    // At least one round, also for an argument that is no number, so both lists of times hold a
    // value.
    int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const std::string path = "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1";
    std::string font = velmotest::readFile(path);
    if (font.empty())
        return velmobench::failed("%s missing", path.c_str());
    UtilOutputSink old = utilSetOutputSink({silent, nullptr});
    std::vector<double> decode, reading;
    int glyphs = 0, signets = 0;
    for (int r = 0; r < runs; r++) {
        PS_Environment *e = nullptr;
        PS_Init(e, Varying("/nonexistent-velmo-bench/PS_SETUP.PS"), Varying(""));
        PS_Input_Stream *s = PS_Image_From_Bytes(e, reinterpret_cast<const unsigned char *>(font.data()),
                                                 static_cast<int64_t>(font.size()));
        PS_Push_Exec(e, PS_Create_Memory_File_Item(e, s, Varying("font")));
        PS_Execute(e);
        PS_Clear_Oper(e);
        // The font program run, the font and its charstrings there.
        const auto fails = [&](const char *what) {
            // The abort error takes precedence; the last error is used only where the first is
            // empty.
            const Varying &v = e->PS_Abort_Error.Length() ? e->PS_Abort_Error : e->PS_Last_Error;
            const std::string why = v.Length() ? v.Body() : "no error";
            // The old sink returns before the message is written, as this path leaves main without
            // reaching the restore at its end.
            utilSetOutputSink(old);
            return velmobench::failed("%s: %s (%s)", path.c_str(), what, why.c_str());
        };
        if (e->PS_Abort_Error.Length() || e->PS_Last_Error.Length())
            return fails("the font program does not run");
        PS_Graphic_State *g = PS_Get_Current_GState(e);
        // Sets the font directly in the graphics state, looked up under the name the environment
        // holds after the run.
        g->Font = PS_Lookup_Dict_by_Name(e->PS_Font_Dict, e->PS_Fontname);
        PS_Item *chars = g->Font ? PS_Lookup_Dict_by_Name(g->Font, Varying("CharStrings")) : nullptr;
        if (!chars || !chars->UU.Dict_Val)
            return fails("no font with charstrings defined");
        double t0 = nowMs();
        glyphs = 0;
        PS_Dict *d = chars->UU.Dict_Val;
        // Walks the slots of the dictionary up to its capacity and skips the empty ones, so glyphs
        // counts the charstrings present, not the slots.
        for (int32_t i = 0; i < d->Max_Length; i++)
            if (d->Dict_Value[i]) {
                PS_Item *proc = nullptr;
                PS_Execute_Charstring(e, d->Dict_Value[i], proc);
                glyphs++;
            }
        decode.push_back(nowMs() - t0);
        // Checked once after the whole loop, outside the measured time.
        if (e->PS_Abort_Error.Length() || e->PS_Last_Error.Length())
            return fails("a charstring does not decode");
        PS_Deaccess_Item(e, chars);
        // Replaced only after the decoding was timed, so that part ran with the default fill; the
        // next round has the default again through its new environment.
        PS_Item *hook = PS_Redefine_Function(e, Varying("fill"), PS_To_ZQ_Fill);
        PS_Deaccess_Item(e, hook);
        Varying name;
        TGF_Typeface *face = nullptr;
        NCS_Spacing_Column *spacing = nullptr;
        t0 = nowMs();
        PS_Item *err = PS_Get_Type_1_Font_Font(e, name, Varying(), face, spacing, true);
        reading.push_back(nowMs() - t0);
        if (err || !face)
            return fails("the font does not read into a typeface");
        signets = 0;
        // Counts the characters by following the chain to its null end; the count starts anew each
        // round, so the last round's is printed.
        for (TGF_Signet_Chain *c = face ? face->Char_List : nullptr; c; c = c->Link)
            signets++;
        PS_Deaccess_Item(e, err);
        // The typeface is disposed of separately, before the environment of the round goes.
        TGF_Dispose_Typeface(face);
        PS_Delete(e);
    }
    utilSetOutputSink(old);
    printf("pscharstring: %d glyphs decoded, best of %d runs %.2f ms; font reading (%d characters) %.2f ms\n",
           glyphs, runs, best(decode), signets, best(reading));
    return 0;
}
