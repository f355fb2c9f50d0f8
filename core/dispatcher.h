#pragma once

#include "core/connection_state.h"
#include "core/dispatch_actions.h"

#include <QString>
#include <QStringView>

namespace Module1 {

// How a keyword is tested against the start of a message.
enum class KeywordTest { Whole, Prefix, Direct };

struct KeywordInfo {
    const char16_t* keyword;
    KeywordTest test;
};

// The 162 keywords in their test order (index + 1 is the test's number).
const KeywordInfo* keywordTable();
int keywordCount();

// Which keyword a message matches: its index in keywordTable(), or -1.
int matchKeyword(QStringView message);

// Turns one message into its action. Keeps nothing between messages and may be
// entered again from inside an action.
class Dispatcher {
public:
    Dispatcher(DispatchActions& actions, ConnectionState& state)
        : actions_(actions), state_(state)
    {
    }

    void mesajisle(const QString& message);
    // The same, taking the text over: the body is the message's own text, less its
    // keyword, never a copy of it.
    void mesajisle(QString&& message);

private:
    DispatchActions& actions_;
    ConnectionState& state_;
};

// The program's dispatcher: installed by the lobby window at start-up.
void installDispatcher(Dispatcher* dispatcher);
// Hands one message (from the server or a local line) to the installed dispatcher.
void mesajisle(const QString& message);
void mesajisle(QString&& message);

} // namespace Module1
