#pragma once

// Small pieces the chat and table windows share: places in twips, named labels,
// buttons and timers, and the chat inputs' length limit.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QTimer>
#include <QValidator>

namespace chatui
{

// Places and sizes in twips, 15 to the pixel.
inline QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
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

} // namespace chatui
