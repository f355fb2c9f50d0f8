// User lines ("JOIN", ":105"), the setter's bodies and ":156" into the online-user
// table, as the lobby applies them.
//
// Properties: only the step failure escapes; the tokens, joined by single blanks and
// read again, give the same tokens; a line head rebuilt from its reading is the head;
// a recorded user is found by his nick; the table never holds more than 200 users,
// and every user's departure empties it.
#include "core/numbers.h"
#include "fuzz_support.h"
#include "lobby/online_users.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString body = fuzz::text(data, size);
    const QStringList tokens = lobby::kullaniciTokenlari(body);
    for (const QString& t : tokens)
        FUZZ_CHECK(!t.isEmpty() && !t.contains(u' '));
    FUZZ_CHECK(lobby::kullaniciTokenlari(tokens.join(u' ')) == tokens);

    lobby::OnlineUsers users;
    QStringList nicks;
    QString head;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens[i];
        const int place = int(i % lobby::satirTokenSayisi);
        if (place == 0) {
            head = token;
            fuzz::step([&] {
                const lobby::SatirBasi b = lobby::satirBasi(token);
                FUZZ_CHECK(token.left(3) + b.nick == token);
                if (users.kaydet(b.nick, lobby::rutbekodu(b.kod)) > 0) {
                    FUZZ_CHECK(users.kayit(users.bul(b.nick)).nick == b.nick);
                    nicks.append(b.nick);
                }
            });
        } else if (place == 6) {
            fuzz::step([&] {
                const lobby::AyarCagrisi c = lobby::ayarCagrisi(head + u' ' + token, 1);
                users.ayarla(c.nick, 1, c.deger);
            });
        } else if (place >= 3) {
            const int alan = lobby::satirAlani(place);
            fuzz::step([&] { users.sakla(head.mid(3), alan, token); });
        }
    }
    // A ":156" for each token pair, and the getter over every attribute.
    for (qsizetype i = 0; i + 1 < tokens.size(); i += 2)
        fuzz::step([&] { users.avatarAyarla(tokens[i], numbers::whole16(tokens[i + 1])); });
    for (const QString& nick : nicks) {
        FUZZ_CHECK(users.onlineuserozellik(nick) > 0);
        for (int sec = 0; sec <= 17; ++sec)
            users.onlineuserozellik2(nick, sec);
    }
    int held = 0;
    for (int i = 1; i <= lobby::OnlineUsers::kapasite; ++i)
        held += users.kayit(i).nick.isEmpty() ? 0 : 1;
    FUZZ_CHECK(held == nicks.size());
    for (const QString& nick : nicks)
        users.sil(nick);
    for (int i = 0; i <= lobby::OnlineUsers::kapasite; ++i)
        FUZZ_CHECK(users.kayit(i).nick.isEmpty());
    return 0;
}
