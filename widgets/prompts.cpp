/*
 * Carries each box that does not block, from the call that asks to the step that takes its answer.
 * ac makes a shared Bekleyen record that holds the owner and the step, ties it to the owner's
 * destroyed signal, keeps a weak reference to it in the list of open boxes, and hands a Cevap for
 * it to goster. The real boxes wrap Qt dialogs in SahipliKutu, which answers through that Cevap
 * when the dialog finishes and gives up when it is destroyed. Every path ends in bitir; after
 * that, neither the step nor the take-down can run.
 */
#include "widgets/prompts.h"

#include "core/step_failure.h"
#include "widgets/notice_box.h"
#include "widgets/win_colour.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <vector>

// What an open box waits with: its owner, and the step that its answer takes.
struct Prompts::Bekleyen {
    QPointer<QObject> sahip;
    // Tells a box opened with no owner (a notice for the whole program) apart from one whose owner
    // has since been destroyed.
    bool sahipli = false;
    bool bitti = false;
    std::function<void(const Yanit&)> devam;
    std::function<void()> kaldir;
    QMetaObject::Connection sahipSilinince;

    // Nothing more will come of this box.
    void bitir()
    {
        bitti = true;
        devam = nullptr;
        kaldir = nullptr;
        // Drops the link to the owner's destroyed signal, so a later destruction does not close a
        // box that has already finished.
        QObject::disconnect(sahipSilinince);
    }
};

namespace
{

// The boxes still open, for an owner that lets its boxes go.
std::vector<std::weak_ptr<Prompts::Bekleyen>>& acikKutular()
{
    static std::vector<std::weak_ptr<Prompts::Bekleyen>> open;
    return open;
}

void kapat(const std::shared_ptr<Prompts::Bekleyen>& b)
{
    // Moved out first, because bitir clears it; the box counts as finished before the take-down
    // runs, so anything the take-down sets off finds nothing left to answer.
    auto kaldir = std::move(b->kaldir);
    b->bitir();
    if (kaldir) guarded(kaldir);
}

} // namespace

void Prompts::Cevap::ver(const Yanit& yanit) const
{
    // This local copy keeps the record alive for the whole call, even if the step destroys the
    // Cevap that holds it.
    const std::shared_ptr<Bekleyen> b = b_;
    if (!b || b->bitti) return;
    // The step runs only when no owner was given or the given owner still exists; a table window
    // destroyed meanwhile leaves sahip null with sahipli true, so nothing runs.
    const bool sahipVar = !b->sahipli || b->sahip;
    // The step is moved out and the box finished before the step is called, so a second ver,
    // whether from inside the step or later, returns at once.
    auto devam = std::move(b->devam);
    b->bitir();
    // The answer is an event of its own: a step that fails ends it here.
    if (sahipVar && devam) guarded([&] { devam(yanit); });
}

void Prompts::Cevap::vazgec() const
{
    // Ends the box without running its step, whether or not its owner is still there.
    if (b_) b_->bitir();
}

bool Prompts::Cevap::bekliyor() const
{
    return b_ && !b_->bitti && (!b_->sahipli || b_->sahip);
}

void Prompts::Cevap::kaldirirken(std::function<void()> kaldir) const
{
    // Ignored once the box has finished, so a box shown after its answer was given keeps no
    // take-down step.
    if (b_ && !b_->bitti) b_->kaldir = std::move(kaldir);
}

void Prompts::ac(Kutu kutu, std::function<void(const Yanit&)> devam)
{
    auto b = std::make_shared<Bekleyen>();
    b->sahip = kutu.sahip;
    b->sahipli = !kutu.sahip.isNull();
    b->devam = std::move(devam);
    if (QObject* sahip = kutu.sahip) {
        // An owner destroyed first takes the box down; its answer will find no owner.
        std::weak_ptr<Bekleyen> w = b;
        // The lambda holds only a weak pointer, so the connection does not keep the record alive.
        b->sahipSilinince = QObject::connect(sahip, &QObject::destroyed, [w] {
            if (auto open = w.lock()) kapat(open);
        });
    }
    auto& open = acikKutular();
    // Finished and expired entries are pruned each time a box opens, so the list grows only with
    // the boxes actually open.
    std::erase_if(open, [](const std::weak_ptr<Bekleyen>& w) {
        const auto b = w.lock();
        return !b || b->bitti;
    });
    open.push_back(b);
    goster(kutu, Cevap(b));
}

