#include "karte/window/MapWindow.h"

#include "tests/karte/FakeWirrlauf.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sstream>

namespace {

// A 4 x 3 map over 0..40 and -30..0 degrees, every fourth cell unparted.
karte::Settings Options() {
    karte::Settings settings;
    settings.Angle1 = {0, 40};
    settings.Angle2 = {-30, 0};
    settings.Width = 4;
    settings.Height = 3;
    settings.Duration = 2;
    settings.Omega1 = 0.5;
    settings.Interval = 20;
    return settings;
}

std::unique_ptr<karte::ShownMap> SmallMap(const karte::Settings& settings = Options()) {
    const karte::MapJob job(settings);
    karte::CellValues values(12);
    for (std::size_t cell = 0; cell < 12; ++cell)
        values.Set(cell, cell % 4 == 3 ? karte::NotParted : static_cast<std::int32_t>(cell * 5));
    std::stringstream file;
    karte::WriteData(file, job, values);
    auto read = karte::ReadShownMap(file, settings);
    return std::move(std::get<std::unique_ptr<karte::ShownMap>>(read));
}

struct Started {
    QString Program;
    QStringList Arguments;
};

// The window with a starter that only records, and a wirrlauf beside it.
class MapWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        PutFakeWirrlauf(directory.path());
        window.ProgramDirectory = directory.path();
        window.Start = [this](const QString& program, const QStringList& arguments) {
            started.push_back({program, arguments});
            return true;
        };
        window.resize(760, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QPoint CentreOf(int column, int row) {
        const QRectF area = window.View().MapArea();
        const double side = area.width() / 4;
        return QPointF(area.left() + side * (column + 0.5), area.top() + side * (row + 0.5))
            .toPoint();
    }

    QTemporaryDir directory;
    karte::MapWindow window{SmallMap()};
    std::vector<Started> started;
};

TEST_F(MapWindowTest, CellsAreSquareAndFillTheRoom) {
    const QRectF area = window.View().MapArea();
    EXPECT_DOUBLE_EQ(area.width() / 4, area.height() / 3);
    EXPECT_GT(area.width(), 300);
    EXPECT_TRUE(window.View().rect().contains(area.toAlignedRect()));
}

TEST_F(MapWindowTest, PointerShowsTheCellUnderIt) {
    struct Case {
        int Column, Row;
        const char* Says;
    };
    const Case cases[] = {
        {0, 0, "Winkel 1 = 5°, Winkel 2 = \u22125°: Trennung nach 0,02 s"},
        {2, 1, "Winkel 1 = 25°, Winkel 2 = \u221215°: Trennung nach 0,62 s"},
        {3, 2, "Winkel 1 = 35°, Winkel 2 = \u221225°: trennt sich nicht in 2 s"},
    };
    for (const Case& c : cases) {
        QTest::mouseMove(&window.View(), CentreOf(c.Column, c.Row));
        EXPECT_EQ(window.StatusText().toStdString(), c.Says);
    }
    EXPECT_TRUE(started.empty());
}

TEST_F(MapWindowTest, EachClickStartsWirrlaufWithTheCellsStart) {
    QTest::mouseClick(&window.View(), Qt::LeftButton, {}, CentreOf(1, 2));
    QTest::mouseClick(&window.View(), Qt::LeftButton, {}, CentreOf(1, 2));
    QTest::mouseClick(&window.View(), Qt::RightButton, {}, CentreOf(0, 0));
    QTest::mouseClick(&window.View(), Qt::LeftButton, {}, QPoint(3, 3)); // outside the map
    ASSERT_EQ(started.size(), 2u);
    const QStringList expected{"--winkel1",  "15",      "--dwdt1",    "0,5",         "--winkel2",
                               "-25",        "--dwdt2", "0",          "--intervall", "20",
                               "--variante", "1",       "--echtzeit", "--sprache",   "de"};
    for (const Started& start : started) {
        EXPECT_EQ(start.Program, directory.filePath("wirrlauf"));
        EXPECT_EQ(start.Arguments, expected);
    }
    EXPECT_EQ(window.View().Cursor(), 9u);
}

TEST_F(MapWindowTest, ArrowKeysMoveTheCursorAndEnterStartsIt) {
    struct Case {
        std::vector<Qt::Key> Keys;
        std::size_t Cursor;
    };
    const Case cases[] = {
        {{}, 0},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}, 6},
        {{Qt::Key_Left, Qt::Key_Up}, 0}, // stops at the edges
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}, 9},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 3},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
          Qt::Key_Right},
         11},
    };
    for (const Case& c : cases) {
        karte::MapWindow fresh(SmallMap());
        fresh.ProgramDirectory = directory.path();
        std::vector<QStringList> runs;
        fresh.Start = [&](const QString&, const QStringList& arguments) {
            runs.push_back(arguments);
            return true;
        };
        fresh.show();
        for (const Qt::Key key : c.Keys)
            QTest::keyClick(&fresh.View(), key);
        EXPECT_EQ(fresh.View().Cursor(), c.Cursor);
        QTest::keyClick(&fresh.View(), Qt::Key_Return);
        QTest::keyClick(&fresh.View(), Qt::Key_Enter, Qt::KeypadModifier);
        ASSERT_EQ(runs.size(), 2u);
        const std::string column = std::to_string(5 + 10 * (c.Cursor % 4));
        const std::string row = c.Cursor / 4 == 0 ? "-5" : c.Cursor / 4 == 1 ? "-15" : "-25";
        EXPECT_EQ(runs[0][1].toStdString(), column);
        EXPECT_EQ(runs[0][5].toStdString(), row);
        EXPECT_EQ(runs[1], runs[0]);
    }
}

