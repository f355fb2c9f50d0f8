// Form20: player or watcher, the table's settings, the seat labels, the welcome text,
// the two-second notice, the hall button while playing, and the window's options.
#include "tiles/ui/tile_table_window.h"

#include "chat/chat_lines.h"
#include "chat/chat_notices.h"
#include "chat/web_address.h"
#include "core/connection_state.h"
#include "core/login_boxes.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"
#include "tables/game_flow_rules.h"
#include "tables/table_hooks.h"
#include "tiles/tile_codes.h"
#include "tiles/tile_settings.h"
#include "tiles/ui/rack_slot.h"
#include "widgets/flat_button.h"
#include "widgets/html_pane.h"
#include "widgets/picture_canvas.h"
#include "widgets/rotated_label.h"
#include "widgets/win_colour.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// Sets the window up for a watcher (-1) or a seated player (0); any other value still applies the
// table's settings, stops the game, shows the welcome and updates the hall button. The settings
// come first, and the welcome's title then replaces the title they set.
void Form20::izleyici(int tur)
{
    masaozellikleri();
    if (tur == -1) {
        d.seyirci = true;
        d.sirabende = false;
        oyuncu[0]->show();
        // A watcher sees the table from seat 1, so oyuncusirasi places every other seat relative
        // to it.
        d.benimkoltuk = 1;
        // Slots 1 through rafSlotu are hidden; a null slot is skipped.
        for (int i = 1; i <= tiles::rafSlotu; ++i)
            if (Image1[size_t(i)]) Image1[size_t(i)]->hide();
    } else if (tur == 0) {
        d.seyirci = false;
        d.sirabende = false;
        oyuncu[0]->hide();
        // A player starts with slots 1 through rafSlotu of d.iskarta set to 0 before the rack is
        // redrawn.
        for (int i = 1; i <= tiles::rafSlotu; ++i)
            d.iskarta[size_t(i)] = 0;
        rafiCiz();
    }
    d.oyundevam = false;
    girismesaji();
    // -1 is nonzero, so the hall button is passed true here whichever branch ran.
    salondegisme(-1);
}

// Puts the controls back to their default state, then applies the settings looked up for this
// table number and the login nick; with no settings nothing changes. Optional fields (Label5
// texts, Label5[8]'s visibility, the game type) are applied only when present.
void Form20::masaozellikleri()
{
    const int16_t masa = masaNo();
    const auto a = tiles::tasMasaAyari(masa, lobby::tableRecords().masaayaral(masa), girisNicki());
    if (!a) return;
    Check2->hide();
    Line2->show();
    Label1[0]->setText(QStringLiteral("Seri Açma Alanı"));
    Flatbutton2[16]->hide();
    setWindowTitle(a->baslik);
    for (size_t i = 0; i < a->label5.size(); ++i)
        if (a->label5[i]) Label5[i]->setText(*a->label5[i]);
    // Layout 1 runs first so layout 2 starts from every control shown, and the domino branch below
    // can hide buttons 8, 7, 11 and 10 after layout 1 has shown them.
    oyun_masa_duzeni(1);
    Check2->setVisible(a->puanHesapla);
    Label1[0]->setText(a->alanBasligi);
    if (a->duzen == 2) oyun_masa_duzeni(2);
    if (!a->ikinciCizgi) Line2->hide();
    if (a->label5Gorunur[8]) Label5[8]->setVisible(*a->label5Gorunur[8]);
    // The controls that dominoes do without; another game shows them again.
    const bool tas = !a->domino;
    Flatbutton2[16]->setVisible(a->domino);
    if (a->domino) {
        for (int i : {8, 7, 11, 10})
            Flatbutton2[size_t(i)]->hide();
        d.puansatirigorunur = false;
        Label1[1]->hide();
    }
    Label4->setVisible(tas);
    Command1->setVisible(tas);
    for (QLabel* l : Label11)
        l->setVisible(tas);
    for (QWidget* w : {static_cast<QWidget*>(Image1[tiles::atilanSlot]),
                       static_cast<QWidget*>(Image1[tiles::yanTasSlotu]),
                       static_cast<QWidget*>(Image3[1]), static_cast<QWidget*>(Image3[2])})
        w->setVisible(tas);
    Image10->setVisible(a->pot);
    Label14->setVisible(a->pot);
    Flatbutton2[15]->setVisible(a->esimEli);
    if (a->oyunturu) d.oyunturu = int16_t(*a->oyunturu);
    rafiCiz();
}

