// The window's pictures leave it: the scene and both diagrams as they are
// now, saved as a PNG file or printed with the start values and the time.
#include "app/TForm1.h"

#include "cli/Output.h"
#include "toolkit/Pictures.h"
#include "toolkit/Translation.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <stdexcept>

namespace {

// Copies the pixels of a paint box into the picture at (left, top).
void CopyBox(tk::TPaintBox& box, tk::TBitmap& picture, int left, int top) {
    const tk::TCanvas& canvas = box.Canvas();
    for (int y = 0; y < box.Height(); ++y) {
        std::uint32_t* row = picture.ScanLine(top + y) + left;
        for (int x = 0; x < box.Width(); ++x)
            row[x] = 0xFF000000u | canvas.Pixel(x, y);
    }
}

} // namespace

// The scene with the two diagrams to its right, one under the other, as in
// the window; below the shorter side, white.
void TForm1::TakeSnapshot(tk::TBitmap& picture) {
    const int diagramsHeight = PaintBox2.Height() + PaintBox3.Height();
    picture.SetSize(paintbox1.Width() + std::max(PaintBox2.Width(), PaintBox3.Width()),
                    std::max(paintbox1.Height(), diagramsHeight));
    CopyBox(paintbox1, picture, 0, 0);
    CopyBox(PaintBox2, picture, paintbox1.Width(), 0);
    CopyBox(PaintBox3, picture, paintbox1.Width(), PaintBox2.Height());
}

std::vector<std::string> TForm1::SnapshotLines() const {
    const std::string time = L7.Caption().empty() ? "0" : L7.Caption();
    return {
        tk::Translated("Pendel 1: Winkel %1°, dW/dt %2 rad/s     Pendel 2: Winkel %3°, dW/dt %4 "
                       "rad/s",
                       {E2.Text(), E1.Text(), E5.Text(), E4.Text()}),
        tk::Translated(
            "Intervall %1 ms, %2, Zeit %3 s",
            {E7.Text(),
             tk::Translated(SelectedMode() == run::Mode::Variante1 ? "Variante 1" : "Variante 2"),
             time}),
    };
}

// The picture is taken at the choice, before the dialog: what is saved is
// what the user saw when asking.
void TForm1::SaveClick(tk::TObject* /*Sender*/) {
    tk::TBitmap picture;
    TakeSnapshot(picture);
    const std::string path =
        tk::AskPngFileName(*this, tk::Translated("Bild speichern"), "wirrlauf.png");
    if (path.empty())
        return;
    const std::string png = tk::PngBytes(picture);
    // The package's one writer: whole or not at all, and the fault's text
    // reaches the user's message box by the handler's guard.
    if (const auto fault = cli::WriteFile(path, [&png](std::ostream& out) { out << png; }))
        throw std::runtime_error(*fault);
}

void TForm1::PrintClick(tk::TObject* /*Sender*/) {
    tk::TBitmap picture;
    TakeSnapshot(picture);
    tk::PrintPicture(*this, "Wirrlauf", picture, SnapshotLines());
}
