// The table management: the routers, the game flow of both windows (new game, go on,
// stop, members, settings changed, start and continue), nudges and the partner's hand.
#include "app/table_windows.h"

#include "app/lobby_window.h"
#include "chat/chat_notices.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"
#include "tables/game_flow_rules.h"
#include "tables/table_kinds.h"
#include "tables/table_state.h"
#include "tiles/ui/partner_hand_window.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

namespace Module1
{
namespace
{

tables::KartMasasiHedefi& kartHedefi(int16_t masa)
{
    return kartmasalari().al(masa).form();
}

tables::TasMasasiHedefi& tasHedefi(int16_t masa)
{
    return tasmasalari().al(masa).form();
}

int listeIkonu(const QString& nick)
{
    int ikon = 0;
    if (Form1* lobby = lobbyWindow())
        guarded([&] { ikon = numbers::lead32(lobby->onlineuserozellik2(nick, 1)); });
    return ikon;
}

// The three settings values that the notices quote, by the window's kind.
QString ayarlarNotu(MasaPenceresi& w, bool tas, int16_t masa, bool yeni)
{
    const QString a = w.Label5[tas ? 7 : 6]->text();
    const QString b = w.Label5[tas ? 6 : 0]->text();
    const QString c = w.Label5[1]->text();
    return yeni ? tables::yeniOyunNotu(masa, a, b, c) : tables::ayarNotu(masa, a, b, c);
}

void yeniOyun(int16_t masa)
{
    const bool tas = tables::tasMasasi(masa);
    MasaPenceresi& w = masaPenceresi(masa);
    w.startkontrol(1);
    w.startkontrol(3);
    w.ListView2->clear();
    w.Label5[2]->setText(QStringLiteral("1. EL"));
    if (const auto p = tables::yeniOyunPuanlari(w.Label5[0]->text())) {
        for (QLabel* l : w.Label10)
            l->setText(p->toplam);
        if (!tas)
            for (size_t k = 0; k < 4; ++k)
                static_cast<Form24&>(w).Label11[k]->setText(p->koltuk);
    }
    masanotu(ayarlarNotu(w, tas, masa, true));
}

} // namespace

std::function<void(int, QObject*, std::function<void()>)>& gecikme()
{
    static std::function<void(int, QObject*, std::function<void()>)> g =
        [](int ms, QObject* context, std::function<void()> f) {
            QTimer::singleShot(ms, context, [f = std::move(f)] { guarded(f); });
        };
    return g;
}

// ---- Routers ----------------------------------------------------------------------

void kartmasamesaji(const QString& body, int code)
{
    tables::kartmasamesaji(body, code, &kartHedefi, &masadanAyrildi);
}

void tasmasamesaji(const QString& body, int code)
{
    tables::tasmasamesaji(body, code, &tasHedefi);
}

void tavlamesaji(const QString& body, int code)
{
    tables::tavlamesaji(body, code, &kartHedefi);
}

void kozSecimPaneli(int table)
{
    // A bot's window confirms the trump as soon as the panel shows: not for a table the
    // user has left.
    if (masadanAyrildi(table)) return;
    kartmasalari().al(table).form().cntvisiblekontrol(2);
}

void titresimDugmesiAc(int table)
{
    tasmasalari().al(table).form().titresimDugmesiAc(true);
}

// ---- Game flow --------------------------------------------------------------------

void masaoyunislemleri(const QString& body, int code)
{
    const tables::OyunIslemi b = tables::oyunIslemi(body);
    const int16_t masa = b.masa;
    switch (code) {
    case 4:
        yeniOyun(masa);
        break;
    case 7:
        // Going on shows the user's turn again and starts his clocks; in the trump
        // phase a bot answers at once. A table he has left goes on without him.
        if (masadanAyrildi(masa)) break;
        masanotu(tables::devamNotu(masa));
        if (tables::tasMasasi(masa)) tasmasalari().al(masa).form().oyundurdur(2);
        if (tables::kartVeyaTavla(masa)) kartmasalari().al(masa).form().oyundurdur(2);
        break;
    case 8:
        if (tables::tasMasasi(masa)) tasmasalari().al(masa).form().oyundurdur(1);
        if (tables::kartVeyaTavla(masa)) kartmasalari().al(masa).form().oyundurdur(1);
        break;
    case 9:
    case 10: {
        const int islem = code == 9 ? 1 : 2;
        const int ikon = tables::izleyiciIkonu(listeIkonu(b.kalan));
        if (tables::tasMasasi(masa))
            tasmasalari().al(masa).form().oyunculistkontrol(b.kalan, islem, ikon);
        if (tables::kartVeyaTavla(masa))
            kartmasalari().al(masa).form().oyunculistkontrol(b.kalan, islem, ikon);
        break;
    }
    case 11: {
        // The answer waits 100 ms on a timer, not by stopping the program. It carries no
        // table number: it goes only from the window that was asked, while the user is
        // still at its table, and a window that closes takes the wait with it.
        MasaPenceresi* w = yukluPencere(masa, tables::tasMasasi(masa));
        if (!w) w = yukluPencere(masa, !tables::tasMasasi(masa));
        if (!w) break;
        const QPointer<MasaPenceresi> soran(w);
        gecikme()(100, w, [soran] {
            if (soran && soran->masada()) gonder(QStringLiteral(":452"));
        });
        break;
    }
    default: // ":440", ":461" and ":926" only read the table number
        break;
    }
}

void masaayardegisti(const QString& table, int show)
{
    int16_t masa = 0;
    if (!guarded([&] { masa = numbers::lead16(table); })) return;
    if (!tableState().acik(masa))
        return; // settings of a table without an open window are not shown
    const bool tas = tables::tasMasasi(masa);
    MasaPenceresi* w = nullptr;
    guarded([&] { w = &masaPenceresi(masa); });
    if (!w) return;
    guarded([&] { w->masaozellikleri(); });
    guarded([&] { w->oyunoyuncukontrol(0); });
    if (show == 1) guarded([&] { masanotu(ayarlarNotu(*w, tas, masa, false)); });
}

void oyunyonetimi(int16_t table, int kind)
{
    // The four signals are for the table the user sits at, whatever table the message
    // named. Once he has left it (closed, the link lost, the interface reset) a late one
    // neither builds its window again nor sends: the tile window would answer ":450" at
    // once, a bot's card window press "Başlat", and the report would name a table he
    // is no longer at.
    const int16_t benim = state().benimmasam;
    MasaPenceresi* w = oturulanPencere(benim);
    if (!w) return;
    if (table != benim)
        gonder(QStringLiteral(":000 ") + QString::number(benim) + u' ' + QString::number(table));
    w->oyunyonetimkontrol(kind);
}

// ---- Nudges and the partner's hand ------------------------------------------------

void titresimislem(int16_t table, int kind)
{
    MasaPenceresi& w = masaPenceresi(table);
    switch (kind) {
    case 1:
        w.titresim();
        break;
    case 2:
        w.titresimDugmesiAc(true);
        break;
    case 3:
        w.titresimDugmesiAc(false);
        break;
    default:
        break;
    }
}

void elimigonder(int16_t table)
{
    // Only a player at the user's own partners' table, with a hand running, answers
    // with the own hand; the window's state says, no window is built for it. The state
    // outlives the window: a table he has left (its window closed) keeps its last hand
    // and its running flag, and answers no more.
    if (!oturulanPencere(table)) return;
    const bool tas = tables::tasMasasi(table);
    const tables::MasaDurumu& d = masaDurumu(table);
    if (!tables::eliGonder(table, state().benimmasam, d.seyirci, Module4::masaayaralani(table, 5),
                           d.oyundevam))
        return;
    const QString el = tas ? tasmasalari().al(table).durum.elimdekitaslar()
                           : kartmasalari().al(table).durum.elimdekikagitlar();
    gonder(QStringLiteral(":793 ") + el);
}

void esinelinigoster(const QString& body)
{
    const QStringList sozcukler = body.split(u' ');
    int masa = 0;
    guarded([&] { masa = numbers::lead16(sozcukler.value(0)); });
    Form21& w = form21();
    guarded([&] {
        w.show();
        w.raise();
    });
    const QString tur = Module4::masaayaralani(masa, 8);
    const Form21::ResimSeti set = tables::tasMasasiTuru(tur) ? Form21::ResimSeti::Taslar
                                  : (tur == u"1" || tur == u"2" || tur == u"4")
                                      ? Form21::ResimSeti::PelvatKartlari
                                      : Form21::ResimSeti::Kartlar;
    for (qsizetype k = 1; k < sozcukler.size() && k <= 40; ++k)
        guarded([&] {
            const double kod = numbers::leadingValue(sozcukler[k]);
            if (kod > 0) w.resimKoy(int(k - 1), set, numbers::lead32(sozcukler[k]));
        });
}

} // namespace Module1
