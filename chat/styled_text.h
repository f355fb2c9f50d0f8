#pragma once

// Styled chat text (bicimlimetin): font name, size, colour and text joined by 0xFF,
// the bold flag (kalinbayragi), the emoticon codes (ifadekodu, "/001".."/360"), the
// smiley table, the gold filter, escaping, the line breaker and the colour helpers.
// Everything here is a function of its inputs; the panes and inputs call it.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace chat {

// Widths in characters that each pane gives the line breaker.
inline constexpr int salonGenisligi = 82;     // hall chat and hall notices
inline constexpr int masaGenisligi = 65;      // table chat lines
inline constexpr int masaNotuGenisligi = 30;  // table notices
inline constexpr int ozelGenisligi = 40;      // private window lines
inline constexpr int yonetimGenisligi = 45;   // managers' window lines

// Codes above this one are the animated pictures, at most five distinct per line.
inline constexpr int hareketliIlkKod = 161;
inline constexpr int hareketliSiniri = 5;
// Codes from this one on are for gold members only.
inline constexpr int goldIlkKod = 116;
inline constexpr int sonKod = 360;

// The smiley table applied to typed text, longest faces first. The card-table input
// turns ":)" into "/011" instead of "/003".
QString ifadeleriKodla(QString text, bool kartMasasi = false);

// Form1.goldiconsorgu without the look-up: removes the gold-only codes unless the
// sender has gold membership.
QString goldFiltre(QString text, bool gold);

// Escapes user text for HTML: "&", "<", ">" and the double quote.
QString htmlKacis(QStringView text);

// The picture of code n: <img src="http://HOST/zicons/N.gif"> (https for an https host)
QString ifadeResmi(int n, const QString& host);

// Turns the emoticon codes of `text` into pictures. With the limit, only the five
// lowest distinct codes above 160 become pictures (at all their places); the others
// stay as typed. One left-to-right pass, so nothing inserted is read again.
QString ifadeleriCiz(QStringView text, const QString& host, bool sinirli);

// Form1.mesajayarla, the line breaker: over-long words are cut into pieces of
// `width` characters (the first word of `width - room - 1`), pictures and character
// references count as one character and are never cut. The result ends with one
// blank. A first-word width of 0 or less leaves the first word whole. A line keeps
// every picture it holds, however many.
QString mesajayarla(QStringView text, int room, int width);

// Removes blanks at both ends.
QString bosluklariKirp(QStringView text);

// Applies the bold flag that ends a received line: "1" is removed and the text made
// bold, "0" is removed; any other last character stays and the text stays plain.
QString kalinUygula(QStringView text);

// htmlrengi: the HTML colour of a Windows colour number from the text palette, or
// the number's decimal text for any other value.
QString htmlrengi(int32_t colour);
// nickrengi: every nick is shown in black.
QString nickrengi(const QString& nick);

// One received chat line: the sender's nick, then the styled text.
struct SohbetSatiri {
    QString nick;
    QString font;
    QString size;
    QString colour;
    QString text; // still carries the bold flag as its last character
};

// Parses "nick bicimlimetin": the nick up to the first blank, then three fields cut
// at the next three 0xFF bytes and the rest as the text. Throws StepFailure when a
// blank or a separator is missing.
SohbetSatiri sohbetSatiriniAyir(QStringView body);

// The outgoing styled text: font, size, colour and text joined by 0xFF. Terminator
// and separator bytes typed into the text are dropped, so a line can neither end the
// message early nor shift the receivers' fields.
QString bicimlimetin(const QString& font, const QString& size, int32_t colour,
                     const QString& text);

// The font size as the system prints a single-precision number: shortest form, with
// the locale's decimal separator ("9" for the hall input).
QString yaziBoyutu(double pointSize);

} // namespace chat

namespace Module4 {
// A random text colour: one of the first eleven palette colours, or black.
int32_t rastgelerenk();
} // namespace Module4
