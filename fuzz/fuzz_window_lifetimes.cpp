// The windows' lifetimes: the real lobby, table windows and boxes, with the hall
// talking on while boxes are up. Table messages, closes of the tables and of the
// link, the user's actions that ask something, answers to the boxes kept open and the
// table clocks' ticks come in any order.
//
// The input is lines, at most `enUzun` of them. A line is a hall message as the server
// sends it (only the table, box and close messages listed in `gecenler`; others are
// skipped), dispatched as the link hands it on, or a step written as "!" and a letter:
//   !a N K  the open box N (counted from the oldest, modulo the number open) is
//           answered: K odd Yes, the text "küfür", colour K; K even No, cancelled
//   !t N K  K ticks (1 to 64, 1 when not given) of the running table clock N, in a
//           fixed order of every table's clocks (its window's timers, the backgammon
//           panel's) and delayed sends, while it runs; `enCokTik` in all
//   !p      the event loop turns: posted events and deferred deletes
//   !c T    the user closes table T's window (it asks the server with ":361 T")
//   !x K    the hall drops the link (K odd: with a reset; K 2 modulo 3: the first try
//           to connect again fails); the client connects again
//   !r      the interface reset
//   !b V    the points bid V in the points box of the table the user sits at
//   !k N    Batak bid button N there
//   !g N    backgammon button N there (1 the roll, 3 and 4 the acceptance questions)
//   !u N    a box of that table's window: 0 its colour, 1 too many animated
//           emoticons, 2 no complaint window, 3 a member's double click, 4 a kick,
//           5 "Yere Göm" (the kitty)
//   !m N    the complaint window: 0 no manager chosen, 1 the manager left
//   !w N    the password window: 0 details missing, 1 new ones differ, 2 no match,
//           3 cannot change now, 4 page failed, 5 the window only
//   !y N    a staff command on Veli: 0 the kick with its reason, 1 leaving the staff,
//           2 the table colour
// The client sits down only when the server seats it: tables 1 to 8 have settings
// (1 Batak, 2 Pelvat, 3 Okey, 4 backgammon, 5 101, 6 a card game with a kitty, 7 King,
// 8 dominoes), other numbers none. The link is on a socket to this process, which reads what the
// client sends after every step.
//
// Properties: only the step failure escapes a step, nothing crashes or hangs; a message
// that belongs to a table's game (one without a table number: moves, bids, ":452",
// "START", ":796", the board and dice; or one naming a table) goes out only while the
// user sits at that table: never after a close of the table he sat at (its "ROOMCL",
// leaving it, the link's loss, the reconnect order, the interface reset, watching it,
// sitting at another) until he sits down again; a table's clocks and boxes send only
// for the table the user sits at; a window that closes takes its open boxes along, and
// a box whose window went (destroyed, closed, or its table left) sends nothing when it
// is answered.
#include "app/interface_reset.h"
#include "app/lobby_window.h"
#include "app/login_window.h"
#include "app/table_windows.h"
#include "app/web_engine_setup.h"
#include "backgammon/backgammon_panel.h"
#include "cards/ui/card_table_window.h"
#include "chat/chat_hooks.h"
#include "chat/ui/complaint_window.h"
#include "core/connection_state.h"
#include "core/dispatcher.h"
#include "core/numbers.h"
#include "core/program_end.h"
#include "core/service_hosts.h"
#include "core/wire.h"
#include "lobby/online_users.h"
#include "lobby/table_records.h"
#include "lobby/ui/friend_window.h"
#include "lobby/ui/settings_window.h"
#include "lobby/user_settings.h"
#include "support/scripted_prompts.h"
#include "table_steps.h"
#include "tables/table_hooks.h"
#include "tables/table_kinds.h"
#include "tables/table_state.h"
#include "tiles/tile_button_column.h"
#include "tiles/ui/tile_table_window.h"
#include "widgets/flat_button.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <QTreeWidget>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

constexpr int enUzun = 48;    // steps of one input
constexpr int enCokTik = 256; // clock ticks of one input: enough for a few clocks to run out
const QString isaret = QStringLiteral("FUZZ-MARK");

