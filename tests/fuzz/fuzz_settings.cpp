// The settings file's check against the reader it guards: the input is a
// settings file; the check (LIB_Conf_Mend, as the settings store runs it
// before the settings object reads a file) gives the text it lets through,
// which must check sound, and then Qt's own reader reads that text from a
// file as the store's settings object does and decodes every value. A value
// the check let through that Qt's reader cannot decode within the bytes
// there (a claimed length it allocates: std::bad_alloc, or under the
// sanitizers an allocation beyond their limit) ends the run. Qt's reader
// also finds no more keys than the check counted key lines.
//
// Each input is read from a file of its own: Qt keeps the files it read
// in a cache by path and reads one again only when its time or size
// changed, so an input written where an earlier one was, in the same
// moment and of the same size, would be read as that earlier input's keys.
#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fuzz_scratch.h"
#include "lib_conf.h"

namespace {

// The file the reader reads: a new one for each input, in the process's
// scratch folder.
std::string textPath()
{
    static fuzzscratch::Folder folder("velmo-fuzz-settings");
    static unsigned long long inputs = 0;
    return folder.path() + "/settings" + std::to_string(++inputs) + ".conf";
}

// Touches what a value holds, as the store's readers do.
void use(const QVariant &v, int depth)
{
    if (depth > 64)
        return;
    switch (v.userType()) {
    case QMetaType::QVariantList:
        for (const QVariant &item : v.toList())
            use(item, depth + 1);
        break;
    case QMetaType::QVariantMap: {
        const QVariantMap m = v.toMap();
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            use(it.value(), depth + 1);
        break;
    }
    default:
        (void)v.toString();
        (void)v.toByteArray();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LIB_Conf_Limits limits;
    limits.Max_Keys = 64;
    const LIB_Conf_Mended m = LIB_Conf_Mend(reinterpret_cast<const char *>(data), size, false, limits);
    const LIB_Conf_Result again = LIB_Conf_Check(m.Text.data(), m.Text.size(), false, limits);
    if (!again.Sound())
        abort();
    const std::string path = textPath();
    FILE *fp = std::fopen(path.c_str(), "wb");
    if (!fp)
        return 0;
    std::fwrite(m.Text.data(), 1, m.Text.size(), fp);
    std::fclose(fp);
    {
        QSettings s(QString::fromLocal8Bit(path.c_str()), QSettings::IniFormat);
        const QStringList keys = s.allKeys();
        if (size_t(keys.size()) > again.Keys)
            abort();
        for (const QString &k : keys)
            use(s.value(k), 0);
    }
    unlink(path.c_str());
    return 0;
}
