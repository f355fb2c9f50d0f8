#include "widgets/html_pane.h"

#include "chat/web_address.h"
#include "core/connection_state.h"
#include "widgets/remote_pictures.h"

#include <QAction>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QImageReader>
#include <QMenu>
#include <QMovie>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace
{

// Counting the document's formats copies them all: done once in so many appends.
constexpr int kFormatCheckEvery = 32;

QPointer<HtmlPane>& aktif()
{
    static QPointer<HtmlPane> pane;
    return pane;
}

// What a picture shows until it arrives, and in place of one that may not be
// loaded: never empty, so the document does not go looking for a local file.
const QImage& yerTutucu()
{
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        return img;
    }();
    return image;
}

bool hareketliMi(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.supportsAnimation() && reader.imageCount() > 1;
}

} // namespace

HtmlPane::HtmlPane(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    newDocument();
    connect(&RemotePictures::instance(), &RemotePictures::arrived, this, &HtmlPane::pictureArrived);
}

HtmlPane::~HtmlPane()
{
    stopMovies();
}

int HtmlPane::movingPictures() const
{
    int n = 0;
    for (const QMovie* movie : movies_)
        n += movie->state() == QMovie::Running;
    return n;
}

void HtmlPane::newDocument()
{
    // The editor frees only documents it made itself: the one replaced here is ours
    // to free, with its formats and pictures.
    QPointer<QTextDocument> old = document();
    auto* doc = new QTextDocument(this);
    doc->setUndoRedoEnabled(false);
    setDocument(doc);
    if (old && old->parent() == this) delete old;
    pieces_.clear();
}

void HtmlPane::appendHtml(const QString& html, qsizetype limit)
{
    body_ += html;
    const qsizetype end = bodyBase_ + body_.size();
    // A line that shows a moving picture again wakes it.
    for (auto it = movies_.cbegin(); it != movies_.cend(); ++it)
        if (it.value()->state() == QMovie::Paused && html.contains(it.key().toString()))
            it.value()->setPaused(false);
    if (batched_) {
        unrendered_.push_back({html, end});
        queueFlush();
    } else {
        render(html, end);
    }
    if (limit >= 0) cut(limit);
    if (!batched_ && ++rendersSinceCheck_ >= kFormatCheckEvery) rebuildIfFormatsPiledUp();
}

void HtmlPane::setBodyHtml(const QString& html)
{
    clearBody();
    appendHtml(html);
}

void HtmlPane::clearBody()
{
    body_.clear();
    bodyBase_ = 0;
    unrendered_.clear();
    waiting_.clear();
    stopMovies();
    // A fresh document: nothing of the old one's pictures or formats carries over.
    newDocument();
    formatCeiling_ = formatFloor_;
}

void HtmlPane::setBatchedRendering(bool on)
{
    if (!on) flush();
    batched_ = on;
}

void HtmlPane::queueFlush()
{
    if (flushQueued_) return;
    flushQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        if (flushQueued_) catchUp(flushBudget_);
    });
}

void HtmlPane::flush()
{
    catchUp(std::chrono::nanoseconds::max());
}

void HtmlPane::catchUp(std::chrono::nanoseconds budget)
{
    flushQueued_ = false;
    trimDocument();
    // Only what the cut has left is rendered, each piece whole, as it would have been
    // had it been rendered when it came; in order, and for no longer than the budget
    // in one go: the rest at the next turn of the event loop.
    QElapsedTimer clock;
    clock.start();
    bool rendered = false;
    while (!unrendered_.empty()) {
        if (rendered && std::chrono::nanoseconds(clock.nsecsElapsed()) >= budget) {
            queueFlush();
            return;
        }
        const Unrendered piece = std::move(unrendered_.front());
        unrendered_.pop_front();
        render(piece.html, piece.bodyEnd);
        rendered = true;
    }
    if (rendered) rebuildIfFormatsPiledUp();
    if (scrollPending_) {
        scrollPending_ = false;
        scrollToBottom();
    }
}

