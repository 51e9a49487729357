/*
 * Connects a table view to the name model and keeps the labels, the Apply button and the column
 * widths in step with it. The model's signals and the view's selection lead to updateNameLabels()
 * and setApplyEnabled(), while Reset and Apply go to the model and refresh the labels afterwards.
 */
#include "otfcheckername.h"

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTimer>

#include "qzynffotf.h"

OTFCheckerName::OTFCheckerName(QWidget *parent, Qt::WindowFlags flags) : OTFDisplay(parent, flags)
{
    setupUi(this);
    m_name_view->setModel(&nameModel);
    m_name_view->setRootIndex(QModelIndex());
    // A view does not take ownership of its delegate, so the page is made the parent.
    m_name_view->setItemDelegate(new OTFNameDelegate(this));
    updateNameLabels();
    // setModel() creates the selection model, so this connection has to follow it.
    connect(m_name_view->selectionModel(), SIGNAL(selectionChanged(const QItemSelection &, const QItemSelection &)),
            this, SLOT(updateNameLabels()));
    connect(&nameModel, SIGNAL(checkChanged()), this, SLOT(updateNameLabels()));
    connect(m_reset_button, SIGNAL(pressed()), this, SLOT(resetNames()));
    connect(&nameModel, SIGNAL(altChanged(bool)), this, SLOT(setApplyEnabled(bool)));
    connect(m_apply_button, SIGNAL(pressed()), this, SLOT(applyNames()));
}

// nameModel is a member and is destroyed before the base class deletes the child widgets.
OTFCheckerName::~OTFCheckerName()
{
    // The view goes with the page's children: let it drop the model first.
    m_name_view->setModel(nullptr);
}

void OTFCheckerName::setOTF(QZYNffOTF *potf, uint fontindex)
{
    nameModel.setFontInfo(potf, fontindex);
    updateNameViewSize();
    updateNameLabels();
}

void OTFCheckerName::setFontIndex(int fontindex)
{
    nameModel.setFontindex(unsigned(fontindex < 0 ? 0 : fontindex));
}

void OTFCheckerName::applyNames()
{
    nameModel.changeNames();
    updateNameLabels();
}

void OTFCheckerName::resetNames()
{
    nameModel.resetNames();
    // With nothing selected, clearSelection() would emit no signal, so the labels are updated
    // directly; otherwise the selection change does it.
    if (m_name_view->selectionModel()->selectedIndexes().isEmpty())
        updateNameLabels();
    else
        m_name_view->clearSelection();
    updateNameViewSize();
}

void OTFCheckerName::updateNameLabels()
{
    const QModelIndexList selected = m_name_view->selectionModel()->selectedIndexes();
    // Without a selection the model is asked with an invalid index.
    const QModelIndex current = selected.isEmpty() ? QModelIndex() : selected.first();
    m_attributes_label->setText(nameModel.commentLabel(current));
    QString message = nameModel.message(current);
    // A 'name' table that did not convert: say where its reading stopped.
    if (message.isEmpty() && nameModel.rowCount() == 0)
        message = tableFailureText(nameModel.nameList());
    m_message_label->setText(message);
}

void OTFCheckerName::setApplyEnabled(bool enable)
{
    m_apply_button->setEnabled(enable);
    m_help_label->setText(enable ? tr("Press 'Apply' to make your changes take effect.")
                                 : tr("Select a name string for further information."));
}

void OTFCheckerName::updateNameViewSize()
{
    // The columns are fitted first, because the start of column 1 depends on the width before it.
    m_name_view->resizeColumnsToContents();
    m_name_view->resizeRowsToContents();
    // Column 1 takes the rest of the width: 600 pixels less a visible scroll bar of 16 and a start
    // at 200 leave 384.
    int width = m_name_view->maximumViewportSize().width();
    if (m_name_view->verticalScrollBar()->isVisible())
        width -= m_name_view->verticalScrollBar()->width();
    m_name_view->setColumnWidth(1, width - m_name_view->columnViewportPosition(1));
}

void OTFCheckerName::resizeEvent(QResizeEvent *event)
{
    OTFDisplay::resizeEvent(event);
    updateNameViewSize();
    // The view's scroll bars settle after its own resize: size again then.
    QTimer::singleShot(0, this, [this] { updateNameViewSize(); });
}