// The hall messages the target lets through: the tables', the boxes' and the closes'.
const QStringList gecenler =
    QStringLiteral(
        "GAMER WATCH OAMER OATCH ROOMCL STONES OTONES DEVAM STPGAME GAPUAN MAPUAN ZAPUAN "
        "ADDGAME XART TABLEMSG MALERT ZALERT :MDGS :105 PART :302 :362 :365 :367 :460 :714 "
        ":410 :411 :412 :413 :430 :431 :432 :433 :434 :435 :436 :437 :438 :439 :440 :441 "
        ":442 :443 :444 :445 :446 :450 :451 :456 :461 :480 :481 :581 :582 :926 :739 :771 "
        ":772 :773 :774 :776 :779 :780 :781 :782 :783 :784 :785 :786 :790 :791 :792 :793 "
        ":794 :795 :796 :797 :880 :883 :885")
        .split(u' ');

// A hall message as the dispatcher takes it: its keyword and its body (none for a
// bare keyword); nothing for a message of no keyword.
struct Ayrik {
    QString anahtar;
    std::optional<QString> govde;
};
FUZZ_UNGUIDED std::optional<Ayrik> ayir(const QString& m)
{
    const int k = Module1::matchKeyword(m);
    if (k < 0) return std::nullopt;
    const Module1::KeywordInfo& info = Module1::keywordTable()[k];
    Ayrik a{QString::fromUtf16(info.keyword), std::nullopt};
    const qsizetype n = a.anahtar.size();
    if (info.test == Module1::KeywordTest::Direct)
        a.govde = m.mid(n);
    else if (info.test == Module1::KeywordTest::Prefix && m.size() > n)
        a.govde = m.mid(n + 1);
    return a;
}

// What the table windows send for the game of the table the user sits at. These carry
// no table number: the server takes them for whatever table he sits at when they come.
const QStringList oyunMesajlari =
    QStringLiteral(
        ":430 :431 :433 :434 :435 :437 :45x :450 :452 :456 START RESUME MOLA :796 :739 :771 "
        ":772 :773 :774 :775 :776 :777 :778 :779 :780 :781 :783 :785 :786 :793 :880 :881 "
        ":882 :883 :884 :885 :886 :887")
        .split(u' ');
// Those that name their table after the keyword.
const QStringList numarali = QStringLiteral(":436 :790 :792 :794").split(u' ');

FUZZ_UNGUIDED QString anahtar(const QString& m)
{
    const qsizetype bosluk = m.indexOf(u' ');
    return bosluk < 0 ? m : m.left(bosluk);
}

// The table a sent message belongs to: -1 for none of a table's game, -2 for the
// table the user sits at, else the number it names.
FUZZ_UNGUIDED int mesajinMasasi(const QString& m)
{
    const QString k = anahtar(m);
    if (oyunMesajlari.contains(k)) return -2;
    if (!numarali.contains(k)) return -1;
    const QStringList f = m.split(u' ');
    bool ok = false;
    const int t = f.size() > 1 ? f[1].toInt(&ok) : 0;
    return ok ? t : -2;
}

// ---- The hall's end of the link -----------------------------------------------------

