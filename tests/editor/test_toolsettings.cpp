// The glyph editor's tool records in the settings file: a file written the
// way the tools have always written it is read and written back unchanged,
// and a file edited into garbage (text in numbers, NaN, infinities, numbers
// too large for their field, negative where the field is unsigned, whole
// number fields given fractions, lists and points where numbers belong)
// leaves every tool at its defaults, its page showing them and nothing its
// validators refuse.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPoint>
#include <QSettings>
#include <QStringList>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "glyphwindowfixture.h"
#include "qzynfffunccharsimpletool.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_toolsettings {

using namespace velmotest;
using glyphwindow::Window;

namespace {

// What a key holds, for the garbage that does not fit it.
enum Kind {
    Flags,      // switches packed into an int: any int fits
    Float,      // a float field (validator of floats)
    Double,     // a double field
    Whole,      // a signed 32-bit whole number
    Unsigned16, // 0 to 65535
    Byte,       // 0 to 255
    Signed16,   // -32768 to 32767
};

struct Key
{
    QString path;  // after "/function/"
    Kind kind;
};

std::vector<Key> toolKeys()
{
    std::vector<Key> k;
    auto add = [&k](const QString &p, Kind kind) { k.push_back({p, kind}); };
    add("grid/flags", Flags);
    for (const char *f : {"grid/xdist", "grid/ydist", "grid/xnum", "grid/ynum"})
        add(f, Unsigned16);
    add("channelize/tolerance", Float);
    add("channelize/angle", Float);
    add("bkg/flags", Flags);
    for (int i = 0; i < 5; ++i) {
        add(QString("bkg/xoff%1").arg(i), Whole);
        add(QString("bkg/yoff%1").arg(i), Whole);
    }
    for (const char *f : {"cn/contour1x", "cn/contour1y", "cn/contour2x", "cn/contour2y", "cn/contour3x",
                          "cn/contour3y", "cn/factor_x", "cn/factor_y"})
        add(f, Float);
    add("cn/flags", Flags);
    add("construct/shape", Whole);
    add("construct/poly", Byte);
    add("construct/star", Byte);
    add("csq/mode", Whole);
    add("crop/mode", Whole);
    add("fold/mode", Whole);
    add("hl/mode", Whole);
    add("sor/mode", Whole);
    add("tdiscon/overlap", Float);
    add("idiscon/overlap", Float);
    add("italic/angle", Double);
    add("improve/flags", Flags);
    for (const char *f : {"maxshiftext", "maxareatiny", "maxdevalign", "maxdistdblp", "maxdistdblc", "chantol",
                          "mindeviflct", "fitctol"})
        add(QString("improve/") + f, Float);
    for (const char *f : {"outroc", "outric", "outminang", "outmaxang", "innroc", "innric", "innminang",
                          "innmaxang", "dblmindist", "dblmaxdist", "dbloverhang", "dblfactor"})
        add(QString("rounding/") + f, Float);
    for (const char *f : {"measure/x1", "measure/y1", "measure/x2", "measure/y2"})
        add(f, Float);
    add("merge/flags", Flags);
    for (const char *f : {"merge/yoff", "merge/xpos", "merge/ypos"})
        add(f, Signed16);
    add("shift/arrowbase", Byte);
    add("shift/flags", Flags);
    add("edit/shiftpastex", Double);
    add("edit/shiftpastey", Double);
    add("stemadjust/type", Whole);
    for (const char *block : {"rel", "abs", "fix"})
        for (const char *f : {"hstraight", "vstraight", "hcurve", "vcurve", "dstraight"})
            add(QString("stemadjust/%1/%2").arg(block, f), QString(block) == "rel" ? Whole : Signed16);
    add("gladjust/flags", Flags);
    add("gl/flags", Flags);
    for (int i = 0; i < 8; ++i) {
        add(QString("gl/hline%1").arg(i), Whole);
        add(QString("gl/vline%1").arg(i), Whole);
    }
    for (const char *f : {"gl/emsize", "gl/emoffs", "gl/frame"})
        add(f, Whole);
    add("gl/angle", Float);
    for (const char *f : {"interpol/fx", "interpol/fy", "interpol/dx", "interpol/dy", "interpol/bodysize"})
        add(f, Whole);
    add("interpol/flags", Flags);
    return k;
}

// Values no field takes, then those that the key's kind does not take.
std::vector<QVariant> garbageFor(const Key &k)
{
    std::vector<QVariant> g = {QString("abc"),
                               QString("12abc"),
                               QString(),
                               QString("nan"),
                               QString("inf"),
                               QString("-inf"),
                               QString("1e999"),
                               QVariant(std::nan("")),
                               QVariant(-HUGE_VAL),
                               QVariant(QStringList{"1", "2"}),
                               QVariant(QPoint(3, 4)),
                               QVariant(true)};
    auto more = [&g](std::initializer_list<QVariant> l) { g.insert(g.end(), l); };
    if (k.kind != Float && k.kind != Double)
        more({QString("1.5"), QVariant(2.25), QString("2147483648"), QString("-2147483649"), QString("1e10")});
    if (k.kind == Float)
        more({QString("1e39"), QString("-3.5e38"), QVariant(1e300)});
    if (k.kind == Unsigned16)
        more({QString("-1"), QString("65536"), QVariant(100000)});
    if (k.kind == Byte)
        more({QString("-1"), QString("256"), QVariant(-5)});
    if (k.kind == Signed16)
        more({QString("-32769"), QString("32768"), QVariant(-99999)});
    return g;
}

// The window's tools with an action, each made the active tool in turn (its
// page the one shown).
std::vector<QZYNffFuncCharSimpleTool *> openEveryTool(Window &w)
{
    std::vector<QZYNffFuncCharSimpleTool *> tools;
    for (QZYNEditorFunction *f : w.window->editor()->functions()) {
        auto *t = qobject_cast<QZYNffFuncCharSimpleTool *>(f);
        if (!t || !t->toolAction() || !t->toolAction()->isCheckable())
            continue;
        tools.push_back(t);
        if (!t->toolAction()->isChecked() && t->toolAction()->isEnabled())
            t->toolAction()->trigger();
        QApplication::processEvents();
    }
    return tools;
}

// What the window shows in its line edits and buttons, in a fixed order;
// failures for any text its validator refuses.
std::vector<std::string> shown(Window &w)
{
    std::vector<std::string> s;
    for (QLineEdit *e : w.window->findChildren<QLineEdit *>()) {
        QString text = e->text();
        s.push_back(e->objectName().toStdString() + "=" + text.toStdString());
        if (const QValidator *v = e->validator()) {
            int pos = 0;
            if (!text.isEmpty())
                EXPECT_EQ(v->validate(text, pos), QValidator::Acceptable)
                    << e->objectName().toStdString() << " shows \"" << e->text().toStdString() << "\"";
        }
    }
    for (QAbstractButton *b : w.window->findChildren<QAbstractButton *>())
        if (b->isCheckable())
            s.push_back(b->objectName().toStdString() + (b->isChecked() ? " on" : " off"));
    return s;
}

// The entries where two views of the window differ, "" when none do.
std::string differences(const std::vector<std::string> &now, const std::vector<std::string> &want)
{
    if (now.size() != want.size())
        return std::to_string(now.size()) + " entries instead of " + std::to_string(want.size());
    std::string d;
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i] != want[i])
            d += now[i] + " instead of " + want[i] + "; ";
    return d;
}

