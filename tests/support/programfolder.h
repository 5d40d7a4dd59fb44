#pragma once
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary program folder holding the shipped files of the build, set as the program folder.
class TempProgramFolder {
public:
    TempProgramFolder();
    QString path() const { return m_dir.path() + "/"; }
    QString file(const QString& name) const { return path() + name; }

private:
    QTemporaryDir m_dir;
};

// The fixture of tests that need a program folder: a fresh folder, start-up state set as the
// program sets it, a reset clock, and no modal dialog left open afterwards.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<TempProgramFolder> folder;
};
