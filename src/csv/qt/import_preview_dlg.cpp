// SPDX-FileCopyrightText: 2026 Kelvo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv/qt/import_preview_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "csv/import_choices.h"
#include "csv/import_layout.h"
#include "csv/import_preview_choices.h"
#include "csv/qt/import_preview_models.h"
#include "csv/qt/import_work.h"
#include "csv/qt/preview_widgets.h"
#include "platform/codepage.h"
#include "platform/numbers.h"
#include "platform/qt/codepage_qt.h"
#include "platform/qt/dialog_keys.h"
#include "platform/qt/dialog_units.h"
#include "platform/window_text.h"

namespace kelvo {

namespace {

QString SourceNote(ChoiceSource source) {
  switch (source) {
    case ChoiceSource::kFile:
      return QCoreApplication::translate("CImportPreviewDlg", "（由文件决定）");
    case ChoiceSource::kLayout:
      return QCoreApplication::translate("CImportPreviewDlg", "（由格式决定）");
    case ChoiceSource::kLocale:
      return QCoreApplication::translate("CImportPreviewDlg", "（文件未表明，按系统区域设置）");
    case ChoiceSource::kDefault:
      return QCoreApplication::translate("CImportPreviewDlg", "（文件未表明，按默认）");
    case ChoiceSource::kUser:
      return QCoreApplication::translate("CImportPreviewDlg", "（已手动选择）");
  }
  return {};
}

QString LayoutText(const ImportSource& source) {
  if (source.headerLine == 0)
    return QCoreApplication::translate("CImportPreviewDlg", "文件没有表头：各栏的含义都是按内容推测的，请检查。");
  const QString layoutName = QCoreApplication::translate("CImportPreviewDlg", source.layout->name);
  return source.section.empty()
             ? QCoreApplication::translate("CImportPreviewDlg", "识别的格式：%1，表头在第%2行")
                   .arg(layoutName, QString::number(source.headerLine))
             : QCoreApplication::translate("CImportPreviewDlg", "识别的格式：%1，读取“%2”部分，表头在第%3行")
                   .arg(layoutName, FromCodePage(source.section), QString::number(source.headerLine));
}

}  // namespace

std::string ImportSummaryText(const ImportPreview& preview, const std::string& missing) {
  if (!missing.empty())
    return FillArgs(WindowText("CImportPreviewDlg", "%1\n请在上面为所缺的一栏选择含义。"), {missing});
  std::string text = FillArgs(WindowText("CImportPreviewDlg", "将添加%1条记录。"),
                              {FormatInt(static_cast<std::int32_t>(preview.toAdd.size()))});
  const auto toAdd = static_cast<std::int32_t>(preview.toAdd.size());
  text += "\n" + FillArgs(WindowText("CImportPreviewDlg", "其中%1条按加满保存，%2条按未加满保存。"),
                          {FormatInt(preview.fullCount), FormatInt(toAdd - preview.fullCount)});
  if (preview.oddFullCount > 0) {
    std::string values;
    for (const std::string& v : preview.oddFullValues) values += (values.empty() ? "" : CP("、")) + v;
    text += "\n" + FillArgs(WindowText("CImportPreviewDlg",
                                       "%1条记录的加满一栏不是“是”或“否”（%2），按未加满保存。"),
                            {FormatInt(preview.oddFullCount), values});
  }
  if (preview.alreadyInLog > 0)
    text += "\n" + FillArgs(WindowText("CImportPreviewDlg",
                                       "%1条记录已在日志中（日期、里程表读数和加油量相同），将跳过。"),
                            {FormatInt(preview.alreadyInLog)});
  if (preview.missedFillUps > 0)
    text += "\n" + FillArgs(WindowText("CImportPreviewDlg",
                                       "%1条记录之前漏记了一次加油（备注中注明）："
                                       "跨越漏记的那一段，列表、报表和图表中的油耗估算会偏低。"),
                            {FormatInt(preview.missedFillUps)});
  if (!preview.problems.empty())
    text += "\n" + FillArgs(WindowText("CImportPreviewDlg", "%1行无法使用："),
                            {FormatInt(static_cast<std::int32_t>(preview.problems.size()))});
  return text;
}

CImportPreviewDlg::CImportPreviewDlg(const ImportSource& source, const CRecordArray& log,
                                     ImportPreview preview, const QString& fileName, QWidget* pParent)
    : QDialog(pParent),
      m_source(&source),
      m_fileName(fileName),
      m_log(log),
      m_choices(source.guess),
      m_preview(std::move(preview)),
      m_vehicles(FindImportVehicles(source, source.guess)) {
  setWindowTitle(QCoreApplication::translate("CImportPreviewDlg", "导入CSV"));
  setFont(DialogFont());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      PreviewLabel(QCoreApplication::translate("CImportPreviewDlg", "文件：%1").arg(fileName), this));
  m_lblLayout = PreviewLabel(LayoutText(source), this);
  m_lblLayout->setObjectName(QStringLiteral("layout"));
  layout->addWidget(m_lblLayout);

