#include "chat/chat_lines.h"
#include "core/connection_state.h"
#include "support/qt_printers.h"
#include "widgets/html_pane.h"
#include "widgets/remote_pictures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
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

// A pane that renders in batches shows, once it catches up, what a pane that renders
// every line shows, and its body is the same at every moment.
TEST(HtmlPane, BatchedRenderingShowsWhatLineByLineShows)
{
    HtmlPane each, batched;
    batched.setBatchedRendering(true);
    // One piece a turn of the event loop: how far the pane has caught up depends on
    // the turns, never on how fast this machine renders.
    batched.setFlushBudget(std::chrono::microseconds(0));
    for (int i = 0; i < 500; ++i) {
        const QString line =
            QStringLiteral("<font color=#%1 size=2>satır %2 uzun bir yazı</font><br>")
                .arg(i % 7 * 111111, 6, 10, QChar(u'0'))
                .arg(i);
        each.appendHtml(line, chat::panelSiniri);
        batched.appendHtml(line, chat::panelSiniri);
        ASSERT_EQ(batched.bodyHtml(), each.bodyHtml()) << i;
        if (i == 250) {
            // Half-way, the shown document has not been touched since the last flush.
            EXPECT_TRUE(batched.toPlainText().isEmpty());
            batched.flush();
            EXPECT_EQ(batched.toPlainText(), each.toPlainText());
        }
    }
    // The event loop turning catches it up a piece at a time: the lines that came
    // after the flush (249 at the most, fewer if the cut passed some) are never shown
    // all in one turn, and never take more turns than there are of them.
    const QString shown = each.toPlainText();
    int turns = 0;
    while (batched.toPlainText() != shown && turns < 1000) {
        QCoreApplication::processEvents();
        ++turns;
    }
    EXPECT_EQ(batched.toPlainText(), shown);
    EXPECT_GT(turns, 1);
    EXPECT_LE(turns, 249);
}

// When formats pile up, the document is built again from the body: the body stays
// as it was, the shown text is the body's own, and the old document is freed.
TEST(HtmlPane, RebuildKeepsTheBodyAndFreesTheOldDocument)
{
    HtmlPane pane;
    pane.setFormatFloor(40);
    QPointer<QTextDocument> first = pane.document();
    QString lastBody;
    for (int i = 0; i < 400; ++i) {
        // Every line its own colour: formats the cut never gives back.
        pane.appendHtml(QStringLiteral("<font color=#%1>satır %2</font><br>")
                            .arg(i * 40503 % 0xFFFFFF, 6, 16, QChar(u'0'))
                            .arg(i),
                        2000);
    }
    EXPECT_TRUE(first.isNull()); // rebuilt at least once, the first document freed
    EXPECT_LE(pane.formatCount(), 200);
    EXPECT_TRUE(pane.bodyHtml().endsWith(QStringLiteral("satır 399</font><br>")));
    lastBody = pane.bodyHtml();
    pane.rebuild();
    EXPECT_EQ(pane.bodyHtml(), lastBody);
    // The shown text: the body's lines, the first possibly begun inside an older line.
    QTextDocument fresh;
    fresh.setHtml(lastBody);
    EXPECT_EQ(pane.toPlainText().remove(QChar::LineSeparator).remove(u'\n'),
              fresh.toPlainText().remove(QChar::LineSeparator).remove(u'\n'));

    // A clear frees its document too.
    QPointer<QTextDocument> before = pane.document();
    pane.clearBody();
    EXPECT_TRUE(before.isNull());
    EXPECT_TRUE(pane.toPlainText().isEmpty());
}

} // namespace
