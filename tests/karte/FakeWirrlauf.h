#pragma once
// An executable file named wirrlauf in a folder, for a map window to find
// beside it; the window's starter is replaced, so it never runs.
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline void PutFakeWirrlauf(const QString& folder) {
    QFile fake(folder + "/wirrlauf");
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    fake.close();
}
