#pragma once

// ozelpencereler: the lobby's registry of private-message windows, one per peer,
// keyed by the peer's nick folded as the user table folds it. It opens and fills the
// windows (from the user list, the top list, the server's order and a peer's first
// line), renders the incoming private messages, and ends a conversation when the peer
// leaves. A conversation that ended keeps its window on screen, apart from the peer's
// key, so the peer's next conversation gets a fresh window.

#include "chat/private_messages.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <cstdint>
#include <list>
#include <memory>

class Form10;
class QWidget;
class SalonSohbeti;
struct OzelDurum;
namespace lobby
{
class KullaniciTablosu;
}

class OzelPencereler : public QObject
{
public:
    // Lives as a child of the lobby window, which it serves with the hall chat and the
    // user table; installs the hooks through which the lobby, the user table and the
    // emoticon picker reach it.
    OzelPencereler(QWidget& lobi, SalonSohbeti& salon, lobby::KullaniciTablosu& kullanicilar);
    ~OzelPencereler() override;

    // The peer's window, built (hidden) when it is not loaded. Past `enFazlaPencere`
    // loaded windows no new one is built and no new peer is entered: the step fails
    // (StepFailure), so a flood of made-up senders cannot exhaust the machine.
    Form10* pencere(const QString& nick);
    int enFazlaPencere = 500;
    // The peers the registry holds, with a window loaded or not.
    qsizetype kayitSayisi() const { return kayitlar_.size(); }
    // The peer's window when it is loaded, else null.
    Form10* yukluPencere(const QString& nick) const;
    // The loaded window with the picker's number, else null.
    Form10* numarali(int16_t numara) const;
    // Every loaded window, those of ended conversations included.
    QList<Form10*> pencereler() const;

    // Form1.ListView2_DblClick and Form1.ListView3_DblClick.
    void ListView2_DblClick();
    void ListView3_DblClick();
    // The user-list opener (Form1.privatemessage).
    void privatemessage(const QString& nick);
    // The top-list opener.
    void masaozelmesaj(const QString& nick);
    // Forget: the peer's window no longer counts as open.
    void ozelmesajsil(const QString& nick);
    // The peer left: the departure line, and the conversation ends.
    void ozeloyundanayrilma(const QString& nick);
    // Every open conversation ends with the system's closing line.
    void ozelmesajlarikapat();
    // Form1.ozelmesaj: one incoming private message of kind 1 ("PRIVMSG"), 2 (":826"),
    // 3 ("SRIVMSG") or 4 (":827").
    void ozelmesaj(const QString& body, int kind);
    // Friend removal for a nick, behind a question and the lobby's ten-second gate.
    void arkadassil(const QString& nick);
    // The emoticon picker's opener and its writer (Form1.formimage, formimageekle).
    void formimage(int16_t numara);
    void formimageekle(int16_t numara, const QString& metin);

    // The user table's spelling of a nick (the nick itself when nobody holds it), so
    // that the table's exact-case setter finds the record.
    QString tablodakiNick(const QString& nick) const;
    // A user attribute by nick as a number; 0 when there is no lobby or it does not read.
    static int32_t ozellik(const QString& nick, int sec);
    // The user's own "Özel Mesajlar Açık".
    static bool ozelAcik();
    // The user-list opener's and every incoming line's button rule, from the peer's
    // `gozardi`.
    void dugmeKurali(Form10& w, const QString& nick);

private:
    // The peer's state, made when he has none.
    std::shared_ptr<OzelDurum> durum(const QString& nick);
    OzelDurum* durumBul(const QString& nick) const;
    Form10* yukle(const std::shared_ptr<OzelDurum>& d);
    int16_t yeniNumara();
    void konusmayiBitir(const QString& nick, const QString& satir);
    void basligiYaz(Form10& w, const QString& nick, bool bosluklu);
    void istatistikYaz(Form10& w, const QString& nick, ozel::Taraf taraf);
    int32_t kendiRengi() const;

    QWidget& lobi_;
    SalonSohbeti& salon_;
    lobby::KullaniciTablosu& kullanicilar_;
    // Folded nick -> the peer's window state.
    QHash<QString, std::shared_ptr<OzelDurum>> kayitlar_;
    // Windows of conversations that ended, until the user closes them.
    std::list<std::shared_ptr<OzelDurum>> bitenler_;
    int16_t sonNumara_ = 0;
};

// The running program's registry; null until the lobby window has built it.
OzelPencereler* ozelpencereler();
