#pragma once
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "support/errorof.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Two workstations on one temporary database file: the shared connection and a second one,
// both with a short busy timeout. The LOCATION table holds three rows: AAA, BBB, CCC.
class TwoStations : public ::testing::Test {
protected:
    static constexpr int kShortTimeoutMs = 200;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("vornadb.mdb");
        SetBusyTimeout(kShortTimeoutMs);
        OpenSharedConnection(path);
        ExecuteSQL("CREATE TABLE LOCATION (vorna_rowid INTEGER PRIMARY KEY, CODE TEXT COLLATE NOCASE "
                   "CHECK(length(CODE)<=3), PLACE TEXT COLLATE NOCASE CHECK(length(PLACE)<=30))");
        for (const char* code : {"AAA", "BBB", "CCC"})
            ExecuteSQL("INSERT INTO LOCATION (CODE, PLACE) VALUES (?, ?)", {code, QString("Place %1").arg(code)});
        other = OpenConnection("other", path);
    }

    void TearDown() override {
        SetTableRightsHook({});
        other = QSqlDatabase();
        CloseConnection("other");
        CloseSharedConnection();
        SetBusyTimeout(kBusyTimeoutMs);
    }

    // Runs a statement on the other workstation.
    void onOther(const QString& sql, const QVariantList& binds = {}) { ExecuteSQL(sql, binds, other); }

    QTemporaryDir dir;
    QString path;
    QSqlDatabase other;
};
