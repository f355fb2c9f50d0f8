// ozelpencereler: the private windows by peer, their openers, the incoming private
// messages and the end of a conversation.
#include "chat/ui/private_registry.h"

#include "chat/chat_hooks.h"
#include "chat/complaint_html.h"
#include "chat/ui/hall_chat.h"
#include "chat/ui/private_window.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/sounds.h"
#include "core/step_failure.h"
#include "lobby/online_users.h"
#include "lobby/user_settings.h"
#include "lobby/user_table.h"
#include "widgets/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <limits>

namespace
{

// The one running registry, set by the constructor and cleared by the destructor; ozelpencereler()
// returns it and is null outside that span.
OzelPencereler* calisan = nullptr;

// The warning shown through salonuyari when arkadassil runs while the hall's friend gate is
// closed.
const QString arkadasSiniri =
    QStringLiteral("255 1Sistem : Arkadaslik İslemlerinizi 10 Sn Aralıklarla Yapabilirsiniz");

} // namespace

OzelPencereler* ozelpencereler()
{
    return calisan;
}

OzelPencereler::OzelPencereler(QWidget& lobi, SalonSohbeti& salon,
                               lobby::KullaniciTablosu& kullanicilar)
    : QObject(&lobi), lobi_(lobi), salon_(salon), kullanicilar_(kullanicilar)
{
    setObjectName(QStringLiteral("ozelpencereler"));
    // The hooks below capture this, so they stay valid only while this object lives; the
    // destructor puts back the empty hooks.
    calisan = this;
    chathooks::Hooks& h = chathooks::hooks();
    h.ozelPencereAc = [this](const QString& nick) { guarded([&] { privatemessage(nick); }); };
    h.ozelPencereleriKapat = [this] { guarded([&] { ozelmesajlarikapat(); }); };
    h.ozelPencereyeYaz = [this](int16_t numara, const QString& metin) {
        guarded([&] { formimageekle(numara, metin); });
    };
    // Either list may be missing; a missing one just gets no double-click opener.
    if (QTreeWidget* liste = kullanicilar.kullaniciListesi())
        connect(liste, &QTreeWidget::itemDoubleClicked, this,
                [this] { guarded([&] { ListView2_DblClick(); }); });
    if (QTreeWidget* liste = kullanicilar.sistemSuresiListesi())
        connect(liste, &QTreeWidget::itemDoubleClicked, this,
                [this] { guarded([&] { ListView3_DblClick(); }); });
}

OzelPencereler::~OzelPencereler()
{
    // A default-built Hooks supplies the empty value for each of the three hooks this constructor
    // set, so a later call through them cannot reach a destroyed registry.
    const chathooks::Hooks bos;
    chathooks::Hooks& h = chathooks::hooks();
    h.ozelPencereAc = bos.ozelPencereAc;
    h.ozelPencereleriKapat = bos.ozelPencereleriKapat;
    h.ozelPencereyeYaz = bos.ozelPencereyeYaz;
    if (calisan == this) calisan = nullptr;
    // The windows go with the lobby.
    QList<QPointer<Form10>> pencereler;
    for (const auto& d : std::as_const(kayitlar_))
        pencereler << d->pencere;
    for (const auto& d : bitenler_)
        pencereler << d->pencere;
    for (const QPointer<Form10>& w : pencereler)
        if (w) {
            // Disconnecting from this before the delete keeps the destroyed handler from running
            // on a registry that is half torn down.
            w->disconnect(this);
            delete w.data();
        }
}

// ---- Entries --------------------------------------------------------------------------------

OzelDurum* OzelPencereler::durumBul(const QString& nick) const
{
    // Looks up without creating: an unknown nick gives null and adds no entry.
    const auto it = kayitlar_.constFind(lobby::nickAnahtari(nick));
    return it == kayitlar_.cend() ? nullptr : it->get();
}

// An existing peer keeps his entry and number; only a new key gets a fresh number from yeniNumara.
std::shared_ptr<OzelDurum> OzelPencereler::durum(const QString& nick)
{
    const QString anahtar = lobby::nickAnahtari(nick);
    auto it = kayitlar_.find(anahtar);
    if (it == kayitlar_.end()) {
        auto d = std::make_shared<OzelDurum>();
        d->numara = yeniNumara();
        it = kayitlar_.insert(anahtar, std::move(d));
    }
    return *it;
}

