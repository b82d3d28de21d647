#pragma once
// The map explorer's window: the map of the view being looked at, computed
// live by the explorer's workers, and the ways to move to another view, to
// save it and to hand it on. It copies finished cells into a picture on a
// timer and never waits for a worker.
#include "karte/ShownMap.h"
#include "karte/explore/Explorer.h"
#include "karte/explore/History.h"
#include "karte/window/MapWindow.h"
#include "karte/window/PictureCopy.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;

namespace karte {

class ExploreView;
class SettingsPanel;

class ExploreWindow : public QMainWindow {
  public:
    // The window on the view of `start`, computed on `threads` threads. A
    // saved map of that very view gives its cells at once; its file's name
    // is the title until the view changes.
    ExploreWindow(const Settings& start, int threads, const ShownMap* saved = nullptr,
                  const QString& fileName = {}, QWidget* parent = nullptr);
    ~ExploreWindow() override;

    ProgramStarter Start;
    QString ProgramDirectory;
    // Asks where Ctrl+S saves; empty: nowhere. A dialog unless replaced.
    std::function<QString()> ChooseSavePath;

    // The view shown, with the options that do not determine the cells.
    Settings ViewSettings() const;
    const explore::History& Views() const { return history_; }
    const explore::Explorer& Computation() const { return explorer_; }
    ExploreView& View() { return *view_; }

    // Moves to another view (its cells), as the user's moves do.
    void Go(const CellSettings& view);
    void Back();
    void Forward();
    void Home();
    // Opens a saved map as the next view, with its cells; a file that is no
    // map is said in the status line. The status line is returned.
    QString Open(const QString& path);
    // Asks which map Ctrl+O opens; empty: none. A dialog unless replaced.
    std::function<QString()> ChooseOpenPath;
    // Saves the view by the file's ending (.csv, .png, .svg); the status
    // line says how it went and is returned.
    QString SaveTo(const QString& path);
    // The command line that computes the view into a data file.
    QString Command() const;
    void CopyCommand();

    QString StatusText() const;
    QString ProgressText() const;
    // Copies the finished cells into the picture and updates the status
    // line; the timer calls it.
    void Refresh();

  private:
    void ShowCurrent();
    void ShowCell(std::size_t cell);
    void ShowStatus(const QString& text);
    void StartCell(std::size_t cell);
    void Save();
    void ShowTitle();
    void UpdateActions();
    void TakePanel();

    Settings options_; // what the cells do not depend on
    explore::History history_;
    explore::Explorer explorer_;
    QString fileName_;
    QString lastData_;
    ExploreView* view_;
    SettingsPanel* panel_;
    QLabel* status_;
    QLabel* progress_;
    QAction* back_;
    QAction* forward_;
    QTimer timer_;
    std::shared_ptr<const explore::ViewWork> shown_;
    PictureCopy picture_;
    std::size_t shownDone_ = 0;
    std::chrono::steady_clock::time_point nextPicture_;
    std::optional<std::size_t> pointed_;
};

// "Wirrlauf-Karte – Winkel 1 −180…180°, Winkel 2 −180…180°".
QString ViewTitle(const CellSettings& view);

} // namespace karte
