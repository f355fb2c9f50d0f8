// Form1's table list and the seat buttons over it.
#include "app/lobby_window.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"
#include "lobby/ui/table_list_view.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

using namespace lobby;

namespace
{

// Rows and header of the table list are 255 twips (17 pixels) high, so that the
// fixed grid of seat buttons lines up with the rows.
constexpr int kSatirPx = 17;
constexpr int kBaslikPx = 17;
constexpr int kTwipsPerPixel = 15;

class SatirYuksekligi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kSatirPx};
    }
};

// The list row at (x, y) twips of the list's client area, header included: the
// visible row under that point, counted from the top visible row.
QTreeWidgetItem* satirAt(const QTreeWidget* list, int x, int y)
{
    const int px = x / kTwipsPerPixel;
    const int py = y / kTwipsPerPixel - kBaslikPx;
    if (px < 0 || px >= list->width() || py < 0) return nullptr;
    return list->topLevelItem(ustSatir(list) + py / kSatirPx);
}

// A row's "Masa No" as a 16-bit number; fails the step when it does not read.
int16_t masaNo(const QTreeWidgetItem* row)
{
    return numbers::lead16(row->text(NoSutunu));
}

} // namespace

void Form1::setupTables()
{
    static constexpr int widths[] = {1470, 1390, 780, 1500, 1500, 1500, 1500, 1000};
    for (int c = 0; c < 8; ++c)
        ListView1->setColumnWidth(c, widths[c] / kTwipsPerPixel);
    ListView1->setItemDelegate(new SatirYuksekligi(ListView1));
    ListView1->header()->setFixedHeight(kBaslikPx);
    ListView1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);

    masaListesi = new MasaListesi(*ListView1, *this, this);

    for (int i = 0; i < int(Command5.size()); ++i)
        connect(Command5[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Command5_Click(i); }); });

    // The top-row watch: rather than looking every 100 ms, it looks once the event
    // loop turns after the list scrolled or its rows changed, which is when the row
    // at the top can change; a quiet lobby then never wakes for it.
    Timer5 = new QTimer(this);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    Timer5->setInterval(0);
    Timer5->setSingleShot(true);
    connect(Timer5, &QTimer::timeout, this, [this] { guarded([&] { Timer5_Timer(); }); });
    // The timer is the connections' context, not the window: the list resets its model
    // while the window's children are torn down, when the window is no Form1 any more.
    QTimer* const timer = Timer5;
    const auto watch = [timer] {
        if (!timer->isActive()) timer->start();
    };
    connect(ListView1->verticalScrollBar(), &QScrollBar::valueChanged, timer, watch);
    QAbstractItemModel* rows = ListView1->model();
    connect(rows, &QAbstractItemModel::rowsInserted, timer, watch);
    connect(rows, &QAbstractItemModel::rowsRemoved, timer, watch);
    connect(rows, &QAbstractItemModel::rowsMoved, timer, watch);
    connect(rows, &QAbstractItemModel::modelReset, timer, watch);
    connect(rows, &QAbstractItemModel::layoutChanged, timer, watch);

    Timer7 = new QTimer(this);
    Timer7->setObjectName(QStringLiteral("Timer7"));
    Timer7->setInterval(500);
    Timer7->setSingleShot(true);
    connect(Timer7, &QTimer::timeout, this, [this] { guarded([&] { Timer7_Timer(); }); });
}

void Form1::masaayar(int table, const QString& record)
{
    tableRecords().masaayar(table, record);
}

QString Form1::masaayaral(int table)
{
    return tableRecords().masaayaral(table);
}

int16_t Form1::oyunaotur(int x, int y)
{
    const QTreeWidgetItem* row = satirAt(ListView1, x, y);
    int16_t table = 0;
    if (row) guarded([&] { table = masaNo(row); });
    return table;
}

void Form1::Command5_Click(int index)
{
    if (index < 0 || index >= int(Command5.size())) return;
    const int p = index / 5;
    const int c = index % 5;
    const QTreeWidgetItem* row = satirAt(ListView1, 855, 400 + 250 * p);
    if (!row) return; // no table under the button: nothing to join
    const int16_t table = masaNo(row);
    const QString command =
        c == 4 ? QStringLiteral("WATCH ") : QStringLiteral("JOIN %1 ").arg(c + 1);
    Module1::gonder(command + QString::number(table));
}

void Form1::Timer5_Timer()
{
    const QTreeWidgetItem* row = satirAt(ListView1, 885, 450);
    if (!row) return;
    const int16_t table = masaNo(row);
    if (table != ustmasano) {
        ustmasano = table;
        butonduzenle();
    }
}

void Form1::Timer7_Timer()
{
    Timer7->stop();
    if (masaListesi->satirlariSil([](QStringView cell) { return cell == u"Davetli"; }) > 0)
        butonlariYenile();
}

void Form1::butonduzenle()
{
    const int count = ListView1->topLevelItemCount();
    // The top visible row when it holds that number (a number can have two rows),
    // else the first row that does.
    int top = -1;
    if (const QTreeWidgetItem* visible = ListView1->topLevelItem(ustSatir(ListView1)))
        guarded([&] {
            if (masaNo(visible) == ustmasano) top = ustSatir(ListView1);
        });
    for (int r = 0; r < count && top < 0; ++r)
        guarded([&] {
            if (masaNo(ListView1->topLevelItem(r)) == ustmasano) top = r;
        });
    if (count > 0 && top < 0)
        return; // the top row is not known yet: the next watch tick lays the grid

    int p = 0;
    for (; top >= 0 && p < 19 && top + p < count; ++p) {
        const QTreeWidgetItem* row = ListView1->topLevelItem(top + p);
        for (int c = 0; c < 4; ++c)
            Command5[size_t(5 * p + c)]->setVisible(row->text(IlkKoltukSutunu + c).isEmpty());
        // A row under the grid can always be watched, whichever row stood there before.
        Command5[size_t(5 * p + 4)]->show();
    }
    for (; p < 19; ++p)
        for (int c = 0; c < 5; ++c)
            Command5[size_t(5 * p + c)]->hide();
}

void Form1::davetlileriSil()
{
    if (!Timer7->isActive()) Timer7->start();
}

void Form1::koltukDugmesi(int index, bool gorunur)
{
    Command5[size_t(index)]->setVisible(gorunur);
}

void Form1::butonlariYenile()
{
    if (const QTreeWidgetItem* row = satirAt(ListView1, 885, 450))
        guarded([&] { ustmasano = masaNo(row); });
    butonduzenle();
}
