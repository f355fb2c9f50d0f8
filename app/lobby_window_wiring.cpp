// Form1: what ties the lobby's frame to the windows that the subsystems build: the
// narrow interfaces through which those windows reach the lobby and each other, the
// toolbar, the splash's hand-over to the login window, and the parts of the interface
// reset that belong to those windows. The one place where they are installed.
#include "app/lobby_window.h"

#include "app/hall_actions.h"
#include "app/hall_chooser.h"
#include "app/interface_reset.h"
#include "app/login_window.h"
#include "app/splash_window.h"
#include "app/table_windows.h"
#include "backgammon/ui/backgammon_frame.h"
#include "chat/chat_hooks.h"
#include "chat/ui/complaint_window.h"
#include "chat/ui/emoticon_picker.h"
#include "chat/ui/hall_chat.h"
#include "chat/ui/log_saver.h"
#include "chat/ui/managers_window.h"
#include "chat/ui/private_registry.h"
#include "chat/web_address.h"
#include "core/connection_state.h"
#include "core/login_boxes.h"
#include "core/step_failure.h"
#include "lobby/lobby_hooks.h"
#include "lobby/online_users.h"
#include "lobby/ui/friend_window.h"
#include "lobby/ui/invitation_window.h"
#include "lobby/ui/new_table_window.h"
#include "lobby/ui/nick_window.h"
#include "lobby/ui/personal_menu_window.h"
#include "lobby/ui/settings_window.h"
#include "lobby/ui/song_player.h"
#include "lobby/ui/table_list_view.h"
#include "lobby/ui/web_windows.h"
#include "moderation/moderation_hooks.h"
#include "moderation/ui/bot_window.h"
#include "moderation/ui/invite_list_window.h"
#include "moderation/ui/operation_dialog.h"
#include "moderation/ui/staff_list_window.h"
#include "tables/table_hooks.h"
#include "tables/ui/table_window.h"
#include "widgets/form_building.h"
#include "widgets/html_pane.h"
#include "widgets/notice_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

// The lobby's staff pop-up menu at a global position (from a member row of a table
// window, a private window's "i" button).
void yoneticiMenusu(const QPoint& at)
{
    if (Form1* f = lobbyWindow(); f && f->ymanu) f->ymanu->popup(at);
}

// Makes the managers' windows and the emoticon picker with the lobby window, points
// the chat hooks at them and at the complaint window, and registers their part of
// the interface reset.
void yonetimSohbetiniKur()
{
    guarded([&] { Module1::yonetimPencereleriniKur(); });
    // The picker is made now, its page asked for; its browser starts when it is
    // first shown.
    guarded([] { Form9::instance(); });

    chathooks::Hooks& h = chathooks::hooks();
    h.ifadeSeciciAc = [](const QString& hedef, int16_t numara) {
        guarded([&] { Form9::instance()->ac(hedef, numara); });
    };
    h.sikayetAc = [](const QString& koken, const QString& metin) {
        bool acildi = false;
        guarded([&] { acildi = Form19::ac(koken, metin); });
        return acildi;
    };
    // The staff menu's openers of the two windows.
    moderation::hooks().yonetimPenceresiAc = [](int label) {
        guarded([&] { label == 1 ? Form18::yoneticimesajAc() : Form18::ustyonetimpanelAc(); });
    };
    h.yonetimArkaplani = [](int desenno) {
        if (Form18* w = Module1::salonyonetim())
            w->chatweb->setBackground(
                webadres::arkaplanResmi(Module1::state().websunucusu, desenno));
    };

    Module4::sifirlamaAdimi(QStringLiteral("salonyonetim"), [] {
        if (Form18* w = Module1::salonyonetim()) w->hide();
    });
    Module4::sifirlamaAdimi(QStringLiteral("Form19"), [] { Form19::unload(); });
    Module4::sifirlamaAdimi(QStringLiteral("Form9"), [] {
        if (Form9* picker = Form9::instance(false)) picker->kapatmaIstegi();
    });
}

