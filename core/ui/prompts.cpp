#include "core/ui/prompts.h"

#include <QMessageBox>

namespace
{

class MessageBoxPrompts final : public Prompts
{
public:
    bool evetHayir(const QString& caption, const QString& text) override
    {
        return mesajKutusu(nullptr, QMessageBox::Information, caption, text,
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    void bilgi(const QString& caption, const QString& text) override
    {
        mesajKutusu(nullptr, QMessageBox::Information, caption, text);
    }
    void mesaj(Icon icon, const QString& caption, const QString& text) override
    {
        static constexpr QMessageBox::Icon icons[] = {QMessageBox::Information,
                                                      QMessageBox::Warning, QMessageBox::Critical,
                                                      QMessageBox::NoIcon};
        mesajKutusu(nullptr, icons[int(icon)], caption, text);
    }
};

Prompts* installed = nullptr;

} // namespace

QMessageBox::StandardButton mesajKutusu(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

Prompts& prompts()
{
    static MessageBoxPrompts boxes;
    return installed ? *installed : boxes;
}

void installPrompts(Prompts* p)
{
    installed = p;
}
