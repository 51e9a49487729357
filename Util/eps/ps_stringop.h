// String operators: string, anchorsearch, search, token. Search results are
// new strings holding copies of the text.
#pragma once

#include "ps_item.h"

PS_Item *PS_Function_string(PS_Environment *Environment);
PS_Item *PS_Function_anchorsearch(PS_Environment *Environment);
PS_Item *PS_Function_search(PS_Environment *Environment);
// One token with the scanner: from a string the rest (a view on the same
// body), the token and true; from a file the token and true; false at the
// end of the text.
PS_Item *PS_Function_token(PS_Environment *Environment);
