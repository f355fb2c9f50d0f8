// Form24: carries out the card rules' steps in the order the rules give them, and runs
// the window's card timers as the card state says.
#include "cards/ui/card_table_window.h"

#include "core/dispatcher.h"
#include "core/hall_link.h"
#include "lobby/table_records.h"
#include "widgets/flat_button.h"
#include "widgets/picture_canvas.h"
#include "widgets/prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace
{

template <size_t N> QWidget* eleman(const std::array<QLabel*, N>& a, int i)
{
    // Any index outside 0 to N - 1 gives null. For N = 4, an index of 4 or -1 returns nullptr.
    return i >= 0 && size_t(i) < N ? a[size_t(i)] : nullptr;
}

} // namespace

// Built fresh on each call from the table settings and the connection state, so it always reflects
// the current values.
cards::Baglam Form24::baglam() const
{
    cards::Baglam b;
    b.masa = masaNo();
    b.oyunturu = lobby::fieldNumber(Module4::masaayaralani(b.masa, 8));
    b.benimnick = Module1::state().benimnick;
    // The game counts as a partner game only when Label5[0] reads exactly Eşli.
    b.esli = Label5[0]->text() == u"Eşli";
    return b;
}

// Turns a control named by the rules into a widget. Out-of-range indices give null, and uygula
// skips null. The Image arrays start at 1, so index 0 is refused for them. Text1 answers only to
// index 0.
QWidget* Form24::kontrol(cards::Kontrol k, int i) const
{
    using enum cards::Kontrol;
    switch (k) {
    case Frame1:
        return i >= 0 && i < 4 ? this->Frame1[size_t(i)] : nullptr;
    case Frame3:
        return this->Frame3;
    case Frame4:
        return this->Frame4;
    case Label2:
        return eleman(this->Label2, i);
    case Label3:
        return this->Label3;
    case Label4:
        return eleman(this->Label4, i);
    case Label6:
        return eleman(this->Label6, i);
    case Label8:
        return eleman(this->Label8, i);
    case Label9:
        return eleman(this->Label9, i);
    case Picture4:
        return this->Picture4;
    case Text1:
        return i == 0 ? this->Text1 : nullptr;
    case Image1:
        return i >= 1 ? eleman(this->Image1, i) : nullptr;
    case Image2:
        return eleman(this->Image2, i);
    case Image6:
        return i >= 1 ? eleman(this->Image6, i) : nullptr;
    case Image8:
        return i >= 1 ? eleman(this->Image8, i) : nullptr;
    case Image9:
        return i >= 1 ? eleman(this->Image9, i) : nullptr;
    }
    return nullptr;
}

void Form24::uygula(const cards::Olaylar& olaylar)
{
    using T = cards::Olay::Tur;
    // Steps run strictly in the order the rules gave them.
    for (auto it = olaylar.begin(); it != olaylar.end(); ++it) {
        const cards::Olay& o = *it;
        switch (o.tur) {
        case T::Gonder:
            Module1::gonder(o.metin);
            break;
        case T::YerelMesaj:
            Module1::mesajisle(o.metin);
            break;
        case T::Uyari:
            uyari(o.metin);
            break;
        case T::MesajKutusu: {
            // The steps after the box run once it is closed, while this window is
            // still the table's; the controls show the state as it stands meanwhile.
            cards::Olaylar sonra;
            // Copies every step after the box. They run from the box's close callback, so a later
            // box in them chains the same way.
            sonra.assign(std::next(it), olaylar.end());
            prompts().bilgi(this, programTitle, o.metin,
                            [this, sonra = std::move(sonra)] { uygula(sonra); });
            kontrolleriEsle();
            // Returning here skips the final kontrolleriEsle; the call just above has already done
            // it.
            return;
        }
        case T::Yaz:
            if (QWidget* w = kontrol(o.kontrol, o.indeks)) {
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    // The text is written only when it differs, so unchanged labels are not
                    // redrawn.
                    if (l->text() != o.metin) l->setText(o.metin);
                } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                    e->setText(o.metin);
                }
            }
            break;
        case T::Goster:
        case T::Gizle:
            if (QWidget* w = kontrol(o.kontrol, o.indeks)) {
                gorunur(w, o.tur == T::Goster);
                // A panel that opens comes in front of the trick picture's cards.
                if (o.tur == T::Goster && qobject_cast<QFrame*>(w)) w->raise();
            }
            break;
        case T::Panel:
            break; // its controls follow as single steps
        case T::ElCiz:
            elCiz();
            break;
        case T::YuzuAsagi:
            yuzuAsagi(o.deger);
            break;
        case T::Arkalar:
            eslikagitlar53(o.deger);
            break;
        case T::KartCiz:
            kagitciz(o.deger, o.kart);
            break;
        case T::KucukKartCiz:
            kucukkagitciz(o.kartlar);
            break;
        case T::MasaTemizle:
            Picture2->Cls();
            break;
        case T::SiraGoster:
            siraGoster(o.deger, o.kendi);
            break;
        case T::IzgaraCiz:
            kartkontrol(o.kartlar, o.deger, o.kart);
            break;
        case T::YuzuAcik:
            yuzuAcik(o.deger, o.kartlar);
            break;
        }
    }

    // After the last step, the widgets are matched to d once.
    kontrolleriEsle();
}

