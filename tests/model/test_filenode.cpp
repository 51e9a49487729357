// File node (formats, access, change notes, Save As), dictionary texts,
// XML dumps and node handles.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTextStream>
#include <QXmlStreamReader>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

#include "qttesthelpers.h"
#include "qzynffnodedictionary.h"
#include "qzynffxnode.h"
#include "testnodes.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_filenode {

using namespace velmotest;

namespace {
using velmotest::captureOut;
// A file node that "writes" by recording the call, or fails on request.
class WritingFile : public TestFile
{
public:
    using TestFile::TestFile;
    // Stays at zero as long as saveAs() returns without calling the writer, which is how the tests
    // tell a skipped save from a real one.
    int writes = 0;
    bool fail = false;
    // Puts no bytes on disk and does not call the base class, so a file found at the target path
    // after saveAs() did not come from this writer. Status 2 set here is what saveAs() then
    // returns.
    void saveChildNodes() override
    {
        ++writes;
        if (fail)
            setStatus(2);
    }
};
} // namespace

TEST(FileNode, Formats)
{
    const QString dir = QString::fromStdString(tempDir());
    // Creates an empty file and returns its full path. The QFile closes as the lambda ends, and
    // with no content in the file the name is what tells the formats apart.
    auto touch = [&](const QString &n) {
        QFile f(dir + "/" + n);
        f.open(QIODevice::WriteOnly);
        return dir + "/" + n;
    };
    EXPECT_EQ(QZYNff::format(""), QZYNff::NoFileName);
    EXPECT_EQ(QZYNff::format(dir), QZYNff::NotRegularFile);
    EXPECT_EQ(QZYNff::format(dir + "/missing.otf"), QZYNff::FileNotExists);
    // Upper and lower case count alike, .ttf gives the same format as .otf, and the last suffix
    // decides: "c.otf.bak" is Unsupported although ".otf" occurs in it.
    EXPECT_EQ(QZYNff::format(touch("A.OTF")), QZYNff::OTFFile);
    EXPECT_EQ(QZYNff::format(touch("b.ttf")), QZYNff::OTFFile);
    EXPECT_EQ(QZYNff::format(touch("c.otf.bak")), QZYNff::Unsupported);
    const QString ttc = touch("d.ttc");
    // A link is judged by its target: link.ttc counts as a TTC file, while dangling.ttc, whose
    // target is missing, counts as a file that does not exist.
    QFile::link(ttc, dir + "/link.ttc");
    EXPECT_EQ(QZYNff::format(dir + "/link.ttc"), QZYNff::TTCFile);
    QFile::link(dir + "/gone.ttc", dir + "/dangling.ttc");
    EXPECT_EQ(QZYNff::format(dir + "/dangling.ttc"), QZYNff::FileNotExists);
    const char *sfx[] = {"fea", "be", "zq", "qq", "sc", "zb", "zz"};
    // Ties the enum's order to the table above: "fea" must be 4 and "zz", the seventh suffix, 10.
    // A format inserted before or between these values shifts the numbers and fails here.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(QZYNff::format(touch(QString("x.%1").arg(sfx[i]))), i + 4);
    EXPECT_TRUE(QZYNff::isFormat(ttc, QZYNff::TTCFile));
    EXPECT_EQ(QZYNff::formatErrorString("p", QZYNff::OTFFile), "Format of file \"p\" not supported.");
    EXPECT_EQ(QZYNff::formatErrorString("p", QZYNff::NoFileName), "File not specified.");
    // isValid() both returns false and prints the text of formatErrorString() behind "[ERROR]".
    // The file exists here; it is the wrong expected format that makes it invalid.
    std::string out = captureOut([&] { EXPECT_FALSE(QZYNff::isValid(ttc, QZYNff::OTFFile, 1)); });
    EXPECT_EQ(out, "[ERROR] Format of file \"" + ttc.toStdString() + "\" not supported.\n");
    EXPECT_TRUE(QZYNff::isValid(ttc, QZYNff::TTCFile, 1));
}

