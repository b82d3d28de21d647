/*
 * Connects a history of views with a computation in the background and shows its growing result. A
 * move changes the history first; ShowCurrent then passes the current settings to the explorer,
 * the title, the panel and the menu actions. A timer calls Refresh, which copies the cells done so
 * far into the picture. shown_ holds the work behind the picture on screen, and cell texts, starts
 * and cell counts are read from it rather than from the history.
 */
#include "karte/window/ExploreWindow.h"

#include "cli/Output.h"
#include "karte/DataFile.h"
#include "karte/MapImage.h"
#include "karte/MapOrigin.h"
#include "karte/Progress.h"
#include "karte/SvgPoster.h"
#include "karte/explore/View.h"
#include "karte/window/ExploreView.h"
#include "karte/window/MapPainting.h"
#include "karte/window/SettingsPanel.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace karte {
namespace {

// Often enough for the picture to grow smoothly and for input to be
// answered at once; a copy of the cells costs far less than this.
constexpr std::chrono::milliseconds RefreshEvery{50};
constexpr QSize StartSize(1040, 660);
// How many times as long as the last copy of the picture the next waits.
constexpr int PictureSpacing = 4;
// What Befehl kopieren names when the view was not saved as data yet.
constexpr const char* DefaultDataName = "karte.csv";

// The class has no Q_OBJECT, so the inherited tr() would look texts up under a base class's
// context. The context is therefore named here, which also lets free functions such as ViewTitle
// use it.
QString Tr(const char* text) {
    return QCoreApplication::translate("karte::ExploreWindow", text);
}

} // namespace

QString ViewTitle(const CellSettings& view) {
    return Tr("Wirrlauf-Karte – Winkel 1 %1…%2°, Winkel 2 %3…%4°")
        .arg(MapNumber(view.Angle1.From, 6), MapNumber(view.Angle1.To, 6),
             MapNumber(view.Angle2.From, 6), MapNumber(view.Angle2.To, 6));
}

