// Short EPS files that cannot finish: each repeats an operator whose work
// grows with the bytes, elements or segments it touches (allocation, copy,
// comparison, search, scanning, dictionary and path walks, saved states),
// or loops cheaply without end. The EPS import must end each of them with
// "limitcheck" (a spent budget) well within 2 s. Shared by the import's
// table test and its benchmark (tests/bench/bench_epshostile.cpp).
#pragma once

#include <string>
#include <vector>

namespace velmotest {

struct HostileEps {
    const char *Name;
    std::string Text;
};

inline std::vector<HostileEps> hostileEpsFiles()
{
    const std::string head = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\n";
    // Two strings of 65,000 bytes, the second of "a"s but its last byte.
    const std::string strings = "/a 65000 string def /b 65000 string def\n";
    const std::string letters = "/a 65000 string def 0 1 64999 { a exch 97 put } for\n"
                                "/b 32000 string def 0 1 31998 { b exch 97 put } for\n";
    // A current path of 10,000 segments.
    const std::string path = "newpath 0 0 moveto 10000 { 1 0 rlineto } repeat\n";
    const std::string curves = "newpath 0 0 moveto 3000 { 1 1 2 1 3 0 rcurveto } repeat\n";
    // A dictionary of 65,535 entries under integer keys, current.
    const std::string full = "/d 65535 dict def d begin 0 1 65534 { dup def } for\n";
    // A procedure that holds itself twice, 30 levels deep.
    const std::string dag = "/p { 1 } def 30 { /p [ /p load /p load ] cvx def } repeat\n";
    std::vector<HostileEps> v = {
        {"dict", "{ 65535 dict pop } loop\n"},
        {"array", "{ 65535 array pop } loop\n"},
        {"string", "{ 65534 string pop } loop\n"},
        {"copy", strings + "{ a b copy pop } loop\n"},
        {"search", letters + "{ a b search pop pop } loop\n"},
        {"anchorsearch", letters + "{ a a anchorsearch pop pop pop } loop\n"},
        {"eq", strings + "{ a b eq pop } loop\n"},
        {"ne", strings + "{ a b ne pop } loop\n"},
        {"putinterval", strings + "{ a 0 b putinterval } loop\n"},
        {"getinterval", strings + "{ a 0 65000 getinterval pop } loop\n"},
        {"token", strings + "{ a token { pop pop } if } loop\n"},
        {"tokenname", letters + "{ a token pop pop pop } loop\n"},
        {"cvn", letters + "{ a cvn pop } loop\n"},
        {"cvs", letters + "{ a a cvs pop } loop\n"},
        {"gsave", path + "{ gsave grestore } loop\n"},
        {"flattenpath", path + "{ flattenpath } loop\n"},
        {"flattencurves", curves + "{ gsave flattenpath grestore } loop\n"},
        {"pathbbox", path + "{ pathbbox pop pop pop pop } loop\n"},
        {"save", path + "{ save restore } loop\n"},
        {"clip", path + "{ clip } loop\n"},
        {"reversepath", path + "{ reversepath } loop\n"},
        {"pathforall", path + "{ {pop pop} {pop pop} {} {} pathforall } loop\n"},
        {"known", full + "{ currentdict /nosuch known pop } loop\n"},
        {"where", full + "{ /nosuch where pop } loop\n"},
        {"lookup", full + "/x 1 def { x pop } loop\n"},
        {"dictforall", "/e 65535 dict def { e { pop pop } forall } loop\n"},
        {"dictcopy", full + "end /f 65535 dict def { d f copy pop } loop\n"},
        {"bind", dag + "{ /p load bind pop } loop\n"},
        {"equals", dag + "{ /p load == } loop\n"},
        {"cvsarray", dag + "{ /p load 100 string cvs pop } loop\n"},
        {"counttomark", "mark 1990 { 0 } repeat { counttomark pop } loop\n"},
        {"roll", "1990 { 0 } repeat { 1990 1 roll } loop\n"},
        {"stackcopy", "999 { 0 } repeat { 999 copy 999 { pop } repeat } loop\n"},
        {"aload", "/q 1998 array def { q aload pop clear } loop\n"},
        {"astore", "/q 1998 array def { 1998 { 0 } repeat q astore pop } loop\n"},
        {"arrayput", "/q 65535 array def { 0 1 65534 { q exch 0 put } for } loop\n"},
        {"pstack", "1990 { (abc) } repeat { pstack } loop\n"},
        {"arc", "{ newpath 0 0 10 0 1e9 arc fill } loop\n"},
        {"emptyloop", "{} loop\n"},
        {"for", "0 1 2147483647 { pop } for\n"},
        {"showpage", "{ showpage } loop\n"},
        {"image", "{ 1 65535 1 [1 0 0 1 0 0] { (a) } image } loop\n"},
        {"begin", "{ 65535 dict begin } loop\n"},
        {"exec", "/r { r } def { { r } stopped pop } loop\n"},
    };
    for (HostileEps &h : v)
        h.Text = head + h.Text;
    return v;
}

} // namespace velmotest
