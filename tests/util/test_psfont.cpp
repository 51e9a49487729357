// PostScript fonts and text: the standard encoding, the font operators with
// .findfont's file loading and substitution in a font folder, the show
// family with its metrics and kerning, charpath, and Ghostscript tables on
// NimbusSans-Regular.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "ps_file.h"
#include "ps_fonttest.h"
#include "ps_stdenc.h"
#include "testfonts.h"
#include "peers.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_psfont {

using namespace pstest;

namespace {

// At 1000 units to the em each glyph is a triangle 500 wide and 700 high, so a character advances
// 0.5 at size 1 and 6 at size 12. The text has to begin with the three characters /T3: the folder
// test cuts them off with substr(3) and puts another font name in their place.
const std::string Type3 =
    "/T3 8 dict dup begin /FontType 3 def /FontMatrix [0.001 0 0 0.001 0 0] def /FontBBox [0 0 1000 1000] def "
    "/Encoding StandardEncoding def /BuildChar { pop pop 500 0 0 0 500 700 setcachedevice 0 0 moveto 500 0 lineto "
    "500 700 lineto closepath fill } def end definefont pop ";

// mkdtemp writes the unique name over the six X's in place, so it needs the string's own writable
// buffer. If the folder can't be made the result is an empty string, which the caller has to check
// before it builds paths from it.
std::string makeFolder()
{
    std::string t = velmotest::tempDir() + "/velmo_fontsXXXXXX";
    char *d = mkdtemp(&t[0]);
    return d ? std::string(d) : std::string();
}

// The single quotes keep a path with spaces in one piece for the shell.
void removeFolder(const std::string &Dir) { velmotest::runCommand("rm -rf '" + Dir + "'"); }

} // namespace

TEST(PSStandardEncoding, Elements)
{
    Interp in;
    const std::pair<int, const char *> names[] = {
        {32, "/space"},      {39, "/quoteright"}, {96, "/quoteleft"},  {65, "/A"},       {97, "/a"},
        {126, "/asciitilde"}, {127, "/.notdef"},  {128, "/Aacute"},    {151, "/copyright"}, {152, "/.notdef"},
        {160, "/.notdef"},   {161, "/exclamdown"}, {240, "/ae"},       {241, "/ae"},      {247, "/lslash"},
        {248, "/lslash"},    {245, "/dotlessi"},  {251, "/germandbls"}, {254, "/.notdef"}, {255, "/.notdef"},
        {0, "/.notdef"},     {225, "/AE"},        {192, "/Agrave"},    {253, "/ydieresis"}};
    // Codes from both halves of the table, with its ends 0 and 255 and neighbours that share a
    // name (240 and 241, 247 and 248), so that a table shifted by one place shows up.
    for (const auto &n : names)
        EXPECT_EQ(in.fresh(".StandardEncoding " + std::to_string(n.first) + " get"), n.second) << n.first;
    // .StandardEncoding hands out a new array on each call: two of them aren't equal, and a put of
    // /B at 65 into one leaves /A in the next.
    runCases(in, {
                     {".StandardEncoding length", "256"},
                     {".StandardEncoding .StandardEncoding eq", "false"},
                     {".StandardEncoding dup 65 /B put pop .StandardEncoding 65 get", "/A"},
                     {"StandardEncoding 66 get", "/B"},
                     {"/findfont load /.findfont load eq", "true"},
                 });
    // One shared .notdef item, held once per code that names it.
    in.fresh(".StandardEncoding");
    // The array that fresh left on the operand stack is looked at in place, so the stack is
    // cleared only after the last check.
    PS_Item *a = PS_Get_Oper(in, 1);
    PS_Item *notdef = *PS_Array_Slot(a, 0);
    // The count follows from the table: 149 codes with Adobe names and 55 extra ones, as counted
    // in the next test, leave 256 - 149 - 55 = 52 slots for .notdef. A reference held anywhere
    // else would raise it.
    EXPECT_EQ(*PS_Array_Slot(a, 255), notdef);
    EXPECT_EQ(notdef->Ref_Count, 52);
    // Only .notdef is shared. Two codes with the same name, here /ae, have an item each.
    EXPECT_NE(*PS_Array_Slot(a, 240), *PS_Array_Slot(a, 241));
    PS_Clear_Oper(in);
}