TEST_F(MapWindowTest, NoWirrlaufFoundIsSaidAndNothingStarts) {
    QTemporaryDir empty;
    window.ProgramDirectory = empty.path();
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    QTest::mouseClick(&window.View(), Qt::LeftButton, {}, CentreOf(0, 0));
    qputenv("PATH", path);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(window.StatusText().toStdString(),
              "wirrlauf ist weder neben diesem Programm noch im PATH zu finden.");
}

// A map computed with a fractional interval is not what wirrlauf will run:
// the window says so before the first click and with every start.
TEST_F(MapWindowTest, AFractionalIntervalIsSaidWhereWirrlaufIsStarted) {
    karte::Settings settings = Options();
    settings.Interval = 12.5;
    karte::MapWindow fractional(SmallMap(settings));
    fractional.ProgramDirectory = directory.path();
    QStringList arguments;
    fractional.Start = [&arguments](const QString&, const QStringList& given) {
        arguments = given;
        return true;
    };
    fractional.show();
    const std::string note = "wirrlauf rechnet mit 12 ms statt 12,5 ms.";
    EXPECT_TRUE(fractional.StatusText().toStdString().ends_with(" " + note))
        << fractional.StatusText().toStdString();
    QTest::keyClick(&fractional.View(), Qt::Key_Return);
    EXPECT_EQ(arguments.at(arguments.indexOf("--intervall") + 1), "12,5");
    EXPECT_TRUE(fractional.StatusText().toStdString().starts_with("wirrlauf gestartet – Winkel 1"));
    EXPECT_TRUE(fractional.StatusText().toStdString().ends_with(" – " + note))
        << fractional.StatusText().toStdString();
    EXPECT_TRUE(window.StatusText().toStdString().ends_with("(Pfeiltasten und Eingabe ebenso)."))
        << "a whole interval has no note";
}

// wirrlauf beside the map program first, else on the PATH.
TEST(WirrlaufProgram, BesideTheProgramElseOnThePath) {
    QTemporaryDir beside, onPath, plainFile;
    const auto put = [](const QTemporaryDir& dir, bool executable) {
        QFile file(dir.filePath("wirrlauf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    };
    put(beside, true);
    put(onPath, true);
    put(plainFile, false);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", onPath.path().toLocal8Bit());
    EXPECT_EQ(karte::WirrlaufProgram(beside.path()), beside.filePath("wirrlauf"));
    EXPECT_EQ(karte::WirrlaufProgram(plainFile.path()), onPath.filePath("wirrlauf"));
    EXPECT_EQ(karte::WirrlaufProgram(QString()), onPath.filePath("wirrlauf"));
    qputenv("PATH", plainFile.path().toLocal8Bit());
    EXPECT_EQ(karte::WirrlaufProgram(plainFile.path()), QString());
    qputenv("PATH", path);
}

// A refused file shows its message where the map would be; pointer, clicks
// and keys find no cell and start nothing.
TEST(MapWindowRefusal, ShowsTheMessageInPlaceOfTheMap) {
    const char* files[] = {
        "name,wert\na,1\n",
        "winkel1,winkel2,durchgang,zeit\n5,-5,,\n15,-5,,\n5,-15,,\n",
        "winkel1;winkel2;durchgang;zeit\n5;-5;;\n",
    };
    for (const char* text : files) {
        std::istringstream in(text);
        auto read = karte::ReadShownMap(in, Options());
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
        const std::string message = std::get<std::string>(read);
        karte::MapWindow window(std::move(read));
        bool startedAny = false;
        window.Start = [&](const QString&, const QStringList&) { return startedAny = true; };
        window.resize(500, 400);
        window.show();
        EXPECT_EQ(window.View().Message().toStdString(), message);
        EXPECT_EQ(window.StatusText().toStdString(), message);
        EXPECT_TRUE(window.View().MapArea().isEmpty());
        QTest::mouseMove(&window.View(), QPoint(250, 200));
        QTest::mouseClick(&window.View(), Qt::LeftButton, {}, QPoint(250, 200));
        QTest::keyClick(&window.View(), Qt::Key_Right);
        QTest::keyClick(&window.View(), Qt::Key_Return);
        EXPECT_FALSE(startedAny);
        EXPECT_EQ(window.StatusText().toStdString(), message);
    }
}

} // namespace
