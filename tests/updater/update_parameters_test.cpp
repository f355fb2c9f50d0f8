// The update program's command line, its download address and its target path.
#include "updater/update_parameters.h"

#include "support/qt_printers.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace updater;

TEST(UpdateParameters, TakesThreeStarSeparatedPartsAsTheyStand)
{
    struct Row {
        QString argument;
        std::optional<std::array<QString, 3>> parts;
    };
    const Row rows[] = {
        {"web.example:8080*/opt/salon*oyun", {{"web.example:8080", "/opt/salon", "oyun"}}},
        // Parts after the third change nothing.
        {"h*f*n*extra*more", {{"h", "f", "n"}}},
        // Blanks belong to the part; nothing is trimmed or unquoted.
        {" h * /my dir *\"oyun.exe\" ", {{" h ", " /my dir ", "\"oyun.exe\" "}}},
        {"**", {{"", "", ""}}},
        {"h*f", std::nullopt},
        {"h", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        const auto p = parseArgument(row.argument);
        ASSERT_EQ(p.has_value(), row.parts.has_value()) << row.argument.toStdString();
        if (!p) continue;
        EXPECT_EQ(p->indirmesunucusu, (*row.parts)[0]);
        EXPECT_EQ(p->indirmeklasoru, (*row.parts)[1]);
        EXPECT_EQ(p->indirmedosyasi, (*row.parts)[2]);
    }
    // Unquoted blanks split the arguments; the command line joins them again.
    EXPECT_EQ(commandLine({"h*/my", "dir*oyun"}), QStringLiteral("h*/my dir*oyun"));
}

TEST(UpdateParameters, AsksTheHostForOyunExeAndWritesTheFolderAndName)
{
    const guncellemeparametresi p{"127.0.0.1:18080", "/tmp/salon dir", "istemci"};
    EXPECT_EQ(downloadAddress(p).toString(), QStringLiteral("http://127.0.0.1:18080/oyun.exe"));
    EXPECT_EQ(targetPath(p), QStringLiteral("/tmp/salon dir") + QDir::separator() + "istemci");

    // A host part that is no host gives no address rather than some other one.
    for (const char* host : {"", "a b", "host/other/path", "host?x=1", "host:port"})
        EXPECT_FALSE(downloadAddress({host, "/tmp", "n"}).isValid()) << host;
}
