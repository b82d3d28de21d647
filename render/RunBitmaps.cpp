#include "render/Scene.h"

namespace render {

namespace {
std::unique_ptr<tk::TBitmap> SizedBitmap(Size size) {
    auto bitmap = std::make_unique<tk::TBitmap>();
    bitmap->SetWidth(size.Width);
    bitmap->SetHeight(size.Height);
    return bitmap;
}

std::unique_ptr<tk::TBitmap> BitmapFromResource(int id) {
    auto bitmap = std::make_unique<tk::TBitmap>();
    bitmap->LoadFromResourceID(id);
    return bitmap;
}
} // namespace

void LoadBallSprites(RunBitmaps& bitmaps) {
    bitmaps.BlueBall = BitmapFromResource(BlueBallResource);
    bitmaps.RedBall = BitmapFromResource(RedBallResource);
}

void CreateOffscreenBitmaps(RunBitmaps& bitmaps, Size scene, Size diagram1, Size diagram2) {
    bitmaps.SceneBitmap = SizedBitmap(scene);
    bitmaps.SceneBitmap->Canvas().CopyMode = tk::TCopyMode::cmSrcAnd;
    bitmaps.DiagramBitmap1 = SizedBitmap(diagram1);
    bitmaps.DiagramBitmap2 = SizedBitmap(diagram2);
    bitmaps.DiagramBitmap1->Canvas().PenColor = tk::clBlue;
    bitmaps.DiagramBitmap2->Canvas().PenColor = tk::clRed;
}

void FreeRunBitmaps(RunBitmaps& bitmaps) {
    bitmaps.SceneBitmap.reset();
    bitmaps.DiagramBitmap1.reset();
    bitmaps.DiagramBitmap2.reset();
    bitmaps.BlueBall.reset();
    bitmaps.RedBall.reset();
}

} // namespace render
