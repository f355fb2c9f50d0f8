#pragma once

// What the game-table targets share: the input as a run of lines (the first sets the
// table, each further line is one step), the user's and the clocks' steps written as
// "!" and a letter, and the hall's messages handed to the real dispatcher, whose
// table routers reach the target's table.

#include "core/connection_state.h"
#include "core/dispatcher.h"
#include "fuzz_support.h"
#include "support/recording_actions.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

namespace fuzz
{

// The input's lines; a line feed ends each (the wire's own texts never hold one).
inline QStringList lines(const uint8_t* data, size_t size)
{
    return text(data, size).split(u'\n');
}

// Number i (from 0) of a blank-separated line, clamped to lo..hi; `otherwise` when
// the line has no such number.
inline int number(const QStringList& fields, int i, int otherwise, int lo, int hi)
{
    bool ok = false;
    const int v = i < fields.size() ? fields[i].toInt(&ok) : 0;
    return ok ? std::clamp(v, lo, hi) : otherwise;
}

// A step of the user or a clock: "!" and a letter, then numbers; `rest` is what follows
// the letter and its blank.
struct UserStep {
    char16_t letter = 0;
    int a = 0;
    int b = 0;
    QString rest;
};
inline std::optional<UserStep> userStep(const QString& line)
{
    if (line.size() < 2 || line[0] != u'!') return std::nullopt;
    UserStep s;
    s.letter = line[1].unicode();
    s.rest = line.mid(3);
    const QStringList f = s.rest.split(u' ');
    s.a = number(f, 0, 0, -100000, 100000);
    s.b = number(f, 1, 0, -100000, 100000);
    return s;
}

// The dispatcher's actions for a table target: every table message, the trump panel
// of ":431", the game flow ("STPGAME", "DEVAM", ":450") and the start and continue
// signals (":410" .. ":413") reach the hooks set; everything else is only recorded.
// A hook lets only the step failure out (any other exception ends the run), and the
// dispatcher's guard then takes it, as the program's does.
class TableActions : public RecordingActions
{
public:
    std::function<void(const QString&, int)> kart, tas, tavla, akis;
    std::function<void(int)> kozPaneli, yonetim;

    void kartmasamesaji(const QString& body, int code) override { run(kart, body, code); }
    void tasmasamesaji(const QString& body, int code) override { run(tas, body, code); }
    void tavlamesaji(const QString& body, int code) override { run(tavla, body, code); }
    void masaoyunislemleri(const QString& body, int code) override { run(akis, body, code); }
    void kozSecimPaneli(int32_t table) override
    {
        if (kozPaneli) guard([&] { kozPaneli(int(table)); });
    }
    void oyunyonetimi(int16_t, int kind) override
    {
        if (yonetim) guard([&] { yonetim(kind); });
    }

private:
    template <typename F> static void guard(F&& f)
    {
        if (!step(f)) throw StepFailure("the table's step failed");
    }
    static void run(const std::function<void(const QString&, int)>& hook, const QString& body,
                    int code)
    {
        if (hook) guard([&] { hook(body, code); });
    }
};

// The hall's side of a target: its messages through the real dispatcher.
struct Hall {
    TableActions actions;
    Module1::ConnectionState state;
    Module1::Dispatcher dispatcher{actions, state};

    // A line as the framer would cut it: no message holds the terminator.
    void operator()(const QString& line)
    {
        for (const QString& message : line.split(wire::mesajsonu)) {
            dispatcher.mesajisle(message);
            actions.calls.clear(); // the record of calls stays small
        }
    }
};

} // namespace fuzz
