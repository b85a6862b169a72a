// Every fuzz target, linked into the test program, replays its corpus (tests/fuzz/corpus/<name>/)
// once: each input that ever found a fault stays fixed. No new inputs are made here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/FuzzTarget.h"

namespace {

std::vector<std::string> targetNames()
{
    std::vector<std::string> names;
    for (const auto &[name, entry] : Fuzz::targets())
        names.push_back(name);
    return names;
}

class FuzzCorpus : public ::testing::TestWithParam<std::string>
{
};

}

TEST_P(FuzzCorpus, ReplaysEveryInput)
{
    const Fuzz::Entry entry = Fuzz::targets().at(GetParam());
    const QDir folder(QStringLiteral(ZUDEZAR_FUZZ_CORPUS "/") + QString::fromStdString(GetParam()));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << qPrintable(folder.path());
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(qPrintable(file.fileName()));
        // A copy of the exact size, so reading past the input is caught as in the fuzzer.
        std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
        entry(input.data(), input.size());
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCorpus, ::testing::ValuesIn(targetNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
