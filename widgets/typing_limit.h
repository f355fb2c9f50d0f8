#pragma once

// YazmaSiniri: the chat inputs' limit on typed characters. Text that the program puts
// in (a quoted word, an emoticon code) is not held to it, and a text already longer
// can still be shortened.

#include <QLineEdit>
#include <QValidator>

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
