#pragma once
#include "support/modal.h"
#include "support/signedon.h"

#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/security/rights.h"
#include "core/ui/errorbox.h"
#include "icr/editor/frmICRAdd.h"
#include "icr/editor/icreditor.h"
#include "icr/list/icrentries.h"
#include "icr/list/icrlookups.h"
#include "icr/list/icrstate.h"
#include "icr/list/icrwindows.h"

#include <QSqlQuery>
#include <QVariantMap>
#include <functional>

// Signed on as the administrator with the ICR list and the editor registered; reported errors are
// noted rather than shown.
class EditorTest : public SignedOnTest {
protected:
    void SetUp() override {
        SignedOnTest::SetUp();
        RegisterIcrWindows();
        RegisterIcrEditorWindow();
        administrator().SetPermissions("Users", "DEFAULTS", Rights::Read);
        logIn("admin", "");
        OpenIcrLookups();
        gICREditable = true;
        errors().clear();
        SetErrorPresenter([](const QString& message) { errors() << message; });
    }
    void TearDown() override {
        EXPECT_TRUE(Modal::allDone(100)) << "a queued dialog action never ran";
        Modal::reset();
        InstallErrorBox();
        RegisterIcrEditor({});
        gPermEnclosure = "tttt";
        gICREditable = false;
        CloseIcrLookups();
        SignedOnTest::TearDown();
    }

    static QStringList& errors() {
        static QStringList list;
        return list;
    }

    // Inserts a row; its key.
    qint64 seed(const QString& table, const QVariantMap& values) {
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << "?";
        QSqlQuery q = PrepareBound(
            Db(), "INSERT INTO " + table + " (" + values.keys().join(',') + ") VALUES (" + marks.join(',') + ")",
            values.values());
        EXPECT_TRUE(q.exec()) << table.toStdString();
        return q.lastInsertId().toLongLong();
    }

    qint64 seedReport(const QString& author = "ANN") {
        return seed("tblICR", {{"IncidNo", "240001200001"}, {"Author", author}});
    }

    // Opens the report in the editor as the list does for Edit; act runs on the open window, which
    // is cancelled afterwards when act left it open.
    void edit(qint64 id, const QString& author, const std::function<void(frmICRAdd*)>& act) {
        Recordset rs("select * from tblICR where IncidID = ?", {id});
        Modal::next([&](QWidget* d) {
            act(static_cast<frmICRAdd*>(d));
            if (d->isVisible())
                Modal::click(d, "cmdCancel");
        });
        frmICRAdd editor;
        editor.Display(rs, 2, id, "240001200001", author);
        EXPECT_TRUE(Modal::allDone());
    }
};
