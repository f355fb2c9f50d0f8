// Form25: the allowed games window.
#include "moderation/ui/allowed_games_window.h"

#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/step_failure.h"
#include "moderation/hall_settings.h"
#include "moderation/ui/staff_send.h"
#include "widgets/form_building.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

using forms::px;

namespace
{
// Holds the single Form25. Being a QPointer, it reads as null once the window is destroyed.
QPointer<Form25> theWindow;
} // namespace

Form25* Form25::instance(bool create)
{
    return forms::lobiPenceresi(theWindow, create);
}

Form25::Form25()
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Oynanabilecek Oyunlar"));
    setFixedSize(px(4215), px(4260));

    auto* cerceve = new QGroupBox(QStringLiteral("İzin Verilen Oyun Ayarları"), this);
    cerceve->setGeometry(px(60), px(60), px(4095), px(3600));
    const auto& yazilar = moderation::salonAyarYazilari();
    // Check1 holds 19 slots, so salonAyarBayraklari must not exceed 19. Index i also names the box
    // as Check1_i.
    for (int i = 0; i < moderation::salonAyarBayraklari; ++i) {
        auto* c = new QCheckBox(QString::fromUtf16(yazilar[size_t(i)]), cerceve);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // Two columns: the tables on the left with the first games, the rest right.
        const int sutun = i < 10 ? 0 : 1;
        // For example i = 12 goes to column 1, row 2, at x 2120 and y 810 twips.
        const int satir = i < 10 ? i : i - 10;
        c->setGeometry(px(120 + sutun * 2000), px(300 + satir * 255), px(1950), px(255));
        Check1[size_t(i)] = c;
    }
    const QString etiketler[] = {QStringLiteral("Giriş Puan Sınırı:"),
                                 QStringLiteral("Konuşma Puan Sınırı:")};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(etiketler[i], cerceve);
        l->setGeometry(px(120 + i * 2000), px(2900), px(1900), px(255));
        auto* t = new QLineEdit(QStringLiteral("0"), cerceve);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        t->setGeometry(px(120 + i * 2000), px(3180), px(1800), px(300));
        Text1[size_t(i)] = t;
    }
    Command1[0] = forms::diziDugmesi(this, QStringLiteral("Tamam"), 0, QRect(600, 3780, 1400, 375));
    Command1[1] = forms::diziDugmesi(this, QStringLiteral("İptal"), 1, QRect(2200, 3780, 1400, 375));
    // Clicks run inside guarded, so a failing step stops only that click's handler.
    for (int i = 0; i < 2; ++i)
        connect(Command1[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Command1_Click(i); }); });
}

// Reloads the checkboxes and limits from the last stored salonayarlari, dropping any unsent edits.
// It also takes the lobby's icon and colour.
void Form25::ayarlar()
{
    const moderation::SalonAyarlari a =
        moderation::salonAyarlariOku(Module1::state().salonayarlari);
    for (int i = 0; i < moderation::salonAyarBayraklari; ++i)
        Check1[size_t(i)]->setChecked(a.izin[size_t(i)]);
    Text1[0]->setText(a.girisSiniri);
    Text1[1]->setText(a.konusmaSiniri);
    if (QWidget* lobi = forms::lobi()) setWindowIcon(lobi->windowIcon());
    forms::lobiRengi(this);
}

void Form25::Command1_Click(int index)
{
    if (index == 1) {
        hide();
        return;
    }
    if (index != 0) return;
    // Empty limit boxes become "0" before anything else. They keep that "0" even when the send
    // below is skipped.
    for (QLineEdit* t : Text1)
        if (t->text().isEmpty()) t->setText(QStringLiteral("0"));
    // Without a connection the window stays open with its entries, so the user can try again.
    if (!moderation::ui::baglantiVar()) return;
    std::array<bool, moderation::salonAyarBayraklari> izin{};
    for (int i = 0; i < moderation::salonAyarBayraklari; ++i)
        izin[size_t(i)] = Check1[size_t(i)]->isChecked();
    Module1::gonder(moderation::salonAyarMesaji(izin, Text1[0]->text(), Text1[1]->text()));
    hide();
}

void Form25::showEvent(QShowEvent* event)
{
    // Not when the window system shows it again (a restore from the task bar).
    if (!event->spontaneous()) guarded([&] { ayarlar(); });
    QWidget::showEvent(event);
}

void Form25::closeEvent(QCloseEvent* event)
{
    // Ignoring the close keeps the window alive. The next showing then reloads the stored settings
    // through showEvent.
    event->ignore();
    hide();
}
