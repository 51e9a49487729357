// The in-line expansion tree of the node table widget: which sub-nodes of a
// shown node are expanded in place, as a tree of QObjects named by their
// path relative to their parent ("Struct" for a child of a struct, "#3/Name"
// for a child of list element 3). Only direct children are a tree node's
// expansions; deleting a tree node deletes its subtree.
#pragma once
#include <QList>
#include <QObject>
#include <string>
#include <vector>

#include "qzynff.h"

class QChildEvent;
class QZYNffNode;

class QZYNffSqueezeInTree : public QObject, public QZYNff
{
    Q_OBJECT
public:
    // A tree named path below parent; with copyFrom, a deep copy of that
    // tree's expansions.
    QZYNffSqueezeInTree(QObject *parent, const char *path, QZYNffSqueezeInTree *copyFrom = nullptr);
    ~QZYNffSqueezeInTree() override;

    // The direct child for name (of list element index unless that is
    // NoIndex), created when asked; null otherwise.
    QZYNffSqueezeInTree *getChild(const char *name, unsigned index, bool create);
    // The initial expansions: sub-nodes that are not values, depth levels
    // deep, over the first listCount elements of lists, at most limit per
    // node.
    void grow(QZYNffNode *node, unsigned depth, unsigned listCount, unsigned limit);
    // Expands or collapses the sub-node at path; true when now expanded.
    bool toggle(const char *path);
    bool isSqueezedIn(const char *path) const;
    // The name of the tree node of a node path inside its parent's tree: the
    // last step, or from the list index on ("#2/SubTable").
    static const char *buildSqueezeInPath(const char *path);
    void makeIList();
    // The smallest expanded list element index not below i, or NoIndex.
    unsigned nextIListIndex(unsigned i);
    void clear();
    void dump(const char *prefix) const;

    const std::string &path() const { return m_path; }
    // The expansions in child order, and one of them by name.
    QList<QZYNffSqueezeInTree *> childTrees() const;
    QZYNffSqueezeInTree *childTree(const char *name) const;

protected:
    void childEvent(QChildEvent *event) override;

private:
    bool m_iListValid = false;
    std::vector<unsigned> m_iList;
    std::string m_path;
};