class Karsi
{
public:
    Karsi()
    {
        dinleyen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (dinleyen_ < 0 || ::bind(dinleyen_, reinterpret_cast<sockaddr*>(&a), n) != 0 ||
            ::listen(dinleyen_, 4) != 0 ||
            ::getsockname(dinleyen_, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
            std::perror("listening on 127.0.0.1");
            std::abort();
        }
        port_ = ntohs(a.sin_port);
    }

    quint16 port() const { return port_; }
    bool bagli() const { return fd_ >= 0; }

    bool kabulEt()
    {
        if (fd_ >= 0) return true;
        fd_ = ::accept4(dinleyen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        tampon_.clear();
        return fd_ >= 0;
    }

    // The hall closes its end: with a reset, or the ordinary way (the client then
    // closes its own with a reset, so no side keeps the connection's number waiting).
    void kapat(bool sifirla)
    {
        if (fd_ < 0) return;
        if (sifirla)
            birak();
        else
            ::shutdown(fd_, SHUT_WR);
    }
    void birak()
    {
        if (fd_ < 0) return;
        const linger l{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        ::close(fd_);
        fd_ = -1;
        tampon_.clear();
    }

    // What the client has sent up to the marker it sent last.
    QStringList isareteKadar()
    {
        QStringList out;
        QElapsedTimer saat;
        saat.start();
        for (;;) {
            qsizetype son;
            while ((son = tampon_.indexOf(wire::mesajsonuByte)) >= 0) {
                QString m = wire::decode(QByteArrayView(tampon_.constData(), son));
                tampon_.remove(0, son + 1);
                if (m == isaret) return out;
                out << m;
            }
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char b[16384];
                const ssize_t n = ::recv(fd_, b, sizeof b, 0);
                if (n > 0)
                    tampon_.append(b, n);
                else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                    FUZZ_CHECK(!"the link ended before what was sent arrived");
            }
            FUZZ_CHECK(saat.elapsed() < 5000); // what was sent arrives
        }
    }

private:
    int dinleyen_ = -1;
    int fd_ = -1;
    quint16 port_ = 0;
    QByteArray tampon_;
};

// ---- The sounds go nowhere ------------------------------------------------------------

class Sessiz : public sounds::Player
{
public:
    void play(const QByteArray&) override {}
};

// ---- The user's seat, as the server's messages give it ------------------------------

struct Model {
    std::optional<int> oturulan;         // the table the user sits at
    std::map<int, int> nesil;            // per table: closes and leaves so far
    std::set<std::pair<int, bool>> acik; // the table windows shown: table, tile window
    // The tables a seat or watch reply has named: the others' messages may come before
    // the reply, and what their windows answer meanwhile is not checked.
    std::set<int> girilen;

    void ayril(int masa)
    {
        ++nesil[masa];
        if (oturulan == masa) oturulan.reset();
    }
    void hepsi()
    {
        if (oturulan) ++nesil[*oturulan];
        for (const auto& [t, tas] : acik)
            ++nesil[t];
        oturulan.reset();
    }
};

// A delayed send of a table (the answer to ":451"): it waits for a tick of the target.
struct Gecikme {
    QPointer<QObject> baglam;
    std::function<void()> is;
};

// An open box, as it was when it opened.
struct Kapsam {
    QPointer<QObject> sahip;
    bool sahipli = false;
    bool gorunurdu = false;
    int masa = -1;
    int nesil = 0;
};

// A clock the target can tick: the timer, and the table it belongs to.
struct Saat {
    QTimer* timer = nullptr;
    int gecikme = -1; // else: an entry of the delayed sends
    int masa = -1;
};

struct Calisma;
Calisma* calisan = nullptr;

struct Ortam {
    QApplication* app = nullptr; // never destroyed: the program ends without its teardown
    Karsi karsi;
    ScriptedPrompts kutular;

    Ortam()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        prepareWebEngine();
        static int argc = 1;
        static char arg0[] = "fuzz_window_lifetimes";
        static char* argv[] = {arg0, nullptr};
        app = new QApplication(argc, argv);
        // Qt's notices about the headless platform say nothing about the program.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        kutular.bekletsin = true;
        installPrompts(&kutular);
        Module1::overrideServiceHosts(QStringLiteral("127.0.0.1:9"), QStringLiteral("127.0.0.1:9"));
        Module1::setProgramEnd([] {});
    }
};

Ortam& ortam()
{
    static Ortam o;
    return o;
}

// ---- One input's run ---------------------------------------------------------------

constexpr struct {
    int masa;
    const char* ayar;
    const char* koltuklar;
} masalar[] = {
    {1, "Batak,11,1,1,0,0,1,3,0,0,0", "Ben Ali Veli Can"},
    {2, "Pelvat,11,1,1,0,0,1,1,0,0,0", "Ben Ali Veli Can"},
    {3, "Okey,7,1,1,0,0,1,9,1,0,0", "Ben Ali Veli Can"},
    {4, "Tavla,5,1,1,0,0,1,12,0,0,0", "Ben @Ali - -"},
    {5, "Yeni Masa,11,1,1,1,0,1,8,1,0,0", "@Ben Ali - -"},
    {6, "Gommeli,11,1,1,0,0,1,5,0,0,0", "Ben Ali Veli Can"},
    {7, "King,11,1,1,0,0,1,4,0,0,0", "Ben Ali Veli Can"},
    {8, "Domino,7,1,1,0,0,1,13,0,0,0", "Ben Ali Veli Can"},
};

struct Calisma {
    Ortam& o = ortam();
    ScriptedPrompts& kutular = o.kutular;
    Karsi& karsi = o.karsi;
    std::unique_ptr<Form1> f;
    Model model;
    std::vector<Gecikme> gecikmeler;
    std::deque<Kapsam> kapsamlar; // beside kutular.acik
    bool yetkili = false;
    int tikHakki = enCokTik;

