#pragma once

// Tools > CommLog, Desk Journal and ICR Utilities > Import...: an export database read back into
// the live one. The communications log's and the desk journal's entries are appended as the file
// holds them; incident reports come in under new keys, replacing the live reports of their
// identity. From before the file is chosen to the end this workstation holds the database alone
// (refused while another workstation uses it: a message, and no file dialog), and the import is
// whole or not at all. A file that is no export of its kind, a damaged one and one holding a value
// that its live column does not take are refused in the error box, naming the file or the value. Afterwards the shared connection is opened again; when that fails the
// program ends after the error box.
enum class ExportImportKind { CommLog = 1, Journal = 2, ICR = 3 };
void ImportExportDatabase(ExportImportKind kind);
