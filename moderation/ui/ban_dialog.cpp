// Form15's ban frame: the ban dialog "Oyuncu Banlama" of banlamaformlari(0).
#include "core/connection_state.h"
#include "core/dispatcher.h"
#include "core/hall_link.h"
#include "core/step_failure.h"
#include "lobby/user_table.h"
#include "moderation/ban_rules.h"
#include "moderation/ui/invite_list_window.h"
#include "moderation/ui/staff_send.h"
#include "widgets/form_building.h"
#include "widgets/prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

using forms::px;

namespace
{

using forms::twips;

// Plain text format keeps a nick containing markup from being rendered, because these labels show
// user nicks.
QLabel* etiket(QWidget* parent, const char* name, const QString& text, QRect r)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(r);
    return l;
}

} // namespace

// Builds the ban frame hidden; banCercevesiniGoster shows it later. Text3 and Label5 are hidden
// holders: the reason's hours and the ban kind, both handed to banemri.
void Form15::banCercevesiniKur()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(0, 0, px(4200), px(5400));
    Frame1->hide();

    Label1_1 = etiket(Frame1, "Label1_1", QStringLiteral("İşlem :"), twips(120, 120, 3960, 600));
    Label1_1->setWordWrap(true);
    Label4 = etiket(Frame1, "Label4", QStringLiteral("Nick :"), twips(120, 860, 1000, 300));
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twips(1200, 840, 2880, 315));
    etiket(Frame1, "Label2_0", QStringLiteral("Sebep :"), twips(120, 1280, 1000, 300));
    Text1 = new QLineEdit(QStringLiteral("Sebep Yazın"), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(1200, 1260, 2880, 315));
    auto* ipucu =
        etiket(Frame1, "Label2_1", QStringLiteral("Ban Süresini Belirlemek İçin Bir Sebep Seçin"),
               twips(120, 1740, 3960, 300));
    ipucu->setWordWrap(true);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twips(120, 2100, 3960, 315));
    for (const moderation::BanSebebi& s : moderation::banSebepleri())
        Combo1->addItem(QString::fromUtf16(s.sebep));
    // Starts with no reason chosen. Flatbutton1_Click refuses to send while the index is still -1.
    Combo1->setCurrentIndex(-1);
    Check1 = new QCheckBox(QStringLiteral("Ağırlaştırılmış Ban"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twips(120, 2580, 3960, 315));
    Text3 = new QLineEdit(QStringLiteral("0"), Frame1);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->hide();
    // The ban kind: "2" for an online ban through banKoy, "1" for an offline ban through
    // offlineBanKoy.
    Label5 = etiket(Frame1, "Label5", QStringLiteral("1"), QRect());
    Label5->hide();
    Flatbutton1[0] = forms::diziDugmesi(Frame1, QStringLiteral("Banla"), 0,
                                      QRect(120, 4820, 1900, 400), "Flatbutton1");
    Flatbutton1[1] = forms::diziDugmesi(Frame1, QStringLiteral("İptal"), 1,
                                      QRect(2180, 4820, 1900, 400), "Flatbutton1");
    for (int i = 0; i < 2; ++i)
        connect(Flatbutton1[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Flatbutton1_Click(i); }); });
    // Every pick runs the handler, the reason already shown included: picking it
    // again refills the reason and hours that the user may have edited.
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        // The index check skips activations that report no row.
        if (index >= 0) guarded([&] { Combo1_Click(); });
    });
}

// Shows the window before the frame and hides Frame2, so only the ban frame is visible under the
// given title.
void Form15::banCercevesiniGoster(const QString& baslik)
{
    show();
    raise();
    forms::lobiRengi(this);
    forms::lobiRengi(Frame1);
    Frame1->show();
    Frame2->hide();
    setWindowTitle(baslik);
}

Form15* Form15::banKoy(const QString& islemnick)
{
    Form15* w = banPenceresi();
    w->banCercevesiniGoster(QStringLiteral("Oyuncu Banlama"));
    // Kind "2" and the target nick are both set before the user acts. The reason and hours stay as
    // the frame left them.
    w->Label5->setText(QStringLiteral("2"));
    w->Text2->setText(islemnick);
    w->Label1_1->setText(islemnick +
                         QStringLiteral(" Oyuncusu Sistemden Atılacak Ve Banlanacaktır."));
    w->Label1_1->show();
    return w;
}

Form15* Form15::offlineBanKoy()
{
    Form15* w = banPenceresi();
    w->banCercevesiniGoster(QStringLiteral("Offline Oyuncu Banlama"));
    w->Label4->show();
    // Text2 is not set here, so the nick to ban is typed by the user.
    w->Label5->setText(QStringLiteral("1"));
    w->Label1_1->hide();
    return w;
}

void Form15::Combo1_Click()
{
    const int i = Combo1->currentIndex();
    const auto& sebepler = moderation::banSebepleri();
    // The bounds check guards against an index outside the reason table. When valid, the picked
    // reason sets both the hidden hours and the reason text.
    if (i < 0 || i >= int(sebepler.size())) return;
    Text3->setText(QString::number(sebepler[size_t(i)].saat));
    Text1->setText(moderation::sebepMetni(QString::fromUtf16(sebepler[size_t(i)].sebep)));
}

// Checks run in order: reason, nick, the offline-ban rule, then connection. Each failure returns
// and leaves the window open with its entries. A banemri result of nothing still closes the
// window.
void Form15::Flatbutton1_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    if (index != 0) return;
    if (Combo1->currentIndex() == -1) {
        prompts().mesaj(this, Prompts::Icon::Critical, programTitle,
                        QStringLiteral("Bir Sebep Seçin"));
        return;
    }
    const QString nick = Text2->text();
    // A ban needs somebody to ban.
    if (nick.isEmpty()) {
        prompts().mesaj(this, Prompts::Icon::Critical, programTitle,
                        QStringLiteral("Bir Nick Yazın"));
        return;
    }
    // Lower staff ban offline only nicks they saw in the hall; an own level that is
    // not known counts as the lowest.
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    // The own level is field 3 of the own nick's row. Without a user table it becomes an empty
    // string.
    const QString ownSeviye =
        kullanicilar ? kullanicilar->onlineuserozellik2(Module1::state().benimnick, 3) : QString();
    // True only when the nick is among the nicks seen entering the hall. Without a user table it
    // is false.
    const bool girdi =
        kullanicilar && moderation::offlinebanoyuncu(kullanicilar->girennickler(), nick);
    if (moderation::offlineBanEngeli(ownSeviye, girdi)) {
        Module1::mesajisle(moderation::offlineBanUyarisi(nick));
        return;
    }
    if (!moderation::ui::baglantiVar()) return;
    // The id is looked up only now, for the nick typed into Text2.
    if (const auto m = moderation::banemri(Label5->text(), moderation::ui::kullaniciId(nick), nick,
                                           Text1->text(), Check1->isChecked(), Text3->text()))
        Module1::gonder(*m);
    close();
}
