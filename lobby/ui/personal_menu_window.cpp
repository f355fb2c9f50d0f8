// Form8, the special menu: its controls, the tabs, the balance and credits to points.
#include "lobby/ui/personal_menu_window.h"

#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/login_boxes.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/media.h"
#include "lobby/ui/song_player.h"
#include "lobby/user_table.h"
#include "widgets/click_label.h"
#include "widgets/form_building.h"
#include "widgets/prompts.h"
#include "widgets/web_pane.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>

using forms::px;

namespace
{

QRect tw(int left, int top, int width, int height)
{
    // Runs each of the four values through px, so every placement below is written in the same
    // units as the form's size (8775 by 4815).
    return QRect(px(left), px(top), px(width), px(height));
}

QLabel* etiket(QWidget* parent, const QString& text, QRect place, const QString& name = {})
{
    // Plain text keeps markup in a caption from being interpreted; an object name is set only when
    // one is given, so unnamed labels are fixed captions.
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    return l;
}

QGroupBox* cerceve(QWidget* parent, const QString& title, QRect place, const QString& name)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setGeometry(place);
    return g;
}

// The one instance behind form8(); the destructor resets it, so form8Varsa reports nothing once
// the menu is deleted.
Form8* theMenu = nullptr;

} // namespace

Form8& form8()
{
    // Created on the first call; every later call returns the same object.
    if (!theMenu) theMenu = new Form8;
    return *theMenu;
}

Form8* form8Varsa()
{
    return theMenu;
}

void form8Sil()
{
    // Deleting a null pointer does nothing; the destructor clears theMenu, so a later form8()
    // builds a new menu.
    delete theMenu;
}

Form8::Form8()
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Özel Menü"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(8775), px(4815));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    forms::lobiRengi(this);
    kontrolleriKur();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The one-minute interval is set here but the timer is not started; only dakikaSayaciniBaslat
    // starts it.
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([&] { Timer1_Timer(); }); });

    // On load: no tab frame until a tab is clicked; the balance always.
    framesifirla();
    krediCercevesi->show();
}

Form8::~Form8()
{
    // The pointer is cleared only when this object is the recorded instance, so deleting any other
    // Form8 leaves theMenu alone.
    if (theMenu == this) theMenu = nullptr;
}

void Form8::kontrolleriKur()
{
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    // TabStrip1_Click matches these exact captions, so renaming a tab means changing both places.
    for (const char16_t* t : {u"Mp3 Dinle", u"Mp3 İstek", u"Radyolar", u"Kredi -> Puan"})
        TabStrip1->addTab(QString::fromUtf16(t));
    TabStrip1->setGeometry(tw(60, 60, 8655, 360));
    // Every click on a tab, the current one too, reloads that tab's page.
    connect(TabStrip1, &QTabBar::tabBarClicked, this,
            [this](int index) { guarded([&] { TabStrip1_Click(index); }); });

    krediCercevesi = cerceve(this, QStringLiteral("Kredi Bilgileriniz"), tw(120, 450, 8535, 1080),
                             QStringLiteral("Frame2"));
    const char16_t* basliklar[] = {u"Sistemde Kalma Süresi :", u"Bekleyerek Kazandığınız Kredi :",
                                   u"Oyundan Kazandığınız Kredi :"};
    // Maps each caption row to its Label2 slot. Row 0 (time in the system) goes to Label2[3], row
    // 1 (waiting) to Label2[1] and row 2 (game) to Label2[2]. Label2[0] stays null.
    const int sira[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        // Rows sit 255 apart: at 270, 525 and 780.
        etiket(krediCercevesi, QString::fromUtf16(basliklar[i]), tw(120, 270 + i * 255, 2760, 255));
        Label2[size_t(sira[i])] =
            etiket(krediCercevesi, QStringLiteral("0"), tw(2940, 270 + i * 255, 3000, 255),
                   QStringLiteral("Label2_%1").arg(sira[i]));
    }
    // The time label starts with the formatted value for zero minutes rather than the plain "0"
    // given above.
    Label2[3]->setText(medya::kalmaSuresi(0));
    // Shows 30 days until goldkalangun replaces the text; Label1[0] and Label1[1] are never
    // created.
    Label1[2] = etiket(krediCercevesi, QStringLiteral("Kalan Gün : 30"), tw(6120, 270, 2280, 255),
                       QStringLiteral("Label1_2"));

    // All four tab frames share this one rectangle and overlap, so exactly one may be shown at a
    // time; framesifirla and TabStrip1_Click keep it that way.
    const QRect alt = tw(120, 1620, 8535, 3075);
    sekmeler[0] =
        cerceve(this, QStringLiteral("Mp3 Dinle [ 1 Kredi ]"), alt, QStringLiteral("Frame1_0"));
    sekmeler[1] =
        cerceve(this, QStringLiteral("Mp3 İstek [ 1 Kredi ]"), alt, QStringLiteral("Frame1_1"));
    sekmeler[2] = cerceve(this, QStringLiteral("Radyolar"), alt, QStringLiteral("Frame1_2"));
    sekmeler[3] = cerceve(this, QStringLiteral("Kredinizi Puana Çevirin [ 0 Kredi ]"), alt,
                          QStringLiteral("Frame1_3"));
    sarkiSekmeleriniKur();
    krediSekmesiniKur(sekmeler[3]);
}

