// DSC comments and procedure sets.
#include "ps_dsc.h"

#include <cstdio>
#include <string>

#include "ps_dict.h"
#include "ps_file.h"
#include "ps_init.h"

namespace {

// The line from "%" to its end, the ending character left pending.
void readLine(PS_Environment *Environment, int &Ch, PS_Char_Source GetCh, std::string &Line)
{
    while (Ch != PS_End_Of_Input && Ch != 10 && Ch != 13) {
        if (Line.size() < static_cast<size_t>(PS_Max_Object_Size))
            Line += static_cast<char>(Ch);
        Ch = GetCh(Environment);
    }
}

bool contains(const std::string &Line, const char *Text) { return Line.find(Text) != std::string::npos; }

std::string trim(const std::string &S)
{
    size_t a = S.find_first_not_of(' ');
    if (a == std::string::npos)
        return std::string();
    size_t b = S.find_last_not_of(' ');
    return S.substr(a, b - a + 1);
}

// The text after the first ":" (after the first blank when there is none).
std::string afterColon(const std::string &Line)
{
    size_t p = Line.find(':');
    if (p == std::string::npos)
        p = Line.find(' ');
    return p == std::string::npos ? std::string() : Line.substr(p + 1);
}

std::string underscores(std::string S)
{
    for (char &c : S)
        if (c == ' ')
            c = '_';
    return S;
}

Varying textOf(const std::string &S)
{
    Varying v;
    if (!S.empty())
        v.Append(S.data(), static_cast<int64_t>(S.size()));
    return v;
}

std::string lineOf(PS_Environment *Environment)
{
    const Varying &b = Environment->PS_Scan_Buffer;
    return b.Length() ? std::string(b.Body(), static_cast<size_t>(b.Length())) : std::string();
}

bool knownIn(PS_Item *Dict, const Varying &Name, PS_Item **Value = nullptr)
{
    PS_Item *v = PS_Lookup_Dict_by_Name(Dict, Name);
    if (!v)
        return false;
    if (Value)
        *Value = v;
    else
        v->Ref_Count -= 1; // only asked whether it is there
    return true;
}

void recordLoaded(PS_Environment *Environment, const Varying &Full)
{
    PS_Item *loaded = PS_Create_String_Const(Environment, Varying("Loaded"));
    if (!loaded)
        return;
    PS_Access_Item(loaded);
    PS_Item *err = PS_Define_by_Name(Environment, Environment->PS_Procset_Loaded_Dict, Full, loaded);
    PS_Deaccess_Item(Environment, err);
    PS_Deaccess_Item(Environment, loaded);
}

void runModule(PS_Environment *Environment, PS_Item *Value)
{
    if (Value && Value->Item_Type == PS_TYPE_STRING) {
        PS_Item *err = PS_Load_Module(Environment, PS_Get_String_Value(Value));
        PS_Deaccess_Item(Environment, err);
    }
}

} // namespace

void Read_Procset_Name_Syntax_1(PS_Environment *Environment, Varying &Procset_Name, Varying &Alias_Name)
{
    std::string t = trim(afterColon(lineOf(Environment)));
    size_t sp = t.find(' ');
    Alias_Name = textOf(sp == std::string::npos ? t : t.substr(0, sp));
    Procset_Name = textOf(underscores(t));
}

bool Read_Procset_Name_Syntax_2(PS_Environment *Environment, Varying &Procset_Name, Varying &Alias_Name)
{
    std::string t = trim(afterColon(lineOf(Environment)));
    size_t sp = t.find(' ');
    std::string type = sp == std::string::npos ? std::string() : trim(t.substr(0, sp));
    Procset_Name = "";
    Alias_Name = "";
    if (type != "procset")
        return false;
    std::string rest = trim(t.substr(sp + 1));
    size_t sp2 = rest.find(' ');
    Alias_Name = textOf(sp2 == std::string::npos ? rest : rest.substr(0, sp2));
    Procset_Name = textOf(underscores(rest));
    return true;
}

