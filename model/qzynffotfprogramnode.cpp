/*
 * Shows a byte program as a list with one element per byte and turns the bytes into mnemonic lines
 * on request. The program node lays a view over the raw table copy: the raw copy owns the bytes,
 * while the mnemonics belong to the view and are freed by the node. The view therefore has to be
 * emptied or laid anew whenever the raw copy changes.
 */
#include "qzynffotfprogramnode.h"

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynffvalue.h"

// ---------------------------------------------------------------- instruction list

QZYNffInstructionList::QZYNffInstructionList(SfntInstructionList *list, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "Instructions", access)
{
    m_childNames = {QZYNffPath("opcode")};
    // The child comes before the list is set, since loadItem refuses to load while m_opcode is
    // null.
    buildChildNodes();
    setIntern(list);
}

void QZYNffInstructionList::setIntern(void *list)
{
    m_list = static_cast<SfntInstructionList *>(list);
    reset(m_list ? m_list->numberOfInstructions : 0);
}

void QZYNffInstructionList::buildChildNodes()
{
    if (!getChildNode("opcode"))
        new QZYNffValue(this, 5, 0, true, "opcode", 1);
    m_opcode = getChildNode<QZYNffValue>("opcode");
}

bool QZYNffInstructionList::loadItem(unsigned position)
{
    if (!m_list || !m_list->pInstructions || position >= m_count || !m_opcode)
        return false;
    m_opcode->setINumber(m_list->pInstructions[position]);
    return true;
}

QString QZYNffInstructionList::mnemonicString()
{
    const unsigned i = loadedIndex();
    if (!m_list || !loaded() || i >= m_list->numberOfInstructions)
        return QString();
    // The lines stay with the list once built, so later calls for other bytes just look up their
    // own line.
    if (!m_list->pMnemonics) {
        const int16_t status = SfntMakeInstructionMnemonics(m_list);
        if (status != 0) {
            QZYNApplication::uWarning(
                tr("[ERROR] The instructions cannot be shown as mnemonics, error code %1.").arg(QZYN::ttStatus(status)), true);
            return QString();
        }
    }
    const char *text = m_list->pMnemonics ? m_list->pMnemonics[i] : nullptr;
    return text ? QString::fromLatin1(text) : QString();
}

// ---------------------------------------------------------------- program node

QZYNffProgramNode::QZYNffProgramNode(QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFExtTable(parent, name, access)
{
}

QZYNffProgramNode::~QZYNffProgramNode()
{
    // The mnemonics are freed apart from the raw bytes, which the base class destructor releases.
    SfntFreeInstructionMnemonics(&m_program);
}

void QZYNffProgramNode::releaseIntern()
{
    SfntFreeInstructionMnemonics(&m_program);
    m_program = {0, nullptr, nullptr};
    // The list is given the emptied view, and so a count of 0, before the base class frees the
    // bytes it was reading.
    if (QZYNffInstructionList *l = getChildNode<QZYNffInstructionList>("Instructions"))
        l->setIntern(&m_program);
    QZYNffOTFExtTable::releaseIntern();
}

void QZYNffProgramNode::updateChildNodes()
{
    if (!m_raw)
        loadIntern();
    prepareUpdate();
    if (m_raw) {
        // The old mnemonics describe the former bytes and would otherwise be shown beside the new
        // ones.
        SfntFreeInstructionMnemonics(&m_program);
        m_program.pInstructions = m_raw->data;
        // A program longer than the list can count shows its first 65,535
        // bytes (not the low bits of its length).
        const uint32_t length = uint32_t(m_raw->length);
        // A program of 70,000 bytes gets the count 65,535, where a plain cast to 16 bits would
        // give 4,464.
        m_program.numberOfInstructions = uint16_t(length > 0xFFFFu ? 0xFFFFu : length);
        keepChild<QZYNffInstructionList>("Instructions", &m_program);
    }
    finishUpdate();
}
