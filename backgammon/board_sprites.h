#pragma once

// What the board picture shows: the 30 checker images (tImage1) and the 30 count
// labels (tLabel1), their places in twips, and the rules that put them there from a
// board. The board widget only draws this.

#include "backgammon/board.h"
#include "backgammon/board_geometry.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

namespace backgammon
{

// One checker image: place, picture (tImageList1: 1, 2 the checkers, 3, 4 edge-on),
// whether it shows and whether it can be pressed (the opponent's cannot).
struct CheckerImage {
    QPoint pos = geometry::designImagePlace;
    int picture = 0;
    bool visible = false;
    bool enabled = true;

    QRect rect() const;
    bool operator==(const CheckerImage&) const = default;
};

// One count label: red bold digits over the checker they count.
struct CountLabel {
    QPoint pos;
    QString caption;
    bool visible = false;
    bool operator==(const CountLabel&) const = default;
};

class BoardSprites
{
public:
    static constexpr int imageCount = 30;

    // Form24.tavlahazirla: images 2 to 30 as new copies of image 1 (hidden, at its
    // design place, no picture) and labels placed by the label table, all hidden.
    BoardSprites();
    void tavlahazirla();

    // Checked access by element number 1 to 30; anything else throws StepFailure.
    CheckerImage& image(int k);
    const CheckerImage& image(int k) const;
    CountLabel& label(int n);
    const CountLabel& label(int n) const;

    // Own images: 1 to 15 for colour 1, 16 to 30 for colour 2.
    static int firstImage(int renk) { return renk == 2 ? 16 : 1; }

    // The places of a rebuild (Form24.taslaridiz): every image enabled, every label
    // hidden, then the images of each entry placed in the order the text lists them.
    // Images that no entry takes are hidden.
    void rebuild(const TahtaDizilimi& board);

    // Form24.tasyerlestir: image k at stack position s of place h with colour c.
    void tasyerlestir(int h, int s, int k, int c, int rakiprenk);

    // The count rule of a place after its count changed: a point with more than six
    // checkers shows the surplus drawn at the sixth spot (adet - 5), a bar with
    // checkers shows its count, every other label hides.
    void sayiEtiketi(int h, int adet);

    // Only images that show are found: one that no board placed stands nowhere.
    // Form24.kindexbul: the lowest image within 100 twips (strictly) of (left, top);
    // 0 when none.
    int kindexbul(int left, int top) const;
    // Form24.tasibul: the lowest image that strictly contains label n's top left
    // corner; 0 when none.
    int tasibul(int n) const;

private:
    std::array<CheckerImage, imageCount + 1> images_{};
    std::array<CountLabel, imageCount + 1> labels_{};
};

} // namespace backgammon
