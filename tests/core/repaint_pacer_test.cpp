// The lobby's repaints during a burst: held back between frames, everything that
// changed drawn at each frame, and painting as usual again once the burst is over.
#include "support/spin_until.h"
#include "widgets/repaint_pacer.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct CountingChild : QWidget {
    using QWidget::QWidget;
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
};

struct PacedWindow : ::testing::Test {
    QWidget window;
    CountingChild* child = new CountingChild(&window);
    RepaintPacer* pacer = new RepaintPacer(&window, std::chrono::hours(1)); // frames by hand

    void SetUp() override
    {
        window.resize(200, 100);
        child->setGeometry(0, 0, 100, 50);
        window.show();
        ASSERT_TRUE(spinUntil([&] { return child->paints > 0; }));
    }

    // Lets every posted event run, and tells whether the child painted meanwhile.
    bool paintedAfterUpdate()
    {
        const int before = child->paints;
        child->update();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return child->paints > before;
    }
};

TEST_F(PacedWindow, HoldsRepaintsBetweenFramesAndDrawsThemAtEachFrame)
{
    EXPECT_TRUE(paintedAfterUpdate()); // not busy: as usual

    pacer->setBusy(true);
    EXPECT_FALSE(paintedAfterUpdate());
    EXPECT_TRUE(pacer->holding());

    const int before = child->paints;
    pacer->frame(); // draws at once what was held
    EXPECT_EQ(child->paints, before + 1);
    EXPECT_FALSE(paintedAfterUpdate()); // and holds again while busy

    pacer->frame();
    pacer->frame(); // nothing held: nothing drawn
    EXPECT_EQ(child->paints, before + 2);
}

TEST_F(PacedWindow, TheBurstsEndPaintsWhatWasHeldAndResumesPainting)
{
    pacer->setBusy(true);
    EXPECT_FALSE(paintedAfterUpdate());
    const int before = child->paints;
    pacer->setBusy(false);
    ASSERT_TRUE(spinUntil([&] { return child->paints > before; }));
    EXPECT_FALSE(pacer->holding());
    EXPECT_TRUE(paintedAfterUpdate());
}

} // namespace
