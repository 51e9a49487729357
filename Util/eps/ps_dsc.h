// DSC comments: "%%" lines that set the bounding box and load or skip
// procedure sets (replacement modules named by the procset dictionary).
#pragma once

#include "ps_scan.h"

// Examines one "%%" line (Ch is its second "%"); on return Ch is the
// character that ended the line (or the closing comment line of a skipped
// procset). Raises no error: returns null.
PS_Item *PS_EPS_Comments(PS_Environment *Environment, int &Ch, PS_Char_Source GetCh);
// Names from a "BeginProcSet" or "DocumentProcSets" line of the scan buffer.
void Read_Procset_Name_Syntax_1(PS_Environment *Environment, Varying &Procset_Name, Varying &Alias_Name);
// Names from a resource line; true only for a resource of type procset.
bool Read_Procset_Name_Syntax_2(PS_Environment *Environment, Varying &Procset_Name, Varying &Alias_Name);
void Load_Procset(PS_Environment *Environment, const Varying &Procset_Name, const Varying &Alias_Name);
void Load_Procset_incl_skip(PS_Environment *Environment, const Varying &Procset_Name, const Varying &Alias_Name,
                            int &Ch, PS_Char_Source GetCh, const Varying &Endstring);
void Skip_Procset(PS_Environment *Environment, int &Ch, PS_Char_Source GetCh, Varying EndString);