// Creates everything ShowCurrent touches before calling it near the end: the view, the panel, the
// labels and the two history actions. Widgets and actions belong to their Qt parents, so the raw
// pointers need no delete.
ExploreWindow::ExploreWindow(const Settings& start, int threads, const ShownMap* saved,
                             const QString& fileName, QWidget* parent)
    : QMainWindow(parent), Start(DetachedStarter()), options_(start), history_(start),
      explorer_(threads), fileName_(fileName) {
    // A cancelled dialog returns an empty string, which Save takes as nothing to do. Suggesting
    // the last data file lets a repeated save go to the same place.
    ChooseSavePath = [this] {
        return QFileDialog::getSaveFileName(this, Tr("Ansicht speichern"),
                                            lastData_.isEmpty() ? DefaultDataName : lastData_,
                                            Tr("Daten (*.csv);;Bild (*.png);;Poster (*.svg)"));
    };
    ChooseOpenPath = [this] {
        return QFileDialog::getOpenFileName(
            this, Tr("Karte öffnen"), QString(),
            Tr("Karten von wirrlauf-karte (*.csv);;Alle Dateien (*)"));
    };
    // The saved cells must be with the explorer before ShowCurrent asks it for the view, or the
    // first Show would run without them. They are kept under `start`, so the caller has to pass a
    // map of that same view.
    if (saved && saved->IsGridOfOptions()) {
        CellValues values(saved->Job().Cells().Cells());
        saved->CopyValues(values);
        explorer_.Keep(start, values);
    }

    view_ = new ExploreView(this);
    setCentralWidget(view_);
    view_->setAccessibleName(Tr("Karte"));
    panel_ = new SettingsPanel(this);
    auto* dock = new QDockWidget(Tr("Einstellungen"), this);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(panel_);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    panel_->OnChange = [this] { TakePanel(); };
    status_ = new QLabel(this);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progress_ = new QLabel(this);
    statusBar()->addWidget(status_, 1);
    statusBar()->addPermanentWidget(progress_);

    QMenu* map = menuBar()->addMenu(Tr("&Karte"));
    map->addAction(Tr("Ö&ffnen …"), this,
                   [this] {
                       if (const QString path = ChooseOpenPath ? ChooseOpenPath() : QString();
                           !path.isEmpty())
                           Open(path);
                   })
        ->setShortcut(QKeySequence::Open);
    QAction* save = map->addAction(Tr("&Speichern …"), this, [this] { Save(); });
    save->setShortcut(QKeySequence::Save);
    QAction* copy = map->addAction(Tr("Befehl &kopieren"), this, [this] { CopyCommand(); });
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    map->addSeparator();
    map->addAction(Tr("S&chließen"), this, [this] { close(); })->setShortcut(QKeySequence::Close);
    QMenu* views = menuBar()->addMenu(Tr("&Ansicht"));
    back_ = views->addAction(Tr("&Zurück"), this, [this] { Back(); });
    back_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    forward_ = views->addAction(Tr("&Vor"), this, [this] { Forward(); });
    forward_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    views->addAction(Tr("&Ganze Ebene"), this, [this] { Home(); })
        ->setShortcut(QKeySequence(Qt::Key_Home));
    // NAN for both angles stands for no given point, the same pair the OnZoom handler below builds
    // when a zoom comes without a position.
    views->addAction(Tr("&Näher (+)"), this,
                     [this] { Go(explore::ZoomAt(history_.Current(), NAN, NAN, 2)); });
    views->addAction(Tr("&Ferner (−)"), this,
                     [this] { Go(explore::ZoomAt(history_.Current(), NAN, NAN, 0.5)); });

    view_->OnPoint = [this](std::size_t cell) { ShowCell(cell); };
    view_->OnChoose = [this](std::size_t cell) { StartCell(cell); };
    view_->OnZoomToCells = [this](int left, int top, int right, int bottom) {
        Go(explore::ZoomToCells(history_.Current(), left, top, right, bottom));
    };
    view_->OnZoom = [this](std::optional<QPointF> at, double factor) {
        const CellSettings& now = history_.Current();
        const explore::Angles angles =
            at ? explore::AnglesAt(now, at->x(), at->y()) : explore::Angles{NAN, NAN};
        Go(explore::ZoomAt(now, angles.Angle1, angles.Angle2, factor));
    };

    // The timer fires in the window's own event loop, so Refresh and the input handlers never run
    // at the same time and share shown_ and pointed_ without a lock.
    connect(&timer_, &QTimer::timeout, this, [this] { Refresh(); });
    timer_.start(RefreshEvery);
    ShowCurrent();
    // Short enough to stay whole beside a large view's progress; the whole
    // story is its tooltip, and the Ansicht menu shows the keys.
    ShowStatus(Tr("Ziehen, Mausrad oder +/− zoomt; Alt+← zurück; Klick startet wirrlauf"));
    status_->setToolTip(Tr("Rechteck ziehen, Mausrad oder +/− zoomt; Alt+← zurück, Pos1 ganze "
                           "Ebene; ein Klick oder Eingabe startet wirrlauf mit der Zelle."));
    resize(StartSize);
    view_->setFocus();
}

ExploreWindow::~ExploreWindow() = default;

Settings ExploreWindow::ViewSettings() const {
    Settings settings = options_;
    // Assigning through the base reference replaces just the cell part and leaves the other
    // options alone. The cell part inside options_ itself stays at the starting view, so code that
    // needs the current view has to come through here.
    static_cast<CellSettings&>(settings) = history_.Current();
    return settings;
}

void ExploreWindow::Go(const CellSettings& view) {
    // A view with the same cells adds no entry to the history and keeps an opened file's name in
    // the title.
    if (explore::SameCells(view, history_.Current()))
        return;
    history_.Go(view);
    fileName_.clear();
    ShowCurrent();
}

void ExploreWindow::Back() {
    // The history keeps no file names, so stepping back to an opened map shows its angles in the
    // title, not its name.
    if (history_.Back()) {
        fileName_.clear();
        ShowCurrent();
    }
}

void ExploreWindow::Forward() {
    if (history_.Forward()) {
        fileName_.clear();
        ShowCurrent();
    }
}

void ExploreWindow::Home() {
    Go(explore::WholePlane(history_.Current()));
}

// Changes of the view or of the colours reach the screen through here, so history_, options_ and
// fileName_ must be up to date before the call. pointed_ is dropped before Refresh, which would
// otherwise look up the old index in the new grid. The direct Refresh shows cells that are already
// there without waiting for the timer.
void ExploreWindow::ShowCurrent() {
    explorer_.Show(ViewSettings());
    ShowTitle();
    pointed_.reset();
    panel_->Show(ViewSettings());
    UpdateActions();
    Refresh();
}

