// The table management: table chat lines ("TABLEMSG") into the table's pane, the
// treats they offer, and the emoticon picker's writes into a table's chat input.
#include "app/table_windows.h"

#include "app/lobby_window.h"
#include "chat/chat_lines.h"
#include "core/connection_state.h"
#include "core/dispatcher.h"

namespace Module1
{

void masamesaji(const QString& body)
{
    // Everything is read before anything is written: a line that fails shows nothing.
    const chat::MasaSohbetSatiri line =
        chat::masaSohbetSatiri(body, state().websunucusu, [](const QString& nick) {
            Form1* lobby = lobbyWindow();
            return lobby ? lobby->onlineuserozellik2(nick, 1) : QStringLiteral("0");
        });
    MasaPenceresi& w = masaPenceresi(line.masa);
    w.sohbetEkle(line.nickHtml);
    w.sohbetEkle(line.metinHtml);
    if (line.limonata > chat::ikramSiniri) ikramgoster(3, line.nick, line.masa);
    if (line.cay > chat::ikramSiniri) ikramgoster(1, line.nick, line.masa);
}

void ikramgoster(int kind, const QString& nick, int16_t table)
{
    mesajisle(chat::ikramBildirimi(table, nick, kind));
    masaPenceresi(table).ikramgoster(kind);
}

void masasohbetyaz(int16_t table, const QString& text)
{
    masaPenceresi(table).masasohbetyaz(text);
}

} // namespace Module1
