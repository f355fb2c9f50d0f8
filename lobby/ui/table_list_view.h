#pragma once

// The table list's rows (the lobby window's ListView1) and the handlers of the server's table
// messages: "OPEN", "MOPEN", "ADDGAME", "XART" and ":161". Rows are found through an
// index by their "Masa No" text, kept in step with the list whoever removes rows.

#include "lobby/table_list_rules.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringView>
#include <QVarLengthArray>
#include <functional>
#include <optional>

class QTreeWidget;
class UserList;
class QTreeWidgetItem;
namespace lobby::ui
{
class LobbyRow;
}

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
    QTreeWidgetItem* ilkSatir(QStringView masaNo) const;
    // Removes every row whose four seat cells all satisfy `bos`; returns how many.
    int satirlariSil(bool (*bos)(QStringView));
    // The same for rows whose seats are all free (bosKoltuk), found without a scan.
    int bosSatirlariSil();
    // Whether every seat cell of the row satisfies `bos`.
    static bool koltuklarBos(const QTreeWidgetItem* row, bool (*bos)(QStringView));

private:
    struct KoltukYazimi;

    // The rows by their "Masa No" text, in list order. A number written the plain way
    // (digits without a leading zero), as the server writes them, is kept under its
    // value: finding it reads no text.
    class Dizin
    {
    public:
        using Satirlar = QVarLengthArray<QTreeWidgetItem*, 2>;
        const Satirlar* bul(QStringView masaNo) const;
        void ekle(QStringView masaNo, QTreeWidgetItem* row);
        void cikar(QStringView masaNo, QTreeWidgetItem* row);
        // Empties the index; the room it had stays for the next hall.
        void temizle();

    private:
        static std::optional<int> sayi(QStringView masaNo);
        QHash<int, Satirlar> sayilar_;
        QHash<QString, Satirlar> metinler_;
    };

    void unindex(QTreeWidgetItem* row);
    // A new row with its texts, its seats' cells as `y` has them (the others free, as
    // `bos` reads) and, when the report was whole, its owner's marks.
    lobby::ui::LobbyRow* yeniSatir(const QString& isim, const QString& ozet, const QString& masaNo,
                                   const QString& bos, const KoltukYazimi& y);
    // Adds a row at the list's end, indexed.
    void ekle(QTreeWidgetItem* row, const QString& masaNo);
    // Keeps the set of rows whose seats are all free in step with the row's cells.
    void isaretle(QTreeWidgetItem* row);
    void koltukdizisiSakla(const lobby::KoltukBildirimi& b);
    // The seat update of an "ADDGAME" body on the first row with its number.
    void masaoyunculari(QStringView body);
    // What the report writes into a row with the number `masaNo`. Seated users' rows
    // in the user list get the number in their "Masa" column on the way.
    KoltukYazimi koltuklariOku(const lobby::KoltukBildirimi& b, const QString& masaNo);
    // The row's icon by game type and its owner's colour and bold mark.
    void sahibiYaz(QTreeWidgetItem* row, const KoltukYazimi& y);
    // After a whole seat update: a row left with no player goes; the open window of
    // the table hears of the change.
    void bitir(QTreeWidgetItem* row, const QString& masaNo);
    // The seat buttons of button row p (the row's place below the top visible row)
    // after a seat update.
    void butonGuncelle(int p, int seat, const QString& text);

    Lobi& f_;
    QTreeWidget* list_;
    Dizin rows_;
    QSet<QTreeWidgetItem*> bosSatirlar_;
};