void Prompts::sahipGitti(QObject* sahip)
{
    if (!sahip) return;
    // Copied: taking a box down may open or close others.
    const auto open = acikKutular();
    for (const auto& w : open)
        if (const auto b = w.lock(); b && !b->bitti && b->sahip == sahip) kapat(b);
}

namespace
{

QPointer<QObject>& baglantiNesnesi()
{
    static QPointer<QObject> owner;
    return owner;
}

} // namespace

QObject* Prompts::baglanti()
{
    QPointer<QObject>& owner = baglantiNesnesi();
    // Created when first needed, and again after baglantiKutulariniKapat deletes it, since the
    // QPointer turns null on destruction.
    if (!owner) owner = new QObject;
    return owner;
}

void Prompts::baglantiKutulariniKapat()
{
    // Destroyed: the boxes go with it, and so does any answer still on its way.
    delete baglantiNesnesi().data();
}

void Prompts::mesaj(QObject* sahip, Icon icon, const QString& baslik, const QString& metin,
                    std::function<void()> kapaninca)
{
    ac({Kutu::Tur::Mesaj, icon, baslik, metin, {}, 0, sahip},
       [k = std::move(kapaninca)](const Yanit&) {
           if (k) k();
       });
}

void Prompts::soru(QObject* sahip, Icon icon, const QString& baslik, const QString& metin,
                   std::function<void(bool)> cevap)
{
    ac({Kutu::Tur::Soru, icon, baslik, metin, {}, 0, sahip},
       [c = std::move(cevap)](const Yanit& y) {
           if (c) c(y.evet);
       });
}

void Prompts::girdi(QObject* sahip, const QString& baslik, const QString& soru,
                    const QString& varsayilan, std::function<void(std::optional<QString>)> cevap)
{
    ac({Kutu::Tur::Girdi, Icon::None, baslik, soru, varsayilan, 0, sahip},
       [c = std::move(cevap)](const Yanit& y) {
           if (c) c(y.metin);
       });
}

void Prompts::renkSec(QObject* sahip, int32_t renk,
                      std::function<void(std::optional<int32_t>)> cevap)
{
    ac({Kutu::Tur::Renk, Icon::None, {}, {}, {}, renk, sahip},
       [c = std::move(cevap)](const Yanit& y) {
           if (c) c(y.renk);
       });
}

void Prompts::dosyaSec(QObject* sahip, std::function<void(std::optional<QString>)> cevap)
{
    ac({Kutu::Tur::Dosya, Icon::None, {}, {}, {}, 0, sahip},
       [c = std::move(cevap)](const Yanit& y) {
           if (c) c(y.metin);
       });
}

void Prompts::uyari(const QString& metin)
{
    // No step is attached, so the Cevap given to goster has nothing to run.
    ac({Kutu::Tur::Uyari, Icon::None, {}, metin, {}, 0, nullptr}, {});
}

namespace
{

// A box that gives up its answer as the first step of its destruction, before its
// base classes hide it: a box destroyed with its window answers nothing.
template <class Box> class SahipliKutu final : public Box
{
public:
    template <class... A>
    explicit SahipliKutu(Prompts::Cevap cevap, A&&... a)
        : Box(std::forward<A>(a)...), cevap_(std::move(cevap))
    {
        // Deleted on close. When the owner goes first, the take-down hides the box and schedules
        // its deletion; the QPointer skips a box that is already gone.
        this->setAttribute(Qt::WA_DeleteOnClose);
        cevap_.kaldirirken([box = QPointer<QDialog>(this)] {
            if (!box) return;
            box->hide();
            box->deleteLater();
        });
    }
    ~SahipliKutu() override { cevap_.vazgec(); }

    const Prompts::Cevap& cevap() const { return cevap_; }

    // Opened without an event loop of its own: modal to its window, or to the whole
    // program when it has none, as the boxes were.
    void ac()
    {
        // open() returns at once and makes the box modal to its parent window.
        if (this->parentWidget()) {
            this->open();
        } else {
            this->setWindowModality(Qt::ApplicationModal);
            this->show();
        }
    }

private:
    Prompts::Cevap cevap_;
};

QMessageBox::Icon kutuSimgesi(Prompts::Icon icon)
{
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                                  QMessageBox::Critical, QMessageBox::NoIcon};
    // Indexed in the enum's order, which this array follows: Icon::Critical is 2 and gives
    // QMessageBox::Critical.
    return icons[int(icon)];
}

