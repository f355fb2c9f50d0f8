/*
 * Supplies the default Prompts, which turn each question or notice into a plain-text QMessageBox,
 * a QInputDialog or a QColorDialog. A settable pointer lets prompts() hand out a test's
 * implementation in their place. The dialogs get no parent window.
 */
#include "core/ui/prompts.h"

#include "widgets/win_colour.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace
{

QMessageBox::Icon kutuSimgesi(Prompts::Icon icon)
{
    // Indexed by the enum's value, so this order must match Prompts::Icon: Information 0, Warning
    // 1, Critical 2, None 3.
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                                  QMessageBox::Critical, QMessageBox::NoIcon};
    return icons[int(icon)];
}

class MessageBoxPrompts final : public Prompts
{
public:
    bool evetHayir(const QString& caption, const QString& text) override
    {
        return soru(Icon::Information, caption, text);
    }
    void bilgi(const QString& caption, const QString& text) override
    {
        mesaj(Icon::Information, caption, text);
    }
    void mesaj(Icon icon, const QString& caption, const QString& text) override
    {
        mesajKutusu(nullptr, kutuSimgesi(icon), caption, text);
    }
    bool soru(Icon icon, const QString& caption, const QString& text) override
    {
        // Any result but Yes gives false.
        return mesajKutusu(nullptr, kutuSimgesi(icon), caption, text,
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    std::optional<QString> girdi(const QString& caption, const QString& prompt,
                                 const QString& varsayilan) override
    {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(nullptr, caption, prompt, QLineEdit::Normal, varsayilan, &ok);
        // Cancel gives nothing, while OK with an empty field gives an empty string.
        if (!ok) return std::nullopt;
        return answer;
    }
    std::optional<int32_t> renkSec(int32_t renk) override
    {
        const QColor chosen = QColorDialog::getColor(winColour(renk));
        // A cancelled dialog returns an invalid colour.
        if (!chosen.isValid()) return std::nullopt;
        return winColourNumber(chosen);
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
    // installPrompts(nullptr) falls back to these message boxes.
    return installed ? *installed : boxes;
}

void installPrompts(Prompts* p)
{
    installed = p;
}
