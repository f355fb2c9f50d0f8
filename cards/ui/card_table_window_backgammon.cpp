// Form24's backgammon members: the board frame's panel, made once per table and kept
// in the table's state, the router's three board messages, and what the panel reaches
// of the window (its flags, the top seat's name and points, "Sesi Kapat") and of the
// program (the send routine, the sounds, the dispatcher, the question box).
#include "backgammon/backgammon_panel.h"
#include "cards/ui/card_table_window.h"
#include "core/dispatcher.h"
#include "core/hall_link.h"
#include "core/sounds.h"
#include "widgets/prompts.h"
#include "widgets/rotated_label.h"

#include <QLabel>

namespace
{

constexpr uint32_t dugmeYuzu = 0x8000000F; // the system's button face
constexpr uint32_t sari = 65535;

// The panel's view of its card-table window: the table's state, which outlives the
// window, and the window itself while it is loaded.
class KartMasasiSahibi final : public backgammon::PanelHost
{
public:
    explicit KartMasasiSahibi(KartMasasiNesnesi& nesne) : d_(nesne.durum), nesne_(nesne) {}

    bool sirabende() const override { return d_.sirabende; }
    void setSirabende(bool on) override { d_.sirabende = on; }
    bool oyunbasladi() const override { return d_.oyundevam; }
    void setOyunbasladi(bool on) override { d_.oyundevam = on; }
    bool izleyicibayragi() const override { return d_.seyirci; }
    int benimkoltuk() const override { return d_.benimkoltuk; }
    int masaNumarasi() const override { return nesne_.masa(); }
    bool masada() const override
    {
        const Form24* w = pencere();
        return w && w->masada();
    }
    bool sesKapali() const override
    {
        const Form24* w = pencere();
        return w && w->sesKapali();
    }
    void gonder(const QString& text) override { Module1::gonder(text); }
    void sescal(int sound) override { sounds::sescal(sound); }
    void mesajisle(const QString& text) override { Module1::mesajisle(text); }
    void evetHayir(const QString& question, std::function<void(bool)> answer) override
    {
        // The window the user answers in: a close of the table takes the box along. The
        // acceptances give the game away, hence the stop sign.
        if (Form24* w = pencere())
            prompts().soru(w, Prompts::Icon::Critical, programTitle, question,
                           std::move(answer));
    }
    // The card-table window has no banner pane over the board.
    void bannerGizle() override {}
    void rakipSirasi(bool highlighted) override
    {
        if (Form24* w = pencere()) {
            RotatedLabel* top = w->oyuncu[2];
            top->setBackColor(highlighted ? uint32_t(w->BackColor) : dugmeYuzu);
            top->setForeColor(highlighted ? sari : 0);
        }
    }
    void rakipPuani(const QString& caption) override
    {
        if (Form24* w = pencere()) w->Label11[2]->setText(caption);
    }

private:
    Form24* pencere() const { return nesne_.yuklu(); }

    cards::KartMasasi& d_;
    KartMasasiNesnesi& nesne_;
};

} // namespace

backgammon::BackgammonPanel& Form24::tavlaPaneli()
{
    if (!d.tavla) {
        d.tavlaSahibi = std::make_unique<KartMasasiSahibi>(nesne_);
        d.tavla = std::make_unique<backgammon::BackgammonPanel>(*d.tavlaSahibi);
    }
    return *d.tavla;
}

void Form24::taslaridiz(const QString& metin)
{
    tavlaPaneli().taslaridiz(metin);
}

void Form24::zarbelirle(const QString& metin)
{
    tavlaPaneli().zarbelirle(metin);
}

void Form24::tavlapuan(const QString& metin)
{
    tavlaPaneli().tavlapuan(metin);
}