class MessageBoxPrompts final : public Prompts
{
protected:
    void goster(const Kutu& k, Cevap cevap) override
    {
        // A box belongs to its owner's window, which takes it along when it goes.
        QWidget* parent = qobject_cast<QWidget*>(k.sahip.data());
        switch (k.tur) {
        case Kutu::Tur::Uyari:
            uyarilarform::goster(k.metin);
            // The shared notice is answered at once, since nothing waits for it.
            cevap.kapandi();
            return;
        case Kutu::Tur::Mesaj:
        case Kutu::Tur::Soru: {
            const auto buttons = k.tur == Kutu::Tur::Soru
                                     ? QMessageBox::Yes | QMessageBox::No
                                     : QMessageBox::StandardButtons(QMessageBox::Ok);
            auto* box = new SahipliKutu<QMessageBox>(cevap, kutuSimgesi(k.simge), k.baslik, k.metin,
                                                     buttons, parent);
            box->setTextFormat(Qt::PlainText);
            QObject::connect(box, &QDialog::finished, box, [box] {
                // Anything but the Yes button, including closing the window without a button,
                // answers No.
                box->cevap().evet(box->standardButton(box->clickedButton()) == QMessageBox::Yes);
            });
            box->ac();
            return;
        }
        case Kutu::Tur::Girdi: {
            auto* box = new SahipliKutu<QInputDialog>(cevap, parent);
            box->setWindowTitle(k.baslik);
            box->setInputMode(QInputDialog::TextInput);
            box->setLabelText(k.metin);
            box->setTextValue(k.varsayilan);
            // The labels are set to plain text after their text is in place, so markup in the
            // prompt shows as it was typed.
            for (QLabel* l : box->findChildren<QLabel*>())
                l->setTextFormat(Qt::PlainText);
            QObject::connect(box, &QDialog::finished, box, [box](int result) {
                box->cevap().metin(result == QDialog::Accepted ? std::optional(box->textValue())
                                                               : std::nullopt);
            });
            box->ac();
            return;
        }
        case Kutu::Tur::Renk: {
            auto* box = new SahipliKutu<QColorDialog>(cevap, winColour(k.renk), parent);
            QObject::connect(box, &QDialog::finished, box, [box](int result) {
                const QColor c = box->selectedColor();
                // An invalid selected colour is treated like a cancel.
                box->cevap().renk(result == QDialog::Accepted && c.isValid()
                                      ? std::optional(winColourNumber(c))
                                      : std::nullopt);
            });
            box->ac();
            return;
        }
        case Kutu::Tur::Dosya: {
            auto* box = new SahipliKutu<QFileDialog>(cevap, parent);
            box->setFileMode(QFileDialog::ExistingFile);
            box->setAcceptMode(QFileDialog::AcceptOpen);
            QObject::connect(box, &QDialog::finished, box, [box](int result) {
                const QStringList files = box->selectedFiles();
                // Only the first selected path is given; an accepted dialog with no file selected
                // gives nothing.
                box->cevap().metin(result == QDialog::Accepted && !files.isEmpty()
                                       ? std::optional(files.first())
                                       : std::nullopt);
            });
            box->ac();
            return;
        }
        }
    }
};

Prompts* installed = nullptr;

} // namespace

Prompts& prompts()
{
    static MessageBoxPrompts boxes;
    // An installed set of prompts replaces the real boxes; installing nullptr falls back to the
    // static MessageBoxPrompts.
    return installed ? *installed : boxes;
}

void installPrompts(Prompts* p)
{
    installed = p;
}
