// Form7, the login window: its controls, opening, links, quitting and the chosen hall.
#include "app/login_window.h"

#include "app/hall_chooser.h"
#include "app/keychain_password_store.h"
#include "app/lobby_window.h"
#include "core/connection_state.h"
#include "core/identification.h"
#include "core/login_constants.h"
#include "core/program_end.h"
#include "core/step_failure.h"
#include "core/web_address.h"
#include "widgets/form_building.h"
#include "widgets/page_opener.h"
#include "widgets/web_pane.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

namespace
{

using forms::px;

// Turns a mouse click on a label into a call.
class ClickFilter final : public QObject
{
public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick))
    {
    }

protected:
    // Every mouse-button release on the watched object, whatever the button, runs the callback
    // through guarded and is consumed by returning true; all other events go on to the base class.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            guarded(onClick_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

// The filter is parented to the label, so it is deleted with the label; calling this twice on one
// label installs two filters and runs both callbacks.
void onClick(QLabel* label, std::function<void()> f)
{
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(new ClickFilter(label, std::move(f)));
}

// Returns a stopped timer owned by parent; ms is the interval in milliseconds, and nothing is
// connected to its timeout here.
QTimer* timer(QObject* parent, const char* name, int ms, bool singleShot)
{
    auto* t = new QTimer(parent);
    t->setObjectName(QLatin1String(name));
    t->setInterval(ms);
    t->setSingleShot(singleShot);
    return t;
}

QString webHost()
{
    return Module1::state().websunucusu;
}

} // namespace

namespace
{
// The one instance that loginWindow hands out; the destructor clears it.
Form7* theLogin = nullptr;
}

