// The explorer's window on the offscreen platform: the view it opens on and
// its title, zooming by key, wheel and a dragged rectangle, going back and
// forth, the cell under the pointer, a cell's run, saving and the command
// line it hands on.
#include "karte/window/ExploreWindow.h"
#include "karte/DataFile.h"
#include "karte/MapImage.h"
#include "karte/MapOrigin.h"
#include "karte/Progress.h"
#include "karte/Workers.h"
#include "karte/explore/Passes.h"
#include "karte/explore/View.h"
#include "karte/window/ExploreView.h"
#include "karte/window/NumberBox.h"
#include "karte/window/PictureCopy.h"

#include "tests/karte/FakeWirrlauf.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace explore = karte::explore;

// Few threads: other tests run beside these.
constexpr int TestThreads = 2;

karte::Settings Options() {
    karte::Settings settings;
    settings.Width = 16;
    settings.Height = 12;
    settings.Duration = 2;
    settings.Interval = 20;
    settings.Omega1 = 0.5;
    return settings;
}

std::string Written(const karte::CellSettings& view) {
    return karte::CellOptionText(view, "winkel1") + " " + karte::CellOptionText(view, "winkel2");
}

// What wirrlauf-karte writes for these options: the data file, or the PNG.
std::string CommandLineBytes(const karte::Settings& settings, bool png) {
    const karte::MapJob job(settings);
    karte::CellValues values(job.Cells().Cells());
    EXPECT_EQ(karte::ComputeCells(job, karte::CellsToDo(values), values, 1, {}), std::nullopt);
    std::ostringstream out;
    if (png)
        EXPECT_TRUE(karte::WriteMapPng(out, job, values));
    else
        karte::WriteData(out, job, values);
    return out.str();
}

std::string FileBytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ExploreWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        PutFakeWirrlauf(directory.path());
        window.ProgramDirectory = directory.path();
        window.Start = [this](const QString&, const QStringList& arguments) {
            started.push_back(arguments);
            return true;
        };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Lets the window copy cells until its view is done; ctest limits the time.
    void Finish() {
        for (;;) {
            window.Refresh();
            const auto work = window.Computation().Current();
            if (work->Done() == work->Total() && window.ProgressText().startsWith("alle"))
                return;
            ASSERT_FALSE(window.Computation().Fault());
            QTest::qWait(5);
        }
    }

    QPoint CentreOf(int column, int row) {
        const QRectF area = window.View().MapArea();
        const double side = area.width() / window.ViewSettings().Width;
        return QPointF(area.left() + side * (column + 0.5), area.top() + side * (row + 0.5))
            .toPoint();
    }

    QTemporaryDir directory;
    karte::ExploreWindow window{Options(), TestThreads};
    std::vector<QStringList> started;
};

TEST_F(ExploreWindowTest, OpensOnTheOptionsViewAndNamesItInTheTitle) {
    EXPECT_EQ(window.windowTitle(), "Wirrlauf-Karte – Winkel 1 −180…180°, Winkel 2 −180…180°");
    Finish();
    EXPECT_EQ(window.ProgressText(), "alle 192 Zellen fertig");
    window.Go(explore::ZoomAt(window.Views().Current(), 0, 0, 7));
    EXPECT_EQ(window.windowTitle(),
              "Wirrlauf-Karte – Winkel 1 −25,714286…25,714286°, Winkel 2 −25,714286…25,714286°");
}