int16_t OzelPencereler::yeniNumara()
{
    // Numbers are handed out as 1, 2, 3 and so on up to the int16_t maximum of 32767; past that,
    // numbers are reused.
    if (sonNumara_ < std::numeric_limits<int16_t>::max()) return ++sonNumara_;
    // Every number was given once: the peers whose windows are not loaded give theirs
    // back, and the lowest free one is taken.
    for (auto it = kayitlar_.begin(); it != kayitlar_.end();)
        it = (*it)->pencere ? std::next(it) : kayitlar_.erase(it);
    // Live and ended entries both count as holding their numbers, because numarali searches both
    // lists.
    QSet<int> kullanilan;
    for (const auto& d : std::as_const(kayitlar_))
        kullanilan.insert(d->numara);
    for (const auto& d : bitenler_)
        kullanilan.insert(d->numara);
    // The lowest free number wins: with 1 and 2 held and 3 free, the result is 3.
    for (int n = 1; n <= std::numeric_limits<int16_t>::max(); ++n)
        if (!kullanilan.contains(n)) return int16_t(n);
    // Reached only when every number from 1 to 32767 is held.
    return 0;
}

Form10* OzelPencereler::yukle(const std::shared_ptr<OzelDurum>& d)
{
    // Loading twice returns the same window, so callers may call this freely.
    if (d->pencere) return d->pencere;
    // The window takes a share of d, so the state outlives its removal from kayitlar_ or bitenler_
    // for as long as the window exists.
    auto* w = new Form10(d);
    d->pencere = w;
    // A window of an ended conversation is gone for good once it is closed.
    connect(w, &QObject::destroyed, this, [this, p = d.get()] {
        // The raw pointer serves only for comparison; an entry still in kayitlar_ is left alone
        // and keeps its number, with its window pointer now null.
        bitenler_.remove_if([p](const std::shared_ptr<OzelDurum>& b) { return b.get() == p; });
    });
    return w;
}

Form10* OzelPencereler::pencere(const QString& nick)
{
    // An already loaded window is returned even at the limit; the cap only blocks building new
    // ones.
    if (Form10* w = yukluPencere(nick)) return w;
    // Refused before the peer is entered: a flood of made-up senders must grow
    // neither the windows nor the entries once the windows run out.
    if (pencereler().size() >= enFazlaPencere) throw StepFailure("too many private windows");
    return yukle(durum(nick));
}

Form10* OzelPencereler::yukluPencere(const QString& nick) const
{
    // Unlike pencere, this neither builds a window nor enters the peer.
    const OzelDurum* d = durumBul(nick);
    return d ? d->pencere.data() : nullptr;
}

Form10* OzelPencereler::numarali(int16_t numara) const
{
    // This is a linear scan over both lists; the number is the one Label2 shows and the emoticon
    // picker carries.
    for (const auto& d : std::as_const(kayitlar_))
        if (d->numara == numara && d->pencere) return d->pencere;
    for (const auto& d : bitenler_)
        if (d->numara == numara && d->pencere) return d->pencere;
    return nullptr;
}

QList<Form10*> OzelPencereler::pencereler() const
{
    // Live conversations come first, then ended ones; the size of this list is what pencere checks
    // against enFazlaPencere.
    QList<Form10*> out;
    for (const auto& d : std::as_const(kayitlar_))
        if (d->pencere) out << d->pencere;
    for (const auto& d : bitenler_)
        if (d->pencere) out << d->pencere;
    return out;
}

// ---- Reading the user table --------------------------------------------------------------------

QString OzelPencereler::tablodakiNick(const QString& nick) const
{
    return kullanicilar_.tablodakiNick(nick);
}

int32_t OzelPencereler::ozellik(const QString& nick, int sec)
{
    int32_t v = 0;
    // Without a user table, or when the read fails inside guarded, the result stays 0.
    if (lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu())
        guarded([&] { v = numbers::lead32(kullanicilar->onlineuserozellik2(nick, sec)); });
    return v;
}

