// Form11: the invitation pop-up.
#include "lobby/ui/invitation_window.h"

#include "core/hall_link.h"
#include "core/step_failure.h"
#include "widgets/form_building.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace
{
// The open pop-up, if any. The QPointer goes null when the widget is deleted, and closeEvent
// clears it earlier, as soon as the window closes.
QPointer<Form11> davetKutusu;
} // namespace

using forms::diziDugmesi;
using forms::lobiRengi;
using forms::px;
using forms::tekPencere;

Form11* Form11::instance(bool create)
{
    // Hands davetKutusu to forms::tekPencere along with `create`, so every caller gets the same
    // pop-up.
    return tekPencere(davetKutusu, create);
}

void Form11::unload()
{
    // Close rather than delete: WA_DeleteOnClose deletes the window later, and closeEvent forgets
    // it at once.
    if (davetKutusu) davetKutusu->close();
}

bool Form11::gosteriliyor()
{
    // False both when no pop-up exists and when one exists but is hidden.
    return davetKutusu && davetKutusu->isVisible();
}

// Tool, stay-on-top and no-focus flags, together with WA_ShowWithoutActivating, let an invitation
// appear over the lobby without taking keyboard focus from the window being typed in.
Form11::Form11()
    : QWidget(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Form11"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Davet"));
    setFixedSize(px(5400), px(1800));
    lobiRengi(this);

    Label1_0 = new QLabel(this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setTextFormat(Qt::PlainText); // nick and table name come from other users
    Label1_0->setAlignment(Qt::AlignCenter);
    Label1_0->setWordWrap(true);
    Label1_0->setGeometry(px(120), px(120), px(5160), px(900));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Label2 is never shown. It keeps the table text so that "Kabul Et" can send it back
    // unchanged.
    Label2->setTextFormat(Qt::PlainText);
    Label2->hide();

    const QStringList captions = {QStringLiteral("Kabul Et"), QStringLiteral("Reddet"),
                                  QStringLiteral("Davetleri Kapat")};
    for (int i = 0; i < 3; ++i) {
        // Left edges run 120, 1860 and 3600. Each button is 1620 wide, which leaves 120 between
        // neighbours.
        Command1[size_t(i)] = diziDugmesi(this, captions[i], i, QRect(120 + i * 1740, 1140, 1620, 375));
        connect(Command1[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Command1_Click(i); }); });
    }
}

void Form11::davetGoster(const QString& metin, const QString& masa)
{
    Label2->setText(masa);
    Label1_0->setText(metin);
    show();
}

void Form11::Command1_Click(int index)
{
    // Accepting sends "IKABUL " followed by the table text the invitation carried. Index 1
    // ("Reddet") sends nothing and only closes.
    if (index == 0) {
        Module1::gonder(QStringLiteral("IKABUL ") + Label2->text());
    } else if (index == 2) {
        // Turning invitations off tells the hall and then unticks the settings window's box
        // through the hook, if one was installed.
        Module1::gonder(QStringLiteral("davet 1"));
        if (davetlerKapandi) guarded([] { davetlerKapandi(); });
    } else if (index != 1) {
        // An index outside 0..2 leaves the pop-up open.
        return;
    }
    close();
}

void Form11::closeEvent(QCloseEvent* event)
{
    // Cleared only while the pointer still names this window, so a newer pop-up built meanwhile is
    // not forgotten.
    if (davetKutusu == this) davetKutusu.clear();
    QWidget::closeEvent(event);
}
