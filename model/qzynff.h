// Shared static members of the document model: the no-index constant, the
// node dictionary pointer, node type predicates and the node path functions;
// the global node counters.
#pragma once
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "qzynffpath.h"

class QZYNffNode;
class QZYNffList;
class QZYNffNodeDictionary;

// Node counters, printed by the program at exit.
extern unsigned findNode_count;
extern unsigned checkpath_count;
extern unsigned validate_count;
extern int new_node_count;
extern int node_count;
extern int max_node_count;

class QZYNff
{
public:
    static constexpr uint32_t NoIndex = 0xFFFFFFFFu;
    static const char *const FFName;
    static QZYNffNodeDictionary *NodeDict;
    static bool FastDisplayMode;

    static bool pointsVisible(int flags) { return (flags & 0xF) != 0; }

    static bool isNodeFile(const QZYNffNode *node);
    static bool isNodeList(const QZYNffNode *node);
    static bool isNodeValue(const QZYNffNode *node);

    // Writes the six node counters in the program's exit format.
    static void printNodeCounters(FILE *stream);

    static const char *nodeName(const char *path);
    static const char *childPath(const char *parent, const char *path, unsigned &index);
    static bool isParent(const char *a, const char *b);
    static bool isRelated(const char *a, const char *b);
    static bool matchListPaths(const char *a, const char *b);
    static bool matchPathPatterns(const char *a, const char *b);
    static QZYNffPath &movePathI(QZYNffPath &path, unsigned index);
    static QZYNffPath &movePathP(QZYNffPath &path, const char *rel);
    static QZYNffPath parentPathP(const char *path, bool keepIndex);
    static QByteArray parentPathBA(const char *path, bool keepIndex);
    static unsigned listIndex(const char *path, int level);
    static QByteArray listPathBA(const char *listPath, unsigned index, const char *rel);
    static QZYNffPath listPathP(const char *listPath, unsigned index, const char *rel);
    static QZYNffPath &stripEndIndexP(QZYNffPath &path);
    static QZYNffPath &stripAllIndicesP(QZYNffPath &path);
    static QByteArray stripIndexBA(const char *path, bool all);
    static const char *nextPathStep(const char *path, QZYNffPath &step, unsigned &index);
    static std::vector<QZYNffPath> excludeChildNames(QZYNffList *list, const std::vector<QZYNffPath> *names);
};
