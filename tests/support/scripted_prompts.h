#pragma once

// The program's boxes as a script: every box is written down instead of shown, and
// answered from the script, at once (inside the call that opened it) or, with
// `bekletsin`, later, when the test says so: after it has delivered what closes the
// box's window, for one.

#include "widgets/prompts.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>

// A box's icon by name in failure output.
inline void PrintTo(Prompts::Icon icon, std::ostream* os)
{
    switch (icon) {
    case Prompts::Icon::Information:
        *os << "Information";
        return;
    case Prompts::Icon::Warning:
        *os << "Warning";
        return;
    case Prompts::Icon::Critical:
        *os << "Critical";
        return;
    case Prompts::Icon::None:
        *os << "None";
        return;
    }
    *os << "Icon " << static_cast<int>(icon);
}

class ScriptedPrompts : public Prompts
{
public:
    // Every box shown, in order.
    QList<Kutu> gosterilen;
    // Keep every box open until the test answers it (cevapla); otherwise each is
    // answered at once.
    bool bekletsin = false;

    // The answers the script gives: Yes or No, the input boxes' texts in order (none
    // left: cancelled), the colour and the file chosen (nothing: cancelled).
    bool evet = true;
    std::deque<std::optional<QString>> girdiler;
    std::optional<int32_t> renk;
    std::optional<QString> dosya;
    // Runs while a box is up, before the script answers it at once.
    std::function<void(const Kutu&)> gosterirken;

    // The boxes kept open, oldest first.
    struct Acik {
        Kutu kutu;
        Cevap cevap;
    };
    std::deque<Acik> acik;

    // Answers the oldest box kept open with the script's answer; false when none is.
    bool cevapla()
    {
        if (acik.empty()) return false;
        Acik a = std::move(acik.front());
        acik.pop_front();
        cevapla(a);
        return true;
    }
    // Answers a box taken out of `acik` with the script's answer.
    void cevapla(const Acik& a) { a.cevap.ver(yanit(a.kutu)); }
    // Answers every box kept open, oldest first (also those their answers open).
    void hepsiniCevapla()
    {
        while (cevapla()) {
        }
    }
    // Whether the oldest box kept open still waits for its answer (its owner lives).
    bool bekliyor() const { return !acik.empty() && acik.front().cevap.bekliyor(); }

    // The boxes' texts (input boxes: their prompts).
    QStringList metinler() const
    {
        QStringList out;
        for (const Kutu& k : gosterilen)
            out << k.metin;
        return out;
    }
    // Caption, `ayrac` and text of every box; input boxes add `ayrac` and their
    // default answer. The notice window has no caption.
    QStringList basliklar(QChar ayrac) const
    {
        QStringList out;
        for (const Kutu& k : gosterilen) {
            QString s = k.baslik + ayrac + k.metin;
            if (k.tur == Kutu::Tur::Girdi) s += ayrac + k.varsayilan;
            out << s;
        }
        return out;
    }
    // The notices only, as the chat code shows them: "uyari: " for the notice window,
    // "bilgi: " for an information box and "hata: " for an error box, then the text.
    QStringList turler() const
    {
        QStringList out;
        for (const Kutu& k : gosterilen) {
            if (k.tur != Kutu::Tur::Mesaj && k.tur != Kutu::Tur::Uyari) continue;
            QString tur = QStringLiteral("kutu: ");
            if (k.tur == Kutu::Tur::Uyari)
                tur = QStringLiteral("uyari: ");
            else if (k.simge == Icon::Information)
                tur = QStringLiteral("bilgi: ");
            else if (k.simge == Icon::Critical)
                tur = QStringLiteral("hata: ");
            out << tur + k.metin;
        }
        return out;
    }
    // The boxes shown, of one kind.
    int sayi(Kutu::Tur tur) const
    {
        int n = 0;
        for (const Kutu& k : gosterilen)
            n += k.tur == tur;
        return n;
    }

protected:
    void goster(const Kutu& kutu, Cevap cevap) override
    {
        gosterilen << kutu;
        if (kutu.tur == Kutu::Tur::Uyari) return; // nothing waits for it
        if (bekletsin) {
            acik.push_back({kutu, std::move(cevap)});
            return;
        }
        if (gosterirken) gosterirken(kutu);
        cevap.ver(yanit(kutu));
    }

    Yanit yanit(const Kutu& kutu)
    {
        Yanit y;
        switch (kutu.tur) {
        case Kutu::Tur::Soru:
            y.evet = evet;
            break;
        case Kutu::Tur::Girdi:
            if (!girdiler.empty()) {
                y.metin = girdiler.front();
                girdiler.pop_front();
            }
            break;
        case Kutu::Tur::Renk:
            y.renk = renk;
            break;
        case Kutu::Tur::Dosya:
            y.metin = dosya;
            break;
        case Kutu::Tur::Mesaj:
        case Kutu::Tur::Uyari:
            break;
        }
        return y;
    }
};

// Installs a script for the life of a test, and the real boxes again after it.
class ScriptedPromptsInstalled
{
public:
    explicit ScriptedPromptsInstalled(ScriptedPrompts& p) { installPrompts(&p); }
    ~ScriptedPromptsInstalled() { installPrompts(nullptr); }
    ScriptedPromptsInstalled(const ScriptedPromptsInstalled&) = delete;
    ScriptedPromptsInstalled& operator=(const ScriptedPromptsInstalled&) = delete;
};