    Calisma()
    {
        calisan = this;
        Module1::state() = {};
        Module1::tableState() = {};
        lobby::tableRecords() = {};
        lobby::kullaniciAyarlari() = {};
        tables::hooks() = {};
        chathooks::hooks() = {};
        lobby::karsilamaBotuKancasi() = nullptr;
        Module1::gecikme() = [](int, QObject* baglam, std::function<void()> is) {
            if (calisan) calisan->gecikmeler.push_back({baglam, std::move(is)});
        };
        kutular.gosterilen.clear();
        loginWindow()->Text1[0]->setText(QStringLiteral("Ben"));
        f = std::make_unique<Form1>();
        Module1::state().benimnick = QStringLiteral("Ben");
        f->setSoundPlayer(std::make_unique<Sessiz>());
        for (const auto& m : masalar) {
            lobby::tableRecords().masaayar(m.masa, QLatin1String(m.ayar) + u',');
            Module1::tableState().koltukdizisi[size_t(m.masa)] = QLatin1String(m.koltuklar);
        }
        baglan();
        for (const char* k : {"960Ben 0 1500 1 0 0 0 10", "960Ali 0 1500 1 0 0 0 21",
                              "860Veli 0 1500 1 0 0 0 101", "960Can 0 1500 1 0 0 0 22"})
            ic(QStringLiteral(":105 ") + QLatin1String(k) + QStringLiteral(" 0 0 0 0 0 0"));
        giden();
    }

    ~Calisma()
    {
        // The boxes still open are dropped unanswered, as a program that ends drops them.
        kutular.acik.clear();
        kapsamlar.clear();
        gecikmeler.clear();
        chathooks::hooks() = {};
        Form19::unload();
        delete Form23::acik();
        form2().unload();
        f.reset();
        dondur();
        karsi.birak();
        Module1::state() = {};
        Module1::tableState() = {};
        calisan = nullptr;
    }

    void ic(const QString& m)
    {
        fuzz::step([&] { f->dispatcher().mesajisle(m); });
    }

    // The event loop's turn without its timers: the target ticks those itself.
    static void dondur()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    template <typename F> static void bekle(F&& bitti)
    {
        QElapsedTimer saat;
        saat.start();
        while (!bitti()) {
            QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers |
                                            QEventLoop::ExcludeUserInputEvents);
            FUZZ_CHECK(saat.elapsed() < 5000); // the link's events come
        }
    }

    void baglan()
    {
        f->cncserver(QStringLiteral("127.0.0.1"), karsi.port(), 1);
        bekle([&] { return karsi.kabulEt() && f->link().isConnected(); });
        dondur();
        loginWindow()->Timer5->stop();
    }

    // Everything the client sent since the last call.
    QStringList giden()
    {
        if (!karsi.bagli() || !f->link().isConnected()) return {};
        Module1::gonder(isaret);
        return karsi.isareteKadar();
    }

    // ---- The model's view of a step --------------------------------------------------

    void masalariGor()
    {
        std::set<std::pair<int, bool>> simdi;
        auto bak = [&](auto& nesne, bool tas) {
            if (MasaPenceresi* w = nesne.yuklu(); w && w->isVisible())
                simdi.insert({nesne.masa(), tas});
        };
        Module1::kartmasalari().herBiri([&](auto& n) { bak(n, false); });
        Module1::tasmasalari().herBiri([&](auto& n) { bak(n, true); });
        for (const auto& p : model.acik)
            if (!simdi.count(p)) model.ayril(p.first);
        model.acik = std::move(simdi);
    }

    static std::optional<int> oku16(const QString& s)
    {
        std::optional<int> t;
        fuzz::step([&] { t = numbers::whole16(s); });
        return t;
    }

