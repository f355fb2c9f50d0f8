#pragma once

// The chat inputs' one-line rule and their limit on typed characters.

#include <QLineEdit>
#include <QValidator>

// YazmaSiniri: the limit on typed characters. Text that the program puts in (a quoted
// word, an emoticon code) is not held to it, and a text already longer can still be
// shortened.
class YazmaSiniri final : public QValidator
{
public:
    YazmaSiniri(QLineEdit* edit, qsizetype limit) : QValidator(edit), limit_(limit)
    {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { onceki_ = text.size(); });
    }
    State validate(QString& input, int&) const override
    {
        return input.size() <= limit_ || input.size() <= onceki_ ? Acceptable : Invalid;
    }

private:
    qsizetype limit_;
    qsizetype onceki_ = 0;
};

// A chat input holds one line: whatever typing or pasting left of line breaks goes at
// once, and the lines run together.
inline void satirSonlariniSil(QLineEdit* edit)
{
    QString text = edit->text();
    if (text.contains(u'\r') || text.contains(u'\n')) {
        text.remove(u'\r');
        text.remove(u'\n');
        edit->setText(text);
    }
}