void Load_Procset(PS_Environment *Environment, const Varying &Procset_Name, const Varying &Alias_Name)
{
    Varying current(Procset_Name);
    for (int round = 0; round < 2; round++) {
        if (knownIn(Environment->PS_Procset_Loaded_Dict, current))
            return;
        PS_Item *module = nullptr;
        if (knownIn(Environment->PS_Procset_Dict, current, &module)) {
            if (current == Alias_Name)
                runModule(Environment, module);
            PS_Deaccess_Item(Environment, module);
            recordLoaded(Environment, Procset_Name);
            return;
        }
        if (current == Alias_Name)
            return;
        current = Alias_Name;
    }
}

void Load_Procset_incl_skip(PS_Environment *Environment, const Varying &Procset_Name, const Varying &Alias_Name,
                            int &Ch, PS_Char_Source GetCh, const Varying &Endstring)
{
    Varying current(Procset_Name);
    for (int round = 0; round < 2; round++) {
        if (knownIn(Environment->PS_Procset_Loaded_Dict, current)) {
            Skip_Procset(Environment, Ch, GetCh, Endstring);
            return;
        }
        PS_Item *module = nullptr;
        if (knownIn(Environment->PS_Procset_Dict, current, &module)) {
            if (current == Alias_Name)
                Skip_Procset(Environment, Ch, GetCh, Endstring);
            runModule(Environment, module);
            PS_Deaccess_Item(Environment, module);
            recordLoaded(Environment, Procset_Name);
            return;
        }
        if (current == Alias_Name)
            return;
        current = Alias_Name;
    }
}

void Skip_Procset(PS_Environment *Environment, int &Ch, PS_Char_Source GetCh, Varying EndString)
{
    std::string end = EndString.Length() ? std::string(EndString.Body(), EndString.Length()) : std::string();
    for (;;) {
        while (Ch != '%' && Ch != PS_End_Of_Input)
            Ch = GetCh(Environment);
        std::string line;
        readLine(Environment, Ch, GetCh, line);
        Environment->PS_Scan_Buffer = textOf(line);
        if ((!end.empty() && contains(line, end.c_str())) || contains(line, "EndProlog") || Ch == PS_End_Of_Input)
            return;
    }
}

PS_Item *PS_EPS_Comments(PS_Environment *Environment, int &Ch, PS_Char_Source GetCh)
{
    std::string line = "%";
    readLine(Environment, Ch, GetCh, line);
    Environment->PS_Scan_Buffer = textOf(line);
    Varying full, alias;
    if (contains(line, "Creator:") || contains(line, "For:") || contains(line, "Title:") ||
        contains(line, "CreationDate:")) {
        // nothing to do
    } else if (contains(line, "BoundingBox:")) {
        float v[4];
        // A box without four numbers (atend) keeps the values it had.
        if (std::sscanf(afterColon(line).c_str(), "%f %f %f %f", &v[0], &v[1], &v[2], &v[3]) == 4) {
            Environment->BoundingBox.X_Min = v[0];
            Environment->BoundingBox.Y_Min = v[1];
            Environment->BoundingBox.X_Max = v[2];
            Environment->BoundingBox.Y_Max = v[3];
        }
    } else if (contains(line, "BeginProcSet")) {
        Read_Procset_Name_Syntax_1(Environment, full, alias);
        Load_Procset_incl_skip(Environment, full, alias, Ch, GetCh, Varying("EndProcSet"));
    } else if (contains(line, "DocumentProcSets")) {
        Read_Procset_Name_Syntax_1(Environment, full, alias);
        Load_Procset(Environment, full, alias);
    } else if (contains(line, "DocumentNeededResources") || contains(line, "DocumentSuppliedResources") ||
               contains(line, "+")) {
        if (Read_Procset_Name_Syntax_2(Environment, full, alias))
            Load_Procset(Environment, full, alias);
    } else if (contains(line, "BeginResource")) {
        if (Read_Procset_Name_Syntax_2(Environment, full, alias))
            Load_Procset_incl_skip(Environment, full, alias, Ch, GetCh, Varying("EndResource"));
    } else if (contains(line, "IncludeResource")) {
        if (Read_Procset_Name_Syntax_2(Environment, full, alias))
            Load_Procset(Environment, full, alias);
    }
    Environment->PS_Scan_Buffer = "";
    return nullptr;
}
