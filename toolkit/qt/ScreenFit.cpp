#include "toolkit/qt/ScreenFit.h"

#include "cli/Texts.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace tk {

namespace {

// A title bar of up to 32 and borders of up to 4 logical pixels.
const QMargins kFrameAtScale1(4, 32, 4, 4);

// The program started again at a lowered scale finds the frame allowed for
// (in device pixels) here; read when windows are placed and painted.
constexpr char kLoweredFrame[] = "WIRRLAUF_LOWERED_SCALE_FRAME";

std::optional<QMargins> LoweredFrame() {
    const QList<QByteArray> parts = qgetenv(kLoweredFrame).split(',');
    if (parts.size() != 4)
        return std::nullopt;
    return QMargins(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

QSize Framed(QSizeF client, QMargins frame) {
    return {static_cast<int>(std::ceil(client.width())) + frame.left() + frame.right(),
            static_cast<int>(std::ceil(client.height())) + frame.top() + frame.bottom()};
}

QSize ClientSizeOf(const QString& formResource) {
    QFile file(QStringLiteral(":/forms/%1.json").arg(formResource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject form = QJsonDocument::fromJson(file.readAll()).object();
    return {form.value(QLatin1String("ClientWidth")).toInt(),
            form.value(QLatin1String("ClientHeight")).toInt()};
}

// Qt's scale is the screen's times QT_SCALE_FACTOR, which may be set already.
void MultiplyQtScale(qreal factor) {
    bool set = false;
    const qreal given = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((set ? given : 1) * factor, 'g', 6));
}

} // namespace

QMargins FrameAllowance(qreal screenScale) {
    const auto scaled = [screenScale](int pixels) {
        return static_cast<int>(std::ceil(pixels * screenScale));
    };
    return {scaled(kFrameAtScale1.left()), scaled(kFrameAtScale1.top()),
            scaled(kFrameAtScale1.right()), scaled(kFrameAtScale1.bottom())};
}

qreal FittingScale(QSize client, QMargins frame, QSize available, qreal screenScale) {
    if (screenScale <= 1 || client.isEmpty())
        return screenScale;
    const QSize framed = Framed(QSizeF(client) * screenScale, frame);
    if (framed.width() <= available.width() && framed.height() <= available.height())
        return screenScale;
    const qreal across = qreal(available.width() - frame.left() - frame.right()) / client.width();
    const qreal down = qreal(available.height() - frame.top() - frame.bottom()) / client.height();
    return std::max<qreal>(1, std::floor(std::min(across, down) * 1000) / 1000);
}

void EnlargeScale(qreal factor) {
    if (factor != 1 && !ScaleLowered())
        MultiplyQtScale(factor);
}

bool LowerScaleToFit(const QString& formResource) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize client = ClientSizeOf(formResource);
    // Lowered once already: this is the program started again at that scale.
    if (!screen || client.isEmpty() || ScaleLowered())
        return false;
    const qreal scale = screen->devicePixelRatio();
    const QSize available = (QSizeF(screen->availableGeometry().size()) * scale).toSize();
    const QMargins frame = FrameAllowance(scale);
    const qreal fitting = FittingScale(client, frame, available, scale);
    if (fitting >= scale)
        return false;
    MultiplyQtScale(fitting / scale);
    qputenv(kLoweredFrame,
            QByteArray::number(frame.left()) + ',' + QByteArray::number(frame.top()) + ',' +
                QByteArray::number(frame.right()) + ',' + QByteArray::number(frame.bottom()));
    const std::string lowered =
        cli::Say(cli::texts::WindowLowered, {QCoreApplication::applicationName().toStdString(),
                                             std::to_string(std::lround(scale * 100)),
                                             std::to_string(std::lround(fitting * 100))});
    std::fprintf(stderr, "%s\n", lowered.c_str());
    return true;
}

bool ScaleLowered() {
    static const bool lowered = LoweredFrame().has_value();
    return lowered;
}

QRect WindowArea(const QScreen& screen) {
    const QRect available = screen.availableGeometry();
    static const std::optional<QMargins> frame = LoweredFrame();
    if (!frame)
        return available;
    const QMargins& loweredFrame = *frame;
    // The frame allowed for, in today's logical pixels.
    const qreal scale = screen.devicePixelRatio();
    const auto logical = [scale](int pixels) {
        return static_cast<int>(std::floor(pixels / scale));
    };
    return available.marginsRemoved({logical(loweredFrame.left()), logical(loweredFrame.top()),
                                     logical(loweredFrame.right()),
                                     logical(loweredFrame.bottom())});
}

} // namespace tk