// Layout 1 shows the first picture, the second picture's border, buttons 7, 8, 10 and 11, the
// score row and every line; layout 2 hides them all. Any other value changes nothing.
void Form20::oyun_masa_duzeni(int duzen)
{
    if (duzen != 1 && duzen != 2) return;
    const bool iki = duzen == 1;
    Picture1->setVisible(iki);
    Picture2->setBorder(iki);
    for (int i : {7, 8, 10, 11})
        Flatbutton2[size_t(i)]->setVisible(iki);
    Label1[1]->setVisible(iki);
    d.puansatirigorunur = iki;
    Label8->setVisible(iki);
    for (QFrame* l : {Line1, Line2, Line3, Line4[0], Line4[1], Line4[2], Line4[3]})
        l->setVisible(iki);
}

// Label7 carries the table number as text; it is copied into d.masanumarasi before masaNo() is
// checked, and nothing waits to be built unless that number is positive.
void Form20::Label7_Change()
{
    d.masanumarasi = Label7->text();
    // What waited for the number is built once the handler that wrote it is done, as
    // the seat reply sets the window up first.
    if ((rafBekliyor_ || bekleyenRaf_) && masaNo() > 0)
        QTimer::singleShot(0, this, [this] { guarded([&] { bekleyeniKur(); }); });
}

QString Form20::girisNicki()
{
    return Module1::girisKutulari().nick();
}

void Form20::oyuncunicki(const QString& ad, int yer)
{
    // Seats 1 and 3 are then moved vertically so their labels are centred on y = 248; a label 20
    // pixels high gets its top at 238.
    MasaPenceresi::oyuncunicki(ad, yer);
    if (yer == 1 || yer == 3)
        oyuncu[size_t(yer)]->move(oyuncu[size_t(yer)]->x(),
                                  248 - oyuncu[size_t(yer)]->height() / 2);
}

int Form20::oyuncusirasi(int koltuk) const
{
    // The screen position comes from the seat and d.benimkoltuk, which a watcher has set to 1.
    return tiles::oyuncusirasi(koltuk, d.benimkoltuk);
}

void Form20::girismesaji()
{
    const Module1::ConnectionState& s = Module1::state();
    // The title becomes three bracketed parts: the table's setting from masaayaralani, Label7's
    // text and the login nick.
    setWindowTitle(u'[' + Module4::masaayaralani(masaNo(), 1) + QStringLiteral("][") +
                   Label7->text() + QStringLiteral("][") + girisNicki() + u']');
    // The banner is built from three Label5 texts and the current year, then passed to masauyari
    // after the table number and a blank.
    const QString afis = tables::tasGirisMesaji(Label5[7]->text(), Label5[6]->text(),
                                                Label5[1]->text(), QDate::currentDate().year());
    Module1::masauyari(QString::number(masaNo()) + u' ' + afis);
    guarded([&] { chatweb->setBackground(webadres::arkaplanResmi(s.websunucusu, s.desenno)); });
}

// Shows metin in Label2 above the other widgets; Timer1_Timer hides it again.
void Form20::uyari(const QString& metin)
{
    Label2->setText(metin);
    Label2->show();
    Label2->raise();
    // A notice within the two seconds only replaces the text.
    if (!Timer1->isActive()) Timer1->start();
}