  CreateColumnTable();
  QLabel* lblColumns = PreviewLabel(
      QCoreApplication::translate("CImportPreviewDlg", "文件中的各栏（可更改每栏的含义）："), this);
  m_tblColumns->setAccessibleName(lblColumns->text());
  layout->addWidget(lblColumns);
  layout->addWidget(m_tblColumns, 2);

  auto* choices = new QGridLayout;
  auto addChoice = [&](int row, int col, const QString& label, const char* name, const QStringList& items) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1StringView(name));
    combo->addItems(items);
    auto* lbl = new QLabel(label, this);
    lbl->setBuddy(combo);
    auto* note = new QLabel(this);
    m_lblSources.push_back(note);
    choices->addWidget(lbl, row, col * 3);
    choices->addWidget(combo, row, col * 3 + 1);
    choices->addWidget(note, row, col * 3 + 2);
    return combo;
  };
  m_cboDateOrder =
      addChoice(0, 0, QCoreApplication::translate("CImportPreviewDlg", "日期顺序："), "dateOrder",
                {QCoreApplication::translate("CImportPreviewDlg", "日在前（日/月/年）"),
                 QCoreApplication::translate("CImportPreviewDlg", "月在前（月/日/年）")});
  m_cboDecimalMark =
      addChoice(0, 1, QCoreApplication::translate("CImportPreviewDlg", "小数点："), "decimalMark",
                {QCoreApplication::translate("CImportPreviewDlg", "句点（12.5）"),
                 QCoreApplication::translate("CImportPreviewDlg", "逗号（12,5）")});
  m_cboDistanceUnit =
      addChoice(1, 0, QCoreApplication::translate("CImportPreviewDlg", "里程单位："), "distanceUnit",
                {QCoreApplication::translate("CImportPreviewDlg", "公里"),
                 QCoreApplication::translate("CImportPreviewDlg", "英里")});
  m_cboVolumeUnit =
      addChoice(1, 1, QCoreApplication::translate("CImportPreviewDlg", "油量单位："), "volumeUnit",
                {QCoreApplication::translate("CImportPreviewDlg", "升"),
                 QCoreApplication::translate("CImportPreviewDlg", "美制加仑"),
                 QCoreApplication::translate("CImportPreviewDlg", "英制加仑"),
                 QCoreApplication::translate("CImportPreviewDlg", "千克"),
                 QCoreApplication::translate("CImportPreviewDlg", "立方米")});
  m_cboPriceReading =
      addChoice(2, 0, QCoreApplication::translate("CImportPreviewDlg", "“价格”一栏是："), "priceReading",
                {QCoreApplication::translate("CImportPreviewDlg", "单价"),
                 QCoreApplication::translate("CImportPreviewDlg", "总价")});
  QStringList encodings;
  for (int e = 0; e < kTextEncodingCount; ++e)
    encodings << QString::fromLatin1(TextEncodingName(static_cast<TextEncoding>(e)));
  m_cboEncoding = addChoice(2, 1, QCoreApplication::translate("CImportPreviewDlg", "文字编码："), "encoding",
                            encodings);
  m_cboPriceReading->setEnabled(source.priceColumn >= 0);
  choices->setColumnStretch(2, 1);
  choices->setColumnStretch(5, 1);
  layout->addLayout(choices);

  // A file of several vehicles: where each one's records go.
  m_lblVehicles = PreviewLabel(
      QCoreApplication::translate("CImportPreviewDlg",
                                  "文件中有多辆车的记录。一个日志只记一辆车：请选择导入此日志的车辆，"
                                  "其余的车辆可以导入为新车辆，或者不导入。"),
      this);
  layout->addWidget(m_lblVehicles);
  m_tblVehicles = new QTableWidget(0, 3, this);
  m_tblVehicles->setObjectName(QStringLiteral("vehicles"));
  m_tblVehicles->setAccessibleName(QCoreApplication::translate("CImportPreviewDlg", "文件中的车辆"));
  m_tblVehicles->setHorizontalHeaderLabels({QCoreApplication::translate("CImportPreviewDlg", "车辆"),
                                            QCoreApplication::translate("CImportPreviewDlg", "记录数"),
                                            QCoreApplication::translate("CImportPreviewDlg", "导入到")});
  m_tblVehicles->verticalHeader()->hide();
  m_tblVehicles->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_tblVehicles->setSelectionMode(QAbstractItemView::NoSelection);
  // Nothing in it to select: Tab goes straight to each vehicle's drop-down.
  m_tblVehicles->setFocusPolicy(Qt::NoFocus);
  m_tblVehicles->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(m_tblVehicles, 1);
  m_lblVehicleNote = PreviewLabel(
      QCoreApplication::translate("CImportPreviewDlg",
                                  "导入为新车辆：为它新建文件夹和记录文件，并加入车辆列表。"
                                  "在此窗口中撤销导入不会删除新车辆及其记录。"),
      this);
  m_lblVehicleNote->setObjectName(QStringLiteral("vehicleNote"));
  layout->addWidget(m_lblVehicleNote);
  FillVehicleTable();

  // Each drop-down's items are its choice's values in order.
  auto choose = [this](QComboBox* combo, auto ImportChoices::*choice) {
    connect(combo, &QComboBox::activated, this, [this, choice](int index) {
      ImportChoices next = m_choices;
      using Value = decltype((next.*choice).value);
      next.*choice = {static_cast<Value>(index), ChoiceSource::kUser};
      Apply(std::move(next));
    });
  };
  choose(m_cboDateOrder, &ImportChoices::dateOrder);
  choose(m_cboDecimalMark, &ImportChoices::decimalMark);
  choose(m_cboDistanceUnit, &ImportChoices::distanceUnit);
  choose(m_cboVolumeUnit, &ImportChoices::volumeUnit);
  connect(m_cboEncoding, &QComboBox::activated, this,
          [this](int index) { ReadAgainIn(static_cast<TextEncoding>(index)); });
  connect(m_cboPriceReading, &QComboBox::activated, this, [this](int index) {
    ImportChoices next = m_choices;
    SetPriceReading(*m_source, next, static_cast<PriceReading>(index));
    Apply(std::move(next));
  });

  m_lblSummary = PreviewLabel(QString(), this);
  m_lblSummary->setObjectName(QStringLiteral("summary"));
  layout->addWidget(m_lblSummary);
  m_records = new ImportRecordsModel(this);
  m_viewRecords = PreviewListView(m_records, "records", this);
  m_viewRecords->setAccessibleName(QCoreApplication::translate("CImportPreviewDlg", "将添加的记录"));
  layout->addWidget(m_viewRecords, 3);
  m_problems = new ImportProblemsModel(this);
  m_viewProblems = PreviewListView(m_problems, "problems", this);
  m_viewProblems->setAccessibleName(QCoreApplication::translate("CImportPreviewDlg", "无法使用的行"));
  layout->addWidget(m_viewProblems, 2);

  m_btnImport = new QPushButton(QCoreApplication::translate("CImportPreviewDlg", "导入"), this);
  m_btnImport->setObjectName(QStringLiteral("import"));
  m_btnCancel = new QPushButton(QCoreApplication::translate("CImportPreviewDlg", "取消"), this);
  m_btnCancel->setObjectName(QStringLiteral("cancel"));
  layout->addLayout(PreviewButtonRow({m_btnImport, m_btnCancel}));
  connect(m_btnImport, &QPushButton::clicked, this, &CImportPreviewDlg::OnImport);
  connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  ShowChoices();
  ShowPreview();
  (m_preview.toAdd.empty() ? m_btnCancel : m_btnImport)->setFocus();
  UseDialogKeys(*this);
  resize(760, 680);
}

