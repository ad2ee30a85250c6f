// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window menu's CSV commands: export the records for spreadsheets, and
// import records from a spreadsheet or another fuel log.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>

#include "app/fuel_log_dlg.h"
#include "app/vehicle_import.h"
#include "csv/csv_export.h"
#include "csv/import_pipeline.h"
#include "csv/import_preview.h"
#include "csv/import_preview_choices.h"
#include "csv/import_vehicles.h"
#include "csv/qt/import_locale.h"
#include "csv/qt/import_preview_dlg.h"
#include "csv/qt/import_work.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_chooser.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

void CFuelLogDlg::OnExportCsv() {
  const CommandScope command(*this);  // the export is of the records as they are now
  FileChooserRequest request;
  request.parent = this;
  // Any name, new or not; the program asks its own question before replacing a file.
  request.form = FileChooserRequest::Form::kSave;
  request.confirmOverwrite = false;
  request.filter = QCoreApplication::translate("CFuelLogDlg", "CSV文件 (*.csv)");
  request.defaultSuffix = QStringLiteral("csv");
  request.initialName = QStringLiteral("kelvo.csv");
  const std::optional<QString> chosen = ChooseFile(request);
  if (!chosen || chosen->isEmpty()) return;

  const std::string name = ToCodePage(*chosen);
  const std::string path = QFile::encodeName(*chosen).toStdString();
  if (Exists(path) && AfxMessageBox(FillArgs(WindowText("CFuelLogDlg", "文件%1已存在，是否覆盖？"), {name}),
                                    MB_OKCANCEL) != IDOK)
    return;
  std::string reason;
  if (ExportCsv(m_records, path, reason))
    AfxMessageBox(FillArgs(WindowText("CFuelLogDlg", "记录已导出到%1！"), {name}));
  else
    AfxMessageBox(FillArgs(WindowText("CFuelLogDlg", "导出失败：%1，%2。"), {name, reason}), MB_ICONERROR);
}

void CFuelLogDlg::OnImportCsv() {
  CommandScope command(*this);
  FileChooserRequest request;
  request.parent = this;
  request.form = FileChooserRequest::Form::kOpen;
  request.filter = QCoreApplication::translate("CFuelLogDlg", "CSV文件 (*.csv *.txt)");
  const std::optional<QString> chosen = ChooseFile(request);
  if (!chosen || chosen->isEmpty()) return;

  const std::string name = ToCodePage(*chosen);
  const std::string path = QFile::encodeName(*chosen).toStdString();
  const ImportLocale locale = SystemImportLocale();
  std::vector<RefuelRecord> toAdd;
  std::vector<CImportPreviewDlg::NewVehicle> newVehicles;
  {
    // The work reads a copy: the window's records stay the window's thread's.
    const CRecordArray log = m_records;
    ImportSource source;
    ImportPreview guessed;
    ImportProgress progress;
    const bool done = RunImportWork(
        this, QCoreApplication::translate("CFuelLogDlg", "正在读取%1……").arg(*chosen), progress, [&] {
          source = ReadImportSourceFile(path, locale, &progress);
          ImportStep();
          if (progress.cancel || !source.error.empty()) return;
          // A file of several vehicles: the preview opens on the one with the most records.
          const ImportVehicles vehicles = FindImportVehicles(source, source.guess);
          guessed = MakeImportPreviewUnder(log, source, source.guess, &progress, vehicles.LogRows());
          ImportStep();
        });
    if (!done) return;  // cancelled: nothing changes
    if (!source.error.empty()) {
      AfxMessageBox(FillArgs(WindowText("CFuelLogDlg", "无法导入%1：%2"), {name, source.error}), MB_ICONERROR);
      return;
    }
    // The file is read; what it lacks (a column without a meaning) the user
    // can put right in the preview.
    CImportPreviewDlg dlg(source, log, std::move(guessed), *chosen, this);
    if (ExecDialog(dlg) != QDialog::Accepted) return;
    toAdd = std::move(dlg.Preview().toAdd);  // under the choices made there
    newVehicles = std::move(dlg.NewVehicles());
  }
  // The file's text, its rows and the dialog are gone before the insertion
  // makes the log's and the undo step's copies, which reuse their memory
  // rather than touch fresh pages (this serves the "CSV import" bench row).
  // One command, ending as Add ends; each record goes where InsertRecord
  // would put it.
  if (!toAdd.empty()) m_log.Import(std::move(toAdd));
  // The file's other vehicles, each into a log of its own.
  if (!newVehicles.empty()) ImportNewVehicles(std::move(newVehicles));
}

}  // namespace kelvo
