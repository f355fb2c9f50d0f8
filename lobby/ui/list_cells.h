#pragma once

// Writing the cells of the lobby's lists (tables and users), which hold thousands of
// rows in a full hall.

#include <QString>
#include <QVariant>

class QTreeWidgetItem;

namespace lobby::ui {

// Sets one value (`role`) of one cell. A row that is in a list changes without the
// model's change signal, whose first step looks for the row's place among all the
// rows (and in a full hall, every row behind one that came or left in the middle has
// to be looked for again); the list repaints what it shows instead. While an
// assistive tool listens, the signal goes as usual.
void hucreYaz(QTreeWidgetItem* row, int column, int role, const QVariant& value);

inline void hucreMetni(QTreeWidgetItem* row, int column, const QString& text)
{
    hucreYaz(row, column, Qt::DisplayRole, text);
}

} // namespace lobby::ui
