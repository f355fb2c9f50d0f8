#include "core/ui/prompts.h"

#include <QMessageBox>

namespace {

class MessageBoxPrompts final : public Prompts {
public:
    bool evetHayir(const QString& caption, const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, caption, text,
                        QMessageBox::Yes | QMessageBox::No);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    }
    void bilgi(const QString& caption, const QString& text) override
    {
        QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

Prompts* installed = nullptr;

} // namespace

Prompts& prompts()
{
    static MessageBoxPrompts boxes;
    return installed ? *installed : boxes;
}

void installPrompts(Prompts* p) { installed = p; }