void Form8::sarkiSekmeleriniKur()
{
    // "Mp3 Dinle": the list, the choice, "Dinle" and the player.
    QGroupBox* dinle = sekmeler[0];
    WebBrowser2[1] = new WebPane(dinle);
    WebBrowser2[1]->setObjectName(QStringLiteral("WebBrowser2_1"));
    WebBrowser2[1]->setGeometry(tw(120, 270, 4800, 2700));
    Label8[2] = etiket(dinle, QStringLiteral("Sanatçı :"), tw(5040, 300, 3375, 255),
                       QStringLiteral("Label8_2"));
    Label8[3] = etiket(dinle, QStringLiteral("Parça :"), tw(5040, 600, 3375, 255),
                       QStringLiteral("Label8_3"));
    Command3[0] = forms::diziDugmesi(dinle, QStringLiteral("Dinle"), 0, QRect(5040, 960, 1200, 330),
                                   "Command3");
    connect(Command3[0], &QPushButton::clicked, this,
            [this] { guarded([&] { Command3_Click(); }); });
    etiket(dinle, QStringLiteral("Ses :"), tw(5040, 1500, 600, 255));
    Slider1 = new QSlider(Qt::Horizontal, dinle);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 100);
    Slider1->setValue(50);
    Slider1->setGeometry(tw(5640, 1470, 2700, 315));
    // Two clickable images, 480 apart, that are handed to the song player below.
    for (int i = 0; i < 2; ++i) {
        auto* b = new ClickLabel(dinle);
        b->setObjectName(QStringLiteral("Image1_%1").arg(i));
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(tw(5640 + i * 480, 1920, 360, 360));
        Image1[size_t(i)] = b;
    }
    // The player page works out of sight.
    WebBrowser3 = new WebPane(this);
    WebBrowser3->setObjectName(QStringLiteral("WebBrowser3"));
    WebBrowser3->setPageScripts(true);
    // Placed at 9000,9000, outside the 8775 by 4815 window, so the player page is never seen but
    // still loads and runs its scripts.
    WebBrowser3->setGeometry(tw(9000, 9000, 1500, 900));
    // calar_ owns the player and ties it to the hidden page, both images and the volume slider.
    calar_ = std::make_unique<SarkiCalar>(WebBrowser3, Image1[0], Image1[1], Slider1);

    // "Mp3 İstek": the list, the choice, the nick and "İstek Gönder".
    QGroupBox* istek = sekmeler[1];
    WebBrowser2[0] = new WebPane(istek);
    WebBrowser2[0]->setObjectName(QStringLiteral("WebBrowser2_0"));
    WebBrowser2[0]->setGeometry(tw(120, 270, 4800, 2700));
    Label8[0] = etiket(istek, QStringLiteral("Sanatçı :"), tw(5040, 300, 3375, 255),
                       QStringLiteral("Label8_0"));
    Label8[1] = etiket(istek, QStringLiteral("Parça :"), tw(5040, 600, 3375, 255),
                       QStringLiteral("Label8_1"));
    etiket(istek, QStringLiteral("Nick :"), tw(5040, 990, 660, 255));
    Text2 = new QLineEdit(istek);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(50);
    Text2->setGeometry(tw(5700, 945, 2700, 315));
    Command2 = new QPushButton(QStringLiteral("İstek Gönder"), istek);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(tw(5040, 1410, 1800, 330));
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { Command2_Click(); }); });

    // The pane index is captured, so one handler serves both lists: 0 is the request list and 1 is
    // the listen list.
    for (int pane = 0; pane < 2; ++pane)
        connect(WebBrowser2[size_t(pane)], &WebPane::documentComplete, this,
                [this, pane](const QUrl& address, bool) {
                    guarded([&] { WebBrowser2_DocumentComplete(pane, address); });
                });

    // "Radyolar".
    WebBrowser1 = new WebPane(sekmeler[2]);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(tw(120, 270, 8295, 2700));
}

