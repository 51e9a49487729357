// A started interpreter for the tests of the executor, scanner, files and
// operators: PS_Init without a setup file, output collected from the sink,
// errors recorded by native handlers in errordict (each pops the offending
// command, as the default handler does), and the memory counters checked
// after PS_Delete.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ps_control.h"
#include "ps_dict.h"
#include "ps_dispatch.h"
#include "ps_error.h"
#include "ps_exec.h"
#include "ps_file.h"
#include "ps_init.h"
#include "ps_scan.h"
#include "ps_stack.h"
#include "ps_testenv.h"
#include "psoracle.h"
#include "util_out.h"
#include "vm_util.h"
#include "peers.h"

namespace pstest {

struct Interp {
    PS_Environment *E = nullptr;
    int64_t MemoryAtStart = 0;
    std::string Out;
    UtilOutputSink OldSink{};
    static std::vector<std::string> &errors()
    {
        static std::vector<std::string> e;
        return e;
    }

    // The recording handler: "name:command" (an operator by its name).
    static PS_Item *record(PS_Environment *E)
    {
        PS_Item *top = PS_Pop_Oper(E);
        std::string cmd = !top ? "-"
                          : top->Item_Type == PS_TYPE_OpCode && !top->UU.U9.Proc_Entry
                              ? std::string(PS_OpCode_Error_Name(top->UU.U9.OpCode_Val))
                              : show(top);
        PS_Deaccess_Item(E, top);
        errors().push_back(text(E->PS_Error_Name) + ":" + cmd);
        return nullptr;
    }

    explicit Interp(bool Recording = true)
    {
        MemoryAtStart = Memory_Size;
        OldSink = utilSetOutputSink({collectOutput, &Out});
        PS_Init(E, Varying("/nonexistent-velmo-dir/PS_SETUP.PS"), Varying(""));
        errors().clear();
        if (Recording)
            for (int i = 0; i < PS_Error_Name_Count; i++) {
                PS_Item *op = PS_Create_OpCode_Item(E, PS_Op_User_Defined);
                op->UU.U9.Proc_Entry = record;
                PS_Define_by_Name(E, E->PS_Error_Dict, Varying(PS_Error_Names[i]), op);
            }
    }

    ~Interp()
    {
        PS_Delete(E);
        utilSetOutputSink(OldSink);
        EXPECT_EQ(E, nullptr);
        EXPECT_EQ(Memory_Size, MemoryAtStart) << "bytes still allocated";
    }

    // Runs a program text; returns the operand stack bottom-up followed by
    // " !" and each recorded error.
    std::string run(const std::string &Program)
    {
        errors().clear();
        Varying v;
        if (!Program.empty())
            v.Append(Program.data(), static_cast<int64_t>(Program.size()));
        PS_Item *s = PS_Create_String_Const(E, v);
        s->Attribute = PS_Attr_Executable;
        EXPECT_TRUE(PS_Push_Exec(E, s));
        PS_Execute(E);
        std::string r = stack(E);
        for (const std::string &err : errors())
            r += " !" + err;
        return r;
    }

    // A program run as a file (no length limit), from a clean operand stack.
    std::string runFile(const std::string &Program)
    {
        PS_Clear_Oper(E);
        errors().clear();
        PS_Input_Stream *img = PS_Image_From_Bytes(E, reinterpret_cast<const unsigned char *>(Program.data()),
                                                   static_cast<int64_t>(Program.size()));
        PS_Item *f = PS_Create_Memory_File_Item(E, img, Varying("program"));
        EXPECT_TRUE(PS_Push_Exec(E, f));
        PS_Execute(E);
        std::string r = stack(E);
        for (const std::string &err : errors())
            r += " !" + err;
        return r;
    }

    // The same from a clean operand stack.
    std::string fresh(const std::string &Program)
    {
        PS_Clear_Oper(E);
        return run(Program);
    }

    operator PS_Environment *() const { return E; }
    PS_Environment *operator->() const { return E; }
};

// A program and our result (the operand stack, then " !" and each recorded
// error), run from a clean operand stack.
struct Case {
    const char *program, *result;
};
inline void runCases(Interp &In, std::initializer_list<Case> Cases)
{
    for (const Case &c : Cases)
        EXPECT_EQ(In.fresh(c.program), c.result) << c.program;
    PS_Clear_Oper(In);
}

// Ghostscript's result equals ours for every program (each run after the
// prefix); a skip when Ghostscript is missing.
inline void agree(std::initializer_list<const char *> Programs, const std::string &Prefix = "")
{
    std::string probe;
    if (!velmotest::gsResult("1", &probe)) {
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
        return;
    }
    std::vector<std::string> programs, gs;
    for (const char *p : Programs)
        programs.push_back(Prefix + p);
    ASSERT_TRUE(velmotest::gsResults(programs, &gs));
    for (size_t i = 0; i < programs.size(); ++i)
        EXPECT_EQ(velmotest::psResult(programs[i]), gs[i]) << programs[i].substr(Prefix.size());
}

// The deliberate deviations: our answer is the one given and Ghostscript's
// another, for results or (Output) for what the programs write. Text makes
// the program run from the listed one; Reads are the files Ghostscript may
// read.
struct Differ {
    const char *program, *ours;
};
inline void deviate(std::initializer_list<Differ> Differs, bool Output = false,
                    std::function<std::string(const char *)> Text = {}, const std::vector<std::string> &Reads = {})
{
    std::string probe;
    if (!velmotest::gsResult("1", &probe)) {
        VELMO_SKIP_WITHOUT_PEER("Ghostscript missing");
        return;
    }
    std::vector<std::string> programs, gs;
    for (const Differ &d : Differs)
        programs.push_back(Text ? Text(d.program) : d.program);
    ASSERT_TRUE(Output ? velmotest::gsOutputs(programs, &gs) : velmotest::gsResults(programs, &gs, Reads));
    size_t i = 0;
    for (const Differ &d : Differs) {
        const std::string &program = programs[i];
        EXPECT_EQ(Output ? velmotest::psOutput(program) : velmotest::psResult(program), d.ours) << program;
        EXPECT_NE(gs[i++], d.ours) << program;
    }
}

} // namespace pstest