    // What a hall message does to the user's seat, before it is handed on.
    void mesajOncesi(const Ayrik& a)
    {
        const bool oturur = a.anahtar == u"GAMER" || a.anahtar == u"OAMER";
        const bool izler = a.anahtar == u"WATCH" || a.anahtar == u"OATCH";
        if (oturur || izler) {
            const QString& b = *a.govde;
            const qsizetype bosluk = b.indexOf(u' ');
            const auto t = oku16(oturur && bosluk >= 0 ? b.left(bosluk) : b);
            if (!t) return;
            model.girilen.insert(*t);
            if (oturur) {
                if (model.oturulan && *model.oturulan != *t) model.ayril(*model.oturulan);
                model.oturulan = *t;
            } else if (tables::tasMasasi(*t) == (a.anahtar == u"OATCH")) {
                // Watching a table of the other kind opens a window of that kind beside
                // the one he sits in, which the reply does not reach.
                model.ayril(*t);
            }
        } else if (a.anahtar == u"ROOMCL") {
            if (const auto t = a.govde ? oku16(*a.govde) : std::nullopt) model.ayril(*t);
        } else if (a.anahtar == u":367") {
            model.hepsi();
        }
    }

    // Whether a message names a table the user has yet to join, read as its handler
    // reads it: the leading number of the whole body for the start signals, the
    // trump panel and the nudges, else the number before the body's first blank.
    bool girilmemisMasaninMi(const Ayrik& a) const
    {
        static const QStringList butunGovde =
            QStringLiteral(":410 :411 :412 :413 :431 :790 :791 :794 :796 :797").split(u' ');
        if (!a.govde) return false;
        const QString& b = *a.govde;
        std::optional<int> t;
        fuzz::step([&] {
            t = numbers::lead16(butunGovde.contains(a.anahtar) ? b : b.left(b.indexOf(u' ')));
        });
        return t && !model.girilen.count(*t);
    }

    // ---- Clocks ------------------------------------------------------------------------

    std::vector<Saat> saatler()
    {
        std::vector<Saat> out;
        auto ekle = [&](QTimer* t, int masa) {
            if (t->isActive()) out.push_back({t, -1, masa});
        };
        auto pencere = [&](auto& nesne) {
            if (MasaPenceresi* w = nesne.yuklu())
                for (QTimer* t : w->template findChildren<QTimer*>())
                    ekle(t, nesne.masa());
        };
        Module1::kartmasalari().herBiri([&](KartMasasiNesnesi& n) {
            pencere(n);
            if (n.durum.tavla) {
                ekle(&n.durum.tavla->Timer14, n.masa());
                ekle(&n.durum.tavla->Timer16, n.masa());
            }
        });
        Module1::tasmasalari().herBiri([&](TasMasasiNesnesi& n) { pencere(n); });
        for (size_t i = 0; i < gecikmeler.size(); ++i) {
            int masa = -1;
            if (auto* w = qobject_cast<MasaPenceresi*>(gecikmeler[i].baglam.data()))
                masa = w->masa();
            out.push_back({nullptr, int(i), masa});
        }
        return out;
    }

    // Ticks clock n k times (while it runs); returns the table it belongs to, or -1.
    int tikla(int n, int k)
    {
        const std::vector<Saat> s = saatler();
        if (s.empty()) return -1;
        const Saat& saat = s[size_t(n) % s.size()];
        if (saat.timer) {
            const QPointer<QTimer> timer = saat.timer;
            for (int i = 0; i < std::clamp(k, 1, 64) && timer && timer->isActive() && tikHakki > 0;
                 ++i) {
                --tikHakki;
                QTimerEvent e(timer->timerId());
                QCoreApplication::sendEvent(timer, &e);
            }
        } else {
            Gecikme g = std::move(gecikmeler[size_t(saat.gecikme)]);
            gecikmeler.erase(gecikmeler.begin() + saat.gecikme);
            if (g.baglam) guarded(g.is); // a delay goes with its context
        }
        return saat.masa;
    }

    // ---- Boxes ----------------------------------------------------------------------------