void Form8::krediSekmesiniKur(QGroupBox* frame)
{
    // One conversion row: its note, its top offset, the object names of its box and button, and
    // the Label10 slot of its points preview.
    struct Satir {
        const char16_t* not_;
        int top;
        const char* kutu;
        const char* dugme;
        int etiket;
    };
    // Two rows, at top 300 and 1440, use Label10 slots 2 and 5; the other four slots stay null.
    const Satir satirlar[] = {
        {u"Bekleyerek Kazandığınız Kredileri Puana Çevirebilirsiniz. 10 Kredi = 1 Puan Olacaktır. ",
         300, "Text4", "Command5", 2},
        {u"Oyundan Kazandığınız Kredileri Puana Çevirebilirsiniz. 10 Kredi = 1 Puan Olacaktır. ( "
         u"Gold "
         u"Uyeler İçin)",
         1440, "Text5", "Command6", 5},
    };
    for (const Satir& s : satirlar) {
        QLabel* not_ = etiket(frame, QString::fromUtf16(s.not_), tw(120, s.top, 8295, 480));
        not_->setWordWrap(true);
        etiket(frame, QStringLiteral("Kredi Sayısı :"), tw(120, s.top + 630, 1320, 255));
        auto* kutu = new QLineEdit(QStringLiteral("0"), frame);
        kutu->setObjectName(QLatin1String(s.kutu));
        // Four characters allow at most 9999 to be typed.
        kutu->setMaxLength(4);
        kutu->setGeometry(tw(1440, s.top + 600, 900, 315));
        auto* dugme = new QPushButton(QStringLiteral("Puana Çevir"), frame);
        dugme->setObjectName(QLatin1String(s.dugme));
        dugme->setGeometry(tw(2460, s.top + 600, 1500, 330));
        QLabel* puan =
            etiket(frame, QStringLiteral("Kazanılacak Puan : 0"), tw(4080, s.top + 630, 3000, 255),
                   QStringLiteral("Label10_%1").arg(s.etiket));
        Label10[size_t(s.etiket)] = puan;
        // Refreshes the preview on every edit; when kazanilacakPuan gives nothing, the label keeps
        // its previous text.
        connect(kutu, &QLineEdit::textChanged, this, [puan](const QString& text) {
            if (const auto t = medya::kazanilacakPuan(text)) puan->setText(*t);
        });
        // The Label10 slot tells the rows apart: slot 2 is the waiting-credit row (Text4,
        // Command5), the other is the game-credit row (Text5, Command6).
        if (s.etiket == 2) {
            Text4 = kutu;
            Command5 = dugme;
            connect(dugme, &QPushButton::clicked, this,
                    [this] { guarded([&] { Command5_Click(); }); });
        } else {
            Text5 = kutu;
            Command6 = dugme;
            connect(dugme, &QPushButton::clicked, this,
                    [this] { guarded([&] { Command6_Click(); }); });
        }
    }
}

