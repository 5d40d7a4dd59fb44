/*
 * Ties form names to the code that opens each detail dialog. The lambdas build their dialog on the
 * stack with the editor as its parent and call Display on it, so the dialog object is gone once
 * Display returns. The name is the key given with each callable.
 */
#include "icr/details/detailwindows.h"
#include "icr/details/frmDComplainant.h"
#include "icr/details/frmDOffender.h"
#include "icr/details/frmDOffense.h"
#include "icr/details/frmDVehicle.h"
#include "icr/details/frmDVictim.h"
#include "icr/details/frmDWitness.h"
#include "icr/details/frmDetailAuthor.h"
#include "icr/details/frmDetailReview.h"
#include "icr/details/frmDetailSW.h"
#include "icr/list/icrdetails.h"

void RegisterIcrDetailWindows() {
    RegisterIcrDetail("frmDComplainant", [](const IcrDetailCall& call) {
        frmDComplainant dialog(call.editor);
        dialog.Display(call.rs, call.incidentNo);
    });
    RegisterIcrDetail("frmDWitness", [](const IcrDetailCall& call) {
        frmDWitness dialog(call.editor);
        dialog.Display(call.rs, call.incidentNo);
    });
    // Victims and offenders bring their own static Open, which takes the whole call and so needs
    // no lambda.
    RegisterIcrDetail("frmDVictim", frmDVictim::Open);
    RegisterIcrDetail("frmDOffender", frmDOffender::Open);
    RegisterIcrDetail("frmDOffense", [](const IcrDetailCall& c) { frmDOffense(c.editor).Display(c.rs, c.incidentNo); });
    RegisterIcrDetail("frmDVehicle", [](const IcrDetailCall& c) { frmDVehicle(c.editor).Display(c.rs, c.incidentNo); });
    RegisterIcrDetail("frmDetailReview",
                      [](const IcrDetailCall& c) { frmDetailReview(c.editor).Display(c.rs, c.incidentNo, c.incidId); });
    // This dialog is handed no recordset, only the incident's number and id.
    RegisterIcrDetail("frmDetailSW",
                      [](const IcrDetailCall& c) { frmDetailSW(c.editor).Display(c.incidentNo, c.incidId); });
    RegisterIcrDetail("frmDetailAuthor",
                      [](const IcrDetailCall& c) { frmDetailAuthor(c.editor).Display(c.rs, c.incidentNo); });
}
