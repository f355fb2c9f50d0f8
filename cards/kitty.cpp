// Burying the kitty.
#include "cards/kitty.h"

#include "cards/table_snapshot.h"

#include <algorithm>
#include <vector>

namespace cards
{

int gomuSayisi(int oyunturu)
{
    // 5 for type 4, 4 for type 5, 0 for any other type.
    return oyunturu == 4 ? 5 : oyunturu == 5 ? 4 : 0;
}

void gomukartlarial(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o)
{
    if (gomuSayisi(b.oyunturu) > 0) {
        m.gomukartlari = govde.trimmed().toString();
        // The kitty's codes are sorted into the hand slots together with elmetni's codes. elmetni
        // itself is not changed here.
        oyunelkartciz(m, b, m.gomukartlari, o);
    } else {
        // A type that buries nothing drops any kitty, marks no bury sent and disables the button.
        m.gomukartlari.clear();
        m.gomugonderildi = false;
        m.gomebutonu = false;
    }
}

void kagitsec(KartMasasi& m, const Baglam& b, int slot, Olaylar& o)
{
    if (slot < 1 || slot > elSlotu) return;
    const int gerekli = gomuSayisi(b.oyunturu);
    // Emptied slots keep their height, so they still count.
    const int kalkan = int(std::count(m.kalkik.begin() + 1, m.kalkik.end(), true));
    bool& kalkik = m.kalkik[size_t(slot)];
    // The button stays disabled unless a branch below enables it.
    m.gomebutonu = false;
    if (m.asama == Oyun || gerekli == 0) {
        kalkik = !kalkik;
    } else if (!kalkik && kalkan == gerekli && !m.gomugonderildi) {
        m.gomebutonu = true; // the choice is complete: the card stays down
    } else if (!kalkik && kalkan == gerekli - 1) {
        // Raising the last needed card completes the choice. In type 5 with three raised, a fourth
        // raise turns the button on.
        kalkik = true;
        m.gomebutonu = !m.gomugonderildi;
    } else {
        kalkik = !kalkik;
    }
    o.ekle(Olay::Tur::ElCiz);
}

void Arbutton1_Click(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    const int gerekli = gomuSayisi(b.oyunturu);
    // Refusals are checked in this order: paused game, type without a bury, no trump before the
    // bury stage, not the bidder, type 4 outside the bury stage (silent), wrong count.
    if (!m.oyundevam) {
        o.uyari(QStringLiteral("Oyun Durmuşken Kağıt Gömemezsiniz"));
        return;
    }
    if (gerekli == 0) return;
    // A raised slot that holds no card (emptied while raised, or raised by "Bot" in a
    // short hand) is no card to bury: the choice is then short and nothing is sent.
    std::vector<int> secilen;
    for (int i = 1; i <= elSlotu; ++i)
        if (m.kalkik[size_t(i)] && m.elkartlari[size_t(i)] > 0) secilen.push_back(i);
    if (m.koz == 0 && m.asama < Gomme) {
        o.uyari(QStringLiteral("Koz Belirlemeden Gömü Yapamazsınız"));
        return;
    }
    // The bidder is known only by the caption "Kim : <nick>", compared without case.
    if (m.ihaleyazisi.toLower() != (QStringLiteral("Kim : ") + b.benimnick).toLower()) {
        o.uyari(QStringLiteral("İhaleci Gömü Yapabilir"));
        return;
    }
    if (gerekli == 5 && m.asama != Gomme) return;
    if (int(secilen.size()) != gerekli) {
        const QString not_ = QStringLiteral("Gömü İçin %1 Kart Seçmelisiniz").arg(gerekli);
        // Type 4 shows a warning; type 5 shows a message box.
        if (gerekli == 5)
            o.uyari(not_);
        else
            o.kutu(not_);
        return;
    }
    QString mesaj = QStringLiteral(":456");
    // The codes are sent in slot order.
    for (int slot : secilen)
        mesaj += QStringLiteral(" %1").arg(m.elkartlari[size_t(slot)]);
    o.gonder(mesaj);
    m.gomebutonu = false;
    m.gomugonderildi = true;
    m.gomukartlari.clear();
    // Buried slots are emptied and hidden but stay raised. elmetni is then rebuilt from the cards
    // left.
    for (int slot : secilen) {
        m.elkartlari[size_t(slot)] = 0;
        o.gizle(Kontrol::Image1, slot);
    }
    m.elmetni = m.elimdekikagitlar();
}

void kagitlarisec(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    // Each slot goes through kagitsec, so the button follows the same rules. A type without a bury
    // still raises four, and the bury click then does nothing.
    const int n = b.oyunturu == 4 ? 5 : 4;
    for (int slot = 1; slot <= n; ++slot)
        kagitsec(m, b, slot, o);
    Arbutton1_Click(m, b, o);
}

} // namespace cards
