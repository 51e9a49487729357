/*
 * Catches the base class's one-argument signals and re-emits them as the two-argument overloads
 * with m_id in front; the string signatures tell the overloads apart.
 */
#include "qzynidcombobox.h"

QZYNIDComboBox::QZYNIDComboBox(QWidget *parent, int id)
    : QComboBox(parent)
    , m_id(id)
{
    connect(this, SIGNAL(activated(int)), this, SLOT(emitExtendedActivatedSignal(int)));
    connect(this, SIGNAL(highlighted(int)), this, SLOT(emitExtendedHighlightedSignal(int)));
}

void QZYNIDComboBox::emitExtendedActivatedSignal(int index)
{
    emit activated(m_id, index);
}

void QZYNIDComboBox::emitExtendedHighlightedSignal(int index)
{
    emit highlighted(m_id, index);
}