TEST(FileNode, Access)
{
    const QString dir = QString::fromStdString(tempDir());
    // A file that does not exist yet can still pass for access 2, because its folder takes new
    // files. An empty path fails even for 0.
    EXPECT_TRUE(QZYNff::isAccess(dir + "/new.otf", 2));
    EXPECT_FALSE(QZYNff::isAccess("", 0));
    const QString ro = dir + "/ro";
    QDir().mkdir(ro);
    QFile f(dir + "/file.otf");
    f.open(QIODevice::WriteOnly);
    f.close();
    TestFile writable(0);
    writable.setFilePath(dir + "/file.otf");
    EXPECT_EQ(writable.access(), 2);
    // Mode 0444 takes the write permission from the file, which lowers access() from 2 to 1. Mode
    // 0555 takes it from the folder, so a new file in it is refused.
    chmod((dir + "/file.otf").toLocal8Bit().constData(), 0444);
    chmod(ro.toLocal8Bit().constData(), 0555);
    if (geteuid() != 0) { // root may write anyway
        EXPECT_FALSE(QZYNff::isAccess(ro + "/new.otf", 2));
        EXPECT_EQ(writable.access(), 1);
    }
    // Gives the owner write permission on the folder again, so the test leaves no directory behind
    // that refuses new entries.
    chmod(ro.toLocal8Bit().constData(), 0755);
}

TEST(FileNode, ChangeNotesFlagAndSignals)
{
    TestFile f;
    f.names = {"a"};
    QSignalSpy flag(&f, SIGNAL(changedFlagChanged()));
    QSignalSpy fmt(&f, SIGNAL(formatChanged()));
    // The test has not asked for the children before this call; childrenBuilt() below shows that
    // updateFormat() leaves them built.
    std::string out = captureOut([&] { f.updateFormat("/a/x"); });
    EXPECT_EQ(out, "[NOTE] \"test.otf\" has been changed at \"/a/x\".\n");
    EXPECT_TRUE(f.changed());
    EXPECT_TRUE(f.childrenBuilt());
    ASSERT_NE(f.changedItems(), nullptr);
    QZYNffSelection *first = f.changedItems();
    // The second change reuses the selection object of the first and overwrites its path. A kept
    // pointer therefore shows the latest change, not the one it was fetched for.
    captureOut([&] { f.updateFormat("/a/y"); });
    EXPECT_EQ(f.changedItems(), first);
    EXPECT_EQ(first->path, "/a/y");
    // changedFlagChanged() reports a turn of the flag, so two changes in a row give one signal and
    // the reset gives the second. formatChanged() comes with both changes.
    EXPECT_EQ(flag.count(), 1);
    EXPECT_EQ(fmt.count(), 2);
    f.resetChangedFlag();
    EXPECT_EQ(flag.count(), 2);
    // With signals blocked a change still sets the flag, but prints no note and emits nothing:
    // flag.count() stays at 2 although changed() went from false to true.
    f.blockSignals(true);
    out = captureOut([&] { f.updateFormat("/a/z"); });
    f.blockSignals(false);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(f.changed());
    EXPECT_EQ(flag.count(), 2);
    EXPECT_EQ(f.createdItems(), nullptr);
    // Preferences add up, joined by a comma; a null pointer leaves the string as it is.
    f.setPrefs("cff_subrize");
    f.setPrefs("EBAny");
    f.setPrefs(nullptr);
    EXPECT_EQ(f.prefs(), "cff_subrize,EBAny");
    QZYNffSelection *sel = nullptr;
    // Given a null pointer, the call creates the selection and hands it to the caller, who deletes
    // it. The bounds may come in either order: 7 and 3 are stored as first 3, last 7.
    QZYNffFile::resetSelectedItems(sel, "p", 7, 3);
    EXPECT_EQ(sel->ranges.at(0).first, 3u);
    EXPECT_EQ(sel->ranges.at(0).last, 7u);
    delete sel;
}