// The tools' shown pages after each was opened in a window over DejaVuSans' 'A'.
std::vector<std::string> openAndShow()
{
    Window w("DejaVuSans.ttf", 36);
    const std::vector<QZYNffFuncCharSimpleTool *> tools = openEveryTool(w);
    EXPECT_GE(tools.size(), 20u);
    return shown(w);
}

// Every tool record key with its value, as read from the file.
std::map<QString, QVariant> storedToolRecords()
{
    uSet.flushSettings();
    std::map<QString, QVariant> m;
    QSettings s;
    s.beginGroup("function");
    for (const QString &k : s.allKeys())
        m[k] = s.value(k);
    return m;
}

} // namespace

TEST(ToolSettings, GarbageInEveryToolKeyLeavesTheDefaults)
{
    isolateSettings();
    const std::vector<std::string> defaults = openAndShow();
    ASSERT_FALSE(defaults.empty());
    const std::vector<Key> keys = toolKeys();
    size_t rounds = 0;
    for (const Key &k : keys)
        rounds = std::max(rounds, garbageFor(k).size());
    // Each round gives every key another garbage value, so that each key
    // meets each of its own and the keys' values differ within a round.
    for (size_t r = 0; r < rounds; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        isolateSettings();
        {
            QSettings s;
            for (size_t i = 0; i < keys.size(); ++i) {
                const std::vector<QVariant> g = garbageFor(keys[i]);
                s.setValue(QZYNSettingsKeys::functionKey(keys[i].path), g[(r + i) % g.size()]);
            }
        }
        EXPECT_EQ(differences(openAndShow(), defaults), "");
        // Closing the window wrote the tools' records back under the keys
        // they have always had: numbers all.
        QStringList written;
        for (const auto &[key, value] : storedToolRecords()) {
            written << key;
            double x = 0;
            EXPECT_TRUE(QZYNSettings::storedNumber(value, x)) << key.toStdString();
        }
        QStringList all;
        for (const Key &k : keys)
            all << k.path;
        written.sort();
        all.sort();
        EXPECT_EQ(written.join(' ').toStdString(), all.join(' ').toStdString());
    }
}

