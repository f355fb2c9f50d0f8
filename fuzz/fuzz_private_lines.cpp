// Private messages: the incoming bodies ("PRIVMSG", "SRIVMSG", ":826", ":827"), the
// lines they give, the user's own echoed lines, and the complaint's cut of a pane.
//
// Properties: only the step failure escapes; a body is read with its nick up to the
// first blank; an outgoing "PRIVMSG" built from any texts holds no terminator and
// exactly the three separators of its styled text; the complaint keeps at most the
// last eleven lines of the pane.
#include "chat/private_messages.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int kind = 1 + data[0] % 4;
    const QString body = fuzz::text(data + 1, size - 1);
    const QString host = QStringLiteral("web.example:8080");

    fuzz::step([&] {
        if (const auto g = ozel::gelenAyir(body, kind)) {
            FUZZ_CHECK(!g->nick.isEmpty() && !g->nick.contains(u' '));
            FUZZ_CHECK(body.startsWith(g->nick) || kind == 2);
            ozel::gelenSatiri(*g, data[0], host);
        }
    });
    fuzz::step([&] { ozel::kendiSatiri(body, data[0] % 60, data[0] & 1, host); });

    // The id is the user record's number; the other fields are anything.
    const qsizetype third = body.size() / 3;
    const QString out = ozel::privmsg(QString::number(int32_t(size * 2654435761u)),
                                      body.left(third), body.mid(third, 4), body.mid(third + 4, 2),
                                      int32_t(size), body.mid(2 * third));
    FUZZ_CHECK(!out.contains(wire::mesajsonu));
    FUZZ_CHECK(out.count(wire::alanayraci) == 3);

    const QString complaint = ozel::sikayetMetni(body);
    FUZZ_CHECK(complaint.endsWith(QStringLiteral("<br>")));
    FUZZ_CHECK(complaint.count(QStringLiteral("<br>"), Qt::CaseInsensitive) <=
               body.count(QStringLiteral("<br>"), Qt::CaseInsensitive) + 1);
    FUZZ_CHECK(complaint.size() <= body.size() + 4);
    return 0;
}
