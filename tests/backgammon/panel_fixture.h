#pragma once

// A backgammon panel on a recording host: what it sends, plays and says, and the
// table window's flags it reads. Helpers roll the dice and drag checkers as the
// mouse does, and check the board's invariants and its pictures after every step.

#include "backgammon/backgammon_panel.h"
#include "backgammon/board_geometry.h"
#include "support/qt_printers.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

class FakePanelHost : public backgammon::PanelHost
{
public:
    bool sira = false;
    bool oyun = false;
    bool izleyici = false;
    int koltuk = 2;
    int masa = 12;
    bool sessiz = false;
    bool cevap = true;
    bool acik = true; // the user is at the table

    QStringList sent;
    QList<int> sounds;
    QStringList local;
    QStringList questions;
    int banners = 0;
    std::optional<bool> highlighted;
    QString rivalScore;

    bool sirabende() const override { return sira; }
    void setSirabende(bool on) override { sira = on; }
    bool oyunbasladi() const override { return oyun; }
    void setOyunbasladi(bool on) override { oyun = on; }
    bool izleyicibayragi() const override { return izleyici; }
    int benimkoltuk() const override { return koltuk; }
    int masaNumarasi() const override { return masa; }
    bool masada() const override { return acik; }
    bool sesKapali() const override { return sessiz; }
    void gonder(const QString& text) override { sent << text; }
    void sescal(int sound) override { sounds << sound; }
    void mesajisle(const QString& text) override { local << text; }
    void evetHayir(const QString& question, std::function<void(bool)> answer) override
    {
        questions << question;
        if (meanwhile) meanwhile();
        answer(cevap);
    }
    // What happens while the question is up, before the answer.
    std::function<void()> meanwhile;
    void bannerGizle() override { ++banners; }
    void rakipSirasi(bool on) override { highlighted = on; }
    void rakipPuani(const QString& caption) override { rivalScore = caption; }
};

// The colour-1 player's start position in his own view, as a received ":880" body.
inline const QString startBoard =
    QStringLiteral("1 2 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2");

class PanelTest : public ::testing::Test
{
protected:
    FakePanelHost host;
    backgammon::BackgammonPanel panel{host};

    void SetUp() override
    {
        // The animation's frames come from a fixed sequence.
        panel.rastgele = [this] { return frames_[size_t(frame_++ % frames_.size())]; };
    }

    // The server's ":883" giving the user (seat 2) the turn with these dice, and the
    // roll animation run to its end.
    void roll(int d1, int d2) { rollOn(panel, d1, d2); }
    static void rollOn(backgammon::BackgammonPanel& p, int d1, int d2)
    {
        p.zarbelirle(QStringLiteral("%1 %2 0 0 0 0 2 1").arg(d1 - 1).arg(d2 - 1));
        p.ARButton2_Click(1);
        for (int i = 0; i < 11; ++i)
            p.Timer16_Timer();
    }

    // The checker image on top of place h (the sixth spot of a tall stack).
    int topImage(int h) const
    {
        const int n = panel.tavlatahtasi.at(h).adet;
        const auto at = backgammon::geometry::checkerPlace(h, std::max(n, 1));
        int found = 0;
        for (int k = 1; k <= 30; ++k)
            if (panel.sprites.image(k).visible && panel.sprites.image(k).pos == *at) found = k;
        return found;
    }

    // Presses image k, moves the mouse a little and lets go at `drop` (twips on the
    // board picture), as the board widget does.
    void drag(int k, QPointF drop)
    {
        panel.tImage1_MouseDown(k, 1);
        panel.tImage1_MouseMove(k, 1, 0, 5, 5);
        if (panel.surukleniyor == k) panel.birak(k, drop);
    }

    // A point of place h's drop area.
    static QPointF on(int h) { return QPointF(*backgammon::geometry::autoDropPoint(h)); }

    // The board holds what the board text lists (an emptied place keeps its old colour).
    void expectBoard(const QString& text) const
    {
        const auto want = backgammon::tahtaOku(text);
        ASSERT_TRUE(want);
        for (int h = 0; h <= 30; ++h)
            for (int colour = 1; colour <= 2; ++colour)
                EXPECT_EQ(panel.tavlatahtasi.count(h, colour), want->tahta.count(h, colour))
                    << "place " << h << " colour " << colour;
        EXPECT_EQ(panel.renkler, want->renkler);
    }

    // Every place's count matches the checker images standing on it.
    void expectPicturesMatchBoard() const
    {
        using namespace backgammon;
        ASSERT_TRUE(isSound(panel.tavlatahtasi));
        for (int colour = 1; colour <= 2; ++colour) {
            int shown = 0;
            const int first = BoardSprites::firstImage(colour);
            for (int k = first; k < first + 15; ++k)
                shown += panel.sprites.image(k).visible;
            EXPECT_EQ(shown, panel.tavlatahtasi.total(colour)) << "colour " << colour;
        }
        for (int h = 1; h <= 29; ++h) {
            const Hanedurumu& p = panel.tavlatahtasi.at(h);
            if (p.adet == 0) continue;
            int standing = 0;
            const int first = BoardSprites::firstImage(p.renk);
            for (int k = first; k < first + 15; ++k) {
                const CheckerImage& im = panel.sprites.image(k);
                for (int s = 1; s <= p.adet && im.visible; ++s) {
                    if (im.pos == *geometry::checkerPlace(h, s)) {
                        ++standing;
                        break;
                    }
                }
            }
            EXPECT_EQ(standing, p.adet) << "place " << h;
        }
    }

    std::vector<double> frames_{0.0, 0.5, 0.99, 0.2};
    int frame_ = 0;
};
