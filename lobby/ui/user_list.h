#pragma once

// The lobby's online users: the records (lobby::OnlineUsers) and their rows in the
// user list ListView2. Rows are added and removed one at a time, at their place in
// the list's order (staff first, by level), and found through a nick index, so a
// full hall stays fast and the user's selection is never lost.

#include "lobby/online_users.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVarLengthArray>
#include <QVector>
#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
namespace lobby::ui
{
class LobbyRow;
}

class UserList : public QObject {
public:
    // The list is the lobby's ListView2, the label its headcount (Label2).
    UserList(QTreeWidget* satirlar, QLabel* sayac, QObject* sahip);

    lobby::OnlineUsers kayitlar;

    // The item data role that holds a row's picture position in ImageList2.
    static constexpr int ikonRolu = 0x0101; // Qt::UserRole + 1
    static int ikonYeri(const QTreeWidgetItem* row);

    // The first row (in list order) whose text is the nick: exactly, or ignoring
    // letter case.
    QTreeWidgetItem* satir(QStringView nick, bool harfDuyarli = true) const;
    // Every row whose text is the nick exactly, in no particular order.
    QVector<QTreeWidgetItem*> satirlar(QStringView nick) const;
    // A seated user, with one folding of the nick: the record (letter case ignored;
    // record 0, all zeros, for a nick not online) and the first row with the nick
    // exactly.
    struct Oturan {
        const lobby::oyuncukaydi& kayit;
        QTreeWidgetItem* satir;
    };
    Oturan oturan(QStringView nick) const;
    int yoneticiSatirlari() const { return yonetici_; }

    // "JOIN" and ":105": one user line per 14 tokens. A token that does not read
    // spoils only its own user line.
    void kullanicilariekle(const QString& body);
    // "PART".
    void kullanicicikti(const QString& nick);
    // ":156".
    void avatargoldayar(const QString& s1);
    // The setter; modes 0 and 1 also colour the user's row. Fails (StepFailure)
    // for a call without a blank or a value that does not read.
    void onlineusercolor(const QString& kimisil, int is1);
    // The headcount: label, chat input, `konusmaizni`. True when staff are online.
    bool salontoplamoyuncu();
    // The welcome greeting for an arriving nick.
    void karsilamabotu(const QString& nick);

    QString yetkiderecesi(const QString& nick) const;
    QString puaninedir(const QString& nick) const;

private:
    // A user line as it is read: its nick, its record and its row, which goes into
    // the list with the message's other rows.
    struct Satir {
        QString nick;
        int kayit = 0; // the first record with the nick exactly; 0: none
        lobby::ui::LobbyRow* row = nullptr;
        bool bozuk = true;
        bool kendisi = false; // the line's nick is the login nick, letter case counting
        bool puanDusuk = false;
        int16_t davetkapali = 0;
    };

    QTreeWidget* liste() const;
    QTreeWidgetItem* ilkSatir(const lobby::NickText& key, QStringView nick, bool harfDuyarli) const;
    QString girisNicki() const;
    void satirBasi(QStringView token, Satir& s);
    void satirAlani(int token, QStringView text, Satir& s);
    // Token 6: the colour, stored and shown as the setter's mode 1 does.
    void satirRenginiYaz(int32_t renk, Satir& s);
    void karsilamabotu(const lobby::KarsilamaBotu& bot, const QString& nick);
    // The hall chat input opened or closed by the count.
    void sohbetKapisi(bool acik);

    lobby::ui::LobbyRow* satirEkle(const QString& nick, int ikonYeri, int seviye);
    // The place a row of this level takes in the list's order.
    int yeri(const QString& seviye) const;
    // The line has ended: its row waits for the message's end.
    void satiriBitir(Satir& s);
    // Puts the rows that wait into the list, each at its place.
    void satirlariEkle();
    void satirIkonu(QTreeWidgetItem* row, int yer);
    void satirRengi(QTreeWidgetItem* row, int32_t renk);
    void dizineEkle(QTreeWidgetItem* row);
    void dizindenCikar(QTreeWidgetItem* row);
    void dizinSifirla();

    QTreeWidget* liste_;
    QLabel* sayac_;
    // Folded nick -> its rows; several when a nick arrived twice.
    QHash<lobby::NickText, QVarLengthArray<QTreeWidgetItem*, 1>> satirlar_;
    mutable lobby::NickKey anahtar_;
    int yonetici_ = 0;
    // The rows of the message being read, in the order of their lines, their nicks
    // and how many of them are staff.
    struct Bekleyen {
        QString seviye;
        QTreeWidgetItem* row;
    };
    std::vector<Bekleyen> bekleyenler_;
    QSet<lobby::NickText> bekleyenNickler_;
    int bekleyenYonetici_ = 0;
    QString giris_;            // the login nick, while a message is read
    lobby::KarsilamaBotu bot_; // the bot window's switches, likewise
};