// Pushes the rule state in d onto the buttons, the King ticks, the trump choice and the timers.
void Form24::kontrolleriEsle()
{
    // The controls whose state the rules hold, touched only where it changed.
    auto etkin = [](QWidget* w, bool acik) {
        if (w->isEnabled() != acik) w->setEnabled(acik);
    };
    for (size_t i = 0; i < d.dugmeler.size(); ++i)
        etkin(Flatbutton1[i], d.dugmeler[i]);
    etkin(Arbutton1, d.gomebutonu);
    for (size_t i = 0; i < Command8.size(); ++i)
        etkin(Command8[i], d.kingdugmeleri[i]);
    for (size_t i = 0; i < Check2.size(); ++i)
        if (Check2[i]->isChecked() != d.kingisaretleri[i])
            Check2[i]->setChecked(d.kingisaretleri[i]);
    // A kozsecimi outside 0 to 3, such as -1, leaves the radio buttons as they are.
    if (d.kozsecimi >= 0 && d.kozsecimi < 4 && !Option1[size_t(d.kozsecimi)]->isChecked())
        Option1[size_t(d.kozsecimi)]->setChecked(true);
    saatleriEsle();
}

// The reverse of kontrolleriEsle, but only for Flatbutton1 and Arbutton1.
void Form24::kontrolleriOku()
{
    for (size_t i = 0; i < d.dugmeler.size(); ++i)
        d.dugmeler[i] = Flatbutton1[i]->isEnabled();
    d.gomebutonu = Arbutton1->isEnabled();
}

void Form24::saatleriEsle()
{
    const cards::KartMasasi::Saatler& s = d.saatler;
    auto esle = [](QTimer* t, bool acik) {
        // A timer that is already running is not started again, because QTimer::start would
        // restart its countdown.
        if (acik && !t->isActive())
            t->start();
        else if (!acik && t->isActive())
            t->stop();
    };
    esle(Timer2, s.Timer2);
    esle(Timer4, s.Timer4);
    esle(Timer5, s.Timer5);
    esle(Timer7, s.Timer7);
    esle(Timer8, s.Timer8);
    esle(Timer11, s.Timer11);
    esle(Timer12, s.Timer12);
}

// saat is a pointer to one flag in Saatler, so one function serves every clock.
bool Form24::saatMasada(bool cards::KartMasasi::Saatler::*saat)
{
    if (masada()) return true;
    d.saatler.*saat = false;
    saatleriEsle();
    return false;
}

bool Form24::ayrilanMasadaDurdu(bool cards::KartMasasi::Saatler::*saat)
{
    if (!masadanAyrildi()) return false;
    d.saatler.*saat = false;
    saatleriEsle();
    return true;
}

void Form24::oyunSaatleriniDurdur()
{
    cards::KartMasasi::Saatler& s = d.saatler;
    // Timer8 and Timer11 are left as they are.
    s.Timer2 = s.Timer4 = s.Timer5 = s.Timer7 = s.Timer12 = false;
    saatleriEsle();
    // The backgammon clocks stop too when a backgammon panel exists.
    if (d.tavla) d.tavla->saatleriDurdur();
}
