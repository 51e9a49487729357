/*
 * Pairs a node path with selected element ranges; a path without ranges selects the node itself.
 */
#include "qzynffselection.h"

QZYNffSelection::QZYNffSelection(const char *p, unsigned first, unsigned last)
    : path(p ? p : "")
{
    // Without a last index the single element at first is selected.
    if (first != QZYNff::NoIndex)
        ranges.select(first, last == QZYNff::NoIndex ? first : last);
}

QZYNffSelection::QZYNffSelection(const QZYNffSelection &o)
    : path(o.path), ranges(o.ranges)
{
}

QZYNffSelection &QZYNffSelection::operator=(const QZYNffSelection &o)
{
    if (this == &o)
        return *this;
    path = o.path;
    ranges.clear();
    if (!o.ranges.isEmpty()) {
        const auto &r = o.ranges.at(0);
        ranges.select(r.first, r.last == QZYNff::NoIndex ? r.first : r.last);
    }
    return *this;
}

bool QZYNffSelection::isRangeSelected() const
{
    return !path.isEmpty() && !ranges.isEmpty();
}

// With ranges only an element can be selected, so NoIndex gives false; without them only the node
// itself, so an element index gives false.
bool QZYNffSelection::isSelected(const char *p, unsigned index) const
{
    if (path.isEmpty() || !p || path != QByteArray(p))
        return false;
    if (!ranges.isEmpty())
        return index != QZYNff::NoIndex && ranges.is_selected(index);
    return index == QZYNff::NoIndex;
}