TEST(PSStandardEncoding, AdobeCodesAgreeWithGhostscript)
{
    std::string gs;
    if (!velmotest::gsResult("[StandardEncoding {} forall]", &gs))
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    std::string ours = velmotest::psResult("[StandardEncoding {} forall]");
    // Both results come as "[/a /b ...]". The brackets are cut off so that the first and last
    // names compare like the others, and the rest is split at white space.
    std::istringstream a(gs.substr(1, gs.size() - 2)), b(ours.substr(1, ours.size() - 2));
    std::vector<std::string> g{std::istream_iterator<std::string>(a), {}}, o{std::istream_iterator<std::string>(b), {}};
    // The loop below indexes both lists up to 255, so a wrong length has to end the test here.
    ASSERT_EQ(g.size(), 256u);
    ASSERT_EQ(o.size(), 256u);
    int named = 0, extra = 0;
    for (int i = 0; i < 256; i++) {
        // The comparison goes one way: where Ghostscript has a name ours must be the same, but
        // where it has .notdef ours may add a name, which is only counted. The totals below then
        // catch a name that was added or lost.
        if (g[i] != "/.notdef") {
            named++;
            EXPECT_EQ(o[i], g[i]) << i;
        } else if (o[i] != "/.notdef") {
            extra++;
        }
    }
    EXPECT_EQ(named, 149);
    EXPECT_EQ(extra, 55);
}

TEST(PSFonts, Operators)
{
    Interp in;
    // Definitions outlive a call of fresh, so the font is defined once and the cases below find
    // it.
    in.fresh(Type3);
    // The order matters, because the current font also lasts from one case to the next:
    // currentfont gives null only ahead of the first setfont. The first cases show that scalefont
    // works on a copy (0.001 * 10 = 0.01, while /T3 keeps 0.001), and that makefont also writes
    // its product into the matrix it was given, since the operand reads 0.002 afterwards.
    runCases(in, {
                     {"/T3 findfont 10 scalefont /FontMatrix get", "[0.01 0.0 0.0 0.01 0.0 0.0]"},
                     {"/T3 findfont 10 scalefont pop /T3 findfont /FontMatrix get",
                      "[0.001 0.0 0.0 0.001 0.0 0.0]"},
                     {"[2 0 0 2 0 0] dup /T3 findfont exch makefont /FontMatrix get exch",
                      "[0.002 0.0 0.0 0.002 0.0 0.0] [0.002 0.0 0.0 0.002 0.0 0.0]"},
                     {"/T3 findfont [1 2] makefont", "-dict- [1 2] !rangecheck:makefont"},
                     {"/T3 findfont (x) scalefont", "-dict- (x) !typecheck:scalefont"},
                     {"currentfont", "null"},
                     {"/T3 findfont setfont currentfont /FontType get", "3"},
                     {"5 /T3 findfont definefont", "5 -dict- !typecheck:definefont"},
                     {"(F) /T3 findfont definefont pop /F findfont /FontType get", "3"},
                     {"() findfont", "() !invalidfont:findfont"},
                     {"FontDirectory /T3 known", "true"},
                     {"1 dict dup /FontType 1 put 10 scalefont", "-dict- 10 !invalidfont:scalefont"},
                     {"/T3 findfont setfont", ""},
                 });
    // Fonts the check refuses.
    const char *bad[] = {
        "/FontType 4 def /FontMatrix [1 0 0 1 0 0] def /FontBBox 0 def /Encoding StandardEncoding def /BuildChar {} def",
        "/FontType 1.0 def /FontMatrix [1 0 0 1 0 0] def /FontBBox 0 def /Encoding StandardEncoding def",
        "/FontType 3 def /FontMatrix [1 0 0 1 0 0] def /FontBBox 0 def /Encoding 255 array def /BuildChar {} def",
        "/FontType 3 def /FontMatrix [1 0 0 1 0 0] def /FontBBox 0 def /Encoding StandardEncoding def",
        "/FontType 1 def /FontMatrix [1 0 0 1 0 0] def /Encoding StandardEncoding def",
        "/FontType 1 def /FontMatrix [1 0 0 1 0] def /FontBBox 0 def /Encoding StandardEncoding def",
        "/FontMatrix [1 0 0 1 0 0] def /FontBBox 0 def /Encoding StandardEncoding def"};
    // Each entry breaks one rule: a type other than 1 or 3, a real as the type, an encoding of 255
    // elements, a Type 3 font without BuildChar, no FontBBox, a matrix of five numbers, no
    // FontType. The expected error is findfont's, so definefont takes such a font without
    // complaint and the check comes when it is looked up.
    for (const char *b : bad) {
        std::string font = "/X 8 dict dup begin " + std::string(b) + " end definefont pop ";
        EXPECT_EQ(in.fresh(font + "/X findfont"), "/X !invalidfont:findfont") << b;
    }
    // An entry put straight into the font dictionary, past definefont's type check. An integer is
    // neither a font nor a string naming a file, so findfont reports invalidfont and doesn't look
    // for a substitute.
    PS_Item *err = PS_Define_by_Name(in, in->PS_Font_Dict, Varying("I"), PS_Create_Integer_Item(in, 5));
    PS_Deaccess_Item(in, err);
    EXPECT_EQ(in.fresh("/I findfont"), "/I !invalidfont:findfont");
    // definefont remembers the name; the last one is the reading's font.
    in.fresh("(Named) /T3 findfont definefont pop");
    EXPECT_EQ(text(in->PS_Fontname), "Named");
    PS_Clear_Oper(in);
}

