// Form22: the hall details window.
#include "moderation/ui/hall_detail_window.h"

#include "moderation/hall_settings.h"
#include "widgets/form_building.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>

using forms::px;

namespace
{
// Guarded pointer to the single details window. It turns null by itself when the window is
// deleted, and closeEvent clears it even earlier, so instance() never hands out a window that is
// closing.
QPointer<Form22> theWindow;
} // namespace

Form22* Form22::instance(bool create)
{
    return forms::lobiPenceresi(theWindow, create);
}

Form22::Form22()
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form22"));
    // Closing deletes the window. Any text appended by detay is lost with it, and a later window
    // starts with an empty box.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Salon detay"));
    setFixedSize(px(4800), px(3015));
    if (QWidget* lobi = forms::lobi()) setWindowIcon(lobi->windowIcon());
    forms::lobiRengi(this);

    auto* baslik = new QLabel(QStringLiteral("Salon bilgi"), this);
    baslik->setGeometry(px(120), px(60), px(4575), px(240));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(120), px(300), px(4575), px(1935));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setBold(true);
    Text1->setFont(tahoma);
    FlatButton1[0] = forms::diziDugmesi(this, QStringLiteral("Tamam"), 0, QRect(840, 2400, 1455, 375),
                                      "FlatButton1");
    FlatButton1[1] = forms::diziDugmesi(this, QStringLiteral("İptal"), 1,
                                      QRect(2520, 2400, 1455, 375), "FlatButton1");
    for (QPushButton* b : FlatButton1)
        connect(b, &QPushButton::clicked, this, &QWidget::close);
}

void Form22::detay(const QString& s1)
{
    QString metin = moderation::salonDetayMetni(s1);
    // An empty text from salonDetayMetni leaves the box exactly as it was, with no line feed
    // added.
    if (metin.isEmpty()) return;
    // The box breaks lines at each line feed.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Inserting through a cursor moved to End appends after what earlier calls wrote. setPlainText
    // would replace it, so successive parts would not accumulate.
    QTextCursor c = Text1->textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(metin);
}

void Form22::closeEvent(QCloseEvent* event)
{
    // The comparison keeps a window that is no longer the registered one from clearing the pointer
    // to its successor.
    if (theWindow == this) theWindow.clear();
    QWidget::closeEvent(event);
}
