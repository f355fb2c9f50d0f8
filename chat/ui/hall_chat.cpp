// The lobby window's hall chat: the pane, its input and buttons, the warning strip, the
// top panes with announcements and the ticker, and the chat log commands.
#include "chat/ui/hall_chat.h"

#include "chat/announcements.h"
#include "chat/chat_hooks.h"
#include "chat/chat_lines.h"
#include "chat/chat_log.h"
#include "chat/private_messages.h"
#include "chat/styled_text.h"
#include "chat/ui/log_saver.h"
#include "chat/ui/private_registry.h"
#include "chat/web_address.h"
#include "core/dispatcher.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/online_users.h"
#include "lobby/user_table.h"
#include "widgets/form_building.h"
#include "widgets/html_pane.h"
#include "widgets/web_pane.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace
{

using forms::dugme;
using forms::twips;
using forms::YazmaSiniri;
using forms::zamanlayici;

// Replaces the input when Text1_KeyDown finds konusmaizni false. The typed line is dropped and
// nothing is sent.
const QString kapaliYonetici =
    QStringLiteral("Salonda Yönetici Olmadığından Mesajlaşmaya Kapalıdır.");
// mesajlaritemizle mode 3 writes this into the input of a user whose yoneticibayragi is 0. It
// happens while that input and the emoticon button are disabled.
const QString kapaliSalon = QStringLiteral("Salon Mesajlaşmaya Kapalı...");
// When SCLEAR reaches staff, this is passed whole to Module1::mesajisle in place of clearing the
// pane. It therefore goes through the same handling as a received message.
const QString yoneticiNotu = QStringLiteral(
    "ZLERT 0 1<strong><font color=blue size=2 face=tahoma>Not: Yönetici olduğunuz için sizin "
    "ekranınız silinmedi. Silmek için sağ üst köşedeki x düğmesine "
    "basabilirsiniz.</font></strong>");
// Shown through salonuyari when a complaint is asked for while sikayetkapisi is still closed.
const QString sikayetSiniri =
    QStringLiteral("255 1Sistem : Sikayetlerinizi En Az 10 Sn Aralıklarla Yapabilirsiniz");

// This is what salonSohbeti() returns. The constructor sets it, and the destructor clears it only
// if it still points at the object being destroyed.
SalonSohbeti* calisan = nullptr;

} // namespace

SalonSohbeti* salonSohbeti()
{
    return calisan;
}