void CImportPreviewDlg::CreateColumnTable() {
  m_tblColumns = new QTableWidget(0, 5, this);
  m_tblColumns->setObjectName(QStringLiteral("columns"));
  m_tblColumns->setHorizontalHeaderLabels({QCoreApplication::translate("CImportPreviewDlg", "表头"),
                                           QCoreApplication::translate("CImportPreviewDlg", "示例"),
                                           QCoreApplication::translate("CImportPreviewDlg", "示例"),
                                           QCoreApplication::translate("CImportPreviewDlg", "含义"),
                                           QCoreApplication::translate("CImportPreviewDlg", "依据")});
  m_tblColumns->verticalHeader()->hide();
  m_tblColumns->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_tblColumns->setSelectionMode(QAbstractItemView::NoSelection);
  m_tblColumns->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
  m_tblColumns->horizontalHeader()->setSectionResizeMode(4, QHeaderView::ResizeToContents);
  FillColumnTable();
  m_tblColumns->horizontalHeader()->setStretchLastSection(true);
}

void CImportPreviewDlg::FillColumnTable() {
  m_tblColumns->setRowCount(0);
  m_cboMeanings.clear();
  m_tblColumns->setRowCount(static_cast<int>(m_source->columns.size()));
  QStringList meanings;
  for (int m = 0; m < kColumnMeaningCount; ++m)
    meanings << FromCodePage(ColumnMeaningText(static_cast<ColumnMeaning>(m)));
  for (int c = 0; c < static_cast<int>(m_source->columns.size()); ++c) {
    const ImportColumn& column = m_source->columns[static_cast<size_t>(c)];
    m_tblColumns->setItem(c, 0, new QTableWidgetItem(FromCodePage(column.header)));
    m_tblColumns->setItem(c, 1, new QTableWidgetItem(FromCodePage(column.samples[0])));
    m_tblColumns->setItem(c, 2, new QTableWidgetItem(FromCodePage(column.samples[1])));
    auto* combo = new QComboBox(m_tblColumns);
    combo->setObjectName(QStringLiteral("meaning%1").arg(c));
    combo->addItems(meanings);
    combo->installEventFilter(this);
    // A drop-down is read by its choice; the description says which column it is for.
    combo->setAccessibleDescription(
        QCoreApplication::translate("CImportPreviewDlg", "“%1”栏的含义").arg(FromCodePage(column.header)));
    m_tblColumns->setCellWidget(c, 3, combo);
    m_tblColumns->setItem(c, 4, new QTableWidgetItem);
    m_cboMeanings.push_back(combo);
    connect(combo, &QComboBox::activated, this, [this, c](int index) {
      ImportChoices next = m_choices;
      SetColumnMeaning(*m_source, next, c, static_cast<ColumnMeaning>(index));
      Apply(std::move(next));
    });
  }
  m_tblColumns->resizeColumnsToContents();
  m_tblColumns->resizeRowsToContents();
}