    void kutulariKaydet()
    {
        while (kapsamlar.size() < kutular.acik.size()) {
            const Prompts::Kutu& k = kutular.acik[kapsamlar.size()].kutu;
            Kapsam c;
            c.sahip = k.sahip;
            c.sahipli = !k.sahip.isNull();
            if (auto* w = qobject_cast<QWidget*>(k.sahip.data())) c.gorunurdu = w->isVisible();
            if (auto* w = qobject_cast<MasaPenceresi*>(k.sahip.data())) {
                c.masa = w->masa();
                c.nesil = model.nesil[c.masa];
            }
            kapsamlar.push_back(c);
        }
    }

    // Answers box n; returns whether its window had gone, and the table of the window
    // that asked in `masa` (-1: none).
    bool cevapla(int n, int k, int& masa)
    {
        const size_t i = size_t(n) % kutular.acik.size();
        const ScriptedPrompts::Acik a = kutular.acik[i];
        const Kapsam c = kapsamlar[i];
        masa = c.masa;
        kutular.acik.erase(kutular.acik.begin() + qsizetype(i));
        kapsamlar.erase(kapsamlar.begin() + qsizetype(i));
        bool gitti = c.sahipli && !c.sahip;
        if (auto* w = qobject_cast<QWidget*>(c.sahip.data()); w && c.gorunurdu && !w->isVisible()) {
            // A window that closes takes its boxes with it, before it is deleted.
            FUZZ_CHECK(!a.cevap.bekliyor());
            gitti = true;
        }
        if (c.masa >= 0 && model.nesil[c.masa] != c.nesil) gitti = true;
        const bool evet = k % 2 != 0;
        kutular.evet = evet;
        kutular.girdiler = {evet ? std::optional<QString>(QStringLiteral("küfür")) : std::nullopt};
        kutular.renk = evet ? std::optional<int32_t>(k) : std::nullopt;
        kutular.dosya.reset();
        kutular.cevapla(a);
        return gitti;
    }

    // ---- The user's actions --------------------------------------------------------------

    Form24* kartPenceresi()
    {
        if (!model.oturulan) return nullptr;
        auto* n = Module1::kartmasalari().varsa(*model.oturulan);
        Form24* w = n ? n->yuklu() : nullptr;
        return w && w->isVisible() ? w : nullptr;
    }
    Form20* tasPenceresi()
    {
        if (!model.oturulan) return nullptr;
        auto* n = Module1::tasmasalari().varsa(*model.oturulan);
        Form20* w = n ? n->yuklu() : nullptr;
        return w && w->isVisible() ? w : nullptr;
    }
    static bool basilir(QWidget* b) { return b && b->isVisible() && b->isEnabled(); }

    void masaKutusu(int n)
    {
        MasaPenceresi* w = kartPenceresi();
        if (!w) w = tasPenceresi();
        if (!w) return;
        switch (n) {
        case 0:
            if (auto* t = qobject_cast<Form20*>(w);
                t && basilir(t->Flatbutton2[tiles::renkDugmesi]))
                t->Flatbutton2_Click(tiles::renkDugmesi);
            break;
        case 1:
            w->Timer6_Timer();
            w->Text2->setText(QStringLiteral("/170/170/170/170/170/170"));
            w->Text2_KeyDown(Qt::Key_Return);
            break;
        case 2: {
            // The complaint window cannot open: the table says so in a box.
            auto ac = std::exchange(chathooks::hooks().sikayetAc,
                                    [](const QString&, const QString&) { return false; });
            w->Timer9_Timer();
            w->Command2_Click(0);
            chathooks::hooks().sikayetAc = std::move(ac);
            break;
        }
        case 3: {
            // The settings window is up: a private window for the member is refused.
            auto gorunur = std::exchange(chathooks::hooks().ayarlarGorunur, [] { return true; });
            w->ListView1->setCurrentItem(
                new QTreeWidgetItem(w->ListView1, QStringList{QStringLiteral("Ali")}));
            w->ListView1_DblClick();
            chathooks::hooks().ayarlarGorunur = std::move(gorunur);
            break;
        }
        case 4:
            if (auto* k = qobject_cast<Form24*>(w)) {
                k->ListView1->setCurrentItem(
                    new QTreeWidgetItem(k->ListView1, QStringList{QStringLiteral("Ali")}));
                k->Flatbutton1_Click(9);
            }
            break;
        case 5:
            if (auto* k = qobject_cast<Form24*>(w); k && basilir(k->Arbutton1))
                k->Arbutton1_Click();
            break;
        }
    }