// calisan is set before any control is built, so salonSohbeti() already returns this object while
// the rest of the constructor runs, including the OzelPencereler made at its end.
SalonSohbeti::SalonSohbeti(QWidget& lobi, lobby::KullaniciTablosu& kullanicilar, QMenu* mesajbolumu)
    : QObject(&lobi), lobi_(lobi), kullanicilar_(kullanicilar)
{
    setObjectName(QStringLiteral("salonsohbeti"));
    calisan = this;
    const QString& host = Module1::state().websunucusu;

    // The two top panes and the message strip.
    const QRect ust[2] = {twips(75, 60, 3495, 375), twips(3675, 75, 7020, 900)};
    for (int i = 0; i < 2; ++i) {
        WebBrowser1[size_t(i)] = new WebPane(&lobi_);
        WebBrowser1[size_t(i)]->setObjectName(QStringLiteral("WebBrowser1_%1").arg(i));
        WebBrowser1[size_t(i)]->setGeometry(ust[i]);
    }
    mesaj_panel = new WebPane(&lobi_);
    mesaj_panel->setObjectName(QStringLiteral("mesaj_panel"));
    mesaj_panel->setGeometry(twips(0, 6240, 10960, 540));

    // The red warning strip over the table list.
    Frame1 = new QFrame(&lobi_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(0, 5880, 10905, 375));
    // The background comes from a style sheet with the selector QFrame#Frame1. It colours only the
    // frame, not its label and button.
    Frame1->setAutoFillBackground(true);
    Frame1->setStyleSheet(QStringLiteral("QFrame#Frame1 { background: #FF0000; }"));
    Label4_0 = new QLabel(QStringLiteral("Uyarı : "), Frame1);
    Label4_0->setObjectName(QStringLiteral("Label4_0"));
    // Plain text, so the text given to uyariGoster is never read as markup.
    Label4_0->setTextFormat(Qt::PlainText);
    Label4_0->setGeometry(twips(120, 60, 10200, 255));
    Command4 = dugme(Frame1, QStringLiteral("Command4"), QStringLiteral("x"), {},
                     twips(10500, 30, 330, 315));
    connect(Command4, &QPushButton::clicked, this, [this] { guarded([&] { Command4_Click(); }); });
    // Stays hidden until uyariGoster shows it. Command4 or Timer10 hides it again.
    Frame1->hide();

    // The chat area: pane, input and buttons.
    Picture1 = new QWidget(&lobi_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(0, 6720, 10970, 3225));
    chatpanel = new HtmlPane(Picture1);
    chatpanel->setObjectName(QStringLiteral("chatpanel"));
    // A burst of hall lines is rendered once the event loop turns, only what stays.
    chatpanel->setBatchedRendering(true);
    // Every chat pane's right-click pops up the lobby's "Mesajbolumu".
    HtmlPane::mesajbolumuKur(mesajbolumu);
    chatpanel->setGeometry(twips(0, 0, 10980, 2835));
    // Double-clicking a word in the pane appends it to the input after one space.
    connect(chatpanel, &HtmlPane::wordDoubleClicked, this,
            [this](const QString& word) { Text1->setText(Text1->text() + u' ' + word); });

    Text1 = new QLineEdit(Picture1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(0, 2850, 9360, 360));
    Text1->setFont(QFont(QStringLiteral("Tahoma"), 9));
    // The validator limits what can be typed into the hall input.
    Text1->setValidator(new YazmaSiniri(Text1));
    // Each change goes through Text1_Change, which strips line ends, such as those in pasted text.
    connect(Text1, &QLineEdit::textChanged, this, [this] { guarded([&] { Text1_Change(); }); });
    // Enter is routed to Text1_KeyDown as Key_Return. The widget and a direct call therefore take
    // the same path.
    connect(Text1, &QLineEdit::returnPressed, this,
            [this] { guarded([&] { Text1_KeyDown(Qt::Key_Return); }); });

    Command1 = dugme(Picture1, QStringLiteral("Command1"), QStringLiteral(":)"), {},
                     twips(9405, 2870, 375, 330));
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });

    // Only Command2[1] and Command2[2] are built and connected. Command2[0] stays null.
    Command2[1] = dugme(Picture1, QStringLiteral("Command2_1"), QStringLiteral("k"),
                        QStringLiteral("Kaydet"), twips(9840, 2870, 330, 330));
    Command2[2] = dugme(Picture1, QStringLiteral("Command2_2"), QStringLiteral("¯"),
                        QStringLiteral("Büyüt"), twips(10185, 2870, 330, 330));
    // Command3[2] is the one visible button of the five. Its click clears the pane through
    // ekraniTemizle.
    Command3[2] = dugme(Picture1, QStringLiteral("Command3_2"), QStringLiteral("x"),
                        QStringLiteral("Temizle"), twips(10530, 2870, 330, 330));
    // Beyond the window's right edge and hidden, as the lobby's labels stand in.
    const char16_t* gizli[] = {u"Yazı Rengi", u"Şikayet Et", nullptr, u"Ayarlar", u"Kanal Seç"};
    // Index 2 is skipped because it was built above as the visible clear button. gizli[2] is
    // therefore never read.
    for (int i : {0, 1, 3, 4}) {
        Command3[size_t(i)] = dugme(Picture1, QStringLiteral("Command3_%1").arg(i),
                                    QString::fromUtf16(gizli[i]), {}, twips(14520, 2870, 600, 330));
        Command3[size_t(i)]->hide();
    }
    for (int i : {1, 2})
        connect(Command2[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Command2_Click(i); }); });
    // All five Command3 buttons are connected. Command3_Click acts on 1, 2 and 3 only, so clicks
    // on 0 and 4 do nothing.
    for (int i = 0; i < 5; ++i)
        connect(Command3[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Command3_Click(i); }); });

    // The gates reopen at every tick of their free-running timers.
    Timer1 = zamanlayici(this, QStringLiteral("Timer1"), 10000);
    Timer2 = zamanlayici(this, QStringLiteral("Timer2"), 2000);
    Timer3 = zamanlayici(this, QStringLiteral("Timer3"), 10000);
    Timer4 = zamanlayici(this, QStringLiteral("Timer4"), 30000);
    // Timer10 is not started here. uyariGoster starts it and Timer10_Timer stops it, so the
    // warning strip shows for one 10 s interval.
    Timer10 = zamanlayici(this, QStringLiteral("Timer10"), 10000);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([&] { Timer1_Timer(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { guarded([&] { Timer2_Timer(); }); });
    connect(Timer3, &QTimer::timeout, this, [this] { guarded([&] { Timer3_Timer(); }); });
    connect(Timer4, &QTimer::timeout, this, [this] { guarded([&] { Timer4_Timer(); }); });
    connect(Timer10, &QTimer::timeout, this, [this] { guarded([&] { Timer10_Timer(); }); });
    // The gates start closed. The first chat line can go out only after Timer2's first tick, 2 s
    // after construction, and the first complaint only after 10 s.
    for (QTimer* t : {Timer1, Timer2, Timer3, Timer4})
        t->start();

    // The pane as the program starts: the banner on pattern 1.
    guarded([&] { chatpanel->setBackground(webadres::arkaplanResmi(host, 1)); });
    // The opening banner is built with the current year.
    chatpanel->appendHtml(chat::acilisAfisi(QDate::currentDate().year()));

    // The private windows' registry, reached through the chat hooks.
    new OzelPencereler(lobi_, *this, kullanicilar_);
}

SalonSohbeti::~SalonSohbeti()
{
    // Cleared only when it still names this object, so a newer SalonSohbeti stays reachable.
    if (calisan == this) calisan = nullptr;
}

// ---- Writing the pane -------------------------------------------------------------

void SalonSohbeti::chatEkle(const QString& html)
{
    // Every line of the hall pane keeps it to its limit, chat lines and notices alike,
    // so a stream of notices cannot grow it without bound.
    chatpanel->appendHtml(html, chat::panelSiniri);
    // Scrolled after every append, unlike salonnotu, so notices and lines keep the newest text in
    // view.
    chatpanel->scrollToBottom();
}

void SalonSohbeti::chatTemizle()
{
    // Only empties the body. Unlike ekraniTemizle, it writes no banner and leaves the background
    // alone.
    chatpanel->clearBody();
}

void SalonSohbeti::kanalamesaj(const QString& body)
{
    chatEkle(chat::salonSatiri(body, Module1::state().websunucusu, [this](const QString& nick) {
        // The sender's rank icon is user property 1. An empty value becomes "0", and any other
        // value is HTML-escaped because it goes into the line's markup.
        const QString icon = kullanicilar_.onlineuserozellik2(nick, 1);
        return icon.isEmpty() ? QStringLiteral("0") : chat::htmlKacis(icon);
    }));
}

void SalonSohbeti::salonuyari(const QString& body)
{
    chatEkle(chat::salonUyarisi(body, Module1::state().websunucusu));
}

void SalonSohbeti::salonnotu(const QString& body)
{
    // Notes are not scrolled to.
    chatpanel->appendHtml(chat::salonNotu(body, Module1::state().websunucusu), chat::panelSiniri);
}

void SalonSohbeti::ekraniTemizle()
{
    Module1::ConnectionState& s = Module1::state();
    chatpanel->clearBody();
    // The banner differs for staff (yoneticibayragi above 0). The background is then set from the
    // current pattern desenno, not the pattern 1 used at start-up.
    chatpanel->appendHtml(chat::temizlikAfisi(s.yoneticibayragi > 0));
    guarded([&] { chatpanel->setBackground(webadres::arkaplanResmi(s.websunucusu, s.desenno)); });
    chatpanel->scrollToBottom();
}

void SalonSohbeti::mesajlaritemizle(int mode)
{
    Module1::ConnectionState& s = Module1::state();
    // Only modes 1 to 4 act; any other mode is ignored.
    switch (mode) {
    case 1: // "SCLEAR": staff keep their lines and get a note
        // A non-staff user gets the full clear through Command3_Click(2). Staff keep their lines
        // and get yoneticiNotu instead.
        if (s.yoneticibayragi < 1)
            Command3_Click(2);
        else
            Module1::mesajisle(yoneticiNotu);
        break;
    case 2:
        // Grants both staff flags but leaves the input as it stands.
        s.yetkidurumu = 1;
        s.yoneticibayragi = 1;
        break;
    case 3: // ":988": the hall chat is closed, staff keep their input
        s.salonsohbetacik = false;
        // salonsohbetacik is cleared for everyone. Only non-staff lose their input and emoticon
        // button.
        if (s.yoneticibayragi == 0) {
            Text1->setEnabled(false);
            Command1->setEnabled(false);
            Text1->setText(kapaliSalon);
        }
        break;
    case 4: // ":989"
        s.salonsohbetacik = true;
        Text1->setEnabled(true);
        Command1->setEnabled(true);
        break;
    default:
        break;
    }
}

void SalonSohbeti::resimciz(int mode, int pattern)
{
    // Any mode but 1 is ignored.
    if (mode != 1) return;
    guarded([&] {
        chatpanel->setBackground(webadres::arkaplanResmi(Module1::state().websunucusu, pattern));
    });
    // The same pattern is passed on through the chat hooks in a separate guarded step, so a
    // failure in the hall pane does not stop it.
    guarded([&] { chathooks::hooks().yonetimArkaplani(pattern); });
}

// ---- The input --------------------------------------------------------------------

void SalonSohbeti::girisAcik(bool acik)
{
    if (Text1) {
        Text1->setEnabled(acik);
        // The input counts as showing the notice only when its text equals
        // lobby::kapaliSohbetMetni exactly.
        const bool notice = Text1->text() == lobby::kapaliSohbetMetni;
        // Closed again while it shows the notice: nothing to write (and nothing to
        // paint again), as every arrival before the first staff member's finds it.
        if (!acik && !notice)
            Text1->setText(lobby::kapaliSohbetMetni);
        else if (acik && notice)
            Text1->clear();
    }
    if (Command1) Command1->setEnabled(acik);
}

void SalonSohbeti::Text1_Change()
{
    forms::satirSonlariniSil(Text1);
}

void SalonSohbeti::Text1_KeyDown(int key)
{
    // Only Return and Enter send; every other key is ignored.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    // At most one line per Timer2 tick (2 s). While the gate is closed, Enter does nothing and the
    // typed text stays.
    if (!konusmakapisi) return;
    Module1::ConnectionState& s = Module1::state();
    // Without konusmaizni the notice replaces the text, and the gate stays open.
    if (!s.konusmaizni) {
        Text1->setText(kapaliYonetici);
        return;
    }
    // Emoticons are encoded first and the result is shown in the input. Only then is the gold
    // filter applied, and its result shown too.
    QString text = chat::ifadeleriKodla(Text1->text());
    Text1->setText(text);
    double gold = 0;
    // The gold value is the leading number of the user's property 11. If the lookup fails, gold
    // stays 0 and the filter is told the user is not gold.
    guarded(
        [&] { gold = numbers::leadingValue(kullanicilar_.onlineuserozellik2(s.benimnick, 11)); });
    text = chat::goldFiltre(text, gold != 0);
    Text1->setText(text);
    // If the filter leaves nothing, nothing is sent, and the gate stays open.
    if (text.isEmpty()) return;
    const QFont font = Text1->font();
    // The line goes out as "SECNMSG " followed by the text styled with the input's font family,
    // the size yaziBoyutu derives from its point size, and the colour from the chat hooks.
    Module1::gonder(QStringLiteral("SECNMSG ") +
                    chat::bicimlimetin(font.family(), chat::yaziBoyutu(font.pointSizeF()),
                                       chathooks::hooks().yaziRengi(), text));
    Text1->clear();
    // Closed until Timer2's next tick reopens it.
    konusmakapisi = false;
}

// ---- Buttons ----------------------------------------------------------------------

void SalonSohbeti::Command1_Click()
{
    // The picker targets the hall ("form1"). The number 0 is not stored for the hall.
    chathooks::hooks().ifadeSeciciAc(QStringLiteral("form1"), 0);
}

void SalonSohbeti::Command2_Click(int index)
{
    if (index == 1) {
        sohbetkaydi::paneliKaydet(*chatpanel, QString::fromUtf16(sohbetkaydi::salonEtiketi),
                                  QString::fromUtf16(sohbetkaydi::salonNotu));
        return;
    }
    if (index != 2) return;
    // The button's own text holds the state: "¯" means normal size, so this click enlarges, and
    // "_" means enlarged.
    if (Command2[2]->text() == QStringLiteral("¯")) {
        Command2[2]->setText(QStringLiteral("_"));
        // Enlarged, the area starts at 1000 twips from the top and is raised over the lobby's
        // other controls.
        Picture1->setGeometry(twips(0, 1000, 10970, 8910));
        chatpanel->setGeometry(twips(0, 0, 10980, 8570));
        // These moves take pixels directly. 8580 / 15 gives 572, and 8590 / 15 also gives 572 in
        // integer division. On restoring, 2860 / 15 gives 190 and 2880 / 15 gives 192.
        Text1->move(Text1->x(), 8580 / 15);
        for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2[1]),
                           static_cast<QWidget*>(Command2[2]), static_cast<QWidget*>(Command3[2])})
            w->move(w->x(), 8590 / 15);
        Picture1->raise();
    } else {
        Command2[2]->setText(QStringLiteral("¯"));
        Picture1->setGeometry(twips(0, 6720, 10970, 3225));
        chatpanel->setGeometry(twips(0, 0, 10980, 2850));
        Text1->move(Text1->x(), 2860 / 15);
        for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2[1]),
                           static_cast<QWidget*>(Command2[2]), static_cast<QWidget*>(Command3[2])})
            w->move(w->x(), 2880 / 15);
    }
}

