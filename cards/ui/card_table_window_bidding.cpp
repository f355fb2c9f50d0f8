// Form24: the phases around the tricks: bids and the bidding clock, the trump choice,
// the kitty and its bury, King's contracts, the Pelvat melds and the hand-end reveal.
// Each asks the card rules and carries out their steps.
#include "cards/ui/card_table_window.h"

#include "cards/bidding.h"
#include "cards/hand_reveal.h"
#include "cards/king_contracts.h"
#include "cards/kitty.h"
#include "cards/pelvat_melds.h"
#include "tables/table_hooks.h"
#include "tables/table_state.h"
#include "widgets/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

using cards::Baglam;
using cards::Olaylar;

void Form24::teklifkontrol(const QString& metin)
{
    kural([&](const Baglam& b, Olaylar& o) { cards::teklifkontrol(d, b, metin, o); });
}

void Form24::kozbelirle(const QString& metin)
{
    kural([&](const Baglam& b, Olaylar& o) { cards::kozbelirle(d, b, metin, o); });
}

void Form24::kozbilgileri(const QString& metin)
{
    kural([&](const Baglam&, Olaylar& o) { cards::kozbilgileri(d, metin, o); });
}

void Form24::Command1_Click(int index)
{
    kural([&](const Baglam&, Olaylar& o) { cards::Command1_Click(d, index, o); });
}

void Form24::Command4_Click(int index)
{
    const QString yazi = Text1->text();
    bool sor = false;
    kural([&](const Baglam& b, Olaylar& o) {
        sor = cards::Command4_Click(d, b, index, o, yazi) == cards::TeklifSonucu::OnayGerekli;
    });
    if (!sor) return;
    // A bid above 1000 goes only when the user confirms it, and only while the points
    // box is still open: the bidding clock runs on under the question and may have
    // passed for the user already. The rule checks the bid again against the table
    // as it is then. The bid carries no table number: once the user sits at another
    // table the server would take it for that one, so it goes only while he is here.
    prompts().evetHayir(this, programTitle, QString::fromUtf16(cards::buyukTeklifSorusu),
                        [this, index, yazi](bool evet) {
                            if (!evet || Frame1[0]->isHidden() || !masada()) return;
                            kural([&](const Baglam& b, Olaylar& o) {
                                cards::Command4_Click(d, b, index, o, yazi, true);
                            });
                        });
}

void Form24::Option1_Click(int index)
{
    kural([&](const Baglam&, Olaylar& o) { cards::Option1_Click(d, index, o); });
}

void Form24::Timer12_Timer()
{
    if (!saatMasada(&cards::KartMasasi::Saatler::Timer12)) return;
    kural([&](const Baglam& b, Olaylar& o) { cards::Timer12_Timer(d, b, o); });
}

// The kitty.
void Form24::gomukartlarial(const QString& metin)
{
    kural([&](const Baglam& b, Olaylar& o) { cards::gomukartlarial(d, b, metin, o); });
}

void Form24::Arbutton1_Click()
{
    kural([&](const Baglam& b, Olaylar& o) { cards::Arbutton1_Click(d, b, o); });
}

// King's contracts.
void Form24::kingoyunturleri(const QString& metin)
{
    kural([&](const Baglam& b, Olaylar& o) { cards::kingoyunturleri(d, b, metin, o); });
}

void Form24::kingoyunturu(const QString& metin)
{
    kural([&](const Baglam& b, Olaylar& o) { cards::kingoyunturu(d, b, metin, o); });
}

void Form24::Command8_Click(int index)
{
    kural([&](const Baglam&, Olaylar& o) { cards::Command8_Click(d, index, o); });
}

// The melds and the hand-end reveal.
void Form24::oyunelpuanhesap()
{
    kural([&](const Baglam& b, Olaylar& o) { cards::oyunelpuanhesap(d, b, o); });
}

void Form24::oyunherkesineli(const QString& metin)
{
    // The seats' names come from the lobby's table list: every row of this table. The
    // list shows the owner without the "@" that the table's seat record keeps; the
    // mark is put back, so that the owner's window still says when to go on.
    QList<std::array<QString, 4>> satirlar = tables::hooks().masaSatirlari(Label7->text());
    if (!satirlar.isEmpty()) {
        const QStringList kayit = Module1::tableState().koltuklarigetir(masaNo()).split(u' ');
        for (std::array<QString, 4>& adlar : satirlar)
            for (int s = 0; s < 4; ++s) {
                QString& ad = adlar[size_t(s)];
                if (!ad.isEmpty() && !ad.startsWith(u'@') &&
                    kayit.value(s) == QStringLiteral("@") + ad)
                    ad.prepend(u'@');
            }
    }
    kural([&](const Baglam& b, Olaylar& o) { cards::oyunherkesineli(d, b, metin, satirlar, o); });
}

void Form24::Timer5_Timer()
{
    if (!saatMasada(&cards::KartMasasi::Saatler::Timer5)) return;
    kural([&](const Baglam& b, Olaylar& o) { cards::Timer5_Timer(d, b, o); });
}