    void sikayet(int n)
    {
        Form19* w = Form19::instance(true);
        auto* satir = new QTreeWidgetItem(w->ListView1, QStringList{QStringLiteral("Mudur")});
        if (n % 2 == 0) {
            w->ListView1->setCurrentItem(nullptr);
        } else {
            w->ListView1->setCurrentItem(satir);
            satir->setSelected(true);
        }
        w->show();
        w->Command1_Click();
    }

    void sifre(int n)
    {
        Form23* w = Form23::goster(true);
        switch (n) {
        case 0:
            w->Text1[1]->clear();
            w->Flatbutton1_Click(2);
            break;
        case 1:
            w->Text1[1]->setText(QStringLiteral("eski"));
            w->Text1[2]->setText(QStringLiteral("yeni1"));
            w->Text1[3]->setText(QStringLiteral("yeni2"));
            w->Flatbutton1_Click(2);
            break;
        case 2:
            w->Web1_DocumentComplete(QStringLiteral("Request:1"));
            break;
        case 3:
            w->Web1_DocumentComplete(QStringLiteral("bakımda"));
            break;
        case 4:
            w->Web1_Failed();
            break;
        default:
            break;
        }
    }

    void yonetici(int n)
    {
        if (!yetkili) {
            for (const char* r : {":995", ":996", ":997", ":998", ":999"})
                ic(QLatin1String(r));
            yetkili = true;
        }
        static const char* const komutlar[] = {"sistemdenat", "yoneticiliktenayril", "masarengi"};
        f->islemnickim(QStringLiteral("Veli"));
        if (QAction* a = f->ymanu->findChild<QAction*>(QLatin1String(komutlar[size_t(n) % 3])))
            a->trigger();
    }

    // ---- A step and its checks -----------------------------------------------------------

    void adim(const QString& satir)
    {
        // The roll's animation shows random faces: the same ones every run.
        Module1::kartmasalari().herBiri([](KartMasasiNesnesi& n) {
            if (n.durum.tavla) n.durum.tavla->rastgele = [] { return 0.5; };
        });
        masalariGor();
        int kaynak = -1;    // the table whose clock, box or window acts in this step
        bool cevap = false; // a box is answered
        bool gitti = false; // and its window had gone
        bool muaf = false;  // a step for a table the user has yet to join
        const auto s = fuzz::userStep(satir);
        if (!s) {
            const auto a = ayir(satir);
            if (!a || !gecenler.contains(a->anahtar)) return;
            mesajOncesi(*a);
            muaf = girilmemisMasaninMi(*a);
            ic(satir);
            if (satir.startsWith(QLatin1String(":367"))) loginWindow()->Timer4->stop();
        } else {
            switch (s->letter) {
            case u'a':
                if (kutular.acik.empty()) return;
                cevap = true;
                gitti = cevapla(s->a, s->b, kaynak);
                break;
            case u't':
                kaynak = tikla(s->a, s->b);
                muaf = kaynak >= 0 && !model.girilen.count(kaynak);
                break;
            case u'p':
                dondur();
                break;
            case u'c':
                if (MasaPenceresi* w = Module1::yukluPencere(s->a, false)) {
                    if (w->isVisible()) w->close();
                } else if (MasaPenceresi* t = Module1::yukluPencere(s->a, true)) {
                    if (t->isVisible()) t->close();
                }
                break;
            case u'x':
                karsi.kapat(s->a % 2 != 0);
                bekle([&] { return !f->link().isConnected(); });
                karsi.birak();
                model.hepsi();
                if (s->a % 3 == 2) {
                    // The first try to connect again fails (the link's failure, not
                    // its close): a port that cannot exist reports it at once.
                    f->cncserver(QStringLiteral("127.0.0.1"), 0, 1);
                    dondur();
                }
                break;
            case u'r':
                model.hepsi();
                Module4::arayuzusifirla();
                break;
            case u'b':
                if (Form24* w = kartPenceresi(); w && basilir(w->Command4[0])) {
                    kaynak = *model.oturulan;
                    w->Text1->setText(QString::number(s->a));
                    w->Command4[0]->click();
                }
                break;
            case u'k':
                if (Form24* w = kartPenceresi();
                    w && s->a >= 3 && s->a <= 13 && basilir(w->Command1[size_t(s->a)])) {
                    kaynak = *model.oturulan;
                    w->Command1[size_t(s->a)]->click();
                }
                break;
            case u'g':
                if (Form24* w = kartPenceresi(); w && w->d.tavla && s->a >= 0 && s->a <= 4 &&
                                                 w->d.tavla->ARButton2[size_t(s->a)].enabled) {
                    kaynak = *model.oturulan;
                    w->tavlaPaneli().ARButton2_Click(s->a);
                }
                break;
            case u'u':
                if (model.oturulan) kaynak = *model.oturulan;
                masaKutusu(s->a);
                break;
            case u'm':
                sikayet(s->a);
                break;
            case u'w':
                sifre(s->a);
                break;
            case u'y':
                yonetici(s->a);
                break;
            default:
                return;
            }
        }
        masalariGor();
        const QStringList g = giden();
        if (!f->link().isConnected()) {
            // The client connects again, as its login window does after a loss.
            karsi.birak();
            model.hepsi();
            baglan();
            giden();
            masalariGor();
        }
        kutulariKaydet();
        if (izle()) {
            // The table windows built: number, "t" for a tile window, "-" while hidden.
            QStringList pencereler;
            auto yaz = [&](auto& nesne, const char* tur) {
                if (MasaPenceresi* w = nesne.yuklu())
                    pencereler << QString::number(nesne.masa()) + QLatin1String(tur) +
                                      (w->isVisible() ? QString() : QStringLiteral("-"));
            };
            Module1::kartmasalari().herBiri([&](auto& n) { yaz(n, ""); });
            Module1::tasmasalari().herBiri([&](auto& n) { yaz(n, "t"); });
            std::fprintf(
                stderr, "%-40s sent [%s] seat %d, boxes %d, windows [%s], from table %d%s\n",
                qPrintable(satir.left(40)), qPrintable(g.join(u'|')), model.oturulan.value_or(-1),
                int(kutular.acik.size()), qPrintable(pencereler.join(u' ')), kaynak,
                cevap ? (gitti ? ", answer of a box gone" : ", answer") : "");
        }
        denetle(g, kaynak, cevap, gitti, muaf);
    }

