#include "karte/window/MapWindow.h"

#include "cli/Language.h"
#include "karte/window/MapPainting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace karte {
namespace {

constexpr QSize StartSize(760, 600);

} // namespace

QString WirrlaufProgram(const QString& besideDirectory) {
    const QFileInfo beside(QDir(besideDirectory).filePath(QStringLiteral("wirrlauf")));
    if (!besideDirectory.isEmpty() && beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("wirrlauf"));
}

MapView::MapView(const ShownMap* map, QString message, QWidget* parent)
    : QWidget(parent), map_(map), message_(std::move(message)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(360, 240);
    if (map_) {
        image_ = QImage(map_->Pixels().data(), map_->Width(), map_->Height(), map_->Width() * 3,
                        QImage::Format_RGB888)
                     .copy();
    }
}

QRectF MapView::MapArea() const {
    if (!map_)
        return {};
    return MapAreaIn(size(), map_->Width(), map_->Height());
}

std::optional<std::size_t> MapView::CellAt(QPointF point) const {
    if (!map_)
        return std::nullopt;
    return CellAtPoint(size(), map_->Width(), map_->Height(), point);
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    if (!map_) {
        painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                         message_);
        return;
    }
    PaintMap(painter, size(), font(), map_->Options(), map_->Job().Times(), image_, cursor_);
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (const auto cell = CellAt(event->position()); cell && OnPoint)
        OnPoint(*cell);
}

void MapView::mousePressEvent(QMouseEvent* event) {
    const auto cell = CellAt(event->position());
    if (event->button() != Qt::LeftButton || !cell)
        return;
    cursor_ = *cell;
    update();
    if (OnChoose)
        OnChoose(*cell);
}

void MapView::keyPressEvent(QKeyEvent* event) {
    if (!TakeMapKey(*this, event->key(), map_ != nullptr, cursor_, map_ ? map_->Width() : 0,
                    map_ ? map_->Height() : 0, OnPoint, OnChoose))
        QWidget::keyPressEvent(event);
}

MapWindow::MapWindow(std::variant<std::unique_ptr<ShownMap>, std::string> map, QWidget* parent)
    : QWidget(parent), Start(DetachedStarter()) {
    QString message;
    if (auto* shown = std::get_if<std::unique_ptr<ShownMap>>(&map))
        map_ = std::move(*shown);
    else
        message = QString::fromStdString(std::get<std::string>(map));
    view_ = new MapView(map_.get(), message, this);
    status_ = new QLabel(this);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setContentsMargins(6, 0, 6, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(view_, 1);
    layout->addWidget(status_);
    view_->OnPoint = [this](std::size_t cell) {
        ShowStatus(QString::fromStdString(CellStatusText(*map_, cell)));
    };
    view_->OnChoose = [this](std::size_t cell) { StartCell(cell); };
    if (map_) {
        message = QCoreApplication::translate(MapTexts,
                                              "Ein Klick auf eine Zelle startet wirrlauf mit ihren "
                                              "Startwerten (Pfeiltasten und Eingabe ebenso).");
        if (const std::string note = RunIntervalNote(*map_); !note.empty())
            message += QStringLiteral(" ") + QString::fromStdString(note);
    }
    ShowStatus(message);
    resize(StartSize);
    view_->setFocus();
}

MapWindow::~MapWindow() = default;

QString MapWindow::StatusText() const {
    return status_->text();
}

void MapWindow::ShowStatus(const QString& text) {
    status_->setText(text);
}

void MapWindow::StartCell(std::size_t cell) {
    ShowStatus(StartWirrlauf(Start, ProgramDirectory, map_->Options(), map_->Row(cell),
                             CellStatusText(*map_, cell)));
}

ProgramStarter DetachedStarter() {
    return [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

QString StartWirrlauf(const ProgramStarter& start, const QString& programDirectory,
                      const Settings& options, const DataRow& row, const std::string& where) {
    const QString program = WirrlaufProgram(programDirectory);
    if (program.isEmpty())
        return QCoreApplication::translate(
            MapTexts, "wirrlauf ist weder neben diesem Programm noch im PATH zu finden.");
    QStringList arguments;
    for (const std::string& argument : RunArguments(options, row))
        arguments << QString::fromStdString(argument);
    // The run speaks the language the map speaks, whatever its environment says.
    arguments << QStringLiteral("--sprache")
              << (cli::ProgramLanguage() == cli::Language::English ? QStringLiteral("en")
                                                                   : QStringLiteral("de"));
    if (!start(program, arguments))
        return QCoreApplication::translate(MapTexts, "wirrlauf lässt sich nicht starten: ") +
               program;
    QString started = QCoreApplication::translate(MapTexts, "wirrlauf gestartet – ") +
                      QString::fromStdString(where);
    if (const std::string note = RunIntervalNote(options); !note.empty())
        started += QStringLiteral(" – ") + QString::fromStdString(note);
    return started;
}

} // namespace karte
