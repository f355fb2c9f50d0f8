/*
 * Serves, on this machine, a demo web host and a demo hall server for the client. The web handler
 * tries each path in a fixed order: the extras' pages, the update client, the hall list,
 * background and icon pictures, the emoticon page, then a generic page for any other .html or
 * .php. On the hall side, onConnect clears the nick and sends a challenge; the ":701" reply sets
 * nick_, and welcome() sends colours, users, tables, seats and the extras and starts the chatter
 * timer. Until then nick_ is empty and most messages get no answer, and koltuklar_ keeps each
 * table's seats for JOIN, ":361" and ADDGAME.
 */
#include "demo_hall.h"

#include "core/wire.h"
#include "demo_pictures.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace
{

// The field separator that styled() puts between its parts.
const QChar ff = QChar(0xFF);

// One user line: rank code and nick, table, points, won, unfinished, lost, colour,
// id, invitations closed, gold, hall role, private closed, avatar, extra statistic.
QString userLine(const QString& rankAndNick, int table, int points, int id, int colour, int gold)
{
    // Won, unfinished, lost and the extra statistic are derived from points: Ayşe's 1880 gives 47,
    // 4, 34 and 10. The "0Demo 0 0" fields are the same for every user.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 0 %9 0Demo 0 0 %10")
        .arg(rankAndNick)
        .arg(table)
        .arg(points)
        .arg(points / 40)
        .arg(points % 7)
        .arg(points / 55)
        .arg(colour)
        .arg(id)
        .arg(gold)
        .arg(points % 11);
}

// rankAndNick's first three characters are the rank code; the nick is what follows, taken
// everywhere with mid(3).
struct DemoUser {
    const char16_t* rankAndNick;
    int table, points, id, colour, gold;
};

// whereIs reports a user with table 0 as in the hall rather than at a table.
const DemoUser users[] = {
    {u"760Yönetici", 0, 2400, 11, 128, 1},   {u"860Ayşe", 3, 1880, 12, 16711680, 1},
    {u"970Mehmet", 3, 1520, 13, 32768, 0},   {u"960Çağla", 5, 1715, 14, 8388736, 0},
    {u"870Gökhan", 5, 2050, 15, 4210816, 1}, {u"960Şükrü", 5, 1300, 16, 0, 0},
    {u"960İlknur", 0, 1490, 17, 33023, 0},   {u"970Özge", 9, 1610, 18, 8421376, 0},
};

// Table number, settings record (name, hands, watchers, chat, partners, invitation,
// current hand, game type, penalty, pot, tournament) and the four seats.
struct DemoTable {
    int number;
    const char16_t* record;
    const char16_t* seats;
};

// In the seat strings "-" marks a free seat and "@" leads the first one; a seat holding other
// text, as at table 9, cannot be taken by JOIN.
const DemoTable tables[] = {
    {3, u"Keyifli Masa,5,1,1,0,0,1,3,0,0,0", u"@Ayşe Mehmet - -"},
    {5, u"Okey Keyfi,11,1,1,1,0,2,9,1,0,0", u"@Gökhan Çağla Şükrü -"},
    {9, u"Tavla Turnuvası,3,1,0,0,1,1,12,0,0,1", u"@Özge (Tavla) (Tavla) -"},
};

const char16_t* const chatterLines[] = {
    u"Merhaba arkadaşlar, herkese iyi oyunlar :)",
    u"Okey masasına bir kişi lazım, gelen var mı?",
    u"Çay demlendi, sıradaki el benden /001",
    u"Şansın bol olsun, güzel oyundu!",
};

// Joins font, size 10, colour and text with ff, e.g. "Tahoma", "10", "128", then the text.
QString styled(const QString& text, int colour)
{
    return QStringLiteral("Tahoma") + ff + QStringLiteral("10") + ff + QString::number(colour) +
           ff + text;
}

bool isPicture(const QString& path)
{
    // The extension must end the path, in any case, so "a.GIF" counts.
    static const QRegularExpression ext(QStringLiteral("\\.(gif|jpg|jpeg|png|bmp)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    return ext.match(path).hasMatch();
}

QByteArray standInPage(const QString& path)
{
    // The escaped path is shown in both the title and the body.
    const QString title = path.toHtmlEscaped();
    return wire::encode(
        QStringLiteral(
            "<html><head><meta charset=\"windows-1254\"><title>%1</title></head>"
            "<body style=\"margin:2px;font-family:Tahoma;font-size:11px;background:#eef4fb\">"
            "<b>Demo Salonu</b> · %1 · Bu sayfa yerel deneme sunucusundan geliyor.</body></html>")
            .arg(title));
}

// The emoticon page: the 360 pictures; choosing one names its number in the title.
QByteArray emoticonPage()
{
    // One 24-pixel image per number from 1 to 360, each served by the picture branch of the
    // handler.
    QString body;
    for (int n = 1; n <= 360; ++n)
        body += QStringLiteral("<img src=\"/zicons/%1.gif\" width=24 height=24>").arg(n);
    return wire::encode(QStringLiteral("<html><head><title>İconlar</title></head>"
                                       "<body style=\"margin:2px;background:#eef4fb\">") +
                        body + QStringLiteral("</body></html>"));
}

} // namespace

DemoHall::DemoHall(quint16 webPort, quint16 hallPort, QObject* parent)
    : QObject(parent), web_(webPort), hall_(hallPort)
{
    // The checks run in order: the extras come first so their .html and .php pages are not taken
    // by the generic page at the end, and the backpic pattern comes before isPicture, which would
    // also take its .jpg.
    web_.handler = [this](const QString& path,
                          const QString& query) -> std::optional<FakeWebHost::Answer> {
        // The taken nicks are rebuilt on each request from the users table with their rank codes
        // removed; the user's own nick is not among them.
        QStringList taken;
        for (const DemoUser& u : users)
            taken << QString::fromUtf16(u.rankAndNick).mid(3);
        if (auto extras = demo::extrasPage(path, query, taken))
            return extras;
        // The new client that the update program fetches.
        if (path == QLatin1String("/oyun.exe"))
            return FakeWebHost::Answer{200, newClient(), "application/octet-stream"};
        // The list under each of its three addresses (the second has "//" before the
        // file name: the transaction host's base path ends in "/").
        if (path.endsWith(QLatin1String("/salonlar2.txt")) ||
            path.endsWith(QLatin1String("/salonlar.txt")))
            return FakeWebHost::Answer{200, hallList(), "text/plain; charset=windows-1254"};
        // "/backpic/back7.jpg", for example, asks for pattern 7.
        static const QRegularExpression pattern(QStringLiteral("^/backpic/back(\\d+)\\.jpg$"));
        if (const auto m = pattern.match(path); m.hasMatch())
            return FakeWebHost::Answer{200, demo::patternPicture(m.captured(1).toInt()),
                                       "image/jpeg"};
        if (isPicture(path))
            return FakeWebHost::Answer{200, demo::iconPicture(path.section(u'/', -1)), "image/png"};
        if (path == QLatin1String("/iconlist.php"))
            return FakeWebHost::Answer{200, emoticonPage(), "text/html; charset=windows-1254"};
        if (path.endsWith(QLatin1String(".html")) || path.endsWith(QLatin1String(".php")))
            return FakeWebHost::Answer{200, standInPage(path), "text/html; charset=windows-1254"};
        return std::nullopt;
    };
    // Messages from the hall connection reach onConnect and onMessage; the chatter timer fires
    // every 20 seconds once welcome starts it.
    hall_.onConnect = [this] { onConnect(); };
    hall_.onMessage = [this](const QString& m) { onMessage(m); };
    chatter_.setInterval(20000);
    connect(&chatter_, &QTimer::timeout, this, &DemoHall::chatter);
}

QByteArray DemoHall::newClient()
{
    // The bytes served for /oyun.exe are a small shell script in UTF-8.
    return QStringLiteral("#!/bin/sh\n"
                          "# The demo hall's new client: it only says that it runs.\n"
                          "echo \"Demo Salonu: yeni sürüm çalışıyor ($0)\"\n")
        .toUtf8();
}

QByteArray DemoHall::hallList() const
{
    const QString host = QStringLiteral("127.0.0.1");
    const int port = hall_.port();
    // A first line naming the list, then one line per hall as "number-name{}load/100{}port{}host",
    // every hall on this machine's hall port.
    QStringList lines{QStringLiteral("slnlist demo")};
    const std::pair<int, const char16_t*> halls[] = {{1, u"Pelvat Salonu"},
                                                     {2, u"Okey Salonu"},
                                                     {3, u"Tavla Salonu"},
                                                     {4, u"Çaylaklar Salonu"},
                                                     {50, u"Misafir Salonu"}};
    int load = 12;
    for (const auto& [number, name] : halls) {
        lines.append(QStringLiteral("%1-%2{}%3/100{}%4{}%5")
                         .arg(number)
                         .arg(QString::fromUtf16(name))
                         .arg(load)
                         .arg(port)
                         .arg(host));
        // The loads run 12, 36, 11, 33 and 2 for the five halls.
        load = (load * 3) % 97;
    }
    return wire::encode(lines.join(u'\n'));
}

void DemoHall::onConnect()
{
    // A new connection must identify before anything else is answered, and chatter from an earlier
    // one stops.
    nick_.clear();
    chatter_.stop();
    // The identification challenge: eight digits.
    hall_.send(
        QStringLiteral(":701 %1").arg(QRandomGenerator::global()->bounded(10000000, 99999999)));
}

void DemoHall::onMessage(const QString& message)
{
    if (message.startsWith(QLatin1String(":701 "))) {
        // The identification reply's last part is nick|password; any nick is let in.
        const QString last = message.section(u'\r', -1);
        QString nick = last.section(u'|', 0, 0).trimmed();
        nick.remove(u' ');
        if (nick.isEmpty() || nick == QLatin1String("---"))
            nick = QStringLiteral("Misafir%1").arg(++guests_);
        nick_ = nick;
        hall_.send(QStringLiteral("XROOMOK"));
        welcome();
    } else if (message.startsWith(QLatin1String("SECNMSG ")) && !nick_.isEmpty()) {
        // The hall chat comes back to everybody, the sender included, with his nick
        // in front and the plain (not gold) flag at the end.
        hall_.send(QStringLiteral("SECNMSG ") + nick_ + u' ' + message.mid(8) + u'0');
    } else if (message == QLatin1String(":363")) {
        // ":363" is answered even before identification.
        hall_.send(QStringLiteral(":364"));
    } else if (masaIstegi(message)) {
        return;
    } else if (!nick_.isEmpty()) {
        // A nick is matched ignoring case; table 0 means in the hall, and an unknown nick is not
        // in the hall.
        const auto whereIs = [](const QString& nick) {
            for (const DemoUser& u : users)
                if (QString::fromUtf16(u.rankAndNick).mid(3).compare(nick, Qt::CaseInsensitive) ==
                    0)
                    return u.table ? QStringLiteral("%1 numaralı masada").arg(u.table)
                                   : QStringLiteral("salonda, masada değil");
            return QStringLiteral("salonda değil");
        };
        for (const QString& reply : demo::extrasReply(message, nick_, credits_, whereIs))
            hall_.send(reply);
    }
    // Everything else (":PING -", settings, table requests) is taken in silence.
}

namespace {

const DemoTable* demoMasa(int masa)
{
    // Returns null for a number that is not a demo table.
    for (const DemoTable& t : tables)
        if (t.number == masa) return &t;
    return nullptr;
}

bool tasMasasi(const DemoTable& t)
{
    static const QStringList tileTypes = {QStringLiteral("8"), QStringLiteral("9"),
                                          QStringLiteral("10"), QStringLiteral("11"),
                                          QStringLiteral("13")};
    // Field 7 of the record is the game type; types 8, 9, 10, 11 and 13 count as tile tables, so
    // table 5 (type 9) is one and tables 3 (3) and 9 (12) are not.
    return tileTypes.contains(QString::fromUtf16(t.record).section(u',', 7, 7));
}

} // namespace

void DemoHall::koltuklariGonder(int masa)
{
    // For a table without seats the list is empty and only the number follows ADDGAME.
    hall_.send(QStringLiteral("ADDGAME %1 %2").arg(masa).arg(koltuklar_.value(masa).join(u' ')));
}

bool DemoHall::masaIstegi(const QString& message)
{
    if (nick_.isEmpty()) return false;
    // The table number is the last word, read this way for both JOIN and WATCH.
    const QStringList w = message.split(u' ');
    const DemoTable* t = demoMasa(w.value(w.size() - 1).toInt());
    // JOIN must be exactly "JOIN seat table"; a taken or out-of-range seat is still consumed but
    // gets no answer.
    if (message.startsWith(QLatin1String("JOIN ")) && w.size() == 3 && t) {
        // A free seat: the user sits down and a seated player says hello.
        const int seat = w[1].toInt();
        QStringList& seats = koltuklar_[t->number];
        if (seat < 1 || seat > 4 || seats.value(seat - 1) != QLatin1String("-")) return true;
        seats[seat - 1] = nick_;
        koltuklariGonder(t->number);
        // Tile tables get the O-prefixed codes and other tables the G- or W-prefixed ones, for
        // sitting and for watching.
        hall_.send((tasMasasi(*t) ? QStringLiteral("OAMER%1 %2") : QStringLiteral("GAMER%1 %2"))
                       .arg(t->number)
                       .arg(seat));
        hall_.send(QStringLiteral(":450 %1 -").arg(t->number));
        // The greeting is sent in the name of the first seat with its first character, the "@",
        // removed.
        hall_.send(QStringLiteral("TABLEMSG %1 %2 ").arg(t->number).arg(seats[0].mid(1)) +
                   styled(QStringLiteral("Hoş geldin %1, iyi oyunlar! /001").arg(nick_), 128) +
                   u'1');
        return true;
    }
    if (message.startsWith(QLatin1String("WATCH ")) && t) {
        hall_.send(
            (tasMasasi(*t) ? QStringLiteral("OATCH%1") : QStringLiteral("WATCH%1")).arg(t->number));
        hall_.send(QStringLiteral(":581 %1 %2").arg(t->number).arg(nick_));
        return true;
    }
    if (message.startsWith(QLatin1String("TABLEMSG "))) {
        // The table's chat comes back to everybody at it, the sender included.
        const qsizetype blank = message.indexOf(u' ', 9);
        if (blank > 0) hall_.send(message.left(blank) + u' ' + nick_ + message.mid(blank) + u'0');
        return true;
    }
    if (message.startsWith(QLatin1String(":790 "))) {
        hall_.send(message); // a nudge shakes every window of the table
        return true;
    }
    if (message.startsWith(QLatin1String(":361 "))) {
        // Leaving: the seat frees, and the server lets the window close.
        const int masa = message.mid(5).trimmed().toInt();
        // Every seat holding the nick at that table is freed; ROOMCL is sent even for an unknown
        // table.
        if (koltuklar_.contains(masa)) {
            QStringList& seats = koltuklar_[masa];
            for (QString& s : seats)
                if (s == nick_) s = QStringLiteral("-");
            koltuklariGonder(masa);
        }
        hall_.send(QStringLiteral("ROOMCL ") + message.mid(5));
        return true;
    }
    return false;
}

void DemoHall::welcome()
{
    // Seats return to the tables' initial strings on each login.
    koltuklar_.clear();
    for (const DemoTable& t : tables)
        koltuklar_.insert(t.number, QString::fromUtf16(t.seats).split(u' '));
    hall_.send(QStringLiteral(":112 11432539")); // the table windows' colour
    hall_.send(QStringLiteral(":106 15780518")); // the hall's background colour
    hall_.send(QStringLiteral(":107 8388608"));  // navy button texts
    // The hall chat is open. The client lets an ordinary player talk once it counts
    // its users with the chat open and staff online, so this goes before the list.
    hall_.send(QStringLiteral(":989"));
    QStringList lines;
    for (const DemoUser& u : users)
        lines.append(
            userLine(QString::fromUtf16(u.rankAndNick), u.table, u.points, u.id, u.colour, u.gold));
    // The user's own line: rank 960, no table, 1500 points and id 99.
    lines.append(userLine(QStringLiteral("960") + nick_, 0, 1500, 99, 0, 0));
    hall_.send(QStringLiteral(":105 ") + lines.join(u' '));
    // %1 appears twice, so the table number goes out both before the record and after it.
    for (const DemoTable& t : tables)
        hall_.send(QStringLiteral("OPEN %1 %2 %1 %3")
                       .arg(t.number)
                       .arg(QString::fromUtf16(t.record), QString::fromUtf16(t.seats)));
    hall_.send(QStringLiteral(":161 3 2"));
    // Table 3 then gets İlknur in its third seat, and the new seats go out by ADDGAME.
    koltuklar_[3] = QStringList{QStringLiteral("@Ayşe"), QStringLiteral("Mehmet"),
                                QStringLiteral("İlknur"), QStringLiteral("-")};
    koltuklariGonder(3);
    hall_.send(QStringLiteral(":152"));
    for (const QString& m : demo::extrasWelcome(web_.port(), credits_))
        hall_.send(m);
    hall_.send(QStringLiteral("SECNMSG Yönetici ") +
               styled(QStringLiteral("Demo salonuna hoş geldin %1!").arg(nick_), 128) + u'1');
    // The chatter starts again from its first line.
    chatterLine_ = 0;
    chatter_.start();
}

void DemoHall::chatter()
{
    // Nothing is said while no client is connected or before identification.
    if (!hall_.hasClient() || nick_.isEmpty()) return;
    // Users 1 to 4 speak in turn, each line in the speaker's own colour: Ayşe, Mehmet, Çağla,
    // Gökhan, then Ayşe again with the first line.
    const DemoUser& u = users[1 + chatterLine_ % 4];
    const QString nick = QString::fromUtf16(u.rankAndNick).mid(3);
    hall_.send(QStringLiteral("SECNMSG ") + nick + u' ' +
               styled(QString::fromUtf16(chatterLines[chatterLine_ % 4]), u.colour) + u'0');
    ++chatterLine_;
}
