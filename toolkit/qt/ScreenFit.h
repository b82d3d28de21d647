#pragma once
// A fixed window on a scaled screen: at 125 % on a 1366 × 768 laptop, or at
// 200 % on 1920 × 1080, Qt's scale makes the window taller than the screen.
// The program then lowers its own scale just enough that the window, with a
// window manager's frame around it, fits; everything keeps its logical size
// in pixels and is shown at the lower scale.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QScreen;

namespace tk {

// The frame a window manager puts around a window, in device pixels, as far as
// it can be known before a window is shown: a title bar and thin borders,
// grown with the screen's own scale.
QMargins FrameAllowance(qreal screenScale);

// The scale (device pixels per logical one) for a window of `client` logical
// pixels with `frame` device pixels around it on `available` device pixels:
// the screen's own scale when the window fits at it or the screen is not
// scaled up; else the largest scale, in thousandths, at which it fits, but
// never below 1.
qreal FittingScale(QSize client, QMargins frame, QSize available, qreal screenScale);

// Before Qt starts: the scale of every screen grows by `factor`, as the
// user's own scale would, unless this is the program started again at a
// scale it lowered, which holds the enlargement already.
void EnlargeScale(qreal factor);

// Right after Qt has started: when the window of the description `formResource`
// does not fit the primary screen at Qt's scale, sets the scale that fits in
// the environment for the program to start again with, says so on standard
// error and returns true. False in the program so started.
bool LowerScaleToFit(const QString& formResource);

// Whether the program runs at a scale it lowered (it was started again so).
bool ScaleLowered();

// Where a window may go on the screen: its available area, less the frame
// allowed for when the scale was lowered to make room for just that frame.
QRect WindowArea(const QScreen& screen);

} // namespace tk
