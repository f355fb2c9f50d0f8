#include "lobby/ui/list_cells.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QEvent>

namespace lobby::ui {

// ---- LobbyList ----------------------------------------------------------------------

void LobbyList::cellChanged()
{
    // Once asked, the repaint covers every change until the viewport paints; asking
    // again for each of thousands of changes would only cost time.
    if (repaintAsked_)
        return;
    repaintAsked_ = true;
    viewport()->update();
}

void LobbyList::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                            const QList<int>& roles)
{
    if (QAccessible::isActive())
        QTreeWidget::dataChanged(topLeft, bottomRight, roles);
    else
        cellChanged();
}

bool LobbyList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Paint)
        repaintAsked_ = false;
    return QTreeWidget::viewportEvent(event);
}

// ---- LobbyRow -----------------------------------------------------------------------

LobbyRow::LobbyRow(int columns) : QTreeWidgetItem(Type)
{
    cells_.resize(columns);
}

LobbyRow::LobbyRow(const QStringList& texts) : QTreeWidgetItem(Type)
{
    cells_.resize(texts.size());
    for (qsizetype c = 0; c < texts.size(); ++c)
        cells_[c].values[0] = texts[c];
}

LobbyRow::~LobbyRow()
{
    // Out of its list while the row can still be read: the list's removal signals,
    // whose receivers look at the row's texts, come before its cells go.
    if (QTreeWidgetItem* p = parent())
        p->removeChild(this);
    else if (QTreeWidget* list = treeWidget())
        list->takeTopLevelItem(list->indexOfTopLevelItem(this));
}

int LobbyRow::slotOf(int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: // one value, as QTreeWidgetItem has it
        return 0;
    case Qt::DecorationRole:
        return 1;
    case Qt::ForegroundRole:
        return 2;
    default:
        return -1;
    }
}

QVariant* LobbyRow::find(int column, int role)
{
    const int slot = slotOf(role);
    if (slot >= 0)
        return column < cells_.size() ? &cells_[column].values[slot] : nullptr;
    for (Other& o : others_)
        if (o.column == column && o.role == role)
            return &o.value;
    return nullptr;
}

QVariant LobbyRow::data(int column, int role) const
{
    // A check state is QTreeWidgetItem's, which ties it to children and parent.
    if (role == Qt::CheckStateRole)
        return QTreeWidgetItem::data(column, role);
    if (column < 0)
        return {};
    const QVariant* value = find(column, role);
    return value ? *value : QVariant();
}

void LobbyRow::setData(int column, int role, const QVariant& value)
{
    if (column < 0)
        return;
    if (role == Qt::CheckStateRole) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    if (QVariant* stored = find(column, role)) {
        *stored = value;
    } else if (slotOf(role) >= 0) {
        cells_.resize(column + 1);
        cells_[column].values[slotOf(role)] = value;
    } else {
        others_.append({column, role, value});
    }

    QTreeWidget* list = treeWidget();
    if (!list)
        return;
    auto* lobbyList = dynamic_cast<LobbyList*>(list);
    if (lobbyList && !QAccessible::isActive())
        lobbyList->cellChanged();
    else
        QTreeWidgetItem::setData(column, role, value); // the model tells its views
}

// ---- Writing a cell ---------------------------------------------------------------

void hucreYaz(QTreeWidgetItem* row, int column, int role, const QVariant& value)
{
    QTreeWidget* list = row->treeWidget();
    if (row->type() == LobbyRow::Type || !list || QAccessible::isActive()) {
        row->setData(column, role, value);
        return;
    }
    QAbstractItemModel* model = list->model();
    const bool blocked = model->blockSignals(true);
    row->setData(column, role, value);
    model->blockSignals(blocked);
    if (auto* lobbyList = dynamic_cast<LobbyList*>(list))
        lobbyList->cellChanged();
    else
        list->viewport()->update();
}

} // namespace lobby::ui