void SalonSohbeti::Command3_Click(int index)
{
    switch (index) {
    case 1: // a complaint to the managers, at most one per tick of Timer1
        if (!sikayetkapisi) {
            salonuyari(sikayetSiniri);
            return;
        }
        // The complaint quotes the hall pane's last lines, as the table windows do.
        chathooks::hooks().sikayetAc(QStringLiteral("form1"),
                                     ozel::sikayetMetni(chatpanel->bodyHtml()));
        // Closed until Timer1's next tick, so the complaint window opens at most once per 10 s.
        sikayetkapisi = false;
        break;
    case 2:
        ekraniTemizle();
        break;
    case 3:
        // Index 3 opens the settings window. Indexes 0 and 4 fall through to default and do
        // nothing.
        chathooks::hooks().ayarlarPenceresi();
        break;
    default:
        break;
    }
}

void SalonSohbeti::Command4_Click()
{
    Frame1->hide();
}

void SalonSohbeti::uyariGoster(const QString& text)
{
    Label4_0->setText(text);
    Frame1->show();
    Frame1->raise();
    // start() restarts a running Timer10, so a newer warning gets its own full 10 s.
    Timer10->start();
}

// ---- Timers -----------------------------------------------------------------------

void SalonSohbeti::Timer1_Timer()
{
    sikayetkapisi = true;
}
void SalonSohbeti::Timer2_Timer()
{
    konusmakapisi = true;
}
void SalonSohbeti::Timer3_Timer()
{
    // Only this timer opens arkadaskapisi. Nothing in this class reads it.
    arkadaskapisi = true;
}

void SalonSohbeti::Timer10_Timer()
{
    Frame1->hide();
    // Stopped after one tick, so the strip hides once per warning.
    Timer10->stop();
}

void SalonSohbeti::Timer4_Timer()
{
    Module1::ConnectionState& s = Module1::state();
    guarded([&] {
        // bannerVurusu may return nothing; then the announcement pane keeps its current body.
        if (const auto banner = duyuru::bannerVurusu(s, s.websunucusu))
            WebBrowser1[1]->setBodyHtml(*banner);
    });
    guarded([&] {
        // A separate guarded step, so a failed banner does not skip the top lists. ustListeler
        // runs only once the lobby window has set it.
        if (ustListeler) ustListeler();
    });
}

// ---- Logs -------------------------------------------------------------------------

void SalonSohbeti::sahtecopykont_Click()
{
    // The file dialog and its verdict are parented to the lobby window.
    sohbetkaydi::kontrolEt(&lobi_);
}