TEST(FileNode, SaveAs)
{
    const QString dir = QString::fromStdString(tempDir());
    WritingFile f;
    f.names = {"a"};
    f.setFilePath(dir + "/one.otf");
    QSignalSpy moved(&f, SIGNAL(filePathChanged()));
    // Same path, children not built: nothing written.
    EXPECT_EQ(f.saveAs(dir + "/one.otf"), 1);
    EXPECT_EQ(f.writes, 0);
    // New path: the old file there is kept until the writer replaces it.
    QFile old(dir + "/two.otf");
    old.open(QIODevice::WriteOnly);
    old.write("old");
    old.close();
    // Sets the changed flag and builds the children, so the next saveAs() has something to write.
    captureOut([&] { f.updateFormat("/a"); });
    EXPECT_EQ(f.saveAs(dir + "/two.otf"), 1);
    EXPECT_EQ(f.writes, 1);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(f.fileName(), "two.otf");
    // WritingFile writes nothing, so the file still found here is the one holding "old". It would
    // be gone if saveAs() removed the target before calling the writer.
    EXPECT_TRUE(QFile::exists(dir + "/two.otf"));
    EXPECT_FALSE(f.changed());
    // A failed write keeps path and changed flag and reports status 2.
    captureOut([&] { f.updateFormat("/a"); });
    // The new path is taken over after a successful write, not before: fileName() stays "two.otf"
    // and filePathChanged() is not emitted again.
    f.fail = true;
    EXPECT_EQ(f.saveAs(dir + "/three.otf"), 2);
    EXPECT_EQ(f.fileName(), "two.otf");
    EXPECT_TRUE(f.changed());
    EXPECT_EQ(moved.count(), 1);
    // Not writable: refused.
    const std::string out = captureOut([&] { EXPECT_EQ(f.saveAs(dir + "/no/such/dir/x.otf"), 2); });
    EXPECT_EQ(out, "[ERROR] File \"" + (dir + "/no/such/dir/x.otf").toStdString() +
                       "\" access denied: No such file or directory (the folder \"" + (dir + "/no/such/dir").toStdString() +
                       "\").\n");
    // Closing clears what the failed saves left: the status goes from 2 back to 1, and the file
    // has no children afterwards.
    EXPECT_TRUE(f.close());
    EXPECT_EQ(f.status(), 1);
    EXPECT_TRUE(f.childNodes(4).isEmpty());
}

