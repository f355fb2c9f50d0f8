// Form27: the bot management page window.
#include "moderation/ui/bot_page_window.h"

#include "widgets/form_building.h"
#include "widgets/web_pane.h"

#include <QPointer>

using forms::px;

namespace
{
// Cleared in closeEvent, so instance() builds a fresh window after each close.
QPointer<Form27> theWindow;
} // namespace

Form27* Form27::instance(bool create)
{
    return forms::lobiPenceresi(theWindow, create);
}

Form27::Form27()
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form27"));
    // Closing destroys the window, so every new window loads the bot page again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Salon Bot İşlemleri"));
    setFixedSize(px(5880), px(5475));
    // The pane shows no browser menu of its own.
    WebBrowser1 = new WebPane(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // The pane fills the whole fixed client area.
    WebBrowser1->setGeometry(rect());
    WebBrowser1->navigate(QStringLiteral("/botyonetim.php"));
}

void Form27::closeEvent(QCloseEvent* event)
{
    // Clears only when the held pointer is this window, so a newer window stays registered.
    if (theWindow == this) theWindow.clear();
    QWidget::closeEvent(event);
}
