// MasaPenceresi: the shared frame of both table windows: its controls, the seating,
// the close through the server, the gates' timers and the nudge.
#include "tables/ui/table_window.h"

#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/sounds.h"
#include "core/step_failure.h"
#include "lobby/user_table.h"
#include "tables/game_flow_rules.h"
#include "tables/table_state.h"
#include "widgets/flat_button.h"
#include "widgets/form_building.h"
#include "widgets/html_pane.h"
#include "widgets/prompts.h"
#include "widgets/rotated_label.h"
#include "widgets/win_colour.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace
{

// One shake is four moves of 150 twips (10 pixels): down, up, left, right.
constexpr int sarsintiSayisi = 50;
// 150 twips at 15 twips per pixel gives the 10 pixels of one move.
constexpr int sarsintiPikseli = 150 / 15;

} // namespace

// No parent: the frame is a top-level window, and the shared controls come later from
// ortakKontrolleriKur.
MasaPenceresi::MasaPenceresi(tables::MasaDurumu& d, int16_t masa, bool kart)
    : QWidget(nullptr), d_(d), masa_(masa), kart_(kart)
{
    // Title, system menu, minimise and close buttons, with no maximise button; the close button
    // leads to closeEvent.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

MasaPenceresi::~MasaPenceresi() = default;

int16_t MasaPenceresi::masaNo() const
{
    int16_t n = 0;
    // n stays 0 unless the read of Label7 inside guarded sets it.
    guarded([&] { n = numbers::lead16(Label7->text()); });
    return n;
}

void MasaPenceresi::ortakKontrolleriKur()
{
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    // Plain text, so whatever number the label is given is shown as written and never read as
    // markup.
    Label7->setTextFormat(Qt::PlainText);
    // Hidden: its text is the table number that the ":361" close request and TABLEMSG lines carry.
    Label7->hide();

    for (size_t i = 0; i < Label5.size(); ++i) {
        Label5[i] = new QLabel(this);
        Label5[i]->setObjectName(QStringLiteral("Label5_%1").arg(i));
        Label5[i]->setTextFormat(Qt::PlainText);
    }

    // The score frame: the list, "Toplamlar :" and the four totals.
    puanCercevesi = new QFrame(this);
    puanCercevesi->setFrameShape(QFrame::Box);
    puanCercevesi->setAutoFillBackground(true);
    auto* baslik = new QLabel(QStringLiteral("Paun Tablosu"), puanCercevesi);
    baslik->setObjectName(QStringLiteral("puanBasligi"));
    baslik->setGeometry(8, 2, 200, 16);
    ListView2 = new QTreeWidget(puanCercevesi);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setRootIsDecorated(false);
    // Five columns: "Sonuçlar" and the four seat names that oyunoyuncukontrol writes into columns
    // 1 to 4.
    ListView2->setHeaderLabels(
        {QStringLiteral("Sonuçlar"), QString(), QString(), QString(), QString()});
    auto* toplamlar = new QLabel(QStringLiteral("Toplamlar :"), puanCercevesi);
    toplamlar->setObjectName(QStringLiteral("toplamlarBasligi"));
    for (size_t i = 0; i < Label10.size(); ++i) {
        Label10[i] = new QLabel(QStringLiteral("0"), puanCercevesi);
        Label10[i]->setObjectName(QStringLiteral("Label10_%1").arg(i));
        Label10[i]->setTextFormat(Qt::PlainText);
    }
    // The frame stays hidden until a window shows it.
    puanCercevesi->hide();

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels({QStringLiteral("Nick"), QStringLiteral("Puan"), QString()});
    ListView1->setColumnHidden(2, true);
    ListView1->setIconSize(QSize(16, 16));
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this] { guarded([&] { ListView1_DblClick(); }); });
    connect(ListView1, &QTreeWidget::itemPressed, this,
            [this] { guarded([&] { ListView1_MouseDown(Qt::LeftButton, QCursor::pos()); }); });
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        guarded([&] {
            // Beside the rows there is nobody to act on: no staff menu for an earlier row.
            QTreeWidgetItem* row = ListView1->itemAt(at);
            if (!row) return;
            // The row under the click becomes current before the handler runs, so the handler acts
            // on that row; the point is mapped from the viewport to global coordinates for the
            // menu.
            ListView1->setCurrentItem(row);
            ListView1_MouseDown(Qt::RightButton, ListView1->viewport()->mapToGlobal(at));
        });
    });

    // The chat area.
    Picture3 = new QWidget(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    chatweb = new HtmlPane(Picture3);
    chatweb->setObjectName(QStringLiteral("chatweb"));
    connect(chatweb, &HtmlPane::wordDoubleClicked, this, [this](const QString& word) {
        // A double-clicked word is added after a blank, e.g. "merhaba" becomes "merhaba ali".
        guarded([&] { Text2->setText(Text2->text() + u' ' + word); });
    });
    Text2 = new QLineEdit(Picture3);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(QFont(QStringLiteral("Tahoma"), 9));
    Text2->setValidator(new forms::YazmaSiniri(Text2));
    connect(Text2, &QLineEdit::textChanged, this, [this] { guarded([&] { Text2_Change(); }); });
    connect(Text2, &QLineEdit::returnPressed, this,
            [this] { guarded([&] { Text2_KeyDown(Qt::Key_Return); }); });
    ifadeDugmesi = new QPushButton(QStringLiteral(":)"), Picture3);
    // The picker's object name tells the card window's button from the tile window's.
    ifadeDugmesi->setObjectName(kart_ ? QStringLiteral("Command5_7")
                                      : QStringLiteral("Command6_7"));
    connect(ifadeDugmesi, &QPushButton::clicked, this,
            [this] { guarded([&] { ifadeDugmesi_Click(); }); });
    const QFont kucuk(QStringLiteral("Tahoma"), 8);
    // Caption and tooltip per button: index 0 is the complaint and 1 the save, matching
    // Command2_Click.
    const char16_t* yazilar[2][2] = {{u"ş", u"Şikayet Et"}, {u"k", u"Kaydet"}};
    for (int i = 0; i < 2; ++i) {
        Command2[size_t(i)] = new QPushButton(QString::fromUtf16(yazilar[i][0]), Picture3);
        Command2[size_t(i)]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        Command2[size_t(i)]->setToolTip(QString::fromUtf16(yazilar[i][1]));
        Command2[size_t(i)]->setFont(kucuk);
        connect(Command2[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Command2_Click(i); }); });
    }
    Command3_2 = new QPushButton(QStringLiteral("x"), Picture3);
    Command3_2->setObjectName(QStringLiteral("Command3_2"));
    Command3_2->setToolTip(QStringLiteral("Temizle"));
    Command3_2->setFont(kucuk);
    Command3_2->setStyleSheet(QStringLiteral("background: rgb(205, 206, 155);"));
    connect(Command3_2, &QPushButton::clicked, this,
            [this] { guarded([&] { Command3_Click(2); }); });

    // The seat labels: the right one reads downwards, the left one upwards.
    QFont koltukYazisi(QStringLiteral("Tahoma"), 12, QFont::Bold);
    for (size_t i = 0; i < oyuncu.size(); ++i) {
        auto* l = new RotatedLabel(this);
        l->setObjectName(QStringLiteral("oyuncu_%1").arg(i));
        l->setFont(koltukYazisi);
        l->setAppearance(1);
        l->setBorderStyle(2);
        l->setAutoSize(true);
        // Place 1 (right) turns 90 degrees and place 3 (left) 270; bottom and top stay level.
        l->setAngle(i == 1 ? 90.f : i == 3 ? 270.f : 0.f);
        if (i == 1) l->setForeColor(0);
        // Placeholder caption until oyuncunicki writes a seated name.
        l->setCaption(QStringLiteral(" DENEME "));
        oyuncu[i] = l;
    }

    // The treat pictures in the window's corners.
    for (size_t i = 0; i < Image7.size(); ++i) {
        Image7[i] = new QLabel(this);
        Image7[i]->setObjectName(QStringLiteral("Image7_%1").arg(i));
        // The pictures let mouse events through, so the controls under the corners stay usable.
        Image7[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    Check1 = new QCheckBox(QStringLiteral("Sesi Kapat"), this);
    Check1->setObjectName(QStringLiteral("Check1"));

    // Timer3 is not started here; ikramgoster starts it when a treat is shown.
    Timer3 = forms::zamanlayici(this, QStringLiteral("Timer3"), 60000);
    Timer6 = forms::zamanlayici(this, QStringLiteral("Timer6"), 1000);
    Timer9 = forms::zamanlayici(this, QStringLiteral("Timer9"), 10000);
    connect(Timer3, &QTimer::timeout, this, [this] { guarded([&] { Timer3_Timer(); }); });
    connect(Timer6, &QTimer::timeout, this, [this] { guarded([&] { Timer6_Timer(); }); });
    connect(Timer9, &QTimer::timeout, this, [this] { guarded([&] { Timer9_Timer(); }); });
    // The chat gate first opens a second after the build, the complaint gate ten seconds after it.
    Timer6->start();
    Timer9->start();

    // titresim restarts this timer with sarsintiAraligi(), so the 8 ms here is only its starting
    // interval.
    sarsinti_ = forms::zamanlayici(this, QStringLiteral("sarsinti"), 8);
    connect(sarsinti_, &QTimer::timeout, this, [this] { guarded([&] { sarsintiAdimi(); }); });
}

// ---- Seating ----------------------------------------------------------------------

void MasaPenceresi::oyunoyuncukontrol(int koltuk)
{
    // An empty seat record leaves the labels, the member list and the score header untouched.
    const QString& koltuklar = Module1::tableState().koltuklarigetir(masaNo());
    if (koltuklar.isEmpty()) return;
    const tables::KoltukPlani plan = tables::koltukPlani(koltuklar, Module1::state().benimnick);
    // A seat of 0 or below keeps the stored own seat.
    if (koltuk > 0) d_.benimkoltuk = int16_t(koltuk);
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    for (int yer = 0; yer < plan.yerler; ++yer) {
        const QString& ad = plan.ad[size_t(yer)];
        // Only places with a list name become member rows; the icon is read from the user table's
        // column 1 and stays 0 when there is no table or the read fails.
        if (!plan.listeAdi[size_t(yer)].isEmpty()) {
            int ikon = 0;
            if (kullanicilar)
                guarded([&] { ikon = numbers::lead32(kullanicilar->onlineuserozellik2(ad, 1)); });
            oyunculistkontrol(plan.listeAdi[size_t(yer)], 1, tables::ikonGrubu(ikon));
        }
        // Column yer + 1, because column 0 holds "Sonuçlar".
        ListView2->headerItem()->setText(yer + 1, ad);
        oyuncunicki(ad, yer);
    }
}

void MasaPenceresi::oyuncunicki(const QString& ad, int yer)
{
    // Places outside 0..3 have no label and are ignored.
    if (yer < 0 || yer > 3) return;
    oyuncu[size_t(yer)]->setCaption(u' ' + ad + u' ');
}

// ---- Closing ----------------------------------------------------------------------

void MasaPenceresi::closeEvent(QCloseEvent* event)
{
    // Once the server has confirmed, the close is accepted and the shutdown runs.
    if (d_.kapatmaonayi) {
        event->accept();
        kapanisTamam();
        return;
    }
    // Only the server closes a table window: ask it, and stay.
    event->ignore();
    // With table number 12 in Label7 the request is ":361 12"; the window stays until kapat
    // arrives.
    guarded([&] { Module1::gonder(QStringLiteral(":361 ") + Label7->text()); });
}

void MasaPenceresi::kapat()
{
    // Sets the confirmation first, so any later close event goes straight through.
    d_.kapatmaonayi = true;
    kapanisTamam();
}

void MasaPenceresi::kapanisTamam()
{
    // The shutdown runs once, even if kapat is followed by an accepted close event.
    if (kapaniyor_) return;
    kapaniyor_ = true;
    // The window goes once its events are done; its boxes go now, unanswered.
    Prompts::sahipGitti(this);
    guarded([&] { kapanirken(); });
    // Every clock of the table ends here: those its state holds, and the window's own,
    // which would otherwise tick on until the window is deleted.
    guarded([&] { oyunSaatleriniDurdur(); });
    // Only timers parented directly to the window are stopped: Timer3, Timer6, Timer9 and the
    // shake timer.
    for (QTimer* t : findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        t->stop();
    hide();
    // kapandi may be empty; when set, it frees the object's slot and schedules the window's
    // deletion.
    if (kapandi) kapandi();
}

bool MasaPenceresi::masada() const
{
    // A closing or unlisted window is never at the table; a watcher is at it while it is listed, a
    // player only while benimmasam still names this table.
    if (kapaniyor_ || !Module1::tableState().acik(masa_)) return false;
    return d_.seyirci || Module1::state().benimmasam == masa_;
}

bool MasaPenceresi::masadanAyrildi() const
{
    return d_.masayaGirildi && !masada();
}

void MasaPenceresi::setBackColor(int32_t colour)
{
    BackColor = colour;
    QPalette p = palette();
    // winColour turns the Windows colour number into a QColor for the window role.
    p.setColor(QPalette::Window, winColour(colour));
    setPalette(p);
    // Without auto-fill the widget does not paint its background with the palette colour.
    setAutoFillBackground(true);
}

void MasaPenceresi::masaRenginiAl()
{
    const QString& renk = Module1::state().masarengi;
    int32_t c = BackColor;
    // BackColor is kept when the hall sent no colour or its number cannot be read.
    if (!renk.isEmpty()) guarded([&] { c = numbers::lead32(renk); });
    setBackColor(c);
}

// ---- Gates ------------------------------------------------------------------------

void MasaPenceresi::Timer6_Timer()
{
    // Text2_KeyDown closes this gate after each line sent, so at most one line goes out per tick.
    d_.sohbetizni = true;
}

void MasaPenceresi::Timer9_Timer()
{
    // Command2_Click closes this gate after a complaint opens; it reopens on the next 10-second
    // tick.
    d_.sikayetizni = true;
}

bool MasaPenceresi::sesKapali() const
{
    // False before the controls exist, when Check1 is still null.
    return Check1 && Check1->isChecked();
}

// ---- The nudge --------------------------------------------------------------------

void MasaPenceresi::titresim()
{
    // The sound plays even while minimised; only the shake is skipped.
    if (!sesKapali()) sounds::sescal(109);
    if (isMinimized()) return;
    // A nudge during a shake starts the shake again from where the window stands.
    if (!sarsinti_->isActive()) sarsintiYeri_ = pos();
    sarsintiAdimi_ = 0;
    sarsinti_->start(sarsintiAraligi());
}

int& MasaPenceresi::sarsintiAraligi()
{
    // One static shared by every table window; the reference lets tests set it.
    static int ms = 8;
    return ms;
}

bool MasaPenceresi::sarsiliyor() const
{
    return sarsinti_->isActive();
}

void MasaPenceresi::sarsintiAdimi()
{
    static const QPoint kaymalar[4] = {{0, sarsintiPikseli}, {0, 0}, {-sarsintiPikseli, 0}, {0, 0}};
    // The shake stops after 50 x 4 = 200 moves, or as soon as the window is minimised, and the
    // window returns home.
    if (sarsintiAdimi_ >= sarsintiSayisi * 4 || isMinimized()) {
        sarsinti_->stop();
        move(sarsintiYeri_);
        return;
    }
    // Moves go down, home, left, home: step 6 gives 6 % 4 = 2, ten pixels left of home.
    move(sarsintiYeri_ + kaymalar[sarsintiAdimi_ % 4]);
    ++sarsintiAdimi_;
}

void MasaPenceresi::titresimDugmesiAc(bool acik)
{
    if (!titresimDugmesi) return;
    titresimDugmesi->setEnabled(acik);
    if (acik) {
        const uint32_t c = titresimRengi;
        // The colour number holds red in its low byte, then green, then blue; 0x0000FF would give
        // red 255, green 0, blue 0.
        titresimDugmesi->setTextColours(
            QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    }
}