void Form8::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window, so the object, its fields and the minute timer stay alive.
    event->ignore();
    hide();
}

void Form8::framesifirla()
{
    for (QGroupBox* f : sekmeler)
        f->hide();
}

void Form8::TabStrip1_Click(int index)
{
    // Every click hides all frames before showing the chosen one, and reloads that tab's page each
    // time, even when the tab was already current.
    framesifirla();
    const QString caption = TabStrip1->tabText(index);
    if (caption == u"Mp3 Dinle") {
        sekmeler[0]->show();
        WebBrowser2[1]->navigate(QStringLiteral("/mp3list.php"));
    } else if (caption == u"Mp3 İstek") {
        sekmeler[1]->show();
        WebBrowser2[0]->navigate(QStringLiteral("/mp3list.php"));
    } else if (caption == u"Radyolar") {
        sekmeler[2]->show();
        WebBrowser1->navigate(QStringLiteral("/radyolar.php"));
    } else if (caption == u"Kredi -> Puan") {
        sekmeler[3]->show();
    }
    // The balance frame is shown again after every tab click.
    krediCercevesi->show();
}

void Form8::kredihesap()
{
    // Reads the balances already held in the connection state; nothing is requested from the
    // server.
    const Module1::ConnectionState& s = Module1::state();
    Label2[3]->setText(medya::kalmaSuresi(s.kredidakika));
    Label2[1]->setText(QString::number(s.bekleyenkredi));
    Label2[2]->setText(QString::number(s.oyunkredisi));
}

void Form8::goldkalangun(const QString& text)
{
    // The text is appended as given, with no parsing.
    Label1[2]->setText(QStringLiteral("Kalan Gün : ") + text);
}

void Form8::dakikaSayaciniBaslat()
{
    // On for good; a later ":490" leaves the beat as it runs.
    if (!Timer1->isActive()) Timer1->start();
}

void Form8::Timer1_Timer()
{
    // Once started, this sends ":491" every 60000 ms until the program ends.
    Module1::gonder(QStringLiteral(":491"));
}

void Form8::cevir(QLineEdit* kutu, QLabel* bakiye, const QString& anahtar)
{
    // krediCevir takes the typed amount, the balance label's text and the message key. It returns
    // the text for the box, a refusal text, or the message to send.
    const medya::KrediCevirme c = medya::krediCevir(kutu->text(), bakiye->text(), anahtar);
    // The box is set before the refusal check, so the returned text shows even when the conversion
    // is refused.
    kutu->setText(c.kutu);
    if (!c.ret.isEmpty()) {
        prompts().mesaj(this, Prompts::Icon::None, programTitle, c.ret);
        return;
    }
    // Only a conversion that was not refused reaches the server.
    Module1::gonder(c.gonderilecek);
}

void Form8::Command5_Click()
{
    // Waiting credits are checked against the balance in Label2[1] and sent with ":734".
    cevir(Text4, Label2[1], QStringLiteral(":734"));
}

void Form8::Command6_Click()
{
    // Game credits are for gold members only.
    double gold = 0;
    // Wrapped in guarded, so a failed lookup leaves gold at 0 and the user gets the gold-only
    // message.
    guarded([&] {
        if (lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu())
            gold = numbers::leadingValue(
                kullanicilar->onlineuserozellik2(Module1::girisKutulari().nick(), 11));
    });
    if (gold == 0) {
        prompts().mesaj(this, Prompts::Icon::None, programTitle, medya::sadeceGold);
        return;
    }
    // Game credits are checked against the balance in Label2[2] and sent with ":732".
    cevir(Text5, Label2[2], QStringLiteral(":732"));
}
