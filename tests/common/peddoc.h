// A feature text parsed by the statement parser into a statement list, for
// the tests of the parsed-statement lists: the context, the list, the
// parser's messages and look-ups of names and statements.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "pedfeat.h"
#include "pedmessages.h"

namespace velmotest {

struct PedDoc {
    PedFctx *fcx = nullptr;
    PedStmtList list;
    std::string msgs; // the parser's messages
    explicit PedDoc(const std::string &text)
    {
        ped_init(pedCollectMessage);
        pedMessages().clear();
        PedStmtList_init(&list);
        fcx = ped_ctx_alloc();
        EXPECT_EQ(0, ped_ctx_parse_text(fcx, "t.fea", text.data(), text.size(), &list, ped_stmt_select));
        msgs = pedMessages();
    }
    ~PedDoc()
    {
        PedStmtList_exit(&list);
        ped_ctx_free(&fcx);
    }
    PedDoc(const PedDoc &) = delete;
    PedDoc &operator=(const PedDoc &) = delete;
    SITable *si() { return ped_ctx_strings(fcx); }
    SISid sid(const char *name) { return siSid(si(), name); }
    std::string name(SISid s) { return siString(si(), s); }
    std::string text(uint32_t i)
    {
        const PedStmt &s = list.entries[i];
        return std::string(s.crs.pstr->ptr + s.crs.pos, s.crs.size);
    }
    // The index of the first statement of a kind from `from` whose text
    // begins with prefix.
    uint32_t find(int type, const std::string &prefix, uint32_t from = 0)
    {
        for (uint32_t i = from; i < list.count; ++i)
            if (list.entries[i].type == type && text(i).compare(0, prefix.size(), prefix) == 0)
                return i;
        ADD_FAILURE() << "no statement " << type << " " << prefix;
        return kPedNoIndex;
    }
};

} // namespace velmotest