bool OzelPencereler::ozelAcik()
{
    return lobby::kullaniciAyarlari().Check2 == 1;
}

int32_t OzelPencereler::kendiRengi() const
{
    // The user's own attribute 2, passed to the departure and closing lines.
    return ozellik(Module1::state().benimnick, 2);
}

void OzelPencereler::dugmeKurali(Form10& w, const QString& nick)
{
    // ozel::dugmeKurali decides each button's enabled state and an optional caption; a caption is
    // changed only when one is given.
    const ozel::Dugmeler d = ozel::dugmeKurali(ozelAcik(), ozellik(nick, 10));
    w.Command6[0]->setEnabled(d.gozardi.etkin);
    if (d.gozardi.baslik) w.Command6[0]->setText(*d.gozardi.baslik);
    w.Command6[1]->setEnabled(d.izin.etkin);
    if (d.izin.baslik) w.Command6[1]->setText(*d.izin.baslik);
}

void OzelPencereler::basligiYaz(Form10& w, const QString& nick, bool bosluklu)
{
    // Each read runs in its own guarded step, so one failing read still leaves the title, id and
    // number below filled.
    guarded([&] { w.Label5[0]->setText(kullanicilar_.puaninedir(nick)); });
    guarded([&] { w.Label4[5]->setText(kullanicilar_.yetkiderecesi(nick)); });
    // The same text serves as the hidden Label3 and the window title.
    const QString baslik = ozel::baslik(nick, bosluklu);
    w.Label3->setText(baslik);
    // The gold mark is shown when attribute 11 reads 2.
    if (ozellik(nick, 11) == 2) w.Image1->show();
    // The id before the nick: a new nick asks for the picture with that id.
    w.Label6->setText(kullanicilar_.onlineuserozellik2(nick, 7));
    w.setWindowTitle(baslik);
    w.nickYaz(nick);
    // Label2 shows the picker number, matching what numarali looks up.
    w.Label2->setText(QString::number(w.durum.numara));
}

void OzelPencereler::istatistikYaz(Form10& w, const QString& nick, ozel::Taraf taraf)
{
    // Attributes 4, 5 and 6 feed ozel::istatistik, which also derives the total and an optional
    // title; the title label changes only when a title is given.
    const int32_t kazandi = ozellik(nick, 4), yarim = ozellik(nick, 5), kaybetti = ozellik(nick, 6);
    const ozel::Istatistik s = ozel::istatistik(kazandi, yarim, kaybetti, taraf);
    w.Label4[2]->setText(s.kazandiSatiri());
    w.Label4[3]->setText(s.kaybettiSatiri());
    w.Label4[4]->setText(s.yarimSatiri());
    if (s.unvan) w.Label4[6]->setText(*s.unvan);
    w.Label5[1]->setText(QString::number(s.toplam));
    w.Label5[2]->setText(QString::number(kazandi));
    w.Label5[3]->setText(QString::number(yarim));
    w.Label5[4]->setText(QString::number(kaybetti));
    w.Label5[5]->setText(QString::number(ozellik(nick, 16)));
}

// ---- Openers
// ---------------------------------------------------------------------------------------

void OzelPencereler::ListView2_DblClick()
{
    // While the settings view is up, the user only gets a notice and no window opens.
    if (chathooks::hooks().ayarlarGorunur()) {
        prompts().bilgi(&lobi_, programTitle, ozel::ikiKisiMetni);
        return;
    }
    // Only the first selected row counts, and its column 0 text is taken as the nick.
    const QList<QTreeWidgetItem*> secili = kullanicilar_.kullaniciListesi()->selectedItems();
    if (!secili.isEmpty()) privatemessage(secili.first()->text(0));
}

