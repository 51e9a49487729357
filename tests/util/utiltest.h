// Shared pieces of the geometry library tests: a fixture that checks the
// memory-zone counters end where they began, and a capture of the library's
// output sink.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "util_out.h"
#include "vm_util.h"

template <class Base = ::testing::Test> class VMBalancedT : public Base
{
protected:
    void SetUp() override { startSize_ = Memory_Size; }
    void TearDown() override { EXPECT_EQ(Memory_Size, startSize_) << "blocks of the zones left over"; }

private:
    int64_t startSize_ = 0;
};
using VMBalanced = VMBalancedT<>;

// Collects what the library writes while it lives.
class OutputCapture
{
public:
    OutputCapture() { old_ = utilSetOutputSink({&OutputCapture::collect, &text_}); }
    ~OutputCapture() { utilSetOutputSink(old_); }
    std::string take()
    {
        std::string t;
        t.swap(text_);
        return t;
    }

private:
    static void collect(void *ctx, const char *text) { static_cast<std::string *>(ctx)->append(text); }
    std::string text_;
    UtilOutputSink old_;
};
