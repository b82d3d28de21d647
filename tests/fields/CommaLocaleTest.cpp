// A German locale in the process changes nothing: the fields neither read
// nor write numbers through the C library's locale-dependent conversions.
#include "run/NumericFields.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

bool HasDecimalComma() {
    return std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

// Sets a locale with a decimal comma for the whole process: an installed
// German one, or else one compiled for the test from the system's locale
// sources (Debian ships them without compiling any).
class CommaLocale {
  public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro"})
            if (std::setlocale(LC_ALL, name) && HasDecimalComma())
                return;
        char pattern[] = "/tmp/wirrlauf-locale-XXXXXX";
        if (!mkdtemp(pattern))
            return;
        dir_ = pattern;
        const std::string command =
            "localedef -i de_DE -f UTF-8 -c '" + dir_ + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) == -1)
            return;
        setenv("LOCPATH", dir_.c_str(), 1);
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        if (!dir_.empty())
            std::filesystem::remove_all(dir_);
    }
    bool Active() const { return HasDecimalComma(); }

  private:
    std::string dir_;
};

} // namespace

TEST(NumericFields, IgnoreAGermanLocale) {
    CommaLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << "no locale with a decimal comma could be set or compiled";
    // The locale is live: strtod now stops at a point and reads a comma.
    ASSERT_EQ(std::strtod("1.5", nullptr), 1.0);
    ASSERT_EQ(std::strtod("1,5", nullptr), 1.5);

    EXPECT_EQ(run::FieldTextToValue("1.5", -5, 5), 1.5);
    EXPECT_EQ(run::FieldTextToValue("1,5", -5, 5), 1.5);
    EXPECT_EQ(run::FieldTextToValue("-2.5e-1", -5, 5), -0.25);
    EXPECT_EQ(run::FieldTextToValue("0.1", -5, 5), 0.1);
    EXPECT_EQ(run::FormatNumber(0.125, 1, 2), "0,13");
    EXPECT_EQ(run::FormatNumber(1234567.5, 1, 1), "1234567,5");
    EXPECT_EQ(run::FormatNumber(2.5, 1, 0), "3");
}
