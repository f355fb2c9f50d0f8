#pragma once

// Building forms as their designs give them: places and sizes in twips, named labels,
// buttons and timers, the chat inputs' length limit, and the windows that go with the
// lobby window (its colour, its lifetime). Shared by the windows of every subsystem.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QTimer>
#include <QValidator>

namespace forms
{

// Places and sizes are kept in twips, 15 to the pixel.
constexpr int px(int twips)
{
    return twips / 15;
}

inline QRect twips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// A label of plain text (never read as markup), named and placed.
inline QLabel* etiket(QWidget* parent, const QString& name, const QString& text, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    return l;
}

inline QPushButton* dugme(QWidget* parent, const QString& name, const QString& caption,
                          const QString& tip, const QRect& place)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setGeometry(place);
    return b;
}

// A button of a control array: objectName "Command1_<index>", geometry in twips.
inline QPushButton* diziDugmesi(QWidget* parent, const QString& text, int index, QRect twips,
                                const char* array = "Command1")
{
    return dugme(parent, QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index), text, {},
                 forms::twips(twips.x(), twips.y(), twips.width(), twips.height()));
}

inline QTimer* zamanlayici(QObject* parent, const QString& name, int interval)
{
    auto* t = new QTimer(parent);
    t->setObjectName(name);
    t->setInterval(interval);
    return t;
}

// One line only: whatever was typed or pasted loses its line breaks.
inline void satirSonlariniSil(QLineEdit* edit)
{
    QString text = edit->text();
    if (text.contains(u'\r') || text.contains(u'\n')) {
        text.remove(u'\r');
        text.remove(u'\n');
        edit->setText(text);
    }
}

// At most 150 typed characters. Text that the program puts in (a quoted word, an
// emoticon code) is not held to it, and a longer text can still be shortened.
class YazmaSiniri final : public QValidator
{
public:
    static constexpr qsizetype sinir = 150;

    explicit YazmaSiniri(QLineEdit* edit) : QValidator(edit)
    {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { onceki_ = text.size(); });
    }
    State validate(QString& input, int&) const override
    {
        return input.size() <= sinir || input.size() <= onceki_ ? Acceptable : Invalid;
    }

private:
    qsizetype onceki_ = 0;
};

// The one window of a kind: created on first use when `create`, forgotten when it
// is closed (the windows delete themselves on close).
template <typename W> W* tekPencere(QPointer<W>& slot, bool create)
{
    if (!slot && create) slot = new W;
    return slot;
}

// The lobby window, as the windows that take its colour and its icon and go with it
// know it; null while there is none (the lobby window sets it).
QWidget*& lobi();

// Gives a window the lobby window's back colour.
inline void lobiRengi(QWidget* w)
{
    if (QWidget* lobby = lobi()) {
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, lobby->palette().color(QPalette::Window));
        w->setPalette(pal);
    }
}

// A window that goes with the lobby window (it has no lobby to go with in a run
// without one).
inline void lobiyleGitsin(QWidget* w)
{
    if (QWidget* lobby = lobi())
        QObject::connect(lobby, &QObject::destroyed,
                         [p = QPointer<QWidget>(w)] { delete p.data(); });
}

// The one window of a kind that lives as long as the lobby window: made on first use
// when `create`.
template <typename W> W* lobiPenceresi(QPointer<W>& slot, bool create)
{
    if (!slot && create) {
        slot = new W;
        lobiyleGitsin(slot);
    }
    return slot;
}

} // namespace forms