void CImportPreviewDlg::FillVehicleTable() {
  m_tblVehicles->setRowCount(0);
  m_cboVehicles.clear();
  const bool split = m_vehicles.Split();
  m_lblVehicles->setVisible(split);
  m_tblVehicles->setVisible(split);
  m_lblVehicleNote->setVisible(split);
  if (!split) return;
  const QStringList ways = {QCoreApplication::translate("CImportPreviewDlg", "此日志"),
                            QCoreApplication::translate("CImportPreviewDlg", "新车辆"),
                            QCoreApplication::translate("CImportPreviewDlg", "不导入")};
  m_tblVehicles->setRowCount(static_cast<int>(m_vehicles.found.size()));
  for (int v = 0; v < static_cast<int>(m_vehicles.found.size()); ++v) {
    const ImportVehicle& vehicle = m_vehicles.found[static_cast<size_t>(v)];
    const QString name = vehicle.name.empty()
                             ? QCoreApplication::translate("CImportPreviewDlg", "（未注明车辆）")
                             : FromCodePage(vehicle.name);
    m_tblVehicles->setItem(v, 0, new QTableWidgetItem(name));
    auto* count = new QTableWidgetItem(QString::number(vehicle.rows.size()));
    count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_tblVehicles->setItem(v, 1, count);
    auto* combo = new QComboBox(m_tblVehicles);
    combo->setObjectName(QStringLiteral("vehicle%1").arg(v));
    combo->addItems(ways);
    combo->installEventFilter(this);
    combo->setAccessibleDescription(
        QCoreApplication::translate("CImportPreviewDlg", "“%1”的记录导入到").arg(name));
    m_tblVehicles->setCellWidget(v, 2, combo);
    m_cboVehicles.push_back(combo);
    connect(combo, &QComboBox::activated, this, [this, v](int index) {
      ImportVehicles next = m_vehicles;
      next.SetWay(static_cast<size_t>(v), static_cast<VehicleImport>(index));
      Apply(m_choices, std::move(next));
    });
  }
  m_tblVehicles->resizeColumnsToContents();
  m_tblVehicles->resizeRowsToContents();
}

