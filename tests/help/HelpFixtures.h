#pragma once

#include <gtest/gtest.h>
#include <QFile>

/// The bytes of a fixture file in tests/help/data.
inline QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(PASTORO_TEST_DATA "/data/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}
