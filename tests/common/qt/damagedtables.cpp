/*
 * Swaps the bytes of one table in an open font for damaged ones and checks that the node tree
 * passes them through untouched. The font is a temporary copy, which is also the file saved over
 * and read back at the end.
 */
#include "damagedtables.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <cstring>

#include "fonttables.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotftabnode.h"
#include "ttutil.h"

namespace velmotest {

void expectDamagedCopyStaysRaw(const std::string &source, const std::string &as, const char *tag,
                               const std::string &bytes)
{
    SCOPED_TRACE(std::string(tag) + " of " + std::to_string(bytes.size()) + " bytes");
    const QString path = QString::fromStdString(copyToTemp(source, "damaged-" + as));
    QZYNffOTF f(path, 0);
    QZYNffOTFMainNode *m = f.mainNode(0);
    // The output of this first walk is dropped, so the log searched below covers only what follows
    // the swap.
    captureOut([&] { m->childNodes(3); });
    SfntDirEntryPtr e = nullptr;
    ASSERT_TRUE(SfntGetTabPtr(m->fontData(), uint32_t(strToInt32(tag)), &e));
    // At least one byte is requested because malloc(0) may return null. The buffer comes from
    // malloc to match the free() used on the table memory it replaces.
    uint8_t *copy = static_cast<uint8_t *>(std::malloc(bytes.size() ? bytes.size() : 1));
    std::memcpy(copy, bytes.data(), bytes.size());
    std::free(e->ExtTable);
    e->ExtTable = copy;
    e->length = uint32_t(bytes.size());
    QZYNffOTFTabNode *t = qobject_cast<QZYNffOTFTabNode *>(m->getChildNode(QZYNffOTFMainNode::tableNodeName(e->tag)));
    ASSERT_NE(t, nullptr);
    const std::string log = captureOut([&] {
        EXPECT_TRUE(t->childNodes(3).isEmpty());
        t->forceSave();
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_NE(log.find("[ERROR] Extern to intern conversion of '" + std::string(tag) + "' table failed"),
              std::string::npos)
        << log;
    EXPECT_TRUE(fontTables(path.toStdString(), 0).at(tag) == bytes);
}

void expectDamagedTableStaysRaw(const std::string &font, const char *tag, const std::string &bytes)
{
    expectDamagedCopyStaysRaw(fontPath(font), font, tag, bytes);
}

} // namespace velmotest