TEST(PSFonts, FindfontLoadsAndSubstitutesInTheFontFolder)
{
    std::string t1 = urwFont("NimbusSans-Regular.t1");
    if (!haveFile(t1))
        VELMO_SKIP_WITHOUT_PEER("fonts-urw-base35 missing");
    // One folder gets the fonts; the other stays empty, for the searches that must fail.
    std::string dir = makeFolder(), empty = makeFolder();
    ASSERT_FALSE(dir.empty());
    // Helvetica as an alias of the font in the folder.
    ASSERT_TRUE(velmotest::writeFile(dir + "/NimbusSans-Regular.XDPS$OUTLINE", velmotest::readFile(t1)));
    // Running this file calls findfont again from inside findfont, so a request for Helvetica
    // loads two files, one within the other.
    ASSERT_TRUE(velmotest::writeFile(dir + "/Helvetica.XDPS$OUTLINE",
                                     "/Helvetica /NimbusSans-Regular findfont definefont pop\n"));
    // Two copies of the Type 3 font under other names. They have no FontName and are of type 3,
    // which tells them apart from the substituted NimbusSans below.
    std::string trFont = "/Times-Roman" + Type3.substr(3), other = "/Other" + Type3.substr(3);
    ASSERT_TRUE(velmotest::writeFile(dir + "/tr.ps", trFont));
    ASSERT_TRUE(velmotest::writeFile(dir + "/other.ps", other));
    {
        Interp in;
        // The folder is given with a closing slash here and without one in the import block below;
        // both forms have to find the files.
        PS_Set_Font_Folder(in, Varying((dir + "/").c_str()));
        // No file is called Foo, so Helvetica is loaded in its place, and through the alias that
        // is NimbusSans-Regular. The substitute is entered under the name asked for, as a
        // dictionary of its own: /Foo is known afterwards but isn't equal to /Helvetica.
        runCases(in, {
                         {"/Foo findfont /FontName get", "/NimbusSans-Regular"},
                         {"FontDirectory /Foo known", "true"},
                         {"/Foo findfont /Helvetica findfont eq", "false"},
                         {"/Helvetica findfont /FontType get", "1"},
                     });
        // A file reference: run, and replaced by the font it defines.
        PS_Define_by_Name(in, in->PS_Font_Dict, Varying("Times-Roman"),
                          PS_Create_String_Const(in, Varying((dir + "/tr.ps").c_str())));
        EXPECT_EQ(in.fresh("/Times-Roman findfont /FontType get"), "3");
        EXPECT_EQ(in.fresh("FontDirectory /Times-Roman get type"), "dicttype");
        // One that defines another name: Helvetica takes its place.
        PS_Define_by_Name(in, in->PS_Font_Dict, Varying("Times-Bold"),
                          PS_Create_String_Const(in, Varying((dir + "/other.ps").c_str())));
        EXPECT_EQ(in.fresh("/Times-Bold findfont /FontName get"), "/NimbusSans-Regular");
        PS_Clear_Oper(in);
    }
    {
        Interp in;
        // A folder without fonts, so that the substitute can't be found either.
        PS_Set_Font_Folder(in, Varying(empty.c_str()));
        // Helvetica has no further substitute and gives one error. Foo gives two: the ioerror of
        // the failed load, then undefined for the name itself. A failed search leaves no entry
        // behind, so Foo stays unknown.
        runCases(in, {
                         {"/Helvetica findfont", "/Helvetica !ioerror:findfont"},
                         {"/Foo findfont", "/Foo !ioerror:findfont !undefined:findfont"},
                         {"FontDirectory /Foo known", "false"},
                     });
        std::string ref = dir + "/other.ps";
        // The program below runs on after the errors: findfont leaves /TR on the stack, pop
        // removes it, and the get then shows what the font dictionary holds.
        PS_Define_by_Name(in, in->PS_Font_Dict, Varying("TR"), PS_Create_String_Const(in, Varying(ref.c_str())));
        // The file ran but defined another name, no Helvetica came: the
        // reference is back.
        EXPECT_EQ(in.fresh("/TR findfont pop FontDirectory /TR get"),
                  "(" + ref + ") !ioerror:findfont !undefined:findfont");
        PS_Clear_Oper(in);
    }
    {
        // Import mode: fonts only from the folder, by plain names; a file
        // reference of another form counts as not found.
        Interp in;
        PS_Set_Import_File(in, Varying("/nonexistent-velmo/import.eps"));
        PS_Set_Font_Folder(in, Varying(dir.c_str()));
        EXPECT_EQ(in.fresh("/Foo findfont /FontName get"), "/NimbusSans-Regular");
        // The same reference that ran in the first block. Here its full path isn't a plain name,
        // so tr.ps isn't run and Helvetica's font is the answer; had it run, the font would have
        // no FontName.
        PS_Define_by_Name(in, in->PS_Font_Dict, Varying("Times-Roman"),
                          PS_Create_String_Const(in, Varying((dir + "/tr.ps").c_str())));
        EXPECT_EQ(in.fresh("/Times-Roman findfont /FontName get"), "/NimbusSans-Regular");
        // A name with a slash could lead out of the folder. It isn't used as a file name but goes
        // to the substitute, and the empty abort error below shows that such a refusal doesn't
        // stop the program.
        EXPECT_EQ(in.fresh("(a/b) findfont /FontName get"), "/NimbusSans-Regular");
        EXPECT_EQ(text(in->PS_Abort_Error), "");
        // Files of the font folder may be opened; others not.
        in.fresh("(" + empty + "/tr.ps) run");
        // tr.ps was written only to the other folder, so the file asked for doesn't exist. The
        // error is still about access, so the path is judged before a missing file is noticed.
        EXPECT_EQ(text(in->PS_Abort_Error), "invalidfileaccess");
        // The abort is undone by hand, state first and then the error text, before the interpreter
        // goes out of scope.
        PS_Reset(in.E);
        in->PS_Abort_Error = "";
    }
    removeFolder(dir);
    removeFolder(empty);
}