TEST(ToolSettings, ValuesWrittenTheOldWayReadAndWrittenBackUnchanged)
{
    isolateSettings();
    const std::vector<std::string> defaults = openAndShow();
    isolateSettings();
    // The value types each tool has always stored: ints, floats and doubles.
    const std::vector<std::pair<QString, QVariant>> written = {
        {"grid/flags", 5},
        {"grid/xdist", 300},
        {"grid/ydist", 450},
        {"grid/xnum", 8},
        {"grid/ynum", 12},
        {"rounding/outroc", 120.5f},
        {"rounding/outric", 150.0f},
        {"rounding/dblmaxdist", 4500.0f},
        {"rounding/dblfactor", 0.75f},
        {"shift/arrowbase", 7},
        {"shift/flags", 2},
        {"edit/shiftpastex", 2500.0},
        {"edit/shiftpastey", -750.0},
        {"measure/x1", 7500.0f},
        {"measure/y1", -3750.0f},
        {"bkg/flags", 8 | 2},
        {"bkg/xoff2", -1200},
        {"bkg/yoff2", 600},
        {"stemadjust/type", 1},
        {"stemadjust/abs/hcurve", 900},
        {"stemadjust/rel/vstraight", 110},
        {"merge/flags", 0x13},
        {"merge/yoff", -450},
        {"construct/shape", 4},
        {"construct/poly", 9},
        {"construct/star", 12},
        {"gl/hline3", 10500},
        {"gl/angle", 12.5f},
        {"italic/angle", -8.25},
        {"cn/factor_x", 1.5f},
        {"interpol/bodysize", 2048},
    };
    {
        QSettings s;
        for (const auto &[path, value] : written)
            s.setValue(QZYNSettingsKeys::functionKey(path), value);
    }
    {
        Window w("DejaVuSans.ttf", 36);
        openEveryTool(w);
        // The pages show what was read.
        EXPECT_NE(differences(shown(w), defaults), "");
        // The grid page shows the distances for DejaVuSans' 2048 units.
        auto *xdist = w.window->findChild<QLineEdit *>("m_xdist_edit");
        ASSERT_NE(xdist, nullptr);
        EXPECT_EQ(xdist->text(), "41");  // 300 * 2048 / 15000
    }
    const std::map<QString, QVariant> back = storedToolRecords();
    for (const auto &[path, value] : written) {
        SCOPED_TRACE(path.toStdString());
        const auto it = back.find(path);
        ASSERT_NE(it, back.end());
        EXPECT_EQ(it->second, value);
        EXPECT_EQ(it->second.userType() == QMetaType::Float, value.userType() == QMetaType::Float);
    }
}

} // namespace test_toolsettings
} // namespace
