// Font program tables ('fpgm', 'prep') shown as raw table nodes with one
// list "Instructions" of one element per program byte, and that list,
// which also shows the instructions of a parsed glyph. Programs are shown,
// never edited: the table stays as read.
#pragma once
#include <QString>

#include "qzynffotftabnode.h"
#include "ttglyf.h"

class QZYNffValue;

class QZYNffInstructionList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffInstructionList(SfntInstructionList *list, QZYNffNode *parent, int access);

    void setIntern(void *list) override;
    void *intern() override { return m_list; }
    void buildChildNodes() override;
    bool loadItem(unsigned position) override;
    // The assembler line of the loaded byte (all lines of the list are built
    // on the first request); empty without a loaded element or when the
    // lines cannot be built.
    QString mnemonicString();

private:
    SfntInstructionList *m_list = nullptr;
    QZYNffValue *m_opcode = nullptr;
};

class QZYNffProgramNode : public QZYNffOTFExtTable
{
    Q_OBJECT
public:
    QZYNffProgramNode(QZYNffNode *parent, const char *name, int access);
    ~QZYNffProgramNode() override;

    void updateChildNodes() override;
    // Also empties the instruction view (it points into the raw copy).
    void releaseIntern() override;
    // The instruction view of the raw copy.
    SfntInstructionList *program() { return &m_program; }

private:
    SfntInstructionList m_program = {0, nullptr, nullptr};
};
