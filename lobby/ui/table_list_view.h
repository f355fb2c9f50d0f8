#pragma once

// The table list's rows (the lobby window's ListView1) and the handlers of the server's table
// messages: "OPEN", "MOPEN", "ADDGAME", "XART" and ":161". Rows are found through an
// index by their "Masa No" text, kept in step with the list whoever removes rows.

#include "lobby/table_list_rules.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <functional>

class QTreeWidget;
class UserList;
class QTreeWidgetItem;

namespace lobby
{

// Columns of a table-list row.
enum MasaSutunu {
    IsimSutunu = 0,
    AyarSutunu = 1,
    NoSutunu = 2,
    IlkKoltukSutunu = 3,
    IzleSutunu = 7
};

// Index of the list's top visible row: the list scrolls by whole rows, so the
// vertical scroll position is that row's index.
int ustSatir(const QTreeWidget* list);

} // namespace lobby

class MasaListesi : public QObject
{
public:
    // What the list needs of the lobby window that holds it: the seat buttons over its
    // rows and the online users' rows. The lobby window implements it.
    class Lobi
    {
    public:
        // Takes the top row's number again and lays the seat buttons anew.
        virtual void butonlariYenile() = 0;
        // Invited rows leave the list half a second on, unless that is already due.
        virtual void davetlileriSil() = 0;
        // Seat button `index` (five to a row: four seats, then the watch button).
        virtual void koltukDugmesi(int index, bool gorunur) = 0;
        // The online users' records and rows; null until the lobby has built them.
        virtual UserList* kullaniciKayitlari() = 0;

    protected:
        ~Lobi() = default;
    };

    MasaListesi(QTreeWidget& liste, Lobi& lobi, QObject* sahip);

    // Module1.masaac: "OPEN" (mode 0) and "MOPEN" (mode 1).
    void masaac(const QString& body, int mode);
    // Module1.masaoyunculari: the seat update of an "ADDGAME" body.
    void masaoyunculari(const QString& body, int mode);
    // Module1.masadanayrildi: "XART".
    void masadanayrildi(const QString& body);
    // Module1.izleyicisayisi: ":161".
    void izleyicisayisi(const QString& body);

    // The first row whose "Masa No" is exactly `masaNo`, or null.
    QTreeWidgetItem* ilkSatir(const QString& masaNo) const;
    // Every row with that number, in list order.
    QList<QTreeWidgetItem*> satirlar(const QString& masaNo) const { return rows_.value(masaNo); }
    // Removes every row whose four seat cells all satisfy `bos`; returns how many.
    int satirlariSil(bool (*bos)(QStringView));
    // The same for rows whose seats are all free (bosKoltuk), found without a scan.
    int bosSatirlariSil();
    // Whether every seat cell of the row satisfies `bos`.
    static bool koltuklarBos(const QTreeWidgetItem* row, bool (*bos)(QStringView));

private:
    void unindex(QTreeWidgetItem* row);
    // Adds a row at the list's end, indexed.
    void ekle(QTreeWidgetItem* row);
    // Keeps the set of rows whose seats are all free in step with the row's cells.
    void isaretle(QTreeWidgetItem* row);
    void koltukdizisiSakla(const lobby::KoltukBildirimi& b);
    // The seat cells, icons and colours of an "ADDGAME" body written into `row`, whose
    // button row is p (-1 or beyond 18: none). False when a bare owner mark ended it.
    bool koltuklariYaz(const lobby::KoltukBildirimi& b, QTreeWidgetItem* row, int p);
    // After a whole seat update: a row left with no player goes; the open window of
    // the table hears of the change.
    void bitir(QTreeWidgetItem* row, const QString& masaNo);
    // The seat buttons of button row p (the row's place below the top visible row)
    // after a seat update.
    void butonGuncelle(int p, int seat, const QString& text);

    Lobi& f_;
    QTreeWidget* list_;
    QHash<QString, QList<QTreeWidgetItem*>> rows_;
    QSet<QTreeWidgetItem*> bosSatirlar_;
};
