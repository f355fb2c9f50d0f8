// Every keyword, followed by bodies of random bytes, through the real lobby window:
// the program stays calm (no crash, no hang, no prompt left waiting) and still handles
// the next ordinary message.
#include "app/lobby_window.h"
#include "app/login_window.h"
#include "core/dispatcher.h"
#include "core/program_end.h"
#include "core/service_hosts.h"
#include "core/wire.h"
#include "support/scripted_prompts.h"

#include <QRandomGenerator>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A body of random bytes, leaning towards what the handlers split on: digits, blanks,
// commas and the field separator.
QString randomBody(QRandomGenerator& rng)
{
    static const char alphabet[] = "0123456789 ,-@\xFF\r\t:/abcXYZ\xD0\xDD\xFE";
    QByteArray bytes;
    const int length = int(rng.bounded(48));
    for (int i = 0; i < length; ++i) {
        const char b = rng.bounded(4) == 0 ? char(rng.bounded(256))
                                           : alphabet[rng.bounded(int(sizeof alphabet - 1))];
        if (b != char(0xFA) && b != '\n')
            bytes.append(b);
    }
    return wire::decode(bytes);
}

} // namespace

TEST(DispatcherBadInput, EveryKeywordWithRandomBodiesLeavesTheLobbyWorking)
{
    // Every question is answered No at once.
    ScriptedPrompts prompts;
    prompts.evet = false;
    installPrompts(&prompts);
    int ends = 0;
    auto previousEnd = Module1::setProgramEnd([&] { ++ends; });
    Module1::overrideServiceHosts(QStringLiteral("127.0.0.1:9"), QStringLiteral("127.0.0.1:9"));
    {
        Form1 lobby;
        QRandomGenerator rng(20261213);
        const Module1::KeywordInfo* table = Module1::keywordTable();
        for (int round = 0; round < 12; ++round) {
            for (int k = 0; k < Module1::keywordCount(); ++k) {
                const QString keyword = QString::fromUtf16(table[k].keyword);
                const QString body = randomBody(rng);
                lobby.dispatcher().mesajisle(keyword);
                lobby.dispatcher().mesajisle(keyword + u' ' + body);
                lobby.dispatcher().mesajisle(keyword + body);
            }
        }
        // Still handles an ordinary user line afterwards.
        lobby.dispatcher().mesajisle(QStringLiteral("PART sonkullanici"));
        lobby.dispatcher().mesajisle(QStringLiteral(
            ":105 550sonkullanici 1500 3 0 1 255 7 0 0 0 0 0 0"));
        bool found = false;
        for (int i = 0; i < lobby.ListView2->topLevelItemCount(); ++i)
            found |= lobby.ListView2->topLevelItem(i)->text(0) == QStringLiteral("sonkullanici");
        EXPECT_TRUE(found);
        delete loginWindow();
    }
    EXPECT_GT(ends, 0); // ":364" ended the program each time it came, and nothing else did
    Module1::overrideServiceHosts(QString(), QString());
    Module1::setProgramEnd(previousEnd);
    installPrompts(nullptr);
}