void OzelPencereler::privatemessage(const QString& nick)
{
    const QTreeWidget* liste = kullanicilar_.kullaniciListesi();
    // Nothing happens for an empty user list or an empty nick.
    if (!liste || liste->topLevelItemCount() == 0 || nick.isEmpty()) return;
    if (Form10* acik = yukluPencere(nick); acik && acik->isVisible()) {
        // A conversation on screen is brought forward as it stands.
        acik->raise();
        acik->activateWindow();
        return;
    }
    // The table's exact spelling is needed for the field-6 mark " 1", which ozelmesajsil later
    // clears with " 0".
    kullanicilar_.onlineusercolor(tablodakiNick(nick) + QStringLiteral(" 1"), 6);
    // This can throw StepFailure at the window limit; the hook and double-click paths reach here
    // inside guarded.
    Form10* w = pencere(nick);
    w->show();
    w->lobiRenginiAl();
    basligiYaz(*w, nick, false);
    // These are the starting states of the two buttons; dugmeKurali below may override them from
    // the peer's attribute 10.
    w->Command6[1]->setEnabled(false);
    w->Command6[0]->setEnabled(true);
    istatistikYaz(*w, nick, ozel::Taraf::Liste);
    dugmeKurali(*w, nick);
    // The pane is reset to its empty page, so a window that was hidden reopens with a fresh
    // conversation pane.
    w->paneliYukle();
}

void OzelPencereler::ListView3_DblClick()
{
    QTreeWidget* ust = kullanicilar_.sistemSuresiListesi();
    // There must be a selection in the top list; its column 0 text is the candidate nick.
    if (!ust || ust->topLevelItemCount() == 0 || ust->selectedItems().isEmpty()) return;
    const QString secili = ust->selectedItems().first()->text(0);
    // Only a peer who is online gets a window.
    QStringList nickler;
    const QTreeWidget* liste = kullanicilar_.kullaniciListesi();
    // Only rows of the online list whose text equals the selection are kept, so an offline peer
    // opens nothing.
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == secili) nickler << liste->topLevelItem(i)->text(0);
    for (const QString& nick : nickler)
        masaozelmesaj(nick);
}

void OzelPencereler::masaozelmesaj(const QString& nick)
{
    // An empty nick is ignored.
    if (nick.isEmpty()) return;
    Form10* w = pencere(nick);
    w->show();
    w->raise();
    w->activateWindow();
    w->lobiRenginiAl();
    basligiYaz(*w, nick, true);
    // Sets the scrolling title that Timer2 moves along the window title.
    w->captions(ozel::baslik(nick, true));
}

// ---- The end of a conversation ------------------------------------------------------------------

void OzelPencereler::ozelmesajsil(const QString& nick)
{
    kullanicilar_.onlineusercolor(tablodakiNick(nick) + QStringLiteral(" 0"), 6);
}

void OzelPencereler::konusmayiBitir(const QString& nick, const QString& satir)
{
    // Only an entry with a loaded window is moved to bitenler_; without a window, the entry stays
    // under its key.
    const QString anahtar = lobby::nickAnahtari(nick);
    if (const auto it = kayitlar_.find(anahtar); it != kayitlar_.end()) {
        if (Form10* w = (*it)->pencere) {
            guarded([&] { w->panelEkle(satir); });
            guarded([&] { w->konusmaKapandi(); });
            // The window stays with its conversation; the peer's next one gets its own.
            bitenler_.push_back(*it);
            kayitlar_.erase(it);
        }
    }
    // The field-6 mark is cleared in every case, window or not.
    ozelmesajsil(nick);
}

void OzelPencereler::ozeloyundanayrilma(const QString& nick)
{
    // Only a peer whose attribute 13 reads 1 gets the departure line.
    if (ozellik(nick, 13) != 1) return;
    konusmayiBitir(nick, ozel::ayrilmaSatiri(nick, kendiRengi()));
}

void OzelPencereler::ozelmesajlarikapat()
{
    // The nicks are gathered first because konusmayiBitir erases from kayitlar_ while it runs;
    // each window's Label1 text is taken as its peer's nick.
    QStringList acik;
    for (const auto& d : std::as_const(kayitlar_))
        if (d->pencere && ozellik(d->pencere->Label1->text(), 13) == 1)
            acik << d->pencere->Label1->text();
    // The closing line is built once and written to every ended conversation.
    const QString satir = ozel::kapatmaSatiri(kendiRengi());
    for (const QString& nick : acik)
        konusmayiBitir(nick, satir);
}

// ---- Incoming
// ------------------------------------------------------------------------------------

