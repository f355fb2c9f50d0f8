/*
 * Implements the table state's rack helpers: the load defaults, the rack as blank- or dash-joined
 * text, and two text snapshots of slots 1..40 that iskratkayit writes and iskartaeldiz reads back
 * and then empties. It also counts the rack's tiles, gives the picture a slot shows and points to
 * a discard pile's top by screen position. A restore only works after a snapshot has been taken,
 * because iskartaeldiz accepts nothing but 40 blank-separated integers.
 */
#include "tiles/tile_table_model.h"

#include "tiles/tile_codes.h"

#include <QStringList>

namespace tiles
{

void TasMasasi::yuklemeVarsayilanlari()
{
    kapatmaonayi = false;
    molakullanildi = false;
    // Domino gets 30 seconds a move and every other game 50, the same values hamleSuresi gives for
    // level 1.
    kalanhamlesuresi = oyunturu == dominoTuru ? 30 : 50;
    otooynaseviyesi = 1;
}

QString TasMasasi::elimdekitaslar() const
{
    QString out;
    // Three characters per slot cover a two-digit code and its separator.
    out.reserve(rafSlotu * 3);
    for (int i = 1; i <= rafSlotu; ++i) {
        if (i > 1) out += u' ';
        out += QString::number(iskarta[size_t(i)]);
    }
    return out;
}

QString TasMasasi::oyuniskartasonhali(int bosSlot) const
{
    QString out;
    out.reserve(rafSlotu * 3);
    for (int i = 1; i <= rafSlotu; ++i) {
        if (i > 1) out += u'-';
        out += QString::number(i == bosSlot ? 0 : iskarta[size_t(i)]);
    }
    return out;
}

void TasMasasi::iskratkayit(int amac)
{
    if (amac == 1)
        iskartayedek1 = elimdekitaslar();
    else if (amac == 2)
        iskartayedek2 = elimdekitaslar();
    else if (amac == 3) {
        iskartayedek1.clear();
        iskartayedek2.clear();
    }
}

void TasMasasi::iskartaeldiz(int amac)
{
    QString* yedek = amac == 1 ? &iskartayedek1 : amac == 2 ? &iskartayedek2 : nullptr;
    // With no snapshot the rack is left unchanged.
    if (!yedek || yedek->isEmpty()) return;
    const QStringList parcalar = yedek->split(u' ');
    // Our own snapshot always holds 40 codes; anything short or unreadable leaves the
    // rack as it is rather than half restored.
    std::array<int16_t, rafSlotu> kodlar{};
    bool tamam = parcalar.size() == rafSlotu;
    // A failed toInt sets tamam to false, which ends the loop and discards kodlar. For example, "1
    // 2 x ..." stops at index 2 and copies nothing.
    for (int i = 0; tamam && i < rafSlotu; ++i) {
        const int kod = parcalar[i].toInt(&tamam);
        kodlar[size_t(i)] = int16_t(kod);
    }
    if (tamam)
        for (int i = 0; i < rafSlotu; ++i)
            iskarta[size_t(i + 1)] = kodlar[size_t(i)];
    // The snapshot is emptied even when it was rejected, so a second restore does nothing.
    yedek->clear();
}

int TasMasasi::raftakiTasSayisi() const
{
    int n = 0;
    for (int i = 1; i <= rafSlotu; ++i)
        n += iskarta[size_t(i)] > 0;
    return n;
}

int TasMasasi::gorunenYuz(int slot) const
{
    if (slot < 1 || slot > ortaSlot) return 0;
    const int kod = iskarta[size_t(slot)];
    if (kod <= 0) return 0;
    // A turned slot shows the back face only while it still holds the code recorded in cevrik.
    if (cevrik[size_t(slot)] == kod) return oyunturu == dominoTuru ? dominoArkasi : okeyYuzu;
    return kod;
}

int16_t* TasMasasi::yiginUstu(int konum)
{
    switch (konum) {
    case 1:
        return &iskarta[size_t(atilanSlot)];
    case 2:
    case 3:
        // Positions 2 and 3 use ustyiginlar[1] and [2]; ustyiginlar[0] is never returned.
        return &ustyiginlar[size_t(konum - 1)];
    case 4:
        return &iskarta[size_t(yanTasSlotu)];
    default:
        return nullptr;
    }
}

QString acmaYazisi(int acmaturu)
{
    switch (acmaturu) {
    case 0:
        return QStringLiteral("Açmadı");
    case 1:
        return QStringLiteral("Seri Açtı");
    case 2:
        return QStringLiteral("Çift Açtı");
    default:
        return {};
    }
}

} // namespace tiles