void HtmlPane::render(const QString& html, qsizetype bodyEnd)
{
    QTextDocument* doc = document();
    QTextCursor c(doc);
    // One edit for the whole piece: its layout runs once, at the end. The cut is an
    // edit of its own, so that neither spans the whole document.
    c.beginEditBlock();
    const int start = doc->characterCount() - 1;
    c.setPosition(start);
    c.insertHtml(html);
    // "<br>" comes in as a line separator inside one paragraph; a paragraph of its
    // own for every line keeps each append's layout to the new lines.
    for (QTextBlock b = doc->findBlock(start); b.isValid();) {
        const int i = int(b.text().indexOf(QChar::LineSeparator));
        if (i < 0) {
            b = b.next();
            continue;
        }
        QTextCursor x(doc);
        x.setPosition(b.position() + i);
        x.setPosition(b.position() + i + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat cf = x.charFormat();
        const QTextBlockFormat bf = b.blockFormat();
        x.removeSelectedText();
        x.insertBlock(bf, cf);
        b = x.block();
    }
    pieces_.push_back({bodyEnd, doc->characterCount() - 1});
    c.endEditBlock();
}

void HtmlPane::trimDocument()
{
    int drop = 0;
    while (!pieces_.empty() && pieces_.front().bodyEnd <= bodyBase_) {
        drop = pieces_.front().docEnd;
        pieces_.pop_front();
    }
    if (drop <= 0) return;
    QTextCursor c(document());
    c.beginEditBlock();
    c.setPosition(0);
    c.setPosition(drop, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.endEditBlock();
    for (Piece& piece : pieces_)
        piece.docEnd -= drop;
}

bool HtmlPane::cut(qsizetype limit)
{
    const qsizetype p = chat::kesimNoktasi(body_, limit);
    if (p == 0) return false;
    body_.remove(0, p);
    bodyBase_ += p;
    // Pieces waiting to be rendered that the cut has passed are never rendered.
    while (!unrendered_.empty() && unrendered_.front().bodyEnd <= bodyBase_)
        unrendered_.pop_front();
    if (!flushQueued_) trimDocument();
    // Now and then, pause the moving pictures that no line shows any more.
    if (!movies_.isEmpty() && ++cutsSinceSweep_ >= 64) {
        cutsSinceSweep_ = 0;
        for (auto it = movies_.cbegin(); it != movies_.cend(); ++it)
            if (!body_.contains(it.key().toString())) it.value()->setPaused(true);
    }
    return true;
}

int HtmlPane::formatCount() const
{
    return int(document()->allFormats().size());
}

void HtmlPane::setFormatFloor(int floor)
{
    formatFloor_ = floor;
    formatCeiling_ = std::max(floor, 2 * formatCount());
}

void HtmlPane::rebuildIfFormatsPiledUp()
{
    rendersSinceCheck_ = 0;
    // Only a cut leaves formats behind: a pane that keeps every line needs them all.
    if (bodyBase_ > 0 && formatCount() > formatCeiling_) rebuild();
}

void HtmlPane::rebuild()
{
    // Each piece that the document shows is rendered again from the body; the first
    // begins where the cut left the body, as the body itself does.
    flushQueued_ = false;
    trimDocument();
    std::vector<qsizetype> ends;
    ends.reserve(pieces_.size() + unrendered_.size());
    for (const Piece& piece : pieces_)
        ends.push_back(piece.bodyEnd);
    for (const Unrendered& piece : unrendered_)
        ends.push_back(piece.bodyEnd);
    unrendered_.clear();
    QScrollBar* bar = verticalScrollBar();
    const bool atBottom = bar->value() >= bar->maximum();
    newDocument();
    qsizetype from = bodyBase_;
    for (const qsizetype end : ends) {
        render(body_.mid(from - bodyBase_, end - from), end);
        from = end;
    }
    formatCeiling_ = std::max(formatFloor_, 2 * formatCount());
    if (atBottom || scrollPending_) scrollToBottom();
}

void HtmlPane::setBackground(const QUrl& url)
{
    background_ = url;
    applyBackground();
}

void HtmlPane::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    applyBackground();
}

void HtmlPane::applyBackground()
{
    // Fetched once the pane is on screen: a pane never shown asks for nothing.
    if (!isVisible() || background_.isEmpty()) return;
    const QImage img = RemotePictures::instance().image(background_);
    if (img.isNull()) return; // it is drawn when it arrives
    QPalette p = palette();
    p.setBrush(QPalette::Base, QBrush(QPixmap::fromImage(img)));
    setPalette(p);
}

void HtmlPane::scrollToBottom()
{
    if (!unrendered_.empty()) {
        // The newest lines are not shown yet: scrolled to when they are.
        scrollPending_ = true;
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->maximum());
    // The layout of the newest lines may finish after this call.
    QTimer::singleShot(0, this, [this] {
        QScrollBar* b = verticalScrollBar();
        b->setValue(b->maximum());
    });
}

QVariant HtmlPane::loadResource(int type, const QUrl& name)
{
    // Nothing but pictures from the web host. An empty answer that is not "null", so
    // the document does not try the name as a local file either.
    if (type != QTextDocument::ImageResource) return QVariant::fromValue(QByteArray());
    if (!webadres::resimIzinli(name, Module1::state().websunucusu)) return yerTutucu();
    RemotePictures& pictures = RemotePictures::instance();
    const QByteArray* bytes = pictures.bytes(name);
    if (!bytes) {
        waiting_.insert(name);
        return yerTutucu();
    }
    if (!movies_.contains(name) && hareketliMi(*bytes)) startMovie(name, *bytes);
    const QImage img = pictures.image(name);
    return img.isNull() ? yerTutucu() : img;
}

void HtmlPane::pictureArrived(const QUrl& url)
{
    if (url == background_) applyBackground();
    if (!waiting_.remove(url)) return;
    const QByteArray* bytes = RemotePictures::instance().bytes(url);
    if (!bytes) return;
    if (hareketliMi(*bytes)) startMovie(url, *bytes);
    const QImage img = RemotePictures::instance().image(url);
    document()->addResource(QTextDocument::ImageResource, url, img.isNull() ? yerTutucu() : img);
    // The picture's real size changes the layout of the lines that show it.
    document()->markContentsDirty(0, document()->characterCount());
}

void HtmlPane::startMovie(const QUrl& url, const QByteArray& bytes)
{
    auto* movie = new QMovie(this);
    auto* buffer = new QBuffer(movie);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    movie->setDevice(buffer);
    movie->setCacheMode(QMovie::CacheAll);
    connect(movie, &QMovie::frameChanged, this, [this, movie, url] {
        document()->addResource(QTextDocument::ImageResource, url, movie->currentImage());
        viewport()->update();
    });
    movies_.insert(url, movie);
    movie->start();
}

void HtmlPane::stopMovies()
{
    qDeleteAll(movies_);
    movies_.clear();
}

HtmlPane* HtmlPane::aktifwebalani()
{
    return aktif();
}
void HtmlPane::globalwebalani(HtmlPane* pane)
{
    aktif() = pane;
}

void HtmlPane::copymesaj_Click()
{
    if (HtmlPane* pane = aktif()) pane->copy();
}

void HtmlPane::selectallitem_Click()
{
    if (HtmlPane* pane = aktif()) pane->selectAll();
}

namespace
{

QPointer<QMenu>& menuYeri()
{
    static QPointer<QMenu> menu;
    return menu;
}

} // namespace

QMenu* HtmlPane::mesajbolumu()
{
    if (!menuYeri()) {
        auto* menu = new QMenu;
        menu->setObjectName(QStringLiteral("Mesajbolumu"));
        mesajbolumuKur(menu);
    }
    return menuYeri();
}

void HtmlPane::mesajbolumuKur(QMenu* menu)
{
    if (!menu) return;
    if (!menu->findChild<QAction*>(QStringLiteral("copymesaj"))) {
        QAction* copy = menu->addAction(QStringLiteral("Seçili Olanı Kopyala"));
        copy->setObjectName(QStringLiteral("copymesaj"));
        QObject::connect(copy, &QAction::triggered, [] { copymesaj_Click(); });
        QAction* all = menu->addAction(QStringLiteral("Tümünü Seç"));
        all->setObjectName(QStringLiteral("selectallitem"));
        QObject::connect(all, &QAction::triggered, [] { selectallitem_Click(); });
    }
    menuYeri() = menu;
}

void HtmlPane::contextMenuEvent(QContextMenuEvent* event)
{
    // Our menu in place of the browser's own.
    globalwebalani(this);
    mesajbolumu()->popup(event->globalPos());
    event->accept();
}

void HtmlPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTextBrowser::mouseDoubleClickEvent(event);
    const QString word = textCursor().selectedText().trimmed();
    if (!word.isEmpty()) emit wordDoubleClicked(word);
}
