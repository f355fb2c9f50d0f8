// Form10: the buzz, ignore and allow, complaint, save and staff buttons, the peer's
// pictures and pages, and the shake of a buzz received.
#include "chat/ui/private_window.h"

#include "chat/chat_hooks.h"
#include "chat/private_messages.h"
#include "chat/styled_text.h"
#include "chat/ui/log_saver.h"
#include "chat/ui/private_registry.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/sounds.h"
#include "core/step_failure.h"
#include "lobby/user_table.h"
#include "widgets/html_pane.h"
#include "widgets/page_opener.h"
#include "widgets/prompts.h"
#include "widgets/rank_pictures.h"
#include "widgets/web_pane.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace
{

constexpr auto ozellik = &OzelPencereler::ozellik;

// The window's own small pictures (ImageList1), from the lobby's rank icons: pictures
// 1 to 6, 9 and 10 the rank badges, 7 and 8 the two kinds of figure.
QPixmap ozelResim(int index)
{
    struct Kaynak {
        int index;
        int ikon;
    };
    static constexpr Kaynak rutbeler[] = {{1, 1}, {2, 3},  {3, 5},  {4, 7},
                                          {5, 9}, {6, 41}, {9, 31}, {10, 39}};
    if (index == 7 || index == 8) {
        const QPixmap p = drawn::rutbeResmi(index - 6);
        return p.isNull() ? p : p.copy(16, 0, 16, 16);
    }
    for (const Kaynak& k : rutbeler)
        if (k.index == index) {
            const QPixmap p = drawn::rutbeResmi(k.ikon);
            return p.isNull() ? p : p.copy(0, 0, 16, 16);
        }
    return {};
}

// The shake's moves, 150 twips each: down and back, left and back.
constexpr int adimBoyu = 150 / 15;
constexpr int sarsintiAdimi = 4 * 50;

} // namespace

// ---- The peer's header ---------------------------------------------------------------------

void Form10::nickYaz(const QString& nick)
{
    if (Label1->text() == nick) return;
    Label1->setText(nick);
    Label1_Change();
}

void Form10::Label1_Change()
{
    // The server answers with the peer's picture identifier (":827").
    guarded([&] { Module1::gonder(QStringLiteral(":827 ") + Label6->text()); });
    const QString nick = Label1->text();
    guarded([&] {
        const ozel::IkonResimleri r = ozel::ikonResimleri(ozellik(nick, 1));
        if (r.tur) Image2->setPixmap(ozelResim(r.tur));
        Image2->show();
        if (r.rutbe) {
            Image3->setPixmap(ozelResim(r.rutbe));
            Image3->show();
        } else {
            Image3->hide();
        }
    });
    guarded([&] {
        const int avatar = ozellik(nick, 15);
        const QPixmap p = avatar > 0 ? drawn::avatarResmi(avatar) : QPixmap();
        if (!p.isNull()) {
            Image4->setPixmap(p);
            Image4->show();
        } else {
            Image4->hide();
        }
    });
}

void Form10::avataryukle(const QString& id1)
{
    durum.profilkimligi = id1;
    // The time of day in the address keeps a cached copy from showing.
    const QUrl url = ozel::resimSayfasi(Module1::state().websunucusu, id1,
                                        QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    guarded([&] { WebBrowser1->navigate(url.toString(QUrl::FullyEncoded)); });
}

void Form10::Picture1_Click(int index)
{
    if (index != 1) return;
    sayfaAc(ozel::profilSayfasi(Module1::state().websunucusu, durum.profilkimligi));
}

// ---- Buzz ------------------------------------------------------------------------------------

void Form10::Command2_Click()
{
    const Module1::ConnectionState& s = Module1::state();
    const QString nick = Label1->text();
    if (ozellik(nick, 10) == 1) {
        panelEkle(ozel::engelSatiri(nick, ozellik(s.benimnick, 2)));
        return;
    }
    if (ozellik(nick, 8) == 1 && ozellik(nick, 12) == 0) {
        yankila(Text1->text());
        panelEkle(ozel::kapaliSatiri(ozellik(s.benimnick, 2)));
        return;
    }
    Module1::gonder(QStringLiteral(":826 ") + Label6->text());
    // One buzz for as long as the window stays loaded.
    Command2->setEnabled(false);
}

void Form10::titresim()
{
    sounds::sescal(109);
    if (isMinimized()) return;
    // Each buzz adds a whole shake, which ends where it began; its line follows it.
    titresimKalan_ += sarsintiAdimi;
    ++titresimSatirlari_;
    if (!sarsinti->isActive()) sarsinti->start();
}

void Form10::titresimAdimi()
{
    if (titresimKalan_ <= 0) {
        sarsinti->stop();
        return;
    }
    // Counted down from a multiple of four: down, up, left, right.
    static constexpr QPoint yonler[4] = {
        {0, adimBoyu}, {adimBoyu, 0}, {-adimBoyu, 0}, {0, -adimBoyu}};
    move(pos() + yonler[titresimKalan_ % 4]);
    if (--titresimKalan_ > 0) return;
    sarsinti->stop();
    for (; titresimSatirlari_ > 0; --titresimSatirlari_)
        ozelmesaj(ozel::satirMetni(Label1->text(), Text1->font().family(),
                                   chat::yaziBoyutu(Text1->font().pointSizeF()),
                                   chathooks::hooks().yaziRengi(), ozel::titresimMetni));
}

// ---- Ignore and allow -------------------------------------------------------------------------

void Form10::Command6_Click(int index)
{
    if (index < 0 || index > 1) return;
    const auto adim = ozel::engelAdimi(index, Command6[size_t(index)]->text());
    if (!adim) return;
    mesajgonder(true, adim->notMetni);
    Command6[size_t(index)]->setText(adim->yeniBaslik);
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    if (!kullanicilar) return;
    const QString nick = Label1->text();
    Module1::gonder(adim->komut + kullanicilar->onlineuserozellik2(nick, 7));
    QString tablo = nick;
    if (OzelPencereler* r = ozelpencereler()) tablo = r->tablodakiNick(nick);
    kullanicilar->onlineusercolor(tablo + u' ' + QString::number(adim->gozardi), 3);
}

// ---- Complaint, save, staff
// ----------------------------------------------------------------------

void Form10::Command4_Click()
{
    sikayetkutusu();
}

void Form10::sikayetkutusu()
{
    const QString metin = ozel::sikayetMetni(chatweb->bodyHtml());
    if (!chathooks::hooks().sikayetAc(QStringLiteral("ozel"), metin))
        prompts().uyari(ozel::sikayetYokMetni);
}

void Form10::Command5_Click(int index)
{
    if (index != 0) return;
    sohbetkaydi::paneliKaydet(*chatweb, ozel::kayitEtiketi, ozel::kayitNotu);
}

void Form10::Command7_Click()
{
    if (!lobby::kullaniciTablosu() || Module1::state().yetkidurumu != 1) return;
    chathooks::hooks().islemnickim(Label1->text());
    chathooks::hooks().yoneticiMenusu(QCursor::pos());
}
