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
class QZYNffValue;
class QString;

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

    // File format codes.
    enum Format {
        NoFileName = 0, FileNotExists = 1, NotRegularFile = 2, Unsupported = 3, FeaFile = 4, BeFile = 5,
        ZqFile = 6, QqFile = 7, ScFile = 8, ZbFile = 9, ZzFile = 10, OTFFile = 11, TTCFile = 15
    };
    // The codes of the sfnt files, OTFFile to TTCFile: both hold 'CFF ' or
    // 'glyf' outlines.
    static bool isSfntFormat(int format) { return format >= OTFFile && format <= TTCFile; }
    static bool isAccess(const QString &path, int flags);
    // Why a file cannot be written at path: the system's reason for the file,
    // or for its folder when the file is not there ("No such file or
    // directory (the folder \"/x/y\")").
    static QString writeRefusal(const QString &path);
    static Format format(const QString &path);
    static bool isFormat(const QString &path, Format format);
    static bool isValid(const QString &path, Format format, int access);
    static QString formatErrorString(const QString &path, Format format);
    static void formatError(const QString &path, Format format);

    // Texts of the node dictionary, with fixed answers when there is none.
    static QString nodeLabel(QZYNffNode *node);
    static QString nodeComment(QZYNffNode *node);
    static QString pathDescription(const QString &path);
    static QString nodeDescription(QZYNffNode *node);
    static QString typeName(QZYNffNode *node);
    static QString chainDescription(QZYNffNode *node);

    static bool isValueINumber(const QZYNffValue *value);
    static bool isNodeINumber(const QZYNffNode *node);
    static bool isValueFNumber(const QZYNffValue *value);
    static bool isNodeFNumber(const QZYNffNode *node);
    static bool moveValue(void *target, QZYNffValue *value, unsigned size);
    static bool moveValue(char **target, QZYNffValue *value);
    // The data node of class T named name under parent: old when it is a T
    // (re-bound to data), else a new T bound to data (old, if any, goes).
    // Defined with the classes it serves.
    template <class T> static T *makeChildNode(QZYNffNode *old, QZYNffNode *parent, const char *name, void *data);

    // Text with the XML special characters replaced by entities.
    static QString xmlEscape(const QString &text);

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
