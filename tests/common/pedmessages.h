// The statement parser's messages (pedfeat.h) collected as text: install
// collect() with ped_init; every message piece is appended to text(), the
// last piece of a message with a line feed.
#pragma once
#include <string>

namespace velmotest {

inline std::string &pedMessages()
{
    static std::string text;
    return text;
}

inline int pedCollectMessage(const char *text, int newline)
{
    pedMessages() += text;
    if (newline)
        pedMessages() += "\n";
    return 0;
}

} // namespace velmotest