// Ends every notice at once: Label2 and Image2 are hidden and both Timer12 and Timer1 stop.
void Form20::Timer1_Timer()
{
    Label2->hide();
    Image2->hide();
    Timer12->stop();
    Timer1->stop();
}

void Form20::salondegisme(int bayrak)
{
    // The flag is true for any nonzero bayrak and, with bayrak 0, still true for a watcher.
    tables::hooks().kanallarDugmesi(bayrak != 0 || d.seyirci);
}

void Form20::Check2_Click()
{
    // Ticked, the box shows from the rack's next move on.
    if (Check2->isChecked()) return;
    // Unticking hides Label13 and Image9 at once.
    Label13->hide();
    Image9->hide();
}

void Form20::Check3_Click()
{
    // Ticking sets auto-play level 3 with 10 left on the move time; unticking only drops the level
    // to 1 and leaves the time as it was.
    if (Check3->isChecked()) {
        d.otooynaseviyesi = 3;
        d.kalanhamlesuresi = 10;
    } else {
        d.otooynaseviyesi = 1;
    }
}

void Form20::Option2_Click(int index)
{
    // Index 0 gives 30 for the domino game type and 50 for any other; index 1 gives 3; any other
    // index leaves the time unchanged.
    if (index == 0)
        d.kalanhamlesuresi = d.oyunturu == tiles::dominoTuru ? 30 : 50;
    else if (index == 1)
        d.kalanhamlesuresi = 3;
}

void Form20::Timer10_Timer()
{
    // Unticks Check1 and stops Timer10, so this runs once for each start.
    Check1->setChecked(false);
    Timer10->stop();
}

void Form20::showEvent(QShowEvent* event)
{
    MasaPenceresi::showEvent(event);
    // The background is reapplied only when the chat pane already holds content.
    if (!chatweb->bodyHtml().isEmpty()) {
        const Module1::ConnectionState& s = Module1::state();
        guarded([&] { chatweb->setBackground(webadres::arkaplanResmi(s.websunucusu, s.desenno)); });
    }
}

void Form20::Form_Paint()
{
    const QColor c = winColour(BackColor);
    // Flatbutton2's buttons are copied in from the start and slot 17 is then set to Command1, so
    // all of them get the same colour for background, hover and border.
    std::array<FlatButton*, 18> dugmeler{};
    std::copy(Flatbutton2.begin(), Flatbutton2.end(), dugmeler.begin());
    dugmeler[17] = Command1;
    for (FlatButton* b : dugmeler) {
        b->setBackColor(c);
        b->setBackColorOnMouse(c);
        b->setBorderColor(c);
    }
    // Text is white on a dark colour (lightness under 128) and black otherwise; a lightness of 100
    // gives white.
    const QColor yazi = c.lightness() < 128 ? Qt::white : Qt::black;
    for (QWidget* w : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Check1),
                       static_cast<QWidget*>(Check2), static_cast<QWidget*>(Check3),
                       static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[1]),
                       static_cast<QWidget*>(Label14), static_cast<QWidget*>(Frame7)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::WindowText, yazi);
        w->setPalette(p);
        // Only the two frames paint their own background; the check boxes and labels take the
        // palette without filling.
        w->setAutoFillBackground(w == Frame2 || w == Frame7);
    }
}

QString Form20::kayitEtiketi() const
{
    return QStringLiteral(" 101masasi(Masa");
}

QString Form20::temizlikAfisi() const
{
    // The banner carries chat::surum and the current year.
    return QStringLiteral("<center><strong><font color=\"blue\" size=2 face=tahoma>101, Okey Oyunu "
                          "v") +
           QString::fromUtf16(chat::surum) + QStringLiteral("<br>Tüm hakları saklıdır - ") +
           QString::number(QDate::currentDate().year()) +
           QStringLiteral("</font></strong></center><hr color=\"blue\" size=\"1\">");
}