void OzelPencereler::ozelmesaj(const QString& body, int kind)
{
    // ozel::gelenAyir returns nothing for a body it cannot split, and that message is dropped.
    const auto gelen = ozel::gelenAyir(body, kind);
    if (!gelen) return;
    const QString& nick = gelen->nick;
    // The window is built before the kind is checked, so kinds 2 and 4 also load it and can also
    // hit the window limit.
    Form10* w = pencere(nick);
    // ilk is read before the peer is marked, so it stays true for the whole of this first message.
    const bool ilk = ozellik(nick, 13) == 0;
    if (ilk) kullanicilar_.onlineusercolor(tablodakiNick(nick) + QStringLiteral(" 1"), 6);

    // Kind 4 loads an avatar from the rest of the body and kind 2 shakes the window; neither
    // writes a line.
    if (kind == 4) {
        w->avataryukle(gelen->kalan);
        return;
    }
    if (kind == 2) {
        w->titresim();
        return;
    }
    // Any kind other than 1 or 3 stops here, after the window has been built.
    if (kind != 1 && kind != 3) return;

    // Statistics are filled only on a peer's first message.
    if (ilk) guarded([&] { istatistikYaz(*w, nick, ozel::Taraf::Gelen); });
    if (!w->isVisible()) {
        // A new conversation waits minimised.
        w->showMinimized();
        // The sound plays only for a window that was hidden and only when the user's Check4 is 1.
        if (lobby::kullaniciAyarlari().Check4 == 1) sounds::sescal(105);
    }
    w->lobiRenginiAl();
    guarded([&] { basligiYaz(*w, nick, true); });

    const QString& host = Module1::state().websunucusu;
    // Kind 1 is formatted with the peer's attribute 1 and the web host; kind 3 is complaint HTML,
    // cleaned against the same host.
    const QString html = kind == 1 ? ozel::gelenSatiri(*gelen, ozellik(nick, 1), host)
                                   : chat::sikayetHtmlTemizle(gelen->metin, host);
    w->panelEkle(html);
    // Flash alerts only when the window is not active.
    w->Flash();
    // The button rule is applied again on every incoming line.
    dugmeKurali(*w, nick);
}

// ---- The emoticon picker and friends
// ---------------------------------------------------------------

void OzelPencereler::formimage(int16_t numara)
{
    // The picker answers through the ozelPencereyeYaz hook, which reaches formimageekle with this
    // same number.
    chathooks::hooks().ifadeSeciciAc(QStringLiteral("form10"), numara);
}

void OzelPencereler::formimageekle(int16_t numara, const QString& metin)
{
    Form10* w = numarali(numara);
    if (!w) return;
    // The text "setfocus" is a command rather than text to insert; for a number whose window is
    // gone, nothing happens.
    if (metin == QLatin1String("setfocus")) {
        w->activateWindow();
        w->Text1->setFocus();
    } else {
        // Anything else is appended at the end of the input, not at the cursor.
        w->Text1->setText(w->Text1->text() + metin);
    }
}

void OzelPencereler::arkadassil(const QString& nick)
{
    // A closed gate only shows the warning; no question is asked.
    if (!salon_.arkadaskapisi) {
        salon_.salonuyari(arkadasSiniri);
        return;
    }
    // The friend list is the hall connection's: a question still open when the link
    // ends goes with it. The question carries the stop sign.
    prompts().soru(Prompts::baglanti(), Prompts::Icon::Critical, programTitle,
                   nick + QStringLiteral(" Oyuncusunu Arkadaş Listenizden Çıkarmak "
                                         "İstediğinize Eminmisiniz ?"),
                   [self = QPointer<OzelPencereler>(this), nick](bool evet) {
                       // A "no" answer, or a registry gone by answer time, sends nothing.
                       if (!evet || !self) return;
                       Module1::gonder(QStringLiteral("FRIRMV ") + nick);
                       // Only the first row of the top list whose text matches the nick is
                       // removed.
                       if (QTreeWidget* ust = self->kullanicilar_.sistemSuresiListesi())
                           for (int i = 0; i < ust->topLevelItemCount(); ++i)
                               if (ust->topLevelItem(i)->text(0) == nick) {
                                   delete ust->takeTopLevelItem(i);
                                   break;
                               }
                       // Closes the gate after a removal; this code never reopens it.
                       self->salon_.arkadaskapisi = false;
                   });
}
