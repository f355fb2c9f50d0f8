#pragma once

// The lobby's lists (tables and users), which hold thousands of rows in a full hall,
// their rows and how a cell is written.

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringView>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVarLengthArray>
#include <QVariant>

class QEvent;

namespace lobby::ui {

// A lobby list. A changed cell asks for one repaint of the rows on screen, which
// the event loop does once for all the changes before it, rather than first looking
// for the cell's place among every row of the list. Its rows all have one height, so
// no change moves a row.
class LobbyList : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

    // A cell of a row in the list has changed: the rows on screen are painted again
    // when the event loop next turns (once, whatever changed before it).
    void cellChanged();

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool repaintAsked_ = false; // asked since the viewport last painted
};

// A row of a lobby list. It keeps each cell's text, picture and colour (of a plain
// brush) as they are, and any other value in a short list, where QTreeWidgetItem
// keeps a list of variants per cell that a change copies: a row is built, read and
// changed at a fraction of the cost, and reads the same through data().
class LobbyRow : public QTreeWidgetItem
{
public:
    static constexpr int Type = QTreeWidgetItem::UserType + 1;

    explicit LobbyRow(int columns);
    explicit LobbyRow(const QStringList& texts);
    ~LobbyRow() override;

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

    // The same values without a variant on the way.
    void setCellText(int column, const QString& text);
    void setCellIcon(int column, const QIcon& icon);
    void setColour(int column, const QColor& colour);
    // The cell's text as it stands (empty when it holds no text).
    const QString& cellText(int column) const;

private:
    struct Cell {
        QString text;
        QIcon icon;
        QColor colour; // invalid: none, or a brush that is more than a colour
        bool hasText = false;
        bool hasIcon = false;
    };
    struct Other {
        int column;
        int role;
        QVariant value;
    };

    Cell& cell(int column);
    template <typename T>
    void setSlot(int column, int role, T Cell::*slot, bool Cell::*has, const T& value);
    const QVariant* other(int column, int role) const;
    void setOther(int column, int role, const QVariant& value);
    // The list hears of a change of a cell's value.
    void changed(int column, int role, const QVariant& value);

    QVarLengthArray<Cell, 8> cells_;
    QVarLengthArray<Other, 2> others_; // a font, the place of a picture
};

// Sets one value (`role`) of one cell. A lobby row changes by itself; another row
// that is in a list changes without the model's change signal, whose first step
// looks for the row's place among all the rows (and in a full hall, every row behind
// one that came or left in the middle has to be looked for again); the list repaints
// what it shows instead. While an assistive tool listens, the signal goes as usual.
void hucreYaz(QTreeWidgetItem* row, int column, int role, const QVariant& value);
void hucreMetni(QTreeWidgetItem* row, int column, const QString& text);
// The picture of one cell.
void hucreIkonu(QTreeWidgetItem* row, int column, const QIcon& icon);
// The text's colour of one cell, as a plain brush.
void hucreRengi(QTreeWidgetItem* row, int column, const QColor& colour);
// A cell's text, read without a copy from a lobby row.
QString hucreMetniOku(const QTreeWidgetItem* row, int column);

} // namespace lobby::ui