void ExploreWindow::TakePanel() {
    const Settings next = panel_->Read(ViewSettings());
    const bool recoloured = next.Colours != options_.Colours;
    // The colours are stored before Go, because Go ends in ShowCurrent, which reads options_; new
    // cells and new colours thus appear together. New colours alone redraw the view without an
    // entry in the history.
    options_.Colours = next.Colours;
    if (!explore::SameCells(next, history_.Current()))
        Go(next);
    else if (recoloured)
        ShowCurrent();
}

void ExploreWindow::ShowTitle() {
    setWindowTitle(fileName_.isEmpty() ? ViewTitle(history_.Current())
                                       : Tr("Wirrlauf-Karte – ") + fileName_);
}

QString ExploreWindow::Open(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    auto read = file ? ReadShownMap(file, ViewSettings())
                     : std::variant<std::unique_ptr<ShownMap>, std::string>(
                           Tr("kann die Datei nicht lesen").toStdString());
    // A refusal returns before anything is changed: the view, the history and the title stay as
    // they were.
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        const QString said = path + QStringLiteral(": ") + QString::fromStdString(*refusal);
        ShowStatus(said);
        return said;
    }
    const ShownMap& map = *std::get<std::unique_ptr<ShownMap>>(read);
    if (map.IsGridOfOptions()) {
        // The cells are kept before the history moves, so that the Show inside ShowCurrent comes
        // after Keep.
        CellValues values(map.Job().Cells().Cells());
        map.CopyValues(values);
        explorer_.Keep(map.Options(), values);
    }
    const QString name = QFileInfo(path).fileName();
    // When the map shows the view already on screen, only the title changes and the history gets
    // no second entry.
    if (explore::SameCells(map.Options(), history_.Current())) {
        fileName_ = name;
        ShowTitle();
    } else {
        // This does not use the window's own Go, which would clear the file name. The name is set
        // before ShowCurrent, which writes the title from it.
        history_.Go(map.Options());
        fileName_ = name;
        ShowCurrent();
    }
    const QString said = Tr("Geöffnet: ") + path;
    ShowStatus(said);
    return said;
}

void ExploreWindow::UpdateActions() {
    back_->setEnabled(history_.CanGoBack());
    forward_->setEnabled(history_.CanGoForward());
}

void ExploreWindow::Refresh() {
    const auto work = explorer_.Current();
    if (!work)
        return;
    // The count is read before the copy. Cells that finish during the copy then make the next
    // count differ and bring another copy; a count read afterwards could include cells the picture
    // lacks.
    const std::size_t done = work->Done();
    const auto now = std::chrono::steady_clock::now();
    // A large view's copy takes a while: the window waits a few times as
    // long before the next, so that most of its time is the user's.
    if (work != shown_ || (done != shownDone_ && now >= nextPicture_)) {
        view_->SetPicture(work->Options(), work->Job().Times(), picture_.Update(work));
        // The wait runs from the start of the copy: after one of 20 ms the next may begin 80 ms
        // after this one began, at the first tick past that moment. A new work does not wait, and
        // cells that finish meanwhile are picked up by a later tick.
        nextPicture_ = now + PictureSpacing * (std::chrono::steady_clock::now() - now);
        shown_ = work;
        shownDone_ = done;
        // The pointed cell may have been finished since its text was written, so the text is made
        // again from the current value.
        if (pointed_)
            ShowCell(*pointed_);
    }
    progress_->setText(ProgressText());
}

QString ExploreWindow::ProgressText() const {
    // A fault goes before any count, since it explains why the count may stand still.
    if (const auto fault = explorer_.Fault())
        return Tr("Rechenfehler in der Pendelrechnung: ") + QString::fromStdString(*fault);
    if (!shown_)
        return {};
    // The count of the last copy is used, not the live one, so the text matches the picture: all
    // cells are reported finished only once the picture has them.
    const std::size_t done = shownDone_, total = shown_->Total();
    if (done == total)
        return Tr("alle %1 Zellen fertig").arg(total);
    // The qualifier is needed: inside the class the plain name finds this member function and
    // hides the free one.
    return QString::fromStdString(
        karte::ProgressText(done, total, shown_->DoneHere(), shown_->TimeOfDone()));
}

