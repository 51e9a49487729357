// The Qt road of whole-file writing (QZYNSaveFile over the library's
// beside-file writer): a stream's text put in place on commit with the
// target's mode, a cancelled or failed write that leaves the target and
// nothing beside it, and the failure's words.
#include <gtest/gtest.h>

#include <QDir>
#include <QTextStream>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "lib_save.h"
#include "qzynsavefile.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_savefile {

namespace {

QStringList entries(const std::string &dir)
{
    return QDir(QString::fromStdString(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

ssize_t noSpace(int, const void *, size_t)
{
    errno = ENOSPC;
    return -1;
}

TEST(SaveFile, TextStreamCommittedWithTheTargetsMode)
{
    const std::string dir = velmotest::tempDir(), target = dir + "/list.cha";
    ASSERT_TRUE(velmotest::writeFile(target, "old"));
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    QZYNSaveFile file(QString::fromStdString(target));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text)) << file.failure().toStdString();
    QTextStream out(&file);
    out << "Version 002.000\n" << QString::fromUtf8("\xc3\xa5") << '\n';
    out.flush();
    EXPECT_EQ(velmotest::readFile(target), "old"); // not before the commit
    ASSERT_TRUE(file.commit()) << file.failure().toStdString();
    EXPECT_EQ(velmotest::readFile(target), "Version 002.000\n\xc3\xa5\n");
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir), QStringList{"list.cha"});
}

TEST(SaveFile, CancelledFailedAndRefusedWritesLeaveTheTarget)
{
    const std::string dir = velmotest::tempDir(), target = dir + "/a.afm";
    ASSERT_TRUE(velmotest::writeFile(target, "old"));
    const QString name = QString::fromStdString(target);
    {
        QZYNSaveFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write("new"), 3);
        file.cancelWriting();
        EXPECT_FALSE(file.commit());
    }
    {
        QZYNSaveFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write("dropped"), 7);
    }
    {
        const LIB_Save_Hooks old = LIB_Save_Set_Hooks({nullptr, nullptr, noSpace, nullptr, nullptr});
        QZYNSaveFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100000, 'x'));
        EXPECT_FALSE(file.commit());
        LIB_Save_Set_Hooks(old);
        EXPECT_EQ(file.reason(), "No space left on device");
        EXPECT_EQ(file.failure(), "file \"" + name + "\" not written: No space left on device");
    }
    EXPECT_EQ(velmotest::readFile(target), "old");
    EXPECT_EQ(entries(dir), QStringList{"a.afm"});
    // A folder as target, a mode that reads: refused before anything is made.
    QZYNSaveFile folder(QString::fromStdString(dir));
    EXPECT_FALSE(folder.open(QIODevice::WriteOnly));
    EXPECT_EQ(folder.errorString(), "file \"" + QString::fromStdString(dir) + "\" not written: Is a directory");
    QZYNSaveFile reading(name);
    EXPECT_FALSE(reading.open(QIODevice::ReadWrite));
    EXPECT_EQ(entries(dir), QStringList{"a.afm"});
}

} // namespace

} // namespace test_savefile
} // namespace
