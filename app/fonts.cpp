// registerFonts: Tahoma and Arial, or their metric twins, and Tahoma as the windows'
// standard font.
#include "app/fonts.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace
{

// Where Debian's packages put the files: Wine's fonts lie outside fontconfig's paths.
const char* const tahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};
const char* const liberationFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};

// Adds the files of a family that the font database does not know yet.
void register_(const QString& family, const char* const* files, size_t count)
{
    if (QFontDatabase::hasFamily(family)) return;
    for (size_t i = 0; i < count; ++i)
        if (QFile::exists(QLatin1String(files[i])))
            QFontDatabase::addApplicationFont(QLatin1String(files[i]));
}

} // namespace

void registerFonts()
{
    register_(QStringLiteral("Tahoma"), tahomaFiles, std::size(tahomaFiles));
    register_(QStringLiteral("Liberation Sans"), liberationFiles, std::size(liberationFiles));
    const QString dejavu = QStringLiteral("DejaVu Sans");
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   {QStringLiteral("Liberation Sans"), dejavu});
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial")))
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), dejavu});
    // The windows' own font where a control names none, as they were drawn.
    QFont standard(QStringLiteral("Tahoma"));
    standard.setPointSizeF(8.25);
    QApplication::setFont(standard);
}
