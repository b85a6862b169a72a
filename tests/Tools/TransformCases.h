#pragma once

// A table of one-argument text transforms with their inputs and expected outputs.
#include <gtest/gtest.h>

#include <QString>

#include <vector>

struct TransformCase {
    const char *what;
    QString (*transform)(const QString &);
    QString in;
    QString out;
};

inline void expectCases(const std::vector<TransformCase> &cases)
{
    for (const TransformCase &c : cases)
        EXPECT_EQ(c.transform(c.in).toStdString(), c.out.toStdString()) << c.what << " of \"" << c.in.toStdString() << '"';
}
