// Form14: the welcome bot and points corrector window.
#include "moderation/ui/bot_window.h"

#include "core/step_failure.h"
#include "widgets/form_building.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using forms::px;

namespace
{
// Holds the single Form14, or null after a close or unload.
QPointer<Form14> theWindow;

// A wrapped, plain-text hint label drawn in dark red.
QLabel* kirmiziYazi(QWidget* parent, const QString& text, QRect r)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setGeometry(r);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    l->setPalette(p);
    return l;
}
} // namespace

Form14* Form14::instance(bool create)
{
    return forms::lobiPenceresi(theWindow, create);
}

void Form14::unload()
{
    // Deleting through data() is a no-op when no window exists. The QPointer clears itself when
    // the window is destroyed.
    delete theWindow.data();
}

Form14::Form14() : QWidget(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form14"));
    // The close box destroys the window, and with it the greeting and both switches. The next
    // instance() starts again from the design texts.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Oyuncu Karşılama Botu"));
    setFixedSize(px(6390), px(3735));
    forms::lobiRengi(this);

    auto* karsilama = new QGroupBox(QStringLiteral("Karşılama Botu"), this);
    karsilama->setGeometry(px(120), px(60), px(6150), px(1800));
    // The design greeting. Text2 keeps the "NICK" placeholder as typed.
    Text2 = new QLineEdit(QStringLiteral("NICK hoş geldiniz"), karsilama);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(400);
    Text2->setGeometry(px(120), px(300), px(5900), px(315));
    Check1 = new QCheckBox(QStringLiteral("Karşılama Botunu Çalıştır"), karsilama);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(px(120), px(700), px(5900), px(300));
    kirmiziYazi(karsilama,
                QStringLiteral("Mesajdaki NICK yerine salona giren oyuncunun nicki yazılır. "
                               "Örnek: \"NICK hoş geldiniz\" → \"Ali hoş geldiniz\""),
                QRect(px(120), px(1050), px(5900), px(650)));

    auto* duzeltici = new QGroupBox(QStringLiteral("Otomatik Puan Düzeltici"), this);
    duzeltici->setGeometry(px(120), px(1920), px(6150), px(1300));
    Check2 = new QCheckBox(QStringLiteral("Puan Düzelticiyi Çalıştır"), duzeltici);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(px(120), px(300), px(5900), px(300));
    kirmiziYazi(duzeltici,
                QStringLiteral("Sisteme Giren ve Masada Puan Kaybedip 1500 Puanın Altına Düşen "
                               "Oyuncuların Puanını Otomatik Olarak 1500 Yapar."),
                QRect(px(120), px(650), px(5900), px(600)));

    Command1_1 = forms::diziDugmesi(this, QStringLiteral("Kapat"), 1, QRect(4800, 3280, 1470, 360));
    // "Kapat" only hides the window, so the greeting and both switches keep their values for the
    // readers. Only the close box or unload resets them.
    connect(Command1_1, &QPushButton::clicked, this, &QWidget::hide);
}

void Form14::closeEvent(QCloseEvent* event)
{
    // Clears only when the held pointer is this window.
    if (theWindow == this) theWindow.clear();
    QWidget::closeEvent(event);
}
