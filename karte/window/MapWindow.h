#pragma once
// The map window: the map scaled to the window with square cells, its axes
// and colour bar, a status line for the cell under the pointer, and a click
// or Enter on a cell that starts wirrlauf with that cell's start.
#include "karte/ShownMap.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class QLabel;

namespace karte {

// The context of the map window's texts in the program's translation.
inline constexpr char MapTexts[] = "Wirrlauf-Karte";

class MapView;

// wirrlauf beside the program in `besideDirectory`, else on the PATH; empty
// when there is none.
QString WirrlaufProgram(const QString& besideDirectory);

// Starts a program apart from this one; true when it started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
// Starts a program detached, as a user would.
ProgramStarter DetachedStarter();

// Starts wirrlauf for the cell of this row of a map of these options; `where`
// names the cell. The status line that says how it went.
QString StartWirrlauf(const ProgramStarter& start, const QString& programDirectory,
                      const Settings& options, const DataRow& row, const std::string& where);

class MapWindow : public QWidget {
  public:
    // A map, or the German message that takes its place.
    explicit MapWindow(std::variant<std::unique_ptr<ShownMap>, std::string> map,
                       QWidget* parent = nullptr);
    ~MapWindow() override;

    using Starter = ProgramStarter;
    Starter Start;
    // Where wirrlauf is looked for first.
    QString ProgramDirectory;

    QString StatusText() const;
    MapView& View() { return *view_; }

  private:
    void StartCell(std::size_t cell);
    void ShowStatus(const QString& text);

    std::unique_ptr<ShownMap> map_;
    MapView* view_;
    QLabel* status_;
};

// The map itself; without a map it shows the message in its place.
class MapView : public QWidget {
  public:
    MapView(const ShownMap* map, QString message, QWidget* parent);

    std::function<void(std::size_t cell)> OnPoint;
    std::function<void(std::size_t cell)> OnChoose;

    // Where the map's cells lie in the widget, for its present size.
    QRectF MapArea() const;
    std::optional<std::size_t> CellAt(QPointF point) const;
    // The cell the keyboard moves; the top left one at first.
    std::size_t Cursor() const { return cursor_; }
    QString Message() const { return message_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const ShownMap* map_;
    QString message_;
    QImage image_;
    std::size_t cursor_ = 0;
};

} // namespace karte