TEST(FileNode, DictionaryTexts)
{
    TestFile f;
    f.names = {"L"};
    f.lists["L"] = 10;
    f.childNodes(3);
    RecordList *l = static_cast<RecordList *>(f.getChildNode("L"));
    // "L#7/a" names field a of element 7 of list L. It is given relative to the file, without the
    // leading slash that the label shows.
    QZYNffNode *a = f.findNode("L#7/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(QZYNff::nodeLabel(a), "/L#7/a");
    EXPECT_EQ(QZYNff::nodeLabel(nullptr), "void");
    // Without a dictionary the label falls back to the whole path. With a dictionary that has no
    // entry for the node, as below, it is the last name of the path.
    EXPECT_EQ(QZYNff::nodeComment(a), "node dictionary is empty");
    EXPECT_EQ(QZYNff::typeName(a), "QZYNffValue");
    QZYNffNodeDictionary dict;
    QZYNff::NodeDict = &dict;
    EXPECT_EQ(QZYNff::nodeLabel(a), "a");
    EXPECT_EQ(QZYNff::nodeComment(a), "no further information");
    EXPECT_EQ(QZYNff::nodeComment(nullptr), "node is empty");
    EXPECT_EQ(QZYNff::pathDescription("/x"), "/x");
    // The chain has one part per step from the root down, and the step into a list element is
    // described as "entry #7".
    EXPECT_EQ(QZYNff::chainDescription(a), "/ -> /L#7 -> entry #7 (no further information) -> /L#7/a");
    EXPECT_EQ(QZYNff::typeName(nullptr), "void");
    (void)l;
    // NodeDict is shared by the whole program and dict is local to this test; left set, the
    // pointer would dangle for the tests that run later.
    QZYNff::NodeDict = nullptr;
}

TEST(Dump, XmlOfTreesAndLists)
{
    TestFile f;
    f.names = {"s", "L"};
    f.lists["L"] = 20;
    f.childNodes(3);
    NamedStruct *s = static_cast<NamedStruct *>(f.getChildNode("s"));
    s->setChildrenBuilt(true);
    // The text holds the characters that XML reserves, which must come out as the entities
    // expected below.
    s->updateValue("text", "a<b & \"c\"", 0);
    RecordList *l = static_cast<RecordList *>(f.getChildNode("L"));
    l->load(5);
    QString xml;
    QTextStream ts(&xml);
    f.dumpXML(ts, 0, nullptr, nullptr);
    ts.flush();
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\"?>\n<ZYNFFL>\n <s>\n  <text>a&lt;b &amp; &quot;c&quot;</text>\n </s>\n"));
    // Even with limit 0 the dump writes four elements at each end: 0 to 3 and 16 to 19 of 20,
    // which leaves out 12. Element 3 carries 30 and 31.
    EXPECT_TRUE(xml.contains(" <L index=\"3\">\n  <a>30</a>\n  <b>31</b>\n </L>\n<!-- ...\n.\n.\n.\n"
                             "... left out 12 out of 20 <L> nodes ...\n.\n.\n.\n ...-->\n <L index=\"16\">"));
    EXPECT_FALSE(xml.contains("index=\"4\""));
    EXPECT_TRUE(xml.contains("index=\"19\""));
    EXPECT_FALSE(xml.contains("index=\"20\""));
    EXPECT_TRUE(xml.endsWith("</ZYNFFL>\n"));
    // Element 5 was loaded before the dump; the dump leaves the list with no element loaded.
    EXPECT_FALSE(l->loaded());
    // Well-formed XML.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();

    // Of 20 elements at least eight are written, so limit 7 gives 8. The odd limit 9 also gives 8,
    // while 10 and 20 are met exactly and NoIndex writes the whole list.
    struct { unsigned limit; int written; } cases[] = {{7, 8}, {9, 8}, {10, 10}, {20, 20}, {QZYNff::NoIndex, 20}};
    for (auto &c : cases) {
        QString x;
        QTextStream t(&x);
        l->dumpXML(t, c.limit, nullptr, nullptr);
        t.flush();
        EXPECT_EQ(x.count("<L index="), c.written) << c.limit;
        EXPECT_EQ(x.contains("left out"), c.written < 20) << c.limit;
        EXPECT_TRUE(x.startsWith(" <L index=\"0\">")) << c.limit;
    }
    // A list without elements writes nothing at all, not even an empty tag.
    RecordList *empty = new RecordList(&f, "E", 0);
    QString x;
    QTextStream t(&x);
    empty->dumpXML(t, QZYNff::NoIndex, nullptr, nullptr);
    t.flush();
    EXPECT_TRUE(x.isEmpty());

    const std::string file = tempDir() + "/dump.txt";
    s->dumpToFile(file.c_str());
    EXPECT_EQ(readFile(file), "[NOTE] Don't know how to dump node \"/s\".");
}

