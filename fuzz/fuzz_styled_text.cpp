// Styled chat text, the hall and table lines and notices, and the line breaker.
//
// Properties: only the step failure escapes; a parsed chat line whose colour is
// plain decimal, rebuilt with bicimlimetin, gives the line; escaped text holds no
// markup character and turns back into the text; the line breaker only adds blanks,
// ends with one, and cuts each over-long plain word as often as its length holds the
// width.
#include "chat/chat_lines.h"
#include "chat/styled_text.h"
#include "core/numbers.h"
#include "fuzz_support.h"

#include <QList>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const int room = data[0] % 24;
    const int width = 1 + data[1] % 100;
    const QString body = fuzz::text(data + 2, size - 2);
    const QString host = QStringLiteral("web.example:8080");

    fuzz::step([&] {
        const chat::SohbetSatiri s = chat::sohbetSatiriniAyir(body);
        int32_t colour = 0;
        if (fuzz::step([&] { colour = numbers::whole32(s.colour); }) &&
            QString::number(colour) == s.colour && !s.text.contains(wire::alanayraci) &&
            !body.contains(wire::mesajsonu))
            FUZZ_CHECK(s.nick + u' ' + chat::bicimlimetin(s.font, s.size, colour, s.text) == body);
    });

    const QString escaped = chat::htmlKacis(body);
    FUZZ_CHECK(!escaped.contains(u'<') && !escaped.contains(u'>') && !escaped.contains(u'"'));
    QString back = escaped;
    back.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    FUZZ_CHECK(back == body);

    fuzz::step([&] {
        const QString broken = chat::mesajayarla(body, room, width);
        FUZZ_CHECK(broken.endsWith(u' '));
        FUZZ_CHECK(QString(broken).remove(u' ') == QString(body).remove(u' '));
        // In plain text (no pictures, no references) a word of length L is cut
        // L / w times, w being width - room - 1 for the first word and width after.
        if (!body.contains(u'<') && !body.contains(u'&')) {
            qsizetype cuts = 0;
            bool first = true;
            for (QStringView word : QStringView(body).split(u' ')) {
                const int w = first ? width - room - 1 : width;
                first = false;
                cuts += w > 0 ? word.size() / w : 0;
            }
            FUZZ_CHECK(broken.count(u' ') == body.count(u' ') + 1 + cuts);
        }
    });

    // The renderers of everything the server may send into a pane.
    fuzz::step(
        [&] { chat::salonSatiri(body, host, [](const QString& nick) { return nick.left(3); }); });
    fuzz::step([&] { chat::salonUyarisi(body, host); });
    fuzz::step([&] { chat::salonNotu(body, host); });
    fuzz::step([&] { chat::masaUyarisi(body, host); });
    fuzz::step([&] { chat::masaNotu(body, host); });
    chat::ifadeleriCiz(body, host, data[0] & 1);
    chat::kalinUygula(body);
    chat::goldFiltre(chat::ifadeleriKodla(body, data[1] & 1), data[0] & 2);

    const qsizetype limit = 1 + qsizetype(data[0]) * 4;
    const qsizetype cut = chat::kesimNoktasi(body, limit);
    FUZZ_CHECK(cut >= 0 && cut <= body.size());
    if (cut > 0) FUZZ_CHECK(body.size() - cut <= limit && body[cut - 1] == u'>');
    return 0;
}
