// Form2, the settings window: the object, its messages and its controls.
#include "lobby/ui/settings_window.h"

#include "core/hall_link.h"
#include "core/login_boxes.h"
#include "core/step_failure.h"
#include "lobby/user_table.h"
#include "widgets/form_building.h"
#include "widgets/prompts.h"
#include "widgets/rank_pictures.h"
#include "widgets/win_colour.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using forms::px;

void onPlanRengi(QWidget* w, int32_t c)
{
    // Changes only the text colour; the background is left as it is.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, winColour(c));
    w->setPalette(pal);
}

// The window's controls. Every change goes straight into the settings object; the
// close box only hides.
class AyarlarPenceresi : public QDialog {
public:
    // Holds a reference to its Form2, which must outlive the window; form2() never deletes its
    // object.
    explicit AyarlarPenceresi(Form2& sahip) : form_(sahip)
    {
        setObjectName(QStringLiteral("Form2"));
        setWindowTitle(QStringLiteral("Ayarlar"));
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
        setFixedSize(px(3450), px(5115));
        // Copies the lobby's window colour when a lobby window exists, and otherwise keeps the
        // default.
        if (QWidget* lobi = forms::lobi()) {
            QPalette pal = palette();
            pal.setColor(QPalette::Window, lobi->palette().color(QPalette::Window));
            setPalette(pal);
        }

        // The switches: two side by side, then four on rows of their own.
        struct Anahtar {
            int box;
            int label;
            const char16_t* text;
            QRect twips;
        };
        // box is both the number in the object name and the Check field written; label only names
        // the caption. The screen order differs from box order: Check3 is the fifth row and Check6
        // the last.
        static const Anahtar anahtarlar[] = {
            {1, 0, u"Davetler Açık", QRect(120, 120, 1600, 255)},
            {2, 1, u"Özel Mesajlar Açık", QRect(1740, 120, 1700, 255)},
            {4, 5, u"Sesli Mesaj Alımı Açık", QRect(120, 480, 3200, 255)},
            {5, 2, u"Özel Mesajlardaki Uyarı Sesi Açık", QRect(120, 780, 3200, 255)},
            {3, 3, u"Windows Açılışında Program Çalışsın", QRect(120, 1080, 3200, 255)},
            {6, 4, u"Açılışta Radyo Çalsın", QRect(120, 1380, 3200, 255)},
        };
        for (const Anahtar& a : anahtarlar) {
            auto* box = new QCheckBox(this);
            box->setObjectName(QStringLiteral("Check%1").arg(a.box));
            // The box is a fixed 16 px wide, and its caption starts 18 px to the right of it, in
            // the same row.
            box->setGeometry(px(a.twips.x()), px(a.twips.y()), 16, px(a.twips.height()));
            auto* label = new QLabel(QString::fromUtf16(a.text), this);
            label->setObjectName(QStringLiteral("Label1_%1").arg(a.label));
            label->setTextFormat(Qt::PlainText);
            label->setGeometry(px(a.twips.x()) + 18, px(a.twips.y()),
                               px(a.twips.width()) - 18, px(a.twips.height()));
            // checks_ is indexed by box number minus one, matching the 1 to 6 loop in yenile.
            checks_[size_t(a.box - 1)] = box;
            const int n = a.box;
            connect(box, &QCheckBox::toggled, this, [this, n](bool on) {
                // yenileniyor_ is set while yenile calls setChecked, so refreshing the boxes does
                // not write their states back into the settings.
                if (!yenileniyor_)
                    anahtar(n) = on ? 1 : 0;
            });
        }

        yaziRengi_ = new QLabel(QStringLiteral("Yazı Rengi"), this);
        yaziRengi_->setObjectName(QStringLiteral("Label2"));
        yaziRengi_->setGeometry(px(120), px(1800), px(3200), px(255));
        nickRengi_ = new QLabel(QStringLiteral("Nick Rengi"), this);
        nickRengi_->setObjectName(QStringLiteral("Label3"));
        nickRengi_->setGeometry(px(120), px(2880), px(3200), px(255));

        // Two palettes of two rows of eleven swatches each.
        for (int i = 0; i < lobby::renkOrnegiSayisi; ++i) {
            // k is the position within one 22-swatch palette. For example, i = 30 gives k = 8: the
            // second palette (top 3180), the first row, and column 8 at x = 120 + 8 * 285 = 2400.
            const int k = i % 22;
            const int top = (i < 22 ? 2100 : 3180) + (k / 11) * 390;
            auto* ornek = new QLabel(this);
            ornek->setObjectName(QStringLiteral("Label8_%1").arg(i));
            ornek->setGeometry(px(120 + (k % 11) * 285), px(top), px(255), px(375));
            ornek->setAutoFillBackground(true);
            QPalette pal = ornek->palette();
            pal.setColor(QPalette::Window, winColour(lobby::renkOrnegi(i)));
            ornek->setPalette(pal);
            // Swatches are plain labels, so their clicks arrive through eventFilter.
            ornek->installEventFilter(this);
            ornekler_[size_t(i)] = ornek;
        }

        avatar_ = new QComboBox(this);
        avatar_->setObjectName(QStringLiteral("ImageCombo1"));
        avatar_->setPlaceholderText(QStringLiteral("Avatar Seç"));
        avatar_->setIconSize(QSize(16, 16));
        avatar_->setGeometry(px(120), px(4080), px(3200), px(330));
        for (int n = 1; n <= lobby::avatarSayisi; ++n)
            avatar_->addItem(QIcon(drawn::avatarResmi(n)), QString::number(n),
                             QStringLiteral("IOO%1").arg(n));
        // Only a choice of the user's sends; the list's own selection does not.
        connect(avatar_, &QComboBox::activated, this,
                [this](int index) { form_.avatarSecildi(index + 1); });

        auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
        tamam->setObjectName(QStringLiteral("Command1_2"));
        tamam->setGeometry(px(360), px(4560), px(1200), px(375));
        // OK sends the settings to the server and hides the window.
        connect(tamam, &QPushButton::clicked, this, [this] { guarded([&] { form_.ayaryolla(); }); });
        auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
        iptal->setObjectName(QStringLiteral("Command1_3"));
        iptal->setGeometry(px(1860), px(4560), px(1200), px(375));
        // Cancel only hides; switch changes already written into the settings stay there.
        connect(iptal, &QPushButton::clicked, this, &QWidget::hide);

        yenile();
    }