TEST(Handle, FollowsPathsAndSurvivesMoves)
{
    // On the heap, because the test deletes the file while handles to it are still alive.
    TestFile *f = new TestFile;
    f->names = {"s", "L"};
    f->lists["L"] = 10;
    f->childNodes(3);
    RecordList *l = static_cast<RecordList *>(f->getChildNode("L"));
    l->load(5);
    QZYNffXNode h(l);
    EXPECT_EQ(QByteArray(h.path()), "/L");
    EXPECT_EQ(h.owner(), f);
    bool ok = false;
    // Reading a number through the handle loads the element as a side effect: the list moves from
    // element 5 to 7.
    h.listINumber(7, "a", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(l->loadedIndex(), 7u);
    EXPECT_EQ(h.listCount(), 10);
    EXPECT_EQ(h.childNames().size(), 2u);
    EXPECT_EQ(h.childIndex(QZYNffPath("b")), 1);
    EXPECT_EQ(h.childIndex(QZYNffPath("zz")), -1);
    EXPECT_EQ(h.value(&ok), "noval");
    EXPECT_FALSE(ok);

    // A handle on a field rechecks when its list switches elements.
    QZYNffXNode fa = h.movedIP(7, "a");
    EXPECT_EQ(QByteArray(h.path()), "/L");
    EXPECT_EQ(QByteArray(fa.path()), "/L#7/a");
    EXPECT_EQ(fa.node(), l->fa);
    // The list has one node per field, shared by its elements, so l->fa now holds the value of
    // element 3. The handle remembers index 7 and its node() call loads that element again, which
    // moves the list for other users too.
    l->load(3);
    EXPECT_TRUE(fa.recheckPending());
    EXPECT_EQ(fa.node(), l->fa); // resolved again: element 7 loaded
    EXPECT_EQ(l->loadedIndex(), 7u);

    // Rebuilt children: the handle finds the new node of the same name.
    QZYNffXNode hs(f->getChildNode("s"));
    QZYNffNode *oldS = hs.node();
    f->names = {"L"};
    f->invalidateChildNodes();
    f->childNodes(3);
    // cachedNode() does not look the path up again, so it shows that the handle let go of the
    // vanished node. The path is kept, which lets node() find "s" once it is back.
    EXPECT_EQ(hs.cachedNode(), nullptr);
    f->names = {"L", "s"};
    f->invalidateChildNodes();
    f->childNodes(3);
    EXPECT_NE(hs.node(), nullptr);
    EXPECT_EQ(hs.node(), f->getChildNode("s"));
    (void)oldS;

    // Relative moves and comparison.
    QZYNffXNode root;
    root.moveOP(f, "/");
    EXPECT_EQ(QByteArray(root.movedP("N").path()), "/N");
    QZYNffXNode p;
    // No node "P" exists in the file: a handle can hold a path that leads nowhere. The index is
    // not part of path(), movedIP() puts its own index in place of 4, and an empty name gives an
    // empty path.
    p.moveOP(f, "/P#4");
    EXPECT_EQ(QByteArray(p.path()), "/P");
    EXPECT_EQ(QByteArray(p.movedIP(3, "N").path()), "/P#3/N");
    EXPECT_EQ(QByteArray(p.movedIP(3, "").path()), "");
    EXPECT_EQ(QByteArray((p + "x").path()), "/P/x");
    QZYNffXNode q;
    q.changeXNodeEssentials(f, QZYNffPath("/P"));
    // p came from "/P#4" and q from "/P", so the index does not count in the comparison.
    EXPECT_TRUE(p == q);
    QZYNffXNode copy(p);
    EXPECT_TRUE(copy == p);
    EXPECT_EQ(QZYNffXNode::null.owner(), nullptr);

    // Signals relayed; the file going away empties every handle once.
    QSignalSpy relayed(&h, SIGNAL(changedFlagChanged()));
    captureOut([&] { f->updateFormat("/L"); });
    EXPECT_EQ(relayed.count(), 1);
    QSignalSpy d1(&h, SIGNAL(droppedOwner()));
    QSignalSpy d2(&fa, SIGNAL(droppedOwner()));
    // The spies sit on the handles, which outlive the file. Afterwards value() says "none" for a
    // handle without a file, where it said "noval" for a node without a value.
    delete f;
    EXPECT_EQ(d1.count(), 1);
    EXPECT_EQ(d2.count(), 1);
    EXPECT_EQ(h.owner(), nullptr);
    EXPECT_EQ(h.node(), nullptr);
    EXPECT_EQ(h.value(&ok), "none");
    EXPECT_EQ(QByteArray(fa.path()), "");
}

} // namespace test_filenode
} // namespace
