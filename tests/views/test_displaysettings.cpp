// The viewers' number settings over a damaged settings file: for each
// number a viewer keeps (the font viewer's zoom and columns, the glyph
// viewers' size and zoom, the kern viewer's size, the bitmap viewer's
// zoom, the comparator's table) and each kind of damage a hand-edited file
// holds (text, a number beyond any field, a negative one, one beyond the
// box's range, a list, a nested list, a date), a new window keeps the
// value it has without the key, and one warning names the key.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSpinBox>
#include <QTabBar>
#include <functional>
#include <memory>

#include "otfbitmapdisplay.h"
#include "otfdiffdisplay.h"
#include "otffontdisplay.h"
#include "otfglyfdisplay.h"
#include "otfkerndisplay.h"
#include "qttesthelpers.h"
#include "qzynffglyfdisplay.h"
#include "qzynsettings.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_displaysettings {

using namespace velmotest;

// A viewer's number: its key, the value a new window shows and the range
// it takes.
struct Field
{
    const char *key;
    std::function<int()> shown;
    std::pair<int, int> range;
};

// W the window, U the form class whose member the box is.
template <class W, class U> Field spinField(const char *key, QSpinBox *U::*box)
{
    W w(nullptr);
    return {key,
            [box] {
                // Read as the window reads when it becomes the active one
                // (some read at their making too).
                W v(nullptr);
                v.settingsIO(QZYNSettings::Read);
                return (static_cast<U &>(v).*box)->value();
            },
            {(static_cast<U &>(w).*box)->minimum(), (static_cast<U &>(w).*box)->maximum()}};
}

std::vector<Field> fields()
{
    return {
        spinField<OTFFontDisplay>("/display/font/zoom", &OTFFontDisplay::m_zoom_spinbox),
        spinField<OTFFontDisplay>("/display/font/split", &OTFFontDisplay::m_split_spinbox),
        spinField<OTFGlyfDisplay>("/display/glyph/ppem", &OTFGlyfDisplay::m_ppem_spinbox),
        spinField<OTFGlyfDisplay>("/display/glyph/zoom", &OTFGlyfDisplay::m_zoom_spinbox),
        spinField<QZYNffGlyfDisplay>("/display/glyph/ppem", &QZYNffGlyfDisplay::m_ppem_spinbox),
        spinField<QZYNffGlyfDisplay>("/display/glyph/zoom", &QZYNffGlyfDisplay::m_zoom_spinbox),
        spinField<OTFKernDisplay>("/display/kern/ppem", &OTFKernDisplay::m_ppem_spinbox),
        spinField<OTFBitmapDisplay>("/display/bitmap/zoom", &OTFBitmapDisplay::m_zoom_spinbox),
        {"/display/otfdiff/itable",
         [] {
             OTFDiffDisplay w;
             return w.m_table_tabbar->currentIndex();
         },
         {0, 7}},
    };
}

int warningsNaming(const QString &key, int from)
{
    int n = 0;
    for (const QString &w : uSet.warnings().mid(from))
        n += w.startsWith("[WARNING] The setting \"" + key + "\" in ");
    return n;
}

class DisplaySettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        viewsApp()->setFiles({});
    }
    NodeDictionary dict;
};

TEST_F(DisplaySettings, EveryViewerNumberKeepsItsValueWithOneWarning)
{
    QStringList list;
    for (int i = 0; i < 2000; ++i)
        list << QString::number(i);
    for (const Field &f : fields()) {
        isolateSettings();
        const int fresh = f.shown();
        const std::pair<int, int> range = f.range;
        const std::pair<const char *, QVariant> cases[] = {
            {"text", QString("hello")},
            {"huge", QString("-99999999999999999999")},
            {"negative", -5},
            {"below", range.first - 1},
            {"above", range.second + 1},
            {"list", list},
            {"nested list", QVariantList{QVariantList{1, 2}, 3}},
            {"date", QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC)},
        };
        for (const auto &c : cases) {
            if (std::string(c.first) == "negative" && range.first <= -5)
                continue;
            SCOPED_TRACE(std::string(f.key) + ", " + c.first);
            isolateSettings();
            uSet.setValue(f.key, c.second);
            uSet.flushSettings(); // read back from the file
            const int before = uSet.warnings().size();
            EXPECT_EQ(f.shown(), fresh);
            EXPECT_EQ(warningsNaming(f.key, before), 1);
        }
        // A value within is taken, without a word.
        isolateSettings();
        const int within = range.first + (range.second > range.first ? 1 : 0);
        uSet.setValue(f.key, within);
        uSet.flushSettings();
        const int before = uSet.warnings().size();
        EXPECT_EQ(f.shown(), within) << f.key;
        EXPECT_EQ(uSet.warnings().size(), before) << f.key;
    }
}

} // namespace test_displaysettings
} // namespace