// The window can be closed but has no minimise or maximise button, and its size is fixed below.
Form7::Form7(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      store_(std::make_unique<KeychainPasswordStore>())
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Pelvat,300-200, Batak, Pelvat (Gömmeli), Batak (Gömmeli), "
                                  "King Oyunu, 101 Oyunu ve Okey (v1.22)"));
    setFixedSize(px(7725), px(4920));

    Label5 =
        new QLabel(QStringLiteral("Kullanıcı adı ve şifrenizi girerek bağlan tuşuna basın."), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setTextFormat(Qt::PlainText);
    // Return in either box, the nick or the password, runs the same Command1_Click as the "Bağlan"
    // button.
    for (int i = 0; i < 2; ++i) {
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        connect(Text1[size_t(i)], &QLineEdit::returnPressed, this,
                [this] { guarded([&] { Command1_Click(); }); });
    }
    Text1[1]->setEchoMode(QLineEdit::Password);
    Check1 = new QCheckBox(QStringLiteral("Beni Hatırla"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(QStringLiteral("Bağlan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Çıkış"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Label3_3 = new QLabel(QStringLiteral("Salon :"), this);
    Label3_3->setObjectName(QStringLiteral("Label3_3"));
    Label3_3->setTextFormat(Qt::PlainText);
    Label3_3->hide();
    ARButton1 = new QPushButton(QStringLiteral("» Seçili Salon «"), this);
    ARButton1->setObjectName(QStringLiteral("ARButton1"));
    // Each floor label sits over its button (layoutControls raises it), so clicks reach the
    // label's filter; the button and the label both open the chooser.
    for (int i = 0; i < 4; ++i) {
        ARButton3[size_t(i)] = new QPushButton(this);
        ARButton3[size_t(i)]->setObjectName(QStringLiteral("ARButton3_%1").arg(i));
        Label4[size_t(i)] = new QLabel(QStringLiteral("%1.Kat").arg(i + 1), this);
        Label4[size_t(i)]->setObjectName(QStringLiteral("Label4_%1").arg(i));
        Label4[size_t(i)]->setAlignment(Qt::AlignCenter);
        connect(ARButton3[size_t(i)], &QPushButton::clicked, this, [this] { showChooser(); });
        onClick(Label4[size_t(i)], [this] { showChooser(); });
    }
    static const char16_t* const sosyal[5] = {u"FaceBook", u"Misafir Girişi",
                                              u"Ne Oynamak İstersin", u"Salon Ara",
                                              u"İllere Göre Salonlar"};
    // All five buttons open the same "/facebook.html" address. webPenceresiAc is read at click
    // time, so a hook installed after construction is used; with none, the page opens in the
    // browser.
    for (int i = 0; i < 5; ++i) {
        ARButton2[size_t(i)] = new QPushButton(QString::fromUtf16(sosyal[i]), this);
        ARButton2[size_t(i)]->setObjectName(QStringLiteral("ARButton2_%1").arg(i));
        connect(ARButton2[size_t(i)], &QPushButton::clicked, this, [this] {
            const QUrl url = Module1::webAdresi(webHost(), QStringLiteral("/facebook.html"));
            if (webPenceresiAc)
                webPenceresiAc(url);
            else
                sayfaAc(url);
        });
    }
    // Row 0 is empty and the loop below starts at 1, so Label7[0] stays null.
    static const char16_t* const baglantilar[5][2] = {{nullptr, nullptr},
                                                      {u"[Bağlanamıyorum]", u"/download.html"},
                                                      {u"[Üye Ol]", u"/uyeol.html"},
                                                      {u"[Gold Üyelikl]", u"/gold.html"},
                                                      {u"[Arkadaşım Nerede]", u"/arkadasim.html"}};
    for (int i = 1; i < 5; ++i) {
        Label7[size_t(i)] = new QLabel(QString::fromUtf16(baglantilar[i][0]), this);
        Label7[size_t(i)]->setObjectName(QStringLiteral("Label7_%1").arg(i));
        const QString path = QString::fromUtf16(baglantilar[i][1]);
        // The path is copied into the lambda and the host is read at click time, so a later change
        // to websunucusu applies to every link.
        onClick(Label7[size_t(i)], [path] { sayfaAc(Module1::webAdresi(webHost(), path)); });
    }
    static const char16_t* const kurallar[4] = {u"Kuralları Kabul Ediyorum", u"Proxy-Yavaş",
                                                u"Donma", u"Robot"};
    for (int i = 0; i < 4; ++i) {
        Check2[size_t(i)] = new QCheckBox(QString::fromUtf16(kurallar[i]), this);
        Check2[size_t(i)]->setObjectName(QStringLiteral("Check2_%1").arg(i));
    }
    WebBrowser2 = new WebPane(this);
    WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
    // Hidden for as long as the lobby shows: its page is not kept meanwhile.
    WebBrowser2->setReleasedWhileHidden(true);

    // Timer2 repeats, but the connection below stops it on its first timeout, so each start yields
    // a single tick.
    Timer2 = timer(this, "Timer2", 1000, false);
    Timer4 = timer(this, "Timer4", 10000, true);
    Timer5 = timer(this, "Timer5", 60000, false);
    Timer6 = timer(this, "Timer6", 3000, true);
    Timer7 = timer(this, "Timer7", 60000, false);
    connect(Timer2, &QTimer::timeout, Timer2, &QTimer::stop);
    // Timer4 runs the reconnect; the timeouts of Timer5, Timer6 and Timer7 are not connected in
    // this constructor.
    connect(Timer4, &QTimer::timeout, this, [this] { Timer4_Timer(); });

    nam_ = new QNetworkAccessManager(this);
    Form6_ = new Form6(*this, this);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { kapat(); });
    connect(ARButton1, &QPushButton::clicked, this, [this] { showChooser(); });
    connectHallList();
    connectLogin();
    layoutControls();
}

Form7::~Form7()
{
    // Only the instance that loginWindow hands out is forgotten, so the next loginWindow call
    // builds a new window.
    if (theLogin == this) theLogin = nullptr;
}

// Fixed pixel positions within the fixed window size; the two caption labels are created here, so
// this runs once, from the constructor.
void Form7::layoutControls()
{
    WebBrowser2->setGeometry(8, 8, width() - 16, 88);
    ARButton1->setGeometry(8, 104, 240, 24);
    for (int i = 0; i < 4; ++i) {
        ARButton3[size_t(i)]->setGeometry(260 + i * 62, 104, 58, 24);
        Label4[size_t(i)]->setGeometry(260 + i * 62, 104, 58, 24);
        Label4[size_t(i)]->raise();
    }
    auto* nickLabel = new QLabel(QStringLiteral("Kullanıcı Adı :"), this);
    auto* passLabel = new QLabel(QStringLiteral("Şifre :"), this);
    nickLabel->setGeometry(8, 140, 90, 22);
    passLabel->setGeometry(8, 168, 90, 22);
    Text1[0]->setGeometry(100, 140, 150, 22);
    Text1[1]->setGeometry(100, 168, 150, 22);
    Check1->setGeometry(100, 194, 150, 20);
    Command1->setGeometry(262, 140, 100, 26);
    Command2->setGeometry(262, 170, 100, 26);
    for (int i = 0; i < 4; ++i)
        Check2[size_t(i)]->setGeometry(372, 136 + i * 20, 140, 20);
    Label5->setGeometry(8, 222, width() - 16, 20);
    for (int i = 0; i < 5; ++i)
        ARButton2[size_t(i)]->setGeometry(8 + i * 100, 250, 96, 24);
    for (int i = 1; i < 5; ++i)
        Label7[size_t(i)]->setGeometry(8 + (i - 1) * 125, 290, 122, 20);
}

void Form7::durum(const QString& text)
{
    Label5->setText(text);
    Label5->setVisible(true);
}

// The flag is set before Form_Load runs, so a failed or re-entered load is never run a second
// time.
void Form7::ac()
{
    if (!yuklendi_) {
        yuklendi_ = true;
        Form_Load();
    }
    show();
    raise();
    activateWindow();
}

void Form7::Form_Load()
{
    Module1::ConnectionState& s = Module1::state();
    // Every step on its own; the hall list is requested whatever failed before.
    guarded([&] {
        // Centres the window horizontally at the top of the primary screen's free area, e.g. left
        // 0, width 1920 and a 516-pixel window give x = 702.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().left() +
                     (screen->availableGeometry().width() - width()) / 2,
                 screen->availableGeometry().top());
    });
    guarded([&] {
        s.masaustuyolu = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    });
    // The fetch state is reset before kanallistele requests the list.
    liste = halllist::FetchState{};
    guarded([&] { Form6_->kanallistele(); });
    guarded([&] { WebBrowser2->navigate(QStringLiteral("/reklam1.html")); });
    guarded([&] {
        // A relative path, looked up from the working directory; a missing or unreadable file
        // leaves the default background.
        const QPixmap banner(QStringLiteral("banner.jpg"));
        if (banner.isNull()) return;
        QPalette pal = palette();
        pal.setBrush(QPalette::Window, banner);
        setPalette(pal);
        setAutoFillBackground(true);
    });
    // The refresh and reload timers start only on the first opening, not at construction.
    Timer5->start();
    Timer7->start();
    kanalguncellekontrol(1);
}

void Form7::showChooser()
{
    // The chooser opens px(2500) to the right of the window's top-left corner, level with its top
    // edge.
    Form6_->move(mapToGlobal(QPoint(0, 0)).x() + px(2500), mapToGlobal(QPoint(0, 0)).y());
    Form6_->show();
    Form6_->raise();
}

// Only records the chosen hall; nothing connects until baglanti or Timer4_Timer is called.
void Form7::giris2(const QString& host, int32_t port, const QString& name, int16_t hall)
{
    secilisalonip = host;
    secilisalonport = port;
    secilisalonadi = name;
    secilisalonno = hall;
}

void Form7::baglanti(const QString& host, int32_t port)
{
    // With no lobby window there is no connection attempt and no report.
    if (Form1* lobby = lobbyWindow()) lobby->cncserver(host, port, 1);
}

void Form7::Timer4_Timer()
{
    guarded([&] { baglanti(secilisalonip, secilisalonport); });
    // The stop also cancels a pending Timer4 when this is called directly, so the same reconnect
    // does not happen a second time.
    Timer4->stop();
}

QString Form7::decodeencode(const QString& text, int mode) const
{
    // Passes the mode through together with the shift from the login constants.
    return identification::decodeencode(text, mode, Module1::loginConstants().kaydirma);
}

void Form7::kapat()
{
    // The exit hook has nothing to do; the events already waiting run, then the
    // program ends at once, as on the server's order.
    QTimer::singleShot(0, qApp, [] { Module1::programiSonlandir(); });
}

void Form7::closeEvent(QCloseEvent* event)
{
    const Form1* lobby = lobbyWindow();
    // While the lobby is visible, closing hides only this window; otherwise closing it ends the
    // program.
    if (lobby && lobby->isVisible()) {
        event->accept(); // only the login window goes
        return;
    }
    event->accept();
    kapat();
}

Form7* loginWindow()
{
    // Built without a parent on first use, and built again after deleteLoginWindow.
    if (!theLogin) theLogin = new Form7;
    return theLogin;
}

void deleteLoginWindow()
{
    // Deleting null does nothing, so calling this with no window is harmless.
    delete theLogin; // its destructor forgets it
}
