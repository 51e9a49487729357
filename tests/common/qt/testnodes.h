// Small node classes for the tests of the document model and its views: a file root, structs
// whose children come from a list of names, and lists of integer records.
#pragma once
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "qzynfffile.h"
#include "qzynffselection.h"
#include "qzynffnode.h"
#include "qzynffvalue.h"

namespace velmotest {

// A struct whose children are rebuilt from `names` in every transaction.
class NamedStruct : public QZYNffStruct
{
public:
    NamedStruct(QZYNffNode *parent, const char *name, int access = 0) : QZYNffStruct(parent, name, access) {}
    std::vector<std::string> names;
    int updates = 0;
    void updateChildNodes() override
    {
        ++updates;
        prepareUpdate();
        for (const std::string &n : names) {
            if (QZYNffNode *c = getChildNode(n.c_str()))
                updateChild(c);
            else
                new NamedStruct(this, n.c_str());
        }
        finishUpdate();
    }
};

// A field holding one integer of a list element.
class IntField : public QZYNffValue
{
public:
    IntField(QZYNffNode *parent, const char *name) : QZYNffValue(parent, 13, 0, false, name, 0) {}
    int num = 0;
};

// A list of records with the fields "a" and "b".
class RecordList : public QZYNffList
{
public:
    RecordList(QZYNffNode *parent, const char *name, unsigned n) : QZYNffList(parent, name, 0)
    {
        m_childNames = {QZYNffPath("a"), QZYNffPath("b")};
        fa = new IntField(this, "a");
        fb = new IntField(this, "b");
        for (unsigned i = 0; i < n; ++i)
            records.push_back({int(i * 10), int(i * 10 + 1)});
        reset(n);
    }
    bool loadItem(unsigned index) override
    {
        ++loads;
        log.push_back("load " + std::to_string(index));
        if (failAt == int(index))
            return false;
        fa->num = records[index].first;
        fb->num = records[index].second;
        fa->setINumber(fa->num);
        fb->setINumber(fb->num);
        return true;
    }
    void unloadItem() override
    {
        log.push_back("unload " + std::to_string(loadedIndex()));
        records[loadedIndex()] = {fa->num, fb->num};
    }
    std::vector<std::pair<int, int>> records;
    IntField *fa, *fb;
    int loads = 0;
    int failAt = -1;
    std::vector<std::string> log;
};

// A file root with children given by name; "L" children are record lists.
class TestFile : public QZYNffFile
{
public:
    explicit TestFile(int access = 2) : QZYNffFile("/tmp/test.otf", access) {}
    std::vector<std::string> names;
    std::map<std::string, unsigned> lists;
    void updateChildNodes() override
    {
        prepareUpdate();
        for (const std::string &n : names) {
            if (QZYNffNode *c = getChildNode(n.c_str()))
                updateChild(c);
            else if (lists.count(n))
                new RecordList(this, n.c_str(), lists[n]);
            else
                new NamedStruct(this, n.c_str());
        }
        finishUpdate();
    }
};

inline QStringList childNames(QZYNffNode *n, int flags = 4)
{
    QStringList out;
    for (QZYNffNode *c : n->childNodes(flags))
        out << QString::fromLatin1(c->name());
    return out;
}

} // namespace velmotest
