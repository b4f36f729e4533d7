// Forced into every window test: a failing comparison of Qt texts shows
// them as text, not as 16-bit units or single bytes.  Every unit of the
// window tests sees it, so gtest prints a QString one way throughout.
#pragma once

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << ::testing::PrintToString(s.toStdString()); }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << ::testing::PrintToString(b.toStdString()); }
