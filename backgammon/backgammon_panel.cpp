// The backgammon panel: board messages, dice and turn, move clock, scores and the
// acceptance buttons.
#include "backgammon/backgammon_panel.h"

#include "core/numbers.h"
#include "core/step_failure.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace backgammon
{

namespace
{

constexpr int sesZar = 104;
constexpr int tamSure = 30;
constexpr int otomatikZarSaniyesi = 15;

// Minutes and seconds, two digits each where they fit: 29 gives "00:29".
QString saat(int seconds)
{
    const int m = seconds / 60;
    const int s = seconds - 60 * m;
    auto two = [](int v) {
        const QString t = QString::number(v);
        return t.size() == 1 ? u'0' + t : t;
    };
    return two(m) + u':' + two(s);
}

} // namespace

QString Gerialkaydi::metin() const
{
    return QStringLiteral("%1 %2 %3 %4 0 %5 0 %6 %7 %8 %9")
        .arg(tasresmi)
        .arg(eskisol)
        .arg(eskiust)
        .arg(nereden)
        .arg(nereye)
        .arg(kirildi ? QStringLiteral("True") : QStringLiteral("False"))
        .arg(kirilansol)
        .arg(kirilanust)
        .arg(oynananzar);
}

BackgammonPanel::BackgammonPanel(PanelHost& host, QObject* parent) : QObject(parent), host_(host)
{
    Timer14.setObjectName(QStringLiteral("Timer14"));
    Timer14.setInterval(1000);
    Timer16.setObjectName(QStringLiteral("Timer16"));
    Timer16.setInterval(100);
    connect(&Timer14, &QTimer::timeout, this, &BackgammonPanel::Timer14_Timer);
    connect(&Timer16, &QTimer::timeout, this, &BackgammonPanel::Timer16_Timer);
    rastgele = [] { return QRandomGenerator::global()->generateDouble(); };
    ARButton2[2].enabled = false;
    ARButton2[3].enabled = false;
    ARButton2[4].enabled = false;
}

void BackgammonPanel::tavlahazirla()
{
    sprites.tavlahazirla();
    for (Marker& m : tShape1)
        m.visible = false;
    gerialkaydi.tasresmi = 0;
    surukleniyor = 0;
    kaldirilan_ = 0;
    emit changed();
}

bool BackgammonPanel::taslaridiz(const QString& text)
{
    const auto board = tahtaOku(text);
    if (!board) return false;
    guarded([&] {
        const Renkler before = renkler;
        tavlatahtasi = board->tahta;
        // The clock starts afresh with every board.
        kalansure = tamSure;
        renkler = board->renkler;
        sprites.rebuild(*board);
        afterRebuild(before);
    });
    emit changed();
    return true;
}

void BackgammonPanel::taslarial()
{
    host_.gonder(QStringLiteral(":880 ") + tahtaMetni880(tavlatahtasi, renkler));
    host_.gonder(QStringLiteral(":881 ") + tahtaMetni881(tavlatahtasi, renkler));
}

void BackgammonPanel::zarbelirle(const QString& body)
{
    guarded([&] {
        const QStringList f = body.split(u' ');
        // The dice come as 0 to 5; a field that is not a number is face 1, a missing
        // die or one outside the six faces drops the message.
        if (f.size() < 2) return;
        const long v1 = std::lround(numbers::leadingValue(f[0]));
        const long v2 = std::lround(numbers::leadingValue(f[1]));
        if (v1 < 0 || v1 > 5 || v2 < 0 || v2 > 5) return;
        const int d1 = int(v1) + 1, d2 = int(v2) + 1;
        zarlar = {};

        host_.rakipSirasi(false);
        host_.setSirabende(false);
        Label13 = false;
        ARButton2[2].enabled = false;

        // A seat that is missing or does not read is the opponent's; a watcher never
        // has the turn.
        bool mine = false;
        if (f.size() > 6 && !host_.izleyicibayragi())
            guarded([&] { mine = numbers::lead16(f[6]) == host_.benimkoltuk(); });
        if (!mine) {
            host_.rakipSirasi(true);
            tImage5 = {d1 + 4, d2 + 4};
            return;
        }
        Timer14.start();
        host_.setSirabende(true);
        Label13 = true;
        ARButton2[2].enabled = true;
        if (Check3) ARButton2_Click(1);
        if (!host_.sesKapali()) host_.sescal(sesZar);
        ARButton2[1].enabled = true;
        zarsayaci = 0;
        atilanzar = {0, int16_t(d1), int16_t(d2)};
        zarlarigoster();
        // Last, so that the roll pressed above still saw the game's previous state. A
        // message without the running field counts as a running game.
        host_.setOyunbasladi(f.size() < 8 || f[7] == u"1");
    });
    emit changed();
}

void BackgammonPanel::tavlapuan(const QString& body)
{
    const QStringList f = body.split(u' ');
    Label11_4 = QStringLiteral("Puan: ") + f[0];
    if (f.size() > 1) host_.rakipPuani(QStringLiteral("Puan: ") + f[1]);
    emit changed();
}

void BackgammonPanel::zarlarigoster()
{
    for (SmallDie& d : Image5)
        d.visible = false;
    size_t next = 0;
    for (int i = 1; i <= 4; ++i) {
        if (zarlar[size_t(i)] > 0) {
            Image5[next].picture = zarlar[size_t(i)] + 10;
            Image5[next].visible = true;
            ++next;
        }
    }
    emit changed();
}

void BackgammonPanel::tavlaoyunkabul()
{
    ARButton2[4].enabled = false;
    ARButton2[3].enabled = false;
    const int me = renkler.benimrenk, rival = renkler.rakiprenk;
    if (me != 1 && me != 2) return;
    const int ownHome = me == 1 ? 13 : 19;
    const int rivalHome = me == 1 ? 1 : 7;
    int a = 0, b = 0;
    for (int h = 0; h < 6; ++h) {
        a += tavlatahtasi.count(ownHome + h, me);
        b += tavlatahtasi.count(rivalHome + h, rival);
    }
    const int d = tavlatahtasi.count(benimKale, me);
    const int c = tavlatahtasi.count(rakipKale, rival);
    const bool allHomeOrOff = c + b == 15 && d == 0;
    if (allHomeOrOff && (a < 15 || b == 4)) {
        ARButton2[3] = {true, true};
    } else if (allHomeOrOff || (a > 10 && b < 5)) {
        ARButton2[4] = {true, true};
    }
}

void BackgammonPanel::ARButton2_Click(int index)
{
    guarded([&] {
        host_.bannerGizle();
        if (!host_.oyunbasladi()) return;
        switch (index) {
        case 0:
            tavlagerial();
            ARButton2[0].enabled = false;
            break;
        case 1:
            zarsayaci = 0;
            Timer16.start();
            break;
        case 3:
            kabulSor(QStringLiteral("Mars olmayı kabul ediyor musunuz?"), QStringLiteral(":886 0"));
            break;
        case 4:
            kabulSor(QStringLiteral("Oyunu karşı tarafın kazanacağını kabul ediyor musunuz?"),
                     QStringLiteral(":887 0"));
            break;
        default:
            break;
        }
    });
    emit changed();
}

void BackgammonPanel::kabulSor(const QString& soru, const QString& mesaj)
{
    host_.evetHayir(soru, [panel = QPointer<BackgammonPanel>(this), mesaj](bool evet) {
        if (!panel || !evet) return;
        BackgammonPanel& p = *panel;
        // The game may have ended, or the user stopped playing, while the box was up;
        // or he sits at another table now, which the answer (no table number) would
        // reach instead.
        if (!p.host_.oyunbasladi() || p.host_.izleyicibayragi() || !p.host_.masada()) return;
        p.host_.gonder(mesaj);
        p.ARButton2[4].enabled = false;
        p.ARButton2[3].enabled = false;
        emit p.changed();
    });
}

void BackgammonPanel::Timer16_Timer()
{
    guarded([&] {
        // A table the user has left rolls nothing more: its end would send ":883 0".
        if (!host_.masada()) {
            saatleriDurdur();
            return;
        }
        if (atilanzar[1] == 0 && atilanzar[2] == 0) {
            Timer16.stop();
            return;
        }
        ARButton2[1].enabled = false;
        ARButton2[2].enabled = true;
        if (zarsayaci < 10) {
            ++zarsayaci;
            for (int& face : tImage5) {
                const int r = std::clamp(int(rastgele() * 6), 0, 5) + 1;
                face = r + 4;
            }
            tavlaoyunkabul();
            return;
        }
        tImage5 = {atilanzar[1] + 4, atilanzar[2] + 4};
        kalansure = tamSure;
        Timer14.start();
        if (atilanzar[1] == atilanzar[2])
            zarlar = {0, atilanzar[1], atilanzar[1], atilanzar[1], atilanzar[1]};
        else
            zarlar = {0, atilanzar[1], atilanzar[2], 0, 0};
        zarlarigoster();
        atilanzar = {};
        Timer16.stop();
        if (!oyunyerivarmi()) turnOver();
    });
    emit changed();
}

void BackgammonPanel::Timer14_Timer()
{
    guarded([&] {
        // The clock plays for the user only at the table he is still at.
        if (!host_.masada()) {
            saatleriDurdur();
            return;
        }
        if (!host_.sirabende() || !host_.oyunbasladi()) {
            Timer14.stop();
            return;
        }
        --kalansure;
        Label14 = saat(kalansure);
        if (kalansure == otomatikZarSaniyesi) ARButton2_Click(1);
        if (kalansure > 0) return;
        otomatikHamleler_ = 0;
        for (int i = 0; i < 4; ++i) {
            if (!oyunyerivarmi()) break;
            tavlaotooyna();
        }
        Timer14.stop();
        // Only a turn the computer actually played for the user gets the notice.
        if (otomatikHamleler_ > 0)
            host_.mesajisle(QStringLiteral("ZALERT %1 1 Size verilen süre içinde "
                                           "oynamadığınız için bilgisayar yerinize oynadı")
                                .arg(host_.masaNumarasi()));
    });
    emit changed();
}

void BackgammonPanel::saatleriDurdur()
{
    Timer14.stop();
    Timer16.stop();
}

void BackgammonPanel::turnOver()
{
    gerialkaydi.tasresmi = 0;
    host_.gonder(QStringLiteral(":883 0"));
    // The turn is over for this side: the clock must not play on for it.
    Timer14.stop();
}

} // namespace backgammon
