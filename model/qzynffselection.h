// A node path with a set of selected list element indices.
#pragma once
#include <QByteArray>

#include "qzynff.h"
#include "zynselection.h"

class QZYNffSelection
{
public:
    QZYNffSelection(const char *path = nullptr, unsigned first = QZYNff::NoIndex, unsigned last = QZYNff::NoIndex);
    QZYNffSelection(const QZYNffSelection &o);
    QZYNffSelection &operator=(const QZYNffSelection &o);
    ~QZYNffSelection() = default;

    bool isRangeSelected() const;
    bool isSelected(const char *path, unsigned index) const;

    QByteArray path;
    ZYNIndexSelection ranges;
};