// The table windows' ties to the lobby, the chat code and each other; their windows go
// when the lobby goes.
void masaPencereleriniBagla(Form1& lobi)
{
    chathooks::Hooks& chat = chathooks::hooks();
    chat.masaPaneliEkle = [](int16_t masa, const QString& html) {
        guarded([&] { Module1::masaPenceresi(masa).sohbetEkle(html); });
    };
    chat.masaSohbetYaz = [](int16_t masa, const QString& metin) {
        guarded([&] { Module1::masasohbetyaz(masa, metin); });
    };
    // A player who left the table leaves the member list of its open window.
    lobby::hooks().oyuncuListesindenCikar = [](int16_t masa, bool tile, const QString& nick) {
        if (MasaPenceresi* w = Module1::yukluPencere(masa, tile)) w->uyeleriCikar(nick);
    };
    // The staff menu on a member row is the lobby's.
    tables::hooks().yoneticiMenusu = yoneticiMenusu;
    tables::hooks().davetListesi = [] { Form15::davetListesiniAc(); };
    tables::hooks().masaAyarlari = [](int16_t masa, bool sahibi) {
        Form3::masaAyarlari(masa, sahibi);
    };
    QObject::connect(&lobi, &QObject::destroyed, [] { Module1::masaPencereleriniBosalt(); });
}

} // namespace

void Form1::arayuzleriKur()
{
    lobby::kullaniciTablosu() = this;
    forms::lobi() = this;
    // The hooks below reach the lobby window of the moment: they outlive this one.
    sounds::calici() = [](int64_t ses) {
        if (Form1* f = lobbyWindow()) f->sescal(ses);
    };
    // The login window is built on first use, as its boxes are read.
    Module1::GirisKutulari& giris = Module1::girisKutulari();
    giris.nick = [] {
        Form7* w = loginWindow();
        return w->Text1[0] ? w->Text1[0]->text() : QString();
    };
    giris.sifre = [] {
        Form7* w = loginWindow();
        return w->Text1[1] ? w->Text1[1]->text() : QString();
    };
    chathooks::Hooks& chat = chathooks::hooks();
    chat.salonuyari = [](const QString& body) {
        if (Form1* f = lobbyWindow(); f && f->sohbet) f->sohbet->salonuyari(body);
    };
    chat.salonnotu = [](const QString& body) {
        if (Form1* f = lobbyWindow(); f && f->sohbet) f->sohbet->salonnotu(body);
    };
    chat.yoneticiMenusu = yoneticiMenusu;
    // A peer who left the hall ends his private conversation.
    lobby::ozelPencereKancalari().ozeloyundanayrilma = [](const QString& nick) {
        if (OzelPencereler* r = ozelpencereler()) guarded([&] { r->ozeloyundanayrilma(nick); });
    };
    moderation::hooks().islemnick = [] {
        const Form1* f = lobbyWindow();
        return f ? f->islemnick : QString();
    };
    tables::hooks().masaSatirlari = [](const QString& masaNo) {
        QList<std::array<QString, 4>> satirlar;
        const Form1* f = lobbyWindow();
        const QTreeWidget* liste = f ? f->ListView1 : nullptr;
        for (int r = 0; liste && r < liste->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* satir = liste->topLevelItem(r);
            if (satir->text(lobby::NoSutunu) != masaNo) continue;
            std::array<QString, 4> adlar;
            for (int s = 0; s < 4; ++s)
                adlar[size_t(s)] = satir->text(lobby::IlkKoltukSutunu + s);
            satirlar << adlar;
        }
        return satirlar;
    };
    lobby::hooks().masaAyariDegisti = [](const QString& masaNo, int goster) {
        if (Form1* f = lobbyWindow()) f->actions().masaayardegisti(masaNo, goster);
    };
    lobby::hooks().sohbetGirisi = [](bool acik) {
        if (Form1* f = lobbyWindow(); f && f->sohbet) f->sohbet->girisAcik(acik);
    };
    lobby::hooks().sohbetYazisi = [] {
        lobby::Hooks::Yazi yazi;
        if (Form1* f = lobbyWindow(); f && f->sohbet && f->sohbet->Text1) {
            const QFont font = f->sohbet->Text1->font();
            yazi = {font.family(), font.pointSizeF()};
        }
        return yazi;
    };
    tables::hooks().kanallarDugmesi = [](bool acik) {
        if (Form1* f = lobbyWindow(); f && f->Flatbutton1[0]) f->Flatbutton1[0]->setEnabled(acik);
    };
}

void Form1::arayuzleriKaldir()
{
    if (lobby::kullaniciTablosu() == this) lobby::kullaniciTablosu() = nullptr;
    if (forms::lobi() == this) forms::lobi() = nullptr;
}

void Form1::ozelmesajlarikapat()
{
    chathooks::hooks().ozelPencereleriKapat();
}

void Form1::privatemessage(const QString& nick)
{
    chathooks::hooks().ozelPencereAc(nick);
}

