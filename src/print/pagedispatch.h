#pragma once
#include <functional>

// The page method of a report: draws page nPage1 (nPage2 is the same number) on gPrintTarget. On a
// call while gTotalPages is 0 it counts the report's pages into gTotalPages (and enables the
// preview's next-page button when there is more than one); it shows its page number through
// frmPrintPreview::SetLblNumber, turns the paper with frmPrintPreview::RotateOrig before it draws
// when its pages differ in orientation, and catches and reports its own errors.
using PagePrintMethod = std::function<void(int nPage1, int nPage2)>;

// Report numbers run from 1 to 35; number 3 is not assigned. The program's assembly registers the
// page methods of its reports for good (no owner); a window or print object that prints through the
// preview registers its own under its report number while it exists, naming itself as the owner.
// The newest registration of a number draws; unregistering removes only the owner's own, so the
// registration made before it draws again.
void RegisterPagePrintMethod(int reportNo, PagePrintMethod method, const void* owner = nullptr);
void UnregisterPagePrintMethod(int reportNo, const void* owner);

// True when report reportNo has a page method to draw its pages.
bool HasPagePrintMethod(int reportNo);

// Draws page nPageNo of report nForm on gPrintTarget (the page picture is emptied first). A number
// without a page method draws nothing; with no print target nothing happens.
void PrintVornForm(int nForm, int nPageNo);
