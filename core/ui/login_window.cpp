// Form7, the login window.
#include "core/ui/login_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

Form7::Form7(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form7"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    // Plain text, so a status containing "<" or "&" shows exactly as written.
    Label5->setTextFormat(Qt::PlainText);
    for (int i = 0; i < 2; ++i) {
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    }
    Command1 = new QPushButton(QStringLiteral("Bağlan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Timer4 = new QTimer(this);
    // Timer4 fires once, 10 s after it is started, while Timer5 repeats every 60 s; neither is
    // started here.
    Timer4->setSingleShot(true);
    Timer4->setInterval(10000);
    Timer5 = new QTimer(this);
    Timer5->setInterval(60000);
}

void Form7::durum(const QString& text)
{
    Label5->setText(text);
    // Shows the label as well, in case it was hidden earlier.
    Label5->setVisible(true);
}

Form7* loginWindow()
{
    // Built on the first call; every later call returns the same window.
    static Form7* w = new Form7;
    return w;
}