void Form1::connectWindows()
{
    // The splash hands over to the login window, which closes the splash once it is up.
    Form7* login = loginWindow();
    login->splashiKapat = [this] {
        if (Form13_) Form13_->benikapat();
    };

    // The toolbar, the pattern menu, the links and the radio.
    guarded([&] { setupMedia(); });
    // The special menu lives, hidden, from the start.
    guarded([] { form8(); });
    // The login window's link buttons each open a web window of their own.
    login->webPenceresiAc = [](const QUrl& url) { Form4::yenisinde(url); };

    // "Davetleri Kapat" on an invitation unticks "Davetler Açık" in the settings.
    Form11::davetlerKapandi = [] {
        form2().ayarlar.Check1 = 0;
        form2().yenile();
    };

    // What the chat code reads of the settings and login windows.
    chathooks::Hooks& chat = chathooks::hooks();
    chat.yaziRengi = [] { return form2().ayarlar.yaziRengi; };
    chat.ayarlarPenceresi = [] { form2().goster(); };
    chat.ayarlarGorunur = [] { return form2().gorunur(); };
    chat.kaydirmayiCoz = [](const QString& s) { return loginWindow()->decodeencode(s, 2); };
    chat.dinlemebaslat = [](const QString& s) { form8().dinlemebaslat(s); };
    chat.sarkiPenceresi = [](const QString& nick, const QString& sanatci, const QString& parca) {
        Form12::istekAc(nick, sanatci, parca);
    };

    // The managers' windows, the complaint window and the emoticon picker.
    yonetimSohbetiniKur();

    // The table windows: the lobby's hooks, the credit display, their end.
    masaPencereleriniBagla(*this);
    tables::hooks().kredihesap = [] { form8().kredihesap(); };
    tables::hooks().tavlaTahtasi = [](backgammon::BackgammonPanel& panel, QWidget* pencere) {
        auto* tahta = new backgammon::BackgammonFrame(panel, pencere);
        return std::pair<QFrame*, QLabel*>(tahta, tahta->Label11_4);
    };
    tables::hooks().sohbetKaydet = [](const HtmlPane& pane, const QString& etiket,
                                      const QString& notu, const QString& salon) {
        sohbetkaydi::paneliKaydet(pane, etiket, notu, salon);
    };

    Module4::sifirlamaAdimi(QStringLiteral("Form2"), [] { form2().unload(); });
    Module4::sifirlamaAdimi(QStringLiteral("Form3"), [] { Form3::unload(); });
    Module4::sifirlamaAdimi(QStringLiteral("Form11"), [] { Form11::unload(); });
    Module4::sifirlamaAdimi(QStringLiteral("Form17"), [] { Form17::unload(); });
    Module4::sifirlamaAdimi(QStringLiteral("Form4"), [] { Form4::paylasilaniKapat(); });

    // The windows of the lobby's extras go with the lobby: their pages must not
    // outlive the web engine.
    connect(this, &QObject::destroyed, [] {
        form8Sil();
        for (Form12* w : Form12::acikPencereler())
            delete w;
        Form4::hepsiniSil();
        delete Form26::acik();
        delete Form5::acik();
        delete Form23::acik();
        delete uyarilarform::acik();
    });

    // "Radyo Ekle" of the staff menu opens a new web window on its page.
    moderation::hooks().yeniWebPenceresi = [](const QUrl& url) { Form4::yenisinde(url); };

    // The staff windows.
    connectStaffWindows();
}

void Form1::connectStaffWindows()
{
    // The private windows' "i" button names the target of the staff popup.
    chathooks::hooks().islemnickim = [](const QString& nick) {
        if (Form1* f = lobbyWindow()) f->islemnickim(nick);
    };
    // The user list greets and corrects as the bot window's switches say; a window that
    // is not loaded reads as its design state, both switches off.
    lobby::karsilamaBotuKancasi() = [] {
        lobby::KarsilamaBotu bot;
        if (Form14* w = Form14::instance(false)) {
            bot.karsilama = w->Check1->isChecked();
            bot.metin = w->Text2->text();
            bot.puanDuzeltici = w->Check2->isChecked();
        }
        return bot;
    };
    // A close by the server switches the welcome bot and the points corrector off.
    botAnahtarlariniKapat = [] {
        if (Form14* w = Form14::instance(false)) {
            w->Check1->setChecked(false);
            w->Check2->setChecked(false);
        }
    };
    // The lobby's radio items open the operation dialog with their own texts.
    yonetimPaneliAc = [](const QString& kod, const QString& islem, const QString& etiket,
                         const QString& deger) { Form16::ac(kod, islem, etiket, deger); };
    Module4::sifirlamaAdimi(QStringLiteral("Form14"), [] { Form14::unload(); });
    Module4::sifirlamaAdimi(QStringLiteral("Form16"), [] { Form16::unload(); });
}
