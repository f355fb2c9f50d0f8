// The settings window Form2: its controls mirror the run's settings, its buttons and
// choices send ":150" and ":156", and it composes the user list's icons.
#include "lobby_fixture.h"

#include "core/step_failure.h"
#include "support/mouse_click.h"
#include "support/scripted_prompts.h"
#include "widgets/image_list.h"
#include "widgets/rank_pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>

// Each test starts from LobbyTest's fresh lobby. Message boxes raised during the test are read
// back from kutular. w holds Form2's loaded window.
class SettingsWindowTest : public LobbyTest {
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        // The prompts are installed before the window is fetched, so boxes raised while building
        // it are recorded too. TearDown removes them before the base teardown, so nothing after
        // this test reaches this fixture's kutular.
        installPrompts(&kutular);
        // pencere() hands back a window even after form2().unload(), which leaves yukluPencere()
        // null. That is why the close test reassigns w after unloading.
        w = form2().pencere();
    }
    void TearDown() override
    {
        installPrompts(nullptr);
        LobbyTest::TearDown();
    }
    // findChild returns null for a name with no match, so a misspelt object name fails at the
    // dereference rather than as an expectation.
    template <typename T> T* child(const char* name) const
    {
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    void click(QWidget* target) { mouseClick(target); }

    QWidget* w = nullptr;
    ScriptedPrompts kutular;
};

// These are the defaults: Check1, Check2, Check4 and Check6 set, Check3 and Check5 clear.
TEST_F(SettingsWindowTest, OkSendsTheSwitchesAndHides)
{
    form2().goster();
    ASSERT_TRUE(form2().gorunur());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ayarlar"));
    for (const char* name : {"Check1", "Check2", "Check4", "Check6"})
        EXPECT_TRUE(child<QCheckBox>(name)->isChecked()) << name;
    for (const char* name : {"Check3", "Check5"})
        EXPECT_FALSE(child<QCheckBox>(name)->isChecked()) << name;

    child<QPushButton>("Command1_2")->click();
    // With the defaults, the ":150" line is "0 0 0 1 0 1 0 0". Clearing Check1 and Check2 turns
    // its first two fields into "1 1", so those fields carry the inverse of the two boxes.
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":150 0 0 0 1 0 1 0 0")});
    EXPECT_FALSE(form2().gorunur());

    // Reopening after Tamam shows the boxes as they were left. Only the two edits below differ
    // from the first message.
    form2().goster();
    child<QCheckBox>("Check1")->setChecked(false);
    child<QCheckBox>("Check2")->setChecked(false);
    child<QPushButton>("Command1_2")->click();
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":150 1 1 0 1 0 1 0 0")});
}

// Closing the window and Command1_3 both just hide it. The same window object stays loaded, the
// unchecked Check4 survives, and no ":150" goes out.
TEST_F(SettingsWindowTest, CloseAndCancelOnlyHideAndKeepEverything)
{
    form2().goster();
    child<QCheckBox>("Check4")->setChecked(false);
    w->close();
    EXPECT_FALSE(form2().gorunur());
    EXPECT_EQ(form2().yukluPencere(), w);
    form2().goster();
    EXPECT_FALSE(child<QCheckBox>("Check4")->isChecked());
    child<QPushButton>("Command1_3")->click();
    EXPECT_FALSE(form2().gorunur());
    EXPECT_EQ(sent(), QStringList());

    // An interface reset unloads the controls; the settings stay.
    form2().unload();
    // unload drops the controls but not form2().ayarlar. The rebuilt window takes Check4 from the
    // 0 stored there.
    EXPECT_EQ(form2().yukluPencere(), nullptr);
    EXPECT_EQ(form2().ayarlar.Check4, 0);
    w = form2().pencere();
    EXPECT_FALSE(child<QCheckBox>("Check4")->isChecked());
}

TEST_F(SettingsWindowTest, ServerSettingsReachTheControlsAndTheNextMessage)
{
    // The first two numbers become Label3's and Label2's text colours, read as 0x00BBGGRR. 255
    // gives (255,0,0), and 32768 = 0x008000 gives (0,128,0). The other three turn Check6 off and
    // Check4 and Check5 on.
    in(QStringLiteral(":151 255 32768 0 1 1"));
    EXPECT_FALSE(child<QCheckBox>("Check6")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("Check4")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("Check5")->isChecked());
    EXPECT_EQ(child<QLabel>("Label3")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(child<QLabel>("Label2")->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    // A ":108" before the window was ever opened sends what the boxes hold.
    form2().unload();
    // Even with no window loaded, ":108" answers with ":150" built from the stored settings.
    // Fields four to six now read 1 1 0 for Check4 to Check6, and the two colours from ":151"
    // close the line.
    in(QStringLiteral(":108 7"));
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":150 0 0 0 1 1 0 255 32768")});
}

