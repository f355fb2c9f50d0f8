/*
 * Speeds up the lobby's big tree lists by avoiding per-cell model signals. LobbyRow keeps text,
 * icon and plain colour in its own compact cells and any other role in a short side list; data()
 * reads them back in the same shape QTreeWidgetItem would give. When a row inside a LobbyList
 * changes, it asks the list for a single coalesced viewport repaint instead of emitting the
 * model's dataChanged. The hucre* helpers give the same quiet write for ordinary QTreeWidgetItems
 * by blocking model signals around setData. Whenever QAccessible is active, every path falls back
 * to the normal model signal so assistive tools still hear of changes.
 */
#include "lobby/ui/list_cells.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QBrush>
#include <QEvent>

namespace lobby::ui {

// ---- LobbyList ----------------------------------------------------------------------

void LobbyList::cellChanged()
{
    // Once asked, the repaint covers every change until the viewport paints; asking
    // again for each of thousands of changes would only cost time.
    if (repaintAsked_) return;
    // The flag is set before update() and cleared by viewportEvent when the Paint event arrives,
    // so every change in between is covered by that one request.
    repaintAsked_ = true;
    viewport()->update();
}

void LobbyList::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                            const QList<int>& roles)
{
    // With an assistive tool active, the full QTreeWidget handling runs so accessibility events
    // are emitted. Otherwise the change only schedules a repaint.
    if (QAccessible::isActive())
        QTreeWidget::dataChanged(topLeft, bottomRight, roles);
    else
        cellChanged();
}

bool LobbyList::viewportEvent(QEvent* event)
{
    // Reset as the paint starts, so a change made after this paint asks for a new one.
    if (event->type() == QEvent::Paint) repaintAsked_ = false;
    return QTreeWidget::viewportEvent(event);
}

// ---- LobbyRow -----------------------------------------------------------------------

namespace
{

// A brush that is its colour and nothing more.
bool plainColour(const QVariant& value, QColor& colour)
{
    // Only a QBrush variant qualifies. A QColor or other variant is kept whole in the short list.
    if (value.metaType() != QMetaType::fromType<QBrush>()) return false;
    const QBrush brush = value.value<QBrush>();
    // Patterned, gradient, textured or transformed brushes would lose information as a bare
    // colour, so they are refused and stored as variants.
    if (brush.style() != Qt::SolidPattern || !brush.color().isValid() ||
        !brush.transform().isIdentity())
        return false;
    colour = brush.color();
    return true;
}

// The lobby list that repaints by itself when a row in it changes; null when the
// model must say so (another list, or an assistive tool listening).
LobbyList* quietList(QTreeWidget* list)
{
    // dynamic_cast yields null for a plain QTreeWidget, so such lists get the model's own
    // notification.
    return QAccessible::isActive() ? nullptr : dynamic_cast<LobbyList*>(list);
}

} // namespace

LobbyRow::LobbyRow(int columns) : QTreeWidgetItem(Type)
{
    cells_.resize(columns);
}

