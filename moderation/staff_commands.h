#pragma once

// The staff commands that go out at once from a menu item, or after one question
// (an input box, a Yes/No box, the colour dialog), and the commands of the staff
// list window's buttons. Each is one message (three for the original colours); the
// client waits for no answer.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>

namespace moderation
{

// The id of a nick in the hall ("0" for a nick nobody holds), looked up when the
// message is built.
using IdBul = std::function<QString(const QString& nick)>;

// Text typed by a user, as it may stand in a message: without the terminator.
QString yazilan(QStringView text);

// A command about one user: keyword, id, nick and, for some, one more value.
QString kullanicikomutu(QStringView anahtar, const QString& id, QStringView nick,
                        const std::optional<QString>& deger = std::nullopt);
// A hall-wide command: keyword, "0" and the value.
QString salonkomutu(QStringView anahtar, QStringView deger);

// The question an item asks before it sends.
struct Soru {
    enum Tur { Yok, Girdi, EvetHayir, Renk } tur = Yok;
    QString baslik; // empty: the program's title
    QString metin;
    QString varsayilan;
    bool dur = false; // the stop icon, else the information icon
};

// What an item does once answered: the messages in order, or a notice instead.
struct Sonuc {
    QStringList mesajlar;
    QString uyariBasligi;
    QString uyari; // empty: no notice
};

// The question of a menu item that sends directly (its objectName); nothing for an
// item that is not one of them. The kick question names the target.
std::optional<Soru> dogrudanSoru(QStringView menu, const QString& islemnick);

// The messages of such an item for the answer: the text typed into the input box,
// "1" for Yes, a colour number as decimal text; nothing for a cancelled box, No or a
// cancelled colour dialog. Commands about a user act on `islemnick`.
Sonuc dogrudanKomut(QStringView menu, const std::optional<QString>& cevap, const QString& islemnick,
                    const IdBul& idBul);

// ---- The staff list window's buttons -------------------------------------------

// "Yonetici İptal" on a row.
QString yoneticiIptal(const QString& satir, const IdBul& idBul);
// "Ban Kaldır" on a row: by nick ("RMVBAN") while the window's removal kind is "0",
// by ban id (":206") while it is "1". The row's text is trimmed once; the id is
// looked up for the trimmed nick that the message carries.
QString banKaldir(QStringView tur, const QString& satir, const IdBul& idBul);
// The two list buttons (index 0 and 1) by their mode; nothing for a mode or index
// that sends nothing.
std::optional<QString> listeDugmesi(int dugmeturu, int index, const QString& satir,
                                    const QString& ikinciSutun);

} // namespace moderation
