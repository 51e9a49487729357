// The checks every Qt test program makes besides its own (tests/qtmain): a
// SIGNAL/SLOT connection that fails fails the running test, and so does a
// failed check of an item model under QAbstractItemModelTester. The failures
// are caught here with GoogleTest's own reporter, so this program passes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "modelcheck.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_qtchecks {

namespace {

// The failures that f reports, instead of failing this test.
std::vector<std::string> failuresOf(const std::function<void()> &f)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        f();
    }
    std::vector<std::string> out;
    for (int i = 0; i < results.size(); ++i)
        out.push_back(results.GetTestPartResult(i).message());
    return out;
}

// A list of three rows whose rowCount() forgets the parent, so every row
// claims three children that do not exist: QAbstractItemModelTester finds it.
class RowsEverywhere : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex & = QModelIndex()) const override { return 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    }
};

// The same list with rowCount() as a flat model has it.
class ThreeRows : public RowsEverywhere
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
};

} // namespace

TEST(QtChecks, FailedConnectionsFailTheRunningTest)
{
    QObject a, b;
    QTimer timer;
    struct Case
    {
        const char *what;
        std::function<bool()> make;
        const char *message;
    } cases[] = {
        {"misspelt signal", [&] { return bool(QObject::connect(&a, SIGNAL(destroyd()), &b, SLOT(deleteLater()))); },
         "QObject::connect: No such signal QObject::destroyd()"},
        {"misspelt slot", [&] { return bool(QObject::connect(&a, SIGNAL(destroyed()), &b, SLOT(deleteLatr()))); },
         "QObject::connect: No such slot QObject::deleteLatr()"},
        {"signal of another class", [&] { return bool(QObject::connect(&a, SIGNAL(timeout()), &timer, SLOT(stop()))); },
         "QObject::connect: No such signal QObject::timeout()"},
        {"arguments that do not match",
         [&] { return bool(QObject::connect(&timer, SIGNAL(timeout()), &timer, SLOT(start(int)))); },
         "QObject::connect: Incompatible sender/receiver arguments"},
        {"no sender", [&] { return bool(QObject::connect(nullptr, SIGNAL(destroyed()), &b, SLOT(deleteLater()))); },
         "QObject::connect: Cannot connect (nullptr)::destroyed()"},
        {"disconnect of a misspelt signal",
         [&] { return QObject::disconnect(&a, SIGNAL(destroyd()), &b, SLOT(deleteLater())); },
         "QObject::disconnect: No such signal QObject::destroyd()"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bool made = true;
        const std::vector<std::string> failures = failuresOf([&] { made = c.make(); });
        EXPECT_FALSE(made);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(c.message), std::string::npos) << failures[0];
    }
    // Right connections and disconnections fail nothing.
    EXPECT_TRUE(failuresOf([&] {
                    EXPECT_TRUE(QObject::connect(&timer, SIGNAL(timeout()), &b, SLOT(deleteLater())));
                    EXPECT_TRUE(QObject::connect(&a, SIGNAL(objectNameChanged(QString)), &timer, SLOT(stop())));
                    EXPECT_TRUE(QObject::disconnect(&timer, SIGNAL(timeout()), &b, SLOT(deleteLater())));
                    // Disconnecting what was never connected is no fault.
                    EXPECT_FALSE(QObject::disconnect(&timer, SIGNAL(timeout()), &b, SLOT(deleteLater())));
                }).empty());
}

TEST(QtChecks, AFailedItemModelCheckFailsTheRunningTest)
{
    RowsEverywhere bad;
    const std::vector<std::string> failures = failuresOf([&] { const auto tester = velmotest::checkModel(&bad); });
    ASSERT_FALSE(failures.empty());
    for (const std::string &f : failures)
        EXPECT_NE(f.find("FAIL!"), std::string::npos) << f;
    ThreeRows good;
    EXPECT_TRUE(failuresOf([&] { const auto tester = velmotest::checkModel(&good); }).empty());
}

TEST(QtChecks, OtherWarningsFailNothing)
{
    EXPECT_TRUE(failuresOf([] {
                    qWarning("QObject: a warning that names no connection");
                    qWarning("FAIL! outside the model tester's category");
                }).empty());
}

} // namespace test_qtchecks
} // namespace