LobbyRow::LobbyRow(const QStringList& texts) : QTreeWidgetItem(Type)
{
    // hasText is set even for empty strings, so data() returns "" for the cell instead of looking
    // in the short list.
    cells_.resize(texts.size());
    for (qsizetype c = 0; c < texts.size(); ++c) {
        cells_[c].text = texts[c];
        cells_[c].hasText = true;
    }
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

LobbyRow::Cell& LobbyRow::cell(int column)
{
    // Grows on demand. For example, writing column 9 of an 8-cell row gives 10 cells, the new ones
    // empty. Callers reject negative columns before this.
    if (column >= cells_.size()) cells_.resize(column + 1);
    return cells_[column];
}

const QVariant* LobbyRow::other(int column, int role) const
{
    // A linear search, cheap because the list holds only a few entries. Each (column, role) pair
    // appears at most once.
    for (const Other& o : others_)
        if (o.column == column && o.role == role) return &o.value;
    return nullptr;
}

void LobbyRow::setOther(int column, int role, const QVariant& value)
{
    for (Other& o : others_)
        if (o.column == column && o.role == role) {
            o.value = value;
            return;
        }
    // A pair not yet present is appended. An existing pair is overwritten in place above.
    others_.append({column, role, value});
}

QVariant LobbyRow::data(int column, int role) const
{
    // A check state is QTreeWidgetItem's, which ties it to children and parent.
    if (role == Qt::CheckStateRole) return QTreeWidgetItem::data(column, role);
    // A negative column reads as an invalid variant, like a missing value.
    if (column < 0) return {};
    if (role == Qt::EditRole) // one value, as QTreeWidgetItem has it
        role = Qt::DisplayRole;
    // A cell's own slot wins when it holds a value for the role. Otherwise the short list is
    // consulted. For example, a gradient foreground brush is found there because the cell's colour
    // is invalid.
    if (column < cells_.size()) {
        const Cell& c = cells_[column];
        if (role == Qt::DisplayRole && c.hasText) return c.text;
        if (role == Qt::DecorationRole && c.hasIcon) return c.icon;
        if (role == Qt::ForegroundRole && c.colour.isValid()) return QBrush(c.colour);
    }
    const QVariant* value = other(column, role);
    return value ? *value : QVariant();
}

void LobbyRow::setData(int column, int role, const QVariant& value)
{
    // Writes to negative columns are ignored.
    if (column < 0) return;
    if (role == Qt::CheckStateRole) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    if (role == Qt::EditRole) role = Qt::DisplayRole;
    // A value of another kind than the cell's own is kept in the short list.
    QColor colour;
    switch (role) {
    case Qt::DisplayRole:
        // Only an exact QString takes the fast path. A variant holding, say, an int is not
        // converted: it goes to the short list, and hasText is cleared so data() returns that
        // variant.
        if (value.metaType() == QMetaType::fromType<QString>())
            return setCellText(column, *static_cast<const QString*>(value.constData()));
        // Clearing the flag stops the old text from shadowing the value now stored in the short
        // list.
        cell(column).hasText = false;
        break;
    case Qt::DecorationRole:
        if (value.metaType() == QMetaType::fromType<QIcon>())
            return setCellIcon(column, *static_cast<const QIcon*>(value.constData()));
        cell(column).hasIcon = false;
        break;
    case Qt::ForegroundRole:
        if (plainColour(value, colour)) return setColour(column, colour);
        cell(column).colour = QColor();
        break;
    default:
        break;
    }
    // The list is told of the change with the value as given, not as it was sorted into cells.
    setOther(column, role, value);
    changed(column, role, value);
}

// The two member pointers pick which Cell slot is written and which presence flag is raised, so
// text and icon share one path.
template <typename T>
void LobbyRow::setSlot(int column, int role, T Cell::*slot, bool Cell::*has, const T& value)
{
    if (column < 0) return;
    Cell& c = cell(column);
    c.*slot = value;
    c.*has = true;
    // A row not yet in a list has nobody to notify.
    if (treeWidget()) changed(column, role, value);
}

void LobbyRow::setCellText(int column, const QString& text)
{
    setSlot(column, Qt::DisplayRole, &Cell::text, &Cell::hasText, text);
}

void LobbyRow::setCellIcon(int column, const QIcon& icon)
{
    setSlot(column, Qt::DecorationRole, &Cell::icon, &Cell::hasIcon, icon);
}

void LobbyRow::setColour(int column, const QColor& colour)
{
    // Colour has no separate flag: an invalid QColor means none. Writing one therefore clears the
    // slot and lets data() fall back to the short list.
    if (column < 0) return;
    cell(column).colour = colour;
    if (treeWidget()) changed(column, Qt::ForegroundRole, QBrush(colour));
}

const QString& LobbyRow::cellText(int column) const
{
    // A static empty string lets a reference be returned for missing or textless cells.
    static const QString none;
    if (column < 0 || column >= cells_.size() || !cells_[column].hasText) return none;
    return cells_[column].text;
}

void LobbyRow::changed(int column, int role, const QVariant& value)
{
    QTreeWidget* list = treeWidget();
    if (!list) return;
    // In a quiet LobbyList only a repaint is scheduled. Otherwise the base setData is called just
    // for its model notification: LobbyRow::data never reads what the base stores, except for
    // check states.
    if (LobbyList* lobbyList = quietList(list))
        lobbyList->cellChanged();
    else
        QTreeWidgetItem::setData(column, role, value); // the model tells its views
}

// ---- Writing a cell ---------------------------------------------------------------

void hucreYaz(QTreeWidgetItem* row, int column, int role, const QVariant& value)
{
    QTreeWidget* list = row->treeWidget();
    // LobbyRow does its own notifying. A row outside a list has no model, and with accessibility
    // active the usual signal must go.
    if (row->type() == LobbyRow::Type || !list || QAccessible::isActive()) {
        row->setData(column, role, value);
        return;
    }
    QAbstractItemModel* model = list->model();
    // The previous blocked state is saved and restored, so an outer blocker stays in force.
    const bool blocked = model->blockSignals(true);
    row->setData(column, role, value);
    model->blockSignals(blocked);
    // The signal was swallowed, so the repaint must be asked for here. A LobbyList coalesces it;
    // any other list updates its viewport directly.
    if (LobbyList* lobbyList = quietList(list))
        lobbyList->cellChanged();
    else
        list->viewport()->update();
}

void hucreMetni(QTreeWidgetItem* row, int column, const QString& text)
{
    // The typed setters skip building and unpacking a QVariant for lobby rows.
    if (row->type() == LobbyRow::Type)
        static_cast<LobbyRow*>(row)->setCellText(column, text);
    else
        hucreYaz(row, column, Qt::DisplayRole, text);
}

void hucreIkonu(QTreeWidgetItem* row, int column, const QIcon& icon)
{
    if (row->type() == LobbyRow::Type)
        static_cast<LobbyRow*>(row)->setCellIcon(column, icon);
    else
        hucreYaz(row, column, Qt::DecorationRole, icon);
}

void hucreRengi(QTreeWidgetItem* row, int column, const QColor& colour)
{
    if (row->type() == LobbyRow::Type)
        static_cast<LobbyRow*>(row)->setColour(column, colour);
    else
        hucreYaz(row, column, Qt::ForegroundRole, QBrush(colour));
}

QString hucreMetniOku(const QTreeWidgetItem* row, int column)
{
    // Other item types fall back to QTreeWidgetItem::text.
    if (row->type() == LobbyRow::Type) return static_cast<const LobbyRow*>(row)->cellText(column);
    return row->text(column);
}

} // namespace lobby::ui
