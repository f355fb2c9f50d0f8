#include "lobby/ui/list_cells.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QTreeWidget>

namespace lobby::ui {

void hucreYaz(QTreeWidgetItem* row, int column, int role, const QVariant& value)
{
    QTreeWidget* list = row->treeWidget();
    if (!list || QAccessible::isActive()) {
        row->setData(column, role, value);
        return;
    }
    QAbstractItemModel* model = list->model();
    const bool blocked = model->blockSignals(true);
    row->setData(column, role, value);
    model->blockSignals(blocked);
    list->viewport()->update();
}

} // namespace lobby::ui
