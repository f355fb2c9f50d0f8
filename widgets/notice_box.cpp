// uyarilarform, the shared notice window.
#include "widgets/notice_box.h"
#include "widgets/form_building.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace
{

uyarilarform* shared = nullptr;

using forms::px;

} // namespace

uyarilarform::uyarilarform()
{
    setObjectName(QStringLiteral("uyarilarform"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Above the other windows, out of the task bar, never taking the focus from the
    // window the player is using.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Uyarı !"));
    setFixedSize(px(5820), px(780));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    Label1->setFont(font);
    Label1->setGeometry(0, 0, px(5775), px(495));

    Command1 = new QPushButton(QStringLiteral("Tamam"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry((width() - px(975)) / 2, px(495), px(975), px(255));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // In the middle of the screen, once, when it is created.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

uyarilarform::~uyarilarform()
{
    if (shared == this) shared = nullptr;
}

uyarilarform* uyarilarform::goster(const QString& text)
{
    if (!shared) shared = new uyarilarform;
    shared->Label1->setText(text);
    shared->show();
    shared->raise();
    return shared;
}

uyarilarform* uyarilarform::acik()
{
    return shared;
}
