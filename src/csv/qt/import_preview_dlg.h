// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Before an import changes anything: what was recognised in the file and how
// each of its columns is read, all changeable; the records it would add as
// they will be stored, how many the log already holds, and the lines that
// cannot be used and why. A file of several vehicles lists them: one goes
// into this log, each other one into a new vehicle or nowhere. Every change
// reads the rows again at once; the choices last for this import only. 导入
// goes on, 取消 leaves the log as it is.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "csv/import_pipeline.h"
#include "csv/import_preview.h"
#include "csv/import_vehicles.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace kelvo {

class ImportProblemsModel;
class ImportRecordsModel;

class CImportPreviewDlg : public QDialog {
  Q_OBJECT

 public:
  // source, and log (the records the import adds to), outlive the dialog;
  // preview: the rows read under source.guess, of the vehicle that goes
  // into this log by default (FindImportVehicles' LogRows).
  CImportPreviewDlg(const ImportSource& source, const CRecordArray& log, ImportPreview preview,
                    const QString& fileName, QWidget* pParent = nullptr);

  // The records to add under the choices made (for when 导入 was pressed).
  ImportPreview& Preview() { return m_preview; }
  // The vehicles to import as new ones, with their records (for when 导入
  // was pressed).
  struct NewVehicle {
    std::string name;  // code page, as the file names it
    std::vector<RefuelRecord> records;
  };
  std::vector<NewVehicle>& NewVehicles() { return m_newVehicles; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateColumnTable();
  void FillColumnTable();  // one row per column of the source
  // The file read again in encoding (chosen in the preview): every choice
  // is guessed again from what it reads.
  void ReadAgainIn(TextEncoding encoding);
  // A change made in the preview: the rows are read again under next. When
  // the user cancels that, the choices stay as they were.
  // vehicles: where each vehicle goes, when that changed; else they are
  // found again when the vehicle column changed.
  void Apply(ImportChoices next, std::optional<ImportVehicles> vehicles = std::nullopt);
  void FillVehicleTable();  // one row per vehicle of the file, hidden for fewer than two
  void ShowChoices();       // the drop-downs and their notes from m_choices and m_vehicles
  void ShowPreview();       // the summary, the lists and 导入
  bool AnyNewVehicle() const;  // a vehicle of a split file is to become a new one
  // 导入: the new vehicles' records read, then the dialog ends.
  void OnImport();

  const ImportSource* m_source;  // the caller's, or m_reread once read again
  ImportSource m_reread;
  QString m_fileName;
  const CRecordArray& m_log;
  ImportChoices m_choices;
  ImportPreview m_preview;
  ImportVehicles m_vehicles;
  std::vector<NewVehicle> m_newVehicles;

  QTableWidget* m_tblColumns = nullptr;
  std::vector<QComboBox*> m_cboMeanings;  // one per column of the file
  QComboBox* m_cboDateOrder = nullptr;
  QComboBox* m_cboDecimalMark = nullptr;
  QComboBox* m_cboDistanceUnit = nullptr;
  QComboBox* m_cboVolumeUnit = nullptr;
  QComboBox* m_cboPriceReading = nullptr;
  QComboBox* m_cboEncoding = nullptr;
  std::vector<QLabel*> m_lblSources;  // what decided each of the six, in that order
  QLabel* m_lblLayout = nullptr;
  QLabel* m_lblVehicles = nullptr;
  QTableWidget* m_tblVehicles = nullptr;
  std::vector<QComboBox*> m_cboVehicles;  // one per vehicle: its VehicleImport
  QLabel* m_lblVehicleNote = nullptr;
  QLabel* m_lblSummary = nullptr;
  QTableView* m_viewRecords = nullptr;
  QTableView* m_viewProblems = nullptr;
  ImportRecordsModel* m_records = nullptr;
  ImportProblemsModel* m_problems = nullptr;
  QPushButton* m_btnImport = nullptr;  // disabled when nothing would be added
  QPushButton* m_btnCancel = nullptr;
};

// The summary's text (code page): the records to add, those already in the
// log, the lines that cannot be used, and the fill-ups after a missed one.
// missing (MissingColumnsText) replaces the counts when it is set.
std::string ImportSummaryText(const ImportPreview& preview, const std::string& missing = {});

}  // namespace kelvo
