#pragma once
#include "dbffiles.h"
#include "exchangefixture.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>


inline const QString kImportSuccess = QStringLiteral("Import was successful.");
inline const QString kFamilyFailed =
    QStringLiteral("Import of data to Personnel, Housing, Vehicle, Weapon, Traffic and Interview was unsuccessful.");

// The administrator is signed on; the tables of the DOS import's own copies start empty, and a
// temporary folder takes the DOS files.
class DosFileImport : public ExchangeTest {
protected:
    void SetUp() override;

    // Runs the statements on a connection of their own to the live database.
    static void onDatabase(const QStringList& statements);
    static QStringList live(const QString& sql);

    // Chooses the file through File > Import > Import from VORNA for DOS ("" cancels the file
    // dialog). The boxes that follow get the answers in order: the button to press, "close" to
    // close the box without one, "error" for an error box (its tag is noted).
    void importFile(const QString& path, const QStringList& answers);

    QString dosPath(const QString& name) const { return dos.path() + "/" + name; }

    QTemporaryDir dos;
    PaintedTexts painted;
};
