#pragma once

// HtmlPane: a chat pane. It keeps its body's HTML as a string (what logs save and
// what the length limit cuts) and renders by appending to the shown document. It
// runs no script, follows no link, and loads pictures only from the web host; GIF
// pictures with several frames move. Its own menu "Mesajbolumu" copies the selection
// or selects everything; a double-click reports the word it selected.
//
// Memory stays with what the pane shows: a cleared document is freed, and when a
// pane that cuts its body has gathered many more text formats than its lines use (the
// cut drops lines, never their formats, nor the object each picture gets) its
// document is built again from the body.

#include "chat/chat_lines.h"

#include <QHash>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <chrono>
#include <deque>

class QMenu;
class QMovie;

class HtmlPane : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlPane(QWidget* parent = nullptr);
    ~HtmlPane() override;

    // The body's HTML as written (body.innerHTML).
    const QString& bodyHtml() const { return body_; }
    // Appends HTML at the body's end; with a limit, then cuts as cut() does, in the
    // same edit of the shown document.
    void appendHtml(const QString& html, qsizetype limit = -1);
    // Replaces the whole body.
    void setBodyHtml(const QString& html);
    // Empties the body.
    void clearBody();
    // Cuts the body back to at most `limit` characters, starting right behind a
    // tag's end (chat::kesimNoktasi). Returns whether anything was cut.
    bool cut(qsizetype limit = chat::panelSiniri);

    // The body's background picture (the web host's pattern pictures).
    void setBackground(const QUrl& url);
    QUrl background() const { return background_; }

    void scrollToBottom();

    // A pane that renders in batches: the body changes at once, the shown document
    // catches up as the event loop turns (a few milliseconds of rendering a turn; all
    // at once on flush()), with only the pieces that the cut has left; a burst of
    // lines then costs one render of what stays.
    void setBatchedRendering(bool on);
    // The longest a batched pane renders in one turn of the event loop; zero renders
    // one piece a turn.
    static constexpr std::chrono::milliseconds defaultFlushBudget{4};
    void setFlushBudget(std::chrono::microseconds budget) { flushBudget_ = budget; }
    // Brings the shown document up to date with the body now.
    void flush();
    // Builds the shown document again from the body, piece by piece.
    void rebuild();
    // The shown document's text formats (tests), and the fewest it may gather before
    // a rebuild: twice what it held after the last rebuild, and no fewer than this.
    int formatCount() const;
    void setFormatFloor(int floor);

    // The pane right-clicked last, in any window (aktifwebalani), and the menu's two
    // commands acting on it.
    static HtmlPane* aktifwebalani();
    static void globalwebalani(HtmlPane* pane);
    static void copymesaj_Click();
    static void selectallitem_Click();
    // The menu as it pops up (objectName "Mesajbolumu").
    static QMenu* mesajbolumu();
    // Makes `menu` (the lobby window's Mesajbolumu) the one every pane pops up, with
    // the two commands as its items.
    static void mesajbolumuKur(QMenu* menu);

    // Animated pictures now moving in this pane (tests).
    int movingPictures() const;

signals:
    // The word that a double-click selected.
    void wordDoubleClicked(const QString& word);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Renders one appended piece that ends at `bodyEnd` in the body.
    void render(const QString& html, qsizetype bodyEnd);
    // Drops from the shown document the pieces that the body no longer holds.
    void trimDocument();
    void queueFlush();
    void catchUp(std::chrono::nanoseconds budget);
    void newDocument();
    void rebuildIfFormatsPiledUp();
    void pictureArrived(const QUrl& url);
    void startMovie(const QUrl& url, const QByteArray& bytes);
    void applyBackground();
    void stopMovies();

    // Where each appended piece ends, in the body (counted from the first character
    // ever written) and in the shown document: a cut drops the pieces that lie
    // wholly before it from the document without parsing the rest again.
    struct Piece {
        qsizetype bodyEnd;
        int docEnd;
    };
    // A piece appended while rendering is batched, not yet in the shown document.
    struct Unrendered {
        QString html;
        qsizetype bodyEnd;
    };
    QString body_;
    qsizetype bodyBase_ = 0;
    std::deque<Piece> pieces_;
    std::deque<Unrendered> unrendered_;
    bool batched_ = false;
    std::chrono::microseconds flushBudget_ = defaultFlushBudget;
    bool flushQueued_ = false;
    bool scrollPending_ = false;
    int formatFloor_ = 256;
    int rendersSinceCheck_ = 0;
    int formatCeiling_ = 256;
    QUrl background_;
    QHash<QUrl, QMovie*> movies_;
    int cutsSinceSweep_ = 0;
    QSet<QUrl> waiting_;
};