void ExploreWindow::ShowCell(std::size_t cell) {
    // The cell is remembered even if the next check turns it away, so that Refresh can try it
    // again with a later work.
    pointed_ = cell;
    if (!shown_ || cell >= shown_->Total())
        return;
    // The value is read once, so the test for NotDone and the row describe the same state even if
    // a worker finishes the cell in between.
    const std::int32_t value = shown_->Values().Get(cell);
    const DataRow row = RowOfValue(shown_->Job(), cell, value);
    ShowStatus(value == NotDone
                   ? QString::fromStdString(CellPlaceText(row)) + Tr(": noch nicht gerechnet")
                   : QString::fromStdString(CellStatusText(shown_->Job(), row)));
}

void ExploreWindow::StartCell(std::size_t cell) {
    if (!shown_ || cell >= shown_->Total())
        return;
    // The options come from shown_, the picture the user clicked on. There is no test for NotDone,
    // so a cell that is still to be computed is handed on as well.
    const DataRow row = RowOfValue(shown_->Job(), cell, shown_->Values().Get(cell));
    ShowStatus(StartWirrlauf(Start, ProgramDirectory, shown_->Options(), row, CellPlaceText(row)));
}

void ExploreWindow::ShowStatus(const QString& text) {
    status_->setText(text);
}

QString ExploreWindow::StatusText() const {
    return status_->text();
}

void ExploreWindow::Save() {
    if (const QString path = ChooseSavePath ? ChooseSavePath() : QString(); !path.isEmpty())
        SaveTo(path);
}

QString ExploreWindow::SaveTo(const QString& path) {
    // The shared pointer keeps this work and its cells alive until the file is written.
    const auto work = explorer_.Current();
    // Lower case makes a name ending in .PNG count as png. The checks below go from no work
    // through an unknown ending to an unfinished view, which is turned down for pictures but
    // accepted as csv.
    const QString ending = QFileInfo(path).suffix().toLower();
    QString said;
    if (!work) {
        said = Tr("Noch keine Ansicht.");
    } else if (ending != QStringLiteral("csv") && ending != QStringLiteral("png") &&
               ending != QStringLiteral("svg")) {
        said = Tr("Die Endung sagt, was gespeichert wird: .csv, .png oder .svg.");
    } else if (ending != QStringLiteral("csv") && work->Done() < work->Total()) {
        said = Tr("Die Ansicht ist noch nicht fertig: als .csv gespeichert, rechnet "
                  "wirrlauf-karte --fortsetzen sie fertig.");
    } else {
        // The lambda returns nothing, so a picture writer that returns false is passed on through
        // the stream's failbit.
        const cli::Writing write = [&](std::ostream& out) {
            if (ending == QStringLiteral("csv"))
                WriteData(out, work->Job(), work->Values());
            else if (!(ending == QStringLiteral("png")
                           ? WriteMapPng(out, work->Job(), work->Values())
                           : WriteSvgPoster(out, work->Job(), work->Values())))
                out.setstate(std::ios::failbit);
        };
        if (const auto fault = cli::WriteFile(path.toStdString(), write)) {
            said = QString::fromStdString(*fault);
        } else {
            // Only data files are remembered, and only after a successful write: the name is the
            // next suggestion in the save dialog and the file that Command names.
            if (ending == QStringLiteral("csv"))
                lastData_ = path;
            said = Tr("Gespeichert: %1 (%2 von %3 Zellen)")
                       .arg(path)
                       .arg(work->Done())
                       .arg(work->Total());
        }
    }
    ShowStatus(said);
    return said;
}

QString ExploreWindow::Command() const {
    // Only the file's name goes into the command, without its folder.
    return QString::fromStdString(CommandLine(
        ViewSettings(), lastData_.isEmpty() ? std::string(DefaultDataName)
                                            : QFileInfo(lastData_).fileName().toStdString()));
}

void ExploreWindow::CopyCommand() {
    const QString command = Command();
    QGuiApplication::clipboard()->setText(command);
    ShowStatus(Tr("Befehl kopiert: ") + command);
}

} // namespace karte
