#pragma once

#include <QLineEdit>
#include <QValidator>

// A chat input takes at most `limit` typed characters; text put in by the program (a
// quoted word, a picked emoticon) is not held to it, and a longer text can still be
// shortened.
class YazmaSiniri final : public QValidator
{
public:
    explicit YazmaSiniri(QLineEdit* edit, qsizetype limit = 150) : QValidator(edit), limit_(limit)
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
