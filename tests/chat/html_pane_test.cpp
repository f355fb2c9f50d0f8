#include "chat/chat_lines.h"
#include "core/connection_state.h"
#include "support/qt_printers.h"
#include "widgets/html_pane.h"
#include "widgets/remote_pictures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace
{

TEST(HtmlPane, BodyStringAndShownDocumentStayTogether)
{
    HtmlPane pane;
    pane.appendHtml(QStringLiteral("<b>bir</b><br>"));
    pane.appendHtml(QStringLiteral("<font color=red>iki<br></font>"));
    EXPECT_EQ(pane.bodyHtml(), QStringLiteral("<b>bir</b><br><font color=red>iki<br></font>"));
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("bir\niki\n"));

    // Cutting drops whole pieces from the shown document; the body begins behind a
    // tag's end.
    const QString last = QStringLiteral("<font size=2>satır 399 uzun bir yazı</font><br>");
    for (int i = 0; i < 400; ++i)
        pane.appendHtml(QStringLiteral("<font size=2>satır %1 uzun bir yazı</font><br>").arg(i),
                        chat::panelSiniri);
    EXPECT_LE(pane.bodyHtml().size(), chat::panelSiniri);
    EXPECT_TRUE(pane.bodyHtml().endsWith(last));
    const QString shown = pane.toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("satır ")));
    EXPECT_TRUE(shown.contains(QStringLiteral("satır 399 ")));
    EXPECT_LT(shown.count(u'\n'), 400);
    EXPECT_FALSE(pane.cut());

    pane.clearBody();
    EXPECT_TRUE(pane.bodyHtml().isEmpty());
    EXPECT_TRUE(pane.toPlainText().isEmpty());
}

TEST(HtmlPane, RunsNothingAndLoadsNothingFromElsewhere)
{
    Module1::state().websunucusu = QStringLiteral("web.test");
    HtmlPane pane;
    pane.appendHtml(QStringLiteral("<script>alert(1)</script><a href=\"file:///etc\">x</a>"
                                   "<img src=\"file:///etc/hostname\"><img src=\"qrc:/a.png\">"));
    EXPECT_FALSE(pane.openLinks());
    EXPECT_EQ(pane.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("x"));
    // Refused pictures are a blank stand-in, never read from disk.
    const QImage img = pane.document()
                           ->resource(QTextDocument::ImageResource, QUrl("file:///etc/hostname"))
                           .value<QImage>();
    EXPECT_EQ(img.size(), QSize(1, 1));
    EXPECT_TRUE(pane.document()
                    ->resource(QTextDocument::StyleSheetResource, QUrl("file:///etc/hostname"))
                    .toByteArray()
                    .isEmpty());
    Module1::state() = Module1::ConnectionState{};
}

TEST(HtmlPane, MenuActsOnThePaneRightClickedLast)
{
    HtmlPane a, b;
    a.appendHtml(QStringLiteral("birinci"));
    b.appendHtml(QStringLiteral("ikinci"));
    QMenu* menu = HtmlPane::mesajbolumu();
    EXPECT_EQ(menu->objectName(), QStringLiteral("Mesajbolumu"));
    QAction* all = menu->findChild<QAction*>(QStringLiteral("selectallitem"));
    QAction* copy = menu->findChild<QAction*>(QStringLiteral("copymesaj"));
    ASSERT_TRUE(all && copy);
    EXPECT_EQ(all->text(), QStringLiteral("Tümünü Seç"));
    EXPECT_EQ(copy->text(), QStringLiteral("Seçili Olanı Kopyala"));

    HtmlPane::globalwebalani(&b);
    all->trigger();
    EXPECT_FALSE(a.textCursor().hasSelection());
    EXPECT_EQ(b.textCursor().selectedText(), QStringLiteral("ikinci"));
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ikinci"));

    // With the pane gone the commands do nothing.
    {
        HtmlPane gone;
        HtmlPane::globalwebalani(&gone);
    }
    all->trigger();
    copy->trigger();
}

} // namespace
