// The checks of a status family's one list (util_status.h): every code of
// its table once, each with its name and a text of its own, and the family's
// text function gives that text, never its word for an unlisted code.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "util_status.h"

namespace velmotest {

// unknown: the text function's answer for a code the table does not list;
// sharedTexts: texts that two codes of the family may share.
template <size_t N, typename TextFn>
void expectStatusTable(const UtilStatusEntry (&table)[N], TextFn text, const char *unknown,
                       std::set<std::string> sharedTexts = {})
{
    std::set<int32_t> codes;
    std::set<std::string> names, texts;
    for (const UtilStatusEntry &e : table) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(codes.insert(e.code).second) << "code listed twice: " << e.code;
        EXPECT_TRUE(names.insert(e.name).second);
        ASSERT_NE(e.text, nullptr);
        EXPECT_STRNE(e.text, "");
        EXPECT_STRNE(e.text, unknown);
        if (!sharedTexts.count(e.text)) {
            EXPECT_TRUE(texts.insert(e.text).second) << "text of two codes: " << e.text;
        }
        EXPECT_STREQ(text(e.code), e.text);
    }
}

} // namespace velmotest
