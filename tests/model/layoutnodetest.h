// Helpers of the layout table node tests: the values and index lists that
// layout nodes show (font copies and nodes by path: qttesthelpers.h).
#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "qttesthelpers.h"
#include "fonttables.h"
#include "qzynffotf.h"
#include "qzynfflayoutlists.h"
#include "qzynffvalue.h"

namespace velmotest {

inline QByteArray mainPath(const std::string &font)
{
    return font.find(".ttc") != std::string::npos ? QByteArray("/TTC/OTF1") : QByteArray("/OTF");
}

inline QString text(QZYNffNode *list, const char *name)
{
    QZYNffValue *v = list->getChildNode<QZYNffValue>(name);
    return v ? v->value() : QString("none");
}

inline int number(QZYNffNode *list, const char *name)
{
    QZYNffValue *v = list->getChildNode<QZYNffValue>(name);
    return v ? v->inumber() : -1;
}

inline std::string indices(QZYNffLayoutIndexList *l)
{
    std::string out;
    for (unsigned i = 0; i < l->count(); ++i) {
        l->load(i);
        out += (i ? "," : "") + std::to_string(number(l, l->elementName()));
    }
    return out;
}

// Tags as fontTools prints them: trailing blanks kept.
inline std::string tag(QZYNffNode *list, const char *name)
{
    const uint32_t t = uint32_t(number(list, name));
    return std::string{char(t >> 24), char(t >> 16), char(t >> 8), char(t)};
}

// The fonts and tables the layout node tests compare with fontTools.
inline const std::vector<FontTable> &layoutFontTables()
{
    static const std::vector<FontTable> tables = {
        {"DejaVuSans.ttf", "GSUB"}, {"DejaVuSans.ttf", "GPOS"},          {"FreeSerif.otf", "GSUB"},
        {"FreeSerif.otf", "GPOS"},  {"NotoSansCJK-Regular.ttc", "GSUB"}, {"NotoSansCJK-Regular.ttc", "GPOS"}};
    return tables;
}

// Equal line lists, the first difference reported with its index.
inline void expectSameLines(const std::vector<std::string> &ours, const std::vector<std::string> &theirs)
{
    EXPECT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size() && i < theirs.size(); ++i)
        ASSERT_EQ(ours[i], theirs[i]) << i;
}

// The lines of a text, empty ones left out.
inline std::vector<std::string> textLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

} // namespace velmotest