TEST_F(ExploreWindowTest, KeysAndWheelZoomAndHistoryGoesBack) {
    const std::string whole = Written(window.Views().Current());
    QTest::keyClick(&window.View(), Qt::Key_Plus);
    EXPECT_EQ(Written(window.Views().Current()), "-90:90 -90:90");
    QTest::keyClick(&window.View(), Qt::Key_Minus);
    EXPECT_EQ(Written(window.Views().Current()), whole);
    QTest::keyClick(&window.View(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Written(window.Views().Current()), "-90:90 -90:90");
    QTest::keyClick(&window.View(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Written(window.Views().Current()), whole);
    QTest::keyClick(&window.View(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Written(window.Views().Current()), "-90:90 -90:90");
    QTest::keyClick(&window.View(), Qt::Key_Home);
    EXPECT_EQ(Written(window.Views().Current()), whole);

    // The wheel at the top left cell's corner keeps that corner in place.
    const QRectF area = window.View().MapArea();
    QWheelEvent wheel(area.topLeft() + QPointF(0.01, 0.01), window.View().mapToGlobal(QPointF()),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&window.View(), &wheel);
    const karte::CellSettings zoomed = window.Views().Current();
    EXPECT_NEAR(zoomed.Angle1.From, -180, 0.01);
    EXPECT_NEAR(zoomed.Angle2.To, 180, 0.01);
    EXPECT_NEAR(zoomed.Angle1.To - zoomed.Angle1.From, 180, 1e-9);
}

TEST_F(ExploreWindowTest, ADraggedRectangleZoomsToItsCellsAndAClickStartsTheCellsRun) {
    const karte::CellSettings before = window.Views().Current();
    QTest::mousePress(&window.View(), Qt::LeftButton, {}, CentreOf(2, 1));
    QMouseEvent move(QEvent::MouseMove, QPointF(CentreOf(9, 7)),
                     window.View().mapToGlobal(QPointF(CentreOf(9, 7))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window.View(), &move);
    QTest::mouseRelease(&window.View(), Qt::LeftButton, {}, CentreOf(9, 7));
    EXPECT_EQ(Written(window.Views().Current()), Written(explore::ZoomToCells(before, 2, 1, 9, 7)));
    EXPECT_TRUE(started.empty());

    Finish();
    QTest::mouseClick(&window.View(), Qt::LeftButton, {}, CentreOf(3, 2));
    ASSERT_EQ(started.size(), 1u);
    const karte::Settings view = window.ViewSettings();
    const karte::MapJob job(view);
    const auto row = karte::RowOfValue(job, 2 * 16 + 3, karte::NotDone);
    QStringList expected;
    for (const std::string& argument : karte::RunArguments(view, row))
        expected << QString::fromStdString(argument);
    expected << "--sprache"
             << "de"; // the map's own language
    EXPECT_EQ(started[0], expected);
    EXPECT_TRUE(window.StatusText().startsWith("wirrlauf gestartet – Winkel 1 = "));

    // The arrows move the cursor, Enter starts its cell.
    QTest::keyClick(&window.View(), Qt::Key_Right);
    QTest::keyClick(&window.View(), Qt::Key_Down);
    EXPECT_EQ(window.View().Cursor(), 3u * 16 + 4);
    QTest::keyClick(&window.View(), Qt::Key_Return);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NE(started[1], started[0]);
}

TEST_F(ExploreWindowTest, ThePointerShowsTheCellsAnglesAndValue) {
    Finish();
    QTest::mouseMove(&window.View(), CentreOf(5, 4));
    const karte::Settings view = window.ViewSettings();
    const karte::MapJob job(view);
    const std::size_t cell = 4 * 16 + 5;
    const std::int32_t value = window.Computation().Current()->Values().Get(cell);
    EXPECT_EQ(window.StatusText().toStdString(),
              karte::CellStatusText(job, karte::RowOfValue(job, cell, value)));
}

// The files a view saves are the command line's for the options their
// first line names; a picture waits for the whole view.
TEST_F(ExploreWindowTest, SavedFilesAreTheCommandLinesBytes) {
    window.Go(explore::ZoomToCells(window.Views().Current(), 3, 2, 10, 8));
    const karte::Settings view = window.ViewSettings();
    const QString png = directory.filePath("ansicht.png");
    // Asked at once, the new view is hardly begun.
    if (window.Computation().Current()->Done() < window.Computation().Current()->Total()) {
        EXPECT_TRUE(window.SaveTo(png).startsWith("Die Ansicht ist noch nicht fertig"));
    }
    EXPECT_TRUE(window.SaveTo(directory.filePath("ansicht.txt")).startsWith("Die Endung"));
    const QString half = directory.filePath("halb.csv");
    EXPECT_TRUE(window.SaveTo(half).startsWith("Gespeichert: "));
    Finish();
    // Resumed as the command line resumes it, the half saved view is the whole.
    {
        const karte::MapJob job(view);
        karte::CellValues values(job.Cells().Cells());
        std::ifstream in(half.toStdString(), std::ios::binary);
        auto rows = karte::ReadDataRows(in);
        ASSERT_TRUE(std::holds_alternative<std::vector<karte::DataRow>>(rows));
        ASSERT_EQ(karte::RestoreCells(job, std::get<std::vector<karte::DataRow>>(rows), values),
                  std::nullopt);
        ASSERT_EQ(karte::ComputeCells(job, karte::CellsToDo(values), values, 1, {}), std::nullopt);
        std::ostringstream out;
        karte::WriteData(out, job, values);
        EXPECT_EQ(out.str(), CommandLineBytes(view, false));
    }
    const QString csv = directory.filePath("ansicht.csv");
    EXPECT_TRUE(window.SaveTo(csv).startsWith("Gespeichert: "));
    EXPECT_EQ(FileBytes(csv), CommandLineBytes(view, false));
    EXPECT_TRUE(window.SaveTo(png).startsWith("Gespeichert: "));
    EXPECT_EQ(FileBytes(png), CommandLineBytes(view, true));

    // The command names the view's cell options and the data file saved.
    const std::string comment = karte::CommentLine(view);
    const std::string options = comment.substr(comment.find(" --"));
    EXPECT_EQ(window.Command().toStdString(), "wirrlauf-karte" + options + " --daten ansicht.csv");
}

// Ctrl+O's map is the next view, with its cells; a file that is no map
// leaves the view as it is.
TEST_F(ExploreWindowTest, AnOpenedMapIsTheNextViewWithItsCells) {
    karte::Settings other = Options();
    other.Angle1 = {10, 50};
    other.Duration = 3;
    const QString path = directory.filePath("andere.csv");
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << CommandLineBytes(other, false);
    }
    const QString broken = directory.filePath("kaputt.csv");
    {
        std::ofstream out(broken.toStdString(), std::ios::binary);
        out << "winkel1,winkel2,durchgang,zeit\n-90,90,,\n90,90,,\n-90,-90,,\n"; // a row missing
    }
    const std::string whole = Written(window.Views().Current());
    EXPECT_TRUE(window.Open(broken).startsWith(broken + ": "));
    EXPECT_EQ(Written(window.Views().Current()), whole);
    EXPECT_FALSE(window.Views().CanGoBack());

    window.ChooseOpenPath = [&] { return path; };
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(window.windowTitle(), "Wirrlauf-Karte – andere.csv");
    EXPECT_EQ(Written(window.Views().Current()), Written(other));
    EXPECT_EQ(window.ViewSettings().Duration, 3);
    const auto work = window.Computation().Current();
    EXPECT_EQ(work->Done(), work->Total());
    EXPECT_EQ(work->DoneHere(), 0u);
    window.Back();
    EXPECT_EQ(Written(window.Views().Current()), whole);
}

template <class Field>
Field* Named(QWidget& window, const QString& name) {
    for (Field* field : window.findChildren<Field*>()) {
        if (field->accessibleName() == name)
            return field;
    }
    ADD_FAILURE() << "no field named " << name.toStdString();
    return nullptr;
}

// A change in the panel is a new view of the same ranges, computed; going
// back returns to the options before; the colours alone only recolour.
TEST_F(ExploreWindowTest, ThePanelsSettingsMakeANewViewAndBackUndoesThem) {
    auto* duration = Named<QDoubleSpinBox>(window, "Dauer");
    auto* measure = Named<QComboBox>(window, "Messung");
    auto* pendulum = Named<QComboBox>(window, "Pendel");
    auto* threshold = Named<QComboBox>(window, "Schwelle (Pixel)");
    auto* across = Named<QSpinBox>(window, "Zellen quer");
    auto* colours = Named<QComboBox>(window, "Farben");
    ASSERT_TRUE(duration && measure && pendulum && threshold && across && colours);
    EXPECT_EQ(duration->value(), 2);
    EXPECT_FALSE(pendulum->isEnabled());
    const std::string title = window.windowTitle().toStdString();

    duration->setValue(3.5);
    EXPECT_EQ(window.ViewSettings().Duration, 3.5);
    EXPECT_EQ(window.Computation().Current()->Options().Duration, 3.5);
    EXPECT_EQ(window.windowTitle().toStdString(), title);
    measure->setCurrentIndex(1);
    EXPECT_EQ(window.ViewSettings().Measurement, karte::Measure::Flip);
    EXPECT_TRUE(pendulum->isEnabled());
    EXPECT_FALSE(threshold->isEnabled());
    across->setValue(8); // the rows follow: 12 of 16 become 6 of 8
    EXPECT_EQ(window.ViewSettings().Width, 8);
    EXPECT_EQ(window.ViewSettings().Height, 6);

    window.Back();
    window.Back();
    EXPECT_EQ(window.ViewSettings().Measurement, karte::Measure::Parting);
    EXPECT_EQ(measure->currentIndex(), 0);
    window.Back();
    EXPECT_EQ(duration->value(), 2);
    EXPECT_FALSE(window.Views().CanGoBack());

    colours->setCurrentIndex(1);
    EXPECT_EQ(window.Computation().Current()->Options().Colours, karte::ColourScale::Decades);
    EXPECT_FALSE(window.Views().CanGoBack());
}

// The panel's numbers read as German writes them, without needless zeros,
// and a typed text gives the view the very number the same option text
// gives the command line, clamped alike.
TEST_F(ExploreWindowTest, ThePanelsNumbersAreWrittenAndReadAsTheCommandLinesOptions) {
    const std::pair<const char*, const char*> shown[] = {
        {"Dauer", "2 s"}, {"Intervall", "20 ms"}, {"dω/dt 1", "0,5 rad/s"}, {"dω/dt 2", "0 rad/s"}};
    for (const auto& [name, text] : shown) {
        auto* box = Named<QDoubleSpinBox>(window, name);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text().toStdString(), text) << name;
    }

    struct Typed {
        const char* Field;
        const char* Option;
        double karte::CellSettings::*Value;
        const char* Text;
    };
    const Typed cases[] = {
        {"Dauer", "--dauer", &karte::CellSettings::Duration, "2,5"},
        {"Dauer", "--dauer", &karte::CellSettings::Duration, "0,5"}, // below the range
        {"Dauer", "--dauer", &karte::CellSettings::Duration, "1e3"},
        {"Intervall", "--intervall", &karte::CellSettings::Interval, "7.5"},
        {"dω/dt 1", "--dwdt1", &karte::CellSettings::Omega1, "3,141592653589793"},
        {"dω/dt 1", "--dwdt1", &karte::CellSettings::Omega1, "0,0000001234"},
        {"dω/dt 2", "--dwdt2", &karte::CellSettings::Omega2, "-0,25"},
        {"dω/dt 2", "--dwdt2", &karte::CellSettings::Omega2, "99"}, // above the range
    };
    for (const Typed& typed : cases) {
        auto* box = Named<QDoubleSpinBox>(window, typed.Field);
        ASSERT_TRUE(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed.Text);
        QTest::keyClick(box, Qt::Key_Return);
        const std::string_view args[] = {typed.Option, typed.Text};
        const karte::Parsed line = karte::ParseCellOptions(args);
        ASSERT_NE(line.Todo, karte::Action::Fail) << line.Error;
        EXPECT_EQ(window.ViewSettings().*typed.Value, line.Values.*typed.Value)
            << typed.Field << " " << typed.Text;
        EXPECT_EQ(window.Computation().Current()->Options().*typed.Value, line.Values.*typed.Value);
        EXPECT_EQ(box->text(), karte::FieldNumberText(line.Values.*typed.Value) + box->suffix());
    }
}

// At the window's first size the hint on the left and a large view's
// progress on the right are both whole; the hint's full text is its tooltip.
TEST_F(ExploreWindowTest, TheStatusLinesHintAndProgressAreBothReadable) {
    const QString progress = QString::fromStdString(
        karte::ProgressText(1234567, 4194304, 12345, std::chrono::seconds(100)));
    QLabel* hint = nullptr;
    QLabel* counting = nullptr;
    for (QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
        if (label->text() == window.StatusText())
            hint = label;
        else
            counting = label;
    }
    ASSERT_TRUE(hint && counting);
    EXPECT_FALSE(hint->toolTip().isEmpty());
    window.Refresh();
    counting->setText(progress);
    window.statusBar()->layout()->activate();
    QTest::qWait(1);
    for (QLabel* label : {hint, counting}) {
        EXPECT_GE(label->contentsRect().width(),
                  label->fontMetrics().horizontalAdvance(label->text()))
            << label->text().toStdString();
    }
}

// A picture brought up to date block by block equals one drawn whole, as
// the cells finish in the passes' order, a few at a time, on a view whose
// sides are no multiples of the blocks.
TEST(PictureCopy, RedrawingTheChangedBlocksEqualsDrawingTheWholeView) {
    karte::Settings view = Options();
    view.Width = 21;
    view.Height = 11;
    auto values = std::make_shared<karte::CellValues>(static_cast<std::size_t>(21) * 11);
    const auto work = std::make_shared<const explore::ViewWork>(view, values, 1);
    const std::vector<std::uint32_t> order = explore::PassOrder(21, 11, *values);
    karte::PictureCopy kept;
    kept.Update(work);
    // Values of every pass, and cells not parted.
    const auto passes = static_cast<std::int32_t>(work->Job().Times().size());
    for (std::size_t done = 0; done < order.size();) {
        for (const std::size_t next = std::min(done + 7, order.size()); done < next; ++done)
            values->Set(order[done], static_cast<std::int32_t>(done % (passes + 1)) - 1);
        const QImage updated = kept.Update(work);
        EXPECT_EQ(updated, karte::PictureCopy().Update(work)) << done << " cells done";
    }
    // Another view is drawn whole, whatever the last one held.
    auto other = std::make_shared<const explore::ViewWork>(
        view, std::make_shared<karte::CellValues>(values->Size()), 2);
    EXPECT_EQ(kept.Update(other), karte::PictureCopy().Update(other));
}

// A saved map of the options' own grid shows its cells at once: nothing
// is computed for them.
TEST(ExploreWindowSaved, ASavedMapShowsItsCellsAndIsNamedByItsFile) {
    const karte::Settings settings = Options();
    const std::string bytes = CommandLineBytes(settings, false);
    std::istringstream file(bytes);
    auto read = karte::ReadShownMap(file, settings);
    const auto& map = std::get<std::unique_ptr<karte::ShownMap>>(read);
    ASSERT_TRUE(map->IsGridOfOptions());
    karte::ExploreWindow window(map->Options(), TestThreads, map.get(), "karte.csv");
    EXPECT_EQ(window.windowTitle(), "Wirrlauf-Karte – karte.csv");
    const auto work = window.Computation().Current();
    EXPECT_EQ(work->Done(), work->Total());
    EXPECT_EQ(work->DoneHere(), 0u);
    window.Go(explore::ZoomAt(window.Views().Current(), 0, 0, 2));
    EXPECT_EQ(window.windowTitle(), "Wirrlauf-Karte – Winkel 1 −90…90°, Winkel 2 −90…90°");
}

} // namespace