    void yenile()
    {
        const lobby::UserSettings& s = form_.ayarlar;
        yenileniyor_ = true;
        for (int n = 1; n <= 6; ++n)
            checks_[size_t(n - 1)]->setChecked(anahtar(n) == 1);
        onPlanRengi(yaziRengi_, s.yaziRengi);
        onPlanRengi(nickRengi_, s.nickRengi);
        // An avatar outside 1 to avatarSayisi clears the selection (index -1), so the placeholder
        // shows.
        avatar_->setCurrentIndex(s.avatar >= 1 && s.avatar <= lobby::avatarSayisi ? s.avatar - 1
                                                                                   : -1);
        yenileniyor_ = false;
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        hide();
    }

    // Escape, and anything else that rejects the dialog, only hides it.
    void reject() override { hide(); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A release on a swatch is consumed and picks that colour; every other event goes to
        // QDialog.
        if (e->type() == QEvent::MouseButtonRelease) {
            for (int i = 0; i < lobby::renkOrnegiSayisi; ++i)
                if (o == ornekler_[size_t(i)]) {
                    guarded([&] { form_.renkOrnegi(i); });
                    return true;
                }
        }
        return QDialog::eventFilter(o, e);
    }

private:
    int16_t& anahtar(int n)
    {
        lobby::UserSettings& s = form_.ayarlar;
        switch (n) {
        case 1: return s.Check1;
        case 2: return s.Check2;
        case 3: return s.Check3;
        case 4: return s.Check4;
        case 5: return s.Check5;
        // Every n other than 1 to 5 maps to Check6.
        default: return s.Check6;
        }
    }

    Form2& form_;
    bool yenileniyor_ = false;
    std::array<QCheckBox*, 6> checks_{};
    std::array<QLabel*, lobby::renkOrnegiSayisi> ornekler_{};
    QLabel* yaziRengi_ = nullptr;
    QLabel* nickRengi_ = nullptr;
    QComboBox* avatar_ = nullptr;
};

} // namespace

Form2::Form2() : ayarlar(lobby::kullaniciAyarlari()) {}

QWidget* Form2::pencere()
{
    // The window is built the first time it is needed.
    if (!pencere_)
        pencere_ = new AyarlarPenceresi(*this);
    return pencere_;
}

void Form2::goster()
{
    QWidget* w = pencere();
    // Refreshed before showing, so the controls match the current settings.
    yenile();
    w->show();
    w->raise();
}

void Form2::gizle()
{
    if (pencere_)
        pencere_->hide();
}

bool Form2::gorunur() const { return pencere_ && pencere_->isVisible(); }

void Form2::unload()
{
    // Only the window is deleted; the settings held in ayarlar remain.
    delete pencere_.data();
}

void Form2::yenile()
{
    // Does nothing while no window exists.
    if (auto* w = static_cast<AyarlarPenceresi*>(pencere_.data()))
        w->yenile();
}

void Form2::ayaryolla()
{
    // The send and the hide are guarded separately, so the window still hides when sending fails.
    guarded([&] { Module1::gonder(ayarlar.kullaniciayari()); });
    guarded([&] { gizle(); });
}

void Form2::ayarkontrol(const QString& body)
{
    // The body is parsed into the settings, and the open window is refreshed to match.
    ayarlar.ayarkontrol(body);
    yenile();
}

void Form2::avatarSecildi(int avatar)
{
    // An out-of-range avatar is ignored and nothing is sent.
    if (avatar < 1 || avatar > lobby::avatarSayisi)
        return;
    ayarlar.avatar = int16_t(avatar);
    Module1::gonder(lobby::avatarMesaji(avatar));
}

// Unlike avatarSecildi, this only stores and shows the avatar; nothing is sent.
void Form2::kendiAvatari(int avatar)
{
    if (avatar < 1 || avatar > lobby::avatarSayisi)
        return;
    ayarlar.avatar = int16_t(avatar);
    yenile();
}

void Form2::yaziRengiSiyah()
{
    ayarlar.yaziRengi = 0;
    yenile();
}

void Form2::renkOrnegi(int index)
{
    // Gold is read from the user's own record, by the nick of the login window.
    bool gold = false;
    if (lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu()) {
        bool ok = false;
        const QString nick = Module1::girisKutulari().nick();
        // Field 11 must parse as an integer and be nonzero; a non-numeric value means not gold.
        const int v = kullanicilar->onlineuserozellik2(nick, 11).toInt(&ok);
        gold = ok && v != 0;
    }
    const lobby::RenkSecimi sonuc = lobby::renkSec(ayarlar, index, gold);
    // Any result except a refusal just refreshes the controls.
    if (sonuc != lobby::RenkSecimi::Reddedildi) {
        yenile();
        return;
    }
    // The window shows the colour set back once the box is closed.
    prompts().mesaj(pencere_, Prompts::Icon::None, programTitle, lobby::sadeceGoldMetni,
                    [this] { yenile(); });
}

Form2& form2()
{
    // Lives to the end of the program, through every interface reset.
    static Form2* f = new Form2;
    return *f;
}
