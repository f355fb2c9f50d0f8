// Complaints to the managers (who may be addressed, the message) and
// the emoticon picker's reading of a choice.
#include "chat/complaints.h"
#include "chat/picker_codes.h"
#include "core/wire.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

TEST(Complaint, WhoMayBeAddressed)
{
    // Each title and level yields a threshold. The listed levels are those strictly above it up to
    // 8, so levels 0 and 9 never appear. The title match ignores letter case, and an unknown or
    // empty title at level 9 gives 5.
    struct Row {
        const char16_t* unvan;
        int seviye;
        int esik;
        std::vector<int> listed;
    };
    const Row rows[] = {
        {u"", 9, 5, {6, 7, 8}},
        {u"Ankara Admini", 9, 3, {4, 5, 6, 7, 8}},
        {u"ANKARA ADMINI", 9, 3, {4, 5, 6, 7, 8}},
        {u"Ankara Yöneticisi", 9, 5, {6, 7, 8}},
        {u"Salon Admini", 7, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {u"Web Master", 1, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {u"", 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}}, // the own record not found reads 0
    };
    for (const Row& r : rows) {
        const int e = sikayet::esik(r.unvan, r.seviye);
        EXPECT_EQ(e, r.esik) << QString::fromUtf16(r.unvan).toStdString() << r.seviye;
        std::vector<int> listed;
        for (int level = 0; level <= 9; ++level)
            if (sikayet::listelenir(level, e)) listed.push_back(level);
        EXPECT_EQ(listed, r.listed);
    }
}

TEST(Complaint, MessageFromEachPlace)
{
    // The fields follow SRIVMSG in argument order, first separated by blanks and then by 0xFF. A
    // fixed 0 field comes before the body, and 0xFA closes the frame.
    const auto bytes = [](const QString& koken, const QString& metin) {
        return wire::frame(sikayet::mesaj(QStringLiteral("12"), QStringLiteral("Mudur"),
                                          QStringLiteral("Tahoma"), QStringLiteral("9"), koken,
                                          metin));
    };
    // "ozel" opens the body with "Ozel Mesaj<br>". Any other origin, a table number or form1
    // alike, opens it with "Masa : " and the origin.
    EXPECT_EQ(bytes(QStringLiteral("ozel"), QStringLiteral("kelime<br>")),
              QByteArray("SRIVMSG 12 Mudur Tahoma\xFF"
                         "9\xFF"
                         "0\xFFOzel Mesaj<br>kelime<br>\xFA"));
    EXPECT_EQ(bytes(QStringLiteral("17"), QStringLiteral("a<br>")),
              QByteArray("SRIVMSG 12 Mudur Tahoma\xFF"
                         "9\xFF"
                         "0\xFFMasa : 17<br>a<br>\xFA"));
    EXPECT_EQ(bytes(QStringLiteral("form1"), QStringLiteral("a<br>")),
              QByteArray("SRIVMSG 12 Mudur Tahoma\xFF"
                         "9\xFF"
                         "0\xFFMasa : form1<br>a<br>\xFA"));
    // CR LF goes out as 0xFE 0xFF; the text's own 0xFA and 0xFF are dropped, so the
    // quoted lines can neither end the message nor fake a line break.
    EXPECT_EQ(bytes(QStringLiteral("ozel"), QStringLiteral("a\r\nb\u00FAc\u00FFd")),
              QByteArray("SRIVMSG 12 Mudur Tahoma\xFF"
                         "9\xFF"
                         "0\xFFOzel Mesaj<br>a\xFE\xFF"
                         "bcd\xFA"));
}

TEST(EmoticonPicker, TitlesAndCodes)
{
    struct Row {
        const char16_t* title;
        std::optional<int> number;
    };
    const Row rows[] = {
        {u"7", 7}, {u"360", 360}, {u" 12 ", 12}, {u"999", 999}, {u"0", {}},        {u"abc", {}},
        {u"", {}}, {u"7abc", {}}, {u"-5", {}},   {u"1000", {}}, {u"99999999", {}}, {u"İconlar", {}},
    };
    // A title counts only when, once its outer blanks are trimmed, it is wholly digits from 1 to
    // 999. Zero, signs, letters and longer numbers give nothing.
    for (const Row& r : rows)
        EXPECT_EQ(ifadesecici::basliktakiSayi(r.title), r.number)
            << QString::fromUtf16(r.title).toStdString();
    // Codes are padded with leading zeros to three digits.
    EXPECT_EQ(ifadesecici::kod(7), QStringLiteral("007"));
    EXPECT_EQ(ifadesecici::kod(48), QStringLiteral("048"));
    EXPECT_EQ(ifadesecici::kod(360), QStringLiteral("360"));
}