TEST_F(SettingsWindowTest, SwatchesNeedGold)
{
    // The own line joins with gold "1", which lets the swatch clicks below change colours with no
    // box and no message.
    Line ben{QStringLiteral("860Ben")};
    ben.gold = QStringLiteral("1");
    in(QStringLiteral("JOIN ") + ben.text());
    // The two clicks set nickRengi and yaziRengi to 255. They are only sent with the next Tamam.
    click(child<QLabel>("Label8_28"));
    click(child<QLabel>("Label8_6"));
    EXPECT_EQ(form2().ayarlar.nickRengi, 255);
    EXPECT_EQ(form2().ayarlar.yaziRengi, 255);
    EXPECT_TRUE(kutular.gosterilen.isEmpty());
    EXPECT_EQ(sent(), QStringList()); // nothing until "Tamam"

    // Once Ben has left, a swatch click raises a single box titled Pelvat. nickRengi keeps the 255
    // chosen while gold.
    in(QStringLiteral("PART Ben"));
    click(child<QLabel>("Label8_30"));
    EXPECT_EQ(kutular.basliklar(u'|'),
              QStringList{QStringLiteral("Pelvat|Sadece Gold Üyeler Renk Seçebilir.")});
    EXPECT_EQ(form2().ayarlar.yaziRengi, 0);
    EXPECT_EQ(form2().ayarlar.nickRengi, 255);
}

TEST_F(SettingsWindowTest, ChoosingAnAvatarSendsAtOnce)
{
    // Item i shows the number i+1 with data "IOO" plus that number. Activating index 4 sends ":156
    // 5" at once, without Tamam.
    auto* combo = child<QComboBox>("ImageCombo1");
    ASSERT_EQ(combo->count(), 233);
    EXPECT_EQ(combo->itemText(4), QStringLiteral("5"));
    EXPECT_EQ(combo->itemData(4).toString(), QStringLiteral("IOO5"));
    emit combo->activated(4);
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":156 5")});
    // The user list's own selection sends nothing.
    form2().kendiAvatari(9);
    EXPECT_EQ(combo->currentIndex(), 8);
    EXPECT_EQ(sent(), QStringList());
}

TEST_F(SettingsWindowTest, ComposedIconsStartFromAClearSurface)
{
    // iconyap(badge, avatar) returns an index into imageList2. The same pair returns the same
    // index and adds no picture.
    const int withBadge = form2().iconyap(1, 3);
    const int bare = form2().iconyap(13, 7);
    EXPECT_NE(bare, withBadge);
    // A pair is composed once.
    const int count = imageList2().count();
    EXPECT_EQ(form2().iconyap(1, 3), withBadge);
    EXPECT_EQ(imageList2().count(), count);
    const QImage a = imageList2().picture(withBadge).toImage();
    const QImage b = imageList2().picture(bare).toImage();
    // A composed picture is 32x16, with the avatar picture in the right half. For badge 13 the
    // left half stays fully transparent, unlike badge 1's. A composition therefore starts on an
    // empty surface, not on an earlier picture.
    ASSERT_EQ(b.size(), QSize(32, 16));
    EXPECT_NE(a.copy(0, 0, 16, 16), b.copy(0, 0, 16, 16));
    bool leftEmpty = true;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            leftEmpty = leftEmpty && qAlpha(b.pixel(x, y)) == 0;
    EXPECT_TRUE(leftEmpty);
    EXPECT_EQ(b.copy(16, 0, 16, 16).convertToFormat(QImage::Format_ARGB32),
              drawn::avatarResmi(7).toImage().convertToFormat(QImage::Format_ARGB32));
    // Avatar 0 throws StepFailure, and the list keeps its size, so a failed composition leaves no
    // entry.
    EXPECT_THROW(form2().iconyap(1, 0), StepFailure);
    EXPECT_EQ(imageList2().count(), count);
}

// Each of the 22 fixed rank icons must be 32x16. Each is compared with all earlier ones, which
// makes 231 pairs.
TEST(RankPictures, EveryRankIconIsDistinct)
{
    std::vector<QImage> seen;
    for (int ikon : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 31, 32, 39, 40, 41, 42, 55, 56}) {
        const QImage img = imageList2().picture(ikon).toImage();
        ASSERT_EQ(img.size(), QSize(32, 16)) << ikon;
        for (const QImage& other : seen)
            EXPECT_NE(img, other) << ikon;
        seen.push_back(img);
    }
}