TEST(PSText, ShowFamily)
{
    Interp in;
    // Four fonts for the cases: BX plain, KX with a kerning pair of -100 for AA, MX with a Metrics
    // dictionary in which only the entry for A is well formed, and the Type 3 font. In the box
    // fonts A is 500 units wide and B 1000, which is 6 and 12 at 12 points.
    in.fresh(boxFont("BX") + boxFont("KX", "/Kerning 2 dict dup begin /AA -100 def end def") +
             boxFont("MX", "/Metrics 3 dict dup begin /A [50 600] def /B [600] def /space /foo def end def") +
             Type3);
    // Each program sets its font itself, since the one from the case before would still be
    // current.
    const std::string bx = "/BX findfont 12 scalefont setfont ";
    // In show a newline moves down 1.2 times the size (14.4 at 12) and keeps x, a return goes back
    // to the line's start, and ashow moves for neither. widthshow: 6 + 3 + 6 and 10 for the one
    // space give 25; awidthshow adds 1 for each of three characters, 28. Kerning counts in show,
    // (500 + 500 - 100) * 0.012 = 10.8, but not in stringwidth, 12. A missing glyph or a bad
    // Metrics entry measures 278 units, so C gives 3.336 and "AB " in MX gives 600 + 278 + 278 =
    // 1156, though show doesn't advance for the missing C.
    const std::pair<std::string, const char *> cases[] = {
                     {bx + "0 0 moveto (AA) show currentpoint", "12.0 0.0"},
                     {bx + "0 0 moveto (A\\nB) show currentpoint", "18.0 -14.4"},
                     {bx + "0 0 moveto (A\\n\\rB) show currentpoint", "12.0 -14.4"},
                     {bx + "0 0 moveto 0 0 (A\\nB) ashow currentpoint", "18.0 0.0"},
                     {bx + "0 0 moveto 5 0 (AA) ashow currentpoint", "22.0 0.0"},
                     {bx + "0 0 moveto 10 0 32 (A A) widthshow currentpoint", "25.0 0.0"},
                     {bx + "0 0 moveto 10 0 32 1 0 (A A) awidthshow currentpoint", "28.0 0.0"},
                     {bx + "3 4 moveto () show currentpoint", "3.0 4.0"},
                     {bx + "(A) stringwidth", "6.0 12.0"},
                     {bx + "(AB) stringwidth", "18.0 12.0"},
                     {bx + "() stringwidth", "0.0 12.0"},
                     {bx + "(C) stringwidth", "3.336 12.0"},
                     {bx + "0 0 moveto (C) show currentpoint", "0.0 0.0"},
                     {bx + "0 0 moveto (A) executeonly show", "(A) !invalidaccess:show"},
                     {bx + "0 0 moveto (A) readonly show currentpoint", "6.0 0.0"},
                     {bx + "(A) noaccess stringwidth", "(A) !invalidaccess:stringwidth"},
                     {bx + "newpath (A) show", "(A) !nocurrentpoint:show"},
                     {bx + "0 0 moveto 1 (A) ashow", "1 (A) !stackunderflow:ashow"},
                     {bx + "0 0 moveto 1 (x) (A) ashow", "1 (x) (A) !typecheck:ashow"},
                     {bx + "0 0 moveto {pop pop 1 0 rmoveto} (AA) kshow currentpoint", "13.0 0.0"},
                     {bx + "0 0 moveto {} (AB) kshow currentpoint", "65 66 18.0 0.0"},
                     {"/KX findfont 12 scalefont setfont 0 0 moveto (AA) show currentpoint", "10.8 0.0"},
                     {"/KX findfont 12 scalefont setfont 0 0 moveto 1 0 (AA) ashow currentpoint", "12.8 0.0"},
                     {"/KX findfont 12 scalefont setfont (AA) stringwidth", "12.0 12.0"},
                     {"/MX findfont 1000 scalefont setfont 0 0 moveto (A) show currentpoint", "600.0 0.0"},
                     {"/MX findfont 1000 scalefont setfont 0 0 moveto (B) show currentpoint", "278.0 0.0"},
                     {"/MX findfont 1000 scalefont setfont 0 0 moveto ( ) show currentpoint", "278.0 0.0"},
                     {"/MX findfont 1000 scalefont setfont (AB ) stringwidth", "1156.0 1000.0"},
                     {"/T3 findfont 12 scalefont setfont 0 0 moveto (AA) show currentpoint", "12.0 0.0"},
                     {"/T3 findfont 12 scalefont setfont (AA) stringwidth", "12.0 12.0"},
                     {"/T3 findfont 12 scalefont setfont 0 0 moveto 1 1 lineto (A) stringwidth pop pop currentpoint",
                      "1.0 1.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(in.fresh(c.first), c.second) << c.first;
    // The interpreter above has had a font set since its first case, so the error for having none
    // needs a new one.
    Interp none;
    EXPECT_EQ(none.fresh("0 0 moveto (A) show"), "(A) !invalidfont:show");
    PS_Clear_Oper(none);
}

TEST(PSText, GlyphsReachFillAndCharpathKeepsThem)
{
    FontInterp in;
    in.fresh(boxFont("BX") + "/BX findfont 1000 scalefont setfont ");
    // The log of fills adds up over calls, so it is emptied ahead of each program whose output is
    // compared.
    fills().clear();
    EXPECT_EQ(in.fresh("10 20 moveto (A) show"), "");
    // The glyph's outline moved to the current point: 10 + 500 = 510 across and 20 + 700 = 720 up.
    EXPECT_EQ(fills(), "m 10 20\nl 510 20\nl 510 720\nz\n");
    fills().clear();
    // A path is open before charpath, to show that the outlines are added to it and that nothing
    // is painted until fill. B starts at 500, where A's width ends, and the point after both is
    // 500 + 1000 = 1500. That last position isn't part of the filled path.
    EXPECT_EQ(in.fresh("newpath 5 5 moveto 6 6 lineto 0 0 moveto (AB) true charpath currentpoint fill"), "1500.0 0.0");
    EXPECT_EQ(fills(), "m 5 5\nl 6 6\nm 0 0\nl 500 0\nl 500 700\nz\nm 500 0\nl 1500 0\nl 1500 700\nz\n");
    runCases(in, {
                     {"newpath (A) true charpath", "(A) true !nocurrentpoint:charpath"},
                     {"0 0 moveto (A) 1 charpath", "(A) 1 !typecheck:charpath"},
                 });
    PS_Clear_Oper(in);
}

// ---------------------------------------------------------------------------
// Ghostscript tables on NimbusSans-Regular, loaded by both from its file.

namespace {

// Tokens equal, numbers within Tolerance.
void expectClose(const std::string &Ours, const std::string &Gs, double Tolerance, const std::string &Program)
{
    std::istringstream a(Ours), b(Gs);
    std::vector<std::string> x{std::istream_iterator<std::string>(a), {}}, y{std::istream_iterator<std::string>(b), {}};
    // A fatal failure in a helper only returns from the helper, so the calling test goes on with
    // its next program.
    ASSERT_EQ(x.size(), y.size()) << Program << "\nours: " << Ours << "\ngs:   " << Gs;
    for (size_t i = 0; i < x.size(); i++) {
        char *e1 = nullptr, *e2 = nullptr;
        double u = std::strtod(x[i].c_str(), &e1), v = std::strtod(y[i].c_str(), &e2);
        // Only when strtod has used up both tokens are they compared as numbers. A token with a
        // bracket attached, such as "[0.01" or "0.0]", counts as text and has to match character
        // for character.
        if (*e1 == 0 && *e2 == 0 && !x[i].empty())
            EXPECT_NEAR(u, v, Tolerance) << Program << " token " << i;
        else
            EXPECT_EQ(x[i], y[i]) << Program << " token " << i;
    }
}

// A pathforall list "[x y (m) ... (z)]" in a normal form.
std::string walked(const std::string &List)
{
    // The brackets are dropped, and an empty list "[]" gives an empty string.
    std::istringstream in(List.substr(1, List.size() > 2 ? List.size() - 2 : 0));
    std::vector<std::string> nums, out;
    std::vector<std::pair<std::string, std::vector<std::string>>> segs;
    // pathforall pushes the coordinates ahead of the marker string, so numbers are gathered until
    // a marker comes and then belong to it. A (z) has none.
    for (std::string w; in >> w;) {
        if (w[0] != '(') {
            nums.push_back(w);
            continue;
        }
        char k = w[1];
        // A move directly after a move draws nothing, so the later one takes its place.
        if (k == 'm' && !segs.empty() && segs.back().first == "m")
            segs.pop_back();
        segs.push_back({std::string(1, k), nums});
        nums.clear();
    }
    if (!segs.empty() && segs.back().first == "m")
        segs.pop_back();
    std::string r;
    std::vector<std::string> start;
    for (size_t i = 0; i < segs.size(); i++) {
        if (segs[i].first == "m")
            start = segs[i].second;
        // For example "[0 0 (m) 5 0 (l) 5 5 (l) 0 0 (l) (z)]" becomes "0 0 m 5 0 l 5 5 l z ": the
        // last line ends within 0.01 of the subpath's start and a closepath follows, which draws
        // the same edge. A line home without a closepath is kept, since leaving it out would
        // change the shape.
        bool lineHome = segs[i].first == "l" && i + 1 < segs.size() && segs[i + 1].first == "z";
        if (lineHome && segs[i].second.size() == 2 && start.size() == 2 &&
            std::fabs(std::atof(segs[i].second[0].c_str()) - std::atof(start[0].c_str())) < 0.01 &&
            std::fabs(std::atof(segs[i].second[1].c_str()) - std::atof(start[1].c_str())) < 0.01)
            continue;
        for (const std::string &n : segs[i].second)
            r += n + " ";
        r += segs[i].first + " ";
    }
    return r;
}

std::string nimbusPrefix()
{
    // The identity matrix gives both interpreters the same coordinates, whatever their default
    // page set-up is. The font is loaded by running its file, so neither depends on its own font
    // search.
    return "[1 0 0 1 0 0] setmatrix (" + urwFont("NimbusSans-Regular.t1") +
           ") run /NimbusSans-Regular findfont 10 scalefont setfont ";
}

} // namespace

TEST(PSTextOracle, AgreeWithGhostscript)
{
    if (!haveFile(urwFont("NimbusSans-Regular.t1")))
        VELMO_SKIP_WITHOUT_PEER("fonts-urw-base35 missing");
    std::string probe;
    if (!velmotest::gsResult("1", &probe))
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
    // The programs open the font file themselves, so its path is handed to gsResults along with
    // them.
    const std::vector<std::string> reads = {urwFont("NimbusSans-Regular.t1")};
    // The group after the blank line begins with programs that fail, for want of a current point,
    // operands or the right type, so the error text and the operands left behind are compared as
    // well.
    const char *programs[] = {
        "0 0 moveto (AVA) show currentpoint",
        "100 200 moveto (Hello) show currentpoint",
        "0 0 moveto 2 0 (AVA) ashow currentpoint",
        "0 0 moveto 5 0 32 (a b c) widthshow currentpoint",
        "0 0 moveto {pop pop 1 0 rmoveto} (AVA) kshow currentpoint",
        "0 0 moveto {} (AV) kshow currentpoint",
        "0 0 moveto 1 2 32 3 4 (a b) awidthshow currentpoint",
        "0 0 moveto (V) false charpath pathbbox",
        "0 0 moveto (o) true charpath [ {(m)} {(l)} {(c)} {(z)} pathforall ] length",

        "(A) show",
        "0 0 moveto 1 (A) widthshow",
        "/NimbusSans-Regular findfont (x) scalefont",
        "/NimbusSans-Regular findfont /FontMatrix get",
        "/NimbusSans-Regular findfont 2 scalefont /FontMatrix get",
        "/NimbusSans-Regular findfont [2 0 0 3 0 0] makefont /FontMatrix get",
    };
    // The outlines charpath leaves, walked by pathforall: both paths alike
    // once a move followed by a move, a trailing move and a line back to the
    // start before closepath (Ghostscript's form) are left out.
    const char *outlines[] = {"0 0 moveto (AVo) true charpath",
                              "10 20 moveto 2 0 (AB) ashow 5 5 moveto (Q@) false charpath",
                              "30 rotate 0 0 moveto (&g) true charpath"};
    // stringwidth's y is 1000 units of the font matrix (kept as the
    // interpreter has always given it; Ghostscript gives 0).
    const std::string program = nimbusPrefix() + "(AVA) stringwidth";
    // All programs go to Ghostscript in one call. The results are read back with the single index
    // i, so the loops below must go through the lists in the order they are added here: programs,
    // outlines, stringwidth.
    std::vector<std::string> all, gs;
    for (const char *p : programs)
        all.push_back(nimbusPrefix() + p);
    for (const char *p : outlines)
        all.push_back(nimbusPrefix() + p + " [ {(m)} {(l)} {(c)} {(z)} pathforall ]");
    all.push_back(program);
    ASSERT_TRUE(velmotest::gsResults(all, &gs, reads));
    size_t i = 0;
    for (const char *p : programs) {
        // Ghostscript's path box comes from its device path (1/256 units).
        expectClose(velmotest::psResult(all[i]), gs[i], 0.01, p);
        ++i;
    }
    for (const char *p : outlines) {
        // Ghostscript hints its outlines and keeps them in 1/256 device units
        // (our numbers come with cvs's digits): within 0.03 at 10 points.
        expectClose(walked(velmotest::psResult(all[i])), walked(gs[i]), 0.03, p);
        ++i;
    }
    // This one isn't compared with Ghostscript directly, because y differs on purpose. The width
    // is 2001 units, 20.01 at 10 points, in both; y is 0 there and 1000 * 0.01 = 10 here.
    expectClose(gs[i], "20.01 0.0", 0.01, program);
    EXPECT_EQ(velmotest::psResult(program), "20.01 10.0");
}

TEST(PSText, TypeThreeMeasuringRestoresTheState)
{
    FontInterp in;
    // A BuildChar without setcachedevice measures the width declared last:
    // 1 (the start value) before any, then the one of the glyph before.
    in.fresh("/N 8 dict dup begin /FontType 3 def /FontMatrix [1 0 0 1 0 0] def /FontBBox [0 0 1 1] def "
             "/Encoding StandardEncoding def /BuildChar { pop pop 0 0 moveto 5 0 lineto 5 5 lineto fill } def "
             "end definefont pop " + Type3);
    // This has to be the first glyph measured in this interpreter, since the start value of 1
    // lasts only until some glyph declares a width.
    EXPECT_EQ(in.fresh("/N findfont setfont (A) stringwidth pop"), "1.0");
    // T3 declares 500, which its matrix of 0.001 turns into 0.5. N declares nothing and takes over
    // the 500, and with its identity matrix that stays 500.
    EXPECT_EQ(in.fresh("/T3 findfont setfont (A) stringwidth pop /N findfont setfont (A) stringwidth pop"),
              "0.5 500.0");
    // The path, the current point and the CTM are as before, and fill paints
    // again afterwards.
    fills().clear();
    // N's BuildChar does its own moveto, lineto and fill, so measuring it would spoil the path and
    // paint a triangle if the state weren't kept apart.
    EXPECT_EQ(in.fresh("/N findfont setfont 2 2 scale 1 1 moveto 3 1 lineto (A) stringwidth pop pop "
                       "currentpoint matrix currentmatrix fill"),
              "3.0 1.0 [2.0 0.0 0.0 2.0 0.0 0.0]");
    // Only the path made before stringwidth is in the log, in device coordinates: scaled by 2, 1 1
    // becomes 2 2 and 3 1 becomes 6 2. The fill inside BuildChar left no entry.
    EXPECT_EQ(fills(), "m 2 2\nl 6 2\n");
    PS_Clear_Oper(in);
}

} // namespace test_psfont
} // namespace
