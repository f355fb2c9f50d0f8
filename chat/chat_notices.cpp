#include "chat/chat_notices.h"

#include "chat/chat_hooks.h"
#include "chat/chat_lines.h"
#include "core/connection_state.h"
#include "core/step_failure.h"

namespace Module1 {

void salonuyari(const QString& body)
{
    chathooks::hooks().salonuyari(body);
}

void salonnotu(const QString& body)
{
    chathooks::hooks().salonnotu(body);
}

void masauyari(const QString& body)
{
    // A body that cannot be read shows nothing and leaves the table's pane as it is.
    guarded([&] {
        const chat::MasaSatiri line = chat::masaUyarisi(body, state().websunucusu);
        chathooks::hooks().masaPaneliEkle(line.masa, line.html);
    });
}

void masanotu(const QString& body)
{
    const chat::MasaSatiri line = chat::masaNotu(body, state().websunucusu);
    chathooks::hooks().masaPaneliEkle(line.masa, line.html);
}

} // namespace Module1
