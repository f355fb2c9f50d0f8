// The backgammon board model and the board text of ":880" and ":881".
#include "backgammon/board.h"

#include "core/numbers.h"
#include "core/step_failure.h"

#include <QStringList>

namespace backgammon
{

// Both overloads throw StepFailure for a number outside 0 to 30 instead of reading past the array.
Hanedurumu& Tavlatahtasi::at(int h)
{
    if (h < 0 || h > 30) throw StepFailure("board place out of range");
    return hane[size_t(h)];
}

const Hanedurumu& Tavlatahtasi::at(int h) const
{
    if (h < 0 || h > 30) throw StepFailure("board place out of range");
    return hane[size_t(h)];
}

// adet is tested before renk because an emptied place keeps its old colour. A place with adet 3
// and renk 2 gives 3 for colour 2 and 0 for colour 1.
int Tavlatahtasi::count(int h, int renk) const
{
    const Hanedurumu& p = at(h);
    return p.adet > 0 && p.renk == renk ? p.adet : 0;
}

// Places 0 and 30 are left out; 25 is counted but stays empty on a sound board.
int Tavlatahtasi::total(int renk) const
{
    int n = 0;
    for (int h = 1; h <= 29; ++h)
        n += count(h, renk);
    return n;
}

bool isSound(const Tavlatahtasi& board)
{
    for (int h = 0; h <= 30; ++h) {
        const Hanedurumu& p = board.hane[size_t(h)];
        if (p.adet < 0 || p.adet > checkersPerColour) return false;
        // An occupied place must be a real place whose colour is 1 or 2.
        if (p.adet > 0 && (!isPlace(h) || (p.renk != 1 && p.renk != 2))) return false;
    }
    return board.total(1) <= checkersPerColour && board.total(2) <= checkersPerColour;
}

// For example 3 becomes 22, the own bar becomes the opponent's, and 0, 25 and 30 give 0.
int mirrored(int hane)
{
    if (isPoint(hane)) return 25 - hane;
    switch (hane) {
    case benimBar:
        return rakipBar;
    case rakipBar:
        return benimBar;
    case benimKale:
        return rakipKale;
    case rakipKale:
        return benimKale;
    default:
        return 0;
    }
}

// "1 2 1-24 2 2-1-2" reads as own colour 1, opponent colour 2, two checkers of colour 1 on place 1
// and two of colour 2 on place 24. A text of "-24 2 2-1-2" leaves an empty first field, which is
// skipped.
std::optional<TahtaDizilimi> tahtaOku(QStringView text)
{
    const QList<QStringView> fields = text.split(u'-');
    if (fields.size() < 2) return std::nullopt;
    TahtaDizilimi d;
    try {
        // A colour field that whole16 cannot read throws StepFailure, which makes the whole text
        // nullopt.
        d.renkler.benimrenk = numbers::whole16(fields[fields.size() - 2]);
        d.renkler.rakiprenk = numbers::whole16(fields[fields.size() - 1]);
    } catch (const StepFailure&) {
        return std::nullopt;
    }
    const Renkler& r = d.renkler;
    if (r.benimrenk < 1 || r.benimrenk > 2 || r.rakiprenk < 1 || r.rakiprenk > 2 ||
        r.benimrenk == r.rakiprenk)
        return std::nullopt;

    std::array<bool, 31> listed{};
    // The bound i + 2 keeps the two colour fields out of the entry loop.
    for (qsizetype i = 0; i + 2 < fields.size(); ++i) {
        // An empty field is what a colour without any listed place leaves behind.
        if (fields[i].trimmed().isEmpty()) continue;
        const QList<QStringView> parts = fields[i].split(u' ', Qt::SkipEmptyParts);
        if (parts.size() != 3) return std::nullopt;
        HaneKaydi k{};
        try {
            k.hane = numbers::whole16(parts[0]);
            k.adet = numbers::whole16(parts[1]);
        } catch (const StepFailure&) {
            return std::nullopt;
        }
        // The colour is compared as text, so only the exact fields "1" and "2" pass.
        if (parts[2] == u"1")
            k.renk = 1;
        else if (parts[2] == u"2")
            k.renk = 2;
        else
            return std::nullopt;
        // listed rejects a place named twice instead of letting the later entry overwrite it.
        if (!isPlace(k.hane) || listed[size_t(k.hane)] || k.adet < 0 || k.adet > checkersPerColour)
            return std::nullopt;
        listed[size_t(k.hane)] = true;
        d.tahta.hane[size_t(k.hane)] = {k.adet, k.renk};
        d.kayitlar.push_back(k);
    }
    // isSound adds the per-colour total of fifteen, which the per-entry checks cannot see.
    if (!isSound(d.tahta)) return std::nullopt;
    return d;
}

namespace
{

// The two colour lists of the board, each entry "place count colour", the places
// numbered by `number` (the own view or the mirrored one) in the own ascending order.
QString entries(const Tavlatahtasi& board, bool mirror, Renkler colours)
{
    // lists[0] holds colour 1 and lists[1] colour 2, whichever is the own colour. The entries
    // follow the own ascending place order even when their numbers are mirrored.
    QStringList lists[2];
    for (int h = 1; h <= 29; ++h) {
        for (int c = 1; c <= 2; ++c) {
            const int n = board.count(h, c);
            if (n > 0)
                lists[c - 1]
                    << QStringLiteral("%1 %2 %3").arg(mirror ? mirrored(h) : h).arg(n).arg(c);
        }
    }
    // Mirrored, the opponent's colour comes second-to-last, so tahtaOku on the other side reads it
    // as its own.
    const int first = mirror ? colours.rakiprenk : colours.benimrenk;
    const int second = mirror ? colours.benimrenk : colours.rakiprenk;
    return lists[0].join(u'-') + u'-' + lists[1].join(u'-') + u'-' + QString::number(first) + u'-' +
           QString::number(second);
}

} // namespace

QString tahtaMetni880(const Tavlatahtasi& board, Renkler renkler)
{
    return entries(board, true, renkler);
}

QString tahtaMetni881(const Tavlatahtasi& board, Renkler renkler)
{
    return entries(board, false, renkler);
}

} // namespace backgammon