bool CImportPreviewDlg::eventFilter(QObject* watched, QEvent* event) {
  // A column's meaning changes only by a choice from its list: taking a
  // meaning takes it from the column that had it, so stepping through the
  // meanings would strip the other columns on the way (and this log's
  // vehicle likewise). The wheel scrolls the list the drop-down lies in, as
  // over the rest of it; the arrow keys open the list.
  if (event->type() == QEvent::Wheel) {
    QCoreApplication::sendEvent(static_cast<QWidget*>(watched)->parentWidget(), event);
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
        static_cast<QComboBox*>(watched)->showPopup();
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CImportPreviewDlg::Apply(ImportChoices next, std::optional<ImportVehicles> vehicles) {
  // Another vehicle column groups the rows anew, and each vehicle goes where
  // it goes by default.
  const bool find =
      !vehicles && ColumnOf(next, ColumnMeaning::kVehicle) != ColumnOf(m_choices, ColumnMeaning::kVehicle);
  ImportVehicles found;
  const ImportVehicles& use = vehicles ? *vehicles : find ? found : m_vehicles;
  ImportPreview preview;
  ImportProgress progress;
  const bool done = RunImportWork(
      this, QCoreApplication::translate("CImportPreviewDlg", "正在按新的设置重新读取……"), progress, [&] {
        if (find) found = FindImportVehicles(*m_source, next);
        preview = MakeImportPreviewUnder(m_log, *m_source, next, &progress, use.LogRows());
        ImportStep();
      });
  if (done) {
    m_choices = std::move(next);
    m_preview = std::move(preview);
    if (vehicles || find) m_vehicles = std::move(vehicles ? *vehicles : found);
    if (find) FillVehicleTable();
  }
  ShowChoices();
  if (done) ShowPreview();
}

void CImportPreviewDlg::ReadAgainIn(TextEncoding encoding) {
  ImportSource source;
  ImportVehicles vehicles;
  ImportPreview preview;
  ImportProgress progress;
  const std::string path = QFile::encodeName(m_fileName).toStdString();
  const bool done = RunImportWork(
      this, QCoreApplication::translate("CImportPreviewDlg", "正在按新的设置重新读取……"), progress, [&] {
        source = ReadImportSourceFile(path, m_source->locale, &progress, encoding);
        ImportStep();
        if (progress.cancel || !source.error.empty()) return;
        vehicles = FindImportVehicles(source, source.guess);
        preview = MakeImportPreviewUnder(m_log, source, source.guess, &progress, vehicles.LogRows());
        ImportStep();
      });
  // A file gone meanwhile, or the work cancelled: the preview stays as it was.
  if (done && source.error.empty() && !source.cancelled) {
    m_reread = std::move(source);
    m_source = &m_reread;
    m_choices = m_reread.guess;
    m_preview = std::move(preview);
    m_vehicles = std::move(vehicles);
    m_lblLayout->setText(LayoutText(*m_source));
    m_cboPriceReading->setEnabled(m_source->priceColumn >= 0);
    FillColumnTable();
    FillVehicleTable();
    ShowPreview();
  }
  ShowChoices();
}

void CImportPreviewDlg::ShowChoices() {
  for (size_t c = 0; c < m_cboMeanings.size(); ++c) {
    m_cboMeanings[c]->setCurrentIndex(c < m_choices.meanings.size() ? static_cast<int>(m_choices.meanings[c])
                                                                    : 0);
    // A meaning read from the values is marked so while it stands, with why.
    const ImportColumn& column = m_source->columns[c];
    const bool guessed = !column.guessReason.empty() && c < m_choices.meanings.size() &&
                         m_choices.meanings[c] == m_source->guess.meanings[c];
    QTableWidgetItem* how = m_tblColumns->item(static_cast<int>(c), 4);
    how->setText(guessed ? QCoreApplication::translate("CImportPreviewDlg", "按内容推测") : QString());
    how->setToolTip(guessed ? FromCodePage(column.guessReason) : QString());
    m_cboMeanings[c]->setToolTip(how->toolTip());
  }
  m_cboDateOrder->setCurrentIndex(static_cast<int>(m_choices.dateOrder.value));
  m_cboDecimalMark->setCurrentIndex(static_cast<int>(m_choices.decimalMark.value));
  m_cboDistanceUnit->setCurrentIndex(static_cast<int>(m_choices.distanceUnit.value));
  m_cboVolumeUnit->setCurrentIndex(static_cast<int>(m_choices.volumeUnit.value));
  m_cboPriceReading->setCurrentIndex(static_cast<int>(m_choices.priceReading.value));
  m_cboEncoding->setCurrentIndex(static_cast<int>(m_source->encoding.value));
  const ChoiceSource sources[] = {m_choices.dateOrder.source,    m_choices.decimalMark.source,
                                  m_choices.distanceUnit.source, m_choices.volumeUnit.source,
                                  m_choices.priceReading.source, m_source->encoding.source};
  for (size_t i = 0; i < m_lblSources.size(); ++i) m_lblSources[i]->setText(SourceNote(sources[i]));
  m_lblSources[4]->setVisible(m_source->priceColumn >= 0);
  for (size_t v = 0; v < m_cboVehicles.size() && v < m_vehicles.found.size(); ++v)
    m_cboVehicles[v]->setCurrentIndex(static_cast<int>(m_vehicles.found[v].way));
}

void CImportPreviewDlg::ShowPreview() {
  const std::string missing = MissingColumnsText(m_choices);
  m_lblSummary->setText(FromCodePage(ImportSummaryText(m_preview, missing)));
  m_viewRecords->setAccessibleDescription(m_lblSummary->text());
  m_records->SetPreview(&m_preview);
  m_problems->SetPreview(&m_preview);
  m_viewProblems->setVisible(!m_preview.problems.empty());
  m_viewRecords->resizeColumnsToContents();
  m_viewProblems->resizeColumnToContents(0);
  const bool any = !m_preview.toAdd.empty() || (missing.empty() && AnyNewVehicle());
  m_btnImport->setEnabled(any);
  m_btnImport->setDefault(any);
  m_btnCancel->setDefault(!any);
}

bool CImportPreviewDlg::AnyNewVehicle() const {
  if (!m_vehicles.Split()) return false;
  for (const ImportVehicle& v : m_vehicles.found)
    if (v.way == VehicleImport::kNewVehicle) return true;
  return false;
}

void CImportPreviewDlg::OnImport() {
  std::vector<NewVehicle> made;
  ImportProgress progress;
  const CRecordArray none;  // a new vehicle's log holds nothing yet
  const bool done = !AnyNewVehicle() ||
                    RunImportWork(this, QCoreApplication::translate("CImportPreviewDlg", "正在读取新车辆的记录……"),
                                  progress, [&] {
                                    for (const ImportVehicle& v : m_vehicles.found) {
                                      if (v.way != VehicleImport::kNewVehicle) continue;
                                      ImportPreview records =
                                          MakeImportPreviewUnder(none, *m_source, m_choices, &progress, &v.rows);
                                      if (progress.cancel) return;
                                      made.push_back({v.name, std::move(records.toAdd)});
                                      ImportStep();
                                    }
                                  });
  if (!done) return;  // cancelled: the preview stays open
  m_newVehicles = std::move(made);
  accept();
}

}  // namespace kelvo
