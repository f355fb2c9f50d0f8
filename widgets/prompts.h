#pragma once

// The questions and notices of the program, none of which blocks: the server goes on
// talking while a box is up, and what it says may close the window that asked. Each
// call names its owner (the window or table object that asked; null for a notice of
// the whole program) and what to do once the box is answered or closed. That step runs
// only while the owner still exists and has not let its boxes go; a window that goes
// takes its open boxes with it. The program's boxes are QMessageBox, QInputDialog,
// QColorDialog and QFileDialog, opened without an event loop of their own and texts
// always as plain text; tests install a script that answers at once or later.

#include "widgets/program_title.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Prompts
{
public:
    enum class Icon { Information, Warning, Critical, None };

    // One box as it is shown.
    struct Kutu {
        enum class Tur {
            Mesaj, // a notice with one OK button
            Soru,  // a Yes/No question
            Girdi, // an input box with a prompt and a default answer
            Renk,  // the colour dialog
            Dosya, // the chooser of a file to open
            Uyari, // the shared small notice window "Uyarı !", which waits for nobody
        };
        Tur tur = Tur::Mesaj;
        Icon simge = Icon::Information;
        QString baslik;
        QString metin;      // the text, or the input box's prompt
        QString varsayilan; // the input box's default answer
        int32_t renk = 0;   // the colour dialog's first colour, a Windows colour number
        QPointer<QObject> sahip;
    };

    // What the user did with a box: Yes or No, the text typed or the file chosen, the
    // colour chosen. A cancelled box leaves the optional ones empty.
    struct Yanit {
        bool evet = false;
        std::optional<QString> metin;
        std::optional<int32_t> renk;
    };

    struct Bekleyen;

    // The answer of one open box. Whoever shows the box gives it once, at once or
    // later; it does nothing when the box's owner has gone, has let its boxes go, or
    // the box was answered already.
    class Cevap
    {
    public:
        void ver(const Yanit& yanit) const;
        void kapandi() const { ver(Yanit{}); }
        void evet(bool e) const { ver(Yanit{e, {}, {}}); }
        void metin(std::optional<QString> m) const { ver(Yanit{false, std::move(m), {}}); }
        void renk(std::optional<int32_t> r) const { ver(Yanit{false, {}, r}); }
        // The box went without an answer (its window was destroyed).
        void vazgec() const;
        // Not answered yet and its owner still there.
        bool bekliyor() const;
        // How the shown box is taken down when its owner goes first.
        void kaldirirken(std::function<void()> kaldir) const;

    private:
        friend class Prompts;
        explicit Cevap(std::shared_ptr<Bekleyen> b) : b_(std::move(b)) {}
        std::shared_ptr<Bekleyen> b_;
    };

    virtual ~Prompts() = default;

    // A notice with one OK button; `kapaninca` runs once it is closed.
    void mesaj(QObject* sahip, Icon icon, const QString& baslik, const QString& metin,
               std::function<void()> kapaninca = {});
    void bilgi(QObject* sahip, const QString& baslik, const QString& metin,
               std::function<void()> kapaninca = {})
    {
        mesaj(sahip, Icon::Information, baslik, metin, std::move(kapaninca));
    }
    // A Yes/No question; `cevap` gets true for Yes.
    void soru(QObject* sahip, Icon icon, const QString& baslik, const QString& metin,
              std::function<void(bool)> cevap);
    void evetHayir(QObject* sahip, const QString& baslik, const QString& metin,
                   std::function<void(bool)> cevap)
    {
        soru(sahip, Icon::Information, baslik, metin, std::move(cevap));
    }
    // An input box; `cevap` gets the text typed, nothing when it is cancelled.
    void girdi(QObject* sahip, const QString& baslik, const QString& soru,
               const QString& varsayilan, std::function<void(std::optional<QString>)> cevap);
    // The colour dialog opened on `renk` (a Windows colour number, red in the low
    // byte); `cevap` gets the colour chosen, nothing when it is cancelled.
    void renkSec(QObject* sahip, int32_t renk, std::function<void(std::optional<int32_t>)> cevap);
    // A file to open; `cevap` gets its path, nothing when the user chose none.
    void dosyaSec(QObject* sahip, std::function<void(std::optional<QString>)> cevap);
    // The shared small notice window "Uyarı !" with `metin`; it belongs to no window
    // and nothing waits for it.
    void uyari(const QString& metin);

    // The owner goes without being destroyed at once (a table window closed by the
    // server, a window deleted later): its open boxes close unanswered.
    static void sahipGitti(QObject* sahip);

    // The owner of the boxes that belong to the hall connection, not to a window: the
    // server's questions and the staff commands. They mean nothing to the next
    // connection, so the interface reset lets them go (baglantiKutulariniKapat) and
    // the next call makes a new owner.
    static QObject* baglanti();
    static void baglantiKutulariniKapat();

protected:
    // Shows one box and gives `cevap` once the user has answered it (or never, when
    // the box goes with its owner).
    virtual void goster(const Kutu& kutu, Cevap cevap) = 0;

private:
    void ac(Kutu kutu, std::function<void(const Yanit&)> devam);
};

// The prompts in use; a test installs its own (nullptr restores the real boxes).
Prompts& prompts();
void installPrompts(Prompts* p);
