// File operators. Files are only read. In import mode (an EPS file is
// outside input) deletefile, renamefile, file with "w", and run, file and
// status of any name but the imported file raise "invalidfileaccess", which
// stops the run; nothing is deleted, renamed, opened or probed.
#pragma once

#include "ps_item.h"

PS_Item *PS_Function_epsfrun(PS_Environment *Environment);
PS_Item *PS_Function_file(PS_Environment *Environment);
PS_Item *PS_Function_closefile(PS_Environment *Environment);
PS_Item *PS_Function_deletefile(PS_Environment *Environment);
PS_Item *PS_Function_renamefile(PS_Environment *Environment);
PS_Item *PS_Function_read(PS_Environment *Environment);
PS_Item *PS_Function_write(PS_Environment *Environment);
PS_Item *PS_Function_readhexstring(PS_Environment *Environment);
PS_Item *PS_Function_writehexstring(PS_Environment *Environment);
PS_Item *PS_Function_readstring(PS_Environment *Environment);
PS_Item *PS_Function_writestring(PS_Environment *Environment);
PS_Item *PS_Function_readline(PS_Environment *Environment);
PS_Item *PS_Function_bytesavailable(PS_Environment *Environment);
PS_Item *PS_Function_flushfile(PS_Environment *Environment);
PS_Item *PS_Function_resetfile(PS_Environment *Environment);
PS_Item *PS_Function_status(PS_Environment *Environment);
PS_Item *PS_Function_run(PS_Environment *Environment);
PS_Item *PS_Function_currentfile(PS_Environment *Environment);
