// Form24: player or watcher, the table's settings, the hand slots' layout, the welcome
// text, the seat labels and the window's colours.
#include "cards/ui/card_table_window.h"

#include "cards/card_settings.h"
#include "chat/chat_lines.h"
#include "chat/chat_notices.h"
#include "chat/web_address.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"
#include "tables/game_flow_rules.h"
#include "widgets/flat_button.h"
#include "widgets/html_pane.h"
#include "widgets/rotated_label.h"
#include "widgets/win_colour.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QLabel>

// tur -1 makes a watcher: seat 1, turn off, and every hand slot hidden and emptied. tur 0 makes a
// player. Any other value changes neither, but still runs the shared steps below.
void Form24::izleyici(int tur)
{
    if (tur == -1) {
        d.sirabende = false;
        d.seyirci = true;
        oyuncu[0]->show();
        d.benimkoltuk = 1;
        for (int i = 1; i <= cards::elSlotu; ++i) {
            Image1[size_t(i)]->hide();
            d.elkartlari[size_t(i)] = 0;
        }
    } else if (tur == 0) {
        d.seyirci = false;
        d.sirabende = false;
        oyuncu[0]->hide();
    }
    // Settings come first, then the hand layout is rebuilt, then the welcome text is posted.
    masaozellikleri();
    d.oyundevam = false;
    Label7_Change();
    girismesaji();
}

void Form24::masaozellikleri()
{
    const int16_t masa = masaNo();
    // An empty result leaves every control as it stands.
    const auto a = cards::kartMasaAyari(masa, lobby::tableRecords().masaayaral(masa));
    if (!a) return;
    for (size_t i = 0; i < a->label5.size(); ++i)
        if (a->label5[i]) Label5[i]->setText(*a->label5[i]);
    Label6[6]->setVisible(a->teklifEtiketi);
    if (a->gomeButonu) Arbutton1->setVisible(*a->gomeButonu);
    // Frame8 is only ever shown here. Nothing in this method hides it again.
    if (a->tavlaPaneli && Frame8->isHidden()) Frame8->show();
    Flatbutton1[8]->setVisible(a->esimEli);
}

void Form24::Timer6_Timer()
{
    MasaPenceresi::Timer6_Timer();
    // The table's settings are applied again after every base class tick.
    masaozellikleri();
}

void Form24::Label7_Change()
{
    // Field 8 of the table's settings picks the hand layout, the same field baglam reads as the
    // game type.
    const int tur = lobby::fieldNumber(Module4::masaayaralani(masaNo(), 8));
    const cards::ElDuzeni duzen = cards::elDuzeni(tur);
    // Slots past the layout's count are hidden. With a count of 8, slots 9 to elSlotu are hidden.
    for (int i = duzen.sayi + 1; i <= cards::elSlotu; ++i)
        Image1[size_t(i)]->hide();
    // A new layout has no card under the mouse yet.
    Image4->hide();
    for (int i = 1; i <= cards::elSlotu; ++i) {
        Image1[size_t(i)]->move(duzen.slotSolu(i), Image1[size_t(i)]->y());
        d.elkartlari[size_t(i)] = 0;
        // Every slot takes the cursor of slot 1, so all slots look the same.
        Image1[size_t(i)]->setCursor(Image1[1]->cursor());
    }
    for (int i = 1; i <= cards::arkaSayisi; ++i) {
        Image6[size_t(i)]->move(cards::ElDuzeni::sagArkaSol, int(cards::ElDuzeni::sagArkaUst(i)));
        Image9[size_t(i)]->move(48, int(cards::ElDuzeni::solArkaUst(i)));
        // 555 / 15 gives the top back row a fixed height of 37 pixels.
        Image8[size_t(i)]->move(int(cards::ElDuzeni::ustArkaSol(i)), 555 / 15);
        for (QLabel* l : {Image6[size_t(i)], Image8[size_t(i)], Image9[size_t(i)]})
            l->show();
    }
}

void Form24::girismesaji()
{
    // Built from the texts of Label5 entries 6, 0 and 1 and the current year. It is posted with
    // the table number in front.
    const QString afis = tables::kartGirisMesaji(Label5[6]->text(), Label5[0]->text(),
                                                 Label5[1]->text(), QDate::currentDate().year());
    Module1::masauyari(QString::number(masaNo()) + u' ' + afis);
    const Module1::ConnectionState& s = Module1::state();
    // Setting the background runs under a guard, so a failure there does not stop the rest of the
    // window.
    guarded([&] { chatweb->setBackground(webadres::arkaplanResmi(s.websunucusu, s.desenno)); });
}

void Form24::oyuncunicki(const QString& ad, int yer)
{
    MasaPenceresi::oyuncunicki(ad, yer);
}

void Form24::showEvent(QShowEvent* event)
{
    MasaPenceresi::showEvent(event);
    // Form_Activate: a pane that holds lines gets its background picture again.
    if (!chatweb->bodyHtml().isEmpty()) {
        const Module1::ConnectionState& s = Module1::state();
        guarded([&] { chatweb->setBackground(webadres::arkaplanResmi(s.websunucusu, s.desenno)); });
    }
}

void Form24::Form_Paint()
{
    const QColor c = winColour(BackColor);
    Frame2->setAutoFillBackground(true);
    QPalette p = Frame2->palette();
    p.setColor(QPalette::Window, c);
    Frame2->setPalette(p);
    for (FlatButton* b : Flatbutton1) {
        b->setBackColor(c);
        b->setBackColorOnMouse(c);
        b->setBorderColor(c);
    }
    Arbutton1->setBackColor(c);
    Arbutton1->setBackColorOnMouse(c);
    Arbutton1->setBorderColor(c);
    for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check4),
                       static_cast<QWidget*>(Frame8)}) {
        QPalette wp = w->palette();
        wp.setColor(QPalette::Window, c);
        w->setPalette(wp);
        w->setAutoFillBackground(true);
    }
    // The settings and score labels read on the window's colour.
    const QColor yazi = c.lightness() < 128 ? Qt::white : Qt::black;
    for (QWidget* w : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Check1),
                       static_cast<QWidget*>(Check4)}) {
        QPalette wp = w->palette();
        wp.setColor(QPalette::WindowText, yazi);
        w->setPalette(wp);
    }
    for (QLabel* l : Label11) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, yazi);
        l->setPalette(lp);
    }
}

void Form24::kapanirken()
{
    // Clears the buried-card state and the trump when the window closes, so a later hand starts
    // without them.
    d.gomugonderildi = false;
    d.gomukartlari.clear();
    d.koz = 0;
}

QString Form24::kayitEtiketi() const
{
    return QStringLiteral(" kagitmasasi(Masa");
}

QString Form24::temizlikAfisi() const
{
    return QStringLiteral("<center><strong><font color=\"blue\" font size=2 face=tahoma>Pelvat, "
                          "Batak, King Oyunu, 101, Okey, 51, Banko, Tavla v") +
           QString::fromUtf16(chat::surum) + QStringLiteral("<br>Tüm hakları saklıdır - ") +
           QString::number(QDate::currentDate().year()) +
           QStringLiteral("</font></strong></center><hr color=\"blue\" size=\"1\">");
}