    // FUZZ_TRACE=1 writes every step, what it sent, and the seat, the boxes open and the
    // table windows after it.
    static bool izle()
    {
        static const bool acik = qEnvironmentVariableIntValue("FUZZ_TRACE") != 0;
        return acik;
    }

    FUZZ_UNGUIDED void denetle(const QStringList& g, int kaynak, bool cevap, bool gitti, bool muaf)
    {
        if (cevap && gitti && !g.isEmpty()) {
            std::fprintf(stderr, "sent: %s\n", qPrintable(g.join(u'|')));
            FUZZ_CHECK(!"a box whose window went sent on its answer");
        }
        if (muaf) return;
        for (const QString& m : g) {
            const int masa = mesajinMasasi(m);
            if (masa == -1) continue;
            const bool yanlis = !model.oturulan || (masa >= 0 && masa != *model.oturulan) ||
                                (kaynak >= 0 && kaynak != *model.oturulan);
            if (yanlis) {
                std::fprintf(stderr, "sent: %s; sits at %d; from table %d\n", qPrintable(m),
                             model.oturulan.value_or(-1), kaynak);
                FUZZ_CHECK(!"a table's message went out for a table the user does not sit at");
            }
        }
    }
};

} // namespace

// The windows hold caches of Qt's and the libraries' (fonts, styles, pictures) that
// grow over a run, so an input's allocations never balance its frees: libFuzzer would
// run every input twice to look for a leak that is none. Leaks stay with the sanitizer
// test suite, whose programs take their windows down whole.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::vector<char*> args(*argv, *argv + *argc);
    static char noLeaks[] = "-detect_leaks=0";
    args.insert(args.begin() + 1, noLeaks); // before the corpus folders; later flags win
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ortam();
    Calisma c;
    int n = 0;
    for (const QString& satir : fuzz::lines(data, size)) {
        if (++n > enUzun) break;
        c.adim(satir);
    }
    c.dondur();
    return 0;
}
