/*
 * Puts a collector in place of the current message sink and the old sink back on destruction, so
 * nested instances must end in the reverse order of their construction.
 */
#include "libmessages.h"

namespace velmotest {

namespace {
void collect(void *ctx, int16_t status, uint32_t offset, const char *text)
{
    LibMessages *m = static_cast<LibMessages *>(ctx);
    (status == kTTErrorText ? m->errors : m->text) += text;
    // A syntax error sent without an offset lands in marked.
    if (status == TT_SYNTAX_ERR && offset != kTTNoOffset)
        m->failedAt.push_back(offset);
    else if (status != 0 && status != kTTErrorText)
        m->marked.emplace_back(status, offset);
}
} // namespace

LibMessages::LibMessages() { old = ttSetMessageSink({collect, this}); }

LibMessages::~LibMessages() { ttSetMessageSink(old); }

std::string LibMessages::take()
{
    std::string t;
    t.swap(text);
    return t;
}

} // namespace velmotest
